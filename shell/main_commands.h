// The main window's commands that are not file commands: the toolbar's dispatch, the menus'
// note rule, the warnings before two dialogs and the help items.
#pragma once

#include "case/main_menu_state.h"

#include <array>
#include <functional>
#include <string>

namespace ard {

// What the toolbar's Exit and File > Exit do: close the main window (its close runs the exit).
// Installed by the window; the dialogs of later parts install their own openers likewise.
struct MainCommandHooks {
    std::function<void()> closeMainWindow;
    std::function<void(int kind)> routeOutput; // 1 printer, 0 screen
    // The dialogs the menu items open, installed by the parts that build them; an item
    // without one does nothing yet.
    std::array<std::function<void()>, kMenuCount> dialogs;
};
MainCommandHooks& mainCommandHooks();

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

// The window's close request and its unload.
void MainWindowClosing();

} // namespace ard
