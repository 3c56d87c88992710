/*
 * Supplies the core with the program's own implementations: the dialogs behind the menu items, the
 * route of report output and the way the process ends. The classes written out here install
 * themselves on construction, keep the pointer they displaced and put it back on destruction, so
 * nested instances must go in the reverse of the order they came. Program owns one full set, while
 * MenuWindowsOnly owns just the menu part.
 */
#include "app/wiring.h"

#include "engine/gui/charge_dialog.h"
#include "engine/gui/charges_list_dialog.h"
#include "engine/gui/opt_rates_dialog.h"
#include "engine/gui/payment_dialog.h"
#include "engine/gui/payments_list_dialog.h"
#include "engine/gui/susp_dialog.h"
#include "penalties/gui/acc_rel_dialog.h"
#include "penalties/gui/deposit_dialogs.h"
#include "penalties/gui/fail_file_pay_dialogs.h"
#include "penalties/gui/neg_fraud_dialogs.h"
#include "penalties/gui/sup_oval_dialogs.h"
#include "platform/gui/qt_platform.h"
#include "reports/gui/display_master.h"
#include "shell/gui/qt_shell_host.h"
#include "case/error.h"
#include "case/main_menu_state.h"
#include "shell/file_commands.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace ard {

class ProgramMenuWindows : public MenuWindows {
  public:
    ProgramMenuWindows() : previous_(setMenuWindows(this)) {}
    ~ProgramMenuWindows() override { setMenuWindows(previous_); }

    bool openDialog(Mnu item) override {
        switch (item) {
        case Mnu::mnuInputsPayments:
            // Takes the window active at the moment of the call, which is null when no window of
            // the program is active.
            PaymentsList(QApplication::activeWindow());
            return true;
        case Mnu::mnuInputsCharges:
            ChargesList(QApplication::activeWindow());
            return true;
        case Mnu::mnuOptionsInterest:
            ShowOptRatesDialog();
            return true;
        case Mnu::mnuOptionsSuspend:
            ShowSuspDialog();
            return true;
        case Mnu::mnuPenFTPay:
            ShowFailPayDialog();
            return true;
        case Mnu::mnuPenFTFile:
            ShowFailFileDialog();
            return true;
        case Mnu::mnuPenExtended:
            ShowExtDueDialog();
            return true;
        case Mnu::mnuPenAccuracy:
            ShowAccRelDialog();
            return true;
        case Mnu::mnuPenPR:
            ShowDepositListDialog();
            return true;
        case Mnu::mnuPenNeg:
            ShowNegPenDialog();
            return true;
        case Mnu::mnuPenFraud:
            ShowFraudPenDialog();
            return true;
        case Mnu::mnuPenSub:
            ShowSUPDialog();
            return true;
        case Mnu::mnuPenOver:
            ShowOValDialog();
            return true;
        // An item without a case opens nothing, and false tells the caller so.
        default:
            return false;
        }
    }

    // Printer becomes 1 and any other route 0.
    void routeOutput(OutputRoute route) override { RouteOutput(route == OutputRoute::Printer ? 1 : 0); }

  private:
    // Not owned; it has to outlive this object, since the destructor installs it again.
    MenuWindows* previous_;
};

namespace {

// The end of the program leaves at once, as the platform's End does: no window is asked to
// close and nothing is torn down under the running event handler.
class ImmediateEnd : public ProgramEnd {
  public:
    ImmediateEnd() : previous_(setProgramEnd(this)) {}
    ~ImmediateEnd() override { setProgramEnd(previous_); }
    void end(int code) override {
        // _Exit runs no destructors or atexit handlers and need not flush C streams, so buffered
        // output is written out first.
        std::fflush(nullptr);
        std::_Exit(code);
    }

  private:
    ProgramEnd* previous_;
};

} // namespace

// Members are built top to bottom and destroyed bottom to top, which gives the restores their
// reverse order. platform must stay above reportWindows, whose initializer uses platform.files.
struct Program::Parts {
    gui::QtPlatform platform; // message boxes, file and printer boxes, documents, window events
    QtShellHost shellWindows;
    ShellSaveAs saveAs;
    ProgramMenuWindows menuWindows;
    ReportWindows reportWindows{platform.files};
    ProgramPenaltyScreens penaltyScreens;
    ImmediateEnd end;
};

Program::Program() : parts_(std::make_unique<Parts>()) {}
// Defaulted here because unique_ptr can delete Parts only where the type is complete.
Program::~Program() = default;

MenuWindowsOnly::MenuWindowsOnly() : windows_(std::make_unique<ProgramMenuWindows>()) {}
MenuWindowsOnly::~MenuWindowsOnly() = default;

} // namespace ard
