/*
 * Builds the accuracy related penalty report twice over: AccRelPenText returns it as one text, and
 * PrnAccRelPen sends it to the current printer line by line. Both take the penalty and the closing
 * interest line from the same two helpers, so a change of rule belongs there and not in either
 * layout. The wording and the column positions are written out separately, so a change of text has
 * to be made in both. The rate comes from gInit, while the amount comes from the record passed in.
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
#include "reports/printer_font.h"
#include "reports/summary.h"

namespace ard {

namespace {

const char* const kSec = "Sec. ";

// The same rule as the time line's point: the understatement widened to double times the
// Single rate widened as it is.
Currency accRelPenalty(const InitRec& c) {
    // The widening shows in large amounts: 0.2 held as a Single becomes about 0.20000000298, so an
    // understatement of 10,000,000 gives about 2,000,000.03 before the conversion to Currency.
    return Currency::fromDouble(c.AccRelAmt.toDouble() * static_cast<double>(gInit.AccRelRate));
}

// Unset like the penalty's point takes it: an empty or failed extended due date is the due date.
std::string interestRunsLine(const InitRec& c) {
    return "Interest runs from the due date, including extensions, of " +
           FormatMMDDYYYY(PenaltyExtDueDate(c)) + ".";
}

} // namespace

std::string AccRelPenText(const InitRec& c) {
    return withErrorTail("DispAccRelPen", [&] {
        std::string text;
        auto line = [&](const std::string& l) { text += l + "\r\n"; };
        line(c.Taxpayer.str());
        line(c.SecondLine.str());
        line("Accuracy Related Penalty Calculation");
        line("");
        line("ACCURACY RELATED PENALTY:");
        line("");
        line(std::string("The Accuracy Related penalty, I.R.C. ") + kSec + "6662, is calculated " +
             "by taking the product of the penalty rate and the amount of understatement.  " +
             "The amount of understatement is defined in I.R.C. " + kSec + "6664  ." +
             "This penalty was part of the Revenue Reconciliation Act of 1989 and may be " +
             "assessed for returns due after 1989. Interest runs on this penalty from " +
             "the extended due date of the return.");
        line("");
        line(sFormatSumm("Understated Taxes", c.AccRelAmt));
        line(sFormatSumm("Penalty Rate", Currency::fromDouble(static_cast<double>(gInit.AccRelRate))));
        line(std::string(30, ' ') + "--------------");
        line("");
        line(sFormatSumm("Accuracy Related penalty", accRelPenalty(c)));
        line(std::string(30, ' ') + "==============");
        line("");
        line(interestRunsLine(c));
        return text;
    });
}

void PrnAccRelPen(InitRec& c) {
    withErrorTail("PrnAccRelPen", [&] {
        Printer& p = ThePrinter();
        FontRec saved;
        runIgnoring380([&] { SetNewFont("Courier New", 12, saved); });
        // The 20 is the number of lines printed below: 11 from the list and 9 after it. Adding or
        // dropping a line means changing it too.
        runIgnoring380([&] {
            PrnManager2(20, gInit.Taxpayer.str(), gInit.SecondLine.str(),
                        "Accuracy Related Penalty Calculation");
        });
        const Currency penalty = accRelPenalty(c);
        const std::vector<std::vector<PrintItem>> lines = {
            {},
            {Tab(3), "ACCURACY RELATED PENALTY:"},
            {},
            {Tab(3), std::string("The Accuracy Related penalty, I.R.C. ") + kSec + "6662, is calculated"},
            {Tab(3), "by taking the product of the penalty rate and the amount of understatement."},
            {Tab(3), std::string("The amount of understatement is defined in I.R.C. ") + kSec + "6664."},
            {Tab(3), "This penalty was part of the Revenue Reconciliation Act of 1989 and may be"},
            {Tab(3), "assessed for returns due after 1989. Interest runs on this penalty from"},
            {Tab(3), "the extended due date of the return."},
            {},
            {},
        };
        // A step of its own for each line, so an ignored error loses that line and not the ones
        // after it.
        for (const auto& l : lines)
            runIgnoring380([&] { p.print(l); });
        // One printed line from three calls: the label leaves it open, the amount takes columns 27
        // to 40, and the empty print ends it.
        runIgnoring380([&] {
            p.print({Tab(3), "Understated Taxes"}, LineEnd::Stay);
            PrnAmtAt(c.AccRelAmt, 27);
            p.print({});
        });
        // At column 37 a four-character rate such as 0.20 ends in column 40, under the last digit
        // of the amount.
        runIgnoring380([&] {
            p.print({Tab(3), "Penalty Rate", Tab(37), FormatFixed2(static_cast<double>(gInit.AccRelRate))});
        });
        runIgnoring380([&] { p.print({Tab(27), "--------------"}); });
        runIgnoring380([&] { p.print({}); });
        // The label's 24 characters fill columns 3 to 26, right up to the amount at 27, so it has
        // no room to grow.
        runIgnoring380([&] {
            p.print({Tab(3), "Accuracy Related penalty"}, LineEnd::Stay);
            PrnAmtAt(penalty, 27);
            p.print({});
        });
        runIgnoring380([&] { p.print({Tab(27), "=============="}); });
        runIgnoring380([&] { p.print({}); });
        runIgnoring380([&] { p.print({}); });
        runIgnoring380([&] { p.print({Tab(3), interestRunsLine(c)}); });
        runIgnoring380([&] {
            PrnManager2(-200, gInit.Taxpayer.str(), gInit.SecondLine.str(),
                        "Accuracy Related Penalty Calculation");
        });
        runIgnoring380([&] { SetOldFont(saved); });
    });
}

} // namespace ard
