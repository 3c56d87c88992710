/*
 * Turns the text of date boxes into dates and warns the user when it cannot. DateTextEmpty decides
 * both whether a box counts as blank and which warning warnNoDate shows. DateValid and
 * ReadDateText differ in what they leave in date after a failure, and ChkDateRange builds on
 * DateValid to compare the date with the start and stop points in gInit.
 */
#include "case/date_checks.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"

namespace ard {

namespace {

void warnNoDate(const std::string& text, const std::string& label) {
    if (DateTextEmpty(text)) {
        Warn("The " + label + " date is empty.  Enter a date such as 4/15/2018.");
        return;
    }
    // A box typed only in part reads with the mask's blanks ("3/__/2018"); the warning quotes
    // what was typed.
    std::string typed;
    // "3/__/2018" is quoted as "3//2018".
    for (char c : text)
        if (c != '_') typed.push_back(c);
    Warn(
        "The " + label + " date entered as " + typed +
        " is not valid.  Unless it is changed, somewhere at an inconvenient moment this program is likely to abort.");
}

} // namespace

// A single character other than a blank or separator makes the text count as filled, so a partly
// typed box is reported as invalid rather than empty.
bool DateTextEmpty(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '_' && c != '/' && c != '-') return false;
    return true;
}

bool DateValid(const std::string& text, const std::string& label, Date& date) {
    return withErrorTail("DateValid", [&] {
        Date d;
        if (ParseDateText(text, d)) {
            date = d;
            return true;
        }
        // Callers that ignore the result go on with day 0, which hasDate accepts as a date.
        date = 0;
        warnNoDate(text, label);
        return false;
    });
}

bool ReadDateText(const std::string& text, const std::string& label, IfEmpty empty, Date& date) {
    return withErrorTail("ReadDateText", [&] {
        // Under Refuse a blank text goes on to the parse below, and warnNoDate then words the
        // failure as an empty date.
        if (DateTextEmpty(text) && empty == IfEmpty::NoDate) {
            date = EmptyDate;
            return true;
        }
        Date d = 0;
        // 4/14/1810 is a date, but stored it would read as none.
        if (!ParseDateText(text, d) || !hasDate(d)) {
            warnNoDate(text, label);
            return false;
        }
        date = d;
        return true;
    });
}

// True does not prove a usable date, because text that fails DateValid passes too, having already
// been warned about. Errors from the comparisons here end as a warning and false, while those
// inside DateValid meet its own error tail first.
bool ChkDateRange(const std::string& text, const std::string& label) {
    try {
        Date d;
        if (!DateValid(text, label, d)) return true;
        bool ok = true;
        const Date start = gInit.StartPt.PtDate, stop = gInit.StopPt.PtDate;
        // The start date itself fails: with a start of 1/1/2018 the first date accepted is
        // 1/2/2018.
        if (d <= start) {
            Warn(
                label +
                " date is on or before the start date of the interest calculation.  Unreliable results or an unplanned termination may occurr if this is not corrected. You might want to use " +
                FormatShortDate(start + 1) + " instead.");
            ok = false;
        }
        // Tested independently of the start, so a date can draw both warnings when the stop point
        // is not after the start.
        if (d >= stop) {
            Warn(
                label +
                " date is on or after the stop date of the interest calculation.  Unreliable results or an unplanned termination may occurr if this is not corrected. You might want to use " +
                FormatShortDate(stop - 1) + " instead.");
            ok = false;
        }
        return ok;
    } catch (const VbError& e) {
        DateErrMsg(e.number(), label);
        return false;
    } catch (const std::exception& e) {
        // Exceptions other than VbError carry no platform number, so one is mapped for them before
        // the warning is chosen.
        DateErrMsg(errorNumberOf(e), label);
        return false;
    }
}

void DateErrMsg(int errNum, const std::string& label) {
    if (errNum == 13)
        Warn(
            label +
            " date blank!  Unreliable results or an unplanned termination may occurr if this is not corrected. ");
    else
        Warn("Error: " + ErrorDescription(errNum));
}

} // namespace ard
