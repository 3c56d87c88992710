// What the main window shows of the case: its caption, the enabled, visible and checked state
// of its menu items, the three toolbar buttons that come and go, and the next-step note. The
// procedures that keep them in line with the case work on this state; the window mirrors it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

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
};
MainWindowView* setMainWindowView(MainWindowView* view); // returns the previous view
void notifyMainWindow();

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

// A confirmed change to the case: it is no longer saved, and the caption says so.
void MarkCaseChanged();

} // namespace ard
