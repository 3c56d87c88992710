// A flag or a count as the Inputs reports write it.
#pragma once

#include "case/storage.h"

#include <string>

namespace ard {

// "Yes" when the value is not 0 (a True flag or any count), else "No".
inline std::string BoolYesNo(Integer flag) {
    return flag != 0 ? "Yes" : "No";
}

} // namespace ard
