// The printed penalty analyses, called by the print driver in its order.
#pragma once

#include "shell/case_record.h"

namespace ard {

void PrnFtoFilePay();                          // failure to file and pay analysis
void PrnAccRelPen(InitRec& c);                 // accuracy-related penalty
void ReportPRPen(InitRec& c, Integer mode);    // payroll deposit penalty: 0 screen, 1 printer

} // namespace ard
