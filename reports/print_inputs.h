// The inputs of the case on the printer: labelled lines for the case record in 12 point, then
// the tables of other charges (8 point), payments (title 12, table 8 point) and payroll
// deposit liabilities (12 point). Reads the program-wide case; needs no engine run.
#pragma once

#include "case/storage.h"

#include <string>

namespace ard {

void PrintInputs();

void PrnCharges();
void PrnPmts();
void PrnDeposits();
void PrnChrgHeadings();
void PrnPmtsHeadings();
void PrnDepHeadings();

// The accuracy-related rate in the pattern ".#0": ".20" for 0.2, "1.50" for 1.5.
std::string accRelRateText(Single rate);

} // namespace ard
