/*
 * Runs the two penalty input dialogs, moving values between the boxes of a FormView and the global
 * case gInit. When a dialog opens, the due date decides whether its penalty is switched off with a
 * note or its boxes are filled from the case. Both controllers share the same helpers, and a Pen
 * record tells those which controls and case fields to use. Typed amounts, dates and rates stay in
 * the boxes until OK, and the case is marked changed only after they have been stored.
 */
#include "penalties/sup_oval_inputs.h"

#include "case/amount_text.h"

#include "case/case_file.h"
#include "case/date_checks.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "penalties/fail_file_pay_inputs.h"

namespace ard {

namespace {

// Ties control names to pointers to InitRec members, so gInit.*p.flag reaches the right field for
// either penalty. The records below are filled by position, so a change in the order of these
// members must be made there too.
struct Pen {
    const char* choice;
    const char* amount;
    const char* date;
    const char* rate;
    Flag InitRec::*flag;
    Currency InitRec::*amt;
    Date InitRec::*assess;
    Single InitRec::*pct;
};

const Pen kSUP{"CSOptSUP",    "CScurUnderPmt",  "CSdtAssess",        "CSdblSUPrate",
               &InitRec::SUP, &InitRec::SUPAmt, &InitRec::SUPAssess, &InitRec::SUPRate};
// "CSdtAssess" stands in both records without a clash, because a name is looked up in the view
// that is passed along with the record.
const Pen kOVal{"CSOptOVal",    "CScurOValAmt",    "CSdtAssess",         "CSdblOValRate",
                &InitRec::OVal, &InitRec::OValAmt, &InitRec::OValAssess, &InitRec::OValRate};

// Raw values count in units of 1/kScale, hence the factor. The tests against the limits use <=, so
// a tax of exactly 5000 still warns and 5000.01 does not.
constexpr Currency kSUPLimit = Currency::fromRaw(5000 * Currency::kScale);
constexpr Currency kOValLimit = Currency::fromRaw(1000 * Currency::kScale);

// Clears the case's flag at once, without waiting for OK. The amount, date and rate stored in the
// case are left as they were.
void disablePen(FormView& v, const Pen& p) {
    gInit.*p.flag = kFalse;
    v.setIndex(p.choice, kNo);
    for (const char* c : {p.amount, p.date, p.rate})
        v.setEnabled(c, false);
}

// Anything but Yes counts as No, including a list with no selection. Choosing Yes only opens the
// boxes; the flag is set by readPen on OK.
void enablePen(FormView& v, const Pen& p) {
    if (v.index(p.choice) != kYes) {
        disablePen(v, p);
        return;
    }
    for (const char* c : {p.amount, p.date, p.rate})
        v.setEnabled(c, true);
}

void fillPen(FormView& v, const Pen& p) {
    if (gInit.*p.flag == 0) {
        disablePen(v, p);
        return;
    }
    v.setIndex(p.choice, kYes);
    v.setText(p.amount, PlainNumber(gInit.*p.amt));
    ShowMMDDYYYY(gInit.*p.assess, v, p.date);
    v.setText(p.rate, PlainNumber(gInit.*p.pct));
}

// False, nothing stored, when Yes is chosen and the assessment date is no date. Nothing
// computes these penalties: an empty box is no date.
bool readPen(FormView& v, const Pen& p, const char* dateLabel) {
    // No is a valid answer and succeeds without reading the boxes. AnyPenalties is left alone
    // here, since both penalties share it and the other one may have set it.
    if (v.index(p.choice) != kYes) {
        gInit.*p.flag = kFalse;
        return true;
    }
    Date d = 0;
    // This must come before the first store: a refused date then leaves flag, amount, date and
    // rate in the case as they were.
    if (!ReadDateBox(v, p.date, dateLabel, IfEmpty::NoDate, d)) return false;
    gInit.*p.flag = kTrue;
    gInit.AnyPenalties = kTrue;
    gInit.*p.amt = Currency::fromText(v.text(p.amount));
    gInit.*p.assess = d;
    double rate = 0;
    ParseNumberText(v.text(p.rate), rate); // the rate box always holds a number
    gInit.*p.pct = static_cast<Single>(rate);
    return true;
}

// The Currency limit written as plain text ("5000").
std::string limitText(Currency c) {
    return PlainNumber(c);
}

} // namespace

void SUPThresholdMsg() {
    Warn(
        "Substantial Understatement does not apply if the understatement is not over $" +
        limitText(kSUPLimit) +
        ". You may want to either change this amount or click on No for Calculate Substantial Understatement Penalty.");
}

void OValThresholdMsg() {
    Warn("Overvaluation does not apply if the understatement is not over $" + limitText(kOValLimit) +
         ". You may want to either change this amount or click on No for Calculate Overvaluation Penalty.");
}

// ---- substantial understatement

void SUPController::InitSUPPen() {
    // The penalty covers due dates from 1/1/1983 to 12/31/1989, both ends included. A due date of
    // 4/15/1985 fills the boxes, while 4/15/1982 and 4/15/1990 switch the penalty off.
    const Date due = gInit.DueDate;
    if (due > DateSerial(1989, 12, 31)) {
        DisableSUP();
        view_.setText(
            "txtSUPNotes",
            "Since the due date of the return is after 1989.  Use Accuracy Related penalties instead of Substantial Understatement.");
    } else if (due <= DateSerial(1982, 12, 31)) {
        view_.setText(
            "txtSUPNotes",
            "Substantial Understatement does not apply if the due date is on or before 12/31/1982.");
        DisableSUP();
    } else {
        // Tests the tax held in the case, not the amount box, which is not filled yet. The message
        // only warns, and the boxes are filled either way.
        if (gInit.StartPt.Tax <= kSUPLimit) SUPThresholdMsg();
        FillSUPPen();
    }
}

void SUPController::DisableSUP() {
    disablePen(view_, kSUP);
}
void SUPController::EnableSUP() {
    enablePen(view_, kSUP);
}
void SUPController::FillSUPPen() {
    fillPen(view_, kSUP);
    // Remembers that the rate box now shows a stored rate, so that SetSUPRate does not replace it
    // with a default.
    rateFromCase_ = gInit.SUP != 0;
}

void SUPController::AmountFocusIn() {
    view_.setText(
        "txtSUPNotes",
        "Portions of the underpaid tax related to substantial authority and adequate disclosure may be removed from the underpaid tax to arrive at UNDERSTATED TAX.  See I.R.C. \xA7"
        "6661 for more details.");
}

void SUPController::AmountLeft() {
    // An empty amount box reads "0" and so brings the warning too.
    if (Currency::fromText(view_.text(kSUP.amount)) <= kSUPLimit) SUPThresholdMsg();
}

void SUPController::AssessLeft() {
    // The outcome of the range check is not used, so the Extended Due Date dialog follows whatever
    // the date.
    ChkDateRange(view_.text(kSUP.date), "Assessment");
    ShowExtDueDate();
}

void SUPController::SetSUPRate() {
    const Date cut = DateSerial(1986, 10, 21);
    // An assessment date box without a valid date leaves the choice to the due date.
    Date assess = EmptyDate;
    if (!ParseDateText(view_.text(kSUP.date), assess)) assess = EmptyDate;
    const std::string held = view_.text(kSUP.rate);
    // Once a default has been shown, text that differs from it is the user's. With "25" offered
    // and "20" typed, the rate is kept; an untouched "25" becomes "10" if the dates change to call
    // for it. Before any default, only a rate from the case counts as the user's, and it stays
    // protected because offer then never sets defaultShown_.
    const bool users = defaultShown_ ? held != shownDefault_ : rateFromCase_;
    const auto offer = [&](const char* rate) {
        if (users) return;
        view_.setText(kSUP.rate, rate);
        // Read back rather than copied from rate: if the box rewrites what it is given, comparing
        // with the bare "25" would mistake the default for a typed rate.
        shownDefault_ = view_.text(kSUP.rate);
        defaultShown_ = true;
    };
    // One date after the cut is enough, and the cut day itself is not after it. A return due
    // 4/15/1986 gets 25 if assessed on 3/1/1987, but 10 if assessed on 10/21/1986. EmptyDate is
    // itself a Date value, so it is ruled out before the comparison. The note is shown even when
    // the user's rate is kept.
    if (gInit.DueDate > cut || (assess != EmptyDate && assess > cut)) {
        offer("25");
        view_.setText(
            "txtSUPNotes",
            "A position can be taken that the penalty rate should be 20% not 25%.  The IRS will take the position that the rate should be 25%.  Please consider the consequences if you enter a rate other than 25%.");
    } else {
        offer("10");
        view_.setText(
            "txtSUPNotes",
            "The penalty rate is 10% since neither the date of assessment nor the due date is after 10/21/1986.");
    }
}

bool SUPController::SUPPenOK() {
    return readPen(view_, kSUP, "Substantial Understatement penalty assessment");
}

bool SUPController::OkClicked() {
    // A refused date ends here, so the case is neither marked changed nor passed on to SaveDebug.
    if (!SUPPenOK()) return false;
    MarkCaseChanged();
    SaveDebug();
    return true;
}

// ---- overvaluation

void OValController::InitOValPen() {
    const Date due = gInit.DueDate;
    if (due > DateSerial(1989, 12, 31)) {
        DisableOVal();
        view_.setText(
            "txtOValNotes",
            "Since the due date of the return is after 1989.  Use Accuracy Related penalties instead of Overvaluation.");
    } else if (due <= DateSerial(1981, 12, 31)) {
        // The window opens a year earlier than for substantial understatement: a due date of
        // 4/15/1982 is filled here but switched off there.
        view_.setText("txtOValNotes",
                      "Overvaluation does not apply if the due date is on or before 12/31/1981.");
        DisableOVal();
    } else {
        if (gInit.StartPt.Tax <= kOValLimit) OValThresholdMsg();
        FillOValPen();
    }
}

void OValController::DisableOVal() {
    disablePen(view_, kOVal);
}
void OValController::EnableOVal() {
    enablePen(view_, kOVal);
}
void OValController::FillOValPen() {
    fillPen(view_, kOVal);
}

void OValController::AmountLeft() {
    if (Currency::fromText(view_.text(kOVal.amount)) <= kOValLimit) OValThresholdMsg();
    // In this dialog the Extended Due Date dialog follows the amount box; in the other it follows
    // the assessment date.
    ShowExtDueDate();
}

void OValController::RateFocusIn() {
    // Only shows the table of rates. No default is put in the box, so the user picks the rate.
    view_.setText(
        "txtOValNotes",
        "Refer to I.R.C. Sec. 6669(repealed) for more details:\r\nFor overvaluations: 150% to 200%      Penalty Rate: 10%\r\nFor overvaluations: over 200% to 250% Penalty Rate: 20%\r\nFor overvaluations: over 250%         Penalty Rate: 30%");
}

void OValController::AssessLeft() {
    ChkDateRange(view_.text(kOVal.date), "Assessment");
}

bool OValController::OValPenOK() {
    return readPen(view_, kOVal, "Overvaluation penalty assessement");
}

bool OValController::OkClicked() {
    if (!OValPenOK()) return false;
    MarkCaseChanged();
    SaveDebug();
    return true;
}

} // namespace ard
