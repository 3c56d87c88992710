// Placeholder until the penalty analysis windows land.
#include "penalties/gui/penalty_report_windows.h"

namespace ard {
void DispAccRelPen(InitRec&) {}
void FailFilePayDisp() {}
} // namespace ard
