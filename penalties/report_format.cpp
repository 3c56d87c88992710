/*
 * Turns numbers into the fixed text shapes of the penalty analyses, working on an unsigned
 * magnitude and adding the sign separately.
 */
#include "penalties/report_format.h"

#include <cmath>

namespace ard {

namespace {

std::string grouped(unsigned long long mag) {
    const std::string digits = std::to_string(mag);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three: 1234567 gets one
        // with 6 left and one with 3 left, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

std::string FormatFixed2(double value) {
    // Halves to even, as the amounts are shown, so a rate reads the same on screen and paper.
    const long long cents = std::llrint(value * 100.0);
    // Negated as unsigned, because the lowest long long has no positive counterpart.
    const unsigned long long mag =
        cents < 0 ? 0ULL - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
    const unsigned frac = static_cast<unsigned>(mag % 100);
    // The sign follows the rounded cents, so -0.001 prints as 0.00 without a minus.
    std::string s = cents < 0 ? "-" : "";
    s += std::to_string(mag / 100) + '.' + static_cast<char>('0' + frac / 10) +
         static_cast<char>('0' + frac % 10);
    return s;
}

std::string FormatWhole(long long value) {
    const unsigned long long mag =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "-" : "") + grouped(mag);
}

std::string RightJust(const std::string& text, std::size_t width) {
    if (text.size() >= width) return text.substr(0, width);
    return std::string(width - text.size(), ' ') + text;
}

} // namespace ard
