#include "ftof_case.h"

#include "case/globals.h"
#include "penalties/fail_file_pay.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ard;
using namespace ard::testing;

namespace {

// gFailFilePay is global, so it is emptied on both sides of a test: no rows come in from earlier
// tests and none are left for later ones.
class FailFilePay : public ::testing::Test {
  protected:
    void SetUp() override { ResetFailFilePay(); }
    void TearDown() override { ResetFailFilePay(); }
};

// Due and start 4/15/2019, $10,000.00 owed, stop 12/31/2019, filed 7/20/2019.
FtoCase workedExample() {
    FtoCase k(D(4, 15, 2019), "10000", D(12, 31, 2019));
    // The argument of payLate is the assessment date. fileLate takes the extended due date, the
    // filing date and the assessment date, in that order.
    k.payLate(D(8, 1, 2019));
    k.fileLate(D(4, 15, 2019), D(7, 20, 2019), D(8, 1, 2019));
    return k;
}

} // namespace

TEST_F(FailFilePay, WorkedExampleTable) {
    FtoCase k = workedExample();
    k.run();
    // Nine months begin from 4/16 to 12/16, before the stop date of 12/31. Each bears 0.5% of
    // 10,000, or 50. The four that begin by the filing date of 7/20 also bear 5%, or 500, less
    // that 50, which leaves 450. The totals are 9 x 50 = 450 and 4 x 450 = 1,800.
    ASSERT_EQ(gFailFilePay.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        const auto& m = gFailFilePay[i];
        EXPECT_EQ(m.CompDate, AddMonths(D(4, 16, 2019), static_cast<int>(i)));
        EXPECT_EQ(m.NetUnpaidTax, Cy("10000"));
        EXPECT_EQ(m.FtoPRate, 0.005f);
        EXPECT_EQ(m.FtoPPen, Cy("50")) << i;
        EXPECT_EQ(m.GrossFtoF, i < 4 ? Cy("500") : Cy("0")) << i;
        EXPECT_EQ(m.NetFtoF, i < 4 ? Cy("450") : Cy("0")) << i;
    }
    EXPECT_EQ(gFailFilePay[8].CompDate, D(12, 16, 2019));
    EXPECT_EQ(k.totalFtoP(), Cy("450"));
    EXPECT_EQ(k.totalNetFtoF(), Cy("1800"));
}

TEST_F(FailFilePay, WorkedExamplePoints) {
    FtoCase k = workedExample();
    k.run();
    auto fpp = k.points("FPP ");
    ASSERT_EQ(fpp.size(), 6u);
    EXPECT_EQ(fpp[0].PtDate, D(8, 1, 2019));
    // The point on the assessment date gathers the months begun by then, 4/16 to 7/16, so 4 x 50 =
    // 200. Each later month gets a point of its own on its computation date.
    EXPECT_EQ(fpp[0].Penalty, Cy("200"));
    const Date later[] = {D(8, 16, 2019), D(9, 16, 2019), D(10, 16, 2019), D(11, 16, 2019), D(12, 16, 2019)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fpp[i + 1].PtDate, later[i]);
        EXPECT_EQ(fpp[i + 1].Penalty, Cy("50"));
    }
    auto ffp = k.points("FFP ");
    ASSERT_EQ(ffp.size(), 1u);
    EXPECT_EQ(ffp[0].PtDate, D(4, 15, 2019));
    EXPECT_EQ(ffp[0].Penalty, Cy("1800"));
    EXPECT_EQ(ffp[0].Desc, "Failure To File ");
    EXPECT_EQ(fpp[0].Desc, "Failure To Pay  ");
    EXPECT_TRUE(ffp[0].Tax.isZero() && ffp[0].Interest.isZero());
    // The FPP points come before the FFP point, all behind the sorted base points.
    EXPECT_EQ(k.ndx, static_cast<Integer>(k.tl.size()));
    EXPECT_EQ(k.tl[k.tl.size() - 1].Tag, "FFP ");
    // Seven from the end is the first of the six FPP points, which stand directly before the
    // single FFP point.
    EXPECT_EQ(k.tl[k.tl.size() - 7].Tag, "FPP ");
}

// $500 unpaid on a return due before 2009, filed and paid 8 months late.
TEST_F(FailFilePay, RegulationExampleFiledAndPaidEightMonthsLate) {
    FtoCase k(D(4, 15, 2008), "500", D(12, 31, 2008));
    k.payment(D(12, 15, 2008), "500");
    k.payLate(D(1, 31, 2009));
    k.fileLate(D(4, 15, 2008), D(12, 15, 2008), D(1, 31, 2009));
    k.run();
    // Eight months, 4/16 to 11/16, at 0.5% of 500 make 8 x 2.50 = 20; the payment of 12/15 leaves
    // nothing unpaid for 12/16. Failure to file stops after five months at 25 each, 125 gross, and
    // loses 2.50 in each of them, which gives 112.50.
    EXPECT_EQ(k.totalFtoP(), Cy("20"));
    EXPECT_EQ(k.ftofMonths(), 5);
    Currency gross;
    for (const auto& m : gFailFilePay)
        gross += m.GrossFtoF;
    EXPECT_EQ(gross, Cy("125"));
    EXPECT_EQ(k.totalNetFtoF(), Cy("112.50"));
    // Assessed after the stop date: one point carries the whole failure to pay penalty.
    auto fpp = k.points("FPP ");
    ASSERT_EQ(fpp.size(), 1u);
    EXPECT_EQ(fpp[0].Penalty, Cy("20"));
    ASSERT_EQ(k.points("FFP ").size(), 1u);
    EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("112.50"));
}

TEST_F(FailFilePay, MonthsFallOnTheLastDayOfShorterMonths) {
    FtoCase k(D(1, 30, 2020), "100", D(12, 31, 2020));
    k.payLate(D(12, 31, 2020));
    k.run();
    ASSERT_GE(gFailFilePay.size(), 4u);
    EXPECT_EQ(gFailFilePay[0].CompDate, D(1, 31, 2020));
    EXPECT_EQ(gFailFilePay[1].CompDate, D(2, 29, 2020));
    // Back on the 31st after 2/29: each date is counted from the first month. Stepping on from the
    // month before would give 3/29 here.
    EXPECT_EQ(gFailFilePay[2].CompDate, D(3, 31, 2020));
    EXPECT_EQ(gFailFilePay[3].CompDate, D(4, 30, 2020));
}

TEST_F(FailFilePay, FailureToFileStopsAfterFiveMonths) {
    FtoCase k(D(4, 15, 2016), "1000", D(12, 31, 2018));
    // Filed almost 20 months after the extension ran out, so the limit of five months ends the
    // table, not the filing date. The months between the due date and 10/16 bear no penalty and
    // get no row.
    k.fileLate(D(10, 15, 2016), D(6, 1, 2018), D(7, 1, 2018));
    k.run();
    // The first five months on or after the extended due date, and no others.
    ASSERT_EQ(gFailFilePay.size(), 5u);
    EXPECT_EQ(gFailFilePay[0].CompDate, D(10, 16, 2016));
    EXPECT_EQ(gFailFilePay[4].CompDate, D(2, 16, 2017));
    for (const auto& m : gFailFilePay) {
        EXPECT_EQ(m.GrossFtoF, Cy("50"));
        EXPECT_EQ(m.NetFtoF, Cy("50"));
        EXPECT_EQ(m.FtoPRate, 0.0f);
    }
    ASSERT_EQ(k.points("FFP ").size(), 1u);
    EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("250"));
    EXPECT_EQ(k.points("FFP ")[0].PtDate, D(10, 15, 2016));
    EXPECT_TRUE(k.points("FPP ").empty());
}

TEST_F(FailFilePay, NoFailureToFileWithoutAPositiveBaseOrWhenFiledBeforeTheExtension) {
    {
        FtoCase k(D(4, 15, 2016), "-300", D(12, 31, 2017));
        k.fileLate(D(4, 15, 2016), D(9, 1, 2016), D(9, 1, 2016));
        k.run();
        EXPECT_TRUE(gFailFilePay.empty());
        // The FFP point is still made when the base is negative, with a penalty of 0.
        EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("0"));
    }
    {
        FtoCase k(D(4, 15, 2016), "1000", D(12, 31, 2017));
        // Filed on 9/1, after the due date but before the extension to 10/15 ran out, so the
        // return is not late.
        k.fileLate(D(10, 15, 2016), D(9, 1, 2016), D(9, 1, 2016));
        k.run();
        EXPECT_TRUE(gFailFilePay.empty());
    }
}

// Rates month by month under the 25% ceiling.
TEST_F(FailFilePay, FailureToPayRatesAndTheCeiling) {
    // The ceiling is 25% of 1,000, or 250. The higher rate applies to months that begin on or
    // after its start date: 9/1/2010 leaves five months, 4/16 to 8/16, at 0.5%. They use 2.5%, and
    // of the 22.5% left only 22 whole months at 1% fit, so the total is 25 + 220 = 245.
    struct Case {
        const char* name;
        bool increased;
        Date start;     // of the increased rate
        int halfMonths; // months at 0.5%
        int fullMonths; // then months at 1%
        const char* total;
    } cases[] = {
        {"no increased rate, 50 months at most", false, EmptyDate, 50, 0, "250"},
        {"increased rate from month 0", true, EmptyDate, 0, 25, "250"},
        {"increased rate from the due date", true, D(4, 15, 2010), 0, 25, "250"},
        {"increased rate after five months", true, D(9, 1, 2010), 5, 22, "245"},
        {"increased rate after forty months", true, D(8, 1, 2013), 40, 5, "250"},
    };
    for (const auto& t : cases) {
        ResetFailFilePay();
        // The stop date lies more than 80 months after the due date, so it is the ceiling that
        // ends each table.
        FtoCase k(D(4, 15, 2010), "1000", D(12, 31, 2016));
        k.payLate(D(12, 31, 2016));
        k.c.FtoP6651d1 = toFlag(t.increased);
        k.c.FtoP6651d1Start = t.start;
        k.run();
        ASSERT_EQ(gFailFilePay.size(), static_cast<std::size_t>(t.halfMonths + t.fullMonths)) << t.name;
        for (int i = 0; i < t.halfMonths + t.fullMonths; ++i) {
            EXPECT_EQ(gFailFilePay[i].FtoPRate, i < t.halfMonths ? 0.005f : 0.01f)
                << t.name << " month " << i;
            EXPECT_EQ(gFailFilePay[i].FtoPPen, i < t.halfMonths ? Cy("5") : Cy("10"))
                << t.name << " month " << i;
        }
        EXPECT_EQ(k.totalFtoP(), Cy(t.total)) << t.name;
    }
}

// The increased rate from every month of the table: the 0.5% months before it count toward
// the 25% ceiling, so the 1% months stop at the last whole percent that still fits (24.5% in
// all after an odd number of them), and a month at 0 is followed by no other.
TEST_F(FailFilePay, IncreasedRateFromEachMonthStaysUnderTheCeiling) {
    for (int half = 0; half < kFtoMonths; ++half) {
        ResetFailFilePay();
        FtoCase k(D(4, 15, 2010), "1000", D(12, 31, 2016));
        k.payLate(D(12, 31, 2016));
        k.c.FtoP6651d1 = kTrue;
        // Falls exactly on the computation date of a month, and that month already bears 1%.
        k.c.FtoP6651d1Start = AddMonths(D(4, 16, 2010), half);
        k.run();
        // Counted in half percents, of which 50 make the ceiling: a month at 0.5% uses one and a
        // month at 1% uses two. With half = 48 one full month fits, 240 + 10 = 250. With half = 49
        // the division gives 0 and the total stays at 245.
        const int full = std::min(kFtoMonths - half, (50 - half) / 2);
        ASSERT_EQ(gFailFilePay.size(), static_cast<std::size_t>(half + full)) << half;
        for (int i = 0; i < half + full; ++i)
            ASSERT_EQ(gFailFilePay[i].FtoPRate, i < half ? 0.005f : 0.01f) << half << " month " << i;
        EXPECT_EQ(k.totalFtoP(), Cy("5") * half + Cy("10") * full) << half;
        EXPECT_LE(k.totalFtoP(), Cy("250")) << half;
        EXPECT_GE(k.totalFtoP(), Cy("245")) << half;
    }
}

TEST_F(FailFilePay, PaymentsLowerTheNetUnpaidTaxFromTheNextMonth) {
    FtoCase k(D(4, 15, 2019), "1000", D(12, 31, 2019));
    k.payment(D(5, 10, 2019), "100"); // inside month 1
    k.payment(D(6, 16, 2019), "300"); // on month 2's computation date: month 3
    k.payment(D(8, 1, 2019), "800");  // overpaid from month 5 on
    k.payLate(D(12, 31, 2019));
    k.run();
    // A payment lowers only the months that begin after its date. The 300 paid on 6/16 leaves that
    // day's month at 900 and first shows on 7/16 as 600. The 800 of 8/1 leaves nothing to charge
    // from 8/16 on, so the table ends after four rows although the stop date is in December.
    ASSERT_EQ(gFailFilePay.size(), 4u);
    const char* unpaid[] = {"1000", "900", "900", "600"};
    const char* pen[] = {"5", "4.50", "4.50", "3"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gFailFilePay[i].NetUnpaidTax, Cy(unpaid[i])) << i;
        EXPECT_EQ(gFailFilePay[i].FtoPPen, Cy(pen[i])) << i;
    }
    EXPECT_EQ(gFailFilePay[3].CompDate, D(7, 16, 2019));
}

TEST_F(FailFilePay, OverpaymentCountsAsNothingUnpaid) {
    // Failure to pay on: a negative balance is raised to 0, so the month has no penalty,
    // but the rate still counts toward the ceiling.
    FtoCase k(D(4, 15, 2019), "10000", D(12, 31, 2019));
    k.payment(D(4, 20, 2019), "15000");
    k.payLate(D(12, 31, 2019));
    k.fileLate(D(4, 15, 2019), D(8, 1, 2019), D(12, 31, 2019));
    k.run();
    ASSERT_EQ(gFailFilePay.size(), 4u);
    EXPECT_EQ(gFailFilePay[0].FtoPPen, Cy("50"));
    EXPECT_EQ(gFailFilePay[0].NetFtoF, Cy("450"));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(gFailFilePay[i].NetUnpaidTax, Cy("0"));
        EXPECT_EQ(gFailFilePay[i].FtoPRate, 0.005f);
        EXPECT_EQ(gFailFilePay[i].FtoPPen, Cy("0"));
        // The failure to file base stays at the 10,000 owed on the due date, whatever is paid
        // later. With no failure to pay penalty to take off, the full 5% remains.
        EXPECT_EQ(gFailFilePay[i].NetFtoF, Cy("500"));
    }
}

TEST_F(FailFilePay, WithoutFailureToPayTheUnpaidTaxMayBeNegative) {
    FtoCase k(D(4, 15, 2019), "10000", D(12, 31, 2019));
    k.payment(D(4, 20, 2019), "15000");
    k.fileLate(D(4, 15, 2019), D(8, 1, 2019), D(12, 31, 2019));
    k.run();
    ASSERT_EQ(gFailFilePay.size(), 4u);
    EXPECT_EQ(gFailFilePay[0].NetUnpaidTax, Cy("10000"));
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            // Here 10,000 less 15,000 stays negative, because the balance is raised to 0 only when
            // failure to pay is being charged. The failure to file penalty does not depend on it.
            EXPECT_EQ(gFailFilePay[i].NetUnpaidTax, Cy("-5000"));
        }
        EXPECT_EQ(gFailFilePay[i].FtoPRate, 0.0f);
        EXPECT_EQ(gFailFilePay[i].FtoPPen, Cy("0"));
        EXPECT_EQ(gFailFilePay[i].NetFtoF, Cy("500"));
    }
    EXPECT_TRUE(k.points("FPP ").empty());
}

TEST_F(FailFilePay, FailureToPayPointsAroundTheAssessment) {
    // Assessed before the first month: the first point carries 0, every month follows.
    FtoCase k(D(4, 15, 2019), "1000", D(7, 31, 2019));
    k.payLate(D(4, 1, 2019));
    k.run();
    auto fpp = k.points("FPP ");
    // One point on the assessment date plus one for each of the months 4/16, 5/16, 6/16 and 7/16.
    // The first is made even though no month has begun by then.
    ASSERT_EQ(fpp.size(), 5u);
    EXPECT_EQ(fpp[0].PtDate, D(4, 1, 2019));
    EXPECT_EQ(fpp[0].Penalty, Cy("0"));
    EXPECT_EQ(fpp[1].PtDate, D(4, 16, 2019));
    EXPECT_EQ(fpp[4].PtDate, D(7, 16, 2019));
    EXPECT_EQ(fpp[4].Penalty, Cy("5"));
}

TEST_F(FailFilePay, PayrollBaseIsTheTaxDueByTheDueDate) {
    FtoCase k(D(4, 30, 2019), "0", D(12, 31, 2019));
    k.c.PayrollTax = kTrue;
    k.point("PR Liability", "DDD ", D(2, 15, 2019), Cy("2000"));
    k.point("PR Liability", "DDD ", D(1, 15, 2019), Cy("3000"));
    k.point("T/R due next day", "PRD ", D(4, 30, 2019), Currency());
    k.point("PR Liability", "DDD ", D(5, 10, 2019), Cy("1000")); // after the due date
    k.fileLate(D(4, 30, 2019), D(8, 20, 2019), D(8, 20, 2019));
    k.run();
    // The base adds up the liabilities dated up to 4/30, 2,000 + 3,000, whatever order they were
    // entered in, and leaves out the 1,000 of 5/10. At 5% that is 250 for each of the four months
    // that begin on the first of May to August.
    EXPECT_EQ(GetFtoFBase(k.c, k.tl), Cy("5000"));
    ASSERT_EQ(gFailFilePay.size(), 4u);
    for (const auto& m : gFailFilePay)
        EXPECT_EQ(m.GrossFtoF, Cy("250"));
    EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("1000"));
}

TEST_F(FailFilePay, PayrollCaseGetsNoMinimum) {
    FtoCase k(D(4, 30, 2019), "0", D(12, 31, 2019));
    k.c.PayrollTax = kTrue;
    k.point("PR Liability", "DDD ", D(1, 15, 2019), Cy("50"));
    k.fileLate(D(4, 30, 2019), D(7, 29, 2019), D(8, 1, 2019)); // 90 days late
    k.run();
    // Three months at 5% of 50 are 7.50. In a case without payroll tax, a return 90 days late
    // would be raised to the minimum, here limited to the tax of 50.
    EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("7.50"));
    EXPECT_EQ(k.totalNetFtoF(), Cy("7.50"));
}

// A return filed 61 days after its extended due date with $50.00 of failure to file penalty.
TEST_F(FailFilePay, MinimumPenaltyByYearDue) {
    struct Case {
        int year;
        const char* minimum;
    } cases[] = {{2007, "100"}, {2008, "100"}, {2009, "135"}, {2015, "135"},
                 {2016, "205"}, {2017, "205"}, {2018, "210"}, {2019, "210"}};
    for (const auto& t : cases) {
        // Sixty days late is the last day without the minimum. Both filing dates give two months
        // at 5% of 500, or 50, so any difference comes from the minimum alone.
        for (int late : {60, 61}) {
            ResetFailFilePay();
            Date due = D(4, 15, t.year);
            FtoCase k(due, "500", due + 400);
            k.fileLate(due, due + late, due + late);
            k.run();
            ASSERT_EQ(gFailFilePay.size(), 2u) << t.year;
            Currency expected = late == 61 ? Cy(t.minimum) : Cy("50");
            EXPECT_EQ(k.points("FFP ")[0].Penalty, expected) << t.year << " " << late;
            // The table shows the same total: on the first month, the second none.
            EXPECT_EQ(gFailFilePay[0].NetFtoF, late == 61 ? Cy(t.minimum) : Cy("25")) << t.year;
            EXPECT_EQ(gFailFilePay[1].NetFtoF, late == 61 ? Cy("0") : Cy("25")) << t.year;
            EXPECT_EQ(k.totalNetFtoF(), expected) << t.year;
        }
        // Asked for the last day of the year as well, since the amount goes by the year due and
        // not by the day.
        EXPECT_EQ(FtoFMinimum(D(12, 31, t.year)), Cy(t.minimum)) << t.year;
    }
}

// No minimum for a return due, with its extension (the due date when there is none), on or
// before 12/31/1982. 270.00 of tax filed 96 days after the due date, or after its extension,
// bears 4 months at 5%: 54.00.
TEST_F(FailFilePay, NoMinimumForReturnsDueBefore1983) {
    // The last two rows share a due date in 1982 and differ only in the extension. The one that
    // runs into 1983 brings the minimum of 100, so the extended date decides.
    struct Case {
        Date due, ext;
        const char* penalty;
    } cases[] = {{D(4, 15, 1970), EmptyDate, "54"},       {D(12, 31, 1982), EmptyDate, "54"},
                 {D(1, 1, 1983), EmptyDate, "100"},       {D(12, 31, 1982), 0, "54"},
                 {D(4, 15, 1982), D(10, 15, 1982), "54"}, {D(4, 15, 1982), D(1, 15, 1983), "100"}};
    for (const auto& t : cases) {
        SCOPED_TRACE(FormatShortDate(t.due) + " " + FormatShortDate(t.ext));
        ResetFailFilePay();
        // Works out the date the calculation should use when no extension is set, by EmptyDate or
        // by 0, so that each row is filed 96 days after the date that counts.
        const Date ext = t.ext == EmptyDate || t.ext == 0 ? t.due : t.ext;
        FtoCase k(t.due, "270", t.due + 800);
        k.fileLate(t.ext, ext + 96, ext + 96);
        k.run();
        EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy(t.penalty));
        EXPECT_EQ(k.totalNetFtoF(), Cy(t.penalty));
    }
}

TEST_F(FailFilePay, MinimumIsNeverAboveTheTax) {
    FtoCase k(D(4, 15, 2016), "80", D(12, 31, 2016));
    k.fileLate(D(4, 15, 2016), D(4, 15, 2016) + 90, D(8, 1, 2016));
    k.run();
    ASSERT_EQ(gFailFilePay.size(), 3u);
    // Three months at 5% of 80 would be 12. The minimum for 2016 is 205, but it is cut to the tax
    // of 80 and shown whole on the first month, with the other rows set to 0 so that the table
    // still adds up to the point.
    EXPECT_EQ(gFailFilePay[0].NetFtoF, Cy("80"));
    EXPECT_EQ(gFailFilePay[1].NetFtoF, Cy("0"));
    EXPECT_EQ(gFailFilePay[2].NetFtoF, Cy("0"));
    EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("80"));
}

// The failure to pay penalty of a month larger than its failure to file penalty: here the
// net unpaid tax ($20,100.00) is far above the failure to file base ($100.00).
TEST_F(FailFilePay, NetFailureToFileIsNeverNegative) {
    FtoCase k(D(4, 15, 2019), "100", D(12, 31, 2019));
    k.charge(D(4, 15, 2019), "20000");
    k.payLate(D(12, 31, 2019));
    // Filed 35 days late, so no minimum covers up the result. Month 0 bears 0.5% of 20,100, or
    // 100.50, against 5% of 100, or 5, and the difference is held at 0.
    k.fileLate(D(4, 15, 2019), D(5, 20, 2019), D(12, 31, 2019));
    k.run();
    ASSERT_EQ(gFailFilePay.size(), 9u);
    EXPECT_EQ(gFailFilePay[0].FtoPPen, Cy("100.50"));
    EXPECT_EQ(gFailFilePay[0].GrossFtoF, Cy("5"));
    for (const auto& m : gFailFilePay)
        EXPECT_EQ(m.NetFtoF, Cy("0"));
    EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("0"));
}

TEST_F(FailFilePay, MinimumWithNoMonthOfNetFailureToFileGoesOnThePointOnly) {
    FtoCase k(D(4, 15, 2019), "100", D(12, 31, 2019));
    k.charge(D(4, 15, 2019), "20000");
    k.payLate(D(12, 31, 2019));
    k.fileLate(D(4, 15, 2019), D(4, 15, 2019) + 90, D(12, 31, 2019));
    k.run();
    for (const auto& m : gFailFilePay)
        EXPECT_EQ(m.NetFtoF, Cy("0"));
    // The minimum, cut to the tax of 100, goes on the point alone. Here the table total stays 0
    // and the two do not agree.
    EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("100"));
}

TEST_F(FailFilePay, StopDateOnOrBeforeTheDueDateChargesNothing) {
    for (int before : {0, 10}) {
        ResetFailFilePay();
        Date due = D(4, 15, 2019);
        FtoCase k(due, "1000", due - before);
        k.payLate(due + 30);
        k.fileLate(due, due, due + 30);
        k.run();
        // Month 0 begins on the day after the due date, so a stop date on the due date is reached
        // before any month. The FPP and FFP points are made all the same, with penalties of 0.
        EXPECT_TRUE(gFailFilePay.empty()) << before;
        auto fpp = k.points("FPP ");
        ASSERT_EQ(fpp.size(), 1u);
        EXPECT_EQ(fpp[0].Penalty, Cy("0"));
        EXPECT_EQ(k.points("FFP ")[0].Penalty, Cy("0"));
    }
    // One day later, month 0 is charged.
    FtoCase k(D(4, 15, 2019), "1000", D(4, 16, 2019));
    k.payLate(D(5, 1, 2019));
    k.run();
    ASSERT_EQ(gFailFilePay.size(), 1u);
    EXPECT_EQ(gFailFilePay[0].FtoPPen, Cy("5"));
}

TEST_F(FailFilePay, UnsetExtendedDueDateIsTheDueDate) {
    for (Date ext : {EmptyDate, 0.0}) {
        ResetFailFilePay();
        // Filed 16 days late: not late enough for the minimum.
        FtoCase k(D(4, 15, 2019), "500", D(12, 31, 2019));
        k.fileLate(ext, D(5, 1, 2019), D(9, 1, 2019));
        k.run();
        ASSERT_EQ(gFailFilePay.size(), 1u) << ext;
        EXPECT_EQ(gFailFilePay[0].CompDate, D(4, 16, 2019));
        auto ffp = k.points("FFP ");
        ASSERT_EQ(ffp.size(), 1u);
        EXPECT_EQ(ffp[0].Penalty, Cy("25")) << ext;
        EXPECT_EQ(ffp[0].PtDate, D(4, 15, 2019)) << ext;
        Date assess = D(9, 1, 2019);
        // With no extension the interest also starts on the due date, not on the assessment date
        // passed in.
        EXPECT_EQ(GetFailToFileIntStart(k.c, assess), D(4, 15, 2019));
    }
}

TEST_F(FailFilePay, FailureToFileInterestStart) {
    struct Case {
        Date ext, assess, start;
    } cases[] = {
        {D(7, 18, 1984), D(8, 1, 1984), D(7, 19, 1984)},  {D(7, 18, 1984), D(6, 1, 1984), D(6, 1, 1984)},
        {D(7, 18, 1984), D(7, 19, 1984), D(7, 19, 1984)}, {D(7, 19, 1984), D(6, 1, 1984), D(7, 19, 1984)},
        {D(7, 19, 1984), D(8, 1, 1984), D(7, 19, 1984)},  {D(10, 15, 2016), D(1, 1, 2017), D(10, 15, 2016)},
    };
    // An extended due date up to 7/18/1984 gives the earlier of the assessment date and 7/19/1984:
    // assessed on 8/1 it starts on 7/19, assessed on 6/1 it starts on 6/1. From 7/19/1984 on, the
    // extended due date itself is the start, even when the assessment came before it.
    for (const auto& t : cases) {
        FtoCase k(D(4, 15, 1984), "100", D(12, 31, 1985));
        k.c.ExtDueDate = t.ext;
        Date assess = t.assess;
        EXPECT_EQ(GetFailToFileIntStart(k.c, assess), t.start)
            << FormatMMDDYYYY(t.ext) << " " << FormatMMDDYYYY(t.assess);
    }
}

TEST_F(FailFilePay, EveryRunStartsFromAnEmptyTable) {
    FtoCase k = workedExample();
    k.run();
    ASSERT_FALSE(gFailFilePay.empty());
    // A later case whose table has no month with a penalty leaves none of the earlier one.
    FtoCase none(D(4, 15, 2019), "0", D(12, 31, 2019));
    none.payLate(D(12, 31, 2019));
    // No tax means no month with a penalty and so no row to write. The table is empty only because
    // the run clears it first.
    none.run();
    EXPECT_TRUE(gFailFilePay.empty());

    k.run();
    ASSERT_FALSE(gFailFilePay.empty());
    ResetFailFilePay();
    EXPECT_TRUE(gFailFilePay.empty());

    k.run();
    ASSERT_FALSE(gFailFilePay.empty());
    // ResetGlobals has to empty this table too, along with the rest of the global state.
    ResetGlobals();
    EXPECT_TRUE(gFailFilePay.empty());
}

// $10,000.00 due 4/15/2019, failure to file alone, so that the month's net is its gross: the
// months fall on the 16th from 4/16/2019, and each month that counts is 5% of the initial
// balance, $500.00, at most five of them. A month counts when its date is on or after the
// extended due date, on or before the filing date and on or before the stop date; so the
// expected totals are $500.00 times the months counted by hand from those three dates.
TEST_F(FailFilePay, FailureToFileMonthsAtTheEdgesOfTheirDates) {
    struct Case {
        const char* name;
        Date ext, filed, stop;
        int months;
        Date first; // the first month counted
    } cases[] = {
        {"extended to a month's date", D(6, 16, 2019), D(9, 20, 2019), D(12, 31, 2019), 4, D(6, 16, 2019)},
        {"extended to the day before", D(6, 15, 2019), D(9, 20, 2019), D(12, 31, 2019), 4, D(6, 16, 2019)},
        {"extended to the day after", D(6, 17, 2019), D(9, 20, 2019), D(12, 31, 2019), 3, D(7, 16, 2019)},
        {"filed on a month's date", D(6, 16, 2019), D(9, 16, 2019), D(12, 31, 2019), 4, D(6, 16, 2019)},
        {"filed the day before", D(6, 16, 2019), D(9, 15, 2019), D(12, 31, 2019), 3, D(6, 16, 2019)},
        {"stopped on a month's date", D(6, 16, 2019), D(12, 31, 2019), D(8, 16, 2019), 3, D(6, 16, 2019)},
        {"five months at most", D(6, 16, 2019), D(12, 31, 2019), D(12, 31, 2019), 5, D(6, 16, 2019)},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        ResetFailFilePay();
        FtoCase k(D(4, 15, 2019), "10000", t.stop);
        k.fileLate(t.ext, t.filed, t.stop);
        k.run();
        ASSERT_EQ(gFailFilePay.size(), static_cast<std::size_t>(t.months));
        EXPECT_EQ(gFailFilePay[0].CompDate, t.first);
        for (const auto& m : gFailFilePay)
            EXPECT_EQ(m.NetFtoF, Cy("500"));
        auto ffp = k.points("FFP ");
        ASSERT_EQ(ffp.size(), 1u);
        EXPECT_EQ(ffp[0].Penalty, Cy("500") * t.months);
        EXPECT_EQ(ffp[0].PtDate, t.ext); // interest on it from the extended due date
    }
}

// $10,000.00 due 4/15/2019, stopped 12/31/2019, failure to pay alone: nine months, 4/16 to
// 12/16/2019, each 0.5% of $10,000.00, $50.00 (the Single 0.005 gives 49.99999888, which
// converts to 50.0000). The months dated on or before the assessment date enter the balance
// in one point on that date, so that point carries $50.00 times those months counted by hand;
// every later month follows as its own point.
TEST_F(FailFilePay, FailureToPayMonthOnTheAssessmentDate) {
    struct Case {
        const char* name;
        Date assess;
        int assessed; // months in the assessment's point
    } cases[] = {
        {"assessed on month 3's date", D(7, 16, 2019), 4},
        {"assessed the day before", D(7, 15, 2019), 3},
        {"assessed the day after", D(7, 17, 2019), 4},
        {"assessed on the first month's date", D(4, 16, 2019), 1},
        {"assessed on the last month's date", D(12, 16, 2019), 9},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        ResetFailFilePay();
        FtoCase k(D(4, 15, 2019), "10000", D(12, 31, 2019));
        k.payLate(t.assess);
        k.run();
        ASSERT_EQ(gFailFilePay.size(), 9u);
        auto fpp = k.points("FPP ");
        ASSERT_EQ(fpp.size(), static_cast<std::size_t>(1 + 9 - t.assessed));
        EXPECT_EQ(fpp[0].PtDate, t.assess);
        EXPECT_EQ(fpp[0].Penalty, Cy("50") * t.assessed);
        for (std::size_t i = 1; i < fpp.size(); ++i) {
            EXPECT_EQ(fpp[i].PtDate, AddMonths(D(4, 16, 2019), t.assessed + static_cast<int>(i) - 1)) << i;
            EXPECT_EQ(fpp[i].Penalty, Cy("50")) << i;
        }
    }
}
