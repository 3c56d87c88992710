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
#include "reports/print_road.h"
#include "reports/printer.h"
#include "reports/report_choices.h"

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

    PenaltyScreens& pen = penaltyScreens();
    if (ReportChosen(mask, kRptPayroll) && c.nDeposits >= 1 && pen.payroll) pen.payroll(c);
    if (ReportChosen(mask, kRptAccRel) && c.AccRel != 0 && pen.accuracy) pen.accuracy(c);
    if (ReportChosen(mask, kRptFailFilePay) && (c.FtoFile != 0 || c.FtoPay != 0) && pen.failFilePay)
        pen.failFilePay();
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
