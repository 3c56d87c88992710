/*
 * Checks the plain text listing of a case's inputs, along with the Yes/No wording and the box that
 * chooses reports. The listing tests start from a reset case, set the fields of interest, split
 * the result of InputsText at its line ends and compare whole lists or look for single lines. Some
 * lines are written for any case, others only when their flag or date is set, and the tests cover
 * both sides. No fixture is used here, so a test that changes a global has to put it back itself.
 */
#include "case/amount_text.h"
#include "case/date.h"
#include "case/globals.h"
#include "reports/bool_yes_no.h"
#include "reports/inputs_text.h"
#include "reports/report_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ard;

namespace {

// Each CR LF ends a line and does not start another, so a text ending in one gives no extra empty
// entry, while blank lines in between are kept: "a", CR LF, CR LF gives "a" and "".
std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find("\r\n", at);
        if (end == std::string::npos) {
            // A last line without its CR LF gets a visible mark, so that comparing the lists fails
            // where the terminator is lost.
            lines.push_back(text.substr(at) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The state ClearInputs leaves: NUL texts, every date EmptyDate.
InitRec resetCase() {
    // The three tables are here only because ClearInputs takes them; they are dropped on return
    // and just the case is kept.
    VbList<PmtRec> p;
    VbList<ChrgRec> ch;
    VbList<DepRec> d;
    InitRec c = zeroedInitRec();
    ClearInputs(p, ch, d, c);
    return c;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& l) {
    for (const auto& x : lines)
        if (x == l) return true;
    return false;
}

// Searching backwards from position 0 can match only at the very start, so this tests a prefix and
// ignores the text further on. It is used to show that a line is absent whatever its value would
// be.
bool hasPrefix(const std::vector<std::string>& lines, const std::string& p) {
    for (const auto& x : lines)
        if (x.rfind(p, 0) == 0) return true;
    return false;
}

} // namespace

// Flags are set to -1 for true, but a value such as 3 must read as Yes too; only zero is No.
TEST(BoolYesNo, AnyNonZeroIsYes) {
    EXPECT_EQ(BoolYesNo(-1), "Yes");
    EXPECT_EQ(BoolYesNo(3), "Yes");
    EXPECT_EQ(BoolYesNo(0), "No");
}

TEST(InputsText, ResetCaseShowsTheAlwaysLinesOnly) {
    const InitRec c = resetCase();
    const std::string text = InputsText(c);
    // Guards the substr below, whose start would wrap round on a text shorter than two characters.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const auto lines = splitCrLf(text);
    // The due, start and stop dates are listed even when unset, and EmptyDate then shows as
    // 4/14/1810; the extended due date and the suspension dates are left out instead. The two
    // names are fixed at 52 characters and still hold NULs, which the text passes on unchanged.
    const std::vector<std::string> expected = {
        "Taxpayer: " + std::string(52, '\0'),
        "Optional Second Line: " + std::string(52, '\0'),
        "",
        "Date Due: 4/14/1810",
        "Initially An Overstatement: No",
        "Use Tax Motivated Interest Rates: No",
        "Are There Any Penalties: No",
        "Are There Any Partial Payments: No",
        "Calculation Start Date: 4/14/1810",
        "Calculation Stop Date: 4/14/1810",
        "",
        "Calculate Failure To File Penalty: No",
        "Calculate Failure To Pay Penalty: No",
        "",
        "Calculate Other Penalty: No",
        "Calculate Accuracy Related Penalty: No",
        "",
        "Use Corporate Underpayment Rate: No",
        "Use Corporate Overpayment Rate: No",
        "",
        "Number of Days Before Chk Date Refund Interest Stops: 0",
        "",
    };
    EXPECT_EQ(lines, expected);
}

// With every selection on, this pins the order of the lines and the place of each blank line.
// Dates appear here without leading zeros, unlike those in the printed penalty reports.
TEST(InputsText, FullCaseInOrder) {
    InitRec c = resetCase();
    c.Taxpayer = "John Q. Sample";
    c.SecondLine = "Form 1040";
    c.DueDate = DateSerial(2015, 4, 15);
    c.Overpayment = -1;
    c.TaxMotivated = -1;
    c.AnyPenalties = -1;
    // The listing asks only whether there are partial payments, so a count of 2 comes out as Yes.
    c.nPmts = 2;
    c.StartPt.PtDate = DateSerial(2015, 4, 15);
    c.StopPt.PtDate = DateSerial(2018, 6, 30);
    c.FtoFile = -1;
    c.FtoFAssess = DateSerial(2016, 1, 4);
    c.FiledDate = DateSerial(2015, 9, 1);
    c.FtoPay = -1;
    c.FtoPAssess = DateSerial(2016, 2, 5);
    // The listing uses the plain number, not the report format: 1234.50 appears as 1234.5, with no
    // grouping, padding or trailing zero.
    c.AmtOnRet = Currency::fromText("1234.50");
    c.FtoP6651d1 = -1;
    c.FtoP6651d1Start = DateSerial(2017, 3, 1);
    c.OtherPen = -1;
    c.AccRel = -1;
    c.AccRelAmt = Currency::fromText("1000");
    c.AccRelRate = 0.2f;
    c.CorpUPRate = -1;
    c.CorpUPStart = DateSerial(2016, 1, 1);
    c.CorpOPRate = -1;
    c.CorpOPStart = DateSerial(2016, 7, 1);
    c.ExtDueDate = DateSerial(2015, 10, 15);
    c.StopDays = 45;
    c.SuspDate = DateSerial(2016, 5, 1);
    c.RestartDate = DateSerial(2016, 8, 1);
    // An assigned name is filled with blanks to its 52 characters: 14 + 38 for the first and 9 +
    // 43 for the second.
    const std::vector<std::string> expected = {
        "Taxpayer: John Q. Sample" + std::string(38, ' '),
        "Optional Second Line: Form 1040" + std::string(43, ' '),
        "",
        "Date Due: 4/15/2015",
        "Initially An Overstatement: Yes",
        "Use Tax Motivated Interest Rates: Yes",
        "Are There Any Penalties: Yes",
        "Are There Any Partial Payments: Yes",
        "Calculation Start Date: 4/15/2015",
        "Calculation Stop Date: 6/30/2018",
        "",
        "Calculate Failure To File Penalty: Yes",
        "Date Failure To File Assessed: 1/4/2016",
        "Date Filed: 9/1/2015",
        "Calculate Failure To Pay Penalty: Yes",
        "Date Failure To Pay Assessed: 2/5/2016",
        "Unpaid Tax Shown On Return: 1234.5",
        "Calculate Failure To Pay 6651(d)(1) Penalty: Yes",
        "Date of Failure To Pay Switched to 1%: 3/1/2017",
        "",
        "Calculate Other Penalty: Yes",
        "Calculate Accuracy Related Penalty: Yes",
        "Accuracy Related Penalty Underpayment Amount: 1000",
        "Accuracy Related Penalty Rate: 0.2",
        "",
        "Use Corporate Underpayment Rate: Yes",
        "Start Corporate Underpayment Rate: 1/1/2016",
        "Use Corporate Overpayment Rate: Yes",
        "Start Corporate Overpayment Rate: 7/1/2016",
        "",
        "Extended Due Date: 10/15/2015",
        "Number of Days Before Chk Date Refund Interest Stops: 45",
        "",
        "Date Interest Suspended: 5/1/2016",
        "Date Interest Restarted: 8/1/2016",
    };
    EXPECT_EQ(splitCrLf(InputsText(c)), expected);
}

TEST(InputsText, ConditionalLinesFollowTheirSelection) {
    // Values in fields whose selection is off stay out of the text.
    InitRec c = resetCase();
    c.FtoPAssess = DateSerial(2016, 2, 5);
    // The 6651(d)(1) flag counts only within failure to pay, so neither its own line nor its date
    // may appear while FtoPay is off.
    c.FtoP6651d1 = -1; // without failure to pay
    c.FtoP6651d1Start = DateSerial(2017, 3, 1);
    c.AccRelAmt = Currency::fromText("5");
    c.CorpUPStart = DateSerial(2016, 1, 1);
    c.RestartDate = DateSerial(2016, 8, 1); // without a suspension date
    auto lines = splitCrLf(InputsText(c));
    // Only the starts of the lines are compared, so a line that slipped through would be caught
    // with any value behind it.
    for (const char* p : {"Date Failure To Pay Assessed: ", "Unpaid Tax Shown On Return: ",
                          "Calculate Failure To Pay 6651(d)(1) Penalty: ", "Date of Failure To Pay Switched",
                          "Accuracy Related Penalty Underpayment", "Start Corporate Underpayment",
                          "Date Interest Restarted: ", "Date Interest Suspended: "})
        EXPECT_FALSE(hasPrefix(lines, p)) << p;

    // Failure to pay without 6651(d)(1): its switch date stays out.
    c.FtoPay = -1;
    // Now the flag's own line is present and says No, while the date set earlier stays hidden.
    c.FtoP6651d1 = 0;
    lines = splitCrLf(InputsText(c));
    EXPECT_TRUE(hasLine(lines, "Calculate Failure To Pay 6651(d)(1) Penalty: No"));
    EXPECT_FALSE(hasPrefix(lines, "Date of Failure To Pay Switched"));
}

// Zero is a real day, 12/30/1899, and the due date line shows it as such. For the extended due,
// suspension and restart dates it means not set, just as EmptyDate does.
TEST(InputsText, DateZeroCountsAsUnsetForTheOptionalDates) {
    InitRec c = resetCase();
    c.DueDate = 0;
    c.ExtDueDate = 0;
    c.SuspDate = 0;
    // A restart date means nothing without a suspension, so with SuspDate at 0 neither line is
    // written.
    c.RestartDate = DateSerial(2016, 8, 1);
    auto lines = splitCrLf(InputsText(c));
    EXPECT_TRUE(hasLine(lines, "Date Due: 12/30/1899"));
    EXPECT_FALSE(hasPrefix(lines, "Extended Due Date: "));
    EXPECT_FALSE(hasPrefix(lines, "Date Interest"));

    // In the opposite case the suspension stands alone, as interest may be suspended with no
    // restart date given.
    c.SuspDate = DateSerial(2016, 5, 1);
    c.RestartDate = 0;
    lines = splitCrLf(InputsText(c));
    EXPECT_TRUE(hasLine(lines, "Date Interest Suspended: 5/1/2016"));
    EXPECT_FALSE(hasPrefix(lines, "Date Interest Restarted: "));
}

TEST(ReportChoices, TheInstalledBoxAnswersAndNoBoxLeavesTheMask) {
    // An arbitrary starting mask, to show that a call with no box installed returns false and
    // leaves it untouched.
    gRptChoices = 6;
    EXPECT_FALSE(ShowReportChoices(false)); // nothing asked: as a Cancel
    EXPECT_EQ(gRptChoices, 6);

    // From here on this object answers for the box. It logs the argument of each call in roads, so
    // the earlier call, made before it existed, is not among them.
    ScriptedReportWindows windows;
    std::vector<bool>& roads = windows.roads;
    bool ok = true;
    // The flag ok is captured by reference, so changing it below turns the next answer into a
    // Cancel. The mask is written only on acceptance.
    windows.choose = [&](bool) {
        if (ok) gRptChoices = 33;
        return ok;
    };
    EXPECT_TRUE(ShowReportChoices(true));
    ok = false;
    EXPECT_FALSE(ShowReportChoices(false));
    // The cancelled second call leaves the 33 chosen by the first.
    EXPECT_EQ(gRptChoices, 33);
    EXPECT_EQ(roads, (std::vector<bool>{true, false}));
    // 33 is 32 + 1, a mask that includes the payroll report but not the accuracy related one.
    EXPECT_TRUE(ReportChosen(33, kRptPayroll));
    EXPECT_FALSE(ReportChosen(33, kRptAccRel));
    // The mask is global and no fixture resets it, so it is cleared here to keep 33 out of tests
    // that run later in the same process.
    gRptChoices = 0;
}
