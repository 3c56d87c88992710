/*
 * Moves the negligence and fraud answers between their forms and the case record gInit. Each
 * penalty has a flat part and a 50% part, and a Part constant ties the control names of one part
 * to its fields in gInit, so the same helpers serve all four. On opening, the due date of the
 * return decides which parts can be answered, and the rest is filled from gInit. On OK both dates
 * are read before either part is stored; then the menu check mark is updated and the case is
 * marked as changed.
 */
#include "penalties/neg_fraud_inputs.h"

#include "case/amount_text.h"
#include "case/case_file.h"
#include "case/date_checks.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"

namespace ard {

namespace {

// One part of a penalty: its choice list, boxes and fields of the case.
struct Part {
    // These names are looked up in the view of one dialog. The negligence and fraud parts share
    // their amount and date names and differ in the choice list.
    const char* choice;
    const char* amount;
    const char* date;
    // Pointers to members, so a helper reaches the right field with gInit.*p.flag and needs no
    // branch for each penalty.
    Flag InitRec::*flag;
    Currency InitRec::*amt;
    Date InitRec::*assess;
    const char* okLabel; // DateValid's name of the assessment date at OK
};

const Part kFlatNeg{"CSoptFlatNegPen",
                    "CScurFlatUnderPmt",
                    "CSdtFlatAssess",
                    &InitRec::FlatNeg,
                    &InitRec::FlatNegAmt,
                    &InitRec::FlatNegAssess,
                    "Flat Rate Negligence assessment"};
const Part k50Neg{"CSOpt50Neg",
                  "CScur50UnderPmt",
                  "CSdt50Assess",
                  &InitRec::Neg50,
                  &InitRec::Neg50Amt,
                  &InitRec::Neg50Assess,
                  "Time Dependent Negligence penalty assessment"};
const Part kFlatFraud{"CSoptFlatFraudPen",
                      "CScurFlatUnderPmt",
                      "CSdtFlatAssess",
                      &InitRec::FlatFraud,
                      &InitRec::FlatFraudAmt,
                      &InitRec::FlatFraudAssess,
                      "Fraud Flat Rate penalty assessment"};
const Part k50Fraud{"CSOpt50Fraud",
                    "CScur50UnderPmt",
                    "CSdt50Assess",
                    &InitRec::Fraud50,
                    &InitRec::Fraud50Amt,
                    &InitRec::Fraud50Assess,
                    "Time Dependent Fraud penalty assessment"};

// Of the case fields, this changes the flag alone. The stored amount and date stay, and the greyed
// boxes keep their text, so it is there again after a new Yes.
void disablePart(FormView& v, const Part& p) {
    gInit.*p.flag = kFalse;
    v.setIndex(p.choice, kNo);
    v.setEnabled(p.amount, false);
    v.setEnabled(p.date, false);
}

// Anything other than Yes, including no choice at all, goes to disablePart and so ends up as an
// explicit No.
void enablePart(FormView& v, const Part& p) {
    if (v.index(p.choice) == kYes) {
        v.setEnabled(p.amount, true);
        v.setEnabled(p.date, true);
    } else {
        disablePart(v, p);
    }
}

// Any non-zero flag counts as Yes here, not just kTrue.
void fillPart(FormView& v, const Part& p) {
    if (gInit.*p.flag != 0) {
        v.setIndex(p.choice, kYes);
        v.setText(p.amount, PlainNumber(gInit.*p.amt));
        ShowMMDDYYYY(gInit.*p.assess, v, p.date);
    } else {
        disablePart(v, p);
    }
}

// The check mark is set before the notification, so whoever reacts to it finds the new state.
void checkMenu(Mnu m, bool on) {
    gMainWnd[m].checked = on;
    notifyMainWindow();
}

// The assessment date of a part answered Yes, read before anything is stored. Nothing computes
// these penalties: an empty box is no date.
bool readPartDate(FormView& v, const Part& p, Date& d) {
    // A part not answered Yes passes without its box being read, so leftover text there cannot
    // block OK; d then keeps the caller's EmptyDate.
    return v.index(p.choice) != kYes || ReadDateBox(v, p.date, p.okLabel, IfEmpty::NoDate, d);
}

// True when the part is answered Yes.
bool storePart(FormView& v, const Part& p, Date assess) {
    if (v.index(p.choice) != kYes) {
        gInit.*p.flag = kFalse;
        return false;
    }
    gInit.*p.flag = kTrue;
    // Set on Yes and left alone on No. With flat Yes and 50% No it stays kTrue, although the
    // second call clears its own flag.
    gInit.AnyPenalties = kTrue;
    gInit.*p.amt = Currency::fromText(v.text(p.amount));
    gInit.*p.assess = assess;
    return true;
}

// Both parts of a dialog: false, nothing stored, when a date is refused.
bool readParts(FormView& v, const Part& flat, const Part& half, Mnu menu) {
    // Two passes keep the parts together: if the flat date is good and the 50% date is refused,
    // the flat part is not stored either.
    Date flatDate = EmptyDate, halfDate = EmptyDate;
    if (!readPartDate(v, flat, flatDate) || !readPartDate(v, half, halfDate)) return false;
    const bool on = storePart(v, flat, flatDate);
    // Kept out of the || below, which would skip this call, and with it the storing of the 50%
    // part, whenever the flat part is Yes.
    const bool halfOn = storePart(v, half, halfDate);
    checkMenu(menu, on || halfOn);
    return true;
}

} // namespace

// ---- negligence

void NegPenController::InitNegPen() {
    // The due date selects one of three cases. Due 4/15/1990, both parts are set to No and locked.
    // Due 4/15/1989, the flat part is open and the 50% part locked. Due 4/15/1985, both are open.
    const Date due = gInit.DueDate;
    if (due > DateSerial(1989, 12, 31)) {
        view_.setText(
            "txtNegNotes",
            "Since the due date of the return is after 1989.  Use Accuracy Related penalties instead of Negligence.");
        DisableFlatNeg();
        Disable50Neg();
        // disablePart greys just the amount and date, so the choice list must be locked separately
        // or the user could pick Yes again.
        view_.setEnabled(kFlatNeg.choice, false);
        view_.setEnabled(k50Neg.choice, false);
        return;
    }
    // Only a warning: the form is still filled and can be answered.
    if (due <= DateSerial(1986, 12, 31) && gInit.FlatFraud != 0)
        Warn("FRAUD APPLIES.  NEGLIGENCE SHOULD NOT!");
    fillPart(view_, kFlatNeg);
    // The 50% part is open for due dates from 1/1/1982 through 12/31/1988, both included.
    if (due <= DateSerial(1981, 12, 31) || due > DateSerial(1988, 12, 31)) {
        Disable50Neg();
        view_.setEnabled(k50Neg.choice, false);
    } else {
        fillPart(view_, k50Neg);
    }
}

void NegPenController::EnableFlatNeg() {
    enablePart(view_, kFlatNeg);
}
void NegPenController::Enable50Neg() {
    enablePart(view_, k50Neg);
}
void NegPenController::DisableFlatNeg() {
    disablePart(view_, kFlatNeg);
}
void NegPenController::Disable50Neg() {
    disablePart(view_, k50Neg);
}

// Only the two amount boxes have a hint; any other control leaves the notes as they are.
void NegPenController::FieldFocusIn(const std::string& ctl) {
    if (ctl == kFlatNeg.amount)
        view_.setText(
            "txtNegNotes",
            "This should be the underpayment as shown on the return.  Particularly in cases of late returns, the IRS may be able to use tax BEFORE reductions for withholding and estimated tax. If the return is due after 12/31/86 and fraud is being assessed, do NOT enter underpayment amounts which are subject to the fraud penalty.  If the return is due on or before 12/31/86 and fraud is being assessed, the 5% rate negligence penalty should not be assessed.");
    else if (ctl == k50Neg.amount)
        view_.setText(
            "txtNegNotes",
            "This should be the underpayment related to negligence.  If the return is due on or before 12/31/86 and fraud is being assessed, the 50% negligence penalty should not be assessed. If the return is due after 12/31/86 and fraud is being assessed, do NOT enter underpayment amounts which are subject to the fraud penalty.");
}

// An early check while the user is still typing in the form. Its result is not used here; what
// decides whether the part is stored is the reading of the date at OK.
void NegPenController::DateLeft(const std::string& ctl) {
    if (ctl == kFlatNeg.date)
        ChkDateRange(view_.text(ctl), "5% Negligence assessment");
    else if (ctl == k50Neg.date)
        ChkDateRange(view_.text(ctl), "50% Negligence assessment");
}

bool NegPenController::NegPenOK() {
    return readParts(view_, kFlatNeg, k50Neg, Mnu::mnuPenNeg);
}

// A refused date returns before MarkCaseChanged, so a failed OK does not mark the case as changed.
bool NegPenController::OkClicked() {
    if (!NegPenOK()) return false;
    MarkCaseChanged();
    SaveDebug();
    return true;
}

// ---- fraud

void FraudPenController::InitFraudPen() {
    // The flat fraud part has no due-date limit, so it is filled in every case. The 50% part needs
    // a due date from 9/4/1982 through 12/31/1988: 9/3/1982 is locked, 9/4/1982 is open.
    const Date due = gInit.DueDate;
    fillPart(view_, kFlatFraud);
    if (due < DateSerial(1982, 9, 4) || due > DateSerial(1988, 12, 31)) {
        Disable50Fraud();
        view_.setEnabled(k50Fraud.choice, false);
        view_.setText(
            "txtFraudNotes",
            "50% of interest fraud penalty is for return due dates between 9/4/1982 and 12/31/1988.");
    } else {
        fillPart(view_, k50Fraud);
    }
}

void FraudPenController::EnableFlatFraud() {
    enablePart(view_, kFlatFraud);
}
void FraudPenController::Enable50Fraud() {
    enablePart(view_, k50Fraud);
}
void FraudPenController::DisableFlatFraud() {
    disablePart(view_, kFlatFraud);
}
void FraudPenController::Disable50Fraud() {
    disablePart(view_, k50Fraud);
}

void FraudPenController::FraudAmtNote() {
    view_.setText("txtFraudNotes", "Enter the underpayment attributable to fraud.");
}

// Both amounts share one hint. Of the dates, only that of the 50% part has one, because that
// penalty runs up to it.
void FraudPenController::FieldFocusIn(const std::string& ctl) {
    if (ctl == kFlatFraud.amount || ctl == k50Fraud.amount)
        FraudAmtNote();
    else if (ctl == k50Fraud.date)
        view_.setText(
            "txtFraudNotes",
            "This penalty runs from the due date of the return to the assessment date of the penalty. Thus, the assessment date is very important if the program is to calculate this penalty correctly.");
}

void FraudPenController::DateLeft(const std::string& ctl) {
    if (ctl == kFlatFraud.date || ctl == k50Fraud.date) ChkDateRange(view_.text(ctl), "Assessment");
}

bool FraudPenController::FraudPenOK() {
    return readParts(view_, kFlatFraud, k50Fraud, Mnu::mnuPenFraud);
}

// Same order as for negligence: store first, then mark the case, and do neither when a date is
// refused.
bool FraudPenController::OkClicked() {
    if (!FraudPenOK()) return false;
    MarkCaseChanged();
    SaveDebug();
    return true;
}

} // namespace ard
