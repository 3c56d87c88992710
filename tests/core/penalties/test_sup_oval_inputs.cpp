// The substantial understatement and overvaluation dialogs' rules.
#include "case/amount_text.h"
#include "case/main_menu_state.h"
#include "input_fixture.h"
#include "penalties/fail_file_pay_inputs.h"
#include "penalties/sup_oval_inputs.h"

using namespace ard;
using namespace formtest;

namespace {

// Drives the dialogs for the two penalties without real windows. A test types into the fake views
// sup and oval, calls the controller method that a form event would reach, and then reads the
// boxes, the messages shown and the global case gInit. The Init methods fill a form from gInit,
// and OkClicked writes the form back to it. The two warnings here are compared as whole texts, so
// they must match the controllers' wording exactly.
const char* kSUPWarning =
    "Substantial Understatement does not apply if the understatement is not over $5000. You "
    "may want to either change this amount or click on No for Calculate Substantial "
    "Understatement Penalty.";
const char* kOValWarning =
    "Overvaluation does not apply if the understatement is not over $1000. You may want to "
    "either change this amount or click on No for Calculate Overvaluation Penalty.";

class SupOValInputs : public InputTest {
  protected:
    // The controls are registered under the names the controllers use. Both forms have a
    // CSdtAssess, which stay apart because each view holds its own controls. The starting tax of
    // 20,000 is above both thresholds, so a test that wants a warning has to lower it.
    void SetUp() override {
        InputTest::SetUp();
        sup.add("CSOptSUP", Kind::Option)
            .add("CSdtAssess", Kind::Date)
            .add("CScurUnderPmt", Kind::Amount)
            .add("CSdblSUPrate", Kind::Rate)
            .add("txtSUPNotes", Kind::Text);
        oval.add("CSOptOVal", Kind::Option)
            .add("CScurOValAmt", Kind::Amount)
            .add("CSdblOValRate", Kind::Rate)
            .add("CSdtAssess", Kind::Date)
            .add("txtOValNotes", Kind::Text);
        gInit.StartPt.Tax = Currency::fromUnits(20000);
        // Opening the extended due date dialog is replaced by a counter, so tests can tell whether
        // leaving a box led there.
        windows_.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [this] { ++extOpened; };
    }
    void TearDown() override { InputTest::TearDown(); }
    FakeFormView sup, oval;
    // The controllers are built from the views, so sup and oval must be declared before them.
    SUPController s{sup};
    OValController o{oval};
    ScriptedMenuWindows windows_;
    int extOpened = 0;
};

TEST_F(SupOValInputs, DueDateGates) {
    // The dates stand in pairs on either side of a limit. Understatement applies to due dates from
    // 1/1/1983, overvaluation from 1/1/1982, and both end with 12/31/1989. A due date of
    // 12/31/1982 therefore gives a note for the first and none for the second.
    struct {
        Date due;
        bool supNote, ovalNote;
    } cases[] = {
        {D(1981, 12, 31), true, true}, {D(1982, 1, 1), true, false},    {D(1982, 12, 31), true, false},
        {D(1983, 1, 1), false, false}, {D(1989, 12, 31), false, false}, {D(1990, 1, 1), true, true},
    };
    for (const auto& k : cases) {
        gInit.DueDate = k.due;
        gInit.SUP = gInit.OVal = kTrue;
        // Emptied on every round, because a note left by the previous date would look like one
        // written for this date.
        sup.type("txtSUPNotes", "");
        oval.type("txtOValNotes", "");
        s.InitSUPPen();
        o.InitOValPen();
        const std::string when = FormatShortDate(k.due);
        EXPECT_EQ(!sup.text("txtSUPNotes").empty(), k.supNote) << when;
        EXPECT_EQ(gInit.SUP, k.supNote ? kFalse : kTrue) << when;
        EXPECT_EQ(!oval.text("txtOValNotes").empty(), k.ovalNote) << when;
        EXPECT_EQ(gInit.OVal, k.ovalNote ? kFalse : kTrue) << when;
        EXPECT_TRUE(sup.enabled("CSOptSUP")); // Yes can still be picked after a note
    }
    gInit.DueDate = D(1982, 12, 31);
    s.InitSUPPen();
    EXPECT_EQ(sup.text("txtSUPNotes"),
              "Substantial Understatement does not apply if the due date is on or before 12/31/1982.");
    EXPECT_EQ(sup.index("CSOptSUP"), kNo);
    EXPECT_FALSE(sup.enabled("CScurUnderPmt"));
}

TEST_F(SupOValInputs, BalanceThresholdsAtLoad) {
    gInit.DueDate = D(1985, 4, 15);
    // The limit itself still warns: 5,000 is not over 5,000, while 5,000.01 is.
    gInit.StartPt.Tax = Currency::fromUnits(5000);
    s.InitSUPPen();
    EXPECT_TRUE(shown(kSUPWarning));
    msgs.shown.clear();
    gInit.StartPt.Tax = Currency::fromText("5000.01");
    s.InitSUPPen();
    EXPECT_TRUE(msgs.shown.empty());
    gInit.StartPt.Tax = Currency::fromUnits(-20000); // an overpayment is not over either
    o.InitOValPen();
    EXPECT_TRUE(shown(kOValWarning));
}

TEST_F(SupOValInputs, LeavingTheAmounts) {
    sup.type("CScurUnderPmt", "5000");
    s.AmountLeft();
    EXPECT_TRUE(shown(kSUPWarning));
    msgs.shown.clear();
    oval.type("CScurOValAmt", "1000");
    o.AmountLeft();
    EXPECT_TRUE(shown(kOValWarning));
    // Leaving the understatement amount opened nothing; the one opening comes from the
    // overvaluation amount, and it happens despite the warning.
    EXPECT_EQ(extOpened, 1);
    msgs.shown.clear();
    oval.type("CScurOValAmt", "1000.01");
    o.AmountLeft();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(extOpened, 2);
}

TEST_F(SupOValInputs, LeavingTheUnderstatementDateOpensTheExtendedDueDate) {
    sup.type("CSdtAssess", "1/1/1980");
    s.AssessLeft();
    EXPECT_TRUE(shownStarting("Assessment date is on or before the start date"));
    // The dialog opens even though the date was just complained about.
    EXPECT_EQ(extOpened, 1);
    oval.type("CSdtAssess", "1/1/1988");
    o.AssessLeft();
    // Still 1: in the overvaluation dialog, leaving the date does not open it.
    EXPECT_EQ(extOpened, 1);
}

TEST_F(SupOValInputs, UnderstatementRateDefault) {
    // The default is 25 as soon as either date is after 10/21/1986, otherwise 10. The first row
    // gets 25 from the assessment date alone and the third from the due date alone. An empty
    // assessment date does not raise the rate, and an impossible one does not stop a late due date
    // from doing so.
    struct {
        Date due;
        const char* assess;
        const char* rate;
    } cases[] = {{D(1986, 10, 21), "10/22/1986", "25"},
                 {D(1986, 10, 21), "10/21/1986", "10"},
                 {D(1986, 10, 22), "1/1/1986", "25"},
                 {D(1986, 4, 15), "", "10"},
                 {D(1987, 4, 15), "99/99/9999", "25"}};
    // The box holds the default it was last given: it follows the dates.
    for (const auto& k : cases) {
        gInit.DueDate = k.due;
        sup.type("CSdtAssess", k.assess);
        s.SetSUPRate();
        EXPECT_EQ(sup.text("CSdblSUPrate"), k.rate) << k.assess;
    }
    // The last row ended at 25, the rate this note is about.
    EXPECT_EQ(sup.text("txtSUPNotes"),
              "A position can be taken that the penalty rate should be 20% not 25%.  The IRS "
              "will take the position that the rate should be 25%.  Please consider the "
              "consequences if you enter a rate other than 25%.");
}

// A rate the user typed, or one stored in the case, stays when the box gains the focus again.
TEST_F(SupOValInputs, UnderstatementRateTypedIsKept) {
    gInit.DueDate = D(1987, 4, 15);
    // The same number as the default for this due date, with a blank in front; the blank is gone
    // afterwards.
    sup.type("CSdblSUPrate", " 25");
    s.SetSUPRate();
    EXPECT_EQ(sup.text("CSdblSUPrate"), "25");
    sup.type("CSdblSUPrate", "20");
    s.SetSUPRate();
    EXPECT_EQ(sup.text("CSdblSUPrate"), "20");
    // Both dates now lie where the default would be 10, yet the typed 20 has to survive.
    sup.type("CSdtAssess", "1/1/1986");
    gInit.DueDate = D(1986, 4, 15);
    s.SetSUPRate();
    EXPECT_EQ(sup.text("CSdblSUPrate"), "20");
    sup.type("CScurUnderPmt", "12000");
    sup.pick("CSOptSUP", kYes);
    s.OkClicked();
    EXPECT_EQ(gInit.SUPRate, 20.0f);

    // Opened again on the stored case: its rate is the user's.
    SUPController again(sup);
    again.InitSUPPen();
    EXPECT_EQ(sup.text("CSdblSUPrate"), "20");
    again.SetSUPRate();
    EXPECT_EQ(sup.text("CSdblSUPrate"), "20");
}

TEST_F(SupOValInputs, RatesAreStoredAsThePercentTyped) {
    gInit.DueDate = D(1987, 4, 15);
    s.InitSUPPen();
    sup.pick("CSOptSUP", kYes);
    s.EnableSUP();
    EXPECT_TRUE(sup.enabled("CSdblSUPrate"));
    sup.type("CScurUnderPmt", "12000");
    sup.type("CSdtAssess", "2/1/1988");
    sup.type("CSdblSUPrate", "25");
    s.OkClicked();
    EXPECT_EQ(gInit.SUP, kTrue);
    // Stored as 25, not 0.25; filling the form again below would otherwise show a different
    // number.
    EXPECT_EQ(gInit.SUPRate, 25.0f);
    EXPECT_EQ(gInit.SUPAmt, Currency::fromUnits(12000));
    EXPECT_EQ(gInit.SUPAssess, D(1988, 2, 1));
    // Accepting one penalty with Yes also turns on the switch for penalties as a whole.
    EXPECT_EQ(gInit.AnyPenalties, kTrue);
    expectConfirmed();
    // Filled again from the case.
    s.InitSUPPen();
    EXPECT_EQ(sup.text("CSdblSUPrate"), "25");
    EXPECT_EQ(sup.text("CSdtAssess"), "02/01/1988");
}

TEST_F(SupOValInputs, NoKeepsTheOvervaluationInputs) {
    // This due date lies inside the period for the penalty, so the No comes from the pick below
    // and not from the date check in InitOValPen.
    gInit.DueDate = D(1985, 4, 15);
    gInit.OVal = kTrue;
    gInit.OValRate = 20;
    gInit.OValAmt = Currency::fromUnits(4000);
    o.InitOValPen();
    EXPECT_EQ(oval.text("CSdblOValRate"), "20");
    oval.pick("CSOptOVal", kNo);
    o.OkClicked();
    EXPECT_EQ(gInit.OVal, kFalse);
    // No clears just the flag; rate and amount stay in the case for a later Yes.
    EXPECT_EQ(gInit.OValRate, 20.0f);
    EXPECT_EQ(gInit.OValAmt, Currency::fromUnits(4000));
}

TEST_F(SupOValInputs, Hints) {
    s.AmountFocusIn();
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the 6661 would become part of it.
    EXPECT_TRUE(sup.text("txtSUPNotes")
                    .ends_with("See I.R.C. \xA7"
                               "6661 for more details."));
    o.RateFocusIn();
    EXPECT_EQ(oval.text("txtOValNotes"), "Refer to I.R.C. Sec. 6669(repealed) for more details:\r\n"
                                         "For overvaluations: 150% to 200%      Penalty Rate: 10%\r\n"
                                         "For overvaluations: over 200% to 250% Penalty Rate: 20%\r\n"
                                         "For overvaluations: over 250%         Penalty Rate: 30%");
}

} // namespace
