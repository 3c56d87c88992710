/*
 * Builds the Inputs window's text from one case record, line by line in a fixed order, and returns
 * it as one string. Yes/no flags decide which detail lines follow them, and a few dates appear
 * only when set. The three small lambdas append to the same string, so the order of the calls is
 * the order on the screen.
 */
#include "reports/inputs_text.h"

#include "case/amount_text.h"
#include "case/date.h"
#include "case/error.h"
#include "reports/bool_yes_no.h"

namespace ard {

namespace {
// 0 is what a date text that failed its check leaves behind: unset, like EmptyDate.
bool dateSet(Date d) {
    return d != 0 && d != EmptyDate;
}
} // namespace

std::string InputsText(const InitRec& c) {
    return withErrorTail("DispInputs", [&] {
        std::string text;
        // Every line goes through here, directly or by way of date and yesNo, so the last line
        // ends in CR LF too.
        auto line = [&](const std::string& l) { text += l + "\r\n"; };
        auto date = [&](const char* label, Date d) { line(label + FormatShortDate(d)); };
        auto yesNo = [&](const char* label, Integer flag) { line(label + BoolYesNo(flag)); };

        line("Taxpayer: " + c.Taxpayer.str());
        line("Optional Second Line: " + c.SecondLine.str());
        line("");
        date("Date Due: ", c.DueDate);
        yesNo("Initially An Overstatement: ", c.Overpayment);
        yesNo("Use Tax Motivated Interest Rates: ", c.TaxMotivated);
        yesNo("Are There Any Penalties: ", c.AnyPenalties);
        // The payment count itself serves as the flag here.
        yesNo("Are There Any Partial Payments: ", c.nPmts);
        date("Calculation Start Date: ", c.StartPt.PtDate);
        date("Calculation Stop Date: ", c.StopPt.PtDate);
        line("");
        yesNo("Calculate Failure To File Penalty: ", c.FtoFile);
        if (c.FtoFile != 0) {
            date("Date Failure To File Assessed: ", c.FtoFAssess);
            date("Date Filed: ", c.FiledDate);
        }
        yesNo("Calculate Failure To Pay Penalty: ", c.FtoPay);
        if (c.FtoPay != 0) {
            date("Date Failure To Pay Assessed: ", c.FtoPAssess);
            line("Unpaid Tax Shown On Return: " + PlainNumber(c.AmtOnRet));
            yesNo("Calculate Failure To Pay 6651(d)(1) Penalty: ", c.FtoP6651d1);
            // Lies inside the failure to pay block: a nonzero FtoP6651d1 shows nothing while
            // FtoPay is 0.
            if (c.FtoP6651d1 != 0) date("Date of Failure To Pay Switched to 1%: ", c.FtoP6651d1Start);
        }
        line("");
        yesNo("Calculate Other Penalty: ", c.OtherPen);
        yesNo("Calculate Accuracy Related Penalty: ", c.AccRel);
        if (c.AccRel != 0) {
            line("Accuracy Related Penalty Underpayment Amount: " + PlainNumber(c.AccRelAmt));
            line("Accuracy Related Penalty Rate: " + PlainNumber(c.AccRelRate));
        }
        line("");
        yesNo("Use Corporate Underpayment Rate: ", c.CorpUPRate);
        if (c.CorpUPRate != 0) date("Start Corporate Underpayment Rate: ", c.CorpUPStart);
        yesNo("Use Corporate Overpayment Rate: ", c.CorpOPRate);
        if (c.CorpOPRate != 0) date("Start Corporate Overpayment Rate: ", c.CorpOPStart);
        line("");
        // Left out altogether when unset, unlike Date Due above, which has its line whatever the
        // value.
        if (dateSet(c.ExtDueDate)) date("Extended Due Date: ", c.ExtDueDate);
        line("Number of Days Before Chk Date Refund Interest Stops: " + std::to_string(c.StopDays));
        line("");
        if (dateSet(c.SuspDate)) {
            date("Date Interest Suspended: ", c.SuspDate);
            // A restart date counts only beside a suspension date; alone it is not shown.
            if (dateSet(c.RestartDate)) date("Date Interest Restarted: ", c.RestartDate);
        }
        return text;
    });
}

} // namespace ard
