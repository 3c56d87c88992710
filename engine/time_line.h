// The time line: building it from a case copy, and the point services the penalties use.
#pragma once

#include "engine/tl_point.h"
#include "shell/case_record.h"

#include <string_view>

namespace ard {

void BuildTimeLine(InitRec& c, TimeLine& tl, const VbList<PmtRec>& pmts, const VbList<ChrgRec>& chrgs);
Integer CountPoints(const InitRec& c);
void AddUSPenaltyPts(InitRec& c, TimeLine& tl, Integer& ndx);

// Appends pt as the new last element at ndx and advances ndx.
void MakeTLPoint(const TLPoint& pt, TimeLine& tl, Integer& ndx);
void MakeSortCodes(TimeLine& tl);
void SortPoints(TimeLine& tl); // stable, by SortCode as text
Currency GetTaxToDate(const TimeLine& tl, TLPoint& totals, Date d);
Long GetPointNdx(const TimeLine& tl, std::string_view tag);

} // namespace ard
