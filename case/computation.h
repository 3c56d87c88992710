// Refused computations. A computation (the engine run and the reports made from it) that the
// case cannot give is abandoned with a warning, and the case and the program stay.
#pragma once

#include "case/date.h"
#include "case/error.h"

#include <stdexcept>
#include <string>

namespace ard {

// Deliberately not a std::exception, so that the error tails on the way let it through
// instead of ending the program.
class ComputationRefused {
  public:
    // A date after the last rate period, before the first one, or a table without periods.
    static ComputationRefused afterTable(Date date, Date lastDate);
    static ComputationRefused beforeTable(Date date, Date firstDate);
    static ComputationRefused emptyTable();
    // An overflow or a type mismatch in any procedure of the computation.
    static ComputationRefused tooLarge();
    // A time line longer than its 16-bit count allows: `needed` points, or at least that many
    // when the count stopped at the limit.
    static ComputationRefused tooManyPoints(long long needed, bool atLeast = false);

    Date date() const { return date_; }
    Date firstDate() const { return firstDate_; }
    Date lastDate() const { return lastDate_; }
    // The text of the warning.
    const std::string& message() const { return message_; }

    // Shows the warning unless an inner computation has already shown it.
    void warnOnce() const;

  private:
    explicit ComputationRefused(std::string message) : message_(std::move(message)) {}
    Date date_ = 0;
    Date firstDate_ = 0;
    Date lastDate_ = 0;
    std::string message_;
    mutable bool warned_ = false;
};

// While one is alive, the error tails refuse the computation on an overflow or a type
// mismatch instead of ending the program (see withErrorTail).
class ComputationScope {
  public:
    ComputationScope();
    ~ComputationScope();
    ComputationScope(const ComputationScope&) = delete;
    ComputationScope& operator=(const ComputationScope&) = delete;
};
bool inComputation();

// Overflow and type mismatch: the errors a case's amounts and rates can cause.
inline bool refusesComputation(int errNum) {
    return errNum == 6 || errNum == 13;
}

// refuseComputationOn(errNum), which the error tails call, is declared in case/error.h.

// The most points a time line holds: its count and running index are 16-bit.
inline constexpr long long kMaxTimeLinePoints = 32767;

// Throws tooManyPoints() when a computation is running; outside one the caller raises its
// overflow as before.
void refuseTooManyPointsOn(long long needed, bool atLeast = false);

// The body of an engine run or of the reports made from one: an overflow or a type mismatch
// anywhere inside refuses it; a refusal is warned about once and passed on to the caller,
// which abandons its run (nothing of the case has changed).
template <class F> auto RunComputation(F&& body) -> decltype(body()) {
    ComputationScope scope;
    try {
        try {
            return body();
        } catch (const VbError& e) {
            if (refusesComputation(e.number())) throw ComputationRefused::tooLarge();
            throw;
        } catch (const std::overflow_error&) {
            throw ComputationRefused::tooLarge();
        }
    } catch (const ComputationRefused& refused) {
        refused.warnOnce();
        throw;
    }
}

} // namespace ard
