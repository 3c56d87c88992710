// The engine's entry.
#pragma once

#include "case/case_record.h"
#include "case/computation.h"
#include "case/rate_rec.h"
#include "case/tl_point.h"
#include "engine/detail_line.h"

#include <string>

namespace ard {

// Builds the time line from the copies, walks it into detail lines and returns the total
// interest (net of payments applied to interest). A computation the rate table cannot serve
// (a date outside its periods) or whose amounts are too large throws ComputationRefused
// after its warning.
Currency GetInterest(InitRec& c, DetailLines& lines, TimeLine& tl, const VbList<PmtRec>& pmts,
                     const VbList<ChrgRec>& chrgs);

void GetWorkingRates(VbList<RateRec>& rates);
void Set1stPeriod(Long start, DetailLines& lines, const TimeLine& tl);
void ResultAsPoint(const TLPoint& pt, DetailLines& lines, Long k);

} // namespace ard
