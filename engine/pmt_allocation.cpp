#include "engine/pmt_allocation.h"

#include "case/date_checks.h"
#include "case/error.h"
#include "case/globals.h"
#include "engine/interest_run.h"
#include "engine/time_line.h"

namespace ard {

Currency IntToDate(const std::string& dateText, TLPoint& totals, Integer editedIndex) {
    return withErrorTail("IntToDate", [&] {
        Date d = 0;
        if (!DateValid(dateText, "Payment", d)) return Currency();

        InitRec c = gInit;
        c.StopPt.PtDate = d;

        VbList<PmtRec> pmts = CountedPayments();
        for (Integer i = 0; i < gInit.nPmts; ++i) {
            PmtRec& p = pmts[i];
            // Another payment made the same day is already made; only the one being
            // entered is not, wherever its stored date lies.
            if (i == editedIndex || p.PmtDate > d) {
                p.Amount = Currency();
                p.ToTax = Currency();
                p.ToInt = Currency();
                p.ToPen = Currency();
            }
        }

        const InterestRun run = RunInterest(c, pmts);
        GetTaxToDate(run.tl, totals, d);
        // The walk of a case stopped on or before its start runs backwards and would give
        // back interest that never accrued.
        if (d <= gInit.StartPt.PtDate) return Currency();
        return run.totalInterest;
    });
}

PmtSplit IRSSplit(Currency amount, Currency tax, Currency pen, Currency intr) {
    PmtSplit s;
    if (tax > amount) {
        s.ToTax = amount;
        return s;
    }
    s.ToTax = tax;
    const Currency r1 = amount - tax;
    if (pen > r1) {
        s.ToPen = r1;
        return s;
    }
    s.ToPen = pen;
    const Currency r2 = r1 - pen;
    if (intr > r2) {
        s.ToInt = r2;
        return s;
    }
    s.ToInt = intr;
    s.ToTax = tax + (r2 - intr);
    return s;
}

Currency MaxInterest(Currency amount, Currency tax, Currency pen, Currency intr) {
    const Currency owed = tax + pen + intr;
    if (owed.isZero()) return Currency();
    return Currency::fromDouble(intr.toDouble() / owed.toDouble() * amount.toDouble());
}

bool InterestPartTooHigh(Currency typed, Currency most) {
    const Currency limit = most + Currency::fromRaw(100);
    return limit > Currency() && typed > limit;
}

} // namespace ard
