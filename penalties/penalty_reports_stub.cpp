// Placeholder until the penalty analyses land.
#include "penalties/penalty_reports.h"

namespace ard {
void PrnFtoFilePay() {}
void PrnAccRelPen(InitRec&) {}
void ReportPRPen(InitRec&, Integer) {}
} // namespace ard
