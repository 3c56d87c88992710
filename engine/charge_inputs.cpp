/*
 * Runs the list of other charges and the one-charge dialog behind two view interfaces, so the
 * rules stay apart from the widgets. Add and Edit both fill the dialog, then go through
 * AddChrgPen, which shows it modally, reads the boxes back and says whether the record may be
 * stored. The controllers share gChrgs, its count gInit.nCharges and the flag gDlgCancel. The list
 * is refilled from the sorted array after each change, so a selected line's position is also the
 * charge's index in gChrgs.
 */
#include "engine/charge_inputs.h"

#include "case/amount_text.h"
#include "case/case_file.h"
#include "case/date_checks.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/record_sort.h"
#include "engine/payment_inputs.h"

namespace ard {

namespace {
using Box = ChrgDlgView::Box;

void setChargesCheck(bool on) {
    gMainWnd[Mnu::mnuInputsCharges].checked = on;
    notifyMainWindow();
}

// Lets EditChrg tell a real edit from an OK on untouched fields, which must not mark the case as
// changed. A field added to the record has to be compared here too.
bool sameRecord(const ChrgRec& a, const ChrgRec& b) {
    return a.Desc == b.Desc && a.LiabDate == b.LiabDate && a.IntStartDate == b.IntStartDate &&
           a.Amount == b.Amount && a.ToTax == b.ToTax && a.ToPen == b.ToPen;
}

// The liability date's checks: DateValid, then (for a date) ChkDateRange. True when the text
// is a date within the calculation's dates.
bool checkLiabDate(const std::string& text, Date& d) {
    if (!DateValid(text, "Charge", d)) return false;
    return ChkDateRange(FormatShortDate(d), "Addition to Tax liability");
}
} // namespace

std::string ChrgListLine(const ChrgRec& c) {
    return FormatMMDDYYYY(c.LiabDate) + " " + c.Desc.str();
}

void SortChrg() {
    withErrorTail("SortChrg",
                  [&] { SortT(gChrgs, static_cast<long long>(gChrgs.size()), &ChrgRec::LiabDate); });
}

// --- the one-charge dialog -------------------------------------------------------------------

Currency ChrgDlgController::amount(Box box) const {
    // Text that does not parse counts as zero, so the balance can be worked out from half-filled
    // boxes. AddChrgPen relies on this as well: an unreadable total ends up as a zero charge and
    // is not accepted.
    Currency c;
    if (!Currency::tryParse(view_.text(box), c)) return Currency();
    return c;
}

void ChrgDlgController::CalcUnallocCharge() {
    withErrorTail("CalcUnallocCharge", [&] {
        // With a charge of 500, tax of 300 and penalty of 150, 50 is left. The result goes below
        // zero when the parts exceed the charge.
        const Currency left = amount(Box::CScurChrg) - amount(Box::CScurTax) - amount(Box::CScurPen);
        view_.setBalanceCaption("Unallocated: " + FormatAmount(left));
    });
}

void ChrgDlgController::CSdtLiab_LostFocus() {
    withErrorTail("CSdtLiab_LostFocus", [&] {
        Date d = 0;
        // The answer and the date are dropped, because leaving the box blocks nothing. AddChrgPen
        // repeats the check after OK, and that result decides.
        checkLiabDate(view_.text(Box::CSdtLiab), d);
    });
}

// Checks nothing and leaves gDlgCancel as it is. Hiding the dialog lets showModal return in
// AddChrgPen, which then reads the hidden dialog's boxes.
void ChrgDlgController::OkClicked() {
    view_.focusDesc();
    view_.hideDialog();
}

void ChrgDlgController::CancelClicked() {
    // Set before hiding, since AddChrgPen looks at the flag as soon as showModal returns.
    gDlgCancel = kTrue;
    view_.hideDialog();
}

// --- the list --------------------------------------------------------------------------------

void ChrgListController::EnableChrgEditDel() {
    view_.setEditDeleteEnabled(true);
}

void ChrgListController::DisableChrgEditDel() {
    view_.setEditDeleteEnabled(false);
}

void ChrgListController::InitChrgIP() {
    withErrorTail("InitChrgIP", [&] {
        if (gInit.nCharges >= 1) {
            EnableChrgEditDel();
            FillChrgLst();
        } else {
            DisableChrgEditDel();
        }
        view_.chargeDialog();
    });
}

void ChrgListController::FillChrgLst() {
    withErrorTail("FillChrgLst", [&] {
        // Sorting must come before the lines are built, or the selected position would no longer
        // match the array index that EditChrg and DelChrg use.
        SortChrg();
        std::vector<std::string> lines;
        for (Integer i = 0; i < gInit.nCharges; ++i)
            lines.push_back(ChrgListLine(gChrgs[i]));
        view_.setLines(lines);
    });
}

// Returns true only when the record may be stored. rec can be partly or wholly overwritten even
// when the answer is false, so callers pass a fresh record or a copy, not the array element
// itself.
bool ChrgListController::AddChrgPen(ChrgRec& rec) {
    return withErrorTail("AddChrgPen", [&] {
        ChrgDlgView& dlg = view_.chargeDialog();
        ChrgDlgController rules(dlg);
        // OK does not clear the flag, so a Cancel from an earlier showing would otherwise still
        // count.
        gDlgCancel = kFalse;
        dlg.showModal();

        const Currency total = rules.amount(Box::CScurChrg);
        // A zero total is treated like Cancel: rec stays untouched and no field is checked.
        if (gDlgCancel == kTrue || total.isZero()) return false;

        rec.Desc = dlg.text(Box::CStxtDesc);
        Date liab = 0;
        const bool result = checkLiabDate(dlg.text(Box::CSdtLiab), liab);
        rec.LiabDate = liab;
        // The time line puts the charge on its interest start date: without one it would
        // never bear interest.
        const std::string startText = dlg.text(Box::CSdtIntStart);
        Date start = 0;
        // A failed liability date does not end the method. The interest start date is still
        // checked, so one OK can report both problems.
        bool accepted = result;
        if (ParseDateText(startText, start) && hasDate(start)) {
            rec.IntStartDate = start;
        } else {
            Warn((DateTextEmpty(startText) ? std::string("The Date Interest Runs on Charge is empty.")
                                           : "The Date Interest Runs on Charge entered as " + startText +
                                                 " is not a valid date.") +
                 "  A charge bears interest from that date, so it must be entered.");
            accepted = false;
        }
        rec.Amount = total;
        rec.ToTax = rules.amount(Box::CScurTax);
        rec.ToPen = rules.amount(Box::CScurPen);

        const Currency parts = rec.ToTax + rec.ToPen;
        // Only a warning: a charge of 500 split into 300 and 150 is reported with parts of 450,
        // yet accepted stays as it was.
        if (parts != rec.Amount)
            Warn("The additional charge of " + PlainNumber(rec.Amount) +
                 " has not been completely allocated between tax, and penalty which total " +
                 PlainNumber(parts) + ".");
        EnableChrgEditDel();
        return accepted;
    });
}

void ChrgListController::AddChrgClick() {
    withErrorTail("AddChrgClick", [&] {
        gDlgCancel = kFalse;
        ChrgDlgView& dlg = view_.chargeDialog();
        // The same dialog serves every Add and Edit, so the boxes are emptied or the previous
        // charge's entries would show.
        dlg.setDate(Box::CSdtLiab, EmptyDate);
        dlg.setDate(Box::CSdtIntStart, EmptyDate);
        for (Box b : {Box::CScurChrg, Box::CStxtDesc, Box::CScurTax, Box::CScurPen})
            dlg.setText(b, "");

        ChrgRec rec;
        if (!AddChrgPen(rec)) {
            Warn("Charge not added!");
            return;
        }
        // An empty list still holds one placeholder element, so the first charge overwrites
        // element 0. Appending would leave the placeholder in front of it.
        if (gInit.nCharges == 0) {
            gChrgs.redim(1);
            gChrgs[0] = rec;
            gInit.nCharges = 1;
            FillChrgLst();
            setChargesCheck(true);
            MarkCaseChanged();
            return;
        }
        const auto n = static_cast<long long>(gChrgs.size());
        if (n != gInit.nCharges)
            MsgBox("AddChrgClick error! nChrgs " + std::to_string(n) + " and gInit.nCharges " +
                   std::to_string(gInit.nCharges) + " should be the same.");
        // The count is kept in an Integer, so the limit is tested before the count or the array
        // changes.
        if (n + 1 > 32767) raiseError(6);
        gInit.nCharges = static_cast<Integer>(n + 1);
        gChrgs.redimPreserve(static_cast<std::size_t>(n + 1));
        gChrgs[n] = rec;
        FillChrgLst();
        MarkCaseChanged();
    });
}

void ChrgListController::EditChrg() {
    withErrorTail("EditChrg", [&] {
        gDlgCancel = kFalse;
        const int sel = view_.selectedIndex();
        if (sel < 0) {
            NoItemSelectedMsg();
            return;
        }
        // Editing a copy keeps the stored charge intact when the dialog is cancelled or its
        // entries are refused.
        ChrgRec copy = gChrgs[sel];
        ChrgDlgView& dlg = view_.chargeDialog();
        dlg.setDate(Box::CSdtIntStart, copy.IntStartDate);
        dlg.setDate(Box::CSdtLiab, copy.LiabDate);
        dlg.setText(Box::CScurChrg, PlainNumber(copy.Amount));
        dlg.setText(Box::CStxtDesc, copy.Desc.str());
        dlg.setText(Box::CScurTax, PlainNumber(copy.ToTax));
        dlg.setText(Box::CScurPen, PlainNumber(copy.ToPen));
        if (!AddChrgPen(copy)) return;
        // Compared before the element is overwritten and the list sorted again; afterwards sel may
        // point to another charge.
        const bool changed = !sameRecord(copy, gChrgs[sel]);
        gChrgs[sel] = copy;
        FillChrgLst();
        if (changed) MarkCaseChanged();
    });
}

void ChrgListController::DelChrg() {
    withErrorTail("DelChrg", [&] {
        const int sel = view_.selectedIndex();
        if (sel < 0) {
            NoItemSelectedMsg();
            return;
        }
        const Date when = gChrgs[sel].LiabDate;
        if (MsgBox("Do you want to delete charge information for charge liability date " +
                       FormatShortDate(when) + "?",
                   MsgIcon::Exclamation, MsgButtons::YesNo, "WARNING!") != MsgAnswer::Yes)
            return;
        const auto size = static_cast<long long>(gChrgs.size());
        if (size > 1) {
            // The last argument is the number of charges behind the deleted one: with 5 charges
            // and sel 1 it is 3. The array is then cut to 4.
            DeleteT(gChrgs, sel, size - (sel + 1));
            gChrgs.redimPreserve(static_cast<std::size_t>(size - 1));
            gInit.nCharges = static_cast<Integer>(size - 1);
            FillChrgLst();
        } else {
            // Deleting the last charge leaves one blank placeholder and a count of 0, the state
            // AddChrgClick expects for a first charge.
            gChrgs.redim(1);
            gInit.nCharges = 0;
            setChargesCheck(false);
            FillChrgLst();
        }
        MarkCaseChanged();
    });
}

void ChrgListController::CloseClicked() {
    view_.unload();
    SaveDebug();
}

} // namespace ard
