// The accuracy-related penalty: one "PAR " point dated at the extended due date.
#pragma once

#include "engine/tl_point.h"
#include "shell/case_record.h"

namespace ard {

void CalcAccRelPen(InitRec& c, TimeLine& tl, Integer& ndx);

} // namespace ard
