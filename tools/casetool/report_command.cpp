// casetool report FILE --summary: the screen text of a report.
#include "case_run.h"
#include "registry.h"

#include "reports/summary.h"

#include <cstdio>

namespace {

int report(const std::vector<std::string>& args) {
    std::string file;
    bool summary = false;
    for (const auto& a : args) {
        // One file name is taken; a second one, or any other "--" option, ends in the error below.
        if (a == "--summary")
            summary = true;
        else if (file.empty() && a.rfind("--", 0) != 0)
            file = a;
        else {
            std::fprintf(stderr, "report: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (file.empty() || !summary) {
        std::fprintf(stderr, "usage: casetool report FILE --summary [--program-dir DIR]\n");
        return 2;
    }
    // Status 1 means the case could not be opened or run, 2 that the arguments were wrong.
    if (!casetool::openCase(file)) return 1;
    casetool::CaseRun run;
    if (!casetool::runEngine(run)) return 1;
    const std::string text = ard::SummaryText(run.tl, run.copy, run.totalInterest);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

// Registered during static initialisation, so the command is in the table before main looks it up.
casetool::Registrar r("report", report);

} // namespace
