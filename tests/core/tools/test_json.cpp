// casetool's JSON: numbers in the shortest text that reads back to the same value, in the
// layout the readers of the output know (printf's %g for that many digits; whole numbers
// plain); texts as Latin-1 bytes with controls escaped.
#include "tools/casetool/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string number(double d) {
    casetool::Json j;
    j.number(d);
    std::string s = j.str();
    return s.substr(0, s.size() - 1);
}

std::string single(float f) {
    casetool::Json j;
    j.single(f);
    std::string s = j.str();
    return s.substr(0, s.size() - 1);
}

// The fewest %g digits that read back, as the tool wrote its numbers before.
std::string fewestDigits(double d, int maxDigits, bool asFloat) {
    char buf[64];
    for (int prec = 1; prec <= maxDigits; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (asFloat ? std::strtof(buf, nullptr) == static_cast<float>(d) : std::strtod(buf, nullptr) == d)
            break;
    }
    return buf;
}

TEST(JsonNumbers, Table) {
    struct Case {
        double d;
        const char* text;
    } doubles[] = {
        {0, "0"},
        {-0.0, "-0"},
        {40268, "40268"},
        {-32767, "-32767"},
        {100000, "100000"},
        {1e15, "1e+15"},
        {1234567890123456.0, "1234567890123456"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.0100219427, "0.0100219427"},
        {1.0 / 3, "0.3333333333333333"},
        {123456.5, "123456.5"},
        {1e300, "1e+300"},
        {-2.5e-7, "-2.5e-07"},
        {NAN, "null"},
        {INFINITY, "null"},
    };
    for (const auto& k : doubles)
        EXPECT_EQ(number(k.d), k.text) << k.text;
    struct SingleCase {
        float f;
        const char* text;
    } singles[] = {
        {0.04f, "0.04"}, {0.2f, "0.2"},       {0.005f, "0.005"},   {9999999.0f, "9999999"},
        {1e7f, "1e+07"}, {1.5e8f, "1.5e+08"}, {-0.025f, "-0.025"},
    };
    for (const auto& k : singles)
        EXPECT_EQ(single(k.f), k.text) << k.text;
}

TEST(JsonNumbers, SameTextAsTheFewestDigitsThatReadBack) {
    std::mt19937_64 rng(1899);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 20);
    for (int i = 0; i < 5000; ++i) {
        const double d = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (d == std::floor(d) && std::fabs(d) < 1e15) continue; // whole numbers: plain, above
        ASSERT_EQ(number(d), fewestDigits(d, 17, false)) << d;
        const float f = static_cast<float>(d);
        if (f == std::floor(f) && std::fabs(f) < 1e7f) continue;
        ASSERT_EQ(single(f), fewestDigits(static_cast<double>(f), 9, true)) << f;
    }
}

TEST(JsonTexts, BytesAndControls) {
    struct Case {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"Jane Q", "\"Jane Q\""},
        {std::string("a\0\x1f", 3), "\"a\\u0000\\u001f\""},
        {"\"\\", "\"\\\"\\\\\""},
        {"\xe9\xff", "\"\xc3\xa9\xc3\xbf\""},
    };
    for (const auto& k : cases) {
        casetool::Json j;
        j.string(k.bytes);
        EXPECT_EQ(j.str(), std::string(k.text) + "\n") << k.text;
    }
}

} // namespace
