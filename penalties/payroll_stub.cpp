// Placeholder until the payroll deposit penalties land.
#include "penalties/penalty_points.h"

namespace ard {
void AddUSPRPts(InitRec&, TimeLine&, Integer&) {}
} // namespace ard
