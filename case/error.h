// Run-time errors carry the platform's numbers (6 overflow, 9 subscript out of range, 13 type
// mismatch, 53 file not found, ...). A procedure with an error tail wraps its body in
// withErrorTail(); a procedure without one simply lets the error pass to its caller.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace ard {

class VbError : public std::exception {
  public:
    explicit VbError(int number, std::string detail = {});
    int number() const { return number_; }
    const std::string& detail() const { return detail_; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    int number_;
    std::string detail_;
    std::string what_;
};

[[noreturn]] void raiseError(int number, const std::string& detail = {});

// The platform's description of an error number ("Overflow", "Subscript out of range", ...).
std::string ErrorDescription(int number);

// Maps any exception escaping a procedure to the platform error number it stands for.
int errorNumberOf(const std::exception& e);

// Never returns: recovery copy, save question, log line, advice, end of program.
[[noreturn]] void ErrorHandler(int16_t errNum, const std::string& location);

// What the error reporter runs when the user wants to save before the end: the shell's Save As
// (SaveAsData). True when the case was written; a cancelled or failed one asks again.
class SaveAsCommand {
  public:
    virtual ~SaveAsCommand() = default;
    virtual bool saveAs() = 0;
};
SaveAsCommand* setSaveAsCommand(SaveAsCommand* command); // returns the previous one

// The question the error reporter asks, and its line in the error log "vexaerr.log".
std::string ErrorQuestion(int16_t errNum, const std::string& location);
std::string ErrorLogLine(int16_t errNum, const std::string& location, double today);

// Throws ComputationRefused::tooLarge() when a computation is running and errNum is one that
// refuses it (case/computation.h).
void refuseComputationOn(int errNum);

// The body of a procedure whose failures end in the shared error tail. Inside a computation
// an overflow or a type mismatch refuses the computation instead (ComputationRefused).
template <class F> auto withErrorTail(const char* location, F&& body) -> decltype(body()) {
    try {
        return body();
    } catch (const VbError& e) {
        refuseComputationOn(e.number());
        ErrorHandler(static_cast<int16_t>(e.number()), location);
    } catch (const std::exception& e) {
        refuseComputationOn(errorNumberOf(e));
        ErrorHandler(static_cast<int16_t>(errorNumberOf(e)), location);
    }
}

// As withErrorTail, but error 380 (invalid property value, raised by the printer) is passed
// over: the body is expected to check ignorable380() around each printer statement itself.
// Print procedures use runIgnoring380 for a single statement.
template <class F> void runIgnoring380(F&& statement) {
    try {
        statement();
    } catch (const VbError& e) {
        if (e.number() != 380) throw;
    }
}

// The end of the program. The program installs one that leaves the process at once; tests
// install EndThrows(), so that the end is observable as ProgramEnded. With none installed
// the process exits.
struct ProgramEnded {
    int code;
};
class ProgramEnd {
  public:
    virtual ~ProgramEnd() = default;
    virtual void end(int code) = 0;
};
ProgramEnd* setProgramEnd(ProgramEnd* end); // returns the previous one
ProgramEnd& EndThrows();                    // throws ProgramEnded{code}
[[noreturn]] void EndProgramNow(int code = 0);

} // namespace ard
