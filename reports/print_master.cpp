#include "reports/print_master.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "engine/interest_run.h"
#include "reports/page_manager.h"
#include "reports/printer.h"
#include "reports/printer_font.h"
#include "reports/report_choices.h"
#include "reports/report_table.h"

namespace ard {

namespace {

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
    runIgnoring380([&] { SetNote("Printing Failed - Nothing Printed"); });
    MsgBox("Printing failed: " + failure.reason() + ".  The reports were not printed.", MsgIcon::Exclamation,
           MsgButtons::Ok);
}

void refresh() {
    notifyMainWindow();
    if (ReportRoadWindows* w = reportRoadWindows()) w->repaintMainWindow();
}

// The chosen printouts of every copy, each announced in the note.
void printCopies(Integer copies, Long mask, InterestRun& run) {
    for (Integer copy = 1; copy <= copies; ++copy) {
        for (const ReportEntry& report : kReportTable) {
            if (!ReportApplies(report, mask, run.copy)) continue;
            runIgnoring380([&] { SetNote(report.note); });
            runIgnoring380([&] { report.print(run); });
        }
        runIgnoring380([&] { refresh(); });
    }
}

// The engine run and the printouts of the chosen reports, as one computation; true when a job
// went to the printer.
bool printReports(Integer copies) {
    InterestRun run;
    if (gRptChoices >= 2) run = RunInterest();
    FormChosenReports(gRptChoices, run);

    Printer& printer = ThePrinter();
    printCopies(copies, gRptChoices, run);
    const bool printed = printer.jobBegun();
    runIgnoring380([&] { printer.endDoc(); });
    return printed;
}

} // namespace

void PrintMaster(Integer copies) {
    withErrorTail("PrintMaster", [&] {
        bool chosen = false;
        runIgnoring380([&] { chosen = ShowReportChoices(true); });
        // Cancel: nothing is computed or printed, and the note stays as it was.
        if (!chosen) return;
        runIgnoring380([&] { refresh(); });

        Printer& printer = ThePrinter();
        FontRec font;
        runIgnoring380([&] { font = {printer.fontName(), printer.fontSize()}; });
        bool printed = false;
        try {
            RunComputation([&] { printed = printReports(copies); });
        } catch (const ComputationRefused&) {
            // Warned. A refusal comes before the first page, so no job is sent; the end of
            // the document only closes one that a later printout broke off.
            try {
                runIgnoring380([&] { printer.endDoc(); });
            } catch (const PrinterFailed& failure) {
                reportFailure(failure, font);
            }
            return;
        } catch (const PrinterFailed& failure) {
            reportFailure(failure, font);
            return;
        }
        // Only a job that went to the printer is done; with nothing to print the note stays.
        if (printed) runIgnoring380([&] { SetNote("Printing Done"); });
    });
}

} // namespace ard
