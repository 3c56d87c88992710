// Currency: a 64-bit integer holding the amount times 10,000. Every conversion into it rounds
// half to even; a result outside the range is error 6 (overflow). Nothing else rounds money:
// what divides raw amounts uses DivideHalfEven below.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ard {

class Currency {
  public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    // Whole units, exact (error 6 outside the range).
    static Currency fromUnits(int64_t units);
    // amount rounded half to even to four decimals; NaN is error 13, out of range error 6.
    static Currency fromDouble(double amount);
    // "1,234.5", "-0.00005", " 12 ", "" (zero) ... rounded half to even to four decimals; error 13
    // when the text is not a number, error 6 when it lies beyond the range.
    static Currency fromText(std::string_view text);
    // As fromText, but returns false (out untouched) instead of raising.
    static bool tryParse(std::string_view text, Currency& out);

    // The largest amount there is, 922,337,203,685,477.5807.
    static constexpr Currency max() { return fromRaw(INT64_MAX); }

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / kScale; }
    // Plain decimal text with exactly four decimals: "-1234.5000".
    std::string toString4() const;

    constexpr auto operator<=>(const Currency&) const = default;

    Currency operator-() const;
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Currency times a whole number, exact.
    Currency operator*(int64_t n) const;

    constexpr bool isZero() const { return raw_ == 0; }

  private:
    int64_t raw_ = 0;
};

// The amount rounded to `places` decimals (0 to 4), an exact tie going to the even digit.
Currency RoundCy(const Currency& amount, int16_t places);

// x / d (d > 0) rounded to the nearest whole number, an exact tie going to the even one: the
// rounding of every quotient of raw amounts (64-bit, or 128-bit for a product of two).
template <class Int> constexpr Int DivideHalfEven(Int x, Int d) {
    Int q = x / d; // truncates toward zero
    const Int rem = x % d;
    const Int twice = 2 * (rem < 0 ? -rem : rem);
    if (twice > d || (twice == d && q % 2 != 0)) q += x < 0 ? -1 : 1;
    return q;
}

// Rounds a double to the nearest integer value, ties to even (the platform's rounding).
double roundHalfEven(double x);

} // namespace ard
