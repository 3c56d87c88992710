/*
 * Converts between calendar dates and a Date, a count of days from 30 December 1899. DateSerial
 * builds a Date and SplitDate takes one apart; the part getters, the formatters and AddMonths all
 * go through SplitDate and so share its error 6 for values out of reach. Both directions use the
 * same day count from 1970, shifted by kEpoch. ParseDateText checks typed text in full before it
 * calls DateSerial.
 */
#include "case/date.h"

#include "case/error.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace ard {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
constexpr long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets one formula give the day of the year for all months.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down. An era is
    // 400 years, or 146097 days, after which the calendar repeats.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of daysFromCivil: the same shift and eras, with the year again starting in March
// until the last line moves January and February into the next one.
void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Day 0 of a Date, so 1 January 1900 is 2.
constexpr long long kEpoch = daysFromCivil(1899, 12, 30);

} // namespace

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int dim[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, as it indexes the table.
    return (m == 2 && isLeapYear(y)) ? 29 : dim[m - 1];
}

Date DateSerial(int year, int month, int day) {
    long long y = year;
    long long m0 = static_cast<long long>(month) - 1;
    // Months outside 1 to 12 carry into the year, rounding down: month 13 is January of the next
    // year, month 0 is December of the one before. The day is added as a plain offset, so day 0 of
    // March is the last day of February.
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    long long first = daysFromCivil(y, static_cast<unsigned>(m0 + 1), 1);
    return static_cast<Date>(first - kEpoch + (day - 1));
}

void SplitDate(Date d, int& year, int& month, int& day) {
    // A value no calendar holds is an overflow, as the platform's date conversion has it;
    // converting it to a day count would be undefined.
    if (!(std::fabs(d) < 1e10)) raiseError(6);
    // Rounding down drops the time of day, before day 0 as well: -0.5 falls on 29 December 1899.
    civilFromDays(static_cast<long long>(std::floor(d)) + kEpoch, year, month, day);
}

int YearOf(Date d) {
    int y, m, dd;
    SplitDate(d, y, m, dd);
    return y;
}

int MonthOf(Date d) {
    int y, m, dd;
    SplitDate(d, y, m, dd);
    return m;
}

int DayOf(Date d) {
    int y, m, dd;
    SplitDate(d, y, m, dd);
    return dd;
}

Date AddMonths(Date d, int months) {
    int y, m, dd;
    SplitDate(d, y, m, dd);
    long long total = static_cast<long long>(y) * 12 + (m - 1) + months;
    int ny = static_cast<int>(total >= 0 ? total / 12 : -((11 - total) / 12));
    int nm = static_cast<int>(total - static_cast<long long>(ny) * 12) + 1;
    // The day is cut to the length of the target month, as DateSerial would otherwise run into the
    // next one: 31 January 2024 plus one month is 29 February 2024.
    int lim = daysInMonth(ny, nm);
    return DateSerial(ny, nm, dd > lim ? lim : dd);
}

Date Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string FormatMMDDYYYY(Date d) {
    int y, m, dd;
    SplitDate(d, y, m, dd);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", m, dd, y);
    return buf;
}

std::string FormatShortDate(Date d) {
    int y, m, dd;
    SplitDate(d, y, m, dd);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d", m, dd, y);
    return buf;
}

std::string FormatYYYYMMDD(Date d) {
    int y, m, dd;
    SplitDate(d, y, m, dd);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, dd);
    return buf;
}

// Takes month, day and year in that order, parted by "/" or "-". out is written only when the text
// is a real date.
bool ParseDateText(std::string_view text, Date& out) {
    int part[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int k = 0;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    size_t end = text.size();
    while (end > i && text[end - 1] == ' ')
        --end;
    for (; i < end; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            if (digits[k] >= 4) return false;
            part[k] = part[k] * 10 + (c - '0');
            ++digits[k];
        } else if (c == '/' || c == '-') {
            // A separator needs a digit before it, and a third one is refused, which also keeps k
            // within the arrays.
            if (digits[k] == 0 || k == 2) return false;
            ++k;
        } else {
            return false;
        }
    }
    if (k != 2 || digits[2] == 0 || digits[0] > 2 || digits[1] > 2) return false;
    int m = part[0], d = part[1], y = part[2];
    // "29" becomes 2029 and "30" becomes 1930. The number of digits decides, so "0029" stays 29
    // and is refused by the next check.
    if (digits[2] <= 2) y += (y < 30 ? 2000 : 1900); // two-digit years as the platform reads them
    // The month is checked before daysInMonth uses it as an index.
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    out = DateSerial(y, m, d);
    return true;
}

} // namespace ard
