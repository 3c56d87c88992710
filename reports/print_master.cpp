#include "reports/print_master.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "engine/interest.h"
#include "reports/penalty_reports.h"
#include "reports/print_detail.h"
#include "reports/print_inputs.h"
#include "reports/print_road.h"
#include "reports/printer.h"
#include "reports/report_choices.h"
#include "reports/summary.h"

namespace ard {

namespace {

PrintRoad gRoad;

void chooseReports() {
    if (gRoad.showReportChoices)
        gRoad.showReportChoices(true);
    else
        ShowReportChoices(true);
}

void note(const std::string& text) {
    if (gRoad.setNote)
        gRoad.setNote(text);
    else
        SetNote(text);
}

void refresh() {
    if (gRoad.refreshMainWindow)
        gRoad.refreshMainWindow();
    else
        notifyMainWindow();
}

// The engine run and the printouts of the chosen reports, as one computation.
void printReports(Integer copies) {
    InitRec c = zeroedInitRec();
    VbList<PmtRec> pmts;
    VbList<ChrgRec> chrgs;
    TimeLine tl;
    DetailLines lines;
    Currency total;

    if (gRptChoices >= 2) {
        c = gInit;
        for (Integer i = 0; i < c.nPmts; ++i)
            pmts.push_back(gPmts[i]);
        for (Integer i = 0; i < c.nCharges; ++i)
            chrgs.push_back(gChrgs[i]);
        total = GetInterest(c, lines, tl, pmts, chrgs);
    }
    FormChosenReports(gRptChoices, tl, c, total);

    const Long mask = gRptChoices;
    for (Integer copy = 1; copy <= copies; ++copy) {
        if (ReportChosen(mask, kRptInputs)) {
            runIgnoring380([&] { note("Printing Inputs..."); });
            runIgnoring380([&] { PrintInputs(); });
        }
        if (ReportChosen(mask, kRptSummary)) {
            runIgnoring380([&] { note("Printing Summary..."); });
            runIgnoring380([&] { PrnSummary(tl, c, total); });
        }
        if (ReportChosen(mask, kRptDetail)) {
            runIgnoring380([&] { note("Printing Detailed Analysis..."); });
            runIgnoring380([&] { PrintDetail(lines); });
        }
        if (ReportChosen(mask, kRptFailFilePay) && (c.FtoFile != 0 || c.FtoPay != 0)) {
            runIgnoring380([&] { note("Printing Failure To File and Pay Analysis..."); });
            runIgnoring380([&] { PrnFtoFilePay(); });
        }
        if (ReportChosen(mask, kRptAccRel) && c.AccRel != 0) {
            runIgnoring380([&] { note("Printing Accuracy Related Penalty Analysis..."); });
            runIgnoring380([&] { PrnAccRelPen(c); });
        }
        if (ReportChosen(mask, kRptPayroll) && c.nDeposits >= 1) {
            runIgnoring380([&] { note("Printing Payroll Penalty Analysis..."); });
            runIgnoring380([&] { ReportPRPen(c, 1); });
        }
        runIgnoring380([&] { refresh(); });
    }

    runIgnoring380([&] { ThePrinter().endDoc(); });
    runIgnoring380([&] { note("Printing Done"); });
}

} // namespace

PrintRoad setPrintRoad(PrintRoad road) {
    std::swap(road, gRoad);
    return road;
}

const PrintRoad& ThePrintRoad() {
    return gRoad;
}

void FormChosenReports(Long mask, const TimeLine& tl, const InitRec& c, Currency totalInterest) {
    if (ReportChosen(mask, kRptSummary)) SummaryText(tl, c, totalInterest);
    if (ReportChosen(mask, kRptFailFilePay) && (c.FtoFile != 0 || c.FtoPay != 0)) FailFilePayRows();
    if (ReportChosen(mask, kRptAccRel) && c.AccRel != 0) AccRelPenText(c);
    if (ReportChosen(mask, kRptPayroll) && c.nDeposits >= 1) PRPenScreenText(c);
}

void PrintMaster(Integer copies) {
    withErrorTail("PrintMaster", [&] {
        runIgnoring380([&] { chooseReports(); });
        runIgnoring380([&] { refresh(); });
        try {
            RunComputation([&] { printReports(copies); });
        } catch (const ComputationRefused&) {
            // Warned. A refusal comes before the first page, so no job is sent; the end of
            // the document only closes one that a later printout broke off.
            runIgnoring380([&] { ThePrinter().endDoc(); });
        }
    });
}

} // namespace ard
