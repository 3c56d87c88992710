#pragma once

#include "case/storage.h"

namespace ard {

// One line of the detailed interest analysis.
struct DetailLine {
    FixedText<16> Desc;
    Date BeginDate = 0;
    Date EndDate = 0;
    Single Rate = 0;
    Currency TaxPen;
    Currency AccruedInt;
    Long Days = 0;
    double Factor = 0;
    Currency Interest;
};

using DetailLines = VbList<DetailLine>;

} // namespace ard
