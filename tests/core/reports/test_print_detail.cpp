// The printed detailed interest analysis: rows laid out by column, page breaks with the
// column headings repeated, the total between rules, fonts, and the error tail.
#include "print_fixture.h"
#include "test_util.h"
#include "tests/scoped_state.h"

#include "case/date.h"
#include "reports/detail_cells.h"
#include "reports/print_detail.h"

#include <cstdint>

using namespace ard;

namespace {

// With the empty line before them these make four lines below the six of heading(), so the first
// row has index 10 on its page.
const std::string kH1 =
    "                                                             BEGINNING      BEGINNING";
const std::string kH2 =
    "                           BEGINNING   ENDING               TAX &  BEG.      ACCRUED";
const std::string kH3 =
    "         DESCRIPTION         DATE       DATE     RATE        PENALTIES       INTEREST DAYS   "
    "FACTOR        INTEREST";

// 8 point: 90 lines a page, the page number on line 84.
class PrintDetailTest : public PrintFixture {
  protected:
    void SetUp() override {
        PrintFixture::SetUp();
        gProgramDir = dir.str();
        printer.setPageHeight(14400);
        printer.setLineHeight(12, 240);
        printer.setLineHeight(8, 160);
        gInit.Taxpayer = "Pat Example";
        gInit.SecondLine = "Form 1040, 2009";
    }
    std::vector<std::string> heading(const std::string& title) const {
        return {"", "", "   " + gInit.Taxpayer.str(), "   " + gInit.SecondLine.str(), "   " + title, ""};
    }
    // Money is passed as text, which keeps amounts such as 1234567.89 free of binary rounding. The
    // rate is a fraction, 0.04 for 4.0000 on paper, and the callers pad desc to the 16 characters
    // of its column.
    static DetailLine line(const char* desc, Date b, Date e, float rate, const char* taxPen,
                           const char* accrued, Long days, double factor, const char* interest) {
        DetailLine d;
        d.Desc = desc;
        d.BeginDate = b;
        d.EndDate = e;
        d.Rate = rate;
        d.TaxPen = Currency::fromText(taxPen);
        d.AccruedInt = Currency::fromText(accrued);
        d.Days = days;
        d.Factor = factor;
        d.Interest = Currency::fromText(interest);
        return d;
    }
    testutil::TempDir dir;
};

// A printed line built by placing each text at its 1-based column.
struct Row {
    std::string s;
    Row& at(std::size_t col, const std::string& text) {
        // The line only grows, and a later text overwrites what stands in its columns, so calls
        // may come in any order as long as the fields do not overlap. On an empty line, 16
        // characters at column 10 first make 25 blanks and then replace the last 16. Columns start
        // at 1; with 0 the replace would throw.
        if (s.size() < col - 1 + text.size()) s.resize(col - 1 + text.size(), ' ');
        s.replace(col - 1, text.size(), text);
        return *this;
    }
};

std::vector<std::string> blanks(std::size_t n) {
    return std::vector<std::string>(n, "");
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Takes month, day, year, in the order the printout shows them, and reorders them for DateSerial.
Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}

} // namespace

TEST_F(PrintDetailTest, ThreeLinesOnOnePage) {
    DetailLines lines;
    lines.push_back(line("Start Balance   ", D(3, 31, 2010), D(6, 30, 2010), 0.04f, "10000", "0", 91,
                         0.0100221, "100.22"));
    lines.push_back(line("Payment         ", D(6, 30, 2010), D(7, 31, 2010), 0.08f, "-2500.5", "100.22", 31,
                         0.006817, "-17.05"));
    lines.push_back(
        line("Stop            ", D(7, 31, 2010), D(7, 31, 2010), 0.0f, "1234567.89", "83.17", 0, 0.0, "0"));
    printer.setFontName("Arial");
    printer.setFontSize(10);
    PrintDetail(lines);
    printer.endDoc();

    ASSERT_EQ(printer.pages().size(), 1u);
    // The first row is spelled out in full, so the columns are checked once without the help of
    // Row.
    const std::string row1 =
        "         Start Balance    03/31/2010 06/30/2010  4.0000      10,000.00           0.00  "
        " 91 .010022100         100.22";
    const std::string row2 = Row{}
                                 .at(10, "Payment         ")
                                 .at(27, "06/30/2010")
                                 .at(38, "07/31/2010")
                                 .at(49, " 8.0000")
                                 .at(57, "     -2,500.50")
                                 .at(72, "        100.22")
                                 .at(88, " 31")
                                 .at(92, ".006817000")
                                 .at(103, "        -17.05")
                                 .s;
    const std::string row3 = Row{}
                                 .at(10, "Stop            ")
                                 .at(27, "07/31/2010")
                                 .at(38, "07/31/2010")
                                 .at(49, " 0.0000")
                                 .at(57, "  1,234,567.89")
                                 .at(72, "         83.17")
                                 .at(88, "  0")
                                 .at(92, ".000000000")
                                 .at(103, "          0.00")
                                 .s;
    const std::vector<std::string> expected =
        heading("Detailed Interest Analysis") +
        std::vector<std::string>{"", kH1, kH2, kH3, row1, row2, row3} +
        std::vector<std::string>{Row{}.at(103, "--------------").s, Row{}.at(103, "         83.17").s,
                                 Row{}.at(103, "==============").s} +
        blanks(84 - 17) + std::vector<std::string>{"   Page  1 "};
    EXPECT_EQ(page(0), expected);
    for (const auto& l : printer.pages()[0])
        EXPECT_EQ(l.size, 8);
    // The font found is put back.
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 10);
    EXPECT_EQ(nPrnLines, 0);
}

TEST(PrintDetailFields, RateDaysAndFactor) {
    struct Case {
        float rate;
        const char* text;
    } rates[] = {{0.08f, " 8.0000"}, {0.0f, " 0.0000"},   {0.0325f, " 3.2500"},
                 {0.12f, "12.0000"}, {-0.01f, "-1.0000"}, {12.5f, "1250.0000"}};
    // The rate times 100 with four decimals, right-aligned in seven characters. A wider value is
    // not cut: 12.5 gives nine characters.
    for (const auto& c : rates)
        EXPECT_EQ(FormatDetailRate(c.rate), c.text) << c.rate;
    struct DaysCase {
        Long days;
        const char* text;
    } days[] = {{0, "  0"}, {7, "  7"}, {365, "365"}, {1234, "1234"}, {-5, " -5"}};
    // Three characters are the least width, not a limit, so 1234 comes out with four.
    for (const auto& c : days)
        EXPECT_EQ(detailDaysField(c.days), c.text) << c.days;
    struct FactorCase {
        double factor;
        const char* text;
    } factors[] = {{0, ".000000000"},    {0.0100221234567, ".010022123"}, {1, "1.000000000"},
                   {1.5, "1.500000000"}, {0.9999999996, "1.000000000"},   {-0.25, "-.250000000"}};
    // Nine decimals without a zero before the point, also after a minus sign. Rounding comes
    // first: 0.9999999996 becomes 1.000000000 and so gains a digit before the point.
    for (const auto& c : factors)
        EXPECT_EQ(FormatDetailFactor(c.factor), c.text) << c.factor;
}

// Every digit of a day count is printed. A wider count takes the blanks before its column, so
// the factor stays in its column; five digits push the factor one column on, never against it.
TEST_F(PrintDetailTest, DayCountsArePrintedWholeApartFromTheFactor) {
    struct Case {
        Long days;
        std::size_t daysCol;   // where the count begins
        std::size_t factorCol; // where the factor begins
    } cases[] = {{0, 90, 92}, {91, 89, 92}, {999, 88, 92}, {1000, 87, 92}, {3182, 87, 92}, {10000, 87, 93}};
    // Up to four digits the count ends in column 90: 91 begins in 89, and 1000 in 87, one blank
    // before the usual field. Five digits from 87 fill column 91 as well, so the factor moves from
    // 92 to 93 to keep a blank between them.
    DetailLines lines;
    for (const auto& c : cases)
        lines.push_back(line("Rate period     ", D(1, 1, 2001), D(12, 31, 2009), 0.09f, "1000000", "5000",
                             c.days, 1.234567891, "1234.56"));
    PrintDetail(lines);
    printer.endDoc();
    ASSERT_EQ(printer.pages().size(), 1u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.days);
        // The interest is placed by its digits at 109 and not as a 14-character field at 103. The
        // factor has eleven characters here, and when it begins in 93 its last digit stands in
        // column 103, where the leading blanks of such a field would overwrite it.
        const std::string expected = Row{}
                                         .at(10, "Rate period     ")
                                         .at(27, "01/01/2001")
                                         .at(38, "12/31/2009")
                                         .at(49, " 9.0000")
                                         .at(57, "  1,000,000.00")
                                         .at(72, "      5,000.00")
                                         .at(c.daysCol, std::to_string(c.days))
                                         .at(c.factorCol, "1.234567891")
                                         .at(109, "1,234.56")
                                         .s;
        EXPECT_EQ(page(0)[10 + i], expected);
    }
}

// 72 rows fill the first page; the 73rd begins the next one under the later title, the empty
// line and the three column headings.
TEST_F(PrintDetailTest, RowThatDoesNotFitStartsThePeriodByPeriodPage) {
    // The counter stands at 7 after the title block and at 11 after the column headings. The 72nd
    // row brings it to 83; the 73rd would reach 84, the line of the page number, so it opens a new
    // page.
    DetailLines lines;
    // Each row begins one day after the one before, so the date tells the row: the 72nd begins 71
    // days after 01/01/2010, on 03/13/2010.
    for (int i = 0; i < 73; ++i)
        lines.push_back(line("Period          ", D(1, 1, 2010) + i, D(1, 2, 2010) + i, 0.04f, "100", "0", 1,
                             0.0001, "0.01"));
    PrintDetail(lines);
    printer.endDoc();
    ASSERT_EQ(printer.pages().size(), 2u);
    const auto p1 = page(0);
    ASSERT_EQ(p1.size(), 84u);
    EXPECT_EQ(std::vector<std::string>(p1.begin(), p1.begin() + 10),
              (heading("Detailed Interest Analysis") + std::vector<std::string>{"", kH1, kH2, kH3}));
    EXPECT_EQ(p1[10].substr(9, 16), "Period          ");
    EXPECT_EQ(p1[81].substr(26, 10), "03/13/2010"); // the 72nd row stands last on the page
    EXPECT_EQ(p1[82], "");
    EXPECT_EQ(p1[83], "   Page  1 ");

    const auto p2 = page(1);
    // The expected row is the first row of page one with columns 27 to 47, the two dates,
    // exchanged; the text before and after them is taken over unchanged.
    EXPECT_EQ(std::vector<std::string>(p2.begin(), p2.begin() + 11),
              (heading("Period By Period Results") +
               std::vector<std::string>{"", kH1, kH2, kH3,
                                        p1[10].substr(0, 26) + "03/14/2010 03/15/2010" + p1[10].substr(47)}));
    EXPECT_EQ(p2[11], Row{}.at(103, "--------------").s);
    EXPECT_EQ(p2[12], Row{}.at(103, "          0.73").s);
    EXPECT_EQ(p2.back(), "   Page  2 ");
}

// When the rows fill the page, the total goes alone onto a page with the title but no
// column headings.
TEST_F(PrintDetailTest, TotalOnAPageOfItsOwnHasNoColumnHeadings) {
    // The total needs its three lines together. After 70 rows the counter is at 11 + 70 = 81, and
    // 81 + 3 reaches 84, so the page breaks; with 69 rows it ends at 83 and the total fits.
    DetailLines lines;
    for (int i = 0; i < 70; ++i)
        lines.push_back(
            line("Period          ", D(1, 1, 2010), D(1, 2, 2010), 0.04f, "100", "0", 1, 0.0001, "1"));
    PrintDetail(lines);
    printer.endDoc();
    ASSERT_EQ(printer.pages().size(), 2u);
    const std::vector<std::string> total = {Row{}.at(103, "--------------").s,
                                            Row{}.at(103, "         70.00").s,
                                            Row{}.at(103, "==============").s};
    EXPECT_EQ(page(1), (heading("Period By Period Results") + total + blanks(84 - 10) +
                        std::vector<std::string>{"   Page  2 "}));

    // One row fewer and the total still fits on the first page.
    printer.endDoc();
    // A printer of its own gives the second run an empty page list, so its count is not mixed with
    // the two pages already recorded.
    RecordingPrinter second;
    second.setLineHeight(8, 160);
    // The seam holds to the end of the test, so second has to be declared before it in order to
    // outlive it.
    const testutil::ScopedSeam paper(setPrinter, &second);
    lines.redimPreserve(69);
    PrintDetail(lines);
    second.endDoc();
    EXPECT_EQ(second.pages().size(), 1u);
}

TEST_F(PrintDetailTest, OtherErrorsEndTheProgramWithTheLocation) {
    DetailLines lines;
    DetailLine big = line("Huge            ", D(1, 1, 2010), D(1, 2, 2010), 0.04f, "0", "0", 1, 0, "0");
    // One such row still fits the 64-bit amount; adding the second to the running total overflows.
    // The other amounts are zero, so they cannot be the cause.
    big.Interest = Currency::fromRaw(INT64_MAX - 1);
    lines.push_back(big);
    lines.push_back(big);
    // The message is shown before the exception leaves PrintDetail, so it can be read afterwards.
    // It names PrnResult as the location, not the function called here.
    EXPECT_THROW(PrintDetail(lines), ProgramEnded);
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_NE(msgs->shown[0].text.find("Error 6, Overflow, encountered.  Location of error: PrnResult."),
              std::string::npos)
        << msgs->shown[0].text;
}

// The printout has no limit of its own on the number of lines: every one is printed, the
// pages numbered on, none running off the sheet.
TEST_F(PrintDetailTest, EveryLineIsPrintedHoweverMany) {
    DetailLines lines;
    for (int i = 0; i < 700; ++i)
        lines.push_back(
            line("Period          ", D(1, 1, 2010), D(1, 2, 2010), 0.04f, "100", "0", 1, 0.0001, "0.01"));
    PrintDetail(lines);
    printer.endDoc();
    int rows = 0;
    for (std::size_t p = 0; p < printer.pages().size(); ++p) {
        const auto pg = page(p);
        EXPECT_EQ(pg.back(), "   Page  " + std::to_string(p + 1) + " ");
        // Nine blanks mark a row. The title "Period By Period Results" has only three before it
        // and is not counted.
        for (const auto& l : pg)
            rows += l.rfind("         Period ", 0) == 0;
    }
    // Nine pages of 72 hold 648 rows, which leaves 52 for the tenth.
    EXPECT_EQ(rows, 700);
    EXPECT_EQ(printer.pages().size(), 10u); // 72 rows a page
    // The last page: headings, 52 rows, the rule and the total.
    EXPECT_EQ(page(9)[6 + 4 + 52 + 1], Row{}.at(103, "          7.00").s);
    EXPECT_EQ(printer.linesOffSheet(), 0);
}
