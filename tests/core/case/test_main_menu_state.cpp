/*
 * Checks that the menu items, buttons and caption held in gMainWnd agree with the state of the
 * case. The tests change globals such as gInit, gFileName and gSaved, call the function that
 * carries that state over to the window, and read gMainWnd back. Checks have to be cleared as well
 * as set, so several tests run the same function with a flag off and on.
 */
#include "case/main_menu_state.h"
#include "shell_fixture.h"

using namespace ard;
using shelltest::ShellTest;

namespace {
class MenuState : public ShellTest {};
} // namespace

TEST_F(MenuState, StartStateHidesSavePrintViewButtonsAndGreysPrintAndReports) {
    // No function is called first: these are the values the fixture leaves.
    EXPECT_TRUE(gMainWnd[Mnu::mnuFileSave].enabled);
    EXPECT_TRUE(gMainWnd[Mnu::mnuFileSaveAs].enabled);
    EXPECT_FALSE(gMainWnd[Mnu::mnuFilePrint].enabled);
    EXPECT_FALSE(gMainWnd[Mnu::mnuViewReports].enabled);
    EXPECT_FALSE(gMainWnd.saveButtonVisible);
    EXPECT_FALSE(gMainWnd.printButtonVisible);
    EXPECT_FALSE(gMainWnd.viewButtonVisible);
    for (Mnu m : {Mnu::mnuPenNeg, Mnu::mnuPenFraud, Mnu::mnuPenSub, Mnu::mnuPenOver}) {
        EXPECT_FALSE(gMainWnd[m].visible) << menuName(m);
        EXPECT_FALSE(gMainWnd[m].enabled) << menuName(m);
    }
    for (const auto& item : gMainWnd.items)
        EXPECT_FALSE(item.checked);
    EXPECT_EQ(gMainWnd.note, "");
}

TEST_F(MenuState, CaptionNamesQuarterFileAndUnsavedMark) {
    gFileName.clear();
    // SetCaption also writes to gFileName: an empty name is replaced by the default one, not just
    // displayed that way.
    SetCaption();
    EXPECT_EQ(gFileName, "Untitled.INT");
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - Untitled.INT");
    gFileName = "C:\\Cases\\Smith.int";
    gSaved = kFalse;
    SetCaption();
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - C:\\Cases\\Smith.int*");
    // A change to a saved case brings the mark and the caption's asterisk back.
    gSaved = kTrue;
    SetCaption();
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - C:\\Cases\\Smith.int");
    // MarkCaseChanged clears gSaved and refreshes the caption itself, so no SetCaption call
    // follows.
    MarkCaseChanged();
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - C:\\Cases\\Smith.int*");
}

TEST_F(MenuState, PenaltyChecksFollowTheirFlags) {
    // Pointers to members let one loop set each flag in turn. Several flags share an item, so
    // either FtoPay or FtoP6651d1 alone must check mnuPenFTPay.
    struct Case {
        Flag InitRec::*field;
        Mnu item;
    } cases[] = {
        {&InitRec::FtoPay, Mnu::mnuPenFTPay},    {&InitRec::FtoP6651d1, Mnu::mnuPenFTPay},
        {&InitRec::FtoFile, Mnu::mnuPenFTFile},  {&InitRec::FlatNeg, Mnu::mnuPenNeg},
        {&InitRec::Neg50, Mnu::mnuPenNeg},       {&InitRec::SUP, Mnu::mnuPenSub},
        {&InitRec::FlatFraud, Mnu::mnuPenFraud}, {&InitRec::Fraud50, Mnu::mnuPenFraud},
        {&InitRec::AccRel, Mnu::mnuPenAccuracy}, {&InitRec::OVal, Mnu::mnuPenOver},
    };
    for (const auto& c : cases) {
        // Without this, flags of earlier rounds would stay set and keep their items checked.
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.*c.field = kTrue;
        SetPenMenuChecks();
        // Looks at the whole group each time, so a flag that also checks a wrong item fails.
        for (Mnu m : {Mnu::mnuPenFTPay, Mnu::mnuPenFTFile, Mnu::mnuPenNeg, Mnu::mnuPenSub, Mnu::mnuPenFraud,
                      Mnu::mnuPenAccuracy, Mnu::mnuPenOver, Mnu::mnuPenPR})
            EXPECT_EQ(gMainWnd[m].checked, m == c.item) << menuName(c.item) << " / " << menuName(m);
    }
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    // This item follows the number of deposits instead of a flag, so it has no row in the table
    // above.
    gInit.nDeposits = 1;
    SetPenMenuChecks();
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenPR].checked);
}

TEST_F(MenuState, OptionChecksAndInputChecks) {
    for (Flag InitRec::*f : {&InitRec::TaxMotivated, &InitRec::CorpUPRate, &InitRec::CorpOPRate}) {
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        // From the second round on, this call must also remove the check left by the previous
        // flag.
        SetOptRatesCheck();
        EXPECT_FALSE(gMainWnd[Mnu::mnuOptionsInterest].checked);
        gInit.*f = kTrue;
        SetOptRatesCheck();
        EXPECT_TRUE(gMainWnd[Mnu::mnuOptionsInterest].checked);
    }
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gInit.nPmts = 2;
    // The item has to compare with EmptyDate; a test for nonzero would miss this date.
    gInit.SuspDate = 0; // 12/30/1899 is a date
    // Disabled beforehand so that the check below proves EnableInputs turns it on.
    gMainWnd[Mnu::mnuInputsInitial].enabled = false;
    EnableInputs();
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsInitial].enabled);
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsPayments].checked);
    EXPECT_FALSE(gMainWnd[Mnu::mnuInputsCharges].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuOptionsSuspend].checked);
    gInit.SuspDate = EmptyDate;
    SetSuspCheck();
    EXPECT_FALSE(gMainWnd[Mnu::mnuOptionsSuspend].checked);
}

TEST_F(MenuState, PrintViewSwitchMenusAndButtonsTogether) {
    EnablePrintView();
    EXPECT_TRUE(gMainWnd[Mnu::mnuFilePrint].enabled && gMainWnd[Mnu::mnuViewReports].enabled);
    EXPECT_TRUE(gMainWnd.printButtonVisible && gMainWnd.viewButtonVisible);
    EXPECT_FALSE(gMainWnd.saveButtonVisible);
    DisablePrintView();
    // With || inside EXPECT_FALSE, both items must be off; one left on fails the check.
    EXPECT_FALSE(gMainWnd[Mnu::mnuFilePrint].enabled || gMainWnd[Mnu::mnuViewReports].enabled);
    EXPECT_FALSE(gMainWnd.printButtonVisible || gMainWnd.viewButtonVisible);
}
