// A computation that cannot be served is refused, not ended: the warning has been shown and
// every caller on the way abandons its run with the case as it was.
#pragma once

#include "case/storage.h"

#include <string>

namespace ard {

// A computation the rate table cannot serve (a date after its last rate period). GetInterest
// shows the warning and then passes this to its caller, which abandons its run: nothing of
// the case has changed. Deliberately not a std::exception, so that the error tails on the
// way let it through instead of ending the program.
class ComputationRefused {
  public:
    ComputationRefused(Date date, Date lastDate, bool tableEmpty);
    Date date() const { return date_; }
    Date lastDate() const { return lastDate_; }
    // The text of the warning.
    const std::string& message() const { return message_; }

  private:
    Date date_;
    Date lastDate_;
    std::string message_;
};

} // namespace ard
