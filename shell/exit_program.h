// The end of a run: the save question, the exit procedure, the closing screen's text, and the
// About box that frames the start.
#pragma once

#include "case/storage.h"

#include <optional>
#include <string>

namespace ard {

// Whole seconds since midnight, rounded.
Long SecondsSinceMidnight();

// The close request: an unsaved case asks first (Yes saves it with Save As, No goes on, Cancel
// keeps it). False when the close must not go on: Cancel, or a Save As that was cancelled or
// failed; the case, its file name and its saved mark are then as they were.
bool QuerySave();

// Before an end the user cannot refuse: the case is kept only by a Save As that succeeds, so
// one that is cancelled or fails asks again (Yes/No) until a save succeeds or the answer is
// No. saveFirst starts with the Save As; else the question comes first, for an unsaved case.
void SaveBeforeTheEnd(bool saveFirst);

// Settings keys, end time, main window hidden, optional Save As, closing screen, end.
[[noreturn]] void EndProgram(bool saveFirst);

// "You have spent ... using Orbanel's Ardentry. ..."; error 6 when the minutes overflow.
std::string FinalText(Long seconds);
void ShowFinal(Long seconds);

// Seconds from start to end, across midnight when the end is the smaller.
Long SecondsSpent(Long start, Long end);

void ShowAbout();

} // namespace ard
