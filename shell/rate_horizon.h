// The edition's rate horizon: rates verified through 3/31/2018 and estimated through
// 6/30/2018. A stop date past the first is an estimate; past the second the program ends.
#pragma once

#include <string>

namespace ard {

// text and value of the stop date box (value -32767 when the box is empty).
void CheckRateHorizon(const std::string& stopText, double stopValue);

} // namespace ard
