/*
 * Fills the main window's table of dialog openers, one slot per input menu item. No dialog opens
 * while this runs; the stored functions are called later, and storing a second time for the same
 * item replaces the first.
 */
#include "penalties/gui/input_dialog_hooks.h"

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
#include "penalties/fail_file_pay_inputs.h"
#include "shell/main_commands.h"

#include <QApplication>

namespace ard {

void InstallInputDialogs() {
    auto& d = mainCommandHooks().dialogs;
    // The parameter is a plain function pointer, so a lambda passed here must capture nothing. The
    // two list dialogs therefore ask for the active window when they open, not when the table is
    // filled.
    auto set = [&](Mnu m, void (*open)()) { d[static_cast<std::size_t>(m)] = open; };
    set(Mnu::mnuInputsPayments, [] { PaymentsList(QApplication::activeWindow()); });
    set(Mnu::mnuInputsCharges, [] { ChargesList(QApplication::activeWindow()); });
    set(Mnu::mnuOptionsInterest, ShowOptRatesDialog);
    set(Mnu::mnuOptionsSuspend, ShowSuspDialog);
    set(Mnu::mnuPenFTPay, ShowFailPayDialog);
    set(Mnu::mnuPenFTFile, ShowFailFileDialog);
    set(Mnu::mnuPenExtended, ShowExtDueDialog);
    set(Mnu::mnuPenAccuracy, ShowAccRelDialog);
    set(Mnu::mnuPenPR, ShowDepositListDialog);
    set(Mnu::mnuPenNeg, ShowNegPenDialog);
    set(Mnu::mnuPenFraud, ShowFraudPenDialog);
    set(Mnu::mnuPenSub, ShowSUPDialog);
    set(Mnu::mnuPenOver, ShowOValDialog);
    setExtDueDateOpener(ShowExtDueDialog);
}

} // namespace ard
