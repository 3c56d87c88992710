// The negligence and civil fraud dialogs' rules: the due-date gates, the parts cleared at
// load, OK with the menu marks.
#include "input_fixture.h"
#include "penalties/neg_fraud_inputs.h"

using namespace ard;
using namespace formtest;

namespace {

// Holds both dialogs side by side, each with its own form and controller. Four control names are
// the same in both, so the fields have to live in separate forms; the lists and the note have
// names of their own.
class NegFraudInputs : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        for (FakeFormView* f : {&neg, &fraud})
            f->add("CScurFlatUnderPmt", Kind::Amount)
                .add("CSdtFlatAssess", Kind::Date)
                .add("CScur50UnderPmt", Kind::Amount)
                .add("CSdt50Assess", Kind::Date);
        neg.add("CSoptFlatNegPen", Kind::Option)
            .add("CSOpt50Neg", Kind::Option)
            .add("txtNegNotes", Kind::Text);
        fraud.add("CSoptFlatFraudPen", Kind::Option)
            .add("CSOpt50Fraud", Kind::Option)
            .add("txtFraudNotes", Kind::Text);
    }
    // Makes each field new from its kind, which drops text, choices and enabled states left by an
    // earlier case. The form object itself stays, so the controller bound to it remains valid.
    void fresh(FakeFormView& f) {
        for (auto& [name, field] : f.fields)
            field = FakeFormView::Field::of(field.kind);
    }
    // Declared ahead of the two controllers, which are initialized with these forms.
    FakeFormView neg, fraud;
    NegPenController n{neg};
    FraudPenController fr{fraud};
};

// The dates sit on both sides of each limit. The flat part is open through 12/31/1989, the 50%
// part from 1/1/1982 through 12/31/1988, and the note appears from 1/1/1990, when both parts are
// closed.
TEST_F(NegFraudInputs, NegligenceGatesByDueDate) {
    struct {
        Date due;
        // Whether the flat list is enabled, whether the 50% list is enabled, and whether the note
        // has any text.
        bool flat, half, note;
    } cases[] = {
        {D(1981, 12, 31), true, false, false}, {D(1982, 1, 1), true, true, false},
        {D(1988, 12, 31), true, true, false},  {D(1989, 1, 1), true, false, false},
        {D(1989, 12, 31), true, false, false}, {D(1990, 1, 1), false, false, true},
    };
    for (const auto& k : cases) {
        fresh(neg);
        gInit.DueDate = k.due;
        n.InitNegPen();
        const std::string when = FormatShortDate(k.due);
        EXPECT_EQ(neg.enabled("CSoptFlatNegPen"), k.flat) << when;
        EXPECT_EQ(neg.enabled("CSOpt50Neg"), k.half) << when;
        EXPECT_EQ(neg.index("CSoptFlatNegPen"), kNo) << when;
        EXPECT_EQ(!neg.text("txtNegNotes").empty(), k.note) << when;
    }
    // The form still holds the last case, due 1/1/1990, so the note can be read without another
    // load.
    EXPECT_EQ(neg.text("txtNegNotes"), "Since the due date of the return is after 1989.  Use Accuracy "
                                       "Related penalties instead of Negligence.");
}

// The 50% fraud part opens in the middle of a month, on 9/4/1982, and closes after 12/31/1988. The
// flat part stays enabled for all four dates.
TEST_F(NegFraudInputs, FiftyPercentFraudGate) {
    struct {
        Date due;
        bool half;
    } cases[] = {
        {D(1982, 9, 3), false}, {D(1982, 9, 4), true}, {D(1988, 12, 31), true}, {D(1989, 1, 1), false}};
    for (const auto& k : cases) {
        fresh(fraud);
        gInit.DueDate = k.due;
        fr.InitFraudPen();
        EXPECT_EQ(fraud.enabled("CSOpt50Fraud"), k.half) << FormatShortDate(k.due);
        EXPECT_TRUE(fraud.enabled("CSoptFlatFraudPen"));
        // Here the note explains a closed 50% part, so it is empty exactly when that part is open.
        // In the negligence dialog a closed 50% part alone brings no note.
        EXPECT_EQ(fraud.text("txtFraudNotes").empty(), k.half);
    }
}

// The load itself changes the case: one day past the gate the flag drops to No without any OK. The
// amount of 50 is kept, so clearing a part means clearing its flag.
TEST_F(NegFraudInputs, APartOutsideItsGateIsClearedAtLoad) {
    gInit.DueDate = D(1989, 1, 1);
    gInit.Neg50 = kTrue;
    gInit.Neg50Amt = Currency::fromUnits(50);
    n.InitNegPen();
    EXPECT_EQ(gInit.Neg50, kFalse);
    EXPECT_EQ(gInit.Neg50Amt, Currency::fromUnits(50));
}

// The warning depends on both a stored flat fraud penalty and a due date before 1987. The second
// load differs from the first by a single day.
TEST_F(NegFraudInputs, FraudBefore1987WarnsTheNegligenceDialog) {
    gInit.FlatFraud = kTrue;
    gInit.DueDate = D(1986, 12, 31);
    n.InitNegPen();
    EXPECT_TRUE(shown("FRAUD APPLIES.  NEGLIGENCE SHOULD NOT!"));
    // Without this the warning from the first load would still be in the list and fail the check
    // for silence.
    msgs.shown.clear();
    gInit.DueDate = D(1987, 1, 1);
    n.InitNegPen();
    EXPECT_TRUE(msgs.shown.empty());
}

// The two parts are stored independently: the flat part goes from unset to Yes with new values
// while the 50% part goes from Yes to No and keeps its amount.
TEST_F(NegFraudInputs, NegligenceOkStoresEachPart) {
    gInit.DueDate = D(1985, 4, 15);
    gInit.Neg50 = kTrue;
    gInit.Neg50Amt = Currency::fromUnits(77);
    gInit.FlatNegAssess = 0;
    n.InitNegPen();
    // A due date in 1985 is inside the 50% gate, so the stored Yes survives the load and is shown.
    EXPECT_EQ(neg.index("CSOpt50Neg"), kYes);
    EXPECT_EQ(neg.text("CScur50UnderPmt"), "77");
    neg.pick("CSoptFlatNegPen", kYes);
    n.EnableFlatNeg();
    EXPECT_TRUE(neg.enabled("CScurFlatUnderPmt"));
    neg.type("CScurFlatUnderPmt", "3000");
    neg.type("CSdtFlatAssess", "3/1/1987");
    neg.pick("CSOpt50Neg", kNo);
    // This handler writes to gInit at once, so the flag is already No before OK is clicked.
    n.Enable50Neg();
    EXPECT_EQ(gInit.Neg50, kFalse); // cleared by the pick
    n.OkClicked();
    EXPECT_EQ(gInit.FlatNeg, kTrue);
    EXPECT_EQ(gInit.FlatNegAmt, Currency::fromUnits(3000));
    EXPECT_EQ(gInit.FlatNegAssess, D(1987, 3, 1));
    EXPECT_EQ(gInit.Neg50Amt, Currency::fromUnits(77));
    EXPECT_EQ(gInit.AnyPenalties, kTrue);
    // One part at Yes is enough for the menu mark.
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenNeg].checked);
    expectConfirmed();
}

// The mark goes once neither part is Yes: the flat part is turned off here and the 50% part was
// never set.
TEST_F(NegFraudInputs, FraudOkWithBothPartsNoUnchecksTheMenu) {
    gInit.DueDate = D(1985, 4, 15);
    gInit.FlatFraud = kTrue;
    gInit.FlatFraudAssess = 0;
    gMainWnd[Mnu::mnuPenFraud].checked = true;
    fr.InitFraudPen();
    EXPECT_EQ(fraud.text("CSdtFlatAssess"), "12/30/1899"); // date 0 is shown as its day
    fraud.pick("CSoptFlatFraudPen", kNo);
    fr.EnableFlatFraud();
    fr.OkClicked();
    EXPECT_EQ(gInit.FlatFraud, kFalse);
    EXPECT_FALSE(gMainWnd[Mnu::mnuPenFraud].checked);
}

// No load comes first, so the hints and date checks do not depend on one. The same control name
// gives a different hint in each controller, and a new hint replaces the previous one in the note.
TEST_F(NegFraudInputs, HintsAndDateChecks) {
    fr.FieldFocusIn("CScur50UnderPmt");
    EXPECT_EQ(fraud.text("txtFraudNotes"), "Enter the underpayment attributable to fraud.");
    fr.FieldFocusIn("CSdt50Assess");
    EXPECT_TRUE(fraud.text("txtFraudNotes").starts_with("This penalty runs from the due date of the return"));
    n.FieldFocusIn("CScur50UnderPmt");
    EXPECT_TRUE(
        neg.text("txtNegNotes").starts_with("This should be the underpayment related to negligence."));
    // The test sets no start or stop date. 1/1/1984 and 1/1/2019 fall outside the range the
    // fixture provides, one at each end.
    neg.type("CSdtFlatAssess", "1/1/1984");
    n.DateLeft("CSdtFlatAssess");
    EXPECT_TRUE(shownStarting("5% Negligence assessment date is on or before the start date"));
    fraud.type("CSdt50Assess", "1/1/2019");
    fr.DateLeft("CSdt50Assess");
    EXPECT_TRUE(shownStarting("Assessment date is on or after the stop date"));
}

} // namespace
