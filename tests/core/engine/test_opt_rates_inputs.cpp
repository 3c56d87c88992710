// The Optional Rates and Suspended Interest Inputs dialogs' rules.
#include "engine/opt_rates_inputs.h"
#include "input_fixture.h"

#include "case/case_file.h"

using namespace ard;
using namespace formtest;

namespace {

// Drives the two dialog controllers the way a user would, against a fake view. A test typically
// fills the global case in gInit, lets the InitDlg call carry it into the view v, then types or
// picks in v and calls the matching click, leave or check handler itself. Results are read back
// from v, from gInit, from the menu marks in gMainWnd and from the messages collected in msgs. The
// case, the view and the messages are shared state, so a test that checks messages in stages
// clears msgs.shown in between.
class OptRates : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        addOptRatesControls(v);
    }
    // Constructed with the fixture, before SetUp adds the controls, so the controller's
    // constructor must not look any control up in v.
    OptRatesController c{v};
};

struct DefaultCase {
    Date due;
    // True picks the underpayment option, whose threshold is 12/31/1990; false picks the
    // overpayment one, with 12/31/1994.
    bool under;
    const char* expected;
};

TEST_F(OptRates, YesProposesTheDueDateOrTheDayAfterTheThreshold) {
    // A due date after the threshold is proposed as it stands: 4/15/1991 is past 12/31/1990. One
    // on or before it gives the following day, so 12/31/1990 itself becomes 01/01/1991.
    const DefaultCase cases[] = {
        {D(1991, 4, 15), true, "04/15/1991"},  {D(1990, 4, 15), true, "01/01/1991"},
        {D(1990, 12, 31), true, "01/01/1991"}, {D(1994, 12, 31), false, "01/01/1995"},
        {D(1996, 3, 15), false, "03/15/1996"},
    };
    for (const auto& k : cases) {
        gInit.DueDate = k.due;
        // The rows share one controller and view, so the dialog is set up again after each change
        // of due date.
        c.InitDlgOptRates();
        const char* opt = k.under ? "radCorpUPRate" : "radCorpOPRate";
        const char* box = k.under ? "CSdtStartCorpUPRate" : "CSdtStartOPRate";
        EXPECT_FALSE(v.enabled(box));
        v.pick(opt, kYes);
        k.under ? c.radCorpUPRateClick() : c.radCorpOPRateClick();
        EXPECT_TRUE(v.enabled(box));
        EXPECT_EQ(v.text(box), k.expected) << FormatShortDate(k.due);
        v.pick(opt, kNo);
        k.under ? c.radCorpUPRateClick() : c.radCorpOPRateClick();
        EXPECT_EQ(v.text(box), kEmptyDateText);
        EXPECT_FALSE(v.enabled(box));
    }
}

TEST_F(OptRates, NoThenYesShowsTheStoredDateAgain) {
    gInit.DueDate = D(1991, 4, 15);
    gInit.CorpUPRate = kTrue;
    gInit.CorpUPStart = D(1992, 7, 1);
    c.InitDlgOptRates();
    EXPECT_EQ(v.text("CSdtStartCorpUPRate"), "7/1/1992");
    v.pick("radCorpUPRate", kNo);
    c.radCorpUPRateClick();
    v.pick("radCorpUPRate", kYes);
    c.radCorpUPRateClick();
    // The stored start wins over the due date of 4/15/1991 that would otherwise be proposed. The
    // click writes it with leading zeros, while opening the dialog showed 7/1/1992 without them.
    EXPECT_EQ(v.text("CSdtStartCorpUPRate"), "07/01/1992");
}

// The rate's periods begin at its start, so an option turned on with its box cleared by hand
// is refused naming the box, and nothing is stored.
TEST_F(OptRates, YesWithAClearedBoxIsRefusedNamingTheStart) {
    gInit.DueDate = D(1991, 4, 15);
    c.InitDlgOptRates();
    v.pick("radCorpUPRate", kYes);
    c.radCorpUPRateClick();
    // Encoding the whole case lets one comparison catch a change to any encoded field, not just
    // the start date.
    const std::string before = EncodeCase();
    v.type("CSdtStartCorpUPRate", "");
    c.OkClicked();
    EXPECT_EQ(EncodeCase(), before);
    EXPECT_FALSE(gMainWnd[Mnu::mnuOptionsInterest].checked);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "The Special Corporate Underpayment Interest Starting date is empty.  Enter a date "
              "such as 4/15/2018.");
}

// OK marks the case unsaved only when it changed the case; the recovery copy is written
// either way.
TEST_F(OptRates, OkWithNothingChangedLeavesTheCaseSaved) {
    gInit.DueDate = D(1996, 4, 15);
    gInit.CorpOPRate = kTrue;
    gInit.CorpOPStart = D(1997, 1, 1);
    c.InitDlgOptRates();
    c.OkClicked();
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_FALSE(gMainWnd.caption.ends_with("*"));
    EXPECT_TRUE(debugCopyWritten());

    // A real change through the same controller, 1/1/1997 to 2/1/1997, shows that the quiet first
    // OK did not come from OK never storing.
    v.type("CSdtStartOPRate", "2/1/1997");
    c.OkClicked();
    EXPECT_EQ(gInit.CorpOPStart, D(1997, 2, 1));
    expectConfirmed();
}

TEST_F(OptRates, NoKeepsTheStartDateAndClearsTheMark) {
    gInit.DueDate = D(1996, 4, 15);
    gInit.CorpOPRate = kTrue;
    gInit.CorpOPStart = D(1997, 1, 1);
    // Set by hand so that the check after OK proves the mark was actively cleared.
    gMainWnd[Mnu::mnuOptionsInterest].checked = true;
    c.InitDlgOptRates();
    v.pick("radCorpOPRate", kNo);
    c.radCorpOPRateClick();
    c.OkClicked();
    EXPECT_EQ(gInit.CorpOPRate, kFalse);
    // Picking No empties the box on screen, but OK turns off only the flag and keeps the stored
    // start.
    EXPECT_EQ(gInit.CorpOPStart, D(1997, 1, 1));
    EXPECT_FALSE(gMainWnd[Mnu::mnuOptionsInterest].checked);
}

TEST_F(OptRates, TaxMotivatedWarnsAtThePickAndAtOkButIsStored) {
    gInit.DueDate = D(1990, 4, 15);
    c.InitDlgOptRates();
    EXPECT_TRUE(msgs.shown.empty()); // setting the list from the case is no pick
    v.pick("radTaxMot", kYes);
    c.ChkTaxMotDate();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "The tax motivated rates are for returns due on or before 12/31/1989.  You might "
              "want to double check the date you entered, which appears to be too late.");
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    // OK gives its own warning, worded differently from the one at the pick, and neither stops the
    // option from being stored.
    c.OkClicked();
    EXPECT_TRUE(shown("The due date for using tax motivated rates should be between 1/1/85 and 12/31/89."));
    EXPECT_EQ(gInit.TaxMotivated, kTrue);
}

TEST_F(OptRates, TaxMotivatedStartBefore1985Warns) {
    gInit.DueDate = D(1986, 4, 15);
    gInit.StartPt.PtDate = D(1984, 12, 31);
    // Called without opening the dialog: the check works from gInit. The 1986 due date is within
    // range, so the start date, one day before 1985, is the sole cause of the warning.
    c.ChkTaxMotDate();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "The tax motivated rates will start after 12/31/1984.");
}

TEST_F(OptRates, StartDateOnOrBeforeTheThresholdWarns) {
    gInit.DueDate = D(1991, 4, 15);
    c.InitDlgOptRates();
    v.type("CSdtStartCorpUPRate", "12/31/1990");
    c.ChkCorpUPDate();
    EXPECT_TRUE(
        shown("The special interest rate on large corporate underpayments is for periods after 12/31/1990.  "
              "You might want to double check the date you entered, which appears to be too early."));
    msgs.shown.clear();
    // The day after the threshold is the first that passes without a warning.
    v.type("CSdtStartCorpUPRate", "1/1/1991");
    c.ChkCorpUPDate();
    EXPECT_TRUE(msgs.shown.empty());
    v.type("CSdtStartOPRate", "12/31/1994");
    c.ChkCorpOPDate();
    EXPECT_TRUE(
        shownStarting("The special interest rate on large corporate overpayments is for periods after "
                      "12/31/1994."));
}

class Susp : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        addSuspControls(v);
    }
    SuspController c{v};
};

TEST_F(Susp, EqualDatesWarnOnLeavingAndOkStoresNothingSilently) {
    c.InitDlgSusp();
    v.type("CSdtSuspended", "5/1/2010");
    v.type("CSdtRestart", "5/1/2010");
    c.RestartLeft();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "The date interest is suspended, 5/1/2010, must be before the date interest is "
              "restarted, 5/1/2010.");
    msgs.shown.clear();
    // Leaving the box has already warned, so OK drops the equal dates without a second message.
    c.OkClicked();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(gInit.SuspDate, EmptyDate);
    EXPECT_FALSE(gMainWnd[Mnu::mnuOptionsSuspend].checked);
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_TRUE(debugCopyWritten()); // even when nothing was stored
}

TEST_F(Susp, EmptyBoxesAreRefusedAndStoreNothing) {
    EXPECT_FALSE(c.OkClicked());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "The Interest Suspension date is empty.  Enter a date such as 4/15/2018.");
    // Both boxes are empty, yet only the first is reported and given the focus.
    EXPECT_EQ(v.focus, "CSdtSuspended");
    EXPECT_EQ(gInit.SuspDate, EmptyDate);
    // Unlike the equal dates above, a refused OK writes no recovery copy.
    EXPECT_FALSE(debugCopyWritten());
}

TEST_F(Susp, OkStoresBothDatesAndChecksTheMenu) {
    gInit.SuspDate = D(2010, 5, 1);
    gInit.RestartDate = D(2011, 5, 1);
    c.InitDlgSusp();
    EXPECT_EQ(v.text("CSdtSuspended"), "5/1/2010");
    EXPECT_EQ(v.text("CSdtRestart"), "5/1/2011");
    v.type("CSdtSuspended", "6/1/2010");
    c.OkClicked();
    EXPECT_EQ(gInit.SuspDate, D(2010, 6, 1));
    // Only the suspension date was retyped; the restart date comes through OK unchanged.
    EXPECT_EQ(gInit.RestartDate, D(2011, 5, 1));
    EXPECT_TRUE(gMainWnd[Mnu::mnuOptionsSuspend].checked);
    expectConfirmed();
}

TEST_F(Susp, ADateOutsideTheCalculationStoresNothing) {
    // The two dates are in the right order, so the message can come only from the check against
    // the calculation's start date.
    v.type("CSdtSuspended", "1/1/1984");
    v.type("CSdtRestart", "1/1/2011");
    c.OkClicked();
    EXPECT_TRUE(shownStarting("Interest Suspension date is on or before the start date"));
    EXPECT_EQ(gInit.SuspDate, EmptyDate);
}

} // namespace
