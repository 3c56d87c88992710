/*
 * Turns amounts and numbers into text. The fixed two-decimal formats round to whole cents first,
 * then split the unsigned magnitude into whole part and cents, with the sign carried separately.
 * Currency is handled through its raw integer, in ten-thousandths, so no binary fraction enters;
 * the floating-point overloads go through llrint or snprintf.
 */
#include "case/amount_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ard {

namespace {

// The magnitude as unsigned, so that the most negative value has one too.
unsigned long long magnitude(long long v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

std::string grouped(unsigned long long mag) {
    const std::string digits = std::to_string(mag);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one at i
        // = 1 (six left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The sign is a separate argument because a whole part of 0 cannot carry it, as in "-0.50". cents
// must be 0 to 99, one character per digit.
std::string withCents(bool negative, unsigned long long wholePart, unsigned cents, bool group) {
    std::string s = negative ? "-" : "";
    s += group ? grouped(wholePart) : std::to_string(wholePart);
    s += '.';
    s += static_cast<char>('0' + cents / 10);
    s += static_cast<char>('0' + cents % 10);
    return s;
}

} // namespace

std::string GroupThousands(long long value) {
    std::string s = value < 0 ? "-" : "";
    s += grouped(magnitude(value));
    return s;
}

std::string FormatAmount(Currency amount) {
    // After rounding, raw is a multiple of 100, so the division is exact: 1.2345 becomes raw
    // 12300, then 123 cents.
    const int64_t cents = RoundCy(amount, 2).raw() / 100;
    const unsigned long long mag = magnitude(cents);
    return withCents(cents < 0, mag / 100, static_cast<unsigned>(mag % 100), true);
}

std::string FormatDollars(Currency amount) {
    const int64_t raw = amount.raw();
    int64_t whole = raw / Currency::kScale;
    const int64_t rem = raw % Currency::kScale;
    // rem has the sign of raw. For -2.5, whole is -2 and rem -5000; doubled, its size reaches the
    // scale, so whole becomes -3.
    if (2 * (rem < 0 ? -rem : rem) >= Currency::kScale) whole += raw < 0 ? -1 : 1;
    const std::string s = GroupThousands(whole);
    return s[0] == '-' ? "-$" + s.substr(1) : "$" + s;
}

std::string FormatFixed2(double value) {
    // llrint follows the current rounding mode, by default halves to even: 0.125 gives 12.5, then
    // 12.
    const long long cents = std::llrint(value * 100.0);
    const unsigned long long mag = magnitude(cents);
    return withCents(cents < 0, mag / 100, static_cast<unsigned>(mag % 100), false);
}

std::string RightJust(const std::string& text, std::size_t width) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (text.size() >= width) return text;
    return std::string(width - text.size(), ' ') + text;
}

std::string PlainNumber(Currency amount) {
    const int64_t raw = amount.raw();
    const uint64_t mag = magnitude(raw);
    std::string text = raw < 0 ? "-" : "";
    text += std::to_string(mag / Currency::kScale);
    uint64_t frac = mag % Currency::kScale;
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        // The padding keeps the place value: a frac of 50 becomes "0050", then "005", so 1.005 is
        // not written as 1.5.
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
        // Trims a longer exponent to two digits, so "005" becomes "05".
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
    // Tested on the rounded text, so 0.999 to two places is "1.00" and keeps its digit.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

} // namespace ard
