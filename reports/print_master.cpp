#include "reports/print_master.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "engine/interest.h"
#include "penalties/penalty_reports.h"
#include "reports/page_manager.h"
#include "reports/print_detail.h"
#include "reports/print_inputs.h"
#include "reports/print_road.h"
#include "reports/printer.h"
#include "reports/printer_font.h"
#include "reports/report_choices.h"
#include "reports/summary.h"
#include "shell/main_menu_state.h"

namespace ard {

namespace {

PrintRoad gRoad;

bool chooseReports() {
    return gRoad.showReportChoices ? gRoad.showReportChoices(true) : ShowReportChoices(true);
}

void note(const std::string& text) {
    if (gRoad.setNote)
        gRoad.setNote(text);
    else
        SetNote(text);
}

// The job is dropped where it stood, the next one starts on a fresh page in the font the
// printer had, and the user is told: nothing of this job claims to be printed.
void reportFailure(const PrinterFailed& failure, const FontRec& font) {
    try {
        ThePrinter().abortDoc();
    } catch (const PrinterFailed&) {
        // a printer that cannot even drop its job has nothing left of it to send
    }
    PrnManager2(-400, "", "", "");
    SetOldFont(font);
    runIgnoring380([&] { note("Printing Failed - Nothing Printed"); });
    MsgBox("Printing failed: " + failure.reason() + ".  The reports were not printed.", MsgIcon::Exclamation,
           MsgButtons::Ok);
}

void refresh() {
    if (gRoad.refreshMainWindow)
        gRoad.refreshMainWindow();
    else
        notifyMainWindow();
}

// The chosen printouts of every copy, each announced in the note.
void printCopies(Integer copies, Long mask, InitRec& c, TimeLine& tl, DetailLines& lines, Currency total) {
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
}

} // namespace

PrintRoad setPrintRoad(PrintRoad road) {
    std::swap(road, gRoad);
    return road;
}

const PrintRoad& ThePrintRoad() {
    return gRoad;
}

void PrintMaster(Integer copies) {
    withErrorTail("PrintMaster", [&] {
        InitRec c = zeroedInitRec();
        VbList<PmtRec> pmts;
        VbList<ChrgRec> chrgs;
        TimeLine tl;
        DetailLines lines;
        Currency total;

        bool chosen = false;
        runIgnoring380([&] { chosen = chooseReports(); });
        // Cancel: nothing is computed or printed, and the note stays as it was.
        if (!chosen) return;
        runIgnoring380([&] { refresh(); });

        if (gRptChoices >= 2) {
            c = gInit;
            for (Integer i = 0; i < c.nPmts; ++i)
                pmts.push_back(gPmts[i]);
            for (Integer i = 0; i < c.nCharges; ++i)
                chrgs.push_back(gChrgs[i]);
            try {
                total = GetInterest(c, lines, tl, pmts, chrgs);
            } catch (const ComputationRefused&) {
                // The engine has shown its warning; nothing was printed and no job is sent.
                return;
            }
        }

        const Long mask = gRptChoices;
        Printer& printer = ThePrinter();
        FontRec font;
        runIgnoring380([&] { font = {printer.fontName(), printer.fontSize()}; });
        bool printed = false;
        try {
            printCopies(copies, mask, c, tl, lines, total);
            printed = printer.jobBegun();
            runIgnoring380([&] { printer.endDoc(); });
        } catch (const PrinterFailed& failure) {
            reportFailure(failure, font);
            return;
        }
        // Only a job that went to the printer is done; with nothing to print the note stays.
        if (printed) runIgnoring380([&] { note("Printing Done"); });
    });
}

} // namespace ard
