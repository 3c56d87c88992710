/*
 * Works out the late-filing and late-payment penalties month by month and hands the penalized
 * months to the time line. CalcUSFtoFilePay drives it: with the points sorted, each month gets its
 * unpaid tax and failure to pay penalty, and only then the failure to file penalty, which is
 * reduced by that month's failure to pay amount. Months with either penalty go to gFailFilePay,
 * which the two functions that add the points read, so it has to be filled before they run.
 */
#include "penalties/fail_file_pay.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/time_line_points.h"
#include "penalties/penalty_points.h"

namespace ard {

void ResetFailFilePay() {
    gFailFilePay.clear();
}

Date PenaltyExtDueDate(const InitRec& c) {
    if (c.ExtDueDate == EmptyDate || c.ExtDueDate == 0) return c.DueDate;
    return c.ExtDueDate;
}

Single FailToPayRate(const InitRec& c, const FtoMonthTbl& tbl, Date d, Integer index) {
    return withErrorTail("FailToPayRate", [&]() -> Single {
        // The flat rate needs no cap test: the table has 50 months, and 50 times 0.005 is just
        // 25%.
        if (!c.FtoP6651d1 || d < c.FtoP6651d1Start) return 0.005f;
        // Adds up the rates of the earlier months, so months must be filled in rising order. After
        // ten months at 0.005, twenty at 0.01 reach 0.25; the next would make 0.26 and gets 0.
        Single sum = 0;
        for (int k = 0; k < index; ++k)
            sum = static_cast<Single>(sum + tbl.at(k).FtoPRate);
        // Through four decimals, so that the sum of Single rates meets 25% exactly.
        Single next = static_cast<Single>(sum + 0.01f);
        Currency x = RoundCy(Currency::fromDouble(next), 5);
        Single xs = static_cast<Single>(x.toDouble());
        return xs <= 0.25f ? 0.01f : 0.0f;
    });
}

void GetFtoPayTaxBal(const InitRec& c, const TimeLine& tl, FtoMonthTbl& tbl, Integer index) {
    withErrorTail("GetFtoPayTaxBal", [&] {
        FailFilePayRec& m = tbl.at(static_cast<std::size_t>(index));
        Currency unpaid;
        for (const TLPoint& p : tl) {
            // Stopping early relies on the sorted time line. A point dated on CompDate itself is
            // not counted.
            if (!(p.PtDate < m.CompDate)) break;
            unpaid += p.Tax;
        }
        m.NetUnpaidTax = unpaid;
        if (!c.FtoPay) {
            m.FtoPPen = Currency();
            return;
        }
        if (m.NetUnpaidTax < Currency()) m.NetUnpaidTax = Currency();
        // The rate is stored even when nothing is unpaid, so such a month still uses up part of
        // the 25%.
        m.FtoPRate = FailToPayRate(c, tbl, m.CompDate, index);
        m.FtoPPen = Currency::fromDouble(m.NetUnpaidTax.toDouble() * static_cast<double>(m.FtoPRate));
    });
}

Currency GetFtoFBase(const InitRec& c, const TimeLine& tl) {
    return withErrorTail("GetFtoFBase", [&]() -> Currency {
        if (c.PayrollTax) {
            Currency base;
            for (const TLPoint& p : tl) {
                if (p.PtDate > c.DueDate) break;
                base += p.Tax;
            }
            return base;
        }
        return c.StartPt.Tax > Currency() ? c.StartPt.Tax : Currency();
    });
}

void CalcUSFtoFilePay(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("CalcUSFtoFilePay", [&] {
        gFailFilePay.clear();
        FtoMonthTbl tbl{};
        MakeSortCodes(tl);
        SortPoints(tl);

        const Date stop = c.StopPt.PtDate;
        const Date first = c.DueDate + 1;
        int dated = 0;
        for (int i = 0; i < kFtoMonths; ++i) {
            tbl[i].CompDate = i == 0 ? first : AddMonths(first, i);
            // Counts the month past the stop date too; the filing loop below skips it by its date.
            dated = i + 1;
            // Past the stop date nothing is late yet, month 0 included.
            if (tbl[i].CompDate > stop) break;
            GetFtoPayTaxBal(c, tl, tbl, static_cast<Integer>(i));
        }

        if (c.FtoFile) {
            const Date ext = PenaltyExtDueDate(c);
            Single rateTotal = 0;
            // Only charged months add to the total, so the cap ends the loop after five of them,
            // wherever they start.
            for (int i = 0; i < dated && rateTotal < 0.25f; ++i) {
                FailFilePayRec& m = tbl[i];
                if (m.CompDate < ext || m.CompDate > stop || m.CompDate > c.FiledDate) continue;
                Currency base = GetFtoFBase(c, tl);
                if (base <= Currency()) continue;
                // A base of 10,000 gives 500; with a failure to pay penalty of 50 for the month,
                // 450 is left.
                m.GrossFtoF = Currency::fromDouble(base.toDouble() * 0.05);
                // The failure to pay penalty of the month reduces this one, down to nothing.
                m.NetFtoF = m.GrossFtoF > m.FtoPPen ? m.GrossFtoF - m.FtoPPen : Currency();
                rateTotal = static_cast<Single>(rateTotal + 0.05f);
            }
        }

        for (const FailFilePayRec& m : tbl)
            if (m.NetFtoF > Currency() || m.FtoPPen > Currency()) gFailFilePay.push_back(m);

        if (c.FtoPay) FtoPtoTimeLine(c, tl, ndx);
        if (c.FtoFile) FtoFtoTimeLine(c, tl, ndx);
    });
}

} // namespace ard
