// The date checks every input dialog shares.
#pragma once

#include "case/date.h"

#include <string>

namespace ard {

// What an empty date box reads.
inline constexpr const char* kEmptyDateText = "__/__/____";

// The text of a box that holds nothing: no digit or letter, only blanks, separators or the
// mask's blanks ("", "__/__/____", "  /  /    ").
bool DateTextEmpty(const std::string& text);

// text a valid month/day/year date: date := it, true. Otherwise date := 0 (12/30/1899, not
// EmptyDate), a warning naming label, false: an empty text is named as empty, any other is
// quoted without the mask's blanks.
bool DateValid(const std::string& text, const std::string& label, Date& date);

// Whether an empty date box stands for no date or is refused.
enum class IfEmpty { Refuse, NoDate };

// A date box's text read on OK, before anything is stored. A date: date := it, true. An
// empty text: with IfEmpty::NoDate date := EmptyDate, true, no warning; with Refuse the
// warning that the date is empty, false. Any other text (a date that reads as EmptyDate
// too): the warning that it is no date, false; date is then left as it was.
bool ReadDateText(const std::string& text, const std::string& label, IfEmpty empty, Date& date);

// Whether the date of text lies strictly between the case's start and stop dates; a warning for
// each side it fails, suggesting the day after the start or before the stop. A text that is no
// date gets only DateValid's warning and passes (true).
bool ChkDateRange(const std::string& text, const std::string& label);

// The warning for an error met while checking a date: error 13 means the date was blank.
void DateErrMsg(int errNum, const std::string& label);

} // namespace ard
