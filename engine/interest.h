// The engine's entry.
#pragma once

#include "engine/detail_line.h"
#include "engine/tl_point.h"
#include "shell/case_record.h"

namespace ard {

// Builds the time line from the copies, walks it into detail lines and returns the total
// interest (net of payments applied to interest).
Currency GetInterest(InitRec& c, DetailLines& lines, TimeLine& tl, const VbList<PmtRec>& pmts,
                     const VbList<ChrgRec>& chrgs);

} // namespace ard
