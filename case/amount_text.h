// Every text of an amount or number the program writes, in one place. Each says how it
// rounds, since the reports, the notices and the input boxes each round as they always have.
#pragma once

#include "case/storage.h"

#include <cstddef>
#include <string>

namespace ard {

// "#,##0" of a whole number: thousands separators, a leading minus sign ("-1,234,567").
std::string GroupThousands(long long value);

// Report amounts: to cents, halves to even, thousands separators, a leading minus sign;
// a zero never shows a minus ("1,234,567.89", "-0.50", "0.00").
std::string FormatAmount(Currency amount);

// "$#,##0": whole dollars, halves away from zero ("$1,235", "-$3").
std::string FormatDollars(Currency amount);

// "0.00": two decimals, halves to even, no thousands separators ("-12.50").
std::string FormatFixed2(double value);

// The text right-justified in width characters; a longer text is kept whole, since a figure cut
// to its field would read as another number.
std::string RightJust(const std::string& text, std::size_t width);

// Numbers as the general conversion to text writes them, as the input boxes show them: no
// thousands separators, no trailing zeros, a minus sign when negative ("1234.5", "1000",
// "0.2"). An amount is written exactly, to its four decimals.
std::string PlainNumber(Currency amount);
// Seven significant digits, as a Single holds them.
std::string PlainNumber(Single value);
// A fixed number of decimals with no 0 before the point (".20", "-.250000000", "1.50"), as the
// platform's "#.00" patterns write a number below 1.
std::string DecimalsWithoutLeadingZero(double value, int places);

} // namespace ard
