// Opening a case file and one engine run on copies of it, as the report roads make them.
#pragma once

#include "engine/interest_run.h"

#include <string>

namespace casetool {

using CaseRun = ard::InterestRun;

// Reads the case file (and its rate table) into the program-wide case; false when it could
// not be read (the reason went to stderr).
bool openCase(const std::string& path);

// The engine run on copies of the case; false when the engine refused the case (its warning
// went to stderr).
bool runEngine(CaseRun& run);

} // namespace casetool
