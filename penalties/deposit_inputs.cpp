/*
 * Keeps the deposits behind the deposit penalty: adds, edits and deletes records in gDeps and
 * counts them in gInit.nDeposits. Adding and editing both load the entry dialog's boxes and call
 * AddDepPen, which shows the dialog and turns the boxes into a record; the caller then stores it,
 * refills the list and marks the case changed. The dialog hands back no result that is used:
 * DepOKClick checks the boxes, DepCancelClick empties the amount, and AddDepPen judges by what the
 * boxes hold. List rows and gDeps must stay in the same order, because a selected row is used as
 * the index.
 */
#include "penalties/deposit_inputs.h"

#include "case/amount_text.h"
#include "case/date_checks.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/record_sort.h"
#include "platform/documents.h"

namespace ard {

namespace {
bool blank(const FormView& v, const char* ctl) {
    return DateTextEmpty(v.text(ctl));
}

// The penalty is computed from the due date and dated at the assessment date: a deposit needs
// both. The notice and jeopardy dates are only kept, and may be left empty.
struct DepDate {
    const char* box;
    const char* label; // as OK and the reading of the deposit name it
    IfEmpty empty;
    // A pointer to member, so that one loop can read each box into its own field of the record.
    Date DepRec::*field;
};
const DepDate kDue{"CSdtDue", "Deposit Due", IfEmpty::Refuse, &DepRec::DueDate};
const DepDate kAssess{"CSdtAssess", "Deposit Penalty Assessement", IfEmpty::Refuse, &DepRec::AssessDate};
const DepDate kDelNot{"CSdtDelNot", "Earliest Delinquency Notice", IfEmpty::NoDate, &DepRec::DelNotDate};
const DepDate kJep{"CSdtJep", "Jepardy Assessement", IfEmpty::NoDate, &DepRec::JepDate};

// Both tests are needed: ParseDateText can accept a text that still gives no date.
bool holdsDate(const FormView& v, const DepDate& f) {
    Date d = 0;
    return ParseDateText(v.text(f.box), d) && hasDate(d);
}

bool severeChosen(const FormView& v) {
    return v.index("CSoptSevere") != kNo;
}

void checkPR(bool on) {
    gMainWnd[Mnu::mnuPenPR].checked = on;
    notifyMainWindow();
}
} // namespace

std::string DepNote(const std::string& ctl) {
    if (ctl == "CSoptSevere")
        return "I.R.C. Sec. 6656(b)(1)(B) increases the penalty rate to 15% in situations after either delinquency notices (Sec. 6303) or jeopardy assessments (Sec. 6861, 6862 or 6331(a)).";
    if (ctl == "CSdtDelNot")
        return "Enter date of the first deliquency notice under I.R.C. Sec. 6303.  If no deliquency notice was issued, leave input blank.";
    if (ctl == "CSdtJep")
        return "Enter date notice and demand for immediate payment was given under I.R.C. Sec. 6861, 6862 or 6331(a).  If no deliquency notice was issued, leave input blank.";
    // The empty text also tells FieldFocusIn and FieldLeft that a field has no note.
    return {};
}

void DepPenController::InitDepPen() {
    withErrorTail("InitDepPen", [&] {
        if (gInit.nDeposits >= 1) {
            EnableDepEditDel();
            FillDepositList();
        } else {
            DisableDepEditDel();
        }
    });
}

void DepPenController::FillDepositList() {
    withErrorTail("FillDepositList", [&] {
        // Rows follow the array order, since EditDepPen and DelDeposit index gDeps by the selected
        // row. Two deposits due on the same day look alike and differ only by row.
        list_.clearList();
        for (long long i = 0; i < gInit.nDeposits; ++i)
            list_.addListItem(FormatMMDDYYYY(gDeps[i].DueDate));
        if (gInit.nDeposits >= 1) gInit.AnyPenalties = kTrue;
    });
}

void DepPenController::SortDeposits() {
    // Sorting moves records, so the rows shown go stale until the caller refills the list.
    withErrorTail("SortDeposits",
                  [&] { SortT(gDeps, static_cast<long long>(gDeps.size()), &DepRec::DueDate); });
}

void DepPenController::EnableDepEditDel() {
    list_.setEditDeleteEnabled(true);
}
void DepPenController::DisableDepEditDel() {
    list_.setEditDeleteEnabled(false);
}

void DepPenController::AddDepClick() {
    withErrorTail("AddDepClick", [&] {
        dep_.setIndex("CSoptSevere", kNo);
        SevereOptClick();
        dep_.setText("CScurUndPmt", "");
        for (const char* c : {"CSdtDue", "CSdtAssess", "CSdtDelNot", "CSdtJep"})
            dep_.setDateEmpty(c);
        DepRec dep{};
        // Dates not given stay no dates, not 12/30/1899.
        dep.DelNotDate = dep.JepDate = EmptyDate;
        if (!AddDepPen(dep)) {
            Warn("Deposit not added!");
            return;
        }
        // The count decides, not the array size: after the last deposit is deleted, gDeps still
        // has one element while nDeposits is 0. Appending then would keep that element in front of
        // the new deposit.
        if (gInit.nDeposits != 0) {
            const long long n = static_cast<long long>(gDeps.size());
            if (n != gInit.nDeposits)
                MsgBox("AddDepClick error! nDeposits " + std::to_string(n) + " and gInit.nDeposits " +
                       std::to_string(gInit.nDeposits) + " should be the same.");
            // The new count comes from the array size, so the two agree again even after a
            // mismatch. With 2 deposits both become 3, and the new record goes to index 2 until
            // the sort.
            gInit.nDeposits = static_cast<Integer>(n + 1);
            gDeps.redimPreserve(static_cast<std::size_t>(n + 1));
            gDeps[n] = dep;
            SortDeposits();
            FillDepositList();
        } else {
            gDeps.redim(1);
            gDeps[0] = dep;
            gInit.nDeposits = 1;
            FillDepositList();
            checkPR(true);
        }
        EnableDepEditDel();
        MarkCaseChanged();
    });
}

void DepPenController::EditDepPen() {
    withErrorTail("EditDepPen", [&] {
        const int i = list_.selectedIndex();
        if (i < 0) return;
        // A copy, so that a cancelled dialog leaves the stored deposit alone.
        DepRec dep = gDeps[i];
        dep_.setIndex("CSoptSevere", dep.Severe != 0 ? kYes : kNo);
        SevereOptClick();
        dep_.setText("CScurUndPmt", PlainNumber(dep.ReqDeposit));
        InitCSDateCtrl(dep.DueDate, dep_, "CSdtDue");
        InitCSDateCtrl(dep.AssessDate, dep_, "CSdtAssess");
        InitCSDateCtrl(dep.DelNotDate, dep_, "CSdtDelNot");
        InitCSDateCtrl(dep.JepDate, dep_, "CSdtJep");
        if (!AddDepPen(dep)) return;
        gDeps[i] = dep;
        SortDeposits();
        FillDepositList();
        MarkCaseChanged();
    });
}

void DepPenController::DelDeposit() {
    withErrorTail("DelDeposit", [&] {
        const int i = list_.selectedIndex();
        if (i < 0) return;
        const MsgAnswer a = MsgBox("Do you want to delete deposit information for deposit due " +
                                       FormatShortDate(gDeps[i].DueDate) + "?",
                                   MsgIcon::Exclamation, MsgButtons::YesNo, "WARNING!");
        if (a != MsgAnswer::Yes) return;
        const long long n = static_cast<long long>(gDeps.size());
        if (n == 1) {
            gDeps.redim(1);
            gInit.nDeposits = 0;
            checkPR(false);
            list_.clearList();
            DisableDepEditDel();
        } else {
            // n - 1 - i is the number of records behind the deleted one: with 4 deposits and row 1
            // chosen, 2. The array is shortened only afterwards, or the last record would be gone
            // before it could move up.
            DeleteT(gDeps, i, n - 1 - i);
            gDeps.redimPreserve(static_cast<std::size_t>(n - 1));
            gInit.nDeposits = static_cast<Integer>(n - 1);
            FillDepositList();
        }
        MarkCaseChanged();
    });
}

bool DepPenController::AddDepPen(DepRec& dep) {
    return withErrorTail("AddDepPen", [&] {
        // Cancel empties the amount; OK lets no deposit through without its due and assessment
        // dates or with an amount below 0 (they are checked again in case the dialog was closed
        // another way).
        const auto refused = [&] {
            // An amount of exactly 0 is refused too, just like the empty one.
            return !(Currency::fromText(dep_.text("CScurUndPmt")) > Currency()) || !holdsDate(dep_, kDue) ||
                   !holdsDate(dep_, kAssess);
        };
        list_.showDepDialog();
        if (refused()) return false;
        Flag severe = toFlag(severeChosen(dep_));
        // A severe deposit needs at least one of these two dates. The question is asked once:
        // after Yes the dialog is shown a second time, and if both boxes are still empty, or the
        // answer was No, the deposit is kept but not as severe.
        if (severe != 0 && blank(dep_, "CSdtDelNot") && blank(dep_, "CSdtJep")) {
            const MsgAnswer a = MsgBox(
                "The IRC Sec. 6656(b)(1)(B) penalty can not be calculated without either the date of the first delinquency notice or the date of the jeopardy assessment.  Do you want to enter one of those dates now?",
                MsgIcon::Exclamation, MsgButtons::YesNo, "WARNING");
            if (a == MsgAnswer::Yes) {
                list_.showDepDialog();
                if (refused()) return false;
                if (blank(dep_, "CSdtDelNot") && blank(dep_, "CSdtJep")) severe = kFalse;
            } else {
                severe = kFalse;
            }
        }
        // This is the first write to dep, below every return of false, so a refused entry leaves
        // the caller's record unchanged. When severe is off, the notice and jeopardy dates are not
        // read and keep what the caller put there: EmptyDate for a new deposit, the stored dates
        // for an edited one.
        dep.Severe = severe;
        // OK has let only dates (or empty notice and jeopardy boxes) through.
        if (severe != 0)
            for (const DepDate* f : {&kDelNot, &kJep})
                ReadDateText(dep_.text(f->box), f->label, f->empty, dep.*f->field);
        for (const DepDate* f : {&kDue, &kAssess})
            ReadDateText(dep_.text(f->box), f->label, f->empty, dep.*f->field);
        dep.ReqDeposit = Currency::fromText(dep_.text("CScurUndPmt"));
        return true;
    });
}

void DepPenController::TutorialClick() {
    MsgBox("When the help file comes up, search for EXAMPLES.", MsgIcon::Information);
    ShowPDFHelp();
}

void DepPenController::SevereOptClick() {
    if (dep_.index("CSoptSevere") == kYes)
        EnableSevereDates();
    else
        DisableSevereDates();
}

void DepPenController::EnableSevereDates() {
    dep_.setEnabled("CSdtDelNot", true);
    dep_.setEnabled("CSdtJep", true);
}

void DepPenController::DisableSevereDates() {
    dep_.setEnabled("CSdtDelNot", false);
    dep_.setEnabled("CSdtJep", false);
}

void DepPenController::DueLeft() {
    const std::string t = dep_.text("CSdtDue");
    Date d = 0;
    // An empty box gets no range check when the user merely passes through it; DepOKClick is where
    // a missing due date is refused.
    if (DateValid(t, "Deposit Due", d) && !blank(dep_, "CSdtDue")) ChkDateRange(t, "The deposit due");
}

void DepPenController::dlgDep_CSdtAssess_CheckDate() {
    try {
        const std::string t = dep_.text("CSdtAssess");
        Date d = 0;
        if (DateValid(t, "Deposit penalty assessement", d)) ChkDateRange(t, "The deposit assessment");
    } catch (const VbError& e) {
        // An error raised during the check is passed on by number as a message about this date
        // instead of leaving the handler.
        DateErrMsg(e.number(), "The deposit assessment");
    }
}

bool DepPenController::DepOKClick() {
    // In tab order; the notice and jeopardy dates count only while 6656(b)(1)(B) applies.
    Date d = 0;
    // The first box that fails keeps the dialog open. The value in d is not kept, as AddDepPen
    // reads the boxes again after the dialog closes.
    for (const DepDate* f : {&kDue, &kAssess})
        if (!ReadDateBox(dep_, f->box, f->label, f->empty, d)) return false;
    if (Currency::fromText(dep_.text("CScurUndPmt")) < Currency()) {
        Warn("The Required Deposit must be more than 0.");
        dep_.setFocus("CScurUndPmt");
        return false;
    }
    if (severeChosen(dep_))
        for (const DepDate* f : {&kDelNot, &kJep})
            if (!ReadDateBox(dep_, f->box, f->label, f->empty, d)) return false;
    dep_.setFocus("CSdtDue");
    return true;
}

void DepPenController::DepCancelClick() {
    // The dates stay in their boxes; AddDepClick and EditDepPen set them anew before they next
    // call AddDepPen.
    dep_.setText("CScurUndPmt", "");
    dep_.setFocus("CSdtDue");
}

void DepPenController::FieldFocusIn(const std::string& ctl) {
    const std::string note = DepNote(ctl);
    if (!note.empty()) dep_.setText("CSlblNote", note);
}

void DepPenController::FieldLeft(const std::string& ctl) {
    if (!DepNote(ctl).empty()) dep_.setText("CSlblNote", "");
}

} // namespace ard
