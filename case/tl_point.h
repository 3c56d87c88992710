// One dated event of the time line. The case record holds two of them (start and stop).
#pragma once

#include "case/storage.h"

namespace ard {

struct TLPoint {
    FixedText<12> SortCode; // "yyyymmdd" + Tag, written only by MakeSortCodes
    FixedText<16> Desc;
    FixedText<4> Tag;
    Date PtDate = 0;
    Currency Tax;
    Currency Penalty;
    Currency Interest;
};

using TimeLine = VbList<TLPoint>;

} // namespace ard
