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
#include "engine/interest.h"
#include "reports/penalty_reports.h"
#include "reports/print_master.h"
#include "reports/printer.h"
#include "reports/report_choices.h"

#include <QApplication>
#include <utility>

namespace ard {

namespace {
PenaltyScreens gProgramScreens;
PenaltyScreens* gScreens = &gProgramScreens;
} // namespace

void PenaltyScreens::payroll(InitRec& c) {
    ReportPRPen(c, 0);
}
void PenaltyScreens::accuracy(InitRec& c) {
    DispAccRelPen(c);
}
void PenaltyScreens::failFilePay() {
    FailFilePayDisp();
}

PenaltyScreens* setPenaltyScreens(PenaltyScreens* screens) {
    return std::exchange(gScreens, screens ? screens : &gProgramScreens);
}

void DisplayMaster() {
    // A cancelled choice leaves the windows as they are: nothing is computed or opened again.
    if (!ShowReportChoices(false)) return;
    const Long mask = gRptChoices;

    InitRec c = zeroedInitRec();
    VbList<PmtRec> pmts;
    VbList<ChrgRec> chrgs;
    TimeLine tl;
    DetailLines lines;
    Currency totalInterest;
    if (mask > 1) {
        c = gInit;
        if (c.nPmts >= 1) {
            pmts.redim(static_cast<std::size_t>(c.nPmts));
            for (Integer i = 0; i < c.nPmts; ++i)
                pmts[i] = gPmts[i];
        }
        if (c.nCharges >= 1) {
            chrgs.redim(static_cast<std::size_t>(c.nCharges));
            for (Integer i = 0; i < c.nCharges; ++i)
                chrgs[i] = gChrgs[i];
        }
        try {
            RunComputation([&] {
                totalInterest = GetInterest(c, lines, tl, pmts, chrgs);
                FormChosenReports(mask, tl, c, totalInterest);
            });
        } catch (const ComputationRefused&) {
            return; // warned; no report of this run is shown
        }
    }

    PenaltyScreens& pen = *gScreens;
    if (ReportChosen(mask, kRptPayroll) && c.nDeposits >= 1) pen.payroll(c);
    if (ReportChosen(mask, kRptAccRel) && c.AccRel != 0) pen.accuracy(c);
    if (ReportChosen(mask, kRptFailFilePay) && (c.FtoFile != 0 || c.FtoPay != 0)) pen.failFilePay();
    if (ReportChosen(mask, kRptDetail)) DetailIntDisp(lines);
    if (ReportChosen(mask, kRptSummary)) DispSummary(tl, c, totalInterest);
    if (ReportChosen(mask, kRptInputs)) {
        InputsWindow::instance()->showModeless();
        DispInputs();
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

ReportWindows::ReportWindows(gui::QtFileBoxes& boxes) : previous_(setReportRoadWindows(this)) {
    boxes.setPrinter(&programPrinter());
    static QtPrinter printer(programPrinter());
    previousPrinter_ = setPrinter(&printer);
}

ReportWindows::~ReportWindows() {
    setPrinter(previousPrinter_);
    setReportRoadWindows(previous_);
}

bool ReportWindows::chooseReports(bool printerRoad) {
    return ShowReportChoicesDialog(printerRoad);
}

void ReportWindows::repaintMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmMain" && w->isVisible()) w->repaint();
}

void ReportWindows::showPayrollPenalty(const std::string& text) {
    ShowPRPenWindow(text);
}

} // namespace ard
