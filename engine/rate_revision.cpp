#include "engine/rate_revision.h"

#include "case/error.h"
#include "engine/interest.h"
#include "engine/time_line.h"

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

Single GetStdPeriodRate(const VbList<RateRec>& rates, Date d) {
    return withErrorTail("GetStdPeriodRate", [&] { return rates[RatePeriodOf(rates, d)].UnderRate; });
}

Single GetRevisedUSRate(const InitRec& c, DetailLine& line, const TimeLine& tl) {
    return withErrorTail("GetRevisedUSRate", [&] {
        const Single table = line.Rate;
        Single r = table;
        if (!(r > kMinRate)) return r;
        // The tax to date matters only to the large-corporate rates.
        auto taxToDate = [&] {
            TLPoint totals;
            return GetTaxToDate(tl, totals, line.BeginDate);
        };

        const char* text = "";
        if (balanceOf(line) > Currency()) {
            if (line.BeginDate > DateSerial(1984, 12, 31) && c.TaxMotivated) {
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
                const bool reduced = (b > DateSerial(1986, 12, 31) && b <= DateSerial(1998, 12, 31)) ||
                                     (b > DateSerial(1998, 12, 31) && c.CorpTaxpayer);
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

Single GetRevisedRate(const InitRec& c, DetailLine& line, const VbList<RateRec>& rates, Flag& compound,
                      const TimeLine& tl) {
    return withErrorTail("GetRevisedRate", [&] {
        const RateRec& rec = rates[RatePeriodOf(rates, line.EndDate)];
        compound = toFlag(rec.Kind.c[0] != 'S');
        Single r = c.TaxAuth == "US  " ? GetRevisedUSRate(c, line, tl) : GetRevisedStateRate(line, rec);
        label(line, compound ? "Compound" : "Simple");
        return r;
    });
}

void GetIntFactor(const InitRec& c, DetailLine& line, const VbList<RateRec>& rates, const TimeLine& tl,
                  Flag& compound) {
    withErrorTail("GetIntFactor", [&] {
        // The first period's rate is no rate for the years before it.
        if (line.Days > 0 && !rates.empty() && line.BeginDate < rates.vec().front().BeginDate)
            throw ComputationRefused::beforeTable(line.BeginDate, rates.vec().front().BeginDate);
        line.Rate = GetRevisedRate(c, line, rates, compound, tl);
        // Every year divisible by 4 counts 366 days, century years included; the year of the
        // line's first day applies to all of its days.
        const double y = (YearOf(line.BeginDate) % 4 == 0) ? 366.0 : 365.0;
        const double rate = static_cast<double>(line.Rate);
        if (compound) {
            if (isBlank16(line.Desc)) line.Desc = "Compound Int.";
            line.Factor = std::pow(1.0 + rate / y, static_cast<double>(line.Days)) - 1.0;
        } else {
            if (isBlank16(line.Desc)) line.Desc = "Simple Int.";
            line.Factor = rate * static_cast<double>(line.Days) / 365.0;
        }
    });
}

} // namespace ard
