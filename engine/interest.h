// The engine's entry.
#pragma once

#include "case/case_record.h"
#include "case/rate_rec.h"
#include "case/tl_point.h"
#include "engine/detail_line.h"

#include <string>

namespace ard {

// A computation the rate table cannot serve (a date after its last rate period). GetInterest
// shows the warning and then passes this to its caller, which abandons its run: nothing of
// the case has changed. Deliberately not a std::exception, so that the error tails on the
// way let it through instead of ending the program.
class ComputationRefused {
  public:
    ComputationRefused(Date date, Date lastDate, bool tableEmpty);
    Date date() const { return date_; }
    Date lastDate() const { return lastDate_; }
    // The text of the warning.
    const std::string& message() const { return message_; }

  private:
    Date date_;
    Date lastDate_;
    std::string message_;
};

// Builds the time line from the copies, walks it into detail lines and returns the total
// interest (net of payments applied to interest). Throws ComputationRefused after warning.
Currency GetInterest(InitRec& c, DetailLines& lines, TimeLine& tl, const VbList<PmtRec>& pmts,
                     const VbList<ChrgRec>& chrgs);

void GetWorkingRates(VbList<RateRec>& rates);
void Set1stPeriod(Long start, DetailLines& lines, const TimeLine& tl);
void ResultAsPoint(const TLPoint& pt, DetailLines& lines, Long k);

} // namespace ard
