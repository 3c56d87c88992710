// The accuracy-related penalty: one "PAR " point dated at the extended due date.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"

namespace ard {

void CalcAccRelPen(InitRec& c, TimeLine& tl, Integer& ndx);

} // namespace ard
