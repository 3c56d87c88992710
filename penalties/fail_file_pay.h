// Failure to file and failure to pay: the month table, the program-wide copy of its months
// with a penalty, and the points put onto the time line.
#pragma once

#include "case/case_record.h"
#include "case/globals.h"
#include "case/tl_point.h"

#include <array>

namespace ard {

// Every engine run calls this first, so that a run without the penalty leaves no table of an
// earlier run or case behind.
void ResetFailFilePay();

inline constexpr int kFtoMonths = 50;
using FtoMonthTbl = std::array<FailFilePayRec, kFtoMonths>;

// The extended due date as the penalties use it: unset (EmptyDate) or 0 means the due date.
Date PenaltyExtDueDate(const InitRec& c);

// Sorts the time line, rebuilds gFailFilePay, then appends the "FPP " points (failure to pay)
// and the "FFP " point (failure to file).
void CalcUSFtoFilePay(InitRec& c, TimeLine& tl, Integer& ndx);

Single FailToPayRate(const InitRec& c, const FtoMonthTbl& tbl, Date d, Integer index);
void GetFtoPayTaxBal(const InitRec& c, const TimeLine& tl, FtoMonthTbl& tbl, Integer index);
Currency GetFtoFBase(const InitRec& c, const TimeLine& tl);

void FtoPtoTimeLine(InitRec& c, TimeLine& tl, Integer& ndx);
void FtoFtoTimeLine(InitRec& c, TimeLine& tl, Integer& ndx);
Date GetFailToFileIntStart(const InitRec& c, Date& assessDate);

// The least failure to file penalty of a return filed more than 60 days late, by the year
// the return was due.
Currency FtoFMinimum(Date dueDate);

} // namespace ard
