// The program's start: the program-wide state, the settings file, the data folder, the help
// file, the federal table, the cleared case and the main window, in this order.
#pragma once

#include <string>

namespace ard {

// The help file, program folder + "manvexa.pdf"; set by Main.
extern std::string gHelpFile;

// Runs once; returns with the main window shown.
void Main(const std::string& programDir, const std::string& exeName);

void ShowPDFHelp();

} // namespace ard
