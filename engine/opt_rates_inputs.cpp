/*
 * Carries the rules of two dialogs between their boxes and the global case gInit: the start dates
 * of optional interest rates, and a suspension period. Opening a dialog fills its boxes from
 * gInit, the handlers for clicks and for leaving a box warn or fill in defaults without touching
 * the case, and OK reads the boxes again and writes gInit. The two corporate rates share one set
 * of helpers, driven by a CorpRate record each. In both dialogs every date is read before the
 * first is stored, so a refused one leaves gInit as it was.
 */
#include "engine/opt_rates_inputs.h"

#include "case/case_file.h"
#include "case/date_checks.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"

namespace ard {

namespace {

// One corporate rate option: its option and date box names, and member pointers to its flag and
// start in InitRec, so that gInit.*r.flag reaches the right field for either rate.
struct CorpRate {
    const char* option;
    const char* box;
    Flag InitRec::*flag;
    Date InitRec::*start;
    int thresholdYear; // periods after 12/31 of this year
    // The last day that is too early: 1990 gives 12/31/1990, so the first accepted start is
    // 1/1/1991.
    Date threshold() const { return DateSerial(thresholdYear, 12, 31); }
    const char* label;
    const char* kind; // "underpayments" / "overpayments"
};

const CorpRate kUP{"radCorpUPRate",
                   "CSdtStartCorpUPRate",
                   &InitRec::CorpUPRate,
                   &InitRec::CorpUPStart,
                   1990,
                   "Special Corporate Underpayment Interest Starting",
                   "underpayments"};
const CorpRate kOP{"radCorpOPRate",
                   "CSdtStartOPRate",
                   &InitRec::CorpOPRate,
                   &InitRec::CorpOPStart,
                   1994,
                   "Special Corporate Overpayment Interest Starting",
                   "overpayments"};

void fillCorp(FormView& v, const CorpRate& r) {
    if (gInit.*r.flag != 0) {
        v.setIndex(r.option, kYes);
        v.setEnabled(r.box, true);
        InitCSDateCtrl(gInit.*r.start, v, r.box);
    } else {
        v.setIndex(r.option, kNo);
        v.setEnabled(r.box, false);
    }
}

// A date already in the box is kept. Otherwise the later of the due date and the day after the
// threshold goes in: for kUP a due date of 4/15/1990 gives 1/1/1991, and one of 4/15/1992 gives
// 4/15/1992.
void setDefaultDate(FormView& v, const CorpRate& r) {
    if (BoxHoldsDate(v, r.box)) return;
    v.setText(r.box, FormatMMDDYYYY(gInit.DueDate <= r.threshold() ? r.threshold() + 1 : gInit.DueDate));
}

void corpClick(FormView& v, const CorpRate& r) {
    if (v.index(r.option) != kYes) {
        // Emptying the box also makes a later switch back on start from the stored or default
        // date, since setDefaultDate would keep a date left here.
        v.setDateEmpty(r.box);
        v.setEnabled(r.box, false);
        return;
    }
    v.setEnabled(r.box, true);
    // A start stored with the option on takes precedence over the default and replaces what the
    // box holds.
    if (gInit.*r.flag != 0 && hasDate(gInit.*r.start))
        v.setText(r.box, FormatMMDDYYYY(gInit.*r.start));
    else
        setDefaultDate(v, r);
}

void chkCorpDate(FormView& v, const CorpRate& r) {
    // An empty box is named on OK, where the start is needed.
    Date d = 0;
    if (!ReadDateText(v.text(r.box), r.label, IfEmpty::NoDate, d) || !hasDate(d)) return;
    // Only a warning, the box keeps its date. The threshold day itself counts as too early: for
    // kOP 12/31/1994 warns and 1/1/1995 does not.
    if (d <= r.threshold())
        Warn(std::string("The special interest rate on large corporate ") + r.kind +
             " is for periods after " + FormatShortDate(r.threshold()) +
             ".  You might want to double check the date you entered, which appears to be too early.");
}

// The start date of an option turned on, read before anything is stored: the rate's periods
// begin there, so an option turned on needs one.
bool readCorpStart(FormView& v, const CorpRate& r, Date& start) {
    // With the option off this succeeds without reading the box, and start keeps the caller's
    // value.
    return v.index(r.option) != kYes || ReadDateBox(v, r.box, r.label, IfEmpty::Refuse, start);
}

void storeCorp(FormView& v, const CorpRate& r, Date start) {
    if (v.index(r.option) == kYes) {
        gInit.*r.flag = kTrue;
        gInit.*r.start = start;
    } else {
        // The stored start stays in gInit; the flag alone turns the rate off.
        gInit.*r.flag = kFalse;
    }
}

} // namespace

void ChkTaxMotivated(Flag flag, Date dueDate) {
    withErrorTail("ChkTaxMotivated", [&] {
        if (flag == 0) return;
        // The lower bound is exclusive and the upper inclusive: 12/31/1984 warns, 1/1/1985 and
        // 12/31/1989 do not.
        if (dueDate <= DateSerial(1984, 12, 31) || dueDate > DateSerial(1989, 12, 31))
            Warn("The due date for using tax motivated rates should be between 1/1/85 and 12/31/89.");
    });
}

void OptRatesController::InitDlgOptRates() {
    withErrorTail("InitDlgOptRates", [&] {
        view_.setIndex("radTaxMot", gInit.TaxMotivated != 0 ? kYes : kNo);
        fillCorp(view_, kUP);
        fillCorp(view_, kOP);
    });
}

void OptRatesController::radCorpUPRateClick() {
    withErrorTail("radCorpUPRateClick", [&] { corpClick(view_, kUP); });
}
void OptRatesController::radCorpOPRateClick() {
    withErrorTail("radCorpOPRateClick", [&] { corpClick(view_, kOP); });
}
void OptRatesController::SetDefaultCorpUPRateDate() {
    withErrorTail("SetDefaultCorpUPRateDate", [&] { setDefaultDate(view_, kUP); });
}
void OptRatesController::SetDefaultCorpOPRateDate() {
    withErrorTail("SetDefaultCorpOPRateDate", [&] { setDefaultDate(view_, kOP); });
}
void OptRatesController::ChkCorpUPDate() {
    withErrorTail("ChkCorpUPDate", [&] { chkCorpDate(view_, kUP); });
}
void OptRatesController::ChkCorpOPDate() {
    withErrorTail("ChkCorpOPDate", [&] { chkCorpDate(view_, kOP); });
}

void OptRatesController::ChkTaxMotDate() {
    withErrorTail("ChkTaxMotDate", [&] {
        if (gInit.DueDate > DateSerial(1989, 12, 31))
            Warn(
                "The tax motivated rates are for returns due on or before 12/31/1989.  You might want to double check the date you entered, which appears to be too late.");
        if (gInit.StartPt.PtDate <= DateSerial(1984, 12, 31))
            Warn("The tax motivated rates will start after 12/31/1984.");
    });
}

bool OptRatesController::DlgOptRatesData() {
    return withErrorTail("DlgOptRatesData", [&] {
        Date up = EmptyDate, op = EmptyDate;
        // The first refusal ends the reading, so the second box is not read until the first is
        // right. An option that is off leaves its EmptyDate, which storeCorp does not use.
        if (!readCorpStart(view_, kUP, up) || !readCorpStart(view_, kOP, op)) return false;
        if (view_.index("radTaxMot") == kYes) {
            gInit.TaxMotivated = kTrue;
            ChkTaxMotivated(kTrue, gInit.DueDate);
        } else {
            gInit.TaxMotivated = kFalse;
        }
        storeCorp(view_, kUP, up);
        storeCorp(view_, kOP, op);
        SetOptRatesCheck();
        return true;
    });
}

bool OptRatesController::OkClicked() {
    // Comparing the encoded case before and after keeps an OK that altered nothing from marking
    // the case as changed.
    const std::string before = EncodeCase();
    if (!DlgOptRatesData()) return false;
    if (EncodeCase() != before) MarkCaseChanged();
    SaveDebug();
    return true;
}

void SuspController::InitDlgSusp() {
    withErrorTail("InitDlgSusp", [&] {
        // Without a stored suspension date neither box is filled, whatever RestartDate holds.
        if (!hasDate(gInit.SuspDate)) return;
        InitCSDateCtrl(gInit.RestartDate, view_, "CSdtRestart");
        InitCSDateCtrl(gInit.SuspDate, view_, "CSdtSuspended");
    });
}

void SuspController::SuspendedLeft() {
    ChkDateRange(view_.text("CSdtSuspended"), "Interest Suspension");
}

void SuspController::RestartLeft() {
    const std::string restart = view_.text("CSdtRestart");
    if (!ChkDateRange(restart, "Interest Restart")) return;
    const std::string susp = view_.text("CSdtSuspended");
    Date s = 0, r = 0;
    // If the suspension box holds no date there is nothing to compare, and this handler stays
    // silent about it.
    if (!ParseDateText(susp, s) || !ParseDateText(restart, r)) return;
    if (r <= s)
        Warn("The date interest is suspended, " + susp + ", must be before the date interest is restarted, " +
             restart + ".");
}

bool SuspController::DatesAreDates() {
    Date s = 0, r = 0;
    return ReadDateBox(view_, "CSdtSuspended", "Interest Suspension", IfEmpty::Refuse, s) &&
           ReadDateBox(view_, "CSdtRestart", "Interest Restart", IfEmpty::Refuse, r);
}

bool SuspController::DlgSuspData() {
    return withErrorTail("DlgSuspData", [&] {
        const std::string susp = view_.text("CSdtSuspended");
        const std::string restart = view_.text("CSdtRestart");
        Date s = 0, r = 0;
        if (!ChkDateRange(susp, "Interest Suspension") || !ParseDateText(susp, s)) return false;
        if (!ChkDateRange(restart, "Interest Restart") || !ParseDateText(restart, r)) return false;
        // The restart must be later than the suspension: equal dates, such as 3/1/1995 in both
        // boxes, store nothing.
        if (r <= s) return false;
        gInit.SuspDate = s;
        gInit.RestartDate = r;
        gMainWnd[Mnu::mnuOptionsSuspend].checked = true;
        notifyMainWindow();
        return true;
    });
}

bool SuspController::OkClicked() {
    if (!DatesAreDates()) return false;
    if (DlgSuspData()) MarkCaseChanged();
    SaveDebug();
    return true;
}

} // namespace ard
