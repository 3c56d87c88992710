#include "case/time_line_points.h"

#include "case/computation.h"
#include "case/error.h"
#include "case/record_sort.h"

#include <cstring>

namespace ard {

void MakeTLPoint(const TLPoint& pt, TimeLine& tl, Integer& ndx) {
    withErrorTail("MakeTLPoint", [&] {
        tl.redimPreserve(tl.size() + 1);
        tl[ndx] = pt;
        const long long n = static_cast<long long>(ndx) + 1;
        if (n > kMaxTimeLinePoints) {
            refuseTooManyPointsOn(n, true); // more points may follow this one
            raiseError(6);
        }
        ndx = static_cast<Integer>(n);
    });
}

void MakeSortCodes(TimeLine& tl) {
    withErrorTail("MakeSortCodes", [&] {
        for (TLPoint& p : tl) {
            int y, m, d;
            SplitDate(p.PtDate, y, m, d);
            if (y < 0 || y > 9999) raiseError(5);
            const int digits[8] = {y / 1000, y / 100 % 10, y / 10 % 10, y % 10,
                                   m / 10,   m % 10,       d / 10,      d % 10};
            for (int k = 0; k < 8; ++k)
                p.SortCode.c[k] = static_cast<char>('0' + digits[k]);
            std::memcpy(p.SortCode.c.data() + 8, p.Tag.c.data(), 4);
        }
    });
}

void SortPoints(TimeLine& tl) {
    withErrorTail("SortPoints", [&] {
        // Stable: equal sort codes keep the order in which the points were added.
        SortT(tl, static_cast<long long>(tl.size()), &TLPoint::SortCode);
    });
}

namespace {

// Adds the points from next on that are dated on or before d; raises the overflow of the sums.
void sumTaxToDate(const TimeLine& tl, std::size_t& next, Date d, int64_t& tax, int64_t& pen) {
    for (; next < tl.size(); ++next) {
        const TLPoint& p = tl.vec()[next];
        if (p.PtDate > d) break;
        if (__builtin_add_overflow(tax, p.Tax.raw(), &tax) ||
            __builtin_add_overflow(pen, p.Penalty.raw(), &pen))
            raiseError(6);
    }
}

} // namespace

Currency GetTaxToDate(const TimeLine& tl, TLPoint& totals, Date d) {
    return withErrorTail("GetTaxToDate", [&] {
        int64_t tax = 0, pen = 0;
        std::size_t next = 0;
        sumTaxToDate(tl, next, d, tax, pen);
        totals.Tax = Currency::fromRaw(tax);
        totals.Penalty = Currency::fromRaw(pen);
        totals.Interest = Currency();
        return totals.Tax;
    });
}

Currency TaxToDate::at(Date d) {
    return withErrorTail("GetTaxToDate", [&] {
        // An earlier date than the last one asked starts the sums again.
        if (d < last_) {
            next_ = 0;
            tax_ = pen_ = 0;
        }
        last_ = d;
        sumTaxToDate(*tl_, next_, d, tax_, pen_);
        return Currency::fromRaw(tax_);
    });
}

Long GetPointNdx(const TimeLine& tl, std::string_view tag) {
    return withErrorTail("GetPointNdx", [&] {
        for (std::size_t i = 0; i < tl.size(); ++i)
            if (tl.vec()[i].Tag == tag) return static_cast<Long>(i);
        return Long{-1};
    });
}

} // namespace ard
