/*
 * Fills, checks and stores the fields of the accuracy-related penalty dialog. InitAccRelPen copies
 * gInit into the boxes, the click handlers keep the boxes in step with the options, and OkClicked
 * has AccRelPenOK write the boxes back to gInit. The rate travels as text: whichever option is
 * chosen, the rate box is what gets read, so an option counts only through the text it puts there.
 */
#include "penalties/acc_rel_inputs.h"

#include "case/amount_text.h"
#include "case/case_file.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"

#include <cstdio>

namespace ard {

namespace {
constexpr const char* kRateBox = "txtAccuracyRelatedPenaltyRate";
constexpr Single kNormalRate = 0.2f;
constexpr Single kEconomicRate = 0.4f;

void showRate(FormView& v, Single rate, bool enabled) {
    v.setText(kRateBox, FormatAccRate(rate));
    v.setEnabled(kRateBox, enabled);
}
} // namespace

std::string FormatAccRate(Single rate) {
    // A typed rate may have more decimals than the two of the set rates; the box must show the
    // rate that is stored, or OK would store a rounded one.
    std::string s = DecimalsWithoutLeadingZero(static_cast<double>(rate), 4);
    // The difference counts the point and what follows it, so 3 means two decimals: .2000 is cut
    // to .20, .2250 to .225, and .3333 stays.
    while (s.size() - s.find('.') > 3 && s.back() == '0')
        s.pop_back();
    if (s == "-.00") s = ".00";
    return s;
}

std::string AccRelHint(const std::string& ctl) {
    if (ctl == "CScurUnderPmt")
        return "The Accuracy Related underpayment is defined at I.R.C. Section 6664.  DO NOT INCLUDE ANY AMOUNT RELATED TO FRAUD!";
    if (ctl == "optNormalRate") return "Choose this for the normal Accuracy Related Penalty rate.";
    if (ctl == "optEconomicSubstanceRate")
        return "Choose this for the Economic Substance Accuracy Related Penalty rate.";
    if (ctl == "optOtherRate")
        return "Click on this if you want a penalty rate other than the normal or the Economic Substance rate.  Specify the rate you want to use in the Accuracy Related Penalty Rate input box.";
    if (ctl == kRateBox)
        return "You can change the Accuracy Related Penalty rate here. Change this only in unusual circumstances. Most of the you should use either the normal rate or the Economic Substance rate.";
    return {};
}

void AccRelController::InitAccRelPen() {
    // Where the load fills no rate, the box offers the stored one, so that a Yes without a
    // rate option keeps it.
    showRate(view_, gInit.AccRelRate, true);
    // The dialog still opens for such a return, but with No chosen, the amount locked and the flag
    // cleared in gInit, whatever the case held. 31 December 1989 itself falls on this side.
    if (gInit.DueDate <= DateSerial(1989, 12, 31)) {
        view_.setIndex("CSOptAcc", kNo);
        gInit.AccRel = kFalse;
        view_.setEnabled("CScurUnderPmt", false);
        view_.setText(
            "txtAccNotes",
            "Since the due date of the return is before 1990.  The Accuracy Related penalty should not be used.");
        return;
    }
    if (gInit.AccRel == 0) {
        view_.setIndex("CSOptAcc", kNo);
        view_.setEnabled("CScurUnderPmt", false);
        return;
    }
    view_.setIndex("CSOptAcc", kYes);
    view_.setEnabled("CScurUnderPmt", true);
    view_.setText("CScurUnderPmt", PlainNumber(gInit.AccRelAmt));
    if (gInit.AccRelRate == kNormalRate) {
        view_.setChecked("optNormalRate", true);
        showRate(view_, kNormalRate, false);
    } else if (gInit.AccRelRate == kEconomicRate) {
        view_.setChecked("optEconomicSubstanceRate", true);
        showRate(view_, kEconomicRate, false);
    } else {
        showRate(view_, gInit.AccRelRate, true);
    }
}

// No takes effect in gInit at once, before OK. Yes only unlocks the amount; the flag is set when
// AccRelPenOK accepts the rate.
void AccRelController::CSOptAccClick() {
    if (view_.index("CSOptAcc") == kYes) {
        view_.setEnabled("CScurUnderPmt", true);
    } else {
        gInit.AccRel = kFalse;
        view_.setEnabled("CScurUnderPmt", false);
    }
}

void AccRelController::SetAccRelRate() {
    if (view_.checked("optNormalRate")) {
        showRate(view_, kNormalRate, false);
    } else if (view_.checked("optEconomicSubstanceRate")) {
        showRate(view_, kEconomicRate, false);
    } else if (view_.checked("optOtherRate")) {
        view_.setEnabled(kRateBox, true);
        view_.setFocus(kRateBox);
    }
}

bool AccRelController::AccRelPenOK() {
    // No clears the flag and the menu mark but keeps AccRelAmt and AccRelRate, so InitAccRelPen
    // can offer the same rate again.
    if (view_.index("CSOptAcc") != kYes) {
        gInit.AccRel = kFalse;
        gMainWnd[Mnu::mnuPenAccuracy].checked = false;
        notifyMainWindow();
        return true;
    }
    const std::string rateText = view_.text(kRateBox);
    double rate = 0;
    if (!ParseNumberText(rateText, rate)) {
        Warn("The Accuracy Related Penalty Rate entered as " + rateText + " is not a number.");
        // A set rate may have left the box disabled; it is opened before it gets the focus so that
        // the user can correct it.
        view_.setEnabled(kRateBox, true);
        view_.setFocus(kRateBox);
        return false;
    }
    // A rate is a fraction: 20 typed for 20% would be a penalty of 2,000%.
    if (!(rate > 0 && rate <= 1)) {
        Warn("The Accuracy Related Penalty Rate entered as " + rateText +
             " must be more than 0 and at most 1.  Enter the rate as a fraction: .20 for 20%.");
        view_.setEnabled(kRateBox, true);
        view_.setFocus(kRateBox);
        return false;
    }
    gInit.AccRel = kTrue;
    gInit.AnyPenalties = kTrue;
    gInit.AccRelAmt = Currency::fromText(view_.text("CScurUnderPmt"));
    gInit.AccRelRate = static_cast<Single>(rate);
    gMainWnd[Mnu::mnuPenAccuracy].checked = true;
    notifyMainWindow();
    return true;
}

bool AccRelController::OkClicked() {
    // A refused rate returns before the case is marked as changed; a confirmed No does mark it.
    if (!AccRelPenOK()) return false;
    MarkCaseChanged();
    SaveDebug();
    return true;
}

} // namespace ard
