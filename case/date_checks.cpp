/*
 * Turns the text of a date box into a date and warns the user when it will not do. ChkDateRange
 * parses through DateValid, then compares the result with the start and stop dates held in gInit,
 * so those must be set first. A warning changes nothing in the case; the caller decides from the
 * returned flag.
 */
#include "case/date_checks.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"

namespace ard {

bool DateValid(const std::string& text, const std::string& label, Date& date) {
    return withErrorTail("DateValid", [&] {
        Date d;
        if (ParseDateText(text, d)) {
            date = d;
            return true;
        }
        // A caller that goes on after false holds a date that hasDate accepts, so it must look at
        // the result and not at the date.
        date = 0;
        Warn("The " + label + " date entered as " + text +
             " is not valid.  Unless it is changed, somewhere at an inconvenient moment this program is "
             "likely to "
             "abort.");
        return false;
    });
}

bool ChkDateRange(const std::string& text, const std::string& label) {
    try {
        Date d;
        if (!DateValid(text, label, d)) return true;
        bool ok = true;
        const Date start = gInit.StartPt.PtDate, stop = gInit.StopPt.PtDate;
        // With a start of 3/5/2018, that day itself fails and 3/6/2018 is suggested. The stop test
        // runs regardless, so a date can draw both warnings when the stop is not after the start.
        if (d <= start) {
            Warn(
                label +
                " date is on or before the start date of the interest calculation.  Unreliable results or an "
                "unplanned termination may occurr if this is not corrected. You might want to use " +
                FormatShortDate(start + 1) + " instead.");
            ok = false;
        }
        if (d >= stop) {
            Warn(label +
                 " date is on or after the stop date of the interest calculation.  Unreliable results or an "
                 "unplanned termination may occurr if this is not corrected. You might want to use " +
                 FormatShortDate(stop - 1) + " instead.");
            ok = false;
        }
        return ok;
    } catch (const VbError& e) {
        DateErrMsg(e.number(), label);
        return false;
    } catch (const std::exception& e) {
        DateErrMsg(errorNumberOf(e), label);
        return false;
    }
}

void DateErrMsg(int errNum, const std::string& label) {
    // Other numbers show only their description: 6 gives "Error: Overflow", without the label.
    if (errNum == 13)
        Warn(label + " date blank!  Unreliable results or an unplanned termination may occurr if this is not "
                     "corrected. ");
    else
        Warn("Error: " + ErrorDescription(errNum));
}

} // namespace ard
