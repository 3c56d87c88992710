/*
 * Moves the Initial Inputs between gInit and the dialog's boxes, and checks them on the way back.
 * InitDlgInit fills the boxes and remembers the stored names; SetInit reads the boxes, refuses bad
 * dates, stores the rest and loads the chosen authority's rates. OkClicked wraps SetInit and, once
 * it succeeds, marks the case as changed and writes the recovery copy. The small handlers react to
 * single boxes and store nothing in the case.
 */
#include "shell/init_inputs.h"

#include "case/amount_text.h"
#include "case/currency.h"

#include "case/case_file.h"
#include "case/date_checks.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/rate_tables.h"
#include "shell/exit_program.h"
#include "shell/file_commands.h"
#include "shell/rate_horizon.h"

#include <charconv>

namespace ard {

namespace {

using Box = InitDlgView::Box;

// What a text box shows of a fixed text: NULs and trailing blanks are invisible anyway, and
// leaving them in would fill the box so that nothing more can be typed.
std::string shown(const std::string& stored) {
    std::string s;
    for (char c : stored)
        if (c != '\0') s.push_back(c);
    // Trimmed after the NULs are gone, so blanks that stood before trailing NULs go too: "ABC",
    // two blanks and two NULs show as "ABC".
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

void initDateBox(InitDlgView& view, Box box, Date d) {
    if (d == EmptyDate)
        view.setDateEmpty(box);
    else
        view.setText(box, FormatShortDate(d));
}

// Blanks around the number are allowed and an empty text counts as 0. " 12 " gives 12, "12a"
// raises error 13, and "40000" raises error 6 because it exceeds the Integer range.
Integer wholeNumber(const std::string& text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    std::size_t e = text.find_last_not_of(' ');
    long v = 0;
    auto [p, ec] = std::from_chars(text.data() + b, text.data() + e + 1, v);
    if (ec == std::errc::result_out_of_range) raiseError(6);
    // Parsing must have reached the last nonblank character, or trailing text would be dropped
    // silently.
    if (ec != std::errc() || p != text.data() + e + 1) raiseError(13);
    if (v > 32767 || v < -32768) raiseError(6);
    return static_cast<Integer>(v);
}

} // namespace

void InitDlgController::InitDlgInit() {
    // Kept in full, because the boxes show a trimmed form and SetInit needs the original to tell
    // whether the user changed it.
    storedName_ = gInit.Taxpayer.str();
    storedSecond_ = gInit.SecondLine.str();
    view_.setText(Box::txtName, shown(storedName_));
    view_.setText(Box::txt2ndLine, shown(storedSecond_));
    initDateBox(view_, Box::txtStart, gInit.StartPt.PtDate);
    initDateBox(view_, Box::txtStop, gInit.StopPt.PtDate);
    initDateBox(view_, Box::txtDueDate, gInit.DueDate);
    if (gInit.Overpayment != 0) {
        view_.setRadStart(1);
        // An overpayment is stored as a negative tax but shown positive: -500 appears as 500, and
        // SetInit turns the sign back.
        view_.setText(Box::txtInitBal, PlainNumber(-gInit.StartPt.Tax));
        view_.setStopDaysEnabled(true);
        view_.setText(Box::txtStopDays, std::to_string(gInit.StopDays));
    } else {
        view_.setRadStart(0);
        view_.setText(Box::txtInitBal, PlainNumber(gInit.StartPt.Tax));
        view_.setStopDaysEnabled(false);
        view_.setText(Box::txtStopDays, "");
    }
    view_.setRadPR(gInit.PayrollTax != 0 ? 0 : 1);
    view_.setCorpTaxpayer(gInit.CorpTaxpayer != 0);
    std::vector<std::string> texts;
    for (int i = 0; i < kAuthorityCount; ++i)
        texts.emplace_back(authority(i).listText);
    int idx = authorityIndex(gInit.TaxAuth.str());
    // An authority code that is not in the list selects the first entry.
    view_.setAuthorities(texts, idx < 0 ? 0 : idx);
}

bool InitDlgController::SetInit() {
    // A date that is not a date is refused here, before anything is stored: stored as 0 it
    // would start the calculation on 12/30/1899.
    Date start = 0, stop = 0, due = 0;
    // Each row refers to one of the locals above, so the loop fills all three before gInit is
    // touched. The first refused date gets the focus and ends the check.
    const struct {
        Box box;
        const char* label;
        Date& date;
    } dates[] = {{Box::txtStart, "Calculation Start", start},
                 {Box::txtStop, "Calculation Stop", stop},
                 {Box::txtDueDate, "Due", due}};
    for (const auto& d : dates) {
        if (!ReadDateText(view_.text(d.box), d.label, IfEmpty::Refuse, d.date)) {
            view_.focusBox(d.box);
            return false;
        }
    }

    std::string name = view_.text(Box::txtName);
    std::string second = view_.text(Box::txt2ndLine);
    // An unedited box puts back the stored text with its NULs and blanks, so pressing OK alone
    // does not alter the name.
    if (name == shown(storedName_))
        gInit.Taxpayer = storedName_;
    else
        gInit.Taxpayer = name;
    if (second == shown(storedSecond_))
        gInit.SecondLine = storedSecond_;
    else
        gInit.SecondLine = second;

    gInit.StartPt.PtDate = start;
    gInit.StopPt.PtDate = stop;
    gInit.DueDate = due;

    Currency amount = Currency::fromText(view_.text(Box::txtInitBal));
    if (view_.radStart() == 0) {
        gInit.StartPt.Tax = amount;
        gInit.Overpayment = kFalse;
        // Stop days belong to an overpayment only; for a balance due, whatever the box still holds
        // is ignored.
        gInit.StopDays = 0;
    } else {
        gInit.StartPt.Tax = -amount;
        gInit.Overpayment = kTrue;
        gInit.StopDays = wholeNumber(view_.text(Box::txtStopDays));
    }
    gInit.PayrollTax = toFlag(view_.radPR() == 0);
    gInit.CorpTaxpayer = toFlag(view_.corpTaxpayer());
    int idx = view_.authorityIndex();
    // With no valid selection the authority falls back to "US  ".
    gInit.TaxAuth = (idx >= 0 && idx < kAuthorityCount) ? authority(idx).code : "US  ";

    // Must come before the range check below, which reads the table loaded here.
    OpenRates(gInit.TaxAuth.str());

    // The check applies to state tables only, and the empty test protects the indexing that
    // follows.
    if (gInit.TaxAuth == "US  " || gRates.empty()) return true;
    Date first = gRates[0].BeginDate;
    Date last = gRates[gRates.ubound()].EndDate;
    // Both end dates count as inside. The range runs from the first row's begin to the last row's
    // end, so it relies on rows in date order.
    auto outside = [&](Date d) { return d < first || d > last; };
    std::string which;
    Date reported = 0;
    if (outside(gInit.StartPt.PtDate)) {
        which = "start";
        reported = gInit.StartPt.PtDate;
    }
    // Tested second, so when both dates are outside, the message names the stop date.
    if (outside(gInit.StopPt.PtDate)) {
        which = "stop";
        reported = gInit.StopPt.PtDate;
    }
    if (which.empty()) return true;
    MsgAnswer a =
        MsgBox("The " + which + " date, " + FormatMMDDYYYY(reported) + ", is not between the first date, " +
                   FormatMMDDYYYY(first) + ", and the last date, " + FormatMMDDYYYY(last) +
                   ", in the state's rate table file. If you press the YES button, the program will let you "
                   "continue, but, if you don't change that date, it will abort without warning later. If "
                   "you press the NO button, the program will save your data and exit afterwards. Continue?",
               MsgIcon::Critical, MsgButtons::YesNo, "State Rate Table Problem");
    if (a == MsgAnswer::Yes) return true;
    // The user chose to leave, so this starts with Save As and asks again until the case is saved
    // or given up. The program then ends without the closing screen.
    SaveBeforeTheEnd(true);
    EndProgramNow(0);
}

void InitDlgController::ShowStopDaysField() {
    // Changes only whether the box can be used; its text stays, so switching back and forth loses
    // nothing.
    view_.setStopDaysEnabled(view_.radStart() != 0);
}

void InitDlgController::WarnPayrollBalance() {
    if (view_.radPR() != 0) return;
    Currency amount;
    // Text that is not yet an amount brings no warning here.
    if (!Currency::tryParse(view_.text(Box::txtInitBal), amount)) return;
    if (amount > Currency::fromUnits(1))
        Warn("For payroll tax situations the Balance Due should be $0 and the Start Calculation Date should "
             "be the first day of the quarter.");
}

void InitDlgController::StopBoxLeft() {
    CheckRateHorizon(view_.text(Box::txtStop), view_.dateValue(Box::txtStop));
}

bool InitDlgController::OkClicked() {
    // After a refusal the case is neither marked as changed nor copied, and false reports that OK
    // did not go through.
    if (!SetInit()) return false;
    gMainWnd[Mnu::mnuInputsInitial].checked = true;
    gSaved = kFalse;
    EnablePrintView();
    SetCaption();
    SaveDebug();
    return true;
}

} // namespace ard
