// The detailed interest analysis on the printer: one row per detail line of the engine run,
// then the total interest between rules. 8 point.
#pragma once

#include "engine/detail_line.h"

namespace ard {

// Sets "Courier New" 8, prints the report, puts the printer's font back.
void PrintDetail(DetailLines& lines);
// The rows and the total, from a fresh page; ends the report's last page.
void PrnResult(DetailLines& lines);
// Announces 4 lines, prints an empty line and the three column heading lines.
void PrnResultHead();

// The fields of a row as printed: the rate in percent in 7 characters ("#0.0000"), the days
// in 3 ("##0") and the factor with nine decimals (".000000000", no 0 before the point).
std::string detailRateField(Single rate);
std::string detailDaysField(Long days);
std::string detailFactorField(double factor);

} // namespace ard
