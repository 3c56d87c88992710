// The total interest of each example of the manual (examples/*.int), worked out apart from the
// engine. Each example is written as the spans of days between its events, with the tax and
// penalties owed over each span and the published rate of its period (data/rates/fed.csv and
// ca_pers.csv); the spans' interest is worked out here by daily compounding with nothing of the
// engine, checked against the figures written below, and then against the engine's own lines
// and total for the example's case file with the delivered rate tables.
#include "test_util.h"

#include "case/case_file.h"
#include "case/date.h"
#include "case/globals.h"
#include "engine/interest_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ard;

// One span: its first day, its length in days, the tax and penalties owed over it in cents,
// the annual rate in percent, and the interest it bears in cents, worked out by hand.
struct Span {
    int month, day, year;
    int days;
    int64_t owedCents;
    int percent;
    int64_t interestCents;
};

struct Example {
    const char* file;
    int64_t totalCents;
    std::vector<Span> spans;
};

// The interest is compounded daily on what is owed plus the interest of the earlier spans:
// (owed + accrued) x ((1 + r/Y)^days - 1), r the rate as the table holds it (the Single nearest
// the percent), Y 366 when the span begins in a year divisible by 4, else 365; the product is
// taken to four decimals, then to cents, each step half to even.
int64_t spanInterest(const Span& s, int64_t accruedCents) {
    const double rate = static_cast<float>(s.percent / 100.0);
    const double yearDays = s.year % 4 == 0 ? 366.0 : 365.0;
    const double factor = std::pow(1.0 + rate / yearDays, s.days) - 1.0;
    const double dollars = static_cast<double>(s.owedCents + accruedCents) / 100.0;
    const auto fourDecimals = static_cast<int64_t>(std::nearbyint(dollars * factor * 10000.0));
    int64_t cents = fourDecimals / 100;
    const int64_t rest = fourDecimals % 100;
    if (rest > 50 || (rest == 50 && cents % 2 != 0)) ++cents;
    if (rest < -50 || (rest == -50 && cents % 2 != 0)) --cents;
    return cents;
}

const std::vector<Example>& examples() {
    static const std::vector<Example> all = {
        // 10,000.00 due and owed from 4/15/2015 to the stop date 3/31/2018; 4,000.00 paid to tax
        // on 6/15/2016 and again on 3/15/2017. Federal rates: 3% to 3/31/2016, then 4%. The
        // spans end at each quarter's end and on the payment dates.
        {"federal_underpayment.int",
         68125,
         {{4, 16, 2015, 76, 1000000, 3, 6266},
          {7, 1, 2015, 92, 1000000, 3, 7638},
          {10, 1, 2015, 92, 1000000, 3, 7696},
          {1, 1, 2016, 91, 1000000, 3, 7648},
          {4, 1, 2016, 76, 1000000, 4, 8584},
          {6, 16, 2016, 15, 600000, 4, 1046},
          {7, 1, 2016, 92, 600000, 4, 6456},
          {10, 1, 2016, 92, 600000, 4, 6521},
          {1, 1, 2017, 74, 600000, 4, 5307},
          {3, 16, 2017, 16, 200000, 4, 451},
          {4, 1, 2017, 91, 200000, 4, 2582},
          {7, 1, 2017, 92, 200000, 4, 2636},
          {10, 1, 2017, 92, 200000, 4, 2663},
          {1, 1, 2018, 90, 200000, 4, 2631}}},
        // California personal income tax: 5,000.00 due and owed from 4/15/2016 to 3/31/2018,
        // 2,000.00 paid to tax on 10/16/2017. California's underpayment rate, in half years:
        // 3% through 2016, then 4%.
        {"state_california.int",
         33210,
         {{4, 16, 2016, 76, 500000, 3, 3124},
          {7, 1, 2016, 184, 500000, 3, 7645},
          {1, 1, 2017, 181, 500000, 4, 10232},
          {7, 1, 2017, 108, 500000, 4, 6203},
          {10, 17, 2017, 76, 300000, 4, 2736},
          {1, 1, 2018, 90, 300000, 4, 3270}}},
        // 8,000.00 due 4/18/2016 (no extension), owed from then to 3/31/2018, filed 9/15/2016,
        // both penalties assessed 10/17/2016, 3,000.00 paid to tax on 1/17/2017. The failure to
        // pay months fall on the 19th from 4/19/2016: 0.5% of 8,000.00 = 40.00 a month through
        // 12/19/2016, then 0.5% of 5,000.00 = 25.00 a month through 3/19/2018. Failure to file:
        // the five months 4/19 to 8/19/2016 (the 9/19 month is after the filing), each 5% of
        // 8,000.00 less that month's 40.00, 360.00, so 1,800.00 from the due date. The failure to
        // pay of the six months up to the assessment (240.00) enters on 10/17/2016, each later
        // month's on its own date. Federal rate 4% throughout.
        {"fail_file_pay.int",
         67734,
         {{4, 19, 2016, 73, 980000, 4, 7849},   {7, 1, 2016, 92, 980000, 4, 9982},
          {10, 1, 2016, 17, 980000, 4, 1856},   {10, 18, 2016, 2, 1004000, 4, 224},
          {10, 20, 2016, 31, 1008000, 4, 3488}, {11, 20, 2016, 30, 1012000, 4, 3400},
          {12, 20, 2016, 12, 1016000, 4, 1368}, {1, 1, 2017, 17, 1016000, 4, 1947},
          {1, 18, 2017, 2, 716000, 4, 164},     {1, 20, 2017, 31, 718500, 4, 2548},
          {2, 20, 2017, 28, 721000, 4, 2317},   {3, 20, 2017, 12, 723500, 4, 998},
          {4, 1, 2017, 19, 723500, 4, 1583},    {4, 20, 2017, 30, 726000, 4, 2515},
          {5, 20, 2017, 31, 728500, 4, 2616},   {6, 20, 2017, 11, 731000, 4, 933},
          {7, 1, 2017, 19, 731000, 4, 1615},    {7, 20, 2017, 31, 733500, 4, 2650},
          {8, 20, 2017, 31, 736000, 4, 2668},   {9, 20, 2017, 11, 738500, 4, 952},
          {10, 1, 2017, 19, 738500, 4, 1647},   {10, 20, 2017, 31, 741000, 4, 2703},
          {11, 20, 2017, 30, 743500, 4, 2633},  {12, 20, 2017, 12, 746000, 4, 1059},
          {1, 1, 2018, 19, 746000, 4, 1679},    {1, 20, 2018, 31, 748500, 4, 2756},
          {2, 20, 2018, 28, 751000, 4, 2505},   {3, 20, 2018, 12, 753500, 4, 1079}}},
        // Form 941, due 4/30/2017; deposits of 6,000.00, 2,500.00 and 4,000.00 due 2/15, 3/15
        // and 4/17/2017, all assessed 6/5/2017; payments, in this order, of 2,500.00 on 3/20,
        // 6,000.00 on 4/10 and 4,000.00 on 4/25/2017. Applied in order: 2,500.00 of the first
        // deposit 33 days late and 3,500.00 of it 54 days late, the second deposit 26 days late
        // (10% each: 250.00, 350.00, 250.00), the third 8 days late (5%: 200.00); 1,050.00 in
        // all. The tax is paid in full by 4/25, and no interest runs before the due date; from
        // 5/1/2017 nothing is owed until the penalties enter on 6/5/2017. Federal rate 4%.
        {"payroll_deposits.int",
         3498,
         {{5, 1, 2017, 36, 0, 4, 0},
          {6, 6, 2017, 25, 105000, 4, 288},
          {7, 1, 2017, 92, 105000, 4, 1067},
          {10, 1, 2017, 92, 105000, 4, 1078},
          {1, 1, 2018, 90, 105000, 4, 1065}}},
    };
    return all;
}

TEST(ExampleTotals, WorkedOutApartFromTheEngine) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.file);
        int64_t accrued = 0;
        for (const Span& s : e.spans) {
            EXPECT_EQ(spanInterest(s, accrued), s.interestCents) << s.month << "/" << s.day << "/" << s.year;
            accrued += s.interestCents;
        }
        EXPECT_EQ(accrued, e.totalCents);
    }
}

TEST(ExampleTotals, TheEngineComputesTheSameLinesAndTotals) {
    const fs::path kExamples = fs::path(ARD_TEST_DATA) / ".." / ".." / "examples";
    testutil::TempDir programDir;
    for (const auto& t : fs::directory_iterator(testutil::binDir()))
        if (t.path().extension() == ".tbl") fs::copy_file(t.path(), programDir.file(t.path().filename()));
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.file);
        ResetGlobals();
        gProgramDir = programDir.str();
        gFileName = (kExamples / e.file).string();
        ASSERT_TRUE(RetrieveData());
        const InterestRun run = RunInterest();
        const Currency total = run.totalInterest;
        const DetailLines& lines = run.lines;
        EXPECT_EQ(total.raw(), e.totalCents * 100);
        // The engine's lines of days from the first span on are the spans, one for one.
        const Date first = DateSerial(e.spans[0].year, e.spans[0].month, e.spans[0].day);
        std::size_t k = 0;
        for (const DetailLine& l : lines) {
            if (l.Days == 0 || l.BeginDate < first) continue;
            ASSERT_LT(k, e.spans.size());
            const Span& s = e.spans[k++];
            SCOPED_TRACE(FormatShortDate(l.BeginDate));
            EXPECT_EQ(l.BeginDate, DateSerial(s.year, s.month, s.day));
            EXPECT_EQ(l.Days, s.days);
            EXPECT_EQ(l.TaxPen.raw(), s.owedCents * 100);
            EXPECT_EQ(l.Interest.raw(), s.interestCents * 100);
        }
        EXPECT_EQ(k, e.spans.size());
    }
    ResetGlobals();
}

} // namespace
