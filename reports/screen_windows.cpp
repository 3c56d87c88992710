/*
 * Walks the report table from its last row to its first, keeping the rows that ReportApplies
 * accepts.
 */
#include "reports/screen_windows.h"

namespace ard {

std::vector<ScreenWindow> ScreenWindowsToShow(Long mask, const InitRec& c) {
    std::vector<ScreenWindow> windows;
    for (auto report = kReportTable.rbegin(); report != kReportTable.rend(); ++report)
        if (ReportApplies(*report, mask, c)) windows.push_back({report->window, report->modal});
    return windows;
}

} // namespace ard
