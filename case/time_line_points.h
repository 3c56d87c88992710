// The services on the points of a time line that the time line and the penalties' point
// calculators share.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"

#include <string_view>

namespace ard {

// Appends pt as the new last element at ndx and advances ndx.
void MakeTLPoint(const TLPoint& pt, TimeLine& tl, Integer& ndx);
void MakeSortCodes(TimeLine& tl);
void SortPoints(TimeLine& tl); // stable, by SortCode as text
Currency GetTaxToDate(const TimeLine& tl, TLPoint& totals, Date d);
Long GetPointNdx(const TimeLine& tl, std::string_view tag);

} // namespace ard
