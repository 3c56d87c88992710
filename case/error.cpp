/*
 * Carries run-time errors as numbers, turns numbers into text, and holds the hook through which
 * the program ends. raiseError throws a VbError, while errorNumberOf finds a number for any
 * standard exception, so that the error tails can report both alike. The hook is a plain pointer
 * that is not owned here.
 */
#include "case/error.h"

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

namespace ard {

// The text is built once here because what() is noexcept and only hands out a pointer. Number 53
// with detail "a.ini" reads "Error 53, File not found (a.ini)".
VbError::VbError(int number, std::string detail) : number_(number), detail_(std::move(detail)) {
    what_ = "Error " + std::to_string(number_) + ", " + ErrorDescription(number_);
    if (!detail_.empty()) what_ += " (" + detail_ + ")";
}

void raiseError(int number, const std::string& detail) {
    throw VbError(number, detail);
}

std::string ErrorDescription(int number) {
    switch (number) {
    case 3:
        return "Return without GoSub";
    case 5:
        return "Invalid procedure call or argument";
    case 6:
        return "Overflow";
    case 7:
        return "Out of memory";
    case 9:
        return "Subscript out of range";
    case 11:
        return "Division by zero";
    case 13:
        return "Type mismatch";
    case 52:
        return "Bad file name or number";
    case 53:
        return "File not found";
    case 55:
        return "File already open";
    case 57:
        return "Device I/O error";
    case 58:
        return "File already exists";
    case 61:
        return "Disk full";
    case 62:
        return "Input past end of file";
    case 70:
        return "Permission denied";
    case 75:
        return "Path/File access error";
    case 76:
        return "Path not found";
    case 321:
        return "Invalid file format";
    case 380:
        return "Invalid property value";
    case 482:
        return "Printer error";
    default:
        return "Application-defined or object-defined error";
    }
}

int errorNumberOf(const std::exception& e) {
    if (auto* v = dynamic_cast<const VbError*>(&e)) return v->number();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;
    if (dynamic_cast<const std::out_of_range*>(&e)) return 9;
    if (dynamic_cast<const std::overflow_error*>(&e)) return 6;
    if (dynamic_cast<const std::length_error*>(&e)) return 7;
    // Whatever matched nothing above counts as an invalid call, so a std::invalid_argument also
    // gives 5.
    return 5;
}

namespace {
ProgramEnd* gEnd = nullptr;

// ProgramEnded does not derive from std::exception, so the handlers in withErrorTail let it pass
// on to the test.
class Throws : public ProgramEnd {
  public:
    void end(int code) override { throw ProgramEnded{code}; }
};
} // namespace

ProgramEnd* setProgramEnd(ProgramEnd* end) {
    return std::exchange(gEnd, end);
}

ProgramEnd& EndThrows() {
    static Throws throws;
    return throws;
}

void EndProgramNow(int code) {
    if (gEnd) gEnd->end(code);
    // Reached with no hook installed or when the hook returns, which keeps the promise never to
    // return.
    std::exit(code);
}

} // namespace ard
