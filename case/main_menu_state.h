// What the main window shows of the case: its caption, the enabled, visible and checked state
// of its menu items, the three toolbar buttons that come and go, and the next-step note. The
// procedures that keep them in line with the case work on this state; the window mirrors it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ard {

enum class Mnu : std::size_t {
    mnuFile,
    mnuFileNew,
    mnuFileOpen,
    mnuFileSave,
    mnuFileSaveAs,
    mnuFilePrint,
    mnuFileExit,
    mnuView,
    mnuViewReports,
    mnuInputs,
    mnuInputsInitial,
    mnuInputsPenalties,
    mnuPenFTPay,
    mnuPenFTFile,
    mnuPenAccuracy,
    mnuPenNeg,
    mnuPenFraud,
    mnuPenSub,
    mnuPenOver,
    mnuPenPR,
    mnuPenExtended,
    mnuInputsPayments,
    mnuInputsCharges,
    mnuOptions,
    mnuOptionsInterest,
    mnuOptionsSuspend,
    mnuShowToolBar,
    mnuShowToolTips,
    mnuHelp,
    mnuHelpContents,
    mnuHelpOnHelp,
    mnuHelpAbout,
    Count
};

inline constexpr std::size_t kMenuCount = static_cast<std::size_t>(Mnu::Count);

// The name of a menu item as its object is called in the window ("mnuFileSave").
const char* menuName(Mnu m);

struct MenuItemState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

// The toolbar buttons whose visibility the program changes, by key.
enum class Tlb { Save, View, Print };

struct MainWindowState {
    std::array<MenuItemState, kMenuCount> items{};
    bool saveButtonVisible = true;
    bool viewButtonVisible = true;
    bool printButtonVisible = true;
    std::string caption;
    std::string note; // lblNote

    MenuItemState& operator[](Mnu m) { return items[static_cast<std::size_t>(m)]; }
    const MenuItemState& operator[](Mnu m) const { return items[static_cast<std::size_t>(m)]; }
    bool& buttonVisible(Tlb b);
};

extern MainWindowState gMainWnd;

// The window that mirrors gMainWnd; told after every change.
class MainWindowView {
  public:
    virtual ~MainWindowView() = default;
    virtual void mainStateChanged() = 0;
    virtual void closeWindow() {} // its close runs the exit
};
MainWindowView* setMainWindowView(MainWindowView* view); // returns the previous view
MainWindowView* mainWindowView();
void notifyMainWindow();

// The two roads of the reports: View > Reports and File > Print.
enum class OutputRoute { Screen, Printer };

// The windows behind the menu items: the dialogs, and the reports on the two roads.
class MenuWindows {
  public:
    virtual ~MenuWindows() = default;
    // Shows the item's dialog modally; false when the item has none.
    virtual bool openDialog(Mnu item) = 0;
    virtual void routeOutput(OutputRoute route) = 0;
};
MenuWindows* setMenuWindows(MenuWindows* windows); // returns the previous ones
MenuWindows* menuWindows();
// The item's dialog through the installed windows; false when there is none.
bool OpenMenuDialog(Mnu item);

// Menu windows a test scripts: each item's dialog is what it is given; installed while it
// lives.
class ScriptedMenuWindows : public MenuWindows {
  public:
    ScriptedMenuWindows();
    ~ScriptedMenuWindows() override;
    bool openDialog(Mnu item) override;
    void routeOutput(OutputRoute route) override;

    std::array<std::function<void()>, kMenuCount> dialogs;
    std::vector<OutputRoute> routed;

  private:
    MenuWindows* previous_;
};

// The design state of the menus plus the window's load (Save, Print and View buttons hidden).
void ResetMainWindowState();

inline constexpr const char* kQuarterText = "2018, 1st Quarter";
inline constexpr const char* kNextStepNote = "Next Step: Click on the Inputs menu to enter other information";

void SetCaption();
void EnableInputs();
void SetPenMenuChecks();
void SetOptRatesCheck();
void SetSuspCheck();
void EnablePrintView();
void DisablePrintView();
void SetNote(const std::string& text);

// The menu marks of a case just read, brought in line before its recovery copy is written:
// the Initial Inputs check, EnableInputs, SetPenMenuChecks, SetOptRatesCheck, SetSuspCheck.
void SetRetrievedMenuMarks();

// A confirmed change to the case: it is no longer saved, and the caption says so.
void MarkCaseChanged();

} // namespace ard
