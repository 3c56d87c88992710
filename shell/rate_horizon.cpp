/*
 * Judges a stop date against two fixed horizon dates. Up to the first nothing is shown, up to the
 * second an alert calls the result an estimate, and past the second the alert is followed by the
 * offer to save and the program's end.
 */
#include "shell/rate_horizon.h"

#include "case/date.h"
#include "case/error.h"
#include "shell/exit_program.h"
#include "shell/shell_host.h"

namespace ard {

namespace {
// The short forms are parsed for comparing and the long forms go into the message, so the two
// spellings of a date must change together.
constexpr const char* kVerifiedText = "3/31/2018";
constexpr const char* kEstimatedText = "6/30/2018";
constexpr const char* kVerifiedLong = "March 31, 2018";
constexpr const char* kEstimatedLong = "June 30, 2018";

Date dateOf(const char* text) {
    Date d = 0;
    ParseDateText(text, d);
    return d;
}
} // namespace

void CheckRateHorizon(const std::string& stopText, double stopValue) {
    Date stop = 0;
    // An empty box or a text that is no date leaves without an alert.
    if (!ParseDateText(stopText, stop) || stopValue == EmptyDate) return;
    // Both limits are inclusive: 3/31/2018 passes silently, 4/1/2018 and 6/30/2018 are estimates,
    // 7/1/2018 ends the program.
    if (stop <= dateOf(kVerifiedText)) return;
    std::string message = std::string("This program has verified interest rates through ") + kVerifiedLong +
                          ".  The program has estimated interest rates through " + kEstimatedLong +
                          ".  Since your stop date of " + stopText + " is past ";
    if (stop <= dateOf(kEstimatedText)) {
        message += std::string(kVerifiedLong) + ", but not past " + kEstimatedLong +
                   ", this calculation should be considered an ESTIMATE.  ";
        shellHost().showUpdateAlert(message, false);
        return;
    }
    message += std::string(kEstimatedLong) + ", the program can not continue.  ";
    shellHost().showUpdateAlert(message, true);
    // The end still offers to keep the work done since the last save.
    SaveBeforeTheEnd(false);
    EndProgramNow(0);
}

} // namespace ard
