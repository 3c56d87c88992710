/*
 * Holds the fixed list of reports that the print and screen roads share. A row joins a mask bit to
 * a test on the case, a step that forms figures early, and a printout. ReportApplies decides
 * whether a row counts, and FormChosenReports uses the same decision, so figures are formed for
 * just the reports that will appear.
 */
#include "reports/report_table.h"

#include "reports/penalty_reports.h"
#include "reports/print_detail.h"
#include "reports/print_inputs.h"
#include "reports/report_choices.h"
#include "reports/summary.h"

namespace ard {

namespace {

// Must not look at the case: with mask 1 the printer road skips the engine and passes a newly made
// run.
bool always(const InitRec&) {
    return true;
}
// Flags and counts count as set when they are not 0.
bool failFilePay(const InitRec& c) {
    // One report covers both penalties, so either flag is enough.
    return c.FtoFile != 0 || c.FtoPay != 0;
}
bool accRel(const InitRec& c) {
    return c.AccRel != 0;
}
bool payroll(const InitRec& c) {
    return c.nDeposits >= 1;
}

} // namespace

// Each row: the bit, whether the case calls for the report, the figures formed first, the note,
// the printout, the window and whether it is modal.
const std::array<ReportEntry, 6> kReportTable = {{
    {kRptInputs, always, nullptr, "Printing Inputs...", [](InterestRun&) { PrintInputs(); },
     ScreenReport::Inputs, false},
    {kRptSummary, always, [](const InterestRun& r) { (void)SummaryText(r.tl, r.copy, r.totalInterest); },
     "Printing Summary...", [](InterestRun& r) { PrnSummary(r.tl, r.copy, r.totalInterest); },
     ScreenReport::Summary, false},
    {kRptDetail, always, nullptr, "Printing Detailed Analysis...",
     [](InterestRun& r) { PrintDetail(r.lines); }, ScreenReport::Detail, true},
    {kRptFailFilePay, failFilePay, [](const InterestRun&) { (void)FailFilePayRows(); },
     "Printing Failure To File and Pay Analysis...", [](InterestRun&) { PrnFtoFilePay(); },
     ScreenReport::FailFilePay, true},
    {kRptAccRel, accRel, [](const InterestRun& r) { (void)AccRelPenText(r.copy); },
     "Printing Accuracy Related Penalty Analysis...", [](InterestRun& r) { PrnAccRelPen(r.copy); },
     ScreenReport::AccuracyRelated, false},
    {kRptPayroll, payroll, [](const InterestRun& r) { (void)PRPenScreenText(r.copy); },
     "Printing Payroll Penalty Analysis...", [](InterestRun& r) { ReportPRPen(r.copy, 1); },
     ScreenReport::Payroll, false},
}};

// Both tests must hold: mask 9 chooses Inputs and failure to file or pay, but with FtoFile and
// FtoPay both 0 only Inputs remains.
bool ReportApplies(const ReportEntry& report, Long mask, const InitRec& c) {
    return ReportChosen(mask, report.bit) && report.applies(c);
}

// Rows without a form step are passed over.
void FormChosenReports(Long mask, const InterestRun& run) {
    for (const ReportEntry& report : kReportTable)
        if (report.form && ReportApplies(report, mask, run.copy)) report.form(run);
}

} // namespace ard
