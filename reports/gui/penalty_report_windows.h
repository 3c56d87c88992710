// The screen forms of the penalty analyses, opened by the screen dispatcher in its order.
// The payroll deposit penalty report's screen form is ReportPRPen(c, 0) (penalty_reports.h):
// this library installs its window as the screen hook when it is linked in.
#pragma once

#include "case/case_record.h"

namespace ard {

void DispAccRelPen(InitRec& c); // "Accuracy Related Penalty", modeless
void FailFilePayDisp();         // "Failure To File & Pay Analysis", modal
// The text of ReportPRPen(c, 0) in "Payroll Deposit Penalty", modeless.
void ShowPRPenWindow(const std::string& text);

} // namespace ard
