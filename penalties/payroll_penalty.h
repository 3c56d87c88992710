// Payroll deposit penalties (IRC 6656): the parts of the payments applied to tax settle the
// required deposits, payment by payment in stored order, deposit by deposit in due-date order;
// each piece is charged by how late it was paid. Also the "DDD " and "PDP " time line points.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"

#include <span>

namespace ard {

// Working copy of one payment inside one computation of the table.
struct PRPmtElement {
    Date PmtDate = 0;
    Currency ToTax;
    Currency Remaining; // the part of ToTax not yet applied to a deposit
};

// One row: one piece of one deposit and the payment (or the stop date) that settled it.
struct PRPenTblElement {
    Date DueDate = 0;
    Currency BegBal;
    Currency PmtApplied;
    Date PmtDate = 0;
    // 32 bits: an unset (-32767) or early date lies more than 32767 days from a real one.
    Long DaysLate = 0;
    Currency Remaining;
    Single Rate = 0;
    Currency PenBase;
    Currency Penalty;
    Flag Severe = 0;
};

using PRPenTbl = VbList<PRPenTblElement>;

// The table for the given payments (applied in this order) against the given deposits, unpaid
// pieces running to stopDate. Reads nothing else, so any number of calls may run at once.
void CalcUSPRPen(PRPenTbl& tbl, std::span<const PmtRec> pmts, std::span<const DepRec> deps, Date stopDate);

// The case's table: payments 0 to gInit.nPmts - 1 of pmts, the gInit.nDeposits deposits of
// gDeps and the case's stop date.
void CalcUSPRPen(PRPenTbl& tbl, const VbList<PmtRec>& pmts);

// Settles the open row r against the first payment copy with money left; true when it has
// opened the deposit's next row (r then names it), false when the deposit is finished.
bool AddPRPenTblElement(PRPenTbl& tbl, Integer& r, std::span<PRPmtElement> pmts, Flag severe, Date dueDate,
                        Date stopDate);

// Sum of Penalty over the rows.
Currency PRPenTotal(const PRPenTbl& tbl);

// The rate of a piece paid daysLate days after its due date: 0, 0.02, 0.05, 0.10, or 0.15
// when the deposit carries the IRC 6656(b)(1)(B) flag.
Single PRPenRate(Long daysLate, Flag severe);
// Days from dueDate to paidDate as a 32-bit count (beyond its range the count is held at its
// bounds, which the tiers cannot tell apart).
Long PRDaysLate(Date paidDate, Date dueDate);
// base times the rate in Currency arithmetic (half to even at four decimals), then to cents.
Currency PRPenalty(Currency base, Single rate);

// The payroll points: one "DDD " per deposit, then one "PDP " per table row.
void AddUSPRPts(InitRec& c, TimeLine& tl, Integer& ndx);
void AddPRLiabPts(const InitRec& c, TimeLine& tl, const VbList<DepRec>& deps, Integer& ndx);
void AddPRPenPts(TimeLine& tl, const VbList<DepRec>& deps, const PRPenTbl& tbl, Integer& ndx);

} // namespace ard
