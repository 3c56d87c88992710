// Small number formats of the penalty analyses.
#pragma once

#include <string>

namespace ard {

// "0.00": two decimals, halves to even, a leading minus sign.
std::string FormatFixed2(double value);
// "#,##0": thousands separators, no decimals.
std::string FormatWhole(long long value);
// The text right-justified in width characters; a longer text keeps its first width.
std::string RightJust(const std::string& text, std::size_t width);

} // namespace ard
