// What is owed on a payment's date, and how a payment is split against it.
#pragma once

#include "case/storage.h"
#include "case/tl_point.h"

#include <string>

namespace ard {

// The interest owed on the date of dateText, from the whole engine run on a copy of the case
// cut at that date (payments on or after it count as not made). totals receives the tax and
// penalties to date. A text that is no date: DateValid's warning, 0, totals untouched.
// Passes ComputationRefused on (its warning has been shown).
Currency IntToDate(const std::string& dateText, TLPoint& totals);

struct PmtSplit {
    Currency ToTax;
    Currency ToPen;
    Currency ToInt;
};

// The IRS order: tax first, then penalties, then interest; an excess goes back to tax. The
// three parts always add up to the amount.
PmtSplit IRSSplit(Currency amount, Currency tax, Currency pen, Currency intr);

// The largest interest part in proportion to what is owed: amount x I / (T + P + I). With
// nothing owed there is no interest to allocate to, so 0.
Currency MaxInterest(Currency amount, Currency tax, Currency pen, Currency intr);

// A typed interest part more than a cent above the largest in proportion (most).
bool InterestPartTooHigh(Currency typed, Currency most);

} // namespace ard
