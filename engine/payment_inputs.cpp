/*
 * Runs the payments list and the dialog for one payment, working on gPmts and its count
 * gInit.nPmts. Add and Edit both fill the dialog's boxes, then call AddPmt, which shows the dialog
 * modally and turns the boxes into a record; the caller stores that record only when AddPmt
 * returns true. While the dialog is open, PmtDlgController splits the amount or checks a typed
 * split against the interest owed to the payment date. Closing the list may first search for
 * another order of the payments.
 */
#include "engine/payment_inputs.h"

#include "case/amount_text.h"
#include "case/case_file.h"
#include "case/date_checks.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/record_sort.h"
#include "engine/interest.h"
#include "engine/payroll_arrange.h"
#include "engine/pmt_allocation.h"
#include "platform/documents.h"
#include "platform/window_events.h"

namespace ard {

namespace {
using Box = PmtDlgView::Box;

void setPaymentsCheck(bool on) {
    gMainWnd[Mnu::mnuInputsPayments].checked = on;
    notifyMainWindow();
}

// Compares every field that AddPmt writes; a field added there must be added here, or an edit of
// it alone would not mark the case as changed.
bool sameRecord(const PmtRec& a, const PmtRec& b) {
    return a.Desc == b.Desc && a.PmtDate == b.PmtDate && a.Amount == b.Amount && a.ToTax == b.ToTax &&
           a.ToInt == b.ToInt && a.ToPen == b.ToPen && a.Method == b.Method;
}

// True when each position holds its own index: {0, 1, 2} is unchanged, {1, 0, 2} is not. An empty
// order counts as unchanged.
bool isIdentity(const std::vector<Integer>& order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<Integer>(i)) return false;
    return true;
}
} // namespace

void NoItemSelectedMsg() {
    Warn("No item selected!  Please click on the item you want to select.");
}

std::string PmtListLine(const PmtRec& p) {
    return FormatMMDDYYYY(p.PmtDate) + " " + p.Desc.str();
}

// --- the one-payment dialog ------------------------------------------------------------------

Currency PmtDlgController::amount(Box box) const {
    Currency c;
    // The amount box always gives a number; anything else would be no amount at all.
    if (!Currency::tryParse(view_.text(box), c)) return Currency();
    return c;
}

// The dialog's figures are a computation on the typed amounts: amounts too large to total
// refuse it (ComputationRefused, the boxes as they were) instead of ending the program.
Currency PmtDlgController::CalcIRSPmtInt(const std::string& dateText, Integer mode) {
    // Computes the interest owed to the date and returns it; mode and the method box decide what
    // else happens. On a method change the automatic split fills the three part boxes, while a
    // typed split gets a new maximum in the caption. On leaving the interest box a typed split is
    // tested against that maximum. With the automatic method, leaving the interest box changes
    // nothing here.
    return withErrorTail("CalcIRSPmtInt", [&] {
        return RunComputation([&] {
            TLPoint totals;
            // A text that is no date owes nothing; the date box's own check tells the user.
            Date d = 0;
            // The index of the payment being edited goes along with the date; for a new payment it
            // is kNoPayment. The tax and penalty are read from totals below, so this call has to
            // come first.
            const Currency owedInt =
                ParseDateText(dateText, d) ? IntToDate(dateText, totals, view_.editedIndex()) : Currency();
            const Currency pmt = amount(Box::CScurPmt);
            const Currency typedInt = amount(Box::CScurInt);
            const Currency tax = totals.Tax;
            const Currency pen = totals.Penalty;
            const bool irs = view_.irsChecked();

            if (mode == kModeMethod && irs) {
                const PmtSplit s = IRSSplit(pmt, tax, pen, owedInt);
                view_.setText(Box::CScurInt, PlainNumber(s.ToInt));
                view_.setText(Box::CScurPen, PlainNumber(s.ToPen));
                view_.setText(Box::CScurTax, PlainNumber(s.ToTax));
            } else if (mode == kModeMethod) {
                view_.setMaxIntCaption("Max. Interest: " + FormatAmount(MaxInterest(pmt, tax, pen, owedInt)));
            } else if (mode == kModeLeaveInterest && !irs) {
                const Currency most = MaxInterest(pmt, tax, pen, owedInt);
                if (InterestPartTooHigh(typedInt, most))
                    Warn("The allocation of the payment to interest may be too high since it exceeds $" +
                         FormatAmount(most) + "!");
            }
            return owedInt;
        });
    });
}

void PmtDlgController::CalcUnallocPmt() {
    withErrorTail("CalcUnallocPmt", [&] {
        RunComputation([&] {
            // Under the automatic method there is no balance to show, so the split is computed
            // afresh instead.
            if (view_.irsChecked()) {
                CalcIRSPmtInt(view_.text(Box::CSdtPmt), kModeMethod);
                return;
            }
            // The balance may be negative: 1000 paid with 600 to tax, 100 to penalty and 250 to
            // interest leaves 50, and with 350 to interest it leaves -50.
            const Currency left =
                amount(Box::CScurPmt) - amount(Box::CScurTax) - amount(Box::CScurPen) - amount(Box::CScurInt);
            view_.setBalanceCaption("Unallocated: " + FormatAmount(left));
        });
    });
}

// Computes first and sets the part boxes afterwards, so they are locked or opened whether or not
// the computation succeeds. The final CalcUnallocPmt brings the balance up to date for a typed
// split.
void PmtDlgController::IRSMethodClick() {
    try {
        CalcIRSPmtInt(view_.text(Box::CSdtPmt), kModeMethod);
    } catch (const ComputationRefused&) {
        // The engine could not serve the date (its warning is shown): the amounts stay as
        // they were, the part boxes follow the box, and the engine is not asked again.
        SetPmtLblsState();
        throw;
    }
    SetPmtLblsState();
    CalcUnallocPmt();
}

void PmtDlgController::SetPmtLblsState() {
    if (view_.irsChecked())
        DisablePmtLbls();
    else
        EnablePmtLbls();
}

void PmtDlgController::EnablePmtLbls() {
    withErrorTail("EnablePmtLbls", [&] { view_.setPartsEnabled(true); });
}

void PmtDlgController::DisablePmtLbls() {
    withErrorTail("DisablePmtLbls", [&] { view_.setPartsEnabled(false); });
}

void PmtDlgController::InterestLeft() {
    CalcIRSPmtInt(view_.text(Box::CSdtPmt), kModeLeaveInterest);
    CalcUnallocPmt();
}

// Only hides the dialog: the boxes keep their contents, and AddPmt reads them after showModal
// returns. Checking the entries is left to AddPmt.
void PmtDlgController::OkClicked() {
    view_.focusDesc();
    view_.hideDialog();
}

void PmtDlgController::CancelClicked() {
    // This flag is the only sign of Cancel that AddPmt gets, since both buttons hide the dialog in
    // the same way.
    gDlgCancel = kTrue;
    view_.focusDesc();
    view_.hideDialog();
}

// --- the list --------------------------------------------------------------------------------

void PmtListController::EnablePmts() {
    withErrorTail("EnablePmts", [&] { view_.setEditDeleteEnabled(true); });
}

void PmtListController::DisablePmts() {
    withErrorTail("DisablePmts", [&] { view_.setEditDeleteEnabled(false); });
}

void PmtListController::InitPmtIP() {
    withErrorTail("InitPmtIP", [&] {
        if (gInit.PayrollTax != 0) {
            view_.setArrangeVisible(true);
            view_.setArrangeChecked(gInit.MinPRPenalty == kTrue);
        } else {
            view_.setArrangeVisible(false);
            view_.setArrangeChecked(false);
        }
        // With no payments the list is not filled here, only Edit and Delete are switched off.
        if (gInit.nPmts >= 1) {
            EnablePmts();
            FillPmtLst();
        } else {
            DisablePmts();
        }
    });
}

void PmtListController::FillPmtLst() {
    withErrorTail("FillPmtLst", [&] {
        std::vector<std::string> lines;
        for (Integer i = 0; i < gInit.nPmts; ++i)
            lines.push_back(PmtListLine(gPmts[i]));
        view_.setLines(lines);
    });
}

// Serves Add and Edit alike; the caller has to fill the boxes beforehand. Returns false on Cancel,
// a zero amount, a bad date or an incomplete split. In the last case rec has already been
// overwritten, so callers pass a copy and store it only on true.
bool PmtListController::AddPmt(PmtRec& rec) {
    return withErrorTail("AddPmt", [&] {
        PmtDlgView& dlg = view_.paymentDialog();
        PmtDlgController rules(dlg);
        // OkClicked does not clear the flag, so without this reset one Cancel would make the next
        // OK look cancelled as well.
        gDlgCancel = kFalse;
        dlg.showModal();

        const Currency amount = rules.amount(Box::CScurPmt);
        if (amount.isZero() || gDlgCancel == kTrue) return false;
        const std::string dateText = dlg.text(Box::CSdtPmt);
        Date d = 0;
        // A date the user was already warned about on leaving the box is not reported a second
        // time.
        if (!ParseDateText(dateText, d) || !hasDate(d)) {
            // A payment without a date would count from 12/30/1899 on.
            if (!dlg.dateWarnedOnLeave()) DateValid(dateText, "Payment", d);
            return false;
        }
        if (!ChkDateRange(dateText, "Payment")) return false;

        rec.Desc = dlg.text(Box::CStxtDesc);
        rec.PmtDate = d;
        rec.Amount = amount;
        rec.ToTax = rules.amount(Box::CScurTax);
        rec.ToInt = rules.amount(Box::CScurInt);
        rec.ToPen = rules.amount(Box::CScurPen);
        rec.Method = dlg.irsChecked() ? "I" : "T";

        const Currency parts = rec.ToTax + rec.ToInt + rec.ToPen;
        // The match must be exact: 600 to tax, 250 to interest and 100 to penalty total 950, so a
        // payment of 1000 is refused until the other 50 is placed.
        if (parts != rec.Amount) {
            Warn("The payment of " + PlainNumber(rec.Amount) +
                 " has not been completely allocated between tax, interest and penalty which total " +
                 PlainNumber(parts) + ".");
            return false;
        }
        EnablePmts();
        return true;
    });
}

void PmtListController::AddPmtClick() {
    withErrorTail("AddPmtClick", [&] {
        PmtDlgView& dlg = view_.paymentDialog();
        for (Box b : {Box::CStxtDesc, Box::CScurInt, Box::CScurPen, Box::CScurTax, Box::CScurPmt})
            dlg.setText(b, "");
        dlg.setIrsChecked(true);
        dlg.setDate(EmptyDate);
        // The dialog is reused between calls, so the index of an earlier Edit has to be replaced.
        dlg.setEditedIndex(kNoPayment);
        PmtDlgController(dlg).DisablePmtLbls();

        PmtRec rec;
        if (!AddPmt(rec)) {
            Warn("Payment not added!");
            return;
        }
        // The first payment is handled apart because DelPmt leaves one unused element in gPmts
        // when it removes the last payment; appending would put the new record behind it.
        if (gInit.nPmts == 0) {
            gPmts.redim(1);
            gPmts[0] = rec;
            gInit.nPmts = 1;
            FillPmtLst();
            setPaymentsCheck(true);
            MarkCaseChanged();
            return;
        }
        // The list's own size decides where the record goes. If the count disagrees, the user is
        // told and the count is then set from the size.
        const auto n = static_cast<long long>(gPmts.size());
        if (n != gInit.nPmts)
            MsgBox("AddPmtClick error! nPmts " + std::to_string(n) + " and gInit.nPmts " +
                   std::to_string(gInit.nPmts) + " should be the same.");
        // The count is an Integer, whose largest value is 32767; the error comes before the list
        // or the count is changed.
        if (n + 1 > 32767) raiseError(6);
        gInit.nPmts = static_cast<Integer>(n + 1);
        gPmts.redimPreserve(static_cast<std::size_t>(n + 1));
        gPmts[n] = rec;
        FillPmtLst();
        MarkCaseChanged();

        // The payment is already stored at index n, so n - 1 is the one entered before it. This
        // only warns, and for payroll tax it does not apply.
        if (gInit.PayrollTax == 0 && gPmts[n - 1].PmtDate > rec.PmtDate)
            Warn("Payments have to be entered in chronological order for this program to be accurate.  "
                 "This payment is not in chronological order! This payment date: " +
                 FormatShortDate(rec.PmtDate) +
                 ". Previous payment date entered: " + FormatShortDate(gPmts[n - 1].PmtDate) + ".");
    });
}

void PmtListController::EditPmt() {
    withErrorTail("EditPmt", [&] {
        const int sel = view_.selectedIndex();
        if (sel < 0) {
            NoItemSelectedMsg();
            return;
        }
        // The dialog works on a copy, so Cancel or a refused entry leaves the stored payment as it
        // was.
        PmtRec copy = gPmts[sel];
        PmtDlgView& dlg = view_.paymentDialog();
        dlg.setEditedIndex(static_cast<Integer>(sel));
        dlg.setText(Box::CStxtDesc, copy.Desc.str());
        dlg.setDate(copy.PmtDate);
        dlg.setText(Box::CScurInt, PlainNumber(copy.ToInt));
        dlg.setText(Box::CScurPen, PlainNumber(copy.ToPen));
        dlg.setText(Box::CScurTax, PlainNumber(copy.ToTax));
        dlg.setText(Box::CScurPmt, PlainNumber(copy.Amount));
        PmtDlgController rules(dlg);
        // Any method other than T is treated as the automatic split.
        if (copy.Method == "T") {
            dlg.setIrsChecked(false);
            // The box set from here runs no handler: without this the parts of a typed split
            // would stay locked from an earlier Add.
            rules.EnablePmtLbls();
        } else {
            dlg.setIrsChecked(true);
            rules.DisablePmtLbls();
        }
        if (!AddPmt(copy)) return;
        // The comparison has to precede the assignment, after which the two records would always
        // be equal.
        const bool changed = !sameRecord(copy, gPmts[sel]);
        gPmts[sel] = copy;
        FillPmtLst();
        if (changed) MarkCaseChanged();
    });
}

void PmtListController::DelPmt() {
    withErrorTail("DelPmt", [&] {
        const int sel = view_.selectedIndex();
        if (sel < 0) {
            NoItemSelectedMsg();
            return;
        }
        const Date when = gPmts[sel].PmtDate;
        if (MsgBox("Do you want to delete payment information for payment date " + FormatShortDate(when) +
                       "?",
                   MsgIcon::Exclamation, MsgButtons::YesNo, "WARNING!") != MsgAnswer::Yes)
            return;
        const auto size = static_cast<long long>(gPmts.size());
        if (size > 1) {
            // The last argument is the number of payments behind the deleted one: with five
            // payments and index 1 selected, 5 - (1 + 1) = 3. The list is then cut by one element.
            DeleteT(gPmts, sel, size - (sel + 1));
            gPmts.redimPreserve(static_cast<std::size_t>(size - 1));
            gInit.nPmts = static_cast<Integer>(size - 1);
            FillPmtLst();
        } else {
            // An empty case keeps one blank element in gPmts, so gInit.nPmts and not the list's
            // size tells whether there are payments. The count is set before FillPmtLst, which
            // then shows no lines.
            gPmts.redim(1);
            gInit.nPmts = 0;
            setPaymentsCheck(false);
            FillPmtLst();
        }
        MarkCaseChanged();
    });
}

// With the box checked, the search for the lowest payroll penalty runs before the list closes,
// with MinPRPenalty set meanwhile. A refused computation does not keep the list open.
void PmtListController::CloseClicked() {
    if (view_.arrangeChecked()) {
        gInit.MinPRPenalty = kTrue;
        view_.setProgressVisible(true);
        // Lets the window handle pending events, so the progress display can appear before the
        // long search starts.
        DoEvents();
        PRArrangement arranged;
        try {
            arranged = GetLowestPRPen(view_.progress());
        } catch (const ComputationRefused&) {
            // Warned; the payments keep their order and the list closes as without the search.
        }
        view_.setProgressVisible(false);
        view_.setArrangeChecked(false);
        // The case counts as changed only if the search tried at least one order and the result
        // differs from the order entered.
        if (arranged.orders > 0 && !isIdentity(arranged.order)) MarkCaseChanged();
    }
    // Cleared whether the search finished, was refused or was not asked for, so the setting does
    // not outlast this close.
    gInit.MinPRPenalty = kFalse;
    view_.unload();
    SaveDebug();
}

void PmtListController::HintClicked() {
    MsgBox("When the help file comes up, search for MATCH PAYROLL.", MsgIcon::Information);
    ShowPDFHelp();
}

} // namespace ard
