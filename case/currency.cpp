/*
 * Does the checked arithmetic, text conversion and rounding of amounts held as whole
 * ten-thousandths. Sums and products are tested for overflow in 64-bit integers and raise error 6
 * instead of wrapping. Text is read digit by digit into a wider integer, so no amount typed by a
 * user passes through a double. Both fromText and tryParse rest on parseAmount and differ in how
 * they report failure.
 */
#include "case/currency.h"

#include "case/error.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace ard {

namespace {

int64_t checkedAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) raiseError(6);
    return r;
}

int64_t checkedMul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) raiseError(6);
    return r;
}

} // namespace

double roundHalfEven(double x) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. This holds while the
    // floating-point rounding mode is left at its default.
    double r = std::nearbyint(x); // the default rounding mode is to nearest, ties to even
    return r;
}

Currency Currency::fromUnits(int64_t units) {
    return fromRaw(checkedMul(units, kScale));
}

Currency Currency::fromDouble(double amount) {
    // NaN must be caught before the range test, which it would also fail, giving error 6 instead
    // of 13.
    if (std::isnan(amount)) raiseError(13);
    double scaled = roundHalfEven(amount * static_cast<double>(kScale));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(scaled < 9223372036854775808.0 && scaled >= -9223372036854775808.0)) raiseError(6);
    return fromRaw(static_cast<int64_t>(scaled));
}

namespace {

enum class Parsed { Ok, NotANumber, OutOfRange };

// Skips outer blanks, takes a sign, then a dollar sign, then digits. "1.23455" gathers 12345 and
// drops a 5: an exact tie on an odd number, so the result is 12346, or 1.2346. out is written only
// when the result is Ok.
Parsed parseAmount(std::string_view text, Currency& out) {
    size_t i = 0, n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t'))
        --n;
    // Blank text is zero, but a sign or dollar sign with no digit after it is not a number.
    if (i == n) {
        out = Currency();
        return Parsed::Ok;
    }
    bool neg = false;
    if (text[i] == '-' || text[i] == '+') {
        neg = text[i] == '-';
        ++i;
    }
    // The sign must come before the dollar sign: "-$5" is read, "$-5" is not a number.
    if (i < n && text[i] == '$') ++i;
    // Accumulate digits as an unsigned magnitude in units of 1/10,000, remembering the first
    // dropped digit and whether any later dropped digit is non-zero.
    unsigned __int128 mag = 0;
    int decimals = -1; // -1: before the point
    int firstDropped = -1;
    bool laterNonZero = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        char c = text[i];
        // Commas are skipped without checking their grouping, and only before the decimal point.
        if (c == ',' && decimals < 0) continue;
        if (c == '.') {
            if (decimals >= 0) return Parsed::NotANumber;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9') return Parsed::NotANumber;
        anyDigit = true;
        int d = c - '0';
        if (decimals >= 4) {
            if (firstDropped < 0)
                firstDropped = d;
            else if (d != 0)
                laterNonZero = true;
            continue;
        }
        mag = mag * 10 + static_cast<unsigned>(d);
        // Stopping at 2^80 leaves room for the later scaling by up to 10,000 within 128 bits,
        // however many digits are typed.
        if (mag > (static_cast<unsigned __int128>(1) << 80)) return Parsed::OutOfRange;
        if (decimals >= 0) ++decimals;
    }
    if (!anyDigit) return Parsed::NotANumber;
    int have = decimals < 0 ? 0 : decimals;
    // Scales up for decimals not typed: "12.5" gathers 125 with one decimal and becomes 125000.
    for (; have < 4; ++have)
        mag *= 10;
    if (firstDropped > 5 || (firstDropped == 5 && (laterNonZero || (mag & 1)))) mag += 1;
    // The negative side reaches one unit further than the positive, as in any 64-bit two's
    // complement integer.
    const unsigned __int128 limit =
        neg ? (static_cast<unsigned __int128>(1) << 63) : ((static_cast<unsigned __int128>(1) << 63) - 1);
    if (mag > limit) return Parsed::OutOfRange;
    int64_t raw = neg ? static_cast<int64_t>(-static_cast<__int128>(mag)) : static_cast<int64_t>(mag);
    out = Currency::fromRaw(raw);
    return Parsed::Ok;
}

} // namespace

bool Currency::tryParse(std::string_view text, Currency& out) {
    Currency c;
    if (parseAmount(text, c) != Parsed::Ok) return false;
    out = c;
    return true;
}

Currency Currency::fromText(std::string_view text) {
    Currency c;
    switch (parseAmount(text, c)) {
    case Parsed::Ok:
        return c;
    case Parsed::OutOfRange:
        // raiseError does not return, so this case never runs on into the next.
        raiseError(6);
    case Parsed::NotANumber:
        break;
    }
    raiseError(13);
}

std::string Currency::toString4() const {
    bool neg = raw_ < 0;
    // Adding 1 before negating keeps the lowest 64-bit value from overflowing; the 1 is given back
    // once the number is unsigned.
    unsigned long long mag =
        neg ? static_cast<unsigned long long>(-(raw_ + 1)) + 1ULL : static_cast<unsigned long long>(raw_);
    std::string whole = std::to_string(mag / kScale);
    std::string frac = std::to_string(mag % kScale);
    // Restores the leading zeros of the fraction: raw 10005 splits into 1 and 5 and prints as
    // 1.0005.
    frac.insert(0, 4 - frac.size(), '0');
    return (neg ? "-" : "") + whole + "." + frac;
}

Currency Currency::operator-() const {
    if (raw_ == std::numeric_limits<int64_t>::min()) raiseError(6);
    return fromRaw(-raw_);
}

Currency Currency::operator+(Currency o) const {
    return fromRaw(checkedAdd(raw_, o.raw_));
}

Currency Currency::operator-(Currency o) const {
    int64_t r;
    // Subtracts directly, since negating the operand first would raise error 6 for the lowest
    // amount even where the difference fits.
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) raiseError(6);
    return fromRaw(r);
}

Currency Currency::operator*(int64_t n) const {
    return fromRaw(checkedMul(raw_, n));
}

// Divides by the raw size of the last kept place and multiplies back. For 1.25 at one place, 12500
// / 1000 is a tie that goes to 12, giving 1.2. Rounding up close to the limit can overflow, which
// is error 6.
Currency RoundCy(const Currency& amount, int16_t places) {
    if (places >= 4) return amount;
    if (places < 0) raiseError(5);
    // Cents, every detail line's rounding: a constant divisor the compiler turns into a product.
    if (places == 2) return Currency::fromRaw(checkedMul(DivideHalfEven<int64_t>(amount.raw(), 100), 100));
    int64_t unit = 1;
    for (int i = places; i < 4; ++i)
        unit *= 10;
    return Currency::fromRaw(checkedMul(DivideHalfEven(amount.raw(), unit), unit));
}

} // namespace ard
