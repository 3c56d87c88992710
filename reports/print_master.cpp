#include "reports/print_master.h"

#include "engine/interest.h"
#include "penalties/penalty_reports.h"
#include "reports/print_detail.h"
#include "reports/print_inputs.h"
#include "reports/print_road.h"
#include "reports/printer.h"
#include "reports/summary.h"
#include "shell/error.h"
#include "shell/globals.h"

namespace ard {

namespace {

PrintRoad gRoad;

void note(const std::string& text) {
    if (gRoad.setNote) gRoad.setNote(text);
}

void refresh() {
    if (gRoad.refreshMainWindow) gRoad.refreshMainWindow();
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

        runIgnoring380([&] {
            if (gRoad.showReportChoices) gRoad.showReportChoices(true);
        });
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
        auto chosen = [&](Long bit) { return (mask & bit) != 0; };
        for (Integer copy = 1; copy <= copies; ++copy) {
            if (chosen(1)) {
                runIgnoring380([&] { note("Printing Inputs..."); });
                runIgnoring380([&] { PrintInputs(); });
            }
            if (chosen(2)) {
                runIgnoring380([&] { note("Printing Summary..."); });
                runIgnoring380([&] { PrnSummary(tl, c, total); });
            }
            if (chosen(4)) {
                runIgnoring380([&] { note("Printing Detailed Analysis..."); });
                runIgnoring380([&] { PrintDetail(lines); });
            }
            if (chosen(8) && (c.FtoFile != 0 || c.FtoPay != 0)) {
                runIgnoring380([&] { note("Printing Failure To File and Pay Analysis..."); });
                runIgnoring380([&] { PrnFtoFilePay(); });
            }
            if (chosen(16) && c.AccRel != 0) {
                runIgnoring380([&] { note("Printing Accuracy Related Penalty Analysis..."); });
                runIgnoring380([&] { PrnAccRelPen(c); });
            }
            if (chosen(32) && c.nDeposits >= 1) {
                runIgnoring380([&] { note("Printing Payroll Penalty Analysis..."); });
                runIgnoring380([&] { ReportPRPen(c, 1); });
            }
            runIgnoring380([&] { refresh(); });
        }

        runIgnoring380([&] { ThePrinter().endDoc(); });
        runIgnoring380([&] { note("Printing Done"); });
    });
}

} // namespace ard
