// Numbers as the general conversion to text writes them: no thousands separators, no
// trailing zeros, a minus sign when negative ("1234.5", "1000", "0.2").
#pragma once

#include "case/storage.h"

#include <string>

namespace ard {

std::string PlainNumber(Currency amount);
// Seven significant digits, as a Single holds them.
std::string PlainNumber(Single value);
// A fixed number of decimals with no 0 before the point (".20", "-.250000000", "1.50"), as the
// platform's "#.00" patterns write a number below 1.
std::string DecimalsWithoutLeadingZero(double value, int places);

} // namespace ard
