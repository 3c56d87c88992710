/*
 * Builds the 14-character amount text and prints it at a column; after PrnAmtAt the caller still
 * has to end the line.
 */
#include "reports/amount_format.h"

#include "reports/printer.h"

namespace ard {

std::string justifiedAmount14(Currency amount) {
    return RightJust(FormatAmount(amount), 14);
}

std::string RtJustAmt(Currency amount) {
    return withErrorTail("RtJustAmt", [&] { return justifiedAmount14(amount); });
}

void PrnAmtAt(Currency amount, Integer column) {
    ThePrinter().print({Tab(column), RtJustAmt(amount)}, LineEnd::Stay);
}

} // namespace ard
