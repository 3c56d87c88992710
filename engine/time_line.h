// The time line: building it from a case copy, and the point services the penalties use.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ard {

void BuildTimeLine(InitRec& c, TimeLine& tl, const VbList<PmtRec>& pmts, const VbList<ChrgRec>& chrgs);
Integer CountPoints(const InitRec& c);
Integer CountUSPts(const InitRec& c, Integer count);
void AddUSPenaltyPts(InitRec& c, TimeLine& tl, Integer& ndx);

// The base points; each writes at ndx into the slots BuildTimeLine allocated and advances it.
void AddChargePts(const InitRec& c, TimeLine& tl, const VbList<ChrgRec>& chrgs, Integer& ndx);
void AddPmtPts(const InitRec& c, TimeLine& tl, const VbList<PmtRec>& pmts, Integer& ndx);
void AddRatePts(const InitRec& c, TimeLine& tl, Integer& ndx);
void AddSuspendPts(const InitRec& c, TimeLine& tl, Integer& ndx);
void AddUSPts(InitRec& c, TimeLine& tl, Integer& ndx);
void AddStatePts(InitRec& c, TimeLine& tl, Integer& ndx);

// True when the case gets the due-date point "PRD ": payroll cases always, every other case
// when its due date is set and lies after its start date (so interest begins the day after).
bool HasDueDatePoint(const InitRec& c);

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
