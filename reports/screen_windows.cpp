/*
 * Lists the windows for the chosen reports in a fixed order, each marked modal or not; a mask of 0
 * gives an empty list.
 */
#include "reports/screen_windows.h"

#include "reports/report_choices.h"

namespace ard {

std::vector<ScreenWindow> ScreenWindowsToShow(Long mask, const InitRec& c) {
    std::vector<ScreenWindow> windows;
    // The applies conditions match those of FormChosenReports, so a penalty report with nothing
    // behind it gets no window even when its bit is set.
    const auto add = [&](Long bit, bool applies, ScreenReport report, bool modal) {
        if (ReportChosen(mask, bit) && applies) windows.push_back({report, modal});
    };
    add(kRptPayroll, c.nDeposits >= 1, ScreenReport::Payroll, false);
    add(kRptAccRel, c.AccRel != 0, ScreenReport::AccuracyRelated, false);
    add(kRptFailFilePay, c.FtoFile != 0 || c.FtoPay != 0, ScreenReport::FailFilePay, true);
    add(kRptDetail, true, ScreenReport::Detail, true);
    add(kRptSummary, true, ScreenReport::Summary, false);
    add(kRptInputs, true, ScreenReport::Inputs, false);
    return windows;
}

} // namespace ard
