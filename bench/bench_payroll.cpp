// The payroll auto-arrangement at its limit: 9 payments (362,880 orders) against a year of
// semi-monthly deposits and against twenty years of them; and one penalty table.
#include "case/date.h"
#include "engine/payroll_arrange.h"
#include "penalties/payroll_penalty.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace ard;

struct Case {
    std::vector<PmtRec> pmts;
    std::vector<DepRec> deps;
    Date stop = DateSerial(2011, 3, 31);
};

// 24 deposits of uneven amounts; 9 payments, some on time, some late, one too small, one
// too large, so that the orders differ in cost and many of them tie.
Case yearOfDeposits() {
    Case c;
    for (int m = 1; m <= 12; ++m) {
        for (int half = 0; half < 2; ++half) {
            DepRec d;
            d.DueDate = DateSerial(2010, m, half ? 28 : 15);
            d.AssessDate = DateSerial(2011, 1, 31);
            d.ReqDeposit = Currency::fromUnits(1500 + 250 * ((m * 7 + half * 3) % 5));
            c.deps.push_back(d);
        }
    }
    const int day[9][2] = {{2, 1}, {1, 20}, {4, 17}, {3, 2}, {6, 30}, {5, 20}, {9, 1}, {8, 3}, {12, 20}};
    const int amount[9] = {4000, 3500, 5250, 2750, 6000, 4500, 7000, 1250, 9000};
    for (int i = 0; i < 9; ++i) {
        PmtRec p;
        p.PmtDate = DateSerial(2010, day[i][0], day[i][1]);
        p.ToTax = Currency::fromUnits(amount[i]);
        p.Amount = p.ToTax;
        c.pmts.push_back(p);
    }
    return c;
}

void BM_ArrangeNinePayments(benchmark::State& state) {
    const Case c = yearOfDeposits();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindLowestPROrder(c.pmts, c.deps, c.stop));
}
BENCHMARK(BM_ArrangeNinePayments)->Unit(benchmark::kMillisecond)->UseRealTime();

// 480 deposits over twenty years; 9 payments of some 50 deposits each, paid at uneven delays.
Case twentyYearsOfDeposits() {
    Case c;
    for (int y = 2000; y < 2020; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int half = 0; half < 2; ++half) {
                DepRec d;
                d.DueDate = DateSerial(y, m, half ? 28 : 15);
                d.AssessDate = DateSerial(2020, 1, 31);
                d.ReqDeposit = Currency::fromUnits(1500 + 250 * ((m * 7 + half * 3 + y) % 5));
                c.deps.push_back(d);
            }
    const int amount[9] = {120000, 95000, 110000, 80000, 130000, 105000, 90000, 100000, 125000};
    for (int i = 0; i < 9; ++i) {
        PmtRec p;
        p.PmtDate = DateSerial(2002 + 2 * i, 1 + (i * 5) % 12, 1 + (i * 11) % 28);
        p.ToTax = Currency::fromUnits(amount[i]);
        p.Amount = p.ToTax;
        c.pmts.push_back(p);
    }
    c.stop = DateSerial(2020, 3, 31);
    return c;
}

void BM_ArrangeNinePaymentsTwentyYears(benchmark::State& state) {
    const Case c = twentyYearsOfDeposits();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindLowestPROrder(c.pmts, c.deps, c.stop));
}
BENCHMARK(BM_ArrangeNinePaymentsTwentyYears)->Unit(benchmark::kMillisecond)->UseRealTime();

// The arrangement as first written: the order table, then one fresh table per order.
void BM_ArrangeNinePaymentsByTable(benchmark::State& state) {
    const Case c = yearOfDeposits();
    for (auto _ : state) {
        PROrderTable t;
        AllPermutations(t, 9);
        std::vector<PmtRec> trial(c.pmts.size());
        Currency best;
        for (Long p = 0; p < t.rows; ++p) {
            for (Integer k = 0; k < 9; ++k)
                trial[static_cast<std::size_t>(k)] = c.pmts[static_cast<std::size_t>(t.at(p, k))];
            PRPenTbl tbl;
            CalcUSPRPen(tbl, trial, c.deps, c.stop);
            Currency total = PRPenTotal(tbl);
            if (p == 0 || total < best) best = total;
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_ArrangeNinePaymentsByTable)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CalcUSPRPen(benchmark::State& state) {
    const Case c = yearOfDeposits();
    PRPenTbl tbl;
    for (auto _ : state) {
        CalcUSPRPen(tbl, c.pmts, c.deps, c.stop);
        benchmark::DoNotOptimize(tbl.data());
    }
}
BENCHMARK(BM_CalcUSPRPen);

} // namespace
