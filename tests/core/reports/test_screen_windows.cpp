// The screen road's report windows: which open for a choice and a case, in which order, and
// which of them hold the road until closed.
#include "reports/report_choices.h"
#include "reports/screen_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ard;
using R = ScreenReport;

// Every penalty present, as the engine's copy carries them.
InitRec withPenalties() {
    // Starting from a zeroed record leaves FtoPay at 0, so the failure to file and pay window
    // opens here on FtoFile alone. Flags are set to -1, and the deposit count is just above zero.
    InitRec c = zeroedInitRec();
    c.nDeposits = 1;
    c.AccRel = -1;
    c.FtoFile = -1;
    return c;
}

// Keeps the order of the windows but drops the flag that tells whether each holds the road; the
// last test compares that flag.
std::vector<R> reportsOf(const std::vector<ScreenWindow>& windows) {
    std::vector<R> out;
    for (const ScreenWindow& w : windows)
        out.push_back(w.report);
    return out;
}

// A window needs both its bit in the mask and, for the three penalty reports, its condition in the
// case; inputs, summary and detail need the bit only. The expected lists also fix the order, which
// starts with payroll and ends with inputs whatever the mask. The mask 63 sets all six bits, so 64
// and 128 select nothing.
TEST(ScreenWindowsToShow, ChosenReportsWhoseConditionHoldsInTheirOrder) {
    const InitRec none = zeroedInitRec();
    const InitRec all = withPenalties();
    InitRec payOnly = zeroedInitRec();
    payOnly.FtoPay = -1;
    InitRec twoDeposits = zeroedInitRec();
    twoDeposits.nDeposits = 2;
    InitRec accRelSetAsOne = zeroedInitRec();
    accRelSetAsOne.AccRel = 1;

    const struct {
        const char* name;
        Long mask;
        // A reference, so the records declared above must outlive the table.
        const InitRec& c;
        std::vector<R> reports;
    } cases[] = {
        {"nothing chosen", 0, all, {}},
        {"inputs alone", kRptInputs, none, {R::Inputs}},
        {"summary alone", kRptSummary, none, {R::Summary}},
        {"detail alone", kRptDetail, none, {R::Detail}},
        {"failure to file and pay alone", kRptFailFilePay, all, {R::FailFilePay}},
        {"accuracy-related alone", kRptAccRel, all, {R::AccuracyRelated}},
        {"payroll alone", kRptPayroll, all, {R::Payroll}},
        {"failure to pay without failure to file", kRptFailFilePay, payOnly, {R::FailFilePay}},
        {"two deposits", kRptPayroll, twoDeposits, {R::Payroll}},
        {"any non-zero accuracy-related flag", kRptAccRel, accRelSetAsOne, {R::AccuracyRelated}},
        {"failure to file and pay absent", kRptFailFilePay, none, {}},
        {"accuracy-related absent", kRptAccRel, none, {}},
        {"payroll without deposits", kRptPayroll, none, {}},
        {"all, penalties present",
         63,
         all,
         {R::Payroll, R::AccuracyRelated, R::FailFilePay, R::Detail, R::Summary, R::Inputs}},
        {"all, penalties absent", 63, none, {R::Detail, R::Summary, R::Inputs}},
        {"penalties present, none of them chosen",
         kRptInputs | kRptSummary | kRptDetail,
         all,
         {R::Detail, R::Summary, R::Inputs}},
        {"bits beyond the six", 64 | 128, all, {}},
    };
    for (const auto& t : cases) {
        // Names the failing row, since every row runs through the same expectation.
        SCOPED_TRACE(t.name);
        EXPECT_EQ(reportsOf(ScreenWindowsToShow(t.mask, t.c)), t.reports);
    }
}

// Compares whole windows, so both the order and the holding flag must match. With mask 63 and
// every condition met, all six windows appear, and just the third and fourth carry true.
TEST(ScreenWindowsToShow, OnlyFailureToFileAndPayAndTheDetailHoldTheRoad) {
    const std::vector<ScreenWindow> expected = {{R::Payroll, false},    {R::AccuracyRelated, false},
                                                {R::FailFilePay, true}, {R::Detail, true},
                                                {R::Summary, false},    {R::Inputs, false}};
    EXPECT_EQ(ScreenWindowsToShow(63, withPenalties()), expected);
}

} // namespace
