/*
 * Loads a case through the program-wide file name and turns an engine refusal into a false return.
 */
#include "case_run.h"

#include "case/case_file.h"
#include "case/globals.h"

namespace casetool {

bool openCase(const std::string& path) {
    ard::gFileName = path;
    return ard::RetrieveData();
}

bool runEngine(CaseRun& run) {
    try {
        // When RunInterest throws, run keeps its earlier value.
        run = ard::RunInterest();
    } catch (const ard::ComputationRefused&) {
        return false;
    }
    return true;
}

} // namespace casetool
