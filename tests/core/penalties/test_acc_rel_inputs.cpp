// The Accuracy Related Penalty dialog's rules.
#include "input_fixture.h"
#include "penalties/acc_rel_inputs.h"

using namespace ard;
using namespace formtest;

namespace {

// The dialog's controls stand in the fake form v, and c is the controller under test, bound to v.
// As v belongs to the base class it exists before c is built from it. A test fills gInit, calls
// InitAccRelPen to load the form, changes the form and then calls the controller's handler.
class AccRelInputs : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        v.add("CSOptAcc", Kind::Option)
            .add("CScurUnderPmt", Kind::Amount)
            .add("optNormalRate", Kind::Button)
            .add("optEconomicSubstanceRate", Kind::Button)
            .add("optOtherRate", Kind::Button)
            .add("txtAccuracyRelatedPenaltyRate", Kind::Text)
            .add("txtAccNotes", Kind::Text);
        // Well after 1990, so the advice against the penalty stays out of the tests that do not
        // set an earlier due date.
        gInit.DueDate = D(2010, 4, 15);
    }
    // Stands for a click in the option group. The fake form does not tie the buttons together, so
    // the loop checks the chosen one and clears the others before the controller hears of the
    // change.
    void choose(const char* option) {
        for (const char* o : {"optNormalRate", "optEconomicSubstanceRate", "optOtherRate"})
            v.fields[o].checked = std::string(o) == option;
        c.SetAccRelRate();
    }
    const char* rateBox = "txtAccuracyRelatedPenaltyRate";
    AccRelController c{v};
};

TEST(AccRelRateText, TwoToFourDecimalsWithoutALeadingZero) {
    // At least two decimals are shown and at most four: 0.2 is padded to .20, 0.225 keeps its
    // third digit, and 0.33333 is cut to .3333. A whole part other than zero stays, as in 1.50,
    // and a minus sign stands before the point.
    const std::pair<Single, const char*> cases[] = {{0.2f, ".20"},    {0.4f, ".40"},      {0.333f, ".333"},
                                                    {0.225f, ".225"}, {0.3333f, ".3333"}, {0.33333f, ".3333"},
                                                    {0.25f, ".25"},   {1.5f, "1.50"},     {1.0f, "1.00"},
                                                    {0.0f, ".00"},    {-0.1f, "-.10"},    {0.0001f, ".0001"}};
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(FormatAccRate(rate), text) << rate;
}

TEST_F(AccRelInputs, ReturnsDueBefore1990AreAdvisedAgainst) {
    gInit.DueDate = D(1989, 12, 31);
    gInit.AccRel = kTrue;
    c.InitAccRelPen();
    EXPECT_EQ(gInit.AccRel, kFalse); // at once, whatever the user does next
    EXPECT_EQ(v.index("CSOptAcc"), kNo);
    EXPECT_FALSE(v.enabled("CScurUnderPmt"));
    EXPECT_EQ(
        v.text("txtAccNotes"),
        "Since the due date of the return is before 1990.  The Accuracy Related penalty should not be used.");
    // The advice only: Yes and OK switch the penalty on.
    v.pick("CSOptAcc", kYes);
    // pick changes only the form's index; the controller learns of the answer through this call,
    // which has to come before the amount box is expected to be enabled.
    c.CSOptAccClick();
    EXPECT_TRUE(v.enabled("CScurUnderPmt"));
    v.type("CScurUnderPmt", "100");
    EXPECT_TRUE(c.OkClicked());
    EXPECT_EQ(gInit.AccRel, kTrue);
    EXPECT_EQ(gInit.AccRelRate, 0.2f); // the box offered the stored rate
}

TEST_F(AccRelInputs, StoredRatesChooseTheirOption) {
    struct {
        Single rate;
        const char* option;
        const char* text;
        bool enabled;
    } cases[] = {{0.2f, "optNormalRate", ".20", false},
                 {0.4f, "optEconomicSubstanceRate", ".40", false},
                 {0.25f, nullptr, ".25", true}};
    // All rows share one form and one controller, so each row must set up whatever the row before
    // it left behind.
    for (const auto& k : cases) {
        // The fake keeps a checked button checked. Without this, the 0.4 row's option would still
        // be on when the 0.25 row expects none.
        for (auto& [name, f] : v.fields)
            f.checked = false;
        gInit.AccRel = kTrue;
        gInit.AccRelAmt = Currency::fromUnits(10000);
        gInit.AccRelRate = k.rate;
        c.InitAccRelPen();
        EXPECT_EQ(v.index("CSOptAcc"), kYes);
        EXPECT_EQ(v.text("CScurUnderPmt"), "10000");
        EXPECT_EQ(v.text(rateBox), k.text);
        EXPECT_EQ(v.enabled(rateBox), k.enabled);
        // A null option means that no button is checked after the load. The test for null comes
        // first because a std::string must not be built from a null pointer.
        for (const char* o : {"optNormalRate", "optEconomicSubstanceRate", "optOtherRate"})
            EXPECT_EQ(v.checked(o), k.option && std::string(o) == k.option) << o;
        // OK with nothing changed has to give back the very same Single. The rate makes the trip
        // through the box's text, for example 0.25 to ".25" and back.
        EXPECT_TRUE(c.OkClicked());
        EXPECT_EQ(gInit.AccRelRate, k.rate);
    }
}

// Three decimals are the point here: shown with two, 0.225 would come back from the box as another
// rate on OK.
TEST_F(AccRelInputs, AnOtherRateIsShownAndKeptAsStored) {
    gInit.AccRel = kTrue;
    gInit.AccRelRate = 0.225f;
    c.InitAccRelPen();
    EXPECT_EQ(v.text(rateBox), ".225");
    c.OkClicked();
    EXPECT_EQ(gInit.AccRelRate, 0.225f);
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenAccuracy].checked);
    EXPECT_EQ(gInit.AnyPenalties, kTrue);
    expectConfirmed();
}

TEST_F(AccRelInputs, RateOptions) {
    gInit.AccRel = kTrue;
    // A rate that belongs to neither fixed option, so the .40 and .20 expected below can come only
    // from the clicks.
    gInit.AccRelRate = 0.25f;
    c.InitAccRelPen();
    choose("optEconomicSubstanceRate");
    EXPECT_EQ(v.text(rateBox), ".40");
    EXPECT_FALSE(v.enabled(rateBox));
    choose("optNormalRate");
    EXPECT_EQ(v.text(rateBox), ".20");
    choose("optOtherRate");
    EXPECT_TRUE(v.enabled(rateBox));
    EXPECT_EQ(v.focus, rateBox);
    EXPECT_EQ(v.text(rateBox), ".20"); // left as it was
}

TEST_F(AccRelInputs, NoClearsTheFlagAndKeepsAmountAndRate) {
    gInit.AccRel = kTrue;
    gInit.AccRelAmt = Currency::fromUnits(10000);
    gInit.AccRelRate = 0.4f;
    // Set beforehand, so that the unchecked menu item at the end shows that OK cleared it.
    gMainWnd[Mnu::mnuPenAccuracy].checked = true;
    c.InitAccRelPen();
    v.pick("CSOptAcc", kNo);
    c.CSOptAccClick();
    EXPECT_EQ(gInit.AccRel, kFalse); // the pick alone clears it
    c.OkClicked();
    EXPECT_FALSE(gMainWnd[Mnu::mnuPenAccuracy].checked);
    EXPECT_EQ(gInit.AccRelAmt, Currency::fromUnits(10000));
    EXPECT_EQ(gInit.AccRelRate, 0.4f);
}

TEST_F(AccRelInputs, ARateThatIsNoNumberKeepsTheDialogOpen) {
    // No rate is set in this test, so the 0.2 expected at the end is the case's rate from before
    // the typed text.
    gInit.AccRel = kTrue;
    c.InitAccRelPen();
    choose("optOtherRate");
    v.type(rateBox, "twenty");
    EXPECT_FALSE(c.OkClicked());
    EXPECT_TRUE(shown("The Accuracy Related Penalty Rate entered as twenty is not a number."));
    EXPECT_EQ(gInit.AccRelRate, 0.2f);
    // A refused OK must stop before the confirming steps: the case still counts as saved and no
    // debug copy is written.
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_FALSE(debugCopyWritten());
}

// The accepted range leaves out 0 and takes in 1. A percentage typed as 20 is therefore refused
// rather than stored as twenty times the underpayment.
TEST_F(AccRelInputs, ARateOutsideZeroToOneKeepsTheDialogOpen) {
    gInit.AccRel = kTrue;
    c.InitAccRelPen();
    choose("optOtherRate");
    for (const char* typed : {"20", "0", "-.2", "1.0001", "1.5"}) {
        SCOPED_TRACE(typed);
        // Messages add up over the loop; emptied here, the count of one below belongs to this text
        // alone.
        msgs.shown.clear();
        v.type(rateBox, typed);
        EXPECT_FALSE(c.OkClicked());
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text,
                  std::string("The Accuracy Related Penalty Rate entered as ") + typed +
                      " must be more than 0 and at most 1.  Enter the rate as a fraction: .20 for 20%.");
        EXPECT_EQ(v.focus, rateBox);
        EXPECT_EQ(gInit.AccRelRate, 0.2f);
        EXPECT_EQ(gSaved, kTrue);
    }
    // The nearest accepted neighbours of the refused 0 and 1.0001: exactly 1, and .0001, the
    // smallest step that four decimals can show. The dialog is still open from the refusals and is
    // not loaded again.
    for (const std::pair<const char*, Single>& ok : {std::pair{"1", 1.0f}, {".0001", 0.0001f}}) {
        v.type(rateBox, ok.first);
        EXPECT_TRUE(c.OkClicked()) << ok.first;
        EXPECT_EQ(gInit.AccRelRate, ok.second);
    }
}

TEST_F(AccRelInputs, EveryRateFieldHasItsHint) {
    for (const char* f : {"CScurUnderPmt", "optNormalRate", "optEconomicSubstanceRate", "optOtherRate",
                          "txtAccuracyRelatedPenaltyRate"})
        EXPECT_FALSE(AccRelHint(f).empty()) << f;
    // The Yes/No choice is no rate field, and a control without a hint yields an empty string.
    EXPECT_EQ(AccRelHint("CSOptAcc"), "");
}

} // namespace
