// The end of a run: the save question, the exit procedure, the closing screen's text, and the
// About box that frames the start.
#pragma once

#include "case/storage.h"

#include <optional>
#include <string>

namespace ard {

// Whole seconds since midnight, rounded.
Long SecondsSinceMidnight();

// Asked when the case is unsaved; Yes runs Save As. Never refuses the close.
void QuerySave();

// Settings keys, end time, main window hidden, optional Save As, closing screen, end.
[[noreturn]] void EndProgram(bool saveFirst);

// "You have spent ... using Orbanel's Ardentry. ..."; error 6 when the minutes overflow.
std::string FinalText(Long seconds);
void ShowFinal(Long seconds);

// Seconds from start to end, across midnight when the end is the smaller.
Long SecondsSpent(Long start, Long end);

void ShowAbout();

} // namespace ard
