/*
 * Turns a case into a sorted list of dated points. BuildTimeLine first counts the base points and
 * sizes the line to that count, then the adders fill it through one shared running index, each
 * starting where the one before stopped. Count and adders test the same conditions, so a change to
 * one needs the same change in the other. Penalty points are not in that count and are added last,
 * before the sort codes are made and the points sorted.
 */
#include "engine/time_line.h"

#include "case/computation.h"
#include "case/error.h"
#include "case/globals.h"
#include "penalties/penalty_points.h"

#include <cstring>

namespace ard {

namespace {

// The running index and the counts are 16-bit: beyond 32767 points is an overflow.
Integer addChecked(Integer a, long long b) {
    // The sum is formed in 64 bits so that it can be tested before it is narrowed: 32767 + 1 gives
    // 32768 and raises error 6 instead of wrapping.
    long long r = static_cast<long long>(a) + b;
    if (r > kMaxTimeLinePoints || r < -32768) raiseError(6);
    return static_cast<Integer>(r);
}

void next(Integer& ndx) {
    ndx = addChecked(ndx, 1);
}

TLPoint& slot(TimeLine& tl, Integer ndx) {
    return tl[ndx];
}

// Sets only date, description and tag; the slot's amounts stay as they were.
void markPoint(TimeLine& tl, Integer& ndx, Date d, std::string_view desc, std::string_view tag) {
    TLPoint& p = slot(tl, ndx);
    p.PtDate = d;
    p.Desc = desc;
    p.Tag = tag;
    next(ndx);
}

bool isUS(const InitRec& c) {
    return c.TaxAuth == "US  ";
}

} // namespace

bool HasDueDatePoint(const InitRec& c) {
    if (c.PayrollTax) return true;
    return hasDate(c.DueDate) && c.DueDate > c.StartPt.PtDate;
}

Integer CountUSPts(const InitRec& c, Integer count) {
    return withErrorTail("CountUSPts", [&] {
        Integer n = count;
        if (c.CorpUPRate) n = addChecked(n, 1);
        if (c.CorpOPRate) n = addChecked(n, 1);
        return n;
    });
}

Integer CountPoints(const InitRec& c) {
    return withErrorTail("CountPoints", [&] {
        // With 3 payments, 1 charge and 40 rate periods this gives 46; a due-date point and a
        // suspension make it 49, and CorpUPRate in a US case 50.
        long long n =
            2 + static_cast<long long>(c.nPmts) + c.nCharges + static_cast<long long>(gRates.size());
        if (HasDueDatePoint(c)) n += 1;
        if (hasDate(c.SuspDate)) n += 2;
        // The corporate rate flags count only in a US case, because AddStatePts writes no points
        // for them.
        if (isUS(c)) n += CountUSPts(c, 0);
        if (n > kMaxTimeLinePoints) {
            // The penalty points come on top of these; how many is known only once they are made.
            const bool penaltyPoints =
                c.AnyPenalties && (c.nDeposits >= 1 || c.FtoFile || c.FtoPay || c.AccRel);
            refuseTooManyPointsOn(n, penaltyPoints);
        }
        return addChecked(0, n);
    });
}

void AddChargePts(const InitRec& c, TimeLine& tl, const VbList<ChrgRec>& chrgs, Integer& ndx) {
    withErrorTail("AddChargePts", [&] {
        for (Integer i = 0; i < c.nCharges; ++i) {
            const ChrgRec& ch = chrgs[i];
            TLPoint& p = slot(tl, ndx);
            p.Desc = ch.Desc;
            p.Tag = "OTHC";
            p.PtDate = ch.IntStartDate;
            p.Tax = ch.ToTax;
            p.Penalty = ch.ToPen;
            next(ndx);
        }
    });
}

void AddPmtPts(const InitRec& c, TimeLine& tl, const VbList<PmtRec>& pmts, Integer& ndx) {
    withErrorTail("AddPmtPts", [&] {
        for (Integer i = 0; i < c.nPmts; ++i) {
            const PmtRec& pm = pmts[i];
            TLPoint& p = slot(tl, ndx);
            p.Desc = pm.Desc;
            p.Tag = "PMT ";
            p.PtDate = pm.PmtDate;
            // Payments enter negated and charges as they are: 500.00 paid to tax becomes -500.00.
            // A payment with zero amounts still takes its slot, which keeps the count right.
            p.Tax = -pm.ToTax;
            p.Penalty = -pm.ToPen;
            p.Interest = -pm.ToInt;
            next(ndx);
        }
    });
}

void AddRatePts(const InitRec&, TimeLine& tl, Integer& ndx) {
    withErrorTail("AddRatePts", [&] {
        for (const RateRec& r : gRates)
            markPoint(tl, ndx, r.EndDate, "End Rate Period", "ZRT ");
    });
}

void AddSuspendPts(const InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("AddSuspendPts", [&] {
        // The suspension date alone decides for both points; the restart point is written whatever
        // its date, matching the 2 that CountPoints adds.
        if (!hasDate(c.SuspDate)) return;
        markPoint(tl, ndx, c.SuspDate, "Suspend Int.", "ST0 ");
        markPoint(tl, ndx, c.RestartDate, "Restart Int", "ST1 ");
    });
}

// Serves state cases too, through AddStatePts. The case is passed on as modifiable, like the line
// and the index.
void AddUSPenaltyPts(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("AddUSPenaltyPts", [&] {
        if (c.nDeposits >= 1) AddUSPRPts(c, tl, ndx);
        if (c.FtoFile || c.FtoPay) CalcUSFtoFilePay(c, tl, ndx);
        if (c.AccRel) CalcAccRelPen(c, tl, ndx);
    });
}

void AddUSPts(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("AddUSPts", [&] {
        if (c.CorpUPRate) markPoint(tl, ndx, c.CorpUPStart, "Corp Unrpmt Rate", "CUP ");
        if (c.CorpOPRate) markPoint(tl, ndx, c.CorpOPStart, "Corp Ovrpmt Rate", "COP ");
        if (c.AnyPenalties) AddUSPenaltyPts(c, tl, ndx);
    });
}

void AddStatePts(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("AddStatePts", [&] {
        if (c.AnyPenalties) AddUSPenaltyPts(c, tl, ndx);
    });
}

void BuildTimeLine(InitRec& c, TimeLine& tl, const VbList<PmtRec>& pmts, const VbList<ChrgRec>& chrgs) {
    withErrorTail("BuildTimeLine", [&] {
        Integer n = CountPoints(c);
        tl.redim(static_cast<std::size_t>(n < 0 ? 0 : n));
        Integer ndx = 0;

        // Description and tag are written into the caller's case as well, and the whole point is
        // then copied, with any amounts it carries.
        c.StartPt.Desc = "Start Interest";
        c.StartPt.Tag = "0BT ";
        slot(tl, ndx) = c.StartPt;
        next(ndx);

        if (HasDueDatePoint(c)) markPoint(tl, ndx, c.DueDate, "T/R due next day", "PRD ");

        c.StopPt.Desc = "Stop Interest";
        c.StopPt.Tag = "ZZSD";
        slot(tl, ndx) = c.StopPt;
        next(ndx);

        AddChargePts(c, tl, chrgs, ndx);
        AddPmtPts(c, tl, pmts, ndx);
        AddRatePts(c, tl, ndx);
        AddSuspendPts(c, tl, ndx);
        if (isUS(c))
            AddUSPts(c, tl, ndx);
        else
            AddStatePts(c, tl, ndx);

        // Must follow every adder, since a point added later would have neither a code nor its
        // place in the order.
        MakeSortCodes(tl);
        SortPoints(tl);
    });
}

} // namespace ard
