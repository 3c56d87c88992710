// The menu items of the input dialogs and what each opens, installed into the main window's
// command hooks (and the Extended Due Date opener the failure to file and the substantial
// understatement and overvaluation dialogs use). The program calls it once at start-up.
//
//   Inputs > Payments              mnuInputsPayments   PaymentsList
//   Inputs > Other Charges         mnuInputsCharges    ChargesList
//   Options > Interest Rates       mnuOptionsInterest  ShowOptRatesDialog
//   Options > Suspend Interest     mnuOptionsSuspend   ShowSuspDialog
//   Penalties > Failure to Pay     mnuPenFTPay         ShowFailPayDialog
//   Penalties > Failure to File    mnuPenFTFile        ShowFailFileDialog
//   Penalties > Extended Due Date  mnuPenExtended      ShowExtDueDialog
//   Penalties > Accuracy Related   mnuPenAccuracy      ShowAccRelDialog (the menu's command
//                                                      then opens mnuPenExtended's dialog)
//   Penalties > Payroll            mnuPenPR            ShowDepositListDialog (after the
//                                                      menu's payroll-case check)
//   Penalties > Negligence         mnuPenNeg           ShowNegPenDialog     (hidden item)
//   Penalties > Fraud              mnuPenFraud         ShowFraudPenDialog   (hidden item)
//   Penalties > Substantial Underpayment mnuPenSub     ShowSUPDialog        (hidden item)
//   Penalties > Overvaluation      mnuPenOver          ShowOValDialog       (hidden item)
#pragma once

namespace ard {

void InstallInputDialogs();

} // namespace ard
