// Amounts as the reports show them: "###,###,##0.00", right-justified in 14 characters.
#pragma once

#include "case/amount_text.h"
#include "case/storage.h"

#include <string>

namespace ard {

// FormatAmount right-justified in exactly 14 characters; a longer text keeps its first 14
// (a billion or more loses its last decimals).
std::string RtJustAmt(Currency amount);
// The same text without an error tail of its own, for formatters that carry theirs.
std::string justifiedAmount14(Currency amount);

// Tab(column) and RtJustAmt(amount) on the printer, the line left open.
void PrnAmtAt(Currency amount, Integer column);

} // namespace ard
