// Which report windows the screen road opens, and in which order.
#pragma once

#include "case/case_record.h"
#include "reports/report_table.h"

#include <vector>

namespace ard {

struct ScreenWindow {
    ScreenReport report;
    // The road waits until a modal window is closed: the windows before it are open, the
    // ones after it open later.
    bool modal;
    bool operator==(const ScreenWindow&) const = default;
};

// The chosen reports whose condition holds on the engine's case copy (payroll: a deposit;
// accuracy-related: that penalty; failure to file and pay: either penalty), in the order
// they open: payroll, accuracy-related, failure to file and pay, detailed analysis, summary,
// Inputs. The last one opened is in front.
std::vector<ScreenWindow> ScreenWindowsToShow(Long mask, const InitRec& c);

} // namespace ard
