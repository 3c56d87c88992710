// Date: double days counted from 12/30/1899 (the program stores whole days). EmptyDate marks
// a date field that holds no date.
#pragma once

#include <string>
#include <string_view>

namespace ard {

using Date = double;

inline constexpr Date EmptyDate = -32767.0;

inline bool hasDate(Date d) {
    return d != EmptyDate;
}

// The range a date can have: 1/1/100 to 12/31/9999. A stored value outside it (or no number
// at all) is no date, and nothing may split it into a calendar date.
inline constexpr Date kFirstDate = -657434.0;
inline constexpr Date kLastDate = 2958465.0;
inline bool inDateRange(Date d) {
    return d >= kFirstDate && d <= kLastDate; // false for NaN
}

// The serial number of a calendar date. Months and days outside their range roll over into
// the neighbouring months and years, as the platform's DateSerial does.
Date DateSerial(int year, int month, int day);
void SplitDate(Date d, int& year, int& month, int& day);
int YearOf(Date d);
int MonthOf(Date d);
int DayOf(Date d);
bool isLeapYear(int year);
int daysInMonth(int year, int month);
// DateAdd("m", n, d): the same day n months on, cut to the last day of a shorter month.
Date AddMonths(Date d, int months);

// The current local date, as a whole-day serial.
Date Today();

// "mm/dd/yyyy" (lists, grids, tables) and "m/d/yyyy" (date boxes and dates joined to text).
std::string FormatMMDDYYYY(Date d);
std::string FormatShortDate(Date d);
// "yyyymmdd", the date part of a sort code.
std::string FormatYYYYMMDD(Date d);

// Reads a month/day/year text ("3/5/2018", "03/05/2018"); false when it is no valid date.
bool ParseDateText(std::string_view text, Date& out);

} // namespace ard
