#include "shell/error.h"
#include "shell/messages.h"

namespace ard {

// Interim reporter: the question, then the end. The recovery copy, Save As, the log line and
// the advice boxes follow with the case file.
void ErrorHandler(int16_t errNum, const std::string& location) {
    MsgBox("Error " + std::to_string(errNum) + ", " + ErrorDescription(errNum) +
               ", encountered.  Location of error: " + location +
               ".  Do you want to save your data before the program ABORTS?",
           MsgIcon::Exclamation, MsgButtons::YesNo, "WARNING!");
    EndProgramNow(1);
}

} // namespace ard
