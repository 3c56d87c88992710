// Every amount and number text, one table each: the extremes, zero and minus zero, the ties of
// each text's rounding, and the thousands boundaries.
#include "case/amount_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace ard;

namespace {

// Amounts are built from text and not from a double, so that four-decimal values and the extremes
// reach the tests exactly.
Currency cy(const char* text) {
    return Currency::fromText(text);
}

} // namespace

// The lowest long long has no positive counterpart; code that negates the value before grouping
// would overflow on the last row.
TEST(AmountText, GroupThousands) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<long long>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupThousands(c.value), c.text) << c.value;
}

// 0.015 and 0.025 both give 0.02, one tie going up and the other down to the even cent. The
// extremes end in .5807 and .5808, less than half a cent past .58, so they keep .58.
TEST(AmountText, FormatAmountToCentsHalvesToEven) {
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"0", "0.00"},
        {"-0", "0.00"},
        {"999.99", "999.99"},
        {"1000", "1,000.00"},
        {"999.995", "1,000.00"}, // the tie goes to the even cent, which carries
        {"1000000", "1,000,000.00"},
        {"0.005", "0.00"},
        {"0.015", "0.02"},
        {"0.025", "0.02"},
        {"-0.005", "0.00"}, // what rounds to zero shows no sign
        {"-0.015", "-0.02"},
        {"-1234.5", "-1,234.50"},
        {"922337203685477.5807", "922,337,203,685,477.58"},
        {"-922337203685477.5808", "-922,337,203,685,477.58"},
    };
    // The input is streamed into the failure text because the rows share one line of code.
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(cy(c.amount)), c.text) << c.amount;
}

// 2.5 gives $3, where rounding to even would give $2, and -2.5 gives -$3. The minus sign stands
// before the dollar sign, and an amount that rounds to zero has none.
TEST(AmountText, FormatDollarsHalvesAwayFromZero) {
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"0", "$0"},
        {"-0", "$0"},
        {"0.4999", "$0"},
        {"0.5", "$1"},
        {"1.5", "$2"},
        {"2.5", "$3"},
        {"-0.5", "-$1"},
        {"-2.5", "-$3"},
        {"999", "$999"},
        {"999.5", "$1,000"},
        {"1000000", "$1,000,000"},
        {"922337203685477.5807", "$922,337,203,685,478"},
        {"-922337203685477.5808", "-$922,337,203,685,478"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDollars(cy(c.amount)), c.text) << c.amount;
}

// 0.125 and 0.375 are exact in binary, so they are true ties: the first goes down to 0.12, the
// second up to 0.38. Unlike FormatAmount, this text has no thousands separators.
TEST(AmountText, FormatFixed2HalvesToEven) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.00"},    {-0.0, "0.00"},    {0.125, "0.12"},     {0.375, "0.38"}, {-0.125, "-0.12"},
        {-0.004, "0.00"}, {999.0, "999.00"}, {1000.0, "1000.00"}, {25.0, "25.00"}, {1e6, "1000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed2(c.value), c.text) << c.value;
}

// The width is a minimum and not a limit: seven characters in a width of six come back uncut, so a
// column may shift but no digit is lost.
TEST(AmountText, RightJustKeepsALongerTextWhole) {
    EXPECT_EQ(RightJust("1.00", 6), "  1.00");
    EXPECT_EQ(RightJust("", 3), "   ");
    EXPECT_EQ(RightJust("123456", 6), "123456");
    EXPECT_EQ(RightJust("1234567", 6), "1234567");
}

TEST(AmountText, PlainNumberOfAnAmountIsExact) {
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"1234.50", "1234.5"},
        {"1000", "1000"},
        {"0", "0"},
        {"-0", "0"},
        {"-0.5", "-0.5"},
        {"0.0001", "0.0001"},
        {"-1234567.8912", "-1234567.8912"},
        {"999", "999"},
        {"1000000", "1000000"},
        {"0.005", "0.005"},
        {"922337203685477.5807", "922337203685477.5807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainNumber(cy(c.amount)), c.text) << c.amount;
    // The raw value counts ten-thousandths, so the lowest 64-bit integer is -922337203685477.5808.
    // It is set raw here, without going through the text conversion.
    EXPECT_EQ(PlainNumber(Currency::fromRaw(INT64_MIN)), "-922337203685477.5808");
}

// 0.2f is slightly more than 0.2 when widened to a double; seven digits hide that difference.
// 0.00001 and 1e20 take an exponent of at least two digits, while 1000000 is still written out.
TEST(AmountText, PlainNumberOfASingleHasSevenDigits) {
    const struct {
        Single value;
        const char* text;
    } cases[] = {
        {0.2f, "0.2"},       {0.25f, "0.25"},   {0.0f, "0"},       {-0.4f, "-0.4"},
        {0.00001f, "1E-05"}, {25.0f, "25"},     {20.0f, "20"},     {10.0f, "10"},
        {2.5f, "2.5"},       {0.333f, "0.333"}, {-7.0f, "-7"},     {100000.0f, "100000"},
        {1e20f, "1E+20"},    {999.0f, "999"},   {1000.0f, "1000"}, {1e6f, "1000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainNumber(c.value), c.text) << c.value;
}

// Just a lone zero before the point is dropped: 1.5 keeps its 1, zero becomes .00, and the minus
// sign of -0.25 moves directly before the point.
TEST(AmountText, DecimalsWithoutLeadingZero) {
    const struct {
        double value;
        int places;
        const char* text;
    } cases[] = {
        {0.2, 2, ".20"}, {-0.25, 9, "-.250000000"}, {1.5, 2, "1.50"}, {0.0, 2, ".00"}, {1000.0, 2, "1000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalsWithoutLeadingZero(c.value, c.places), c.text) << c.value;
}
