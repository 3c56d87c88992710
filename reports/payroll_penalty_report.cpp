/*
 * Lays out the payroll deposit penalty report for two outputs, the screen text and the printer.
 * ReportPRPen picks the road by mode; when there are deposits, both let CalcUSPRPen fill the table
 * from gPmts and ShowPRPenCalc turn it into lines, which emit adds to the text and, in mode 1,
 * also prints. Page breaks arise only in print mode, where lines are announced to PrnManager2
 * before they are printed.
 */
#include "reports/penalty_reports.h"

#include "case/amount_text.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "reports/page_manager.h"
#include "reports/printer.h"
#include "reports/printer_font.h"
#include "reports/report_choices.h"
#include "reports/row_text.h"
#include "reports/summary.h"

namespace ard {

namespace {

const char* const kTitle = "Payroll Deposit Penalties";
const char* const kNoDeposits = "   The inputs do not indicate any required deposits.";

Integer announce(const InitRec& c, Integer lines) {
    return PrnManager2(lines, c.Taxpayer.str(), c.SecondLine.str(), kTitle);
}

// Appends the line to the text, and in print mode prints it from column 1.
void emit(std::string& text, Integer mode, const std::string& line) {
    text += line + "\r\n";
    if (mode == 1) ThePrinter().print({line});
}

std::string rowLine(const PRPenTblElement& r) {
    // The rate is a fraction, so 0.05 is shown as 5 under the (%) heading.
    const Single percent = r.Rate * 100.0f;
    return RowText{}
        .right(17, FormatSummAmt(r.BegBal))
        .right(32, FormatSummAmt(r.PmtApplied))
        .at(35, FormatMMDDYYYY(r.PmtDate))
        .right(50, GroupThousands(r.DaysLate))
        .right(56, FormatFixed2(static_cast<double>(percent)))
        .right(71, FormatSummAmt(r.PenBase))
        .right(86, FormatSummAmt(r.Penalty))
        .str();
}

} // namespace

void PRPenHeadings(const InitRec& c, std::string& text, Integer mode) {
    withErrorTail("PRPenHeadings", [&] {
        if (mode == 1) announce(c, 4);
        emit(text, mode, "");
        emit(text, mode, "     BEG. BALANCE                                   PEN");
        emit(text, mode, "         FOR             PAYMENT    PAYMENT   DAYS  RATE        PENALTY");
        emit(text, mode,
             "       DEPOSIT           AMOUNT       DATE    LATE  (%)          BASE          PENALTY");
    });
}

void ShowPRPenCalc(const InitRec& c, const PRPenTbl& tbl, std::string& text, Integer mode) {
    withErrorTail("ShowPRPenCalc", [&] {
        // Before a group or a row: announce it, and repeat the column headings on a new page.
        auto before = [&](Integer lines) {
            // In mode 0 nothing is announced, so the screen text gets its column headings once. A
            // result of 1 means a new page with only its heading block, so the column headings go
            // in before the announced lines.
            if (mode == 1 && announce(c, lines) == 1) PRPenHeadings(c, text, mode);
        };
        Currency total;
        Date previousDue = 0;
        for (std::size_t i = 0; i < tbl.size(); ++i) {
            const PRPenTblElement& r = tbl[i];
            if (i == 0) PRPenHeadings(c, text, mode);
            // Only neighbouring rows are compared, so a due date that comes back later gets a
            // second line. The index test covers a first due date of 0, which equals the starting
            // value.
            if (i == 0 || r.DueDate != previousDue) {
                before(2);
                emit(text, mode, "");
                emit(text, mode, "   Deposit Due Date: " + FormatShortDate(r.DueDate));
            }
            previousDue = r.DueDate;
            before(1);
            emit(text, mode, rowLine(r));
            total += r.Penalty;
        }
        // The three lines are announced together so that no page break parts the total from its
        // rules. 72 blanks and 14 dashes end in column 86, where the penalties end.
        before(3);
        emit(text, mode, std::string(72, ' ') + "--------------");
        emit(text, mode, RowText{}.at(67, "Total").right(86, FormatSummAmt(total)).str());
        emit(text, mode, std::string(72, ' ') + "==============");
    });
}

std::string PRPenScreenText(const InitRec& c) {
    return withErrorTail("ReportPRPen", [&] {
        std::string text;
        // PrnManager2 puts the heading lines on paper only, so the screen text adds them itself.
        text += "   " + c.Taxpayer.str() + "\r\n";
        text += "   " + c.SecondLine.str() + "\r\n";
        text += std::string("   ") + kTitle + "\r\n";
        if (c.nDeposits < 1) {
            text += std::string(kNoDeposits) + "\r\n";
        } else {
            PRPenTbl tbl;
            CalcUSPRPen(tbl, gPmts);
            ShowPRPenCalc(c, tbl, text, 0);
        }
        return text;
    });
}

void ReportPRPen(InitRec& c, Integer mode) {
    withErrorTail("ReportPRPen", [&] {
        if (mode == 0) {
            const std::string text = PRPenScreenText(c);
            if (ReportRoadWindows* w = reportRoadWindows()) w->showPayrollPenalty(text);
            return;
        }

        std::string text;
        FontRec saved;
        runIgnoring380([&] { SetNewFont("Courier New", 8, saved); });
        if (c.nDeposits < 1) {
            runIgnoring380([&] { announce(c, 1); });
            runIgnoring380([&] { ThePrinter().print({kNoDeposits}); });
        } else {
            PRPenTbl tbl;
            CalcUSPRPen(tbl, gPmts);
            runIgnoring380([&] { ShowPRPenCalc(c, tbl, text, 1); });
        }
        // The page is ended while the report font is still set, because PrnPgNo pads with lines of
        // the font in effect. The counters go back to 0 for the next printout.
        runIgnoring380([&] { announce(c, -200); });
        runIgnoring380([&] { SetOldFont(saved); });
    });
}

} // namespace ard
