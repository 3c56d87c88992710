// The failure to pay, failure to file and Extended Due Date dialogs' rules.
#include "case/main_menu_state.h"
#include "input_fixture.h"
#include "penalties/fail_file_pay_inputs.h"

using namespace ard;
using namespace formtest;

namespace {

// Drives three dialog controllers on a fake form and checks what they leave in gInit, the menu
// check marks and the message boxes. A test puts values in gInit, lets an Init method load the
// controls from them, changes controls with pick and type, and calls OkClicked, which writes the
// answers back to gInit. The Enable and check methods that follow a change are called by the tests
// themselves. The last fixture has a single date box and tests its loading and its checks, with no
// OK.
class FailPayInputs : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        addFailPayControls(v);
    }
    // Built with the fixture, before SetUp adds the controls, so the controller can look controls
    // up only once its methods run.
    FailPayController c{v};
};

TEST_F(FailPayInputs, IncreasedRateOnlyForReturnsDueAfter1986) {
    // The limit is tested from both sides: 12/31/1986 hides the list and shows the note, 1/1/1987
    // does the reverse.
    struct {
        Date due;
        bool listShown;
    } cases[] = {{D(1986, 12, 31), false}, {D(1987, 1, 1), true}};
    for (const auto& k : cases) {
        gInit.DueDate = k.due;
        gInit.FtoP6651d1 = kTrue;
        // Both passes use the same form, and the first leaves the list hidden. Without this the
        // second pass would start from that state.
        v.fields["rad6651d1"].visible = true; // a fresh load
        c.InitFailPay();
        EXPECT_EQ(v.field("rad6651d1").visible, k.listShown);
        EXPECT_EQ(v.field("lbl6651d1Note").visible, !k.listShown);
        // Cleared at load, before any Cancel could keep it.
        EXPECT_EQ(gInit.FtoP6651d1, k.listShown ? kTrue : kFalse);
        // The list reads No even for 1987, where gInit keeps kTrue, because this test never sets
        // FtoPay. With FtoPay on, the same flag loads as Yes, as the test of No at OK shows.
        EXPECT_EQ(v.index("rad6651d1"), kNo);
    }
}

TEST_F(FailPayInputs, TheBalanceIsOfferedAsTheAmountShownOnTheReturn) {
    gInit.DueDate = D(1990, 4, 15);
    // AmtOnRet is left unset, so the box takes the starting tax, shown as plain 5000 without
    // separators or cents.
    gInit.StartPt.Tax = Currency::fromUnits(5000);
    c.InitFailPay();
    EXPECT_EQ(v.index("radCalcPen"), kNo);
    EXPECT_FALSE(v.enabled("txtAssess"));
    EXPECT_EQ(v.text("txtAmtOnRet"), "5000");
    v.pick("radCalcPen", kYes);
    c.EnableFailPayInputs();
    EXPECT_TRUE(v.enabled("txtAssess"));
    // Yes to the penalty opens the assessment date only; this box also waits for a Yes in
    // rad6651d1, which is still No.
    EXPECT_FALSE(v.enabled("txt6651d1Start"));
    v.type("txtAssess", "6/1/1991");
    c.OkClicked();
    EXPECT_EQ(gInit.FtoPay, kTrue);
    EXPECT_EQ(gInit.AnyPenalties, kTrue);
    // The amount was never typed: OkClicked stores what InitFailPay offered.
    EXPECT_EQ(gInit.AmtOnRet, Currency::fromUnits(5000));
    EXPECT_EQ(gInit.FtoPAssess, D(1991, 6, 1));
    EXPECT_EQ(gInit.FtoP6651d1, kFalse);
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenFTPay].checked);
    expectConfirmed();
}

TEST_F(FailPayInputs, NoAtOkKeepsTheInputsAndTheNextOpeningShowsNoDates) {
    gInit.DueDate = D(1990, 4, 15);
    gInit.FtoPay = kTrue;
    gInit.FtoPAssess = D(1991, 6, 1);
    gInit.AmtOnRet = Currency::fromUnits(700);
    gInit.FtoP6651d1 = kTrue;
    gInit.FtoP6651d1Start = D(1991, 7, 1);
    // Set by hand to match FtoPay, so that the unchecking at OK can be seen.
    gMainWnd[Mnu::mnuPenFTPay].checked = true;
    c.InitFailPay();
    EXPECT_EQ(v.text("txtAssess"), "6/1/1991");
    EXPECT_EQ(v.text("txt6651d1Start"), "7/1/1991");
    EXPECT_TRUE(v.enabled("txt6651d1Start"));
    EXPECT_EQ(v.index("rad6651d1"), kYes);
    // Choosing No empties the start date and sets the increased rate to No.
    v.pick("radCalcPen", kNo);
    c.EnableFailPayInputs();
    // Only the controls are cleared: gInit still holds 7/1/1991, and OK on No leaves it there.
    EXPECT_EQ(v.text("txt6651d1Start"), kEmptyDateText);
    EXPECT_EQ(v.index("rad6651d1"), kNo);
    c.OkClicked();
    EXPECT_EQ(gInit.FtoPay, kFalse);
    EXPECT_FALSE(gMainWnd[Mnu::mnuPenFTPay].checked);
    EXPECT_EQ(gInit.FtoPAssess, D(1991, 6, 1));
    EXPECT_EQ(gInit.AmtOnRet, Currency::fromUnits(700));
    EXPECT_EQ(gInit.FtoP6651d1, kTrue);
    EXPECT_EQ(gInit.FtoP6651d1Start, D(1991, 7, 1));

    // The second opening gets a copy of the form with each field put back to a new one of its
    // kind. Texts left by the first controller are gone, so what the checks find comes from
    // InitFailPay and gInit alone.
    FakeFormView again = v;
    for (auto& [name, f] : again.fields)
        f = FakeFormView::Field::of(f.kind);
    FailPayController c2{again};
    c2.InitFailPay();
    EXPECT_EQ(again.index("radCalcPen"), kNo);
    EXPECT_EQ(again.text("txtAmtOnRet"), "700");
    // The stored 6/1/1991 is held back while the answer is No, whereas the amount of 700 is shown
    // all the same.
    EXPECT_EQ(again.text("txtAssess"), kEmptyDateText);
}

// A date box counts only while the answer it belongs to is Yes (tests/core/penalties/
// test_date_inputs.cpp has the dates refused when it is).
TEST_F(FailPayInputs, ADateIsReadOnlyWhileItsYesIsChosen) {
    gInit.DueDate = D(1990, 4, 15);
    // A known stored date, so that the last check can tell an unread box from one that overwrote
    // it.
    gInit.FtoP6651d1Start = D(1991, 7, 1);
    c.InitFailPay();
    v.type("txtAssess", "13/45/1991");
    EXPECT_TRUE(c.OkClicked()); // No: nothing is read
    EXPECT_EQ(gInit.FtoPay, kFalse);
    v.pick("radCalcPen", kYes);
    c.EnableFailPayInputs();
    v.type("txtAssess", "6/1/1991");
    v.type("txt6651d1Start", "13/45/1991");
    EXPECT_TRUE(c.OkClicked()); // the increased rate on No: its date is not read
    // Nothing clears the messages in between, so this covers both OKs.
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(gInit.FtoPAssess, D(1991, 6, 1));
    EXPECT_EQ(gInit.FtoP6651d1, kFalse);
    EXPECT_EQ(gInit.FtoP6651d1Start, D(1991, 7, 1));
}

class FailFileInputs : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        addFailFileControls(v);
        // Stands in for the Extended Due Date dialog: the controller opens it by its menu entry,
        // and the test only counts the openings.
        windows_.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [this] { ++extOpened; };
    }
    void TearDown() override { InputTest::TearDown(); }
    FailFileController c{v};
    ScriptedMenuWindows windows_;
    int extOpened = 0;
};

TEST_F(FailFileInputs, LeavingTheFilingDateAlwaysOpensTheExtendedDueDate) {
    c.InitFailFile();
    EXPECT_FALSE(v.enabled("txtFiled"));
    v.pick("radCalcPen", kYes);
    c.EnableFailFileInputs();
    v.type("txtFiled", "1/1/1980"); // before the start: warned, then the dialog all the same
    c.ChkFiledDate();
    EXPECT_TRUE(shownStarting("Filing date is on or before the start date of the interest calculation."));
    EXPECT_EQ(extOpened, 1);
    v.type("txtFiled", "9/1/1990");
    c.ChkFiledDate();
    // A valid date opens the dialog too, and a second leaving opens it again: the count goes from
    // 1 to 2.
    EXPECT_EQ(extOpened, 2);
}

TEST_F(FailFileInputs, OkStoresTheDatesOnYesAndKeepsThemOnNo) {
    c.InitFailFile();
    v.pick("radCalcPen", kYes);
    // The boxes are filled without calling EnableFailFileInputs first; OkClicked goes by the Yes
    // in radCalcPen.
    v.type("txtAssess", "1/1/1991");
    v.type("txtFiled", "9/1/1990");
    c.OkClicked();
    EXPECT_EQ(gInit.FtoFile, kTrue);
    EXPECT_EQ(gInit.FiledDate, D(1990, 9, 1));
    EXPECT_EQ(gInit.FtoFAssess, D(1991, 1, 1));
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenFTFile].checked);
    expectConfirmed();
    // FtoFile is now on, so this load brings the stored filing date back before No is chosen.
    c.InitFailFile();
    EXPECT_EQ(v.text("txtFiled"), "9/1/1990");
    v.pick("radCalcPen", kNo);
    c.OkClicked();
    EXPECT_EQ(gInit.FtoFile, kFalse);
    EXPECT_FALSE(gMainWnd[Mnu::mnuPenFTFile].checked);
    EXPECT_EQ(gInit.FiledDate, D(1990, 9, 1));
}

class ExtDueInputs : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        v.add("txtExtended", Kind::Date);
        gInit.DueDate = D(1990, 4, 15);
    }
    ExtDueController c{v};
};

TEST_F(ExtDueInputs, AnUnsetDateBecomesTheDueDateAtOnceWithoutAWarning) {
    // Both values stand for no date: 0.0 would otherwise read as 12/30/1899 and set off the
    // comparison with the due date.
    for (Date unset : {EmptyDate, 0.0}) {
        msgs.shown.clear();
        gInit.ExtDueDate = unset;
        c.InitExtDue();
        EXPECT_EQ(gInit.ExtDueDate, D(1990, 4, 15));
        EXPECT_EQ(v.text("txtExtended"), "4/15/1990");
        EXPECT_TRUE(msgs.shown.empty());
    }
}

TEST_F(ExtDueInputs, TheTwoWarnings) {
    // The stop date is put before the due date so that one date breaks both rules: 3/1/1990 is
    // earlier than 4/15/1990 and later than 1/1/1990. The second message proposes the day before
    // the stop date, 12/31/1989.
    gInit.StopPt.PtDate = D(1990, 1, 1);
    ChkExtendedDate(D(1990, 3, 1));
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, "The extended due date, 3/1/1990, should NOT be earlier that the due date, "
                                  "4/15/1990.  Please change the extended due date to 4/15/1990 or later.");
    EXPECT_EQ(msgs.shown[1].text,
              "The extended due date, 3/1/1990, should be earlier that the interest stop date, "
              "1/1/1990.  Please change the extended due date to 12/31/1989 or earlier.");
    msgs.shown.clear();
    ChkExtendedDate(EmptyDate);
    EXPECT_TRUE(msgs.shown.empty());
}

// Leaving the box checks only a date: a text that is no date gets its own warning, not the
// comparisons of 12/30/1899, and an empty box (the due date then serves) none.
TEST_F(ExtDueInputs, LeavingTheBoxComparesOnlyADate) {
    gInit.ExtDueDate = D(1990, 10, 15);
    c.InitExtDue();
    v.type("txtExtended", "99/99/1990");
    c.ValidateExtendedDate();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.starts_with("The Extended date entered as 99/99/1990 is not valid."));
    msgs.shown.clear();
    v.type("txtExtended", "");
    c.ValidateExtendedDate();
    EXPECT_TRUE(msgs.shown.empty());
    // The check takes the text in the box, not gInit, whose 10/15/1990 would pass the comparison
    // with the due date.
    v.type("txtExtended", "3/1/1990");
    c.ValidateExtendedDate();
    EXPECT_TRUE(shownStarting("The extended due date, 3/1/1990, should NOT be earlier"));
}

} // namespace
