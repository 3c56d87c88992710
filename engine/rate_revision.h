// Choice of a line's annual rate from the rate table, its revision for the case, and the
// line's interest factor.
#pragma once

#include "case/case_record.h"
#include "case/rate_rec.h"
#include "case/tl_point.h"
#include "engine/detail_line.h"

namespace ard {

// The table's underpayment rate of the period holding d.
Single GetStdPeriodRate(const VbList<RateRec>& rates, Date d);
// Revises the line's Rate, labels it and sets its Factor; compound tells how the period accrues.
void GetIntFactor(const InitRec& c, DetailLine& line, const VbList<RateRec>& rates, const TimeLine& tl,
                  Flag& compound);
Single GetRevisedRate(const InitRec& c, DetailLine& line, const VbList<RateRec>& rates, Flag& compound,
                      const TimeLine& tl);
Single GetRevisedUSRate(const InitRec& c, DetailLine& line, const TimeLine& tl);
Single GetRevisedStateRate(DetailLine& line, const RateRec& rec);

// Index of the first period whose EndDate is on or after d; refuses the computation (see
// ComputationRefused) when d lies after the last period.
long long RatePeriodOf(const VbList<RateRec>& rates, Date d);

} // namespace ard
