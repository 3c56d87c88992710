#include "case_run.h"

#include "case/case_file.h"
#include "case/globals.h"
#include "engine/interest.h"

namespace casetool {

bool openCase(const std::string& path) {
    ard::gFileName = path;
    return ard::RetrieveData();
}

bool runEngine(CaseRun& run) {
    run.copy = ard::gInit;
    ard::VbList<ard::PmtRec> pmts;
    ard::VbList<ard::ChrgRec> chrgs;
    for (long long i = 0; i < run.copy.nPmts; ++i)
        pmts.push_back(ard::gPmts[i]);
    for (long long i = 0; i < run.copy.nCharges; ++i)
        chrgs.push_back(ard::gChrgs[i]);
    try {
        run.totalInterest = ard::GetInterest(run.copy, run.lines, run.tl, pmts, chrgs);
    } catch (const ard::ComputationRefused&) {
        return false;
    }
    return true;
}

} // namespace casetool
