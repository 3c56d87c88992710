/*
 * Checks the failure to file and failure to pay report, both as printed pages and as rows for a
 * grid. Tests fill the global month table gFailFilePay and the dates and flags in gInit, call
 * PrnFtoFilePay or FailFilePayRows, and compare the outcome with lines put together from column
 * headings, months, totals and notes. The flags decide which notes appear, while the months and
 * totals are printed in any of the tested cases. Because the table is global, SetUp empties it
 * before each test of the fixture.
 */
#include "penalty_report_fixture.h"

#include "penalties/fail_file_pay.h"
#include "reports/penalty_reports.h"

using namespace penreport;

namespace {

const std::string kTitle = "Failure To File and/or Pay Analysis";
// The column headings announce five lines and print four.
const int kHeadsUnprinted = 1;
// The positions of the words matter, because the figures built by row stand below them; a separate
// test pins each word to its column.
const std::vector<std::string> kColumnHeads = {
    "",
    "       DATE                NET        GROSS     FAIL        FAILURE        NET",
    "        OF               UNPAID      FAILURE   TO PAY        TO PAY    FAILURE TO",
    "    COMPUTATION            TAX       TO FILE   RATE %       PENALTY   FILE PENALTY",
};

// Builds one month of the table. The rate is a fraction, so 0.005 here is the 0.50 percent shown
// in the report.
FailFilePayRec month(Date d, const char* unpaid, const char* gross, Single rate, const char* ftop,
                     const char* net) {
    FailFilePayRec m;
    m.CompDate = d;
    m.NetUnpaidTax = M(unpaid);
    m.GrossFtoF = M(gross);
    m.FtoPRate = rate;
    m.FtoPPen = M(ftop);
    m.NetFtoF = M(net);
    return m;
}

// Gives a month as printed. The amounts are right-justified in 14 characters and end in columns
// 31, 46, 67 and 82, with the rate unpadded at column 49; an amount text over 14 characters would
// wrap the blank count.
std::string row(const char* date, const char* unpaid, const char* gross, const char* rate, const char* ftop,
                const char* net) {
    auto amt = [](const char* a) { return std::string(14 - std::string(a).size(), ' ') + a; };
    return at({{6, date}, {18, amt(unpaid)}, {33, amt(gross)}, {49, rate}, {54, amt(ftop)}, {69, amt(net)}});
}

class FailFilePayReport : public PenaltyReportTest {
  protected:
    // The due, extended, filing, assessment and rate increase dates all differ, so a note that
    // took the wrong one would show. The penalty flags are left to each test.
    void SetUp() override {
        PenaltyReportTest::SetUp();
        gInit.DueDate = D(4, 15, 2015);
        gInit.ExtDueDate = D(10, 15, 2015);
        gInit.FiledDate = D(1, 20, 2016);
        gInit.FtoPAssess = D(6, 1, 2016);
        gInit.FtoP6651d1Start = D(3, 1, 2016);
        gFailFilePay.clear();
    }
    // Two months, the second with a negative net failure to file penalty.
    void twoMonths() {
        // The two months add up to 50 + 100.50 = 150.50 for failure to pay and 450 - 120.50 =
        // 329.50 for net failure to file, the totals the tests expect. The negative month must
        // reduce the sum, not count as zero.
        gFailFilePay.push_back(month(D(11, 15, 2015), "10000", "500", 0.005f, "50", "450"));
        gFailFilePay.push_back(month(D(12, 15, 2015), "1234567.89", "-20", 0.01f, "100.5", "-120.5"));
    }
    // Must be kept in step with twoMonths, as it holds the same two months in printed form.
    std::vector<std::string> rows() const {
        return {row("11/15/2015", "10,000.00", "500.00", "0.50", "50.00", "450.00"),
                row("12/15/2015", "1,234,567.89", "-20.00", "1.00", "100.50", "-120.50")};
    }
    // One string draws both rules: 14 characters from column 54, a blank, and 14 more from column
    // 69, matching the two total columns.
    std::vector<std::string> totals(const char* ftop, const char* net) const {
        auto amt = [](const char* a) { return std::string(14 - std::string(a).size(), ' ') + a; };
        return {at({{54, "-------------- --------------"}}), at({{54, amt(ftop)}, {69, amt(net)}}),
                at({{54, "============== =============="}})};
    }
    // Seven lines, with dates fixed to the ones from SetUp. A test that changes ExtDueDate or
    // FiledDate cannot use it as it stands.
    std::vector<std::string> fileNotes() const {
        return {"",
                "",
                "FAILURE TO FILE:",
                "",
                "Penalty starts to run after extended due date of return: 10/15/2015",
                "Penalty stops on filing date of return: 01/20/2016",
                "If after 1984, interest runs on penalty from extended due date: 10/15/2015"};
    }
    // The penalty's first date is the day after the original due date, 04/16 for 04/15; the
    // extension plays no part in it. Without the rate increase the last line is still there but
    // blank, so the block has eight lines either way.
    std::vector<std::string> payNotes(bool increase) const {
        return {"",
                "",
                "FAILURE TO PAY:",
                "",
                "Original due date of return: 04/15/2015",
                "First date of penalty: 04/16/2015",
                "Interest accrues on penalty starting: 06/01/2016",
                increase ? "Failure to pay rate increases: 03/01/2016" : ""};
    }
};

} // namespace

TEST_F(FailFilePayReport, HeadingWordsStandAtTheirColumns) {
    struct Word {
        std::size_t line;
        const char* word;
        std::size_t column;
    };
    const Word words[] = {{1, "DATE", 8},        {1, "NET", 28},     {1, "GROSS", 39},
                          {1, "FAIL", 49},       {1, "FAILURE", 61}, {1, "NET", 76},
                          {2, "OF", 9},          {2, "UNPAID", 26},  {2, "FAILURE", 38},
                          {2, "TO PAY", 48},     {2, "TO PAY", 62},  {2, "FAILURE TO", 72},
                          {3, "COMPUTATION", 5}, {3, "TAX", 28},     {3, "TO FILE", 38},
                          {3, "RATE %", 48},     {3, "PENALTY", 61}, {3, "FILE PENALTY", 71}};
    // Columns count from 1 and substr from 0, hence the minus one. The line number indexes
    // kColumnHeads directly, where 0 is the blank line.
    for (const Word& w : words)
        EXPECT_EQ(kColumnHeads[w.line].substr(w.column - 1, std::string(w.word).size()), w.word)
            << w.word << " on line " << w.line;
    EXPECT_EQ(kColumnHeads[1].size(), 78u);
    EXPECT_EQ(kColumnHeads[2].size(), 81u);
    EXPECT_EQ(kColumnHeads[3].size(), 82u);
}

TEST_F(FailFilePayReport, PrintsMonthsTotalsAndBothNotesOnOnePage) {
    twoMonths();
    // The increase flag is needed along with FtoPay to get the line about the higher rate.
    gInit.FtoFile = gInit.FtoPay = gInit.FtoP6651d1 = kTrue;
    printer.setFontName("Arial");
    printer.setFontSize(10);
    PrnFtoFilePay();

    // 8 point Courier New: 181 twips a line, 79 lines on the 14400-twip page.
    ASSERT_EQ(printer.pages().size(), 1u);
    // The page holds 79 lines, and kHeadsUnprinted accounts for the heading line that is announced
    // but not printed.
    EXPECT_EQ(page(0), fullPage(headingBlock(kTitle) + kColumnHeads + rows() + totals("150.50", "329.50") +
                                    fileNotes() + payNotes(true),
                                79, 1, kHeadsUnprinted));
    for (const auto& l : printer.pages()[0]) {
        EXPECT_EQ(l.font, "Courier New");
        EXPECT_EQ(l.size, 8.0f);
    }
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 10.0f);
    EXPECT_EQ(nPrnLines, 0);
}

TEST_F(FailFilePayReport, NotesFollowTheSelectedPenalties) {
    twoMonths();
    struct Case {
        Flag file, pay, increase;
        std::vector<std::string> notes;
    };
    // The first case has the increase flag on with failure to pay off, which shows that the flag
    // alone brings out no note.
    const Case cases[] = {
        {kTrue, kFalse, kTrue, fileNotes()},      // no failure to pay notes at all
        {kFalse, kTrue, kFalse, payNotes(false)}, // the rate increase line stays, blank
        {kFalse, kTrue, kTrue, payNotes(true)},
    };
    for (const Case& c : cases) {
        gInit.FtoFile = c.file;
        gInit.FtoPay = c.pay;
        gInit.FtoP6651d1 = c.increase;
        // Each pass adds one page to those already recorded, so its index and page number follow
        // from the count taken here.
        const std::size_t before = printer.pages().size();
        PrnFtoFilePay();
        ASSERT_EQ(printer.pages().size(), before + 1);
        EXPECT_EQ(page(before), fullPage(headingBlock(kTitle) + kColumnHeads + rows() +
                                             totals("150.50", "329.50") + c.notes,
                                         79, static_cast<int>(before) + 1, kHeadsUnprinted));
    }
}

// With no extension set, both notes that speak of the extended due date show the original one,
// 04/15/2015.
TEST_F(FailFilePayReport, UnsetExtendedDueDateIsTheDueDateAsThePenaltyTakesIt) {
    gInit.FtoFile = kTrue;
    gInit.ExtDueDate = EmptyDate;
    PrnFtoFilePay();
    const auto lines = page(0);
    // Six lines of heading block, four column headings and three lines of totals come before the
    // notes, as the table is empty. The notes therefore start at index 13, and the lines checked
    // are 17 and 19.
    const std::size_t notes = 6 + kColumnHeads.size() + 3;
    EXPECT_EQ(lines[notes + 4], "Penalty starts to run after extended due date of return: 04/15/2015");
    EXPECT_EQ(lines[notes + 6], "If after 1984, interest runs on penalty from extended due date: 04/15/2015");
}

// No months is a valid case: the totals are printed as 0.00 and the notes still follow.
TEST_F(FailFilePayReport, EmptyTableGivesHeadingsTotalsAndNotes) {
    gInit.FtoPay = kTrue;
    PrnFtoFilePay();
    EXPECT_EQ(page(0),
              fullPage(headingBlock(kTitle) + kColumnHeads + totals("0.00", "0.00") + payNotes(false), 79, 1,
                       kHeadsUnprinted));
}

TEST_F(FailFilePayReport, PageBreakInsideTheMonthsRepeatsTheColumnHeadings) {
    // 24 lines a page: below the heading block a page holds 10 announced lines.
    printer.setLineHeight(8, 600);
    // Eight equal months, May to December 2015, give totals of 8 x 5 = 40 and 8 x 45 = 360.
    for (int i = 0; i < 8; ++i)
        gFailFilePay.push_back(month(D(5 + i, 15, 2015), "1000", "50", 0.005f, "5", "45"));
    gInit.FtoFile = kTrue;
    PrnFtoFilePay();

    // Formats the date with the program's own function, so that the month number can vary with i.
    auto r = [](int i) {
        return row(FormatMMDDYYYY(D(5 + i, 15, 2015)).c_str(), "1,000.00", "50.00", "0.50", "5.00", "45.00");
    };
    // Headings 5 and five rows reach 17; the sixth row (18 >= 24 - 6) breaks the page, and the
    // headings follow it onto the new page before the row is printed.
    std::vector<std::string> first = headingBlock(kTitle) + kColumnHeads;
    for (int i = 0; i < 5; ++i)
        first.push_back(r(i));
    std::vector<std::string> second = headingBlock(kTitle) + kColumnHeads;
    for (int i = 5; i < 8; ++i)
        second.push_back(r(i));
    // The second page stands at 7 + 5 + 3 = 15 after its three rows, and the three lines of totals
    // reach the limit of 18. On the third page the totals and the seven notes come to 17 and stay
    // together; it has no column headings, since the break did not fall among the months.
    ASSERT_EQ(printer.pages().size(), 3u);
    EXPECT_EQ(page(0), fullPage(first, 24, 1, kHeadsUnprinted));
    EXPECT_EQ(page(1), fullPage(second, 24, 2, kHeadsUnprinted));
    // The totals (3) no longer fit below 15; the notes (7) follow them on the new page.
    EXPECT_EQ(page(2), fullPage(headingBlock(kTitle) + totals("40.00", "360.00") + fileNotes(), 24, 3));
}

TEST_F(FailFilePayReport, GridRowsShareThePrintedFormats) {
    // The rows are built anew at each call, so every result reflects the table as it is at that
    // point.
    auto rowsOf = [] { return FailFilePayRows(); };
    auto empty = rowsOf();
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0][5], "NET FAILURE TO FILE PENALTY");
    // Even an empty table yields two rows, the titles and the totals, and the totals row leaves
    // its date, tax, gross and rate cells blank.
    EXPECT_EQ(empty[1], (FailFilePayRow{"TOTALS", "", "", "", "          0.00", "          0.00"}));

    gFailFilePay.push_back(month(D(11, 15, 2015), "10000", "500", 0.005f, "50", "450"));
    auto one = rowsOf();
    ASSERT_EQ(one.size(), 3u); // titles, the month, totals
    EXPECT_EQ(one[0], (FailFilePayRow{"DATE OF COMPUTATION", "NET UNPAID TAX", "GROSS FAILURE TO FILE",
                                      "FAILURE TO PAY RATE", "FAILURE TO PAY PENALTY",
                                      "NET FAILURE TO FILE PENALTY"}));
    // Amount cells keep the leading blanks of the 14 character format, while the rate stays at
    // four characters.
    EXPECT_EQ(one[1], (FailFilePayRow{"11/15/2015", "     10,000.00", "        500.00", "0.50",
                                      "         50.00", "        450.00"}));

    gFailFilePay.push_back(month(D(12, 15, 2015), "0", "0", 0, "0", "-120.5"));
    auto two = rowsOf();
    ASSERT_EQ(two.size(), 4u);
    EXPECT_EQ(two[2][3], "0.00");
    EXPECT_EQ(two[2][4], "          0.00");
    // The sums run over both months: 50 + 0 for failure to pay and 450 - 120.50 = 329.50 for the
    // net penalty.
    EXPECT_EQ(two[3], (FailFilePayRow{"TOTALS", "", "", "", "         50.00", "        329.50"}));
}

// The fraction is multiplied by 100 and shown with two decimals, so 0.0025 gives 0.25 and zero
// still gives 0.00.
TEST(FailFilePayRate, PercentInFourCharacters) {
    const std::pair<Single, const char*> cases[] = {
        {0.005f, "0.50"}, {0.01f, "1.00"}, {0.0f, "0.00"}, {0.0025f, "0.25"}, {0.02f, "2.00"}};
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(ard::FtoPRateText(rate), text) << rate;
}
