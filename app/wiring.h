// The one place where the program plugs its windows and the platform into the core. Every seam
// is an interface declared by the layer that calls it; an implementation installs itself for
// its lifetime (setX(this), the previous one put back when it goes). Program holds the
// program's implementations, so creating it installs them all; tests create their scripted
// ones instead (ScriptedMessages, ScriptedFileBoxes, ScriptedMenuWindows, ...).
#pragma once

#include <memory>

namespace ard {

// The menu items and what each opens:
//   Inputs > Payments              mnuInputsPayments   PaymentsList
//   Inputs > Other Charges         mnuInputsCharges    ChargesList
//   Options > Interest Rates       mnuOptionsInterest  ShowOptRatesDialog
//   Options > Suspend Interest     mnuOptionsSuspend   ShowSuspDialog
//   Penalties > Failure to Pay     mnuPenFTPay         ShowFailPayDialog
//   Penalties > Failure to File    mnuPenFTFile        ShowFailFileDialog
//   Penalties > Extended Due Date  mnuPenExtended      ShowExtDueDialog (also opened from the
//                                                      failure to file and the understatement
//                                                      and overvaluation dialogs)
//   Penalties > Accuracy Related   mnuPenAccuracy      ShowAccRelDialog
//   Penalties > Payroll            mnuPenPR            ShowDepositListDialog (after the
//                                                      menu's payroll-case check)
//   Penalties > Negligence         mnuPenNeg           ShowNegPenDialog     (hidden item)
//   Penalties > Fraud              mnuPenFraud         ShowFraudPenDialog   (hidden item)
//   Penalties > Substantial Underpayment mnuPenSub     ShowSUPDialog        (hidden item)
//   Penalties > Overvaluation      mnuPenOver          ShowOValDialog       (hidden item)
// View and Print take the report roads (RouteOutput).
class ProgramMenuWindows;

class Program {
  public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Only the menu windows, for the window tests that open the real dialogs through the menus.
class MenuWindowsOnly {
  public:
    MenuWindowsOnly();
    ~MenuWindowsOnly();

  private:
    std::unique_ptr<ProgramMenuWindows> windows_;
};

} // namespace ard
