/*
 * Splits each required deposit into rows, one for each payment that covers part of it, and charges
 * each row by its days late. CalcUSPRPen works in two passes: AddPRPenTblElement first settles
 * balances against working copies of the payments, then dates, rates and penalties are worked out
 * for the finished rows. What is left of the copies carries over from deposit to deposit, so the
 * order of both lists affects the result. AddUSPRPts turns the deposits and rows into time line
 * points.
 */
#include "penalties/payroll_penalty.h"

#include "case/currency.h"
#include "case/globals.h"
#include "case/time_line_points.h"
#include "penalties/penalty_points.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ard {

namespace {

// Row indexes are 16-bit: one more row than that is an overflow.
Integer nextRowIndex(Integer r) {
    if (r == std::numeric_limits<Integer>::max()) raiseError(6);
    return static_cast<Integer>(r + 1);
}

// Currency times Currency: the exact product, rounded half to even at the fourth decimal.
Currency mulCurrency(Currency a, Currency b) {
    // Both raw values carry the scale, so the product carries it twice and one division removes
    // it: 1000.00 x 0.05 is 10000000 x 500 / 10000 = 500000, or 50.0000. The product of two 64-bit
    // values needs 128 bits.
    const __int128 q = DivideHalfEven<__int128>(static_cast<__int128>(a.raw()) * b.raw(), Currency::kScale);
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min()) raiseError(6);
    return Currency::fromRaw(static_cast<int64_t>(q));
}

} // namespace

Long PRDaysLate(Date paidDate, Date dueDate) {
    double days = roundHalfEven(paidDate - dueDate);
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(days)) raiseError(6);
    if (days > std::numeric_limits<Long>::max()) return std::numeric_limits<Long>::max();
    if (days < std::numeric_limits<Long>::min()) return std::numeric_limits<Long>::min();
    return static_cast<Long>(days);
}

// The lateness test comes first, so a severe deposit paid on time still costs nothing. The tiers
// include their upper ends: 5 days gives 0.02, 6 gives 0.05, 15 gives 0.05 and 16 gives 0.10.
Single PRPenRate(Long daysLate, Flag severe) {
    if (daysLate <= 0) return 0.0f;
    if (severe == kTrue) return 0.15f;
    if (daysLate <= 5) return 0.02f;
    if (daysLate <= 15) return 0.05f;
    return 0.10f;
}

Currency PRPenalty(Currency base, Single rate) {
    // Turning the rate into Currency first drops the float's stray digits: 0.05f becomes exactly
    // 0.0500. A base of 1234.56 then gives 61.7280, rounded to 61.73.
    Currency product = mulCurrency(base, Currency::fromDouble(static_cast<double>(rate)));
    return RoundCy(product, 2);
}

Currency PRPenTotal(const PRPenTbl& tbl) {
    Currency total;
    for (const auto& row : tbl)
        total += row.Penalty;
    return total;
}

// The caller must have set BegBal of row r. With a deposit of 1000 and payments of 600 and 700,
// the first call applies 600, opens a row for 400 and returns true; the second applies 400, leaves
// 300 on the second payment and returns false.
bool AddPRPenTblElement(PRPenTbl& tbl, Integer& r, std::span<PRPmtElement> pmts, Flag severe, Date dueDate,
                        Date stopDate) {
    return withErrorTail("AddPRPenTblElement", [&] {
        PRPmtElement* p = nullptr;
        for (auto& pmt : pmts) {
            // Used-up payments are skipped, so the search can start from the front each time and
            // still resume at a partly used one.
            if (pmt.Remaining > Currency()) {
                p = &pmt;
                break;
            }
        }
        PRPenTblElement& row = tbl[r];
        row.Severe = severe;
        row.DueDate = dueDate;
        // No money is left: the whole balance is charged as if paid on the stop date, and it
        // remains as unpaid.
        if (!p) {
            row.PenBase = row.BegBal;
            row.Remaining = row.BegBal;
            row.PmtDate = stopDate;
            return false;
        }
        row.PmtApplied = row.BegBal <= p->Remaining ? row.BegBal : p->Remaining;
        p->Remaining -= row.PmtApplied;
        row.PenBase = row.PmtApplied;
        row.PmtDate = p->PmtDate;
        row.Remaining = row.BegBal - row.PmtApplied;
        if (row.Remaining.isZero()) return false;
        // Copied by value while row is still valid. The index is also checked before the push, so
        // an overflow adds no row.
        Currency rest = row.Remaining;
        Integer next = nextRowIndex(r);
        tbl.push_back(PRPenTblElement{}); // invalidates row
        r = next;
        tbl[r].BegBal = rest;
        return true;
    });
}

void CalcUSPRPen(PRPenTbl& tbl, std::span<const PmtRec> pmts, std::span<const DepRec> deps, Date stopDate) {
    withErrorTail("CalcUSPRPen", [&] {
        // Settling uses up Remaining in these copies, so the caller's payments stay unchanged and
        // the same input gives the same table again.
        std::vector<PRPmtElement> copies;
        copies.reserve(pmts.size());
        for (const auto& p : pmts)
            copies.push_back(PRPmtElement{p.PmtDate, p.ToTax, p.ToTax});

        tbl.clear();
        Integer r = 0;
        for (std::size_t d = 0; d < deps.size(); ++d) {
            if (d == 0) {
                tbl.redim(1);
                r = 0;
            } else {
                r = nextRowIndex(static_cast<Integer>(tbl.size() - 1));
                tbl.push_back(PRPenTblElement{});
            }
            tbl[r].BegBal = deps[d].ReqDeposit;
            // The call does all the work, so the body is empty. Each true result has used up one
            // payment copy, so the loop ends after at most one call more than there are payments.
            while (AddPRPenTblElement(tbl, r, copies, deps[d].Severe, deps[d].DueDate, stopDate)) {
            }
        }

        // Runs once all rows are settled, when PmtDate and PenBase are final.
        for (auto& row : tbl) {
            row.DaysLate = PRDaysLate(row.PmtDate, row.DueDate);
            row.Rate = PRPenRate(row.DaysLate, row.Severe);
            row.Penalty = PRPenalty(row.PenBase, row.Rate);
        }
    });
}

void CalcUSPRPen(PRPenTbl& tbl, const VbList<PmtRec>& pmts) {
    withErrorTail("CalcUSPRPen", [&] {
        // Exactly the counted elements: a list whose count is 0 still holds a placeholder.
        const Integer nPmts = gInit.nPmts > 0 ? gInit.nPmts : 0;
        // A negative count is taken as 0; cast to an unsigned size it would become huge.
        const Integer nDeps = gInit.nDeposits > 0 ? gInit.nDeposits : 0;
        // Checked before the spans are built, because a span does not compare its length with the
        // list behind it.
        if (static_cast<std::size_t>(nPmts) > pmts.size() || static_cast<std::size_t>(nDeps) > gDeps.size())
            raiseError(9);
        CalcUSPRPen(tbl, std::span<const PmtRec>(pmts.data(), static_cast<std::size_t>(nPmts)),
                    std::span<const DepRec>(gDeps.data(), static_cast<std::size_t>(nDeps)),
                    gInit.StopPt.PtDate);
    });
}

void AddPRLiabPts(const InitRec& c, TimeLine& tl, const VbList<DepRec>& deps, Integer& ndx) {
    withErrorTail("AddPRLiabPts", [&] {
        for (Integer i = 0; i < c.nDeposits; ++i) {
            TLPoint pt;
            pt.Desc = "PR Liability";
            pt.Tag = "DDD ";
            pt.PtDate = deps[i].DueDate;
            pt.Tax = deps[i].ReqDeposit;
            MakeTLPoint(pt, tl, ndx);
        }
    });
}

void AddPRPenPts(TimeLine& tl, const VbList<DepRec>& deps, const PRPenTbl& tbl, Integer& ndx) {
    withErrorTail("AddPRPenPts", [&] {
        for (const auto& row : tbl) {
            TLPoint pt;
            pt.Desc = "PR Penalty";
            pt.Tag = "PDP ";
            // A row does not record which deposit it came from, so the assessment date is found by
            // due date and the first match is used. Rows with a zero penalty get a point too.
            for (const auto& d : deps) {
                if (d.DueDate == row.DueDate) {
                    pt.PtDate = d.AssessDate;
                    break;
                }
            }
            pt.Penalty = row.Penalty;
            MakeTLPoint(pt, tl, ndx);
        }
    });
}

void AddUSPRPts(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("AddUSPRPts", [&] {
        // One list of the first c.nDeposits deposits feeds the liability points, the table and the
        // date lookup, so all three work from the same deposits.
        VbList<DepRec> deps;
        for (Integer i = 0; i < c.nDeposits; ++i)
            deps.push_back(gDeps[i]);
        AddPRLiabPts(c, tl, deps, ndx);
        // The payroll points come from the case's own payments and stop date, not from the
        // copies the engine run was given.
        const Integer nPmts = gInit.nPmts > 0 ? gInit.nPmts : 0;
        if (static_cast<std::size_t>(nPmts) > gPmts.size()) raiseError(9);
        PRPenTbl tbl;
        CalcUSPRPen(tbl, std::span<const PmtRec>(gPmts.data(), static_cast<std::size_t>(nPmts)),
                    std::span<const DepRec>(deps.data(), deps.size()), gInit.StopPt.PtDate);
        AddPRPenPts(tl, deps, tbl, ndx);
    });
}

} // namespace ard
