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

// The days of a row, right-justified in 3 characters ("##0"); a longer count keeps every digit.
std::string detailDaysField(Long days);
// One printed row: the fields in their columns; a wider rate, amount or day count takes the
// blanks before it, keeping one from the field before, so no two fields read as one number.
std::string detailRowText(const DetailLine& line);

} // namespace ard
