// casetool print: its arguments and the print driver run with the chosen reports, shared by
// casetool (text pages) and casetool-pdf (the Qt printer).
#pragma once

#include "case/storage.h"

#include <string>
#include <vector>

namespace casetool {

struct PrintChoice {
    std::string file;
    ard::Long mask = 0; // the Report Choices answer
    bool text = false;
    bool a4 = false;
    std::string pdf;
};

// 0 when the arguments make a print; otherwise the exit status (the usage went to stderr).
int parsePrintArgs(const std::vector<std::string>& args, PrintChoice& choice);

// Runs the print driver with the mask as the Report Choices answer, on the printer installed;
// false when the engine refused the case (its warning went to stderr) and nothing was printed.
bool printChosen(ard::Long mask);

} // namespace casetool
