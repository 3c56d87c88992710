// Until the engine's time line lands in this branch: weak stand-ins for the point services,
// replaced at link time by the engine's own definitions.
#include "engine/time_line.h"

#include <algorithm>

namespace ard {

__attribute__((weak)) void MakeTLPoint(const TLPoint& pt, TimeLine& tl, Integer& ndx) {
    tl.redimPreserve(tl.size() + 1);
    tl[ndx] = pt;
    ++ndx;
}

__attribute__((weak)) void MakeSortCodes(TimeLine& tl) {
    for (TLPoint& p : tl) p.SortCode = FormatYYYYMMDD(p.PtDate) + p.Tag.str();
}

__attribute__((weak)) void SortPoints(TimeLine& tl) {
    std::stable_sort(tl.begin(), tl.end(),
                     [](const TLPoint& a, const TLPoint& b) { return a.SortCode.str() < b.SortCode.str(); });
}

} // namespace ard
