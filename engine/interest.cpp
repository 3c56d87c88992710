#include "engine/interest.h"
#include "penalties/fail_file_pay.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "engine/rate_revision.h"
#include "engine/time_line.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ard {

namespace {

bool containsInt(const FixedText<16>& desc) {
    std::string up = desc.str();
    for (char& ch : up)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return up.find("INT") != std::string::npos;
}

Long wholeDays(Date from, Date to) {
    return static_cast<Long>(std::nearbyint(to - from + 1));
}

} // namespace

void GetWorkingRates(VbList<RateRec>& rates) {
    withErrorTail("GetWorkingRates", [&] {
        rates.redim(gRates.size());
        for (std::size_t i = 0; i < gRates.size(); ++i)
            rates[static_cast<long long>(i)] = gRates.vec()[i];
    });
}

void Set1stPeriod(Long start, DetailLines& lines, const TimeLine& tl) {
    withErrorTail("Set1stPeriod", [&] {
        if (lines.empty()) lines.redimPreserve(1);
        const TLPoint& p = tl[start];
        DetailLine& l = lines[0];
        l.BeginDate = p.PtDate;
        l.EndDate = p.PtDate;
        l.Desc = p.Desc;
        l.Rate = 0;
        l.Interest = Currency();
        l.TaxPen = p.Tax;
    });
}

void ResultAsPoint(const TLPoint& pt, DetailLines& lines, Long k) {
    withErrorTail("ResultAsPoint", [&] {
        // The lines grow as the walk needs them: a case has no fixed limit of lines.
        if (static_cast<long long>(lines.size()) <= k) lines.redimPreserve(static_cast<std::size_t>(k) + 1);
        const Currency before = lines[k - 1].TaxPen;
        DetailLine& l = lines[k];
        l.BeginDate = pt.PtDate;
        l.EndDate = pt.PtDate;
        l.Desc = pt.Desc;
        l.Rate = 0;
        l.Interest = pt.Interest;
        l.TaxPen = before + pt.Tax + pt.Penalty;
    });
}

Currency GetInterest(InitRec& c, DetailLines& lines, TimeLine& tl, const VbList<PmtRec>& pmts,
                     const VbList<ChrgRec>& chrgs) {
    return withErrorTail("GetInterest", [&] {
        return RunComputation([&] {
            VbList<RateRec> rates;
            GetWorkingRates(rates);
            // A report must never show the failure to file and pay table of an earlier run.
            ResetFailFilePay();
            BuildTimeLine(c, tl, pmts, chrgs);
            const Long s = GetPointNdx(tl, "0BT ");
            const Long z = GetPointNdx(tl, "ZZSD");
            const bool suspended = hasDate(c.SuspDate);
            const Date start = c.StartPt.PtDate;
            const Date stop = c.StopPt.PtDate;

            const RatePeriods periods(rates);
            TaxToDate taxToDate(tl);

            lines.clear();
            lines.vec().reserve(tl.size() * 2 + 2);
            Set1stPeriod(s, lines, tl);

            Long k = 0;
            Long i = s + 1;
            for (;;) {
                // Only a start or stop date after the last rate period, or a table whose periods
                // are out of date order, lets the walk pass the last point (no period end follows
                // the stop point): the table cannot serve the case, and says so.
                if (i >= static_cast<Long>(tl.size())) {
                    RatePeriodOf(rates, std::max(start, stop));
                    throw ComputationRefused::afterTable(std::max(start, stop), rates.vec().back().EndDate);
                }
                const TLPoint& prev = tl[i - 1];
                const TLPoint& pt = tl[i];
                if (prev.Tag == "ZRT " || pt.PtDate != prev.PtDate) {
                    ++k;
                    lines.redimPreserve(static_cast<std::size_t>(k) + 1);
                    DetailLine& l = lines[k];
                    l.BeginDate = prev.PtDate + 1;
                    l.EndDate = pt.PtDate;
                    l.TaxPen = lines[k - 1].TaxPen;
                    l.Rate = GetStdPeriodRate(periods, l.EndDate);
                    if (l.EndDate >= stop || i == z) break;
                }
                if (!(pt.Tag == "ZRT ")) {
                    ++k;
                    ResultAsPoint(pt, lines, k);
                }
                ++i;
            }

            // The last period bears interest on the balance before the stop date's own points;
            // each of them then gets its own line, as a point on any other day does. A walk that
            // ends on a point after the stop date (start = stop, or a stop before the start)
            // takes nothing from it.
            lines[k].EndDate = stop;
            lines[k].TaxPen = lines[k - 1].TaxPen;
            for (Long j = i; j < static_cast<Long>(tl.size()) && tl[j].PtDate == stop; ++j) {
                const TLPoint& pt = tl[j];
                if (pt.Tag == "ZRT " || pt.Tag == "ZZSD") continue;
                ++k;
                ResultAsPoint(pt, lines, k);
            }
            lines.redimPreserve(static_cast<std::size_t>(k) + 1);

            Currency total;
            const Long last = k;
            for (Long n = 0; n <= last; ++n) {
                DetailLine& l = lines[n];
                l.Days = wholeDays(l.BeginDate, l.EndDate);
                if (n == 0) l.Days -= 1;
                if (l.Rate == 0) l.Days = 0;
                // A point line carries its own interest amount (a payment's part applied to
                // interest); it stays on the line even where no interest is computed, in cents
                // as on every line, so that the lines add up to the total.
                const Currency own = l.Interest;
                if (suspended && c.SuspDate <= l.BeginDate && l.BeginDate < c.RestartDate) {
                    l.Factor = 0;
                    l.Interest = RoundCy(own, 2);
                    l.Desc = "Int Suspended";
                } else if (l.BeginDate < c.DueDate) {
                    l.Factor = 0;
                    l.Interest = RoundCy(own, 2);
                    if (containsInt(l.Desc)) l.Desc = "T/R Not Due";
                } else {
                    Flag compound = kFalse;
                    GetIntFactor(c, l, periods, taxToDate, compound);
                    const Currency base = compound ? l.TaxPen + l.AccruedInt : l.TaxPen;
                    const Currency computed = Currency::fromDouble(base.toDouble() * l.Factor);
                    l.Interest = RoundCy(computed + own, 2);
                }
                total += l.Interest;
                if (n < last) lines[n + 1].AccruedInt = l.AccruedInt + l.Interest;
            }
            return total;
        });
    });
}

} // namespace ard
