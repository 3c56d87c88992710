/*
 * Keeps the main window's displayed state in step with the case. The procedures read the case
 * globals, write the result into gMainWnd and then call notifyMainWindow, which passes no details,
 * so a view has to read gMainWnd again. Menu commands go the other way, through whichever
 * MenuWindows is installed. Both installed objects are held as plain pointers that may be null and
 * are not owned here.
 */
#include "case/main_menu_state.h"

#include "case/error.h"
#include "case/globals.h"

#include <utility>

namespace ard {

MainWindowState gMainWnd;

namespace {
MainWindowView* gView = nullptr;
MenuWindows* gMenuWindows = nullptr;

// Indexed by the value of Mnu, so the order must match the enum exactly. A surplus name fails to
// compile, but a missing one leaves a null pointer at the end.
constexpr const char* kNames[kMenuCount] = {
    "mnuFile",           "mnuFileNew",         "mnuFileOpen",      "mnuFileSave",    "mnuFileSaveAs",
    "mnuFilePrint",      "mnuFileExit",        "mnuView",          "mnuViewReports", "mnuInputs",
    "mnuInputsInitial",  "mnuInputsPenalties", "mnuPenFTPay",      "mnuPenFTFile",   "mnuPenAccuracy",
    "mnuPenNeg",         "mnuPenFraud",        "mnuPenSub",        "mnuPenOver",     "mnuPenPR",
    "mnuPenExtended",    "mnuInputsPayments",  "mnuInputsCharges", "mnuOptions",     "mnuOptionsInterest",
    "mnuOptionsSuspend", "mnuShowToolBar",     "mnuShowToolTips",  "mnuHelp",        "mnuHelpContents",
    "mnuHelpOnHelp",     "mnuHelpAbout",
};

bool nonZero(int v) {
    return v != 0;
}
} // namespace

const char* menuName(Mnu m) {
    return kNames[static_cast<std::size_t>(m)];
}

// Returns a reference into the state, so a caller that writes through it must call
// notifyMainWindow itself.
bool& MainWindowState::buttonVisible(Tlb b) {
    switch (b) {
    case Tlb::Save:
        return saveButtonVisible;
    case Tlb::View:
        return viewButtonVisible;
    case Tlb::Print:
        break;
    }
    return printButtonVisible;
}

MainWindowView* setMainWindowView(MainWindowView* view) {
    MainWindowView* old = gView;
    gView = view;
    return old;
}

MainWindowView* mainWindowView() {
    return gView;
}

MenuWindows* setMenuWindows(MenuWindows* windows) {
    return std::exchange(gMenuWindows, windows);
}

MenuWindows* menuWindows() {
    return gMenuWindows;
}

bool OpenMenuDialog(Mnu item) {
    return gMenuWindows && gMenuWindows->openDialog(item);
}

// Installing and remembering the previous windows happen in one step. Nested instances must
// therefore end in reverse order, or a pointer to a destroyed one could be put back.
ScriptedMenuWindows::ScriptedMenuWindows() : previous_(setMenuWindows(this)) {}

ScriptedMenuWindows::~ScriptedMenuWindows() {
    setMenuWindows(previous_);
}

bool ScriptedMenuWindows::openDialog(Mnu item) {
    auto& open = dialogs[static_cast<std::size_t>(item)];
    // Calling an empty std::function would throw, so an item without a script answers false.
    if (!open) return false;
    open();
    return true;
}

void ScriptedMenuWindows::routeOutput(OutputRoute route) {
    routed.push_back(route);
}

void notifyMainWindow() {
    if (gView) gView->mainStateChanged();
}

// Starts from a fresh state, which also clears every check mark and the note; only the caption is
// carried over. The view is told once, after the whole state is in place.
void ResetMainWindowState() {
    MainWindowState s;
    s[Mnu::mnuFilePrint].enabled = false;
    s[Mnu::mnuViewReports].enabled = false;
    for (Mnu m : {Mnu::mnuPenNeg, Mnu::mnuPenFraud, Mnu::mnuPenSub, Mnu::mnuPenOver}) {
        s[m].enabled = false;
        s[m].visible = false;
    }
    // The window's load hides these three.
    s.saveButtonVisible = s.printButtonVisible = s.viewButtonVisible = false;
    s.caption = gMainWnd.caption;
    gMainWnd = s;
    notifyMainWindow();
}

void SetCaption() {
    // The default name is stored in the global, not just displayed. An unsaved case without a name
    // gives "2018, 1st Quarter Ardentry - Untitled.INT*".
    if (gFileName.empty()) gFileName = "Untitled.INT";
    gMainWnd.caption = std::string(kQuarterText) + " Ardentry" + " - " + gFileName;
    // Only -1 counts as saved; a flag of 1 would still show the star.
    if (gSaved != kTrue) gMainWnd.caption += "*";
    notifyMainWindow();
}

void EnableInputs() {
    withErrorTail("EnableInputs", [&] {
        gMainWnd[Mnu::mnuInputsInitial].enabled = true;
        gMainWnd[Mnu::mnuInputsPayments].checked = gInit.nPmts >= 1;
        gMainWnd[Mnu::mnuInputsCharges].checked = gInit.nCharges >= 1;
        gMainWnd[Mnu::mnuOptionsSuspend].checked = hasDate(gInit.SuspDate);
        notifyMainWindow();
    });
}

// Changes check marks only, so an item that is hidden or disabled stays so even when its penalty
// is set.
void SetPenMenuChecks() {
    gMainWnd[Mnu::mnuPenFTPay].checked = nonZero(gInit.FtoPay) || nonZero(gInit.FtoP6651d1);
    gMainWnd[Mnu::mnuPenFTFile].checked = nonZero(gInit.FtoFile);
    gMainWnd[Mnu::mnuPenNeg].checked = nonZero(gInit.FlatNeg) || nonZero(gInit.Neg50);
    gMainWnd[Mnu::mnuPenSub].checked = nonZero(gInit.SUP);
    gMainWnd[Mnu::mnuPenFraud].checked = nonZero(gInit.FlatFraud) || nonZero(gInit.Fraud50);
    gMainWnd[Mnu::mnuPenAccuracy].checked = nonZero(gInit.AccRel);
    gMainWnd[Mnu::mnuPenOver].checked = nonZero(gInit.OVal);
    gMainWnd[Mnu::mnuPenPR].checked = gInit.nDeposits >= 1;
    notifyMainWindow();
}

void SetOptRatesCheck() {
    gMainWnd[Mnu::mnuOptionsInterest].checked =
        nonZero(gInit.TaxMotivated) || nonZero(gInit.CorpUPRate) || nonZero(gInit.CorpOPRate);
    notifyMainWindow();
}

void SetSuspCheck() {
    gMainWnd[Mnu::mnuOptionsSuspend].checked = hasDate(gInit.SuspDate);
    notifyMainWindow();
}

void EnablePrintView() {
    gMainWnd[Mnu::mnuFilePrint].enabled = true;
    gMainWnd[Mnu::mnuViewReports].enabled = true;
    gMainWnd.printButtonVisible = true;
    gMainWnd.viewButtonVisible = true;
    notifyMainWindow();
}

void DisablePrintView() {
    gMainWnd[Mnu::mnuFilePrint].enabled = false;
    gMainWnd.printButtonVisible = false;
    gMainWnd[Mnu::mnuViewReports].enabled = false;
    gMainWnd.viewButtonVisible = false;
    notifyMainWindow();
}

void SetNote(const std::string& text) {
    gMainWnd.note = text;
    notifyMainWindow();
}

void MarkCaseChanged() {
    // The flag must change first, because SetCaption reads it to decide on the star.
    gSaved = kFalse;
    SetCaption();
}

void SetRetrievedMenuMarks() {
    // Has no notification of its own; the one in EnableInputs carries it to the view.
    gMainWnd[Mnu::mnuInputsInitial].checked = true;
    EnableInputs();
    SetPenMenuChecks();
    SetOptRatesCheck();
    SetSuspCheck();
}

} // namespace ard
