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
#include "reports/print_road.h"
#include "reports/printer.h"
#include "reports/report_choices.h"
#include "reports/screen_windows.h"

#include <QApplication>

namespace ard {

PenaltyScreens& penaltyScreens() {
    static PenaltyScreens s{[](InitRec& c) { ReportPRPen(c, 0); }, [](InitRec& c) { DispAccRelPen(c); },
                            [] { FailFilePayDisp(); }};
    return s;
}

void DisplayMaster() {
    // A cancelled choice leaves the windows as they are: nothing is computed or opened again.
    if (!ShowReportChoices(false)) return;
    const Long mask = gRptChoices;

    InterestRun run;
    if (mask > 1) {
        try {
            RunComputation([&] {
                run = RunInterest();
                FormChosenReports(mask, run.tl, run.copy, run.totalInterest);
            });
        } catch (const ComputationRefused&) {
            return; // warned; no report of this run is shown
        }
    }

    PenaltyScreens& pen = penaltyScreens();
    for (const ScreenWindow& window : ScreenWindowsToShow(mask, run.copy)) {
        switch (window.report) {
        case ScreenReport::Payroll:
            if (pen.payroll) pen.payroll(run.copy);
            break;
        case ScreenReport::AccuracyRelated:
            if (pen.accuracy) pen.accuracy(run.copy);
            break;
        case ScreenReport::FailFilePay:
            if (pen.failFilePay) pen.failFilePay();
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

ReportWindows::ReportWindows(gui::QtFileBoxes& boxes) : previousRoad_(ThePrintRoad()) {
    boxes.setPrinter(&programPrinter());
    previousChoices_ = setReportChoicesBox(ShowReportChoicesDialog);
    PrintRoad road;
    road.showReportChoices = ShowReportChoices;
    road.setNote = [](const std::string& text) { SetNote(text); };
    road.refreshMainWindow = [] {
        notifyMainWindow();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmMain" && w->isVisible()) w->repaint();
    };
    setPrintRoad(std::move(road));
    static QtPrinter printer(programPrinter());
    previousPrinter_ = setPrinter(&printer);
}

ReportWindows::~ReportWindows() {
    setPrinter(previousPrinter_);
    setPrintRoad(previousRoad_);
    setReportChoicesBox(previousChoices_);
}

} // namespace ard
