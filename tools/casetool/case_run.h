// Opening a case file and one engine run on copies of it, as the report roads make them.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"
#include "engine/detail_line.h"

#include <string>

namespace casetool {

struct CaseRun {
    ard::InitRec copy;
    ard::TimeLine tl;
    ard::DetailLines lines;
    ard::Currency totalInterest;
};

// Reads the case file (and its rate table) into the program-wide case; false when it could
// not be read (the reason went to stderr).
bool openCase(const std::string& path);

// Copies of the case record, its payments and charges, and GetInterest on them; false when
// the engine refused the case (its warning went to stderr).
bool runEngine(CaseRun& run);

} // namespace casetool
