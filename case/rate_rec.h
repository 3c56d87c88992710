#pragma once

#include "case/storage.h"

#include <array>

namespace ard {

// One rate period of a taxing authority.
struct RateRec {
    Date BeginDate = 0;
    Date EndDate = 0;
    Single UnderRate = 0;
    Single OverRate = 0;
    std::array<char, 4> Spare{};
    FixedText<1> Kind; // "S" simple interest, anything else daily compounding
};

} // namespace ard
