// Choice of a line's annual rate from the rate table, its revision for the case, and the
// line's interest factor.
#pragma once

#include "case/case_record.h"
#include "case/rate_rec.h"
#include "case/tl_point.h"
#include "engine/detail_line.h"

#include <cstddef>

namespace ard {

class TaxToDate;

// Index of the first period whose EndDate is on or after d; refuses the computation (see
// ComputationRefused) when d lies after the last period.
long long RatePeriodOf(const VbList<RateRec>& rates, Date d);

// The periods of one run's rate table, looked up as RatePeriodOf does: by halving when the
// periods end in date order (as every table built from the published rates does), otherwise
// by the scan from the first period.
class RatePeriods {
  public:
    explicit RatePeriods(const VbList<RateRec>& rates);
    long long of(Date d) const;
    const RateRec& operator[](long long i) const { return rates_->vec()[static_cast<std::size_t>(i)]; }
    const VbList<RateRec>& list() const { return *rates_; }

  private:
    const VbList<RateRec>* rates_;
    bool ordered_ = true;
    mutable std::size_t hint_ = 0; // the period found last: a walk asks for it or the next
};

// The table's underpayment rate of the period holding d.
Single GetStdPeriodRate(const RatePeriods& rates, Date d);
// Revises the line's Rate, labels it and sets its Factor; compound tells how the period accrues.
void GetIntFactor(const InitRec& c, DetailLine& line, const RatePeriods& rates, TaxToDate& taxToDate,
                  Flag& compound);
Single GetRevisedRate(const InitRec& c, DetailLine& line, const RatePeriods& rates, Flag& compound,
                      TaxToDate& taxToDate);
Single GetRevisedUSRate(const InitRec& c, DetailLine& line, TaxToDate& taxToDate);
Single GetRevisedUSRate(const InitRec& c, DetailLine& line, const TimeLine& tl);
Single GetRevisedStateRate(DetailLine& line, const RateRec& rec);

} // namespace ard
