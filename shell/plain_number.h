// Numbers as the general conversion to text writes them: no thousands separators, no
// trailing zeros, a minus sign when negative ("1234.5", "1000", "0.2").
#pragma once

#include "shell/storage.h"

#include <string>

namespace ard {

std::string PlainNumber(Currency amount);
// Seven significant digits, as a Single holds them.
std::string PlainNumber(Single value);

} // namespace ard
