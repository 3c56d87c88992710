// The printed Inputs report: the labelled lines and their conditional groups, the three
// tables with their fonts and columns, a payments table across pages, and its error tails.
#include "print_fixture.h"
#include "test_util.h"
#include "tests/scoped_state.h"

#include "case/date.h"
#include "reports/print_inputs.h"

#include <algorithm>

using namespace ard;

namespace {

using Lines = std::vector<std::string>;

// The left operand is taken by value, so the copy is extended and the caller's list stays as it
// was. That lets the constant blocks below be joined in chains.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Takes the parts in the order the report prints them and turns them round for DateSerial: D(4,
// 15, 2017) is the day printed as 4/15/2017.
Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
// Amounts come from text, so a value such as 2345.675 does not pass through a float on its way
// into the case.
Currency M(const char* text) {
    return Currency::fromText(text);
}

// Builds an expected table row field by field, so a test names the print column of each field
// instead of counting blanks. Columns count from 1, and a col of 0 would wrap round.
struct Row {
    std::string s;
    Row& at(std::size_t col, const std::string& text) {
        // The row must reach the end of the field before replace, which throws when its position
        // lies past the end. After at(4, "Assessed charge ") the row has 19 characters; at(22,
        // "05/01/2017") first widens it to 31, then writes from index 21. A row already long
        // enough keeps its length.
        if (s.size() < col - 1 + text.size()) s.resize(col - 1 + text.size(), ' ');
        s.replace(col - 1, text.size(), text);
        return *this;
    }
};

// 12 point: 60 lines a page; 8 point: 90.
class PrintInputsTest : public PrintFixture {
  protected:
    void SetUp() override {
        PrintFixture::SetUp();
        gProgramDir = dir.str();
        printer.setPageHeight(14400);
        printer.setLineHeight(12, 240);
        printer.setLineHeight(8, 160);
        // The case lives in globals that outlast a test, so it is cleared before the fields below
        // are filled. Clearing later would wipe them, and without it one test's payments or flags
        // would show up in the next.
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.Taxpayer = "Pat Example";
        gInit.SecondLine = "Form 1040, 2016";
        gInit.DueDate = D(4, 15, 2017);
        gInit.StartPt.PtDate = D(4, 15, 2017);
        gInit.StartPt.Tax = M("1234.5");
        gInit.StopPt.PtDate = D(3, 31, 2018);
    }
    // Every printed line of every page, the page number lines left out.
    Lines allText() const {
        // Pages are flattened in printing order, so a smaller index means printed earlier, even
        // across a page break. The table order test relies on this.
        Lines out;
        for (const auto& p : printer.pages())
            for (const auto& l : p)
                out.push_back(l.text);
        return out;
    }
    bool has(const std::string& line) const {
        Lines all = allText();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // Gives the first line that begins with the prefix, with its font size, or nullptr when there
    // is none. rfind from position 0 can match only at the start of the line, so leading blanks
    // are part of the prefix.
    const RecordingPrinter::Line* find(const std::string& prefix) const {
        for (const auto& p : printer.pages())
            for (const auto& l : p)
                if (l.text.rfind(prefix, 0) == 0) return &l;
        return nullptr;
    }
    // Adds one payment from its three applied parts. The amount is their sum, so it cannot
    // disagree with them: 1000, 25.5 and 10.25 give the 1,035.75 expected in the table test.
    void addPmt(const char* desc, Date d, const char* tax, const char* pen, const char* intr, char method) {
        PmtRec p;
        p.Desc = desc;
        p.PmtDate = d;
        p.ToTax = M(tax);
        p.ToPen = M(pen);
        p.ToInt = M(intr);
        p.Amount = p.ToTax + p.ToPen + p.ToInt;
        p.Method = std::string(1, method);
        // With a count of 0, whatever the list still holds is no payment of the case. It is
        // dropped so that the first payment added becomes the first element.
        if (gInit.nPmts == 0) gPmts.clear();
        gPmts.push_back(p);
        // The count is taken from the list after each addition, because the case keeps the two
        // separately and they have to agree.
        gInit.nPmts = static_cast<Integer>(gPmts.size());
    }
    testutil::TempDir dir;
};

// Shared by the table's first page and its continuation pages, so both are held to the same three
// heading lines.
const Lines kPmtHead = {
    "                      DATE",
    "                       OF            PAYMENT     APPLIED TO     APPLIED TO     APPLIED TO",
    "   DESCRIPTION       PAYMENT          AMOUNT        TAX          PENALTIES      INTEREST   METHOD",
};

} // namespace

// No penalties, payments, charges or deposits: groups 1, 3, 6, 8, 10, 12 and 14 only.
TEST_F(PrintInputsTest, PlainCaseOnOnePage) {
    // A font and size the report does not print this page in, so the checks at the end can tell
    // that both were put back.
    printer.setFontName("Arial");
    printer.setFontSize(10);
    PrintInputs();
    // PrintInputs leaves the job open so that other reports can follow on it; ending it is up to
    // the caller.
    printer.endDoc();
    ASSERT_EQ(printer.pages().size(), 1u);
    // The two names were set without padding but are printed filled with blanks to a fixed width,
    // so the trailing blanks are part of the expected text.
    const Lines body = {"   Taxpayer: Pat Example                                         ",
                        "   Optional Second Line: Form 1040, 2016                                     ",
                        "",
                        "   Date Due: 4/15/2017",
                        "   Initially An Overstatement: No",
                        "   Initial Balance: 1,234.50",
                        "   Use Tax Motivated Interest Rates: No",
                        "   Are There Any Penalties: No",
                        "   Are There Any Partial Payments: No",
                        "   Calculation Start Date: 4/15/2017",
                        "   Calculation Stop Date: 3/31/2018",
                        "",
                        "   Calculate Failure To File Penalty: No",
                        "   Calculate Failure To Pay Penalty: No",
                        "",
                        "   Calculate Other Penalty: No",
                        "   Calculate Accuracy Related Penalty: No",
                        "",
                        "   Use Corporate Underpayment Rate: No",
                        "   Use Corporate Overpayment Rate: No",
                        "",
                        "   Number of Days Before Chk Date Refund Interest Stops: 0",
                        ""};
    const Lines heading = {"",
                           "",
                           "   Pat Example                                         ",
                           "   Form 1040, 2016                                     ",
                           "   Inputs",
                           ""};
    // The page comes to 54 lines: 6 of heading, 23 of body, 24 empty ones and the page number. The
    // 7 subtracted is the heading plus the page number line, so a line added to body must change
    // the 23 as well.
    EXPECT_EQ(page(0), (heading + body + Lines(54 - 7 - 23, "") + Lines{"   Page  1 "}));
    for (const auto& l : printer.pages()[0])
        EXPECT_EQ(l.size, 12);
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_EQ(printer.fontSize(), 10);
    // The line count is shared between reports, so it has to be back at 0 when this one is done.
    EXPECT_EQ(nPrnLines, 0);
}

TEST_F(PrintInputsTest, ConditionalGroupsAndValueTexts) {
    struct Case {
        const char* name;
        void (*set)(InitRec&);
        Lines present;
        Lines absent;
    } cases[] = {
        {"failure to file",
         [](InitRec& c) { c.FtoFile = -1, c.FtoFAssess = D(5, 1, 2018), c.FiledDate = D(6, 1, 2017); },
         {"   Calculate Failure To File Penalty: Yes", "   Date Failure To File Assessed: 5/1/2018",
          "   Date Filed: 6/1/2017"},
         {}},
        {"failure to pay with 6651(d)(1)",
         [](InitRec& c) {
             // The amount on the return is printed plainly as 1500, without the separators and
             // decimals of the initial balance. The next case sets the same 6651(d)(1) fields
             // without FtoPay and expects their lines to be absent: the group hangs on FtoPay
             // first.
             c.FtoPay = -1, c.FtoPAssess = D(5, 1, 2018), c.AmtOnRet = M("1500"), c.FtoP6651d1 = -1,
             c.FtoP6651d1Start = D(9, 1, 2017);
         },
         {"   Date Failure To Pay Assessed: 5/1/2018", "   Unpaid Tax Shown On Return: 1500",
          "   Calculate Failure To Pay 6651(d)(1) Penalty: Yes",
          "   Date of Failure To Pay Switched to 1%: 9/1/2017"},
         {}},
        {"6651(d)(1) without failure to pay",
         [](InitRec& c) { c.FtoP6651d1 = -1, c.FtoP6651d1Start = D(9, 1, 2017), c.AmtOnRet = M("1500"); },
         {"   Calculate Failure To Pay Penalty: No"},
         {"   Calculate Failure To Pay 6651(d)(1) Penalty: Yes",
          "   Date of Failure To Pay Switched to 1%: 9/1/2017", "   Unpaid Tax Shown On Return: 1500"}},
        {"accuracy related",
         [](InitRec& c) { c.AccRel = -1, c.AccRelAmt = M("2345.675"); },
         {"   Calculate Accuracy Related Penalty: Yes",
          "   Accuracy Related Penalty Underpayment Amount: 2345.675",
          "   Accuracy Related Penalty Rate: .20"},
         {}},
        {"corporate rates",
         [](InitRec& c) {
             // The 3 shows that a flag counts as Yes when it is not zero, not only when it is -1.
             c.CorpUPRate = -1, c.CorpUPStart = D(1, 1, 2018), c.CorpOPRate = 3,
             c.CorpOPStart = D(2, 1, 2018);
         },
         {"   Use Corporate Underpayment Rate: Yes", "   Start Corporate Underpayment Rate: 1/1/2018",
          "   Use Corporate Overpayment Rate: Yes", "   Start Corporate Overpayment Rate: 2/1/2018"},
         {}},
        {"overpayment",
         [](InitRec& c) { c.Overpayment = -1, c.StartPt.Tax = M("-1234.5"); },
         {"   Initially An Overstatement: Yes", "   Initial Balance: -1,234.50"},
         {}},
        {"extended due date, suspension and restart",
         [](InitRec& c) {
             // The restart date needs a suspension date to be printed; the two cases after this
             // one set it without one. They also show that date 0 counts as unset here, whereas
             // the due date is printed even when empty, as 4/14/1810.
             c.ExtDueDate = D(10, 15, 2017), c.SuspDate = D(11, 1, 2017), c.RestartDate = D(12, 1, 2017),
             c.StopDays = 30;
         },
         {"   Extended Due Date: 10/15/2017", "   Date Interest Suspended: 11/1/2017",
          "   Date Interest Restarted: 12/1/2017",
          "   Number of Days Before Chk Date Refund Interest Stops: 30"},
         {}},
        {"dates of 0 are unset",
         [](InitRec& c) { c.ExtDueDate = 0, c.SuspDate = 0, c.RestartDate = D(12, 1, 2017); },
         {},
         {"   Extended Due Date: 12/30/1899", "   Date Interest Suspended: 12/30/1899",
          "   Date Interest Restarted: 12/1/2017"}},
        {"restart without suspension",
         [](InitRec& c) { c.RestartDate = D(12, 1, 2017); },
         {},
         {"   Date Interest Restarted: 12/1/2017"}},
        {"an unconditional empty date",
         [](InitRec& c) { c.DueDate = EmptyDate, c.AnyPenalties = -1, c.TaxMotivated = 1; },
         {"   Date Due: 4/14/1810", "   Are There Any Penalties: Yes",
          "   Use Tax Motivated Interest Rates: Yes"},
         {}},
    };
    for (const auto& c : cases) {
        RecordingPrinter rec;
        // Declared after rec, so it is destroyed first and the printer is switched back while rec
        // still exists.
        const testutil::ScopedSeam paper(setPrinter, &rec);
        // Puts the fixture's case back after each turn. Otherwise FtoPay would still be -1 from
        // the second case when the third expects a No.
        const testutil::ScopedValue keep(gInit);
        c.set(gInit);
        PrintInputs();
        rec.endDoc();
        // Collected from rec here because allText reads the fixture's own printer, which takes no
        // part in this test.
        Lines all;
        for (const auto& p : rec.pages())
            for (const auto& l : p)
                all.push_back(l.text);
        for (const auto& l : c.present)
            EXPECT_NE(std::find(all.begin(), all.end(), l), all.end()) << c.name << ": " << l;
        for (const auto& l : c.absent)
            EXPECT_EQ(std::find(all.begin(), all.end(), l), all.end()) << c.name << ": " << l;
    }
}

// Two decimals, with no zero before the point for rates below 1: 0.2 gives .20, but 1.5 gives
// 1.50.
TEST(PrintInputsValues, TheRatePattern) {
    EXPECT_EQ(accRelRateText(0.2f), ".20");
    EXPECT_EQ(accRelRateText(0.4f), ".40");
    EXPECT_EQ(accRelRateText(0.0f), ".00");
    EXPECT_EQ(accRelRateText(1.5f), "1.50");
}

// The tables come in the order charges, payments, deposits whatever the order of entry; the
// charge and payment rows stand in 8 point, the payments title and the deposit rows in 12.
TEST_F(PrintInputsTest, TablesInTheirOrderColumnsAndFonts) {
    // Entered as deposit, payment, charge, which differs from the printed order, so the order
    // found below cannot come from the order of entry.
    gDeps.clear();
    DepRec dep;
    dep.DueDate = D(1, 15, 2017);
    dep.AssessDate = D(3, 1, 2018);
    // Three decimals on purpose: the table rounds to cents and shows 12,345.68.
    dep.ReqDeposit = M("12345.678");
    gDeps.push_back(dep);
    gInit.nDeposits = 1;
    addPmt("First payment   ", D(6, 30, 2017), "1000", "25.5", "10.25", 'A');
    gChrgs.clear();
    ChrgRec ch;
    ch.Desc = "Assessed charge ";
    ch.LiabDate = D(5, 1, 2017);
    ch.IntStartDate = D(5, 15, 2017);
    ch.Amount = M("-987.65");
    gChrgs.push_back(ch);
    gInit.nCharges = 1;

    PrintInputs();
    printer.endDoc();
    const Lines all = allText();
    // A line that is not found gives all.size(). With deposits inside the list, the two
    // comparisons after it also prove that the other titles were found.
    auto index = [&](const std::string& l) {
        return static_cast<long>(std::find(all.begin(), all.end(), l) - all.begin());
    };
    const long charges = index("   Other Additions To Tax or Penalties:");
    const long payments = index("   Payments:");
    const long deposits = index("   Payroll Deposit Liabilities:");
    ASSERT_LT(deposits, static_cast<long>(all.size()));
    EXPECT_LT(charges, payments);
    EXPECT_LT(payments, deposits);

    const Lines chargeBlock = {
        "",
        "   Other Additions To Tax or Penalties:",
        "",
        "",
        "                        DATE       DATE",
        "                         OF      INTEREST      AMOUNT OF",
        "   DESCRIPTION        LIABILITY   STARTS         CHARGE",
        Row{}.at(4, "Assessed charge ").at(22, "05/01/2017").at(33, "05/15/2017").at(44, "       -987.65").s};
    // Eight lines are compared: the empty line before the title, the title, two empty lines, three
    // column headings and the row. The other two tables are cut out the same way.
    EXPECT_EQ(Lines(all.begin() + charges - 1, all.begin() + charges + 7), chargeBlock);
    const Lines pmtBlock = Lines{"", "   Payments:", "", ""} + kPmtHead +
                           Lines{Row{}
                                     .at(4, "First payment   ")
                                     .at(20, "06/30/2017")
                                     .at(31, "      1,035.75")
                                     .at(46, "      1,000.00")
                                     .at(61, "         25.50")
                                     .at(76, "         10.25")
                                     .at(94, "A")
                                     .s};
    EXPECT_EQ(Lines(all.begin() + payments - 1, all.begin() + payments + 7), pmtBlock);
    const Lines depBlock = {"",
                            "   Payroll Deposit Liabilities:",
                            "",
                            "",
                            "         DATE      PENALTY        PAYROLL",
                            "          OF      ASSESSMENT      DEPOSIT",
                            "       LIABILITY    DATE         LIABILITY",
                            Row{}.at(7, "01/15/2017").at(19, "03/01/2018").at(31, "     12,345.68").s};
    EXPECT_EQ(Lines(all.begin() + deposits - 1, all.begin() + deposits + 7), depBlock);

    EXPECT_EQ(find("   Other Additions")->size, 8);
    EXPECT_EQ(find("   Assessed charge")->size, 8);
    EXPECT_EQ(find("   Payments:")->size, 12);
    // The prefix has to reach into the second column, since the charges table has a heading that
    // also starts with DESCRIPTION and is printed earlier.
    EXPECT_EQ(find("   DESCRIPTION       PAYMENT")->size, 8);
    EXPECT_EQ(find("   First payment")->size, 8);
    EXPECT_EQ(find("   Payroll Deposit")->size, 12);
    EXPECT_EQ(find("      01/15/2017")->size, 12);
    EXPECT_EQ(printer.linesOffSheet(), 0);
}

// A payments table longer than the page goes on after the heading block, an empty line and
// the three column headings.
TEST_F(PrintInputsTest, PaymentsTableAcrossPages) {
    // 120 rows exceed the 90 lines that an 8 point page can hold, so the table has to break. The
    // date moves on a day with each row.
    for (int i = 0; i < 120; ++i)
        addPmt("Installment     ", D(5, 1, 2017) + i, "10", "0", "0", ' ');
    PrintInputs();
    printer.endDoc();
    ASSERT_GE(printer.pages().size(), 3u);
    EXPECT_EQ(printer.linesOffSheet(), 0);
    int rows = 0;
    for (std::size_t p = 0; p < printer.pages().size(); ++p) {
        const Lines pg = page(p);
        EXPECT_EQ(pg.back(), "   Page  " + std::to_string(p + 1) + " ");
        EXPECT_EQ(pg[4], "   Inputs");
        rows += static_cast<int>(std::count_if(
            pg.begin(), pg.end(), [](const std::string& l) { return l.rfind("   Installment", 0) == 0; }));
        // The first page is left out because the labelled lines follow its heading there. On later
        // pages indexes 0 to 5 are the heading block, 6 the empty line, 7 to 9 the column headings
        // and 10 the first row.
        if (p > 0) {
            EXPECT_EQ(Lines(pg.begin() + 6, pg.begin() + 10), (Lines{""} + kPmtHead)) << "page " << p + 1;
            // Each continuation page must carry at least one payment, so no page is begun for
            // headings alone.
            EXPECT_EQ(pg[10].substr(3, 16), "Installment     ");
        }
    }
    // Counted over all pages, this shows that no row is lost or printed twice at a page break.
    EXPECT_EQ(rows, 120);
}

// Only the payments table passes over a printer that refuses its font (with the other
// printouts, in test_refused_font.cpp); the rest of the report reports the refusal like any
// other error.
TEST_F(PrintInputsTest, RefusedFontEndsTheRestOfTheReport) {
    addPmt("First payment   ", D(6, 30, 2017), "1000", "0", "0", ' ');
    printer.refuseFont("Courier New");
    EXPECT_THROW(PrintInputs(), ProgramEnded);
    // Stops the test here if nothing was shown, since the next check reads the first message.
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_NE(msgs->shown[0].text.find("Error 380, Invalid property value, encountered.  Location of error: "
                                       "PrintInputs."),
              std::string::npos)
        << msgs->shown[0].text;
}
