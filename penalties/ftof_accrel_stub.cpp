// Placeholder until the failure to file and pay and accuracy-related penalties land.
#include "penalties/penalty_points.h"

namespace ard {
void CalcUSFtoFilePay(InitRec&, TimeLine&, Integer&) {}
void CalcAccRelPen(InitRec&, TimeLine&, Integer&) {}
} // namespace ard
