/*
 * Holds the one installed set of report windows in a plain pointer that owns nothing, so the
 * installer must keep the object alive while it is installed.
 */
#include "reports/report_choices.h"

#include <utility>

namespace ard {

namespace {
ReportRoadWindows* gWindows = nullptr;
} // namespace

ReportRoadWindows* setReportRoadWindows(ReportRoadWindows* windows) {
    return std::exchange(gWindows, windows);
}

ReportRoadWindows* reportRoadWindows() {
    return gWindows;
}

bool ShowReportChoices(bool printerRoad) {
    return gWindows && gWindows->chooseReports(printerRoad);
}

ScriptedReportWindows::ScriptedReportWindows() : previous_(setReportRoadWindows(this)) {}

// Puts back what the constructor replaced; nested scripts must therefore end in reverse order, or
// a dead one is reinstalled.
ScriptedReportWindows::~ScriptedReportWindows() {
    setReportRoadWindows(previous_);
}

bool ScriptedReportWindows::chooseReports(bool printerRoad) {
    roads.push_back(printerRoad);
    return choose && choose(printerRoad);
}

} // namespace ard
