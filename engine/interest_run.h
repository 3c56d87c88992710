// One engine run on copies of the case, as the report roads, the payment allocation and the
// case tool make it.
#pragma once

#include "case/case_record.h"
#include "case/computation.h"
#include "case/tl_point.h"
#include "engine/detail_line.h"

namespace ard {

// What a run leaves: the case copy as the engine changed it, the detail lines, the time line
// and the total interest. Before a run: a zeroed copy, empty lists and a zero total.
struct InterestRun {
    InitRec copy = zeroedInitRec();
    TimeLine tl;
    DetailLines lines;
    Currency totalInterest;
};

// The first gInit.nPmts payments of gPmts.
VbList<PmtRec> CountedPayments();

// GetInterest on copies of gInit and of its counted payments and charges; nothing of the
// case changes. A refused computation throws ComputationRefused after its warning.
InterestRun RunInterest();

// The same on a case copy and payment list the caller prepared, with the copy's counted
// charges.
InterestRun RunInterest(const InitRec& copy, const VbList<PmtRec>& pmts);

} // namespace ard
