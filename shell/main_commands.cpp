/*
 * Routes menu items and toolbar keys to the file, report, help and dialog procedures. MenuCommand
 * and ToolbarClick dispatch separately but call the same helpers, so New, Open, Save, View, Print,
 * Help and Exit act alike from both. Exit merely asks the window to close; the question about
 * unsaved work is put in MainWindowClosing. The payroll flag in gInit decides which warnings come
 * before the payments and payroll dialogs.
 */
#include "shell/main_commands.h"

#include "case/case_file.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "platform/documents.h"
#include "shell/exit_program.h"
#include "shell/file_commands.h"
#include "shell/shell_host.h"

namespace ard {

void MenuOpened(Mnu menu) {
    if (menu == Mnu::mnuFile || menu == Mnu::mnuView || menu == Mnu::mnuInputs || menu == Mnu::mnuOptions)
        SetNote("");
}

void FilePrint() {
    withErrorTail("mnuFilePrint_Click", [&] {
        if (MenuWindows* w = menuWindows()) w->routeOutput(OutputRoute::Printer);
    });
}

void ViewReports() {
    if (MenuWindows* w = menuWindows()) w->routeOutput(OutputRoute::Screen);
}

void HelpContents() {
    ShowPDFHelp();
}

void HelpOnHelp() {
    MsgBox("The help file is a searchable PDF file. Menu choice Help - Contents.", MsgIcon::Information,
           MsgButtons::Ok, kProgramTitle);
}

void ToolbarClick(const std::string& key) {
    if (key == "New")
        FileNew();
    else if (key == "Open")
        FileOpen();
    else if (key == "Save")
        FileSave();
    else if (key == "View")
        ViewReports();
    else if (key == "Print")
        FilePrint();
    else if (key == "Help")
        HelpContents();
    else if (key == "Exit") {
        if (MainWindowView* v = mainWindowView()) v->closeWindow();
    } else
        Warn("The program does not understand the toolbar choice.");
}

bool PaymentsWarning() {
    // A set flag is stored as -1, so the test is against zero and not against 1.
    if (gInit.PayrollTax == 0)
        Warn("Since a payment's allocation between tax, penalty and interest is dependent upon prior "
             "penalties, other additions to tax and previous payments, it is critical that you enter all "
             "penalties and other charges before you enter payments.  Payments must be entered in "
             "chronological order.  If these guidelines are not followed, results will probably be "
             "inaccurate.");
    return true;
}

bool PayrollAllowed() {
    if (gInit.PayrollTax != 0) return true;
    Warn("To run payroll penalties, the Initial Inputs window must have Payroll Tax indicated Yes.");
    return false;
}

void MenuCommand(Mnu item) {
    // Whatever a dialog confirms (an OK, a list entry added, edited or deleted, an arranged
    // order) changes the case; the saved mark follows the case itself, so no change can slip
    // past the exit's question.
    auto dialog = [&](Mnu m) {
        // The snapshot has to be taken before the dialog opens. An OK that leaves the same values
        // encodes to the same bytes, and the saved mark stays.
        const std::string before = EncodeCase();
        // The && keeps the order: the second encoding runs after the dialog has returned, and not
        // at all when it returned false.
        if (OpenMenuDialog(m) && EncodeCase() != before) MarkCaseChanged();
    };
    switch (item) {
    case Mnu::mnuFileNew:
        FileNew();
        break;
    case Mnu::mnuFileOpen:
        FileOpen();
        break;
    case Mnu::mnuFileSave:
        FileSave();
        break;
    case Mnu::mnuFileSaveAs:
        FileSaveAs();
        break;
    case Mnu::mnuFilePrint:
        FilePrint();
        break;
    case Mnu::mnuFileExit:
        if (MainWindowView* v = mainWindowView()) v->closeWindow();
        break;
    case Mnu::mnuViewReports:
        ViewReports();
        break;
    case Mnu::mnuInputsInitial:
        shellHost().showInitialInputs();
        break;
    case Mnu::mnuPenAccuracy:
        dialog(Mnu::mnuPenAccuracy);
        // AccRel is read after the first dialog has closed, so the value just entered there
        // decides whether the second one opens.
        if (gInit.AccRel != 0) dialog(Mnu::mnuPenExtended);
        break;
    case Mnu::mnuPenPR:
        if (PayrollAllowed()) dialog(Mnu::mnuPenPR);
        break;
    case Mnu::mnuInputsPayments:
        if (PaymentsWarning()) dialog(Mnu::mnuInputsPayments);
        break;
    // Listed so that these two do not fall into the default and open as dialogs.
    case Mnu::mnuShowToolBar:
    case Mnu::mnuShowToolTips:
        break;
    case Mnu::mnuHelpContents:
        HelpContents();
        break;
    case Mnu::mnuHelpOnHelp:
        HelpOnHelp();
        break;
    case Mnu::mnuHelpAbout:
        ShowAbout();
        break;
    // An item without a case above is taken for a dialog; a new command of another kind needs its
    // own case.
    default:
        dialog(item);
        break;
    }
}

bool MainWindowClosing() {
    if (!QuerySave()) return false;
    EndProgram(false);
}

} // namespace ard
