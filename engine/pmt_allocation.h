// What is owed on a payment's date, and how a payment is split against it.
#pragma once

#include "case/storage.h"
#include "case/tl_point.h"

#include <string>

namespace ard {

// The interest owed on the date of dateText, from the whole engine run on a copy of the case
// cut at that date: the stored payments dated on or before it count as made, except the one
// being edited (editedIndex, its index in gPmts; kNoPayment for a new payment), which never
// counts against itself. totals receives the tax and penalties to date. A date on or before
// the calculation's start has no interest yet: 0. A text that is no date: DateValid's warning,
// 0, totals untouched. Passes ComputationRefused on (its warning has been shown).
constexpr Integer kNoPayment = -1;
Currency IntToDate(const std::string& dateText, TLPoint& totals, Integer editedIndex = kNoPayment);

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
