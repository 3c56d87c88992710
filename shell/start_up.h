// The program's start: the program-wide state, the settings file, the data folder, the help
// file, the federal table, the cleared case and the main window, in this order.
#pragma once

#include <string>

namespace ard {

// Runs once; returns with the main window shown.
void Main(const std::string& programDir, const std::string& exeName);

} // namespace ard
