/*
 * Prints the case record in gInit as labelled lines, followed by tables of charges, payments and
 * payroll deposits. PrintInputs sends its lines in groups, each announced to PrnManager2 with its
 * line count and then printed, which keeps the group on one page. The table functions announce
 * their rows singly and repeat the column headings when a row's announcement reports a new page.
 * The page manager counts what is announced, not what is printed, so the two numbers must agree.
 */
#include "reports/print_inputs.h"

#include "case/amount_text.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "reports/amount_format.h"
#include "reports/bool_yes_no.h"
#include "reports/page_manager.h"
#include "reports/printer.h"
#include "reports/printer_font.h"
#include "reports/row_text.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace ard {

namespace {

const char* const kTitle = "Inputs";

Integer announce(Integer count) {
    return PrnManager2(count, gInit.Taxpayer.str(), gInit.SecondLine.str(), kTitle);
}

// A date counts as missing both as 0 and as EmptyDate.
bool dateSet(Date d) {
    return d != 0 && d != EmptyDate;
}

void labelled(const std::string& label, const std::string& value) {
    ThePrinter().print({Spc(3), label + value});
}

void emptyLine() {
    ThePrinter().print({});
}

// One empty line and three headings make the 4 announced; the array type holds callers to exactly
// three. The result is not needed, since these lines are the column headings themselves.
void headings(const char* const (&lines)[3]) {
    announce(4);
    emptyLine();
    for (const char* l : lines)
        ThePrinter().print({Spc(3), l});
}

const char* const kChrgHead[3] = {
    "                     DATE       DATE",
    "                      OF      INTEREST      AMOUNT OF",
    "DESCRIPTION        LIABILITY   STARTS         CHARGE",
};
const char* const kPmtsHead[3] = {
    "                   DATE",
    "                    OF            PAYMENT     APPLIED TO     APPLIED TO     APPLIED TO",
    "DESCRIPTION       PAYMENT          AMOUNT        TAX          PENALTIES      INTEREST   METHOD",
};
const char* const kDepHead[3] = {
    "      DATE      PENALTY        PAYROLL",
    "       OF      ASSESSMENT      DEPOSIT",
    "    LIABILITY    DATE         LIABILITY",
};

} // namespace

std::string accRelRateText(Single rate) {
    return DecimalsWithoutLeadingZero(static_cast<double>(rate), 2);
}

void PrnChrgHeadings() {
    withErrorTail("PrnChrgHeadings", [&] { headings(kChrgHead); });
}

void PrnPmtsHeadings() {
    withErrorTail("PrnPmtsHeadings", [&] { headings(kPmtsHead); });
}

void PrnDepHeadings() {
    withErrorTail("PrnDepHeadings", [&] { headings(kDepHead); });
}

void PrnCharges() {
    withErrorTail("PrnCharges", [&] {
        Printer& p = ThePrinter();
        const std::string oldName = p.fontName();
        const Single oldSize = p.fontSize();
        p.setFontName("Courier New");
        p.setFontSize(8);

        announce(3);
        emptyLine();
        p.print({Spc(3), "Other Additions To Tax or Penalties:"});
        emptyLine();
        PrnChrgHeadings();
        for (Integer i = 1; i <= gInit.nCharges; ++i) {
            const ChrgRec& ch = gChrgs[i - 1];
            // A 1 means this row has opened a new page holding only the heading block, so the
            // column headings go in before it.
            if (announce(1) == 1) PrnChrgHeadings();
            // The 10-character dates fill columns 22 to 31 and 33 to 42; the 14-character amount
            // runs from 44 to 57.
            p.print({RowText{}
                         .at(4, ch.Desc.str())
                         .at(22, FormatMMDDYYYY(ch.LiabDate))
                         .at(33, FormatMMDDYYYY(ch.IntStartDate))
                         .right(57, justifiedAmount14(ch.Amount))
                         .str()});
        }

        p.setFontName(oldName);
        p.setFontSize(oldSize);
    });
}

// The one table of the report that passes over a printer's refusal (error 380).
void PrnPmts() {
    withErrorTail("PrnPmts", [&] {
        runIgnoring380([&] { announce(3); });
        runIgnoring380([&] { emptyLine(); });
        runIgnoring380([&] { ThePrinter().print({Spc(3), "Payments:"}); });
        runIgnoring380([&] { emptyLine(); });

        FontRec kept;
        // The title above keeps the caller's font and only the table is in 8 point, so the two
        // parts differ in line height. PrnManager2 allows for that by adding up the space taken as
        // well as the lines.
        keepAndSetFont("Courier New", 8, kept);

        runIgnoring380([&] { PrnPmtsHeadings(); });
        for (Integer i = 1; i <= gInit.nPmts; ++i) {
            // Stays 2 when the announcement is refused, and the headings are then not repeated.
            Integer r = 2;
            runIgnoring380([&] { r = announce(1); });
            if (r == 1) runIgnoring380([&] { PrnPmtsHeadings(); });
            // The 16-character description starts in column 4, so the date stands in 20 to 29. The
            // amounts, 14 wide, end in 44, 59, 74 and 89, which leaves one blank between
            // neighbours.
            runIgnoring380([&] {
                const PmtRec& pm = gPmts[i - 1];
                // The date has always followed the 16 characters of the description directly.
                ThePrinter().print({RowText{}
                                        .at(4, pm.Desc.str() + FormatMMDDYYYY(pm.PmtDate))
                                        .right(44, justifiedAmount14(pm.Amount))
                                        .right(59, justifiedAmount14(pm.ToTax))
                                        .right(74, justifiedAmount14(pm.ToPen))
                                        .right(89, justifiedAmount14(pm.ToInt))
                                        .at(94, pm.Method.str())
                                        .str()});
            });
        }

        restoreFont(kept);
    });
}

// Sets no font of its own, so the table comes out in the caller's: 12 point when PrintInputs calls
// it.
void PrnDeposits() {
    withErrorTail("PrnDeposits", [&] {
        Printer& p = ThePrinter();
        announce(3);
        emptyLine();
        p.print({Spc(3), "Payroll Deposit Liabilities:"});
        emptyLine();
        PrnDepHeadings();
        for (Integer i = 1; i <= gInit.nDeposits; ++i) {
            const DepRec& d = gDeps[i - 1];
            if (announce(1) == 1) PrnDepHeadings();
            p.print({RowText{}
                         .at(7, FormatMMDDYYYY(d.DueDate))
                         .at(19, FormatMMDDYYYY(d.AssessDate))
                         .right(44, justifiedAmount14(d.ReqDeposit))
                         .str()});
        }
    });
}

void PrintInputs() {
    withErrorTail("PrintInputs", [&] {
        Printer& p = ThePrinter();
        const std::string oldName = p.fontName();
        const Single oldSize = p.fontSize();
        p.setFontName("Courier New");
        p.setFontSize(12);

        const InitRec& c = gInit;
        using Line =
            std::pair<std::string, std::string>; // label, value; an empty label alone is an empty line
        // An empty group must not be passed: a count of 0 is outside 1 to 40 and would bring up
        // the error box of PrnManager2, so each optional group is tested before the call. The
        // first group, 13 lines long, takes the count of a fresh page from 7 to 20.
        auto group = [&](std::vector<Line> lines) {
            announce(static_cast<Integer>(lines.size()));
            for (const auto& [label, value] : lines) {
                if (label.empty())
                    emptyLine();
                else
                    labelled(label, value);
            }
        };
        const Line blank{"", ""};
        auto date = [](Date d) { return FormatShortDate(d); };

        group({{"Taxpayer: ", c.Taxpayer.str()},
               {"Optional Second Line: ", c.SecondLine.str()},
               blank,
               {"Date Due: ", date(c.DueDate)},
               {"Initially An Overstatement: ", BoolYesNo(c.Overpayment)},
               {"Initial Balance: ", FormatAmount(c.StartPt.Tax)},
               {"Use Tax Motivated Interest Rates: ", BoolYesNo(c.TaxMotivated)},
               {"Are There Any Penalties: ", BoolYesNo(c.AnyPenalties)},
               {"Are There Any Partial Payments: ", BoolYesNo(c.nPmts)},
               {"Calculation Start Date: ", date(c.StartPt.PtDate)},
               {"Calculation Stop Date: ", date(c.StopPt.PtDate)},
               blank,
               {"Calculate Failure To File Penalty: ", BoolYesNo(c.FtoFile)}});
        if (c.FtoFile != 0)
            group({{"Date Failure To File Assessed: ", date(c.FtoFAssess)},
                   {"Date Filed: ", date(c.FiledDate)}});
        group({{"Calculate Failure To Pay Penalty: ", BoolYesNo(c.FtoPay)}});
        if (c.FtoPay != 0)
            group({{"Date Failure To Pay Assessed: ", date(c.FtoPAssess)},
                   {"Unpaid Tax Shown On Return: ", PlainNumber(c.AmtOnRet)},
                   {"Calculate Failure To Pay 6651(d)(1) Penalty: ", BoolYesNo(c.FtoP6651d1)}});
        // Both flags are needed: the 6651(d)(1) answer is printed only under failure to pay, and
        // this date would otherwise stand without it.
        if (c.FtoPay != 0 && c.FtoP6651d1 != 0)
            group({{"Date of Failure To Pay Switched to 1%: ", date(c.FtoP6651d1Start)}});
        group({blank,
               {"Calculate Other Penalty: ", BoolYesNo(c.OtherPen)},
               {"Calculate Accuracy Related Penalty: ", BoolYesNo(c.AccRel)}});
        if (c.AccRel != 0)
            group({{"Accuracy Related Penalty Underpayment Amount: ", PlainNumber(c.AccRelAmt)},
                   {"Accuracy Related Penalty Rate: ", accRelRateText(c.AccRelRate)}});
        group({blank, {"Use Corporate Underpayment Rate: ", BoolYesNo(c.CorpUPRate)}});
        if (c.CorpUPRate != 0) group({{"Start Corporate Underpayment Rate: ", date(c.CorpUPStart)}});
        group({{"Use Corporate Overpayment Rate: ", BoolYesNo(c.CorpOPRate)}});
        if (c.CorpOPRate != 0) group({{"Start Corporate Overpayment Rate: ", date(c.CorpOPStart)}});
        // Alone in its group because the line after it is optional; the empty line is printed with
        // or without an extended due date.
        group({blank});
        if (dateSet(c.ExtDueDate)) group({{"Extended Due Date: ", date(c.ExtDueDate)}});
        group(
            {{"Number of Days Before Chk Date Refund Interest Stops: ", std::to_string(c.StopDays)}, blank});
        const bool suspended = dateSet(c.SuspDate);
        if (suspended) group({{"Date Interest Suspended: ", date(c.SuspDate)}});
        // A restart date is printed only beside a suspension date, even when it is set by itself.
        if (suspended && dateSet(c.RestartDate)) group({{"Date Interest Restarted: ", date(c.RestartDate)}});

        // The table functions print their title and headings without looking at the count, so an
        // empty list is kept out here.
        if (c.nCharges > 0) PrnCharges();
        if (c.nPmts > 0) PrnPmts();
        if (c.nDeposits > 0) PrnDeposits();
        // Ends the page while 12 point is still set, since the page number is placed by the line
        // height of the font in effect. Both counters return to 0, so the next printout starts
        // with a heading block.
        announce(-200);

        p.setFontName(oldName);
        p.setFontSize(oldSize);
    });
}

} // namespace ard
