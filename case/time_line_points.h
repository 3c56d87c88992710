// The services on the points of a time line that the time line and the penalties' point
// calculators share.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ard {

// Appends pt as the new last element at ndx and advances ndx.
void MakeTLPoint(const TLPoint& pt, TimeLine& tl, Integer& ndx);
void MakeSortCodes(TimeLine& tl);
void SortPoints(TimeLine& tl); // stable, by SortCode as text
Currency GetTaxToDate(const TimeLine& tl, TLPoint& totals, Date d);
// GetTaxToDate for a walk whose dates mostly grow: the sums are carried forward from the last
// date asked, so a walk over the whole line costs one pass instead of one pass per line.
class TaxToDate {
  public:
    explicit TaxToDate(const TimeLine& tl) : tl_(&tl) {}
    Currency at(Date d);

  private:
    const TimeLine* tl_;
    std::size_t next_ = 0; // the first point not yet summed
    Date last_ = 0;
    int64_t tax_ = 0;
    int64_t pen_ = 0;
};
Long GetPointNdx(const TimeLine& tl, std::string_view tag);

} // namespace ard
