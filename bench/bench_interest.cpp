// GetInterest on a long federal case: 1/1/1976 to 6/30/2018 over quarterly rate periods, with
// 40 payments and 10 other charges.
#include "case/case_record.h"
#include "case/date.h"
#include "case/globals.h"
#include "engine/interest.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ard;

void setUpCase(InitRec& c, VbList<PmtRec>& pmts, VbList<ChrgRec>& chrgs) {
    ResetGlobals();
    gRates.clear();
    for (int y = 1975; y <= 2018; ++y)
        for (int q = 0; q < 4; ++q) {
            if (y == 2018 && q >= 2) break;
            RateRec r;
            r.BeginDate = DateSerial(y, 3 * q + 1, 1);
            r.EndDate = DateSerial(y, 3 * q + 4, 1) - 1;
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
    c.TaxMotivated = kTrue;
    c.CorpUPRate = kTrue;
    c.CorpUPStart = DateSerial(1991, 1, 1);
    pmts.clear();
    chrgs.clear();
    for (int i = 0; i < 40; ++i) {
        PmtRec p;
        p.Desc = "Payment";
        p.PmtDate = DateSerial(1977 + i, 4 + i % 6, 10 + i % 15);
        p.ToTax = Currency::fromUnits(4000);
        p.ToInt = Currency::fromUnits(500);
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
    c.nPmts = 40;
    c.nCharges = 10;
}

void BM_GetInterestLongFederalCase(benchmark::State& state) {
    InitRec c;
    VbList<PmtRec> pmts;
    VbList<ChrgRec> chrgs;
    setUpCase(c, pmts, chrgs);
    DetailLines lines;
    TimeLine tl;
    for (auto _ : state) {
        InitRec copy = c;
        Currency total = GetInterest(copy, lines, tl, pmts, chrgs);
        benchmark::DoNotOptimize(total);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_GetInterestLongFederalCase)->Unit(benchmark::kMicrosecond);

} // namespace
