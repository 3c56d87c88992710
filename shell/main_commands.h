// The main window's commands that are not file commands: the toolbar's dispatch, the menus'
// note rule, the warnings before two dialogs and the help items.
#pragma once

#include "case/main_menu_state.h"

#include <string>

namespace ard {

// The toolbar's Exit and File > Exit close the main window (its close runs the exit); the
// dialogs and the report roads are the installed menu windows (case/main_menu_state.h).

// Opening a top-level menu: File, View, Inputs and Options empty the note; Help leaves it.
void MenuOpened(Mnu menu);

void ToolbarClick(const std::string& key);

void FilePrint();
void ViewReports();
void HelpContents();
void HelpOnHelp();

// Inputs > Payments: the warning for a case that is not a payroll case; true when the list
// may open (always, after the warning).
bool PaymentsWarning();
// Inputs > Penalties > Payroll: false (after the warning) when the case is not a payroll case.
bool PayrollAllowed();

// A menu item's command (the dialogs through their hooks, the file and help commands).
void MenuCommand(Mnu item);

// The window's close request and its unload. False when the close was cancelled (the window
// stays open with the case); otherwise the program ends inside.
bool MainWindowClosing();

} // namespace ard
