// The time line: building it from a case copy. The point services it shares with the
// penalties are in case/time_line_points.h.
#pragma once

#include "case/case_record.h"
#include "case/time_line_points.h"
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

} // namespace ard
