/*
 * Checks how a time line and its case record become the summary: as totals, as screen text and as
 * printed pages. CalcSummary adds up the tax and sorts penalties into fields by tag; SummaryText
 * and PrnSummary lay such amounts out and count the interest into the total. The helpers build
 * small cases whose sums can be followed by hand. The printed tests share the fixture's printer
 * and a running line counter, so the lines that group puts out before PrnSummary decide where its
 * page breaks fall.
 */
#include "print_fixture.h"

#include "reports/summary.h"
#include "tests/scoped_state.h"

using namespace ard;

namespace {

// Tags are four characters, filled with blanks, and matched as written: "PMT " counts as a payment
// where "pmt " does not. Amounts are given as text, so that one like -0.0001 does not pass through
// a float.
TLPoint point(const char* tag, const char* tax, const char* penalty = "0") {
    TLPoint p;
    p.Tag = tag;
    p.Tax = Currency::fromText(tax);
    p.Penalty = Currency::fromText(penalty);
    return p;
}

Currency cy(const char* s) {
    return Currency::fromText(s);
}

InitRec baseCase() {
    InitRec c = zeroedInitRec();
    c.Taxpayer = "John Q. Sample";
    c.SecondLine = "Form 1040, 2014";
    c.StartPt.PtDate = DateSerial(2015, 4, 15);
    c.StopPt.PtDate = DateSerial(2018, 6, 30);
    return c;
}

TimeLine timeLine(std::initializer_list<TLPoint> pts) {
    TimeLine tl;
    for (const auto& p : pts)
        tl.push_back(p);
    return tl;
}

// Returns the lines without their CR LF. An empty line stays in the result as an empty string, and
// empty text gives no lines at all.
std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t e = text.find("\r\n", at);
        EXPECT_NE(e, std::string::npos) << "last line without CR LF";
        // The loop has to stop here: with e at npos, e + 2 would wrap round to 1 and the scan
        // would start over.
        if (e == std::string::npos) break;
        lines.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    return lines;
}

const std::string kBlank30(30, ' ');

// The case with every penalty kind and its time line; unpaid tax 9,000.00, interest 1,500.00.
InitRec allPenaltiesCase() {
    // Flags and counts decide which lines show; the amounts come from the time line passed along
    // with the case. A flagged kind without a point of its own, such as SUP, shows as 0.00.
    InitRec c = baseCase();
    c.AnyPenalties = kTrue;
    c.FtoFile = c.FtoPay = c.AccRel = c.FlatNeg = c.Neg50 = c.OVal = c.SUP = c.FlatFraud = c.Fraud50 = kTrue;
    c.nDeposits = 2;
    c.nCharges = 1;
    c.nPmts = 1;
    return c;
}
// Tax is 10,000 - 1,000 = 9,000.00. The penalties that count are 100 + 75 - 300 + 225.25 + 450 +
// 400 = 950.25, so with interest of 1,500.00 the total is 11,450.25. The 999 under DDD must stay
// out of it.
TimeLine allPenaltiesLine() {
    return timeLine({point("0BT ", "10000"), point("DDD ", "0", "999"), point("PDP ", "0", "100"),
                     point("OTHC", "0", "75"), point("PMT ", "-1000", "-300"), point("FPP ", "0", "225.25"),
                     point("FFP ", "0", "450"), point("PAR ", "0", "400"), point("ZRT ", "0"),
                     point("ZZSD", "0")});
}

} // namespace

TEST(Summary, TotalsByTag) {
    // Each tag adds its penalty to its own field, in any case of the tag list's order;
    // tax counts from every point; other tags' penalties count nowhere.
    TimeLine tl = timeLine({point("0BT ", "100", "1"), point("PMT ", "-10", "-2"), point("FPP ", "0", "3"),
                            point("FFP ", "0", "4"), point("N5P ", "0", "5"), point("N50 ", "0", "6"),
                            point("SUP ", "0", "7"), point("FR1 ", "0", "8"), point("FR2 ", "0", "9"),
                            point("PAR ", "5", "10"), point("POV ", "0", "11"), point("OTHC", "20", "12"),
                            point("PDP ", "0", "13"), point("pmt ", "0", "1000"), point("DDD ", "0", "1000"),
                            point("PMT ", "0", "-0.0001")});
    SummaryRec s;
    Currency total = CalcSummary(tl, s);
    // 100 - 10 + 5 + 20: the tax on the PAR and OTHC points counts as well.
    EXPECT_EQ(s.UnpaidTax, cy("115"));
    EXPECT_EQ(s.PmtPen, cy("-2.0001"));
    EXPECT_EQ(s.FtoPPen, cy("3"));
    EXPECT_EQ(s.FtoFPen, cy("4"));
    EXPECT_EQ(s.Neg5Pen, cy("5"));
    EXPECT_EQ(s.Neg50Pen, cy("6"));
    EXPECT_EQ(s.SUPPen, cy("7"));
    EXPECT_EQ(s.Fraud1Pen, cy("8"));
    EXPECT_EQ(s.Fraud2Pen, cy("9"));
    EXPECT_EQ(s.AccRelPen, cy("10"));
    EXPECT_EQ(s.OValPen, cy("11"));
    EXPECT_EQ(s.OtherPen, cy("12"));
    EXPECT_EQ(s.PRDepPen, cy("13"));
    // 88 is the sum of 3 to 13, the penalties other than those on payments. The 1 on 0BT and the
    // two amounts of 1000 are left out.
    EXPECT_EQ(total, cy("115") + cy("-2.0001") + cy("88"));
    // The record is added to, not replaced.
    EXPECT_EQ(CalcSummary(tl, s), total + total);
}

TEST(Summary, ScreenTextWithoutPenalties) {
    InitRec c = baseCase();
    TimeLine tl = timeLine({point("0BT ", "10000"), point("DDD ", "0", "50"), point("ZZSD", "0")});
    // The 50 on DDD reaches neither a line nor the total: 10,000.00 + 1,234.56 = 11,234.56.
    auto lines = splitCrLf(SummaryText(tl, c, cy("1234.56")));
    const std::vector<std::string> expected = {
        "John Q. Sample",
        "Form 1040, 2014",
        "From 4/15/2015 to 6/30/2018",
        "",
        "Note: Negative amounts are owed to the taxpayer",
        "",
        "Unpaid tax                         10,000.00",
        "Interest                            1,234.56",
        "                              --------------",
        "",
        "Total                              11,234.56",
        "                              ==============",
    };
    EXPECT_EQ(lines, expected);
}

TEST(Summary, ScreenTextWithEveryPenaltyKind) {
    auto lines = splitCrLf(SummaryText(allPenaltiesLine(), allPenaltiesCase(), cy("1500")));
    const std::vector<std::string> expected = {
        "John Q. Sample",
        "Form 1040, 2014",
        "From 4/15/2015 to 6/30/2018",
        "",
        "Note: Negative amounts are owed to the taxpayer",
        "",
        "Unpaid tax                          9,000.00",
        "Interest                            1,500.00",
        "Failure to file penalty               450.00",
        "Failure to pay penalty                225.25",
        "Accuracy related penalty              400.00",
        "5% Negligence penalty                   0.00",
        "Time dependent negligence pen           0.00",
        "Overvaluation penalty                   0.00",
        "Substantial understmt penalty           0.00",
        "6653(b)(1) or 6663 fraud pen.           0.00",
        "Time dependent fraud pen                0.00",
        "Payroll deposit penalties             100.00",
        "Other penalties                        75.00",
        "Pmts allocated to penalties          -300.00",
        "                              --------------",
        "",
        "Total                              11,450.25",
        "                              ==============",
    };
    EXPECT_EQ(lines, expected);
    // Indexes 6 to 19 are the fourteen amount lines, each a label filled to 30 characters and an
    // amount right-justified in 14.
    for (std::size_t i = 6; i < 20; ++i)
        EXPECT_EQ(lines[i].size(), 44u) << lines[i];
}

TEST(Summary, LinesFollowTheirConditions) {
    // Penalties not flagged: no penalty lines even with deposits, but charges and payments
    // show, and the total still counts every field.
    InitRec c = allPenaltiesCase();
    c.AnyPenalties = kFalse;
    // The file, pay, accuracy and payroll penalties, 1,175.25 together, get no line here but stay
    // in the 11,450.25.
    auto lines = splitCrLf(SummaryText(allPenaltiesLine(), c, cy("1500")));
    const std::vector<std::string> expected = {
        "Unpaid tax                          9,000.00", "Interest                            1,500.00",
        "Other penalties                        75.00", "Pmts allocated to penalties          -300.00",
        "                              --------------", "",
        "Total                              11,450.25", "                              ==============",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), expected);

    // Flags are set when not 0, whatever their value; counts when above 0.
    c = baseCase();
    c.AnyPenalties = 1;
    c.FtoPay = 2;
    c.nPmts = -1;
    lines = splitCrLf(SummaryText(timeLine({point("0BT ", "5")}), c, Currency()));
    // Six opening lines, three amounts and four closing lines. A payments line for the count of -1
    // would make it fourteen.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[8], "Failure to pay penalty                  0.00");
}

TEST(Summary, OverpaymentAndLongAmounts) {
    InitRec c = baseCase();
    c.Taxpayer.clear(); // a heading never assigned shows as an empty line
    auto lines = splitCrLf(SummaryText(timeLine({point("0BT ", "-1234567890.12")}), c, cy("-5")));
    EXPECT_EQ(lines[0], "");
    // Wider than their 14 characters: whole, in the label's blanks.
    EXPECT_EQ(lines[6], "Unpaid tax" + std::string(17, ' ') + "-1,234,567,890.12");
    // Both amounts have 17 characters and take 3 of the label's 30, so the lines keep their length
    // of 44: here 5 + 22 + 17.
    EXPECT_EQ(lines[10], "Total" + std::string(22, ' ') + "-1,234,567,895.12");
}

namespace {

class PrintedSummary : public PrintFixture {
  protected:
    // The font found, Arial 10, differs from the Courier New 12 of the summary, so a printout that
    // fails to put it back is noticed. Page capacity depends on the size: 14400 / 240 = 60 lines
    // at size 12, but 14400 / 200 = 72 at size 10.
    void SetUp() override {
        PrintFixture::SetUp();
        printer.setPageHeight(14400);
        printer.setLineHeight(12, 240); // 60 lines
        printer.setLineHeight(10, 200);
        printer.setFontName("Arial");
        printer.setFontSize(10);
    }
    // These are six strings, though the line counter goes up by 7 for them. The two name lines are
    // filled to 52 characters; the title is not.
    static std::vector<std::string> heading(const std::string& title) {
        return {"",
                "",
                "   John Q. Sample" + std::string(52 - 14, ' '),
                "   Form 1040, 2014" + std::string(52 - 15, ' '),
                "   " + title,
                ""};
    }
};

// The left side is taken by value and appended to, so heading, body and filler can be chained
// without changing either operand.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(PrintedSummary, OnePageWithHeadingBlockAndPageNumber) {
    InitRec c = allPenaltiesCase();
    c.AnyPenalties = kFalse;
    PrnSummary(allPenaltiesLine(), c, cy("1500"));
    ASSERT_EQ(printer.pages().size(), 1u);
    std::vector<std::string> expected = heading("Summary From 4/15/2015 to 6/30/2018") +
                                        std::vector<std::string>{
                                            "",
                                            "   Note: Negative amounts are owed to the taxpayer",
                                            "",
                                            "   Unpaid tax                          9,000.00",
                                            "   Interest                            1,500.00",
                                            "   Other penalties                        75.00",
                                            "   Pmts allocated to penalties          -300.00",
                                            "                                 --------------",
                                            "",
                                            "   Total                              11,450.25",
                                            "                                 ==============",
                                        };
    // 7 + 3 + 4 + 4 = 18 counted: 36 empty lines down to line 54, the page number.
    expected = expected + std::vector<std::string>(36, "") + std::vector<std::string>{"   Page  1 "};
    EXPECT_EQ(page(0), expected);
    for (const auto& l : printer.pages()[0]) {
        EXPECT_EQ(l.font, "Courier New");
        EXPECT_EQ(l.size, 12);
    }
    EXPECT_EQ(nPrnLines, 0);
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 10);
    // The job is the print driver's to end.
    EXPECT_EQ(printer.jobsSent(), 0);
}

TEST_F(PrintedSummary, BreakInsideTheLinesCarriesTheSummaryTitle) {
    // With size 12 already set, lines printed before PrnSummary picks its own font are measured by
    // the same 60-line page.
    printer.setFontSize(12);
    group(40, "Inputs");
    group(3, "Inputs"); // counter 50: the three opening lines fit, the first amount line does not
    // 50 + 3 = 53 stays below 54, the line of the page number; one more line would reach it.
    // PrnSummary goes on below the group without a heading of its own, and the heading comes with
    // the new page.
    PrnSummary(allPenaltiesLine(), allPenaltiesCase(), cy("1500"));
    ASSERT_EQ(printer.pages().size(), 2u);
    auto first = page(0);
    ASSERT_EQ(first.size(), 54u);
    EXPECT_EQ(first[50], "   Note: Negative amounts are owed to the taxpayer");
    EXPECT_EQ(first[52], "");
    EXPECT_EQ(first[53], "   Page  1 ");
    auto second = page(1);
    // After a break the title is the bare "Summary", without the dates it has when the summary
    // opens the page itself.
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 7),
              heading("Summary") +
                  std::vector<std::string>{"   Unpaid tax                          9,000.00"});
    EXPECT_EQ(second[19], "   Pmts allocated to penalties          -300.00");
    EXPECT_EQ(second[23], "                                 ==============");
    EXPECT_EQ(second.back(), "   Page  2 ");
    EXPECT_EQ(second.size(), 54u);
}

// Room is tested for the four closing lines as one block. Three of them would still fit, at 50 + 3
// = 53, but all four move to page two, so the total is not parted from its rules.
TEST_F(PrintedSummary, ClosingLinesStayTogether) {
    printer.setFontSize(12);
    group(38, "Inputs"); // counter 45: 45 + 3 + 2 = 50, and 50 + 4 reaches line 54
    PrnSummary(timeLine({point("0BT ", "100")}), baseCase(), cy("1"));
    ASSERT_EQ(printer.pages().size(), 2u);
    auto first = page(0);
    EXPECT_EQ(first[47], "   Unpaid tax                            100.00");
    EXPECT_EQ(first[48], "   Interest                                1.00");
    EXPECT_EQ(first.back(), "   Page  1 ");
    const std::vector<std::string> closing = {"                                 --------------", "",
                                              "   Total                                 101.00",
                                              "                                 =============="};
    EXPECT_EQ(page(1), heading("Summary") + closing + std::vector<std::string>(43, "") +
                           std::vector<std::string>{"   Page  2 "});
}

// A refused font is passed over, but having no printer at all goes to the error tail: one message
// with the error number and the routine's name, then ProgramEnded.
TEST_F(PrintedSummary, OtherErrorsEndInItsErrorTail) {
    const testutil::ScopedSeam noPrinter(setPrinter, nullptr);
    EXPECT_THROW(PrnSummary(timeLine({point("0BT ", "100")}), baseCase(), cy("1")), ProgramEnded);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_NE(
        msgs->shown[0].text.find("Error 482, Printer error, encountered.  Location of error: PrnSummary."),
        std::string::npos);
}
