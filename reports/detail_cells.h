// The cells of the detailed interest analysis grid: titles, one row per detail line and the
// total row.
#pragma once

#include "engine/detail_line.h"

#include <array>
#include <string>

namespace ard {

inline constexpr int kDetailCols = 9;
inline constexpr std::array<const char*, kDetailCols> kDetailTitles = {
    "BEGINNING DATE",   "ENDING DATE", "DESCRIPTION",     "INTEREST RATE", "BEGINNING TAX & PENALTIES",
    "ACCRUED INTEREST", "DAYS",        "INTEREST FACTOR", "INTEREST"};

using DetailRow = std::array<std::string, kDetailCols>;

// The rate in percent (formed as a Single) as "#0.0000" right-justified in 7 characters,
// a longer text kept whole: " 8.0000", "10.5000", "1250.0000".
std::string FormatDetailRate(Single rate);
// ".000000000": nine decimals, no digit before the point when it would be 0.
std::string FormatDetailFactor(double factor);

DetailRow DetailCells(const DetailLine& line);
// "Ending", "Interest" and, in the last column, the sum of the lines' interest.
DetailRow DetailTotalCells(const DetailLines& lines);

} // namespace ard
