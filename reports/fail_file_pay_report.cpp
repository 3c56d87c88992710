/*
 * Lays out the monthly failure to file and pay penalties held in gFailFilePay, once as rows of
 * cells and once as a printed page. Both forms only read the months and add up their own totals,
 * so the penalties must have been computed before either is called. The printed form announces
 * each block of lines to the page manager before printing it, and ends with notes on the dates
 * taken from gInit.
 */
#include "reports/penalty_reports.h"

#include "case/amount_text.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "penalties/fail_file_pay.h"
#include "reports/amount_format.h"
#include "reports/page_manager.h"
#include "reports/printer.h"
#include "reports/row_text.h"

namespace ard {

namespace {

const char* const kTitle = "Failure To File and/or Pay Analysis";

// Call this before printing, with the number of lines about to follow. The month loop takes an
// answer of 1 as the sign to print the column headings again.
Integer announce(Integer lines) {
    return PrnManager2(lines, gInit.Taxpayer.str(), gInit.SecondLine.str(), kTitle);
}

// A printed month: the date at 6, amounts ending in 31, 46, 67 and 82, the rate in 49-52.
std::string monthRowText(const FailFilePayRec& m) {
    return RowText{}
        .at(6, FormatMMDDYYYY(m.CompDate))
        .right(31, RtJustAmt(m.NetUnpaidTax))
        .right(46, RtJustAmt(m.GrossFtoF))
        .right(52, FtoPRateText(m.FtoPRate))
        .right(67, RtJustAmt(m.FtoPPen))
        .right(82, RtJustAmt(m.NetFtoF))
        .str();
}

} // namespace

// A rate of 0.005 becomes 0.5 percent and reads "0.50", which fills the four characters of the
// printed rate column.
std::string FtoPRateText(Single rate) {
    const Single percent = rate * 100.0f;
    return RightJust(FormatFixed2(static_cast<double>(percent)), 4);
}

// The heading row comes first and the totals row last, so with no months the result still has two
// rows. Each row has six cells in the same order.
std::vector<FailFilePayRow> FailFilePayRows() {
    std::vector<FailFilePayRow> rows;
    rows.push_back({"DATE OF COMPUTATION", "NET UNPAID TAX", "GROSS FAILURE TO FILE", "FAILURE TO PAY RATE",
                    "FAILURE TO PAY PENALTY", "NET FAILURE TO FILE PENALTY"});
    Currency totalFtoP;
    Currency totalNetFtoF;
    for (const FailFilePayRec& m : gFailFilePay) {
        rows.push_back({FormatMMDDYYYY(m.CompDate), RtJustAmt(m.NetUnpaidTax), RtJustAmt(m.GrossFtoF),
                        FtoPRateText(m.FtoPRate), RtJustAmt(m.FtoPPen), RtJustAmt(m.NetFtoF)});
        totalFtoP += m.FtoPPen;
        totalNetFtoF += m.NetFtoF;
    }
    rows.push_back({"TOTALS", "", "", "", RtJustAmt(totalFtoP), RtJustAmt(totalNetFtoF)});
    return rows;
}

// Each statement has a runIgnoring380 of its own, so an error swallowed there costs that one line
// and the following ones are still printed.
void PrnFtoFPHead() {
    withErrorTail("PrnFtoFPHead", [&] {
        Printer& p = ThePrinter();
        runIgnoring380([&] { announce(5); });
        runIgnoring380([&] { p.print({}); });
        runIgnoring380([&] {
            p.print({"       DATE                NET        GROSS     FAIL        FAILURE        NET"});
        });
        runIgnoring380([&] {
            p.print({"        OF               UNPAID      FAILURE   TO PAY        TO PAY    FAILURE TO"});
        });
        runIgnoring380([&] {
            p.print({"    COMPUTATION            TAX       TO FILE   RATE %       PENALTY   FILE PENALTY"});
        });
    });
}

void PrnFtoFilePay() {
    withErrorTail("PrnFtoFilePay", [&] {
        Printer& p = ThePrinter();
        std::string oldName;
        Single oldSize = 0;
        runIgnoring380([&] { oldName = p.fontName(); });
        runIgnoring380([&] { oldSize = p.fontSize(); });
        runIgnoring380([&] { p.setFontName("Courier New"); });
        runIgnoring380([&] { p.setFontSize(8); });

        PrnFtoFPHead();

        Currency totalFtoP;
        Currency totalNetFtoF;
        for (const FailFilePayRec& m : gFailFilePay) {
            // Starts at a value other than 1, so that if the announcement fails and is ignored,
            // the headings are not repeated.
            Integer answer = 2;
            runIgnoring380([&] { answer = announce(1); });
            if (answer == 1) PrnFtoFPHead();
            runIgnoring380([&] { p.print({monthRowText(m)}); });
            // The sums stand outside the wrapper: a month whose line could not be printed still
            // counts in the totals.
            totalFtoP += m.FtoPPen;
            totalNetFtoF += m.NetFtoF;
        }

        runIgnoring380([&] { announce(3); });
        runIgnoring380([&] { p.print({Tab(54), "-------------- --------------"}); });
        // PrnAmtAt leaves the line open, so the empty print ends it. Fields of 14 characters
        // starting at 54 and 69 end at 67 and 82, right under the two penalty columns of the month
        // rows and between the rules.
        runIgnoring380([&] {
            PrnAmtAt(totalFtoP, 54);
            PrnAmtAt(totalNetFtoF, 69);
            p.print({});
        });
        runIgnoring380([&] { p.print({Tab(54), "============== =============="}); });

        if (gInit.FtoFile != 0) {
            const std::string ext = FormatMMDDYYYY(PenaltyExtDueDate(gInit));
            // The count covers the blank lines too: two blanks, the title, another blank and three
            // lines of dates make 7. Change it together with the lines below.
            runIgnoring380([&] { announce(7); });
            runIgnoring380([&] { p.print({}); });
            runIgnoring380([&] { p.print({}); });
            runIgnoring380([&] { p.print({"FAILURE TO FILE:"}); });
            runIgnoring380([&] { p.print({}); });
            runIgnoring380(
                [&] { p.print({"Penalty starts to run after extended due date of return: " + ext}); });
            runIgnoring380([&] {
                p.print({"Penalty stops on filing date of return: " + FormatMMDDYYYY(gInit.FiledDate)});
            });
            runIgnoring380(
                [&] { p.print({"If after 1984, interest runs on penalty from extended due date: " + ext}); });
        }

        if (gInit.FtoPay != 0) {
            runIgnoring380([&] { announce(8); });
            runIgnoring380([&] { p.print({}); });
            runIgnoring380([&] { p.print({}); });
            runIgnoring380([&] { p.print({"FAILURE TO PAY:"}); });
            runIgnoring380([&] { p.print({}); });
            runIgnoring380(
                [&] { p.print({"Original due date of return: " + FormatMMDDYYYY(gInit.DueDate)}); });
            runIgnoring380([&] { p.print({"First date of penalty: " + FormatMMDDYYYY(gInit.DueDate + 1)}); });
            runIgnoring380([&] {
                p.print({"Interest accrues on penalty starting: " + FormatMMDDYYYY(gInit.FtoPAssess)});
            });
            // The blank line in the other case keeps this block at the 8 lines announced for it,
            // whether or not the increased rate applies.
            runIgnoring380([&] {
                if (gInit.FtoP6651d1 != 0)
                    p.print({"Failure to pay rate increases: " + FormatMMDDYYYY(gInit.FtoP6651d1Start)});
                else
                    p.print({});
            });
        }

        runIgnoring380([&] { announce(-200); });
        // The font belongs to the shared printer, so the name and size read at the start are put
        // back once the last announcement is made.
        runIgnoring380([&] { p.setFontName(oldName); });
        runIgnoring380([&] { p.setFontSize(oldSize); });
    });
}

} // namespace ard
