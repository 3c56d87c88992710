/*
 * Carries a View request from the choice of reports through one interest run to the windows that
 * show it, and sends a Print request to PrintMaster. The penalty windows are reached through a
 * replaceable PenaltyScreens object, while the other reports are opened directly. The two
 * installer classes put themselves in place when constructed and restore their predecessor when
 * destroyed, so nested installations must end in reverse order.
 */
#include "reports/gui/display_master.h"

#include "platform/gui/qt_file_boxes.h"
#include "reports/gui/detail_window.h"
#include "reports/gui/inputs_window.h"
#include "reports/gui/penalty_report_windows.h"
#include "reports/gui/program_printer.h"
#include "reports/gui/qt_printer.h"
#include "reports/gui/report_choices_dialog.h"
#include "reports/gui/summary_window.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "engine/interest_run.h"
#include "reports/penalty_reports.h"
#include "reports/print_master.h"
#include "reports/printer.h"
#include "reports/report_choices.h"
#include "reports/screen_windows.h"

#include <QApplication>
#include <utility>

namespace ard {

namespace {
// Not owned: whoever installs an object keeps it alive until another one, or null, takes its
// place.
PenaltyScreens* gScreens = nullptr;
} // namespace

PenaltyScreens* setPenaltyScreens(PenaltyScreens* screens) {
    return std::exchange(gScreens, screens);
}

ProgramPenaltyScreens::ProgramPenaltyScreens() : previous_(setPenaltyScreens(this)) {}
ProgramPenaltyScreens::~ProgramPenaltyScreens() {
    setPenaltyScreens(previous_);
}
void ProgramPenaltyScreens::payroll(InitRec& c) {
    ReportPRPen(c, 0);
}
void ProgramPenaltyScreens::accuracy(InitRec& c) {
    DispAccRelPen(c);
}
void ProgramPenaltyScreens::failFilePay() {
    FailFilePayDisp();
}

void DisplayMaster() {
    // A cancelled choice leaves the windows as they are: nothing is computed or opened again.
    if (!ShowReportChoices(false)) return;
    // One copy of the choices serves both the computation and the list of windows, so the two
    // agree even if the global changes meanwhile.
    const Long mask = gRptChoices;

    InterestRun run;
    // With a mask of 0 or 1 the engine is not run, and run keeps its default contents.
    if (mask > 1) {
        try {
            RunComputation([&] {
                run = RunInterest();
                FormChosenReports(mask, run);
            });
        } catch (const ComputationRefused&) {
            return; // warned; no report of this run is shown
        }
    }

    // The order of the list matters: a modal window, such as the detailed analysis, holds up the
    // loop until it is closed, and only then does the next one open.
    for (const ScreenWindow& window : ScreenWindowsToShow(mask, run.copy)) {
        switch (window.report) {
        case ScreenReport::Payroll:
            if (gScreens) gScreens->payroll(run.copy);
            break;
        case ScreenReport::AccuracyRelated:
            if (gScreens) gScreens->accuracy(run.copy);
            break;
        case ScreenReport::FailFilePay:
            if (gScreens) gScreens->failFilePay();
            break;
        case ScreenReport::Detail:
            DetailIntDisp(run.lines);
            break;
        case ScreenReport::Summary:
            DispSummary(run.tl, run.copy, run.totalInterest);
            break;
        case ScreenReport::Inputs:
            InputsWindow::instance()->showModeless();
            DispInputs();
            break;
        }
    }
}

void RouteOutput(Integer kind) {
    withErrorTail("Output.RouteOutput", [&] {
        if (kind == 1)
            PrintMaster(1);
        else
            DisplayMaster();
    });
}

// printer_ is declared before previousPrinter_, so it is fully built by the time its address is
// installed.
ReportWindows::ReportWindows(gui::QtFileBoxes& boxes)
    : previous_(setReportRoadWindows(this)), printer_(programPrinter()),
      previousPrinter_(setPrinter(&printer_)) {
    // The set-up box gets the same printer that printer_ draws on, so what the user sets there
    // applies to the reports.
    boxes.setPrinter(&programPrinter());
}

ReportWindows::~ReportWindows() {
    // Done in the body, while printer_ still exists, so the installed pointer does not outlive it.
    setPrinter(previousPrinter_);
    setReportRoadWindows(previous_);
}

bool ReportWindows::chooseReports(bool printerRoad) {
    return ShowReportChoicesDialog(printerRoad);
}

void ReportWindows::repaintMainWindow() {
    // The main window is found by its object name, so this code needs no link to its class; when
    // it is absent or hidden nothing happens.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmMain" && w->isVisible()) w->repaint();
}

void ReportWindows::showPayrollPenalty(const std::string& text) {
    ShowPRPenWindow(text);
}

} // namespace ard
