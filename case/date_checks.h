// The date checks every input dialog shares.
#pragma once

#include "case/date.h"

#include <string>

namespace ard {

// text a valid month/day/year date: date := it, true. Otherwise date := 0 (12/30/1899, not
// EmptyDate), the warning naming label and text, false.
bool DateValid(const std::string& text, const std::string& label, Date& date);

// Whether the date of text lies strictly between the case's start and stop dates; a warning for
// each side it fails, suggesting the day after the start or before the stop. A text that is no
// date gets only DateValid's warning and passes (true).
bool ChkDateRange(const std::string& text, const std::string& label);

// The warning for an error met while checking a date: error 13 means the date was blank.
void DateErrMsg(int errNum, const std::string& label);

} // namespace ard
