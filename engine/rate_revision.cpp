#include "engine/rate_revision.h"

#include "case/computation.h"
#include "case/error.h"
#include "case/time_line_points.h"

#include <algorithm>
#include <cmath>

namespace ard {

namespace {

constexpr Single kMinRate = 0.0001f;

// A cleared description takes the label; one the line already has is kept.
void label(DetailLine& line, const char* text) {
    if (line.Desc.c[0] == '\0') line.Desc = text;
}

bool isBlank16(const FixedText<16>& t) {
    for (char ch : t.c)
        if (ch != ' ') return false;
    return true;
}

// Revised rates are formed in double from the Single table rate and kept as Single.
Single single(double r) {
    return static_cast<Single>(r);
}

// YearOf, for a walk whose lines mostly stay in the year of the line before (one thread
// computes, so one cache serves every run).
int yearOf(Date d) {
    static Date from = 1, to = 0;
    static int year = 0;
    if (!(d >= from && d < to)) {
        year = YearOf(d);
        from = DateSerial(year, 1, 1);
        to = DateSerial(year + 1, 1, 1);
    }
    return year;
}

Currency balanceOf(const DetailLine& line) {
    return line.TaxPen + line.AccruedInt;
}

} // namespace

long long RatePeriodOf(const VbList<RateRec>& rates, Date d) {
    for (std::size_t i = 0; i < rates.size(); ++i)
        if (rates.vec()[i].EndDate >= d) return static_cast<long long>(i);
    if (rates.empty()) throw ComputationRefused::emptyTable();
    throw ComputationRefused::afterTable(d, rates.vec().back().EndDate);
}

RatePeriods::RatePeriods(const VbList<RateRec>& rates) : rates_(&rates) {
    const auto& v = rates.vec();
    for (std::size_t i = 1; i < v.size() && ordered_; ++i)
        ordered_ = v[i - 1].EndDate <= v[i].EndDate;
}

long long RatePeriods::of(Date d) const {
    if (!ordered_ || std::isnan(d)) return RatePeriodOf(*rates_, d);
    const auto& v = rates_->vec();
    for (std::size_t i = hint_; i < v.size() && i <= hint_ + 1; ++i)
        if (v[i].EndDate >= d && (i == 0 || v[i - 1].EndDate < d)) return static_cast<long long>(hint_ = i);
    auto it = std::lower_bound(v.begin(), v.end(), d, [](const RateRec& r, Date x) { return r.EndDate < x; });
    if (it == v.end()) return RatePeriodOf(*rates_, d); // refused there
    hint_ = static_cast<std::size_t>(it - v.begin());
    return static_cast<long long>(hint_);
}

Single GetStdPeriodRate(const RatePeriods& rates, Date d) {
    return withErrorTail("GetStdPeriodRate", [&] { return rates[rates.of(d)].UnderRate; });
}

Single GetRevisedUSRate(const InitRec& c, DetailLine& line, const TimeLine& tl) {
    TaxToDate sums(tl);
    return GetRevisedUSRate(c, line, sums);
}

Single GetRevisedUSRate(const InitRec& c, DetailLine& line, TaxToDate& sums) {
    return withErrorTail("GetRevisedUSRate", [&] {
        const Single table = line.Rate;
        Single r = table;
        if (!(r > kMinRate)) return r;
        // The tax to date matters only to the large-corporate rates.
        auto taxToDate = [&] { return sums.at(line.BeginDate); };

        static const Date taxMotivatedFrom = DateSerial(1984, 12, 31);
        static const Date reducedFrom = DateSerial(1986, 12, 31);
        static const Date reducedTo = DateSerial(1998, 12, 31);
        const char* text = "";
        if (balanceOf(line) > Currency()) {
            if (line.BeginDate > taxMotivatedFrom && c.TaxMotivated) {
                r = single(static_cast<double>(table) * 1.2);
                text = "Tax Motivated";
            }
            // The large-corporate rate replaces the tax motivated one; the two do not combine.
            if (c.CorpUPRate && line.BeginDate >= c.CorpUPStart &&
                taxToDate() > Currency::fromUnits(100000)) {
                r = single(static_cast<double>(table) + 0.02);
                text = "Corp Unrpmt Rate";
            }
        } else {
            if (c.CorpOPRate && line.BeginDate >= c.CorpOPStart &&
                taxToDate() < Currency::fromUnits(-10000)) {
                r = single(static_cast<double>(table) - 0.025);
                text = "Corp Ovrpmt Rate";
            } else {
                text = "Overpmt Rate";
                const Date b = line.BeginDate;
                const bool reduced = (b > reducedFrom && b <= reducedTo) || (b > reducedTo && c.CorpTaxpayer);
                if (reduced) r = single(static_cast<double>(table) - 0.01);
            }
        }
        label(line, text);
        return r;
    });
}

Single GetRevisedStateRate(DetailLine& line, const RateRec& rec) {
    return withErrorTail("GetRevisedStateRate", [&] {
        Single r = line.Rate;
        if (r > kMinRate) {
            if (balanceOf(line) > Currency()) {
                label(line, "Undrpmt Rate");
            } else {
                r = rec.OverRate;
                label(line, "Overpmt Rate");
            }
        }
        return r;
    });
}

Single GetRevisedRate(const InitRec& c, DetailLine& line, const RatePeriods& rates, Flag& compound,
                      TaxToDate& taxToDate) {
    return withErrorTail("GetRevisedRate", [&] {
        const RateRec& rec = rates[rates.of(line.EndDate)];
        compound = toFlag(rec.Kind.c[0] != 'S');
        Single r =
            c.TaxAuth == "US  " ? GetRevisedUSRate(c, line, taxToDate) : GetRevisedStateRate(line, rec);
        label(line, compound ? "Compound" : "Simple");
        return r;
    });
}

void GetIntFactor(const InitRec& c, DetailLine& line, const RatePeriods& rates, TaxToDate& taxToDate,
                  Flag& compound) {
    withErrorTail("GetIntFactor", [&] {
        // The first period's rate is no rate for the years before it.
        const VbList<RateRec>& table = rates.list();
        if (line.Days > 0 && !table.empty() && line.BeginDate < table.vec().front().BeginDate)
            throw ComputationRefused::beforeTable(line.BeginDate, table.vec().front().BeginDate);
        line.Rate = GetRevisedRate(c, line, rates, compound, taxToDate);
        // Every year divisible by 4 counts 366 days, century years included; the year of the
        // line's first day applies to all of its days.
        const double y = (yearOf(line.BeginDate) % 4 == 0) ? 366.0 : 365.0;
        const double rate = static_cast<double>(line.Rate);
        if (compound) {
            if (isBlank16(line.Desc)) line.Desc = "Compound Int.";
            // pow(x, 0) is exactly 1 for every x: a line of no days (every point line) skips it.
            line.Factor =
                line.Days == 0 ? 0.0 : std::pow(1.0 + rate / y, static_cast<double>(line.Days)) - 1.0;
        } else {
            if (isBlank16(line.Desc)) line.Desc = "Simple Int.";
            line.Factor = rate * static_cast<double>(line.Days) / 365.0;
        }
    });
}

} // namespace ard
