/*
 * Composes the warning text of a refused computation, either for an empty rate table or for a date
 * after its last period.
 */
#include "case/computation_refused.h"

#include "case/date.h"

namespace ard {

ComputationRefused::ComputationRefused(Date date, Date lastDate, bool tableEmpty)
    : date_(date), lastDate_(lastDate) {
    // With an empty table the dates are stored but not formatted, so they need not be real dates.
    if (tableEmpty)
        message_ = "The rate table holds no rate periods.  The interest cannot be computed.";
    else
        message_ = "The date " + FormatShortDate(date) +
                   " lies after the last rate period of the rate table, " + "which ends " +
                   FormatShortDate(lastDate) + ".  The interest cannot be computed.";
}

} // namespace ard
