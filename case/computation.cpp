/*
 * Words the refusals that abandon a computation and counts the computations under way.
 * RunComputation holds a ComputationScope while its body runs. Within that time the error tails,
 * through refuseComputationOn, turn an overflow or type mismatch into a thrown ComputationRefused.
 * With the count at zero both refuse functions return, and the caller's ordinary error handling
 * goes on.
 */
#include "case/computation.h"

#include "case/amount_text.h"
#include "case/messages.h"

namespace ard {

namespace {
// A count rather than a flag: when a nested scope ends, 2 drops to 1 and the outer computation
// still refuses its errors.
int gComputations = 0; // the computations under way, nested ones included
} // namespace

namespace {
// A value outside the date range (no number at all, say) has no calendar date to name.
std::string named(Date d) {
    // The range test comes first because FormatShortDate must not be given NaN or a value beyond
    // the calendar.
    return inDateRange(d) ? "The date " + FormatShortDate(d) : std::string("A date that is no valid date");
}

std::string outsideTable(Date date, const char* side, const char* edgeVerb, Date edge) {
    std::string edgeText = inDateRange(edge) ? FormatShortDate(edge) : std::string("on no valid date");
    return named(date) + " lies " + side + " rate period of the rate table, which " + edgeVerb + " " +
           edgeText + ".  The interest cannot be computed.";
}
} // namespace

ComputationRefused ComputationRefused::afterTable(Date date, Date lastDate) {
    ComputationRefused r(outsideTable(date, "after the last", "ends", lastDate));
    r.date_ = date;
    r.lastDate_ = lastDate;
    return r;
}

ComputationRefused ComputationRefused::beforeTable(Date date, Date firstDate) {
    ComputationRefused r(outsideTable(date, "before the first", "begins", firstDate));
    r.date_ = date;
    r.firstDate_ = firstDate;
    return r;
}

ComputationRefused ComputationRefused::emptyTable() {
    return ComputationRefused("The rate table holds no rate periods.  The interest cannot be computed.");
}

ComputationRefused ComputationRefused::tooLarge() {
    return ComputationRefused("The amounts of this case are too large to compute.  Nothing was computed; "
                              "please check the amounts and rates entered.");
}

ComputationRefused ComputationRefused::tooManyPoints(long long needed, bool atLeast) {
    return ComputationRefused(
        "This case needs " + std::string(atLeast ? "at least " : "") + GroupThousands(needed) +
        " points on its time line; the program computes at most " + GroupThousands(kMaxTimeLinePoints) +
        ".  Nothing was computed; please enter fewer payments, charges or deposits.");
}

void ComputationRefused::warnOnce() const {
    // RunComputation rethrows the same object, so an outer run finds the mark set by the inner one
    // and stays silent. The mark is mutable because the refusal is caught by const reference.
    if (warned_) return;
    warned_ = true;
    Warn(message_);
}

ComputationScope::ComputationScope() {
    ++gComputations;
}

ComputationScope::~ComputationScope() {
    --gComputations;
}

bool inComputation() {
    return gComputations > 0;
}

void refuseComputationOn(int errNum) {
    if (inComputation() && refusesComputation(errNum)) throw ComputationRefused::tooLarge();
}

void refuseTooManyPointsOn(long long needed, bool atLeast) {
    if (inComputation()) throw ComputationRefused::tooManyPoints(needed, atLeast);
}

} // namespace ard
