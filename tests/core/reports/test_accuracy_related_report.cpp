/*
 * Checks the accuracy related penalty report in its two forms, the text for the screen and the
 * block sent to the printer. A test changes the case in gInit, hands a copy of it to AccRelPenText
 * or PrnAccRelPen, and compares the result with lines built by expectedScreen or expectedPrint.
 * The two forms break and indent their lines differently, so each has its own expected layout.
 * Printed pages pile up in the recording printer for the length of a test, which is why page
 * numbers are worked out from the count before each print.
 */
#include "penalty_report_fixture.h"

#include "reports/penalty_reports.h"

using namespace penreport;

namespace {

const std::string kTitle = "Accuracy Related Penalty Calculation";

// Right-justifies an amount in 14 columns: "0.20" gets ten leading blanks. The text must not
// exceed 14 characters, because the unsigned subtraction would wrap round to a huge blank count.
std::string amt(const char* a) {
    return std::string(14 - std::string(a).size(), ' ') + a;
}

class AccRelReport : public PenaltyReportTest {
  protected:
    // The base SetUp has to run first, since the values here are laid over the state it leaves.
    // The extended due date differs from the due date, so a test can tell which of the two a
    // report line used.
    void SetUp() override {
        PenaltyReportTest::SetUp();
        gInit.AccRel = kTrue;
        gInit.DueDate = D(4, 15, 2011);
        gInit.ExtDueDate = D(10, 17, 2011);
        gInit.AccRelAmt = M("10000");
        gInit.AccRelRate = 0.2f;
    }
    // Reads gInit at the moment of the call, so a test sets its fields first and may call this
    // again after each change. The report works on a copy.
    std::vector<std::string> screen() {
        InitRec c = gInit;
        return splitCrLf(AccRelPenText(c));
    }
    // Amounts and rate are padded to 14 columns from column 31 and end in column 44, under which
    // the 14 dashes after 30 blanks line up. The names come from the current gInit; the figures
    // and the date are passed in as finished text, so the expectation repeats none of the report's
    // arithmetic.
    std::vector<std::string> expectedScreen(const char* understated, const char* rate, const char* penalty,
                                            const char* from) const {
        return {
            gInit.Taxpayer.str(),
            gInit.SecondLine.str(),
            kTitle,
            "",
            "ACCURACY RELATED PENALTY:",
            "",
            "The Accuracy Related penalty, I.R.C. Sec. 6662, is calculated by taking the product of the "
            "penalty rate and the amount of understatement.  The amount of understatement is defined in "
            "I.R.C. Sec. 6664  .This penalty was part of the Revenue Reconciliation Act of 1989 and may be "
            "assessed for returns due after 1989. Interest runs on this penalty from the extended due date "
            "of the return.",
            "",
            at({{1, "Understated Taxes"}, {31, amt(understated)}}),
            at({{1, "Penalty Rate"}, {31, amt(rate)}}),
            std::string(30, ' ') + "--------------",
            "",
            at({{1, "Accuracy Related penalty"}, {31, amt(penalty)}}),
            std::string(30, ' ') + "==============",
            "",
            std::string("Interest runs from the due date, including extensions, of ") + from + "."};
    }
    // These are the twenty lines the report keeps together. Amounts fill columns 27 to 40; the
    // rate is not padded but placed at column 37, so its four characters also end in column 40. A
    // rate text of another length would break that alignment.
    std::vector<std::string> expectedPrint(const char* understated, const char* rate, const char* penalty,
                                           const char* from) const {
        return {"",
                "  ACCURACY RELATED PENALTY:",
                "",
                "  The Accuracy Related penalty, I.R.C. Sec. 6662, is calculated",
                "  by taking the product of the penalty rate and the amount of understatement.",
                "  The amount of understatement is defined in I.R.C. Sec. 6664.",
                "  This penalty was part of the Revenue Reconciliation Act of 1989 and may be",
                "  assessed for returns due after 1989. Interest runs on this penalty from",
                "  the extended due date of the return.",
                "",
                "",
                at({{3, "Understated Taxes"}, {27, amt(understated)}}),
                at({{3, "Penalty Rate"}, {37, rate}}),
                at({{27, "--------------"}}),
                "",
                at({{3, "Accuracy Related penalty"}, {27, amt(penalty)}}),
                at({{27, "=============="}}),
                "",
                "",
                std::string("  Interest runs from the due date, including extensions, of ") + from + "."};
    }
};

} // namespace

TEST_F(AccRelReport, ScreenText) {
    gInit.ExtDueDate = D(4, 15, 2011);
    EXPECT_EQ(screen(), expectedScreen("10,000.00", "0.20", "2,000.00", "04/15/2011"));
}

TEST_F(AccRelReport, PrintedBlockOfTwentyLines) {
    gInit.ExtDueDate = D(4, 15, 2011);
    // A font unlike the report's own is set beforehand, so the checks at the end can show that the
    // caller's font comes back after printing.
    printer.setFontName("Arial");
    printer.setFontSize(8);
    InitRec c = gInit;
    PrnAccRelPen(c);
    // 12 point Courier New: 272 twips a line, 52 lines on the page.
    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(
        page(0),
        fullPage(headingBlock(kTitle) + expectedPrint("10,000.00", "0.20", "2,000.00", "04/15/2011"), 52, 1));
    for (const auto& l : printer.pages()[0]) {
        EXPECT_EQ(l.font, "Courier New");
        EXPECT_EQ(l.size, 12.0f);
    }
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 8.0f);
    // The line count is back at zero, so the next report starts on a page of its own.
    EXPECT_EQ(nPrnLines, 0);
}

// The displayed rate and the rate used in the product must stay separate. For 10000 at 0.333 the
// text shows 0.33, yet the penalty is 3,330.00 and not the 3,300.00 that the shown rate would
// give; for 1000 at 0.125 it is 125.00 and not 120.00.
TEST_F(AccRelReport, RateShowsToCentsButThePenaltyUsesAllOfIt) {
    struct Case {
        const char* amount;
        Single rate;
        const char* shownRate;
        const char* understated;
        const char* penalty;
    };
    const Case cases[] = {
        {"10000", 0.333f, "0.33", "10,000.00", "3,330.00"}, // 0.333 as a Single is 0.33300000429...
        {"12345.67", 0.4f, "0.40", "12,345.67", "4,938.27"},
        {"-500", 0.2f, "0.20", "-500.00", "-100.00"},
        {"0", 0.2f, "0.20", "0.00", "0.00"},
        {"1000", 0.125f, "0.12", "1,000.00", "125.00"}, // a half cent of rate: to even, as on screen
    };
    for (const Case& k : cases) {
        gInit.AccRelAmt = M(k.amount);
        gInit.AccRelRate = k.rate;
        EXPECT_EQ(screen(), expectedScreen(k.understated, k.shownRate, k.penalty, "10/17/2011")) << k.amount;
        // Earlier passes of the loop leave their pages in the printer, so the new page has index
        // before and carries the number before + 1.
        const std::size_t before = printer.pages().size();
        InitRec c = gInit;
        PrnAccRelPen(c);
        ASSERT_EQ(printer.pages().size(), before + 1);
        EXPECT_EQ(page(before), fullPage(headingBlock(kTitle) + expectedPrint(k.understated, k.shownRate,
                                                                              k.penalty, "10/17/2011"),
                                         52, static_cast<int>(before) + 1))
            << k.amount;
    }
}

// Both EmptyDate and 0 count as no extension, and the sentence then falls back to DueDate,
// 04/15/2011 from SetUp.
TEST_F(AccRelReport, UnsetExtendedDueDateIsTheDueDateAsThePenaltysPoint) {
    gInit.ExtDueDate = EmptyDate;
    EXPECT_EQ(screen().back(), "Interest runs from the due date, including extensions, of 04/15/2011.");
    gInit.ExtDueDate = 0; // a date text that failed validation
    EXPECT_EQ(screen().back(), "Interest runs from the due date, including extensions, of 04/15/2011.");
}

TEST_F(AccRelReport, BlockIsNeverSplitAcrossPages) {
    // 30 lines already on the page: 37 + 20 reaches 52 - 6, so the block starts a new page.
    group(30, "Summary");
    // The count stands at 7 below a heading, so 30 printed lines bring it to 37; adding the 20 of
    // the block gives 57, well past the limit of 46.
    InitRec c = gInit;
    PrnAccRelPen(c);
    ASSERT_EQ(printer.pages().size(), 2u);
    // The first page is closed with its footer before the block's heading opens page 2.
    EXPECT_EQ(page(0).back(), "   Page  1 ");
    EXPECT_EQ(
        page(1),
        fullPage(headingBlock(kTitle) + expectedPrint("10,000.00", "0.20", "2,000.00", "10/17/2011"), 52, 2));
}

TEST_F(AccRelReport, PenaltyTooLargeForCurrencyIsReported) {
    // The largest Currency there is, multiplied by ten, cannot be held, so the product raises
    // error 6, overflow.
    gInit.AccRelAmt = Currency::fromRaw(INT64_MAX);
    gInit.AccRelRate = 10.0f;
    msgs->answer(MsgAnswer::No);
    InitRec c = gInit;
    EXPECT_THROW(AccRelPenText(c), ProgramEnded);
    // The fatal check comes first because the next line indexes the list. The message names the
    // routine DispAccRelPen, although the function called is AccRelPenText.
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_EQ(msgs->shown[0].text, ErrorQuestion(6, "DispAccRelPen"));
}
