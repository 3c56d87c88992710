// The detailed interest analysis on the printer: one row per detail line of the engine run,
// then the total interest between rules. 8 point.
#pragma once

#include "engine/detail_line.h"

#include <string>

namespace ard {

// Sets "Courier New" 8, prints the report, puts the printer's font back.
void PrintDetail(DetailLines& lines);
// The rows and the total, from a fresh page; ends the report's last page.
void PrnResult(DetailLines& lines);
// Announces 4 lines, prints an empty line and the three column heading lines.
void PrnResultHead();

// The days of a row as printed, in 3 characters ("##0"). The rate and factor fields are the
// grid's own (FormatDetailRate, FormatDetailFactor).
std::string detailDaysField(Long days);

} // namespace ard
