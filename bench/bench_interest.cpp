// GetInterest on long federal cases: 1/1/1976 to 6/30/2018 over quarterly rate periods, with
// 40 payments and 10 other charges, and with 10,000 payments with and without the rates that
// depend on the balance's history (tax motivated, large corporate).
#include "case/case_record.h"
#include "case/date.h"
#include "case/globals.h"
#include "engine/interest.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ard;

struct LongCase {
    int payments = 40;
    bool historyRates = true; // tax motivated and large-corporate underpayment
};

void setUpCase(const LongCase& k, InitRec& c, VbList<PmtRec>& pmts, VbList<ChrgRec>& chrgs) {
    ResetGlobals();
    // The rate table is global and outlives a benchmark, so without clearing it a second set-up
    // would append the same periods again.
    gRates.clear();
    for (int y = 1975; y <= 2018; ++y)
        for (int q = 0; q < 4; ++q) {
            // The last period is the second quarter of 2018, which ends on 6/30/2018, the stop
            // date set below.
            if (y == 2018 && q >= 2) break;
            RateRec r;
            r.BeginDate = DateSerial(y, 3 * q + 1, 1);
            // The day before the next quarter starts. For q = 3 this asks for month 13, which
            // rolls over to January 1 of the next year, giving December 31.
            r.EndDate = DateSerial(y, 3 * q + 4, 1) - 1;
            // The rate steps through 3% to 11% and wraps, so neighbouring quarters always differ:
            // the first quarter of 1976 has 7904 % 9 = 2, hence 5%.
            r.UnderRate = static_cast<Single>(0.03 + 0.01 * ((y * 4 + q) % 9));
            r.OverRate = r.UnderRate;
            r.Kind.c[0] = y < 1983 ? 'S' : 'C'; // simple interest before daily compounding began
            gRates.push_back(r);
        }
    VbList<DepRec> deps;
    ClearInputs(pmts, chrgs, deps, c);
    c.TaxAuth = "US  ";
    c.DueDate = DateSerial(1976, 1, 1);
    c.StartPt.PtDate = DateSerial(1976, 1, 1);
    c.StartPt.Tax = Currency::fromUnits(250000);
    c.StopPt.PtDate = DateSerial(2018, 6, 30);
    if (k.historyRates) {
        c.TaxMotivated = kTrue;
        c.CorpUPRate = kTrue;
        c.CorpUPStart = DateSerial(1991, 1, 1);
    }
    pmts.clear();
    chrgs.clear();
    // One a year, or spread evenly over the 41 years; small enough that the balance stays owed.
    const Date first = DateSerial(1977, 1, 10);
    // Days between payments, kept fractional so that rounding does not build up. With 10,000
    // payments it is 14966 / 10000 = 1.4966, so payments 1, 2 and 3 fall 1, 2 and 4 days after the
    // first.
    const double step = (DateSerial(2018, 1, 1) - first) / k.payments;
    for (int i = 0; i < k.payments; ++i) {
        PmtRec p;
        p.Desc = "Payment";
        // Up to 41 payments get one year each, from 1977 on. Months run from 4 to 9 and days from
        // 10 to 24, so each date exists in its month.
        p.PmtDate = k.payments <= 41 ? DateSerial(1977 + i, 4 + i % 6, 10 + i % 15)
                                     : first + static_cast<int>(i * step);
        // Whole-number division: 40 payments give 4000 to tax and 500 to interest, 10,000 give 16
        // and 2. Either way the tax parts add up to 160,000, below the starting tax of 250,000.
        p.ToTax = Currency::fromUnits(160000 / k.payments);
        p.ToInt = Currency::fromUnits(20000 / k.payments);
        p.Amount = p.ToTax + p.ToInt;
        pmts.push_back(p);
    }
    for (int i = 0; i < 10; ++i) {
        ChrgRec ch;
        ch.Desc = "Other charge";
        ch.LiabDate = ch.IntStartDate = DateSerial(1980 + 3 * i, 2 + i, 5);
        ch.ToTax = Currency::fromUnits(1500);
        ch.ToPen = Currency::fromUnits(75);
        ch.Amount = ch.ToTax + ch.ToPen;
        chrgs.push_back(ch);
    }
    // The counts in the record must agree with the lists. Integer has 16 bits, so a case here
    // cannot go beyond 32,767 payments.
    c.nPmts = static_cast<Integer>(k.payments);
    c.nCharges = 10;
}

void runLongCase(benchmark::State& state, const LongCase& k) {
    InitRec c;
    VbList<PmtRec> pmts;
    VbList<ChrgRec> chrgs;
    setUpCase(k, c, pmts, chrgs);
    DetailLines lines;
    TimeLine tl;
    for (auto _ : state) {
        // Each iteration gets its own copy of the record, so changes made to it cannot carry over.
        // The copying is part of the measured time.
        InitRec copy = c;
        Currency total = GetInterest(copy, lines, tl, pmts, chrgs);
        benchmark::DoNotOptimize(total);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

void BM_GetInterestLongFederalCase(benchmark::State& state) {
    runLongCase(state, {});
}
BENCHMARK(BM_GetInterestLongFederalCase)->Unit(benchmark::kMicrosecond);

void BM_GetInterestTenThousandPayments(benchmark::State& state) {
    runLongCase(state, {10000, true});
}
BENCHMARK(BM_GetInterestTenThousandPayments)->Unit(benchmark::kMillisecond);

void BM_GetInterestTenThousandPaymentsPlainRates(benchmark::State& state) {
    runLongCase(state, {10000, false});
}
BENCHMARK(BM_GetInterestTenThousandPaymentsPlainRates)->Unit(benchmark::kMillisecond);

} // namespace
