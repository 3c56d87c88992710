#include "engine/interest_run.h"

#include "case/globals.h"
#include "engine/interest.h"

namespace ard {

namespace {

// The engine reads only the counted records, so a case without any passes empty lists.
template <class T> VbList<T> firstOf(const VbList<T>& list, Integer count) {
    VbList<T> out;
    for (Integer i = 0; i < count; ++i)
        out.push_back(list[i]);
    return out;
}

} // namespace

VbList<PmtRec> CountedPayments() {
    return firstOf(gPmts, gInit.nPmts);
}

InterestRun RunInterest() {
    return RunInterest(gInit, CountedPayments());
}

InterestRun RunInterest(const InitRec& copy, const VbList<PmtRec>& pmts) {
    InterestRun run;
    run.copy = copy;
    const VbList<ChrgRec> chrgs = firstOf(gChrgs, copy.nCharges);
    run.totalInterest = GetInterest(run.copy, run.lines, run.tl, pmts, chrgs);
    return run;
}

} // namespace ard
