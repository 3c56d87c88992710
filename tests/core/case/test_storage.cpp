/*
 * Checks the value types a case is built from: amounts with four fixed decimals, dates held as day
 * counts, the global case record with its fixed-length texts, and the bounds-checked list. Tables
 * of inputs are run against expected results, and amounts are mostly compared by their raw
 * integer, the amount times 10,000, so that no binary fraction blurs the comparison. Errors are
 * told apart by number: 6 for a value out of range, 13 for text that is no amount, 9 for a bad
 * index. The case record test works on global state and therefore resets it first.
 */
#include "case/case_record.h"
#include "case/currency.h"
#include "case/date.h"
#include "case/globals.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace ard;

// A tie between two raw units goes to the even one: 0.00005 is half a unit and gives 0, 0.00025 is
// 2.5 units and gives 2. Negative amounts mirror this, so -0.00025 gives -2.
TEST(Currency, FromDoubleRoundsHalfToEven) {
    struct Case {
        double in;
        int64_t raw;
    } cases[] = {
        // 0.00015 is a little below the tie in binary, so it goes down.
        {0.00005, 0},     {0.00015, 1},        {0.00025, 2}, {-0.00025, -2},
        {1.23456, 12346}, {100.2249, 1002249}, {0, 0},       {-1.5, -15000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Currency::fromDouble(c.in).raw(), c.raw) << c.in;
    }
}

// 1e16 would need 1e20 raw units, far past 64 bits. Sum and negation must raise as well instead of
// wrapping round: INT64_MIN has no positive counterpart, so its negation cannot be held.
TEST(Currency, OverflowIsError6) {
    try {
        Currency::fromDouble(1e16);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    Currency top = Currency::fromRaw(INT64_MAX);
    EXPECT_THROW(top + Currency::fromRaw(1), VbError);
    EXPECT_THROW(-Currency::fromRaw(INT64_MIN), VbError);
}

TEST(Currency, TextConversions) {
    struct Case {
        const char* in;
        int64_t raw;
    } cases[] = {{"", 0},
                 {"  12 ", 120000},
                 {"1,234.5", 12345000},
                 {"-0.00005", 0},
                 {"0.00015", 2},
                 {"0.000151", 2},
                 {"0.000250001", 3},
                 {"-7.12345", -71234},
                 {"$5", 50000},
                 {"922337203685477.5807", INT64_MAX},
                 {"-922337203685477.5808", INT64_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromText(c.in).raw(), c.raw) << c.in;
    EXPECT_EQ(Currency::fromRaw(-12345).toString4(), "-1.2345");
    EXPECT_EQ(Currency::fromRaw(INT64_MIN).toString4(), "-922337203685477.5808");
}

// Not a number is error 13, beyond the range error 6; tryParse answers false for both and
// leaves its result alone, never raising.
TEST(Currency, TextThatIsNoAmount) {
    struct Case {
        const char* in;
        int error;
    } cases[] = {{"12a", 13},
                 {"1.2.3", 13},
                 {"-", 13},
                 {"922337203685477.5808", 6},
                 {"-922337203685477.5809", 6},
                 {"922337203685477.58075", 6}, // rounds up past the largest
                 {"99999999999999999999", 6},
                 {"9999999999999999999999999999999999999999", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // A recognisable value marks the result, so that a write by a failed parse shows.
        Currency out = Currency::fromRaw(7);
        bool parsed = true;
        EXPECT_NO_THROW(parsed = Currency::tryParse(c.in, out));
        EXPECT_FALSE(parsed);
        EXPECT_EQ(out.raw(), 7);
        try {
            Currency::fromText(c.in);
            // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << "not raised";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

// The dropped digits are looked at as a whole: 0.125 is a tie at 12.5 hundredths and goes to 12,
// while 0.1251 is past it and goes to 13.
TEST(Currency, RoundCyTiesToEven) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"0.125", "0.1200"},  {"0.375", "0.3800"},   {"-0.125", "-0.1200"},
                 {"0.1251", "0.1300"}, {"-0.135", "-0.1400"}, {"2.5", "2.5000"}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundCy(Currency::fromText(c.in), 2).toString4(), c.out) << c.in;
    EXPECT_EQ(RoundCy(Currency::fromText("2.5"), 0).toString4(), "2.0000");
}

// The one rounding of quotients of raw amounts: RoundCy's, the payroll penalty's product of two
// amounts and the arrangement's penalties all go through it.
TEST(Currency, DivideHalfEvenRoundsTiesToTheEvenQuotient) {
    constexpr int64_t top = std::numeric_limits<int64_t>::max(), bottom = std::numeric_limits<int64_t>::min();
    // 2 to the power 62. The largest value halved is this number less 0.5, a tie whose even
    // neighbour is the upper one; the smallest value halved is exact.
    constexpr int64_t half = int64_t{1} << 62;
    // No tie and exact quotients; ties on either side of zero; just past a tie; the ends of
    // the range.
    struct Case {
        int64_t x, d, q;
    } cases[] = {
        {0, 7, 0},           {100, 10, 10},     {1, 3, 0},          {2, 3, 1},         {-2, 3, -1},
        {9999, 10000, 1},    {5, 2, 2},         {7, 2, 4},          {15, 10, 2},       {25, 10, 2},
        {125, 100, 1},       {135, 100, 1},     {-5, 2, -2},        {-7, 2, -4},       {-15, 10, -2},
        {-25, 10, -2},       {-125, 100, -1},   {-135, 100, -1},    {26, 10, 3},       {-26, 10, -3},
        {-24, 10, -2},       {12345, 10000, 1}, {15000, 10000, 2},  {25000, 10000, 2}, {top, 1, top},
        {bottom, 1, bottom}, {top, 2, half},    {bottom, 2, -half},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DivideHalfEven(c.x, c.d), c.q) << c.x << " / " << c.d;
    // The exact quotient ends in 602.67, so the nearest integer lies further from zero.
    EXPECT_EQ(DivideHalfEven(bottom, int64_t{3}), -3074457345618258603);
    EXPECT_EQ(DivideHalfEven(top, int64_t{100}), 92233720368547758);
    EXPECT_EQ(DivideHalfEven(bottom, int64_t{100}), -92233720368547758);

    // A product of two amounts, past 64 bits.
    const auto i128 = [](int64_t high, uint64_t low) {
        // The shift is done on an unsigned value because older language standards leave a left
        // shift of a negative one undefined. low is unsigned too, so it fills the lower half
        // without sign extension.
        return static_cast<__int128>(static_cast<unsigned __int128>(static_cast<__int128>(high)) << 64 | low);
    };
    // 12345 times 5,000 over 10,000 is 6172.5, a tie that goes to the even 6172.
    struct Wide {
        __int128 x;
        int64_t d;
        __int128 q;
    } wides[] = {
        {static_cast<__int128>(12345) * 5000, 10000, 6172},
        {static_cast<__int128>(-12345) * 5000, 10000, -6172},
        {static_cast<__int128>(top) * top, 10000, i128(461168601842738, 14578461841452658642u)},
        {static_cast<__int128>(bottom) * top, 10000, i128(-461168601842739, 3867359895053207496u)},
        {static_cast<__int128>(bottom) * bottom, 10000, i128(461168601842738, 14580306515860029597u)},
    };
    for (const auto& w : wides)
        EXPECT_TRUE(DivideHalfEven<__int128>(w.x, w.d) == w.q) << static_cast<int64_t>(w.q);
}

// Day 0 is 12/30/1899, and the empty date is a real earlier day, 4/14/1810, so it can be formatted
// like any other. Months and days outside their range roll over: month 13 is the next January, day
// 0 the last day of the month before.
TEST(Date, SerialsAndFormats) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(DateSerial(1810, 4, 14), EmptyDate);
    EXPECT_EQ(DateSerial(2018, 3, 5), 43164);
    EXPECT_EQ(DateSerial(2018, 13, 1), DateSerial(2019, 1, 1));
    EXPECT_EQ(DateSerial(2018, 3, 0), DateSerial(2018, 2, 28));
    EXPECT_EQ(FormatMMDDYYYY(43164), "03/05/2018");
    EXPECT_EQ(FormatShortDate(43164), "3/5/2018");
    EXPECT_EQ(FormatYYYYMMDD(EmptyDate), "18100414");
    // A day the target month lacks is cut back to that month's last day.
    EXPECT_EQ(AddMonths(DateSerial(2016, 1, 31), 1), DateSerial(2016, 2, 29));
    Date d;
    ASSERT_TRUE(ParseDateText("03/05/2018", d));
    EXPECT_EQ(d, 43164);
    ASSERT_TRUE(ParseDateText("3/5/2018", d));
    EXPECT_EQ(d, 43164);
    EXPECT_FALSE(ParseDateText("2/30/2018", d));
    EXPECT_FALSE(ParseDateText("__/__/____", d));
}

// Century years are leap years only when divisible by 400. The serials of 1 March are counted
// from 12/30/1899 by a calendar outside the program.
TEST(Date, LeapYearsAndCenturies) {
    struct Case {
        int year;
        bool leap;
        Date march1;
        int days; // in the whole year
    } cases[] = {{1600, true, -109511, 366}, {1900, false, 61, 365},    {2000, true, 36586, 366},
                 {2016, true, 42430, 366},   {2018, false, 43160, 365}, {2100, false, 73110, 365}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(isLeapYear(c.year), c.leap);
        EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28);
        EXPECT_EQ(DateSerial(c.year, 3, 1), c.march1);
        EXPECT_EQ(DateSerial(c.year + 1, 1, 1) - DateSerial(c.year, 1, 1), c.days);
        // The day before 1 March, read back as a calendar date.
        int y = 0, m = 0, d = 0;
        SplitDate(c.march1 - 1, y, m, d);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, 2);
        EXPECT_EQ(d, c.leap ? 29 : 28);
        EXPECT_EQ(AddMonths(DateSerial(c.year, 1, 31), 1), c.march1 - 1);
        Date parsed = 0;
        EXPECT_EQ(ParseDateText("2/29/" + std::to_string(c.year), parsed), c.leap);
    }
}

// After a reset the lists hold one placeholder element although the count is 0, so their size is
// not the number of entries.
TEST(CaseRecord, ClearInputs) {
    ResetGlobals();
    EXPECT_EQ(gInit.nPmts, 0);
    EXPECT_EQ(gPmts.size(), 1u);
    EXPECT_EQ(gChrgs.size(), 1u);
    EXPECT_EQ(gDeps.size(), 1u);
    EXPECT_FLOAT_EQ(gInit.AccRelRate, 0.2f);
    EXPECT_TRUE(gInit.TaxAuth.isAllNul());
    EXPECT_EQ(gInit.DueDate, EmptyDate);
    EXPECT_EQ(gInit.StartPt.PtDate, EmptyDate);
    EXPECT_EQ(gInit.RestartDate, EmptyDate);
    gInit.TaxAuth = "AR ";
    // Trailing blanks make no difference here: three characters match the four-character code.
    EXPECT_TRUE(gInit.TaxAuth == "AR  ");
    // The field holds 52 characters; what exceeds them is cut off without an error.
    gInit.Taxpayer = std::string(60, 'x');
    EXPECT_EQ(gInit.Taxpayer.str(), std::string(52, 'x'));
}

// A list of two has the indexes 0 and 1, so index 2 must raise before the assignment can write
// anything.
TEST(VbList, OutOfRangeIsError9) {
    VbList<int> l(2);
    try {
        l[2] = 1;
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}
