/*
 * Turns detail lines into text cells for the grid, one row per line and a closing total, with the
 * amounts in both passing through RtJustAmt.
 */
#include "reports/detail_cells.h"

#include "case/amount_text.h"
#include "case/date.h"
#include "reports/amount_format.h"

#include <cstdio>

namespace ard {

std::string FormatDetailRate(Single rate) {
    const Single percent = rate * 100.0f;
    // Room for the largest Single: 39 digits, point, four decimals, sign and end mark take 46
    // characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(percent));
    return RightJust(buf, 7);
}

std::string FormatDetailFactor(double factor) {
    return DecimalsWithoutLeadingZero(factor, 9);
}

DetailRow DetailCells(const DetailLine& l) {
    return {FormatMMDDYYYY(l.BeginDate), FormatMMDDYYYY(l.EndDate),    l.Desc.str(),
            FormatDetailRate(l.Rate),    RtJustAmt(l.TaxPen),          RtJustAmt(l.AccruedInt),
            std::to_string(l.Days),      FormatDetailFactor(l.Factor), RtJustAmt(l.Interest)};
}

DetailRow DetailTotalCells(const DetailLines& lines) {
    Currency total;
    for (std::size_t i = 0; i < lines.size(); ++i)
        total += lines[static_cast<long long>(i)].Interest;
    // The cells not set here stay empty; index 8 is the column where DetailCells puts the line's
    // interest.
    DetailRow row;
    row[0] = "Ending";
    row[1] = "Interest";
    row[8] = RtJustAmt(total);
    return row;
}

} // namespace ard
