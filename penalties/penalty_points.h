// The penalty calculators that AddUSPenaltyPts calls, in its order. Each appends its points
// through MakeTLPoint and leaves ndx equal to the number of points.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"

namespace ard {

void AddUSPRPts(InitRec& c, TimeLine& tl, Integer& ndx);       // payroll deposits: "DDD ", "PDP "
void CalcUSFtoFilePay(InitRec& c, TimeLine& tl, Integer& ndx); // "FPP " then "FFP "
void CalcAccRelPen(InitRec& c, TimeLine& tl, Integer& ndx);    // "PAR "

} // namespace ard
