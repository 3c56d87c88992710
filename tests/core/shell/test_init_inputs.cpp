/*
 * Checks the dialog that takes a case's opening data, with its controller working on a fake view
 * instead of a window. InitDlgInit fills the view from gInit, the test types into the view, and
 * SetInit or OkClicked stores it back in gInit. OkClicked refuses bad dates before it stores
 * anything, and marks the case unsaved once it has stored. A state's rate table that does not
 * cover the dates raises a question, and a No to it saves the case and ends the program, seen here
 * as ProgramEnded.
 */
#include "case/case_file.h"
#include "shell/init_inputs.h"
#include "shell_fixture.h"

#include <filesystem>

using namespace ard;
using shelltest::ShellTest;

namespace {

// Keeps the state of the controls in plain members that a test can set and read directly. Text is
// held by the number of its Box, so the arrays must have a place for each Box value.
class FakeInitView : public InitDlgView {
  public:
    std::string text(Box b) const override { return t[static_cast<int>(b)]; }
    void setText(Box b, const std::string& s) override { t[static_cast<int>(b)] = s; }
    // An empty box and one that holds 13/45/2018 both give EmptyDate here. The text is needed to
    // tell them apart, as the two different warnings in InvalidDateRefusesTheOkAtItsBox require.
    double dateValue(Box b) const override {
        Date d = EmptyDate;
        return ParseDateText(text(b), d) ? d : EmptyDate;
    }
    void setDateEmpty(Box b) override {
        t[static_cast<int>(b)].clear();
        // The box may have been blank already, so the text alone could not show that the
        // controller emptied it.
        emptied[static_cast<int>(b)] = true;
    }
    int radStart() const override { return start; }
    void setRadStart(int i) override { start = i; }
    int radPR() const override { return pr; }
    void setRadPR(int i) override { pr = i; }
    bool corpTaxpayer() const override { return corp; }
    void setCorpTaxpayer(bool on) override { corp = on; }
    void setAuthorities(const std::vector<std::string>& l, int sel) override {
        list = l;
        auth = sel;
    }
    int authorityIndex() const override { return auth; }
    void setStopDaysEnabled(bool on) override { stopDaysEnabled = on; }
    void focusBox(Box b) override { focused = static_cast<int>(b); }

    std::string& operator[](Box b) { return t[static_cast<int>(b)]; }

    std::string t[7];
    bool emptied[7] = {};
    // The starting values are ones the controller is not expected to set, so a control it forgot
    // shows up. The authority starts at -2 because -1 already means that nothing is selected.
    int start = -1, pr = -1, auth = -2, focused = -1;
    bool corp = false, stopDaysEnabled = true;
    std::vector<std::string> list;
};

using Box = InitDlgView::Box;

class InitInputs : public ShellTest {
  protected:
    // Sets the dates only, and must come after InitDlgInit, which would empty them again for a
    // cleared case. The due date has a default because an empty one refuses the OK.
    void fill(const char* start, const char* stop, const char* due = "4/15/2017") {
        v[Box::txtStart] = start;
        v[Box::txtStop] = stop;
        v[Box::txtDueDate] = due;
    }
    FakeInitView v;
    // Built after v, in the order of declaration, because it is handed the view.
    InitDlgController c{v};
};

} // namespace

TEST_F(InitInputs, ClearedCaseFillsEmptyDatesUnderpaymentNoPayrollFederal) {
    c.InitDlgInit();
    EXPECT_TRUE(v.emptied[2] && v.emptied[3] && v.emptied[4]);
    EXPECT_EQ(v[Box::txtName], "");
    EXPECT_EQ(v[Box::txtInitBal], "0");
    EXPECT_EQ(v.start, 0);
    EXPECT_FALSE(v.stopDaysEnabled);
    EXPECT_EQ(v[Box::txtStopDays], "");
    // The payroll choice counts from Yes: 0 is stored as true and 1 as false, so 1 is the No of a
    // cleared case.
    EXPECT_EQ(v.pr, 1);
    ASSERT_EQ(v.list.size(), 30u);
    EXPECT_EQ(v.list[0], "Federal");
    EXPECT_EQ(v.list[29], "West Virginia");
    EXPECT_EQ(v.auth, 0);
}

// An overpayment is typed as a positive amount and stored negative: 500.00 with the second
// starting situation becomes a tax of -500 and the Overpayment mark. Filling the dialog takes the
// sign off again, so the box shows 500.
TEST_F(InitInputs, OverpaymentRoundTrip) {
    c.InitDlgInit();
    v[Box::txtName] = "Jane Doe";
    fill("1/1/2017", "3/1/2018");
    v[Box::txtInitBal] = "500.00";
    v.start = 1;
    v[Box::txtStopDays] = "12";
    v.corp = true;
    c.OkClicked();
    EXPECT_EQ(gInit.StartPt.Tax, -Currency::fromUnits(500));
    EXPECT_EQ(gInit.Overpayment, kTrue);
    EXPECT_EQ(gInit.StopDays, 12);
    EXPECT_EQ(gInit.CorpTaxpayer, kTrue);
    EXPECT_EQ(gInit.PayrollTax, kFalse);
    EXPECT_EQ(gInit.StartPt.PtDate, DateSerial(2017, 1, 1));
    // The field has a fixed width of 52 characters, so the 8 of the name are followed by 44
    // blanks. The dialog shows the name without them.
    EXPECT_EQ(gInit.Taxpayer.str(), "Jane Doe" + std::string(44, ' '));
    EXPECT_EQ(gInit.TaxAuth.str(), "US  ");
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsInitial].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuFilePrint].enabled && gMainWnd.printButtonVisible);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - UNTITLED.INT*");
    EXPECT_TRUE(std::filesystem::exists(dir.file("DEBUG.INT")));

    // A new view and controller hold nothing that was typed, so what they show can only have come
    // from the stored case.
    FakeInitView again;
    InitDlgController c2(again);
    c2.InitDlgInit();
    EXPECT_EQ(again[Box::txtInitBal], "500");
    EXPECT_EQ(again.start, 1);
    EXPECT_TRUE(again.stopDaysEnabled);
    EXPECT_EQ(again[Box::txtStopDays], "12");
    EXPECT_EQ(again[Box::txtStart], "1/1/2017");
    EXPECT_EQ(again[Box::txtName], "Jane Doe");
}

// Stop days belong to an overpayment. The 9 left in the box is not stored for an underpayment; 0
// is.
TEST_F(InitInputs, UnderpaymentStoresZeroStopDaysAndPayrollYes) {
    c.InitDlgInit();
    fill("1/1/2017", "3/1/2018");
    v[Box::txtInitBal] = "1234.5";
    v.start = 0;
    v[Box::txtStopDays] = "9";
    v.pr = 0;
    c.SetInit();
    EXPECT_EQ(gInit.StartPt.Tax, Currency::fromText("1234.5"));
    EXPECT_EQ(gInit.StopDays, 0);
    EXPECT_EQ(gInit.Overpayment, kFalse);
    EXPECT_EQ(gInit.PayrollTax, kTrue);
}

// A cleared case holds NULs in its heading lines, which the dialog shows as empty text. Storing an
// untouched box must not turn them into blanks, so a line is written only when its text differs
// from what was shown; changing the second line leaves the name's NULs alone.
TEST_F(InitInputs, HeadingLinesLeftAsShownKeepTheirNuls) {
    c.InitDlgInit();
    fill("1/1/2017", "3/1/2018");
    c.SetInit();
    EXPECT_TRUE(gInit.Taxpayer.isAllNul());
    EXPECT_TRUE(gInit.SecondLine.isAllNul());
    v[Box::txt2ndLine] = "Changed";
    c.SetInit();
    EXPECT_EQ(gInit.SecondLine.trimmed(), "Changed");
    EXPECT_TRUE(gInit.Taxpayer.isAllNul());
}

// A date that is no date refuses the OK at its box: the first such box is warned about, gets
// the focus, and nothing of the dialog is stored (not 12/30/1899).
TEST_F(InitInputs, InvalidDateRefusesTheOkAtItsBox) {
    struct Case {
        const char *start, *stop, *due;
        Box box;
        const char* warning;
    } cases[] = {
        {"13/45/2018", "3/1/2018", "", Box::txtStart,
         "The Calculation Start date entered as 13/45/2018 is not valid.  Unless it is changed, somewhere at "
         "an inconvenient moment this program is likely to abort."},
        {"1/1/2017", "2/30/2018", "4/15/2017", Box::txtStop,
         "The Calculation Stop date entered as 2/30/2018 is not valid.  Unless it is changed, somewhere at "
         "an "
         "inconvenient moment this program is likely to abort."},
        {"1/1/2017", "3/1/2018", "", Box::txtDueDate,
         "The Due date is empty.  Enter a date such as 4/15/2018."},
    };
    // The first row has a bad start date and an empty due date, yet one warning is expected, about
    // the start: the check stops at the first box that fails.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.warning);
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gSaved = kTrue;
        c.InitDlgInit();
        fill(k.start, k.stop, k.due);
        v[Box::txtName] = "Typed";
        v[Box::txtInitBal] = "500";
        v.focused = -1;
        msgs.shown.clear();
        // Taken after the typing, which reaches the view alone. Equal bytes after the refused OK
        // show that the name and the balance were held back along with the dates.
        const std::string before = EncodeCase();
        EXPECT_FALSE(c.OkClicked());
        EXPECT_EQ(EncodeCase(), before);
        EXPECT_EQ(gInit.StartPt.PtDate, EmptyDate);
        EXPECT_EQ(gSaved, kTrue);
        EXPECT_EQ(v.focused, static_cast<int>(k.box));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, k.warning);
        EXPECT_EQ(msgs.shown[0].title, "WARNING");
    }
    // An accepted OK writes this file, as OverpaymentRoundTrip shows; none of the refused ones
    // may.
    EXPECT_FALSE(std::filesystem::exists(dir.file("DEBUG.INT")));
}

// Federal is the fallback in both directions: an unknown code in the case selects the first entry,
// and a list with no selection stores the federal code over the unknown one.
TEST_F(InitInputs, UnknownCodeSelectsFederalAndOkStoresUS) {
    gInit.TaxAuth = "ca  ";
    c.InitDlgInit();
    EXPECT_EQ(v.auth, 0);
    fill("1/1/2017", "3/1/2018");
    v.auth = -1; // nothing selected
    c.SetInit();
    EXPECT_EQ(gInit.TaxAuth.str(), "US  ");
}

// Switching the situation turns the field on or off but keeps its text, so a user who switches
// back finds the 7 again. It is dropped at storing time, not here.
TEST_F(InitInputs, StopDaysFieldFollowsTheStartingSituation) {
    c.InitDlgInit();
    v[Box::txtStopDays] = "7";
    v.start = 1;
    c.ShowStopDaysField();
    EXPECT_TRUE(v.stopDaysEnabled);
    v.start = 0;
    c.ShowStopDaysField();
    EXPECT_FALSE(v.stopDaysEnabled);
    EXPECT_EQ(v[Box::txtStopDays], "7");
}

// The limit itself is allowed: 1.00 is silent and 1.01 warns. Without payroll even 500 is silent,
// and a text that is no amount gives no warning here.
TEST_F(InitInputs, PayrollBalanceWarningAboveOneDollar) {
    struct Case {
        int pr;
        const char* balance;
        bool warns;
    } cases[] = {
        {0, "1.00", false}, {0, "1.01", true}, {1, "500", false}, {0, "abc", false}, {0, "0", false}};
    for (const auto& k : cases) {
        msgs.shown.clear();
        v.pr = k.pr;
        v[Box::txtInitBal] = k.balance;
        c.WarnPayrollBalance();
        ASSERT_EQ(msgs.shown.size(), k.warns ? 1u : 0u) << k.balance;
        if (k.warns) {
            EXPECT_EQ(msgs.shown[0].text,
                      "For payroll tax situations the Balance Due should be $0 and the Start "
                      "Calculation Date should be the first day of the quarter.");
            EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Exclamation);
        }
    }
}

// Both ends of the table count as inside, so 3/31/2018 and 1/1/1990 pass and the days just beyond
// them ask. When both dates lie outside, as in the last row, one question is asked and it names
// the stop date.
TEST_F(InitInputs, StateTableRangeQuestion) {
    // ca_pers.tbl of the fixture runs from 1/1/1990 to 3/31/2018.
    struct Case {
        const char* start;
        const char* stop;
        const char* named; // nullptr: no question
    } cases[] = {
        {"6/1/2017", "3/31/2018", nullptr},
        {"1/1/1990", "3/1/2018", nullptr},
        {"6/1/2017", "4/1/2018", "The stop date, 04/01/2018, "},
        {"12/31/1989", "3/1/2018", "The start date, 12/31/1989, "},
        {"12/31/1989", "5/1/2018", "The stop date, 05/01/2018, "},
    };
    for (const auto& k : cases) {
        msgs.shown.clear();
        c.InitDlgInit();
        fill(k.start, k.stop);
        v.auth = 2; // CA - Personal
        c.SetInit();
        EXPECT_EQ(gInit.TaxAuth.str(), "CAP ");
        if (!k.named) {
            EXPECT_TRUE(msgs.shown.empty()) << k.stop;
            continue;
        }
        ASSERT_EQ(msgs.shown.size(), 1u) << k.stop;
        const auto& q = msgs.shown[0];
        EXPECT_EQ(q.title, "State Rate Table Problem");
        EXPECT_EQ(q.icon, MsgIcon::Critical);
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        // The dates in the question are written anew with two-digit months and days, so the typed
        // 4/1/2018 appears as 04/01/2018.
        EXPECT_EQ(q.text,
                  std::string(k.named) +
                      "is not between the first date, 01/01/1990, and the last date, 03/31/2018, in the "
                      "state's rate table file. If you press the YES button, the program will let you "
                      "continue, but, if you don't change that date, it will abort without warning later. "
                      "If you press the NO button, the program will save your data and exit afterwards. "
                      "Continue?");
    }
}

TEST_F(InitInputs, StateTableQuestionNoSavesThenEnds) {
    c.InitDlgInit();
    fill("6/1/2017", "4/1/2018");
    v.auth = 2;
    msgs.answer(MsgAnswer::No);
    boxes.nextFileName(dir.file("state.int"));
    EXPECT_THROW(c.OkClicked(), ProgramEnded);
    EXPECT_TRUE(std::filesystem::exists(dir.file("state.int")));
    EXPECT_FALSE(host.logged("final"));
    // The end comes before the OK has finished, so the menu's check mark, which a completed OK
    // sets, is still missing.
    EXPECT_FALSE(gMainWnd[Mnu::mnuInputsInitial].checked);
}

// The No promises a save before the end: a Save As that is cancelled or fails asks whether to
// save (Yes/No) until one is made or the answer is No.
TEST_F(InitInputs, StateTableNoAsksAgainAfterAFailedSave) {
    struct Case {
        const char* name;
        bool failedThenSaved; // else: the box cancelled, then No
    } cases[] = {{"cancelled, then No", false}, {"failed, then saved", true}};
    const std::string saved = dir.file("state.int");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::filesystem::remove(saved);
        msgs.shown.clear();
        c.InitDlgInit();
        fill("6/1/2017", "4/1/2018");
        v.auth = 2;
        // This No answers the rate table question, and the first save follows it without another
        // question. The later answer belongs to the save question that comes after that attempt
        // came to nothing.
        msgs.answer(MsgAnswer::No);
        if (k.failedThenSaved) {
            boxes.nextBlockedName(dir.str());
            boxes.nextFileName(saved);
            msgs.answer(MsgAnswer::Yes);
        } else {
            boxes.nextCancel();
            msgs.answer(MsgAnswer::No);
        }
        EXPECT_THROW(c.OkClicked(), ProgramEnded);
        EXPECT_TRUE(boxes.names.empty());
        EXPECT_TRUE(msgs.answers.empty());
        const auto& again = msgs.shown.back();
        EXPECT_EQ(again.text,
                  "File UNTITLED.INT has not been saved.  Do you want to save your data before exiting?");
        EXPECT_EQ(again.buttons, MsgButtons::YesNo);
        // A cancelled box adds no message, so there are two: the table question and the save
        // question. A failed save puts its own message between them, which makes three.
        EXPECT_EQ(msgs.shown.size(), k.failedThenSaved ? 3u : 2u);
        EXPECT_EQ(std::filesystem::exists(saved), k.failedThenSaved);
        if (k.failedThenSaved) {
            EXPECT_EQ(testutil::readFile(saved), EncodeCase()); // with the inputs just confirmed
        }
    }
}

// The horizon is checked on leaving the box, before any OK. April 1, 2018 is the first day with
// estimated rates, so the alert must appear from the typed text alone.
TEST_F(InitInputs, LeavingTheStopBoxChecksTheHorizon) {
    v[Box::txtStop] = "4/1/2018";
    c.StopBoxLeft();
    EXPECT_TRUE(host.logged("alert"));
}
