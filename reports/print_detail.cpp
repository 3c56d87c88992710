/*
 * Prints the detail lines of an engine run as a table with a total. PrintDetail sets the font and
 * calls PrnResult, which announces each row to PrnManager2, prints it through detailRowText and
 * adds up the interest. The printer steps run one by one under runIgnoring380, so a refused one
 * does not hold up the next.
 */
#include "reports/print_detail.h"

#include "reports/detail_cells.h"

#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "reports/amount_format.h"
#include "reports/page_manager.h"
#include "reports/printer.h"
#include "reports/printer_font.h"
#include "reports/row_text.h"

namespace ard {

namespace {

// PrnResultHead passes the first title, the rows pass the later one. On a new page opened by a row
// the later title is already printed and the count stands at 7 + 1, so the 4 lines announced next
// normally fit and the first title stays off.
const char* const kFirstTitle = "Detailed Interest Analysis";
const char* const kLaterTitle = "Period By Period Results";

const char* const kHead1 =
    "                                                             BEGINNING      BEGINNING";
const char* const kHead2 =
    "                           BEGINNING   ENDING               TAX &  BEG.      ACCRUED";
const char* const kHead3 =
    "         DESCRIPTION         DATE       DATE     RATE        PENALTIES       INTEREST DAYS  "
    " FACTOR        INTEREST";

} // namespace

std::string detailDaysField(Long days) {
    const std::string digits = std::to_string(days);
    // The size is tested first because the subtraction is unsigned and would wrap for four digits
    // or more: 45 gets one blank, 1200 stays as it is.
    return digits.size() >= 3 ? digits : std::string(3 - digits.size(), ' ') + digits;
}

std::string detailRowText(const DetailLine& d) {
    return RowText{}
        .at(10, d.Desc.str())
        .at(27, FormatMMDDYYYY(d.BeginDate))
        .at(38, FormatMMDDYYYY(d.EndDate))
        .right(55, FormatDetailRate(d.Rate))
        .right(70, RtJustAmt(d.TaxPen))
        .right(85, RtJustAmt(d.AccruedInt))
        .right(90, detailDaysField(d.Days))
        .at(92, FormatDetailFactor(d.Factor))
        .right(116, RtJustAmt(d.Interest))
        .str();
}

void PrnResultHead() {
    withErrorTail("PrnResultHead", [&] {
        runIgnoring380([&] { PrnManager2(4, gInit.Taxpayer.str(), gInit.SecondLine.str(), kFirstTitle); });
        runIgnoring380([&] { ThePrinter().print({}); });
        runIgnoring380([&] { ThePrinter().print({kHead1}); });
        runIgnoring380([&] { ThePrinter().print({kHead2}); });
        runIgnoring380([&] { ThePrinter().print({kHead3}); });
    });
}

void PrnResult(DetailLines& lines) {
    withErrorTail("PrnResult", [&] {
        const std::string h1 = gInit.Taxpayer.str();
        const std::string h2 = gInit.SecondLine.str();
        FontRec kept;
        keepAndSetFont("Courier New", 8, kept);

        PrnResultHead();
        Currency total;
        for (long long i = 0; i <= lines.ubound(); ++i) {
            // Stays 2 when the announcement is refused, and the column headings are then not
            // repeated.
            Integer r = 2;
            runIgnoring380([&] { r = PrnManager2(1, h1, h2, kLaterTitle); });
            if (r == 1) PrnResultHead();
            const DetailLine& d = lines[i];
            runIgnoring380([&] { ThePrinter().print({detailRowText(d)}); });
            // Added outside the guarded step, so a row the printer refused still counts in the
            // total.
            total += d.Interest;
        }

        // The total has no column headings of its own, even on a page of its own.
        runIgnoring380([&] { PrnManager2(3, h1, h2, kLaterTitle); });
        // An amount of 14 characters that ends in column 116 begins in 103, so the rules line up
        // with the interest above.
        runIgnoring380([&] { ThePrinter().print({Tab(103), "--------------"}); });
        runIgnoring380([&] { PrnAmtAt(total, 103); });
        runIgnoring380([&] { ThePrinter().print({Tab(103), "=============="}); });
        runIgnoring380([&] { PrnManager2(-200, h1, h2, kLaterTitle); });

        restoreFont(kept);
    });
}

void PrintDetail(DetailLines& lines) {
    withErrorTail("PrintDetail", [&] {
        FontRec kept;
        keepAndSetFont("Courier New", 8, kept);
        runIgnoring380([&] { PrnResult(lines); });
        restoreFont(kept);
    });
}

} // namespace ard
