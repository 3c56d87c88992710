#include "print_fixture.h"
#include "tests/scoped_state.h"

#include "reports/printer_font.h"

using namespace ard;

namespace {

// 60 lines of 12 point, 90 of 8 point.
class PageManager : public PrintFixture {
  protected:
    void SetUp() override {
        PrintFixture::SetUp();
        printer.setPageHeight(14400);
        printer.setLineHeight(12, 240);
        printer.setLineHeight(8, 160);
        printer.setFontSize(12);
    }
    const std::vector<std::string> heading(const std::string& title = "Title") const {
        return {"", "", "   H1", "   H2", "   " + title, ""};
    }
};

std::vector<std::string> repeat(int n, const std::string& s) {
    return std::vector<std::string>(n, s);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(PageManager, LinesPerPageIsPageOverLineHeight) {
    EXPECT_EQ(nLinesPerPage(), 60);
    printer.setFontSize(8);
    EXPECT_EQ(nLinesPerPage(), 90);
    printer.setLineHeight(8, 0);
    EXPECT_THROW(nLinesPerPage(), VbError); // division by zero passes to the caller
}

TEST_F(PageManager, FirstGroupPrintsTheHeadingBlock) {
    EXPECT_EQ(group(1), 1);
    EXPECT_EQ(nPrnLines, 8);
    EXPECT_EQ(group(2), 2);
    EXPECT_EQ(nPrnLines, 10);
    EXPECT_EQ(page(0), heading() + repeat(3, "row"));
}

TEST_F(PageManager, GroupThatFitsAboveThePageNumberLineStays) {
    group(40);
    group(3);
    ASSERT_EQ(nPrnLines, 50);
    EXPECT_EQ(group(3, "Next"), 2); // 53 < 54
    EXPECT_EQ(nPrnLines, 53);
    EXPECT_EQ(printer.pages().size(), 1u);
}

TEST_F(PageManager, GroupThatReachesThePageNumberLineBreaksThePage) {
    group(40);
    group(3);
    ASSERT_EQ(nPrnLines, 50);
    EXPECT_EQ(group(4, "Next"), 1); // 50 + 4 = 54 = N - 6
    EXPECT_EQ(nPrnLines, 11);
    EXPECT_EQ(page(0),
              heading() + repeat(43, "row") + repeat(4, "") + std::vector<std::string>{"   Page  1 "});
    EXPECT_EQ(page(0).size(), 54u);
    EXPECT_EQ(page(1), heading("Next") + repeat(4, "row"));
}

TEST_F(PageManager, GroupTallerThanTheRoomBelowAFreshHeadingStillBreaks) {
    printer.setPageHeight(40 * 240);
    EXPECT_EQ(group(30), 1); // 7 + 30 >= 34
    EXPECT_EQ(nPrnLines, 37);
    EXPECT_EQ(page(0), heading() + repeat(27, "") + std::vector<std::string>{"   Page  1 "});
    EXPECT_EQ(page(1), heading() + repeat(30, "row"));
}

TEST_F(PageManager, CountsOutsideTheRangeAreRefused) {
    group(5);
    for (int bad : {0, 41, -5, -201}) {
        EXPECT_EQ(PrnManager2(static_cast<Integer>(bad), "H1", "H2", "T"), 2);
        EXPECT_EQ(nPrnLines, 12);
    }
    ASSERT_EQ(msgs->shown.size(), 4u);
    EXPECT_EQ(msgs->shown[0].text, "0 lines passed to PrnManager2(). Please use between 1 and 40");
    EXPECT_EQ(msgs->shown[1].text, "41 lines passed to PrnManager2(). Please use between 1 and 40");
    EXPECT_EQ(msgs->shown[2].text, "-5 lines passed to PrnManager2(). Please use between 1 and 40");
    EXPECT_EQ(msgs->shown[0].title, "Error!");
    EXPECT_EQ(msgs->shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(msgs->shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(page(0).size(), 11u);
}

TEST_F(PageManager, Codes) {
    group(5);
    // -300 breaks the page and opens the next with headings.
    EXPECT_EQ(PrnManager2(-300, "H1", "H2", "Broken"), 1);
    EXPECT_EQ(nPrnLines, 7);
    EXPECT_EQ(page(0).size(), 54u);
    EXPECT_EQ(page(0).back(), "   Page  1 ");
    EXPECT_EQ(page(1), heading("Broken"));
    // -400 forgets the page without printing.
    EXPECT_EQ(PrnManager2(-400, "", "", ""), 1);
    EXPECT_EQ(nPrnLines, 0);
    EXPECT_EQ(printer.pages().size(), 2u);
    // -200 on no page: a page of N - 6 empty lines and the page number.
    EXPECT_EQ(PrnManager2(-200, "", "", ""), 1);
    EXPECT_EQ(nPrnLines, 0);
    EXPECT_EQ(page(1), heading("Broken") + repeat(54, "") + std::vector<std::string>{"   Page  2 "});
    EXPECT_EQ(PrnManager2(-200, "", "", ""), 1);
    EXPECT_EQ(page(2), repeat(54, "") + std::vector<std::string>{"   Page  3 "});
}

TEST_F(PageManager, EndOfDocument) {
    // With no page open only the document ends: nothing was printed, nothing is sent.
    EXPECT_EQ(PrnManager2(-100, "", "", ""), 1);
    EXPECT_EQ(printer.jobsSent(), 0);
    EXPECT_TRUE(printer.pages().empty());

    group(3);
    EXPECT_EQ(PrnManager2(-100, "", "", ""), 1);
    EXPECT_EQ(nPrnLines, 0);
    EXPECT_EQ(printer.jobsSent(), 1);
    ASSERT_EQ(printer.pages().size(), 1u); // the page asked for after the number is never begun
    EXPECT_EQ(page(0).back(), "   Page  1 ");
    EXPECT_EQ(printer.page(), 1);
}

TEST_F(PageManager, PageNumbersRunOnThroughTheJob) {
    // A first report of two pages, then a second one: its first page is page 3.
    group(40, "Inputs");
    group(20, "Inputs");
    PrnManager2(-200, "H1", "H2", "Inputs");
    group(3, "Summary From 1/1/2015 to 1/1/2016");
    PrnManager2(-200, "H1", "H2", "Summary");
    ASSERT_EQ(printer.pages().size(), 3u);
    EXPECT_EQ(page(0).back(), "   Page  1 ");
    EXPECT_EQ(page(1).back(), "   Page  2 ");
    EXPECT_EQ(page(2)[4], "   Summary From 1/1/2015 to 1/1/2016");
    EXPECT_EQ(page(2).back(), "   Page  3 ");
    // Every page number stands on line N - 6.
    for (std::size_t p = 0; p < 3; ++p)
        EXPECT_EQ(page(p).size(), 54u) << p;
    // A new job numbers from 1 again.
    printer.endDoc();
    group(1);
    PrnManager2(-200, "", "", "");
    EXPECT_EQ(page(3).back(), "   Page  1 ");
}

// Twelve- and eight-point lines on one page: breaks follow the space the lines take, so no
// line stands below the sheet, whatever the order of the sizes.
TEST_F(PageManager, MixedSizesNeverRunOffTheSheet) {
    struct Step {
        Single size;
        int groups;
        int lines;
    };
    const std::vector<std::vector<Step>> runs = {
        {{12, 30, 1}, {8, 60, 1}}, // 12 point first: 8-point lines must not fill 90
        {{8, 70, 1}, {12, 20, 1}}, // 8 point first, then 12
        {{12, 10, 3}, {8, 10, 4}, {12, 5, 2}, {8, 20, 1}},
        {{8, 2, 40}, {12, 3, 4}, {8, 1, 30}, {12, 10, 1}},
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        RecordingPrinter rec(14400);
        rec.setLineHeight(12, 240);
        rec.setLineHeight(8, 160);
        const testutil::ScopedSeam paper(setPrinter, &rec);
        PrnManager2(-400, "", "", "");
        for (const auto& step : runs[r]) {
            rec.setFontSize(step.size);
            for (int g = 0; g < step.groups; ++g) {
                PrnManager2(static_cast<Integer>(step.lines), "H1", "H2", "T");
                for (int i = 0; i < step.lines; ++i)
                    rec.print({"row"});
            }
        }
        PrnManager2(-200, "", "", "");
        EXPECT_EQ(rec.linesOffSheet(), 0) << "run " << r;
        for (const auto& pg : rec.pages()) {
            ASSERT_FALSE(pg.empty());
            EXPECT_EQ(pg.back().text.rfind("   Page ", 0), 0u) << "run " << r;
        }
    }
}

TEST_F(PageManager, EightPointLinesAfterTwelvePointBreakWhereTheSpaceEnds) {
    group(30); // 7 + 30 lines of 12 point: 8,880 of 14,400
    printer.setFontSize(8);
    int rows = 0;
    while (group(1, "T", "small") == 2)
        ++rows;
    // Room above the 8-point page number line: 84 x 160 = 13,440. A 28th row (13,360) would
    // leave half a line, so the page ends after 27 (13,200) with a line to spare.
    EXPECT_EQ(rows, 27);
    const auto& first = printer.pages().at(0);
    EXPECT_EQ(first.size(), 6u + 30 + 27 + 1 + 1);
    EXPECT_EQ(first.back().text, "   Page  1 ");
    EXPECT_LE(first.back().top + 160, 14400);
    EXPECT_EQ(printer.linesOffSheet(), 0);
}

// Pages that mix 12- and 8-point lines and end near the foot: the page number keeps an empty
// line above it, also when the page ends in a larger font than its last lines.
TEST_F(PageManager, PageNumberKeepsABlankLineAboveItOnMixedPages) {
    struct Step {
        Single size;
        int rows; // groups of one line
    };
    struct Case {
        std::vector<Step> steps;
        Single closing;  // the font in effect when the page is ended
        int rowsOnPage;  // rows that stand on the first page
        int emptyAtFoot; // empty lines between the last row and the number
    } cases[] = {
        {{{12, 30}, {8, 27}}, 8, 57, 1},  // 13,200 of 13,440 taken: one 8-point line free
        {{{12, 30}, {8, 40}}, 8, 57, 1},  // the 28th row goes to the next page
        {{{8, 70}, {12, 5}}, 12, 71, 1},  // 12,560 of 12,960: the second 12-point row breaks
        {{{12, 30}, {8, 27}}, 12, 57, 1}, // ended in 12 point with less than a 12-point line free
        {{{12, 46}}, 12, 46, 1},          // one font: the page fills as ever, N - 14 rows
        {{{8, 76}}, 8, 76, 1},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(n);
        RecordingPrinter rec(14400);
        rec.setLineHeight(12, 240);
        rec.setLineHeight(8, 160);
        const testutil::ScopedSeam paper(setPrinter, &rec);
        PrnManager2(-400, "", "", "");
        for (const auto& step : c.steps) {
            rec.setFontSize(step.size);
            for (int i = 0; i < step.rows; ++i) {
                PrnManager2(1, "H1", "H2", "T");
                rec.print({"row"});
            }
        }
        rec.setFontSize(c.closing);
        PrnManager2(-200, "", "", "");
        const auto& first = rec.pages().at(0);
        int rows = 0;
        for (const auto& l : first)
            rows += l.text == "row";
        EXPECT_EQ(rows, c.rowsOnPage);
        ASSERT_GE(first.size(), 6u + rows + 1);
        EXPECT_EQ(first.size(), 6u + rows + c.emptyAtFoot + 1);
        EXPECT_EQ(first[6 + rows - 1].text, "row");
        EXPECT_EQ(first.back().text, "   Page  1 ");
        for (const auto& pg : rec.pages()) {
            ASSERT_GE(pg.size(), 2u);
            EXPECT_EQ(pg.back().text.rfind("   Page ", 0), 0u);
            EXPECT_EQ(pg[pg.size() - 2].text, "");
        }
        EXPECT_EQ(rec.linesOffSheet(), 0);
    }
}

TEST_F(PageManager, ErrorsEndInTheErrorTail) {
    const testutil::ScopedSeam noPrinter(setPrinter, nullptr);
    try {
        PrnManager2(1, "", "", "");
        FAIL();
    } catch (const ProgramEnded&) {
    }
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_NE(
        msgs->shown[0].text.find("Error 482, Printer error, encountered.  Location of error: PrnManager2()."),
        std::string::npos);
}

TEST_F(PageManager, FontsAreSavedAndRestored) {
    printer.setFontName("Arial");
    printer.setFontSize(10);
    FontRec saved;
    SetNewFont("Courier New", 8, saved);
    EXPECT_EQ(saved.Name, "Arial");
    EXPECT_EQ(saved.Size, 10);
    EXPECT_EQ(printer.fontName(), "Courier New");
    EXPECT_EQ(printer.fontSize(), 8);
    SetOldFont(saved);
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 10);

    // A font the printer refuses is passed over; the size is still set.
    printer.refuseFont("Missing");
    FontRec other;
    SetNewFont("Missing", 12, other);
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 12);
    EXPECT_TRUE(msgs->shown.empty());
}

TEST(PrinterLine, ItemsAndColumns) {
    RecordingPrinter p;
    p.print({"ab", Spc(3), "c"});
    p.print({Num(3), Num(-42), "x"});
    p.print({});
    p.print({"abc", Tab(6), "d", Tab(2), "e"}); // Tab behind the position goes to the next line
    p.print({Tab(0), "f"}, LineEnd::Stay);
    EXPECT_EQ(p.column(), 2);
    p.print({Tab(4), "g"});
    std::vector<std::string> lines;
    for (const auto& l : p.pages().at(0))
        lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab   c", " 3 -42 x", "", "abc  d", " e", "f  g"}));
}

TEST(PrinterLine, PagesAreBegunOnlyByALine) {
    RecordingPrinter p;
    p.print({"one"});
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    p.print({"two"}, LineEnd::Stay);
    p.newPage(); // the open line is printed where it stands
    p.endDoc();
    EXPECT_EQ(p.page(), 1);
    EXPECT_EQ(p.jobsSent(), 1);
    EXPECT_EQ(p.text(), "one\n\ftwo\n");
    p.endDoc();
    EXPECT_EQ(p.jobsSent(), 1);
}
