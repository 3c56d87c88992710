/*
 * Turns numbers into plain text: a Currency is split into whole part and fraction by integer
 * arithmetic, while floating values go through snprintf and have their text adjusted.
 */
#include "case/plain_number.h"

#include <cstdio>
#include <cstdlib>

namespace ard {

std::string PlainNumber(Currency amount) {
    const int64_t raw = amount.raw();
    // The magnitude as unsigned, so that the most negative amount has one too.
    const uint64_t mag = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    std::string text = (raw < 0 ? "-" : "") + std::to_string(mag / Currency::kScale);
    uint64_t frac = mag % Currency::kScale;
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        // The remainder has lost its leading zeros: 500 is padded to "0500" and then trimmed to
        // "05", where unpadded it would read as ".5".
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::string PlainNumber(Single value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    std::string text = buf;
    // "1E-05", as the platform writes an exponent.
    const auto e = text.find('E');
    if (e != std::string::npos) {
        const char sign = text[e + 1];
        std::string exp = text.substr(e + 2);
        // Only zeros beyond two exponent digits go, so "005" becomes "05" and "10" stays.
        while (exp.size() > 2 && exp.front() == '0')
            exp.erase(0, 1);
        text = text.substr(0, e) + "E" + sign + exp;
    }
    return text;
}

std::string DecimalsWithoutLeadingZero(double value, int places) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, value);
    std::string text = buf;
    // Searching back from position 0 matches a prefix only, so "10.50" keeps its zero.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

} // namespace ard
