/*
 * Adds up the time line by tag and lays the sums out as a summary, once as text for the screen and
 * once on the printer. Both outputs take the same path: CalcSummary fills a new SummaryRec, the
 * caller adds the interest to its result, and summaryLines picks the rows that sFormatSumm sets in
 * columns. Sharing these steps keeps the figures on screen and paper alike.
 */
#include "reports/summary.h"

#include "reports/amount_format.h"
#include "reports/page_manager.h"
#include "reports/printer.h"
#include "reports/row_text.h"

#include <vector>

namespace ard {

namespace {

const std::string kNote = "Note: Negative amounts are owed to the taxpayer";
// The 30 blanks span the label field and the 14 dashes columns 31 to 44, where sFormatSumm puts
// the amount; change these widths together.
const std::string kRule = std::string(30, ' ') + "--------------";
const std::string kDoubleRule = std::string(30, ' ') + "==============";

// The lines the case calls for, in the report's order.
std::vector<std::string> summaryLines(const SummaryRec& s, const InitRec& c, Currency totalInterest) {
    std::vector<std::string> lines;
    lines.push_back(sFormatSumm("Unpaid tax", s.UnpaidTax));
    lines.push_back(sFormatSumm("Interest", totalInterest));
    // Penalty rows need this flag as well as their own, while charges and payments need only their
    // counts. With AnyPenalties 0, AccRel 1 and nCharges 2, the rows are unpaid tax, interest and
    // other penalties. Amounts are not tested, so a row whose sum is zero still appears.
    const bool pen = c.AnyPenalties != 0;
    if (pen && c.FtoFile != 0) lines.push_back(sFormatSumm("Failure to file penalty", s.FtoFPen));
    if (pen && c.FtoPay != 0) lines.push_back(sFormatSumm("Failure to pay penalty", s.FtoPPen));
    if (pen && c.AccRel != 0) lines.push_back(sFormatSumm("Accuracy related penalty", s.AccRelPen));
    if (pen && c.FlatNeg != 0) lines.push_back(sFormatSumm("5% Negligence penalty", s.Neg5Pen));
    if (pen && c.Neg50 != 0) lines.push_back(sFormatSumm("Time dependent negligence pen", s.Neg50Pen));
    if (pen && c.OVal != 0) lines.push_back(sFormatSumm("Overvaluation penalty", s.OValPen));
    if (pen && c.SUP != 0) lines.push_back(sFormatSumm("Substantial understmt penalty", s.SUPPen));
    if (pen && c.FlatFraud != 0) lines.push_back(sFormatSumm("6653(b)(1) or 6663 fraud pen.", s.Fraud1Pen));
    if (pen && c.Fraud50 != 0) lines.push_back(sFormatSumm("Time dependent fraud pen", s.Fraud2Pen));
    if (pen && c.nDeposits > 0) lines.push_back(sFormatSumm("Payroll deposit penalties", s.PRDepPen));
    if (c.nCharges > 0) lines.push_back(sFormatSumm("Other penalties", s.OtherPen));
    if (c.nPmts > 0) lines.push_back(sFormatSumm("Pmts allocated to penalties", s.PmtPen));
    return lines;
}

std::string dateRange(const InitRec& c) {
    return FormatShortDate(c.StartPt.PtDate) + " to " + FormatShortDate(c.StopPt.PtDate);
}

} // namespace

// Adds to what s already holds, so pass a new record for each run. Tags are compared at their full
// four characters, trailing blank included. A "PMT " point with Tax -500 and Penalty -100 puts
// -500 in UnpaidTax and -100 in PmtPen, lowering the result by 600.
Currency CalcSummary(const TimeLine& tl, SummaryRec& s) {
    return withErrorTail("CalcSummary", [&] {
        for (const TLPoint& pt : tl) {
            s.UnpaidTax += pt.Tax;
            Currency* field = nullptr;
            if (pt.Tag == "PMT ")
                field = &s.PmtPen;
            else if (pt.Tag == "FPP ")
                field = &s.FtoPPen;
            else if (pt.Tag == "FFP ")
                field = &s.FtoFPen;
            else if (pt.Tag == "PAR ")
                field = &s.AccRelPen;
            else if (pt.Tag == "PDP ")
                field = &s.PRDepPen;
            else if (pt.Tag == "N5P ")
                field = &s.Neg5Pen;
            else if (pt.Tag == "N50 ")
                field = &s.Neg50Pen;
            else if (pt.Tag == "SUP ")
                field = &s.SUPPen;
            else if (pt.Tag == "FR1 ")
                field = &s.Fraud1Pen;
            else if (pt.Tag == "FR2 ")
                field = &s.Fraud2Pen;
            else if (pt.Tag == "POV ")
                field = &s.OValPen;
            else if (pt.Tag == "OTHC")
                field = &s.OtherPen;
            // A point with a tag not listed above adds its tax but no penalty.
            if (field) *field += pt.Penalty;
        }
        // Interest is left out, since callers hold it separately and add it themselves. The sum
        // takes in every field, whichever rows summaryLines chooses.
        return s.UnpaidTax + s.PmtPen + s.FtoPPen + s.FtoFPen + s.Neg5Pen + s.Neg50Pen + s.SUPPen +
               s.Fraud1Pen + s.Fraud2Pen + s.AccRelPen + s.OValPen + s.OtherPen + s.PRDepPen;
    });
}

std::string FormatSummAmt(Currency amount) {
    return withErrorTail("FormatSummAmt", [&] { return justifiedAmount14(amount); });
}

// The amount ends in column 44. Labels used here have at most 29 characters, so even a
// 14-character amount, starting in column 31, keeps a blank before it. After a full 30-character
// label such an amount would move one column right.
std::string sFormatSumm(const std::string& label, Currency amount) {
    return withErrorTail("sFormatSumm", [&] {
        if (label.size() > 30) raiseError(5, "label longer than 30 characters");
        return RowText{}.at(1, label).right(44, FormatSummAmt(amount)).str();
    });
}

// Also called through FormChosenReports with its text thrown away, so that a sum that cannot be
// computed is refused before anything is shown or printed.
std::string SummaryText(const TimeLine& tl, const InitRec& c, Currency totalInterest) {
    return withErrorTail("DispSummary", [&] {
        SummaryRec s;
        const Currency total = CalcSummary(tl, s) + totalInterest;
        std::string text;
        auto line = [&](const std::string& l) { text += l + "\r\n"; };
        line(c.Taxpayer.trimmed());
        line(c.SecondLine.trimmed());
        line("From " + dateRange(c));
        line("");
        line(kNote);
        line("");
        for (const auto& l : summaryLines(s, c, totalInterest))
            line(l);
        line(kRule);
        line("");
        line(sFormatSumm("Total", total));
        line(kDoubleRule);
        return text;
    });
}

// Each printer step has its own runIgnoring380, so a refused font name or size skips that step
// alone and the rest of the page still prints.
void PrnSummary(const TimeLine& tl, const InitRec& c, Currency totalInterest) {
    withErrorTail("PrnSummary", [&] {
        const std::string h1 = c.Taxpayer.str();
        const std::string h2 = c.SecondLine.str();
        std::string oldName;
        Single oldSize = 0;
        runIgnoring380([&] { oldName = ThePrinter().fontName(); });
        runIgnoring380([&] { ThePrinter().setFontName("Courier New"); });
        runIgnoring380([&] { oldSize = ThePrinter().fontSize(); });
        runIgnoring380([&] { ThePrinter().setFontSize(12); });

        // The 3 equals the number of lines printed next, as do the 1 before each row and the 4
        // before the closing block. Keep them in step when adding lines.
        runIgnoring380([&] { PrnManager2(3, h1, h2, "Summary From " + dateRange(c)); });
        runIgnoring380([&] { ThePrinter().print({}); });
        runIgnoring380([&] { ThePrinter().print({"   " + kNote}); });
        runIgnoring380([&] { ThePrinter().print({}); });

        SummaryRec s;
        const Currency total = CalcSummary(tl, s) + totalInterest;
        for (const auto& l : summaryLines(s, c, totalInterest)) {
            runIgnoring380([&] { PrnManager2(1, h1, h2, "Summary"); });
            // Rows and rules get the same three-blank indent, so amounts stay above the rules,
            // ending in column 47.
            runIgnoring380([&] { ThePrinter().print({"   " + l}); });
        }

        runIgnoring380([&] { PrnManager2(4, h1, h2, "Summary"); });
        runIgnoring380([&] { ThePrinter().print({"   " + kRule}); });
        runIgnoring380([&] { ThePrinter().print({}); });
        runIgnoring380([&] { ThePrinter().print({"   " + sFormatSumm("Total", total)}); });
        runIgnoring380([&] { ThePrinter().print({"   " + kDoubleRule}); });
        runIgnoring380([&] { PrnManager2(-200, h1, h2, "Summary"); });

        // The font goes back only after the last page manager call, so that call still runs in
        // this report's font.
        runIgnoring380([&] { ThePrinter().setFontName(oldName); });
        runIgnoring380([&] { ThePrinter().setFontSize(oldSize); });
    });
}

} // namespace ard
