// Amounts as the reports show them: "###,###,##0.00", right-justified in 14 characters. A wider
// amount (a billion or more) is never cut: laid out in a row it takes the blanks before its
// field, keeping one blank from the field before (RowText::right).
#pragma once

#include "case/amount_text.h"
#include "case/storage.h"

#include <string>

namespace ard {

// FormatAmount right-justified in 14 characters, or the whole text when it is longer.
std::string RtJustAmt(Currency amount);
// The same text without an error tail of its own, for formatters that carry theirs.
std::string justifiedAmount14(Currency amount);

// Tab(column) and RtJustAmt(amount) on the printer, the line left open. A wider amount ends
// where a 14-character one would, unless that leaves less than one blank after what the line
// already holds: then it stands one blank after it.
void PrnAmtAt(Currency amount, Integer column);

} // namespace ard
