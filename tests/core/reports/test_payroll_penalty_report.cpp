/*
 * Checks the payroll deposit penalty report in both its forms, the text handed to a window and the
 * printed pages. Each test fills the shared gInit, gDeps and gPmts, then runs ReportPRPen with 0
 * for the screen or 1 for paper. The expected lines are built from fixed columns and compared
 * whole, so a shifted blank fails just as a wrong amount does. screen() expects the fixture's
 * printer to be empty, so a test that needs both forms calls screen() first or prints to a printer
 * of its own.
 */
#include "penalty_report_fixture.h"
#include "tests/scoped_state.h"

#include "reports/penalty_reports.h"
#include "reports/report_choices.h"

using namespace penreport;

namespace {

const std::string kTitle = "Payroll Deposit Penalties";
const std::vector<std::string> kColumnHeads = {
    "",
    "     BEG. BALANCE                                   PEN",
    "         FOR             PAYMENT    PAYMENT   DAYS  RATE        PENALTY",
    "       DEPOSIT           AMOUNT       DATE    LATE  (%)          BASE          PENALTY",
};

// Right-aligns an amount in a field of 14: "6.00" gets ten blanks before it. The text may not be
// longer than 14 characters, because the unsigned subtraction would wrap and the string
// constructor would throw.
std::string amt(const char* a) {
    return std::string(14 - std::string(a).size(), ' ') + a;
}

// A row by its columns: 4-17, 19-32, 35-44, 46-50, 52-56, 58-71, 73-86.
std::string row(const char* beg, const char* applied, const char* date, const char* days, const char* rate,
                const char* base, const char* penalty) {
    // The same limit holds here for w, so a day count of six characters cannot go through row().
    auto right = [](const char* s, std::size_t w) { return std::string(w - std::string(s).size(), ' ') + s; };
    return at({{4, amt(beg)},
               {19, amt(applied)},
               {35, date},
               {46, right(days, 5)},
               {52, right(rate, 5)},
               {58, amt(base)},
               {73, amt(penalty)}});
}

std::vector<std::string> dueGroup(const char* due) {
    return {"", std::string("   Deposit Due Date: ") + due};
}

// Rules and total end under the PENALTY column: 72 blanks, or 66 and the six characters of "Total
// ", put the 14-character field on columns 73 to 86.
std::vector<std::string> totals(const char* total) {
    return {std::string(72, ' ') + "--------------", std::string(66, ' ') + "Total " + amt(total),
            std::string(72, ' ') + "=============="};
}

class PayrollReport : public PenaltyReportTest {
  protected:
    // An unpaid deposit is reported up to the stop date, so this date decides the rows without a
    // payment: 4/15/2010 to 12/31/2010 gives 260 days.
    void SetUp() override {
        PenaltyReportTest::SetUp();
        gInit.PayrollTax = kTrue;
        gInit.StopPt.PtDate = D(12, 31, 2010);
    }
    // The payroll window's text is recorded in its place.
    ScriptedReportWindows windows;
    std::vector<std::string>& shown = windows.payrollTexts;
    static void addDeposit(Date due, const char* req) {
        DepRec d;
        d.DueDate = due;
        d.ReqDeposit = M(req);
        // A count of zero means an empty list, whatever gDeps still holds. A test can therefore
        // start over by setting nDeposits to 0, and the next deposit drops the old ones.
        if (gInit.nDeposits == 0) gDeps.clear();
        gDeps.push_back(d);
        gInit.nDeposits = static_cast<Integer>(gDeps.size());
    }
    static void addPayment(Date date, const char* tax) {
        PmtRec p;
        p.Desc = "Payment";
        p.PmtDate = date;
        p.ToTax = M(tax);
        p.Amount = p.ToTax;
        if (gInit.nPmts == 0) gPmts.clear();
        gPmts.push_back(p);
        gInit.nPmts = static_cast<Integer>(gPmts.size());
    }
    std::vector<std::string> screenHead() const {
        return {"   " + gInit.Taxpayer.str(), "   " + gInit.SecondLine.str(), "   " + kTitle};
    }
    // The screen form's text, as its window receives it.
    std::vector<std::string> screen() {
        InitRec c = gInit;
        shown.clear();
        ReportPRPen(c, 0);
        // ASSERT would not compile in a function that returns a value, so the run goes on after a
        // failure and the return below has to cope with an empty list.
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_TRUE(printer.pages().empty()) << "the screen form prints nothing";
        return shown.empty() ? std::vector<std::string>{} : splitCrLf(shown.back());
    }
    void print() {
        InitRec c = gInit;
        ReportPRPen(c, 1);
    }
};

} // namespace

TEST_F(PayrollReport, OneUnpaidDepositOnScreen) {
    addDeposit(D(4, 15, 2010), "1000");
    const auto rows =
        std::vector<std::string>{row("1,000.00", "0.00", "12/31/2010", "260", "10.00", "1,000.00", "100.00")};
    EXPECT_EQ(screen(), screenHead() + kColumnHeads + dueGroup("4/15/2010") + rows + totals("100.00"));
    EXPECT_EQ(rows[0].size(), 86u);
}

TEST_F(PayrollReport, RowsOfOneDepositShareTheirGroupLine) {
    addDeposit(D(4, 15, 2010), "1000");
    addDeposit(D(5, 15, 2010), "500");
    addPayment(D(4, 20, 2010), "300");
    addPayment(D(5, 1, 2010), "700");
    // The second row starts from what the first payment left, 1,000 less 300. Five days late cost
    // 2% and 16 days 10%, so the rows give 6.00 and 70.00; with 50.00 for the unpaid second
    // deposit the total is 126.00.
    const std::vector<std::string> first = {
        row("1,000.00", "300.00", "04/20/2010", "5", "2.00", "300.00", "6.00"),
        row("700.00", "700.00", "05/01/2010", "16", "10.00", "700.00", "70.00")};
    const std::vector<std::string> second = {
        row("500.00", "0.00", "12/31/2010", "230", "10.00", "500.00", "50.00")};
    EXPECT_EQ(screen(), screenHead() + kColumnHeads + dueGroup("4/15/2010") + first + dueGroup("5/15/2010") +
                            second + totals("126.00"));
}

// Every digit of the days late is shown, on screen and on paper. A count wider than its
// column moves the rate one column on, never against it; the columns after it stand as before.
TEST_F(PayrollReport, DaysLateAreShownWhole) {
    struct Case {
        int days;
        const char* paid;
        const char* columns46to57; // days late, blank, rate, blank
        const char* penalty;
    } cases[] = {{-26, "03/20/2010", "  -26  0.00 ", "0.00"},
                 {0, "04/15/2010", "    0  0.00 ", "0.00"},
                 {5, "04/20/2010", "    5  2.00 ", "20.00"},
                 {10424, "10/29/2038", "10,424 10.00", "100.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        gInit.nDeposits = 0;
        gInit.nPmts = 0;
        addDeposit(D(4, 15, 2010), "1000");
        addPayment(D(4, 15, 2010) + c.days, "1000");
        // The twelve characters from column 46 are placed as one text, since 10,424 and its blank
        // push the rate to columns 53 to 57, right up to the base field. The leading blanks of the
        // base amount keep the two apart.
        const std::string expected = at({{4, amt("1,000.00")},
                                         {19, amt("1,000.00")},
                                         {35, c.paid},
                                         {46, c.columns46to57},
                                         {58, amt("1,000.00")},
                                         {73, amt(c.penalty)}});
        const auto lines = screen();
        // Three headings, four column heads and two group lines stand before the row, hence index
        // 9. On paper the heading block has six lines, hence 12.
        ASSERT_EQ(lines.size(), 3u + 4 + 2 + 1 + 3);
        EXPECT_EQ(lines[9], expected);

        RecordingPrinter paper;
        {
            const testutil::ScopedSeam onPaper(setPrinter, &paper);
            print();
        }
        ASSERT_EQ(paper.pages().size(), 1u);
        EXPECT_EQ(paper.pages()[0].at(6 + 4 + 2).text, expected);
    }
}

TEST_F(PayrollReport, NoDepositsSaysSo) {
    const std::string none = "   The inputs do not indicate any required deposits.";
    EXPECT_EQ(screen(), screenHead() + std::vector<std::string>{none});

    print();
    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(page(0), fullPage(headingBlock(kTitle) + std::vector<std::string>{none}, 79, 1));
}

TEST_F(PayrollReport, PrintedLinesAreTheScreenLinesBelowItsHeadings) {
    addDeposit(D(4, 15, 2010), "1000");
    addDeposit(D(5, 15, 2010), "500");
    addPayment(D(4, 20, 2010), "300");
    addPayment(D(5, 1, 2010), "700");
    // A font other than the report's own, so that the checks at the end can tell that it was put
    // back.
    printer.setFontName("Arial");
    printer.setFontSize(10);
    const auto text = screen();
    print();

    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(page(0),
              fullPage(headingBlock(kTitle) + std::vector<std::string>(text.begin() + 3, text.end()), 79, 1));
    for (const auto& l : printer.pages()[0])
        EXPECT_EQ(l.size, 8.0f);
    EXPECT_EQ(printer.pages()[0].front().font, "Courier New");
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 10.0f);
    EXPECT_EQ(nPrnLines, 0);
}

TEST_F(PayrollReport, NewPageRepeatsTheColumnHeadingsBeforeTheNextGroup) {
    // 24 lines a page: a page takes announced lines while the counter stays below 18.
    printer.setLineHeight(8, 600);
    addDeposit(D(4, 15, 2010), "100");
    addDeposit(D(5, 15, 2010), "100");
    addDeposit(D(6, 15, 2010), "100");
    print();

    const auto r = [](const char* days) {
        return std::vector<std::string>{
            row("100.00", "0.00", "12/31/2010", days, "10.00", "100.00", "10.00")};
    };
    ASSERT_EQ(printer.pages().size(), 2u);
    // Headings 11, two groups with their rows 17; the third group (19) breaks the page.
    EXPECT_EQ(page(0), fullPage(headingBlock(kTitle) + kColumnHeads + dueGroup("4/15/2010") + r("260") +
                                    dueGroup("5/15/2010") + r("230"),
                                24, 1));
    // On this page the headings bring the counter to 11, the group and its row to 14 and the
    // totals to 17, still below 18, so the totals stay here.
    EXPECT_EQ(page(1), fullPage(headingBlock(kTitle) + kColumnHeads + dueGroup("6/15/2010") + r("199") +
                                    totals("30.00"),
                                24, 2));
}

TEST_F(PayrollReport, TotalsThatDoNotFitGoBelowNewHeadings) {
    printer.setLineHeight(8, 600);
    addDeposit(D(4, 15, 2010), "100");
    addDeposit(D(5, 15, 2010), "100");
    addPayment(D(5, 1, 2010), "100");
    addPayment(D(5, 16, 2010), "100");
    // A payment of zero yields no row: one more line would bring the counter to 18 and break the
    // page before the totals.
    addPayment(D(5, 17, 2010), "0");
    print();
    // 11 + 2 + 1 + 2 + 1 = 17; the totals (20) break the page and get their headings.
    ASSERT_EQ(printer.pages().size(), 2u);
    // 16 days late cost 10.00 and one day 2.00, which makes 12.00.
    EXPECT_EQ(page(1), fullPage(headingBlock(kTitle) + kColumnHeads + totals("12.00"), 24, 2));
}
