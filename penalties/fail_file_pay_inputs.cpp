/*
 * Carries the inputs of three penalty dialogs between gInit and the named controls of a FormView.
 * A controller's load method fills the view from gInit; a pick then changes the view, and leaving
 * a date box checks its text. OK reads the dates into locals first and writes gInit once they are
 * accepted, so a refusal leaves the earlier inputs whole. An accepted OK marks the case changed
 * and saves it, and for the two penalties the menu mark follows the stored flag.
 */
#include "penalties/fail_file_pay_inputs.h"

#include "case/amount_text.h"
#include "case/case_file.h"
#include "case/date_checks.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"

namespace ard {

namespace {
void check(Mnu m, bool on) {
    // The mark is written before the notice goes out, so whoever reads gMainWnd on the notice
    // finds the new state.
    gMainWnd[m].checked = on;
    notifyMainWindow();
}
} // namespace

void ShowExtDueDate() {
    // Going through the menu item keeps the Qt dialog out of this file, which includes no GUI
    // header.
    OpenMenuDialog(Mnu::mnuPenExtended);
}

// ---- failure to pay

void FailPayController::InitFailPay() {
    // The increased-rate date follows its own Yes; until then it is off.
    view_.setEnabled("lbl6651d1", false);
    view_.setEnabled("txt6651d1Start", false);
    // A return due 12/31/1986 loses the choice and sees the note; one due 1/1/1987 keeps it. The
    // flag is cleared in gInit before the test further down, so a stored Yes cannot be put back
    // into the hidden choice.
    if (gInit.DueDate <= DateSerial(1986, 12, 31)) {
        gInit.FtoP6651d1 = kFalse;
        view_.setIndex("rad6651d1", kNo);
        view_.setVisible("rad6651d1", false);
        view_.setVisible("lbl6651d1Note", true);
    } else {
        view_.setVisible("lbl6651d1Note", false);
    }
    if (gInit.FtoPay != 0) {
        // The choice has to be set before EnableFailPayInputs, which reads it from the view and
        // not from gInit.
        view_.setIndex("radCalcPen", kYes);
        EnableFailPayInputs();
        InitCSDateCtrl(gInit.FtoPAssess, view_, "txtAssess");
        SetAmtOnRetText();
        if (gInit.FtoP6651d1 != 0) {
            // EnableFailPayInputs does not turn the start date on, so a stored Yes has to do it
            // here.
            view_.setEnabled("lbl6651d1", true);
            view_.setEnabled("txt6651d1Start", true);
            InitCSDateCtrl(gInit.FtoP6651d1Start, view_, "txt6651d1Start");
            view_.setIndex("rad6651d1", kYes);
        } else {
            view_.setIndex("rad6651d1", kNo);
        }
    } else {
        view_.setIndex("radCalcPen", kNo);
        EnableFailPayInputs();
        view_.setIndex("rad6651d1", kNo);
        SetAmtOnRetText();
    }
}

// Yes enables three controls and leaves the start date to its own choice. No also resets the
// increased rate and empties its date, while the assessment date and amount keep their text. Going
// from Yes to No and back therefore brings those two back, but the increased rate stands at No.
void FailPayController::EnableFailPayInputs() {
    const bool on = view_.index("radCalcPen") == kYes;
    for (const char* c : {"txtAssess", "txtAmtOnRet", "rad6651d1"})
        view_.setEnabled(c, on);
    if (on) return;
    view_.setEnabled("lbl6651d1", false);
    view_.setEnabled("txt6651d1Start", false);
    view_.setIndex("rad6651d1", kNo);
    view_.setDateEmpty("txt6651d1Start");
}

void FailPayController::SetAmtOnRetText() {
    // A zero amount counts as not entered and is replaced by a positive tax: tax 5000 and amount 0
    // show 5000, tax 5000 and amount 3000 show 3000. This fills the box only; gInit.AmtOnRet
    // changes when OK is accepted.
    const Currency shown =
        gInit.StartPt.Tax > Currency() && gInit.AmtOnRet.isZero() ? gInit.StartPt.Tax : gInit.AmtOnRet;
    view_.setText("txtAmtOnRet", PlainNumber(shown));
}

// A start date already typed stays in the disabled box after No; FailPayOK does not read it then.
void FailPayController::rad6651d1Click() {
    const bool on = view_.index("rad6651d1") == kYes;
    view_.setEnabled("lbl6651d1", on);
    view_.setEnabled("txt6651d1Start", on);
}

void FailPayController::AssessLeft() {
    ChkDateRange(view_.text("txtAssess"), "Assessment");
}

void FailPayController::Start6651d1Left() {
    ChkDateRange(view_.text("txt6651d1Start"), "Increased failure to pay starting");
}

bool FailPayController::FailPayOK() {
    // No changes just the flag and the menu mark. The dates, the amount and AnyPenalties stay in
    // gInit as they were.
    if (view_.index("radCalcPen") != kYes) {
        gInit.FtoPay = kFalse;
        check(Mnu::mnuPenFTPay, false);
        return true;
    }
    // The penalty is computed from these dates: each must be one before anything is stored.
    const bool increased = view_.index("rad6651d1") == kYes;
    Date assess = 0, start = 0;
    if (!ReadDateBox(view_, "txtAssess", "Failure To Pay Penalty assessment", IfEmpty::Refuse, assess))
        return false;
    // The start date is demanded only with the increased rate on; otherwise an empty box must not
    // block OK.
    if (increased && !ReadDateBox(view_, "txt6651d1Start", "6651(d)(1) start", IfEmpty::Refuse, start))
        return false;
    gInit.FtoPay = kTrue;
    gInit.AnyPenalties = kTrue;
    check(Mnu::mnuPenFTPay, true);
    gInit.FtoPAssess = assess;
    gInit.AmtOnRet = Currency::fromText(view_.text("txtAmtOnRet"));
    gInit.FtoP6651d1 = toFlag(increased);
    // Without the increased rate, start is still 0, so the stored date is left alone and
    // FtoP6651d1 alone says that it does not count.
    if (increased) gInit.FtoP6651d1Start = start;
    return true;
}

bool FailPayController::OkClicked() {
    if (!FailPayOK()) return false;
    // Reached after an accepted No as well. The save follows the writes to gInit, so the copy
    // holds the new inputs.
    MarkCaseChanged();
    SaveDebug();
    return true;
}

// ---- failure to file

void FailFileController::InitFailFile() {
    if (gInit.FtoFile != 0) {
        view_.setIndex("radCalcPen", kYes);
        InitCSDateCtrl(gInit.FiledDate, view_, "txtFiled");
        InitCSDateCtrl(gInit.FtoFAssess, view_, "txtAssess");
    } else {
        view_.setIndex("radCalcPen", kNo);
    }
    // Runs after both branches because it reads the choice they set. With No the date boxes have
    // not been loaded.
    EnableFailFileInputs();
}

void FailFileController::EnableFailFileInputs() {
    const bool on = view_.index("radCalcPen") == kYes;
    view_.setEnabled("txtAssess", on);
    view_.setEnabled("txtFiled", on);
}

void FailFileController::AssessLeft() {
    ChkDateRange(view_.text("txtAssess"), "Assessment");
}

void FailFileController::ChkFiledDate() {
    ChkDateRange(view_.text("txtFiled"), "Filing");
    // Opens whatever the range check found. The extended date matters here because FtoFtoTimeLine
    // counts the days late from it, not from the plain due date.
    ShowExtDueDate();
}

bool FailFileController::FailFileOK() {
    if (view_.index("radCalcPen") != kYes) {
        gInit.FtoFile = kFalse;
        check(Mnu::mnuPenFTFile, false);
        return true;
    }
    Date assess = 0, filed = 0;
    // The assessment date is read first, and its refusal skips the filing date, so one OK brings
    // up one refusal at a time.
    if (!ReadDateBox(view_, "txtAssess", "Failure To File assessment", IfEmpty::Refuse, assess) ||
        !ReadDateBox(view_, "txtFiled", "Filing", IfEmpty::Refuse, filed))
        return false;
    gInit.FtoFile = kTrue;
    gInit.AnyPenalties = kTrue;
    check(Mnu::mnuPenFTFile, true);
    gInit.FtoFAssess = assess;
    gInit.FiledDate = filed;
    return true;
}

bool FailFileController::OkClicked() {
    if (!FailFileOK()) return false;
    MarkCaseChanged();
    SaveDebug();
    return true;
}

// ---- extended due date

void ChkExtendedDate(Date d) {
    if (d == EmptyDate) return;
    const Date due = gInit.DueDate;
    const Date stop = gInit.StopPt.PtDate;
    // The two tests are independent. With a due date of 4/15 and a stop date of 4/1 of the same
    // year, 4/10 draws both warnings. The due date itself passes the first test.
    if (d < due)
        Warn("The extended due date, " + FormatShortDate(d) + ", should NOT be earlier that the due date, " +
             FormatShortDate(due) + ".  Please change the extended due date to " + FormatShortDate(due) +
             " or later.");
    // The stop date itself is too late: with a stop date of 6/30, 6/30 warns and proposes 6/29,
    // which passes.
    if (d >= stop)
        Warn("The extended due date, " + FormatShortDate(d) +
             ", should be earlier that the interest stop date, " + FormatShortDate(stop) +
             ".  Please change the extended due date to " + FormatShortDate(stop - 1) + " or earlier.");
}

void ExtDueController::InitExtDue() {
    // Filled in before the check, so that a 0 is not compared as if it were a real date. This
    // writes to gInit on load, before OK.
    if (gInit.ExtDueDate == 0 || gInit.ExtDueDate == EmptyDate) gInit.ExtDueDate = gInit.DueDate;
    ChkExtendedDate(gInit.ExtDueDate);
    InitCSDateCtrl(gInit.ExtDueDate, view_, "txtExtended");
}

void ExtDueController::ValidateExtendedDate() {
    // An empty box stands for the due date and needs no check; a text that is no date gets
    // only its own warning, not the comparisons of a date it does not hold.
    Date d = 0;
    if (ReadDateText(view_.text("txtExtended"), "Extended", IfEmpty::NoDate, d)) ChkExtendedDate(d);
}

bool ExtDueController::OkClicked() {
    Date d = 0;
    if (!ReadDateBox(view_, "txtExtended", "Extended", IfEmpty::NoDate, d)) return false;
    // The bounds in ChkExtendedDate only warn, so a date outside them is stored too.
    gInit.ExtDueDate = d;
    MarkCaseChanged();
    SaveDebug();
    return true;
}

} // namespace ard
