#include "reports/amount_format.h"

#include "reports/printer.h"

#include <algorithm>

namespace ard {

namespace {
constexpr long long kField = 14;
}

std::string justifiedAmount14(Currency amount) {
    return RightJust(FormatAmount(amount), kField);
}

std::string RtJustAmt(Currency amount) {
    return withErrorTail("RtJustAmt", [&] { return justifiedAmount14(amount); });
}

void PrnAmtAt(Currency amount, Integer column) {
    Printer& p = ThePrinter();
    const std::string text = RtJustAmt(amount);
    const long long width = static_cast<long long>(text.size());
    if (width <= kField) {
        p.print({Tab(column), text}, LineEnd::Stay);
        return;
    }
    // Behind the position a Tab goes on to the next line; so does a wide amount.
    if (p.column() > column) p.print({});
    const long long earliest = p.column() == 1 ? 1 : p.column() + 1;
    p.print({Tab(std::max(column + kField - width, earliest)), text}, LineEnd::Stay);
}

} // namespace ard
