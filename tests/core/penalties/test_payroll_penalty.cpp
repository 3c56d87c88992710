/*
 * Checks how payroll payments are spread over deposits, what rate each resulting slice gets, and
 * how the slices end up on the engine's time line. Tests fill gDeps, gPmts and gInit first; the
 * first group then compares the penalty rows themselves, and the second runs GetInterest and picks
 * points out by tag. A case that calls ResetGlobals has to set the stop date again before
 * calculating. Dates are written month, day, year.
 */
#include "payroll_fixture.h"
#include "tests/rate_fixture.h"

#include "engine/interest.h"
#include "engine/time_line.h"
#include "penalties/penalty_points.h"

#include <string>
#include <vector>

using namespace payrolltest;

namespace {

// One expected row: BegBal, PmtApplied, PmtDate, DaysLate, Remaining, Rate, PenBase, Penalty.
struct Row {
    const char* begBal;
    const char* applied;
    Date pmtDate;
    // Counted from the deposit's due date and negative when the payment came early.
    Long daysLate;
    const char* remaining;
    // Compared for exact equality, so the expected values need the f suffix: 0.02 as a double is
    // not equal to 0.02f.
    Single rate;
    // The part a payment covered, or the whole balance when no payment is left and the row runs to
    // the stop date.
    const char* penBase;
    const char* penalty;
};

void expectRows(const PRPenTbl& t, const std::vector<Row>& rows) {
    // Leaves this helper, not the calling test, when the counts differ, and so keeps the loop from
    // reading past the shorter table.
    ASSERT_EQ(t.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const auto& r = t[static_cast<long long>(i)];
        EXPECT_EQ(r.BegBal, M(rows[i].begBal));
        EXPECT_EQ(r.PmtApplied, M(rows[i].applied));
        EXPECT_EQ(r.PmtDate, rows[i].pmtDate);
        EXPECT_EQ(r.DaysLate, rows[i].daysLate);
        EXPECT_EQ(r.Remaining, M(rows[i].remaining));
        EXPECT_EQ(r.Rate, rows[i].rate);
        EXPECT_EQ(r.PenBase, M(rows[i].penBase));
        EXPECT_EQ(r.Penalty, M(rows[i].penalty));
    }
}

using PayrollPenalty = PayrollTest;

// From 4/15 to the stop date of 12/31/2010 is 260 days, well into the 10% tier, so 1000 gives 100.
// The assessment date of 5/1 plays no part in the row.
TEST_F(PayrollPenalty, UnpaidDepositRunsToTheStopDate) {
    addDeposit(D(4, 15, 2010), "1000", kFalse, D(5, 1, 2010));
    PRPenTbl t = table();
    expectRows(t, {{"1000", "0", D(12, 31, 2010), 260, "1000", 0.10f, "1000", "100"}});
    EXPECT_EQ(t[0].DueDate, D(4, 15, 2010));
    EXPECT_EQ(t[0].Severe, kFalse);
}

// The payment fills the first deposit with 600, 5 days late at 2% for 12, and its remaining 400
// goes to the second, which is not due for another 26 days and so costs nothing.
TEST_F(PayrollPenalty, OnePaymentSpreadOverTwoDeposits) {
    addDeposit(D(1, 15, 2010), "600");
    addDeposit(D(2, 15, 2010), "400");
    addPayment(D(1, 20, 2010), "1000");
    expectRows(table(), {{"600", "600", D(1, 20, 2010), 5, "0", 0.02f, "600", "12"},
                         {"400", "400", D(1, 20, 2010), -26, "0", 0.0f, "400", "0"}});
}

// The earlier payment does not go first because it is earlier; its place in gPmts decides. Sorting
// the list by date before the calculation would change the rows.
TEST_F(PayrollPenalty, PaymentsApplyInStoredOrderNotDateOrder) {
    addDeposit(D(3, 15, 2010), "1000");
    addPayment(D(3, 25, 2010), "300");
    addPayment(D(3, 17, 2010), "700");
    expectRows(table(), {{"1000", "300", D(3, 25, 2010), 10, "700", 0.05f, "300", "15"},
                         {"700", "700", D(3, 17, 2010), 2, "0", 0.02f, "700", "14"}});
    // Exchanges the records in place to show that nothing but the stored order changed. The same
    // slices come out in the other order, with the balances recalculated.
    std::swap(gPmts[0], gPmts[1]);
    expectRows(table(), {{"1000", "700", D(3, 17, 2010), 2, "300", 0.02f, "700", "14"},
                         {"300", "300", D(3, 25, 2010), 10, "0", 0.05f, "300", "15"}});
}

// One deposit can give two rows. The 700 covers 500 and then 200 of the second deposit; the 300
// left over starts a new row that runs 44 days to the stop date, and the third deposit follows it
// there.
TEST_F(PayrollPenalty, PaymentsRunOutAndTheRestGoesToTheStopDate) {
    // Places the last deposit 16 days before the stop date, the first day of the 10% tier.
    gInit.StopPt.PtDate = D(3, 31, 2010);
    addDeposit(D(1, 15, 2010), "500");
    addDeposit(D(2, 15, 2010), "500");
    addDeposit(D(3, 15, 2010), "250");
    addPayment(D(1, 20, 2010), "700");
    expectRows(table(), {{"500", "500", D(1, 20, 2010), 5, "0", 0.02f, "500", "10"},
                         {"500", "200", D(1, 20, 2010), -26, "300", 0.0f, "200", "0"},
                         {"300", "0", D(3, 31, 2010), 44, "300", 0.10f, "300", "30"},
                         {"250", "0", D(3, 31, 2010), 16, "250", 0.10f, "250", "25"}});
}

// Up to day 0 there is no penalty, days 1 to 5 take 2%, days 6 to 15 take 5% and later days 10%. A
// severe deposit takes 15% from day 1, whatever the delay.
TEST_F(PayrollPenalty, TiersAndTheirDayBoundaries) {
    struct Case {
        int days;
        Flag severe;
        Single rate;
        const char* penalty;
    } cases[] = {
        {-3, kFalse, 0.0f, "0"},    {0, kFalse, 0.0f, "0"},      {1, kFalse, 0.02f, "20"},
        {5, kFalse, 0.02f, "20"},   {6, kFalse, 0.05f, "50"},    {15, kFalse, 0.05f, "50"},
        {16, kFalse, 0.10f, "100"}, {400, kFalse, 0.10f, "100"}, {0, kTrue, 0.0f, "0"},
        {1, kTrue, 0.15f, "150"},   {6, kTrue, 0.15f, "150"},    {16, kTrue, 0.15f, "150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("days " + std::to_string(c.days) + " severe " + std::to_string(c.severe));
        // Drops the previous case's deposit and payment, which would otherwise add rows, and the
        // stop date with them.
        ResetGlobals();
        gInit.StopPt.PtDate = D(12, 31, 2012);
        addDeposit(D(6, 1, 2010), "1000", c.severe);
        // A date is a count of days, so adding the case's number gives the payment date directly.
        addPayment(D(6, 1, 2010) + c.days, "1000");
        PRPenTbl t = table();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].DaysLate, c.days);
        EXPECT_EQ(t[0].Rate, c.rate);
        EXPECT_EQ(t[0].Penalty, M(c.penalty));
        EXPECT_EQ(t[0].Severe, c.severe);
    }
}

// A payment with a tax part of 0 or less gives no row and takes nothing away: the -50 does not
// raise what is owed. The first one that counts is 3 days late, so 100 at 2% gives 2.
TEST_F(PayrollPenalty, OnlyTheTaxPartPaysAndPaymentsWithoutOneArePassedOver) {
    addDeposit(D(1, 15, 2010), "100");
    addPayment(D(1, 10, 2010), "0");
    addPayment(D(1, 11, 2010), "-50");
    addPayment(D(1, 18, 2010), "5000"); // far more than the deposits: the rest stays unapplied
    // An interest part on the same payment must not change the row.
    gPmts[2].ToInt = M("70");
    expectRows(table(), {{"100", "100", D(1, 18, 2010), 3, "0", 0.02f, "100", "2"}});
}

// Even a deposit of 0 gets a row. It borrows the date of the next payment, 36 days late, but
// leaves the payment's 100 whole for the second deposit. The 10% rate is recorded and yields
// nothing on a base of 0.
TEST_F(PayrollPenalty, ZeroDepositTakesTheNextPaymentDateWithoutUsingIt) {
    addDeposit(D(1, 15, 2010), "0");
    addDeposit(D(2, 15, 2010), "100");
    addPayment(D(2, 20, 2010), "100");
    expectRows(table(), {{"0", "0", D(2, 20, 2010), 36, "0", 0.10f, "0", "0"},
                         {"100", "100", D(2, 20, 2010), 5, "0", 0.02f, "100", "2"}});
    // With no payment left it takes the stop date.
    ResetGlobals();
    gInit.StopPt.PtDate = D(12, 31, 2010);
    addDeposit(D(1, 15, 2010), "0");
    expectRows(table(), {{"0", "0", D(12, 31, 2010), 350, "0", 0.10f, "0", "0"}});
}

// The product is first rounded to four decimals and then to cents, a tie going to the even digit
// both times. Rounding 0.01495 straight to cents would give 0.01 instead of 0.02. Negative amounts
// round as the mirror image of positive ones.
TEST_F(PayrollPenalty, PenaltyRoundsTwiceHalfToEven) {
    struct Case {
        const char* base;
        Single rate;
        const char* penalty;
    } cases[] = {
        {"1234.25", 0.02f, "24.68"}, // 24.6850 to cents: to even
        {"0.7475", 0.02f, "0.02"},   // 0.01495 -> 0.0150 -> 0.02: both steps count
        {"0.7425", 0.02f, "0.01"},   // 0.01485 -> 0.0148 -> 0.01
        {"1234.35", 0.10f, "123.44"}, {"-0.7475", 0.02f, "-0.02"}, {"333.33", 0.15f, "50.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PRPenalty(M(c.base), c.rate), M(c.penalty)) << c.base;
}

TEST_F(PayrollPenalty, UnsetAndEarlyDatesDoNotOverflow) {
    // A due date of 0 (an invalid date typed) and an unset one lie more than 32767 days before
    // a 2010 payment; an unset payment date lies more than 32767 days before 2010.
    addDeposit(0, "100");
    // The first payment of 200 covers this deposit and the one before it; the third is paid by the
    // payment without a date.
    addDeposit(EmptyDate, "100");
    addDeposit(D(1, 15, 2010), "100");
    addPayment(D(1, 20, 2010), "200");
    addPayment(EmptyDate, "100");
    PRPenTbl t = table();
    ASSERT_EQ(t.size(), 3u);
    // With a due date of 0 the days late equal the payment date's own day number.
    EXPECT_EQ(t[0].DaysLate, static_cast<Long>(D(1, 20, 2010)));
    EXPECT_EQ(t[0].Rate, 0.10f);
    EXPECT_EQ(t[1].DaysLate, static_cast<Long>(D(1, 20, 2010) - EmptyDate));
    EXPECT_EQ(t[1].Penalty, M("10"));
    EXPECT_EQ(t[2].PmtDate, EmptyDate);
    // An unset payment date lies far before the due date, so the difference is a large negative
    // number and the rate is 0.
    EXPECT_EQ(t[2].DaysLate, static_cast<Long>(EmptyDate - D(1, 15, 2010)));
    EXPECT_EQ(t[2].Penalty, M("0"));
    // 10% of 100 for each of the first two deposits and nothing for the third.
    EXPECT_EQ(PRPenTotal(t), M("20"));
}

// The arrays can be longer than their counts, so the calculation must stop at the count and never
// at the array's size.
TEST_F(PayrollPenalty, ReadsExactlyTheCountedDeposits) {
    // An empty list holds its placeholder; even a placeholder with an amount is no deposit.
    gDeps[0].ReqDeposit = M("500");
    gDeps[0].DueDate = D(1, 1, 2010);
    addPayment(D(1, 20, 2010), "100");
    EXPECT_EQ(table().size(), 0u);
    // Payments too: only the counted ones.
    addDeposit(D(1, 15, 2010), "100");
    // Appended to the array directly, so the count stays at 1. This payment was made on the due
    // date and would have covered the deposit if it were read.
    gPmts.push_back(gPmts[0]);
    gPmts[1].PmtDate = D(1, 15, 2010);
    // Leaves the one counted payment with nothing for tax, so the deposit runs unpaid to the stop
    // date, 350 days away.
    gPmts[0].ToTax = M("0");
    expectRows(table(), {{"100", "0", D(12, 31, 2010), 350, "100", 0.10f, "100", "10"}});
}

// The table is rebuilt on each call and the payments are only read. If rows were appended there
// would be more than two, and if the payment were used up in place the second call would find
// nothing to apply.
TEST_F(PayrollPenalty, CallsAreIndependentOfEachOther) {
    addDeposit(D(1, 15, 2010), "600");
    addDeposit(D(2, 15, 2010), "400");
    addPayment(D(1, 20, 2010), "1000");
    const std::vector<PmtRec> before(gPmts.begin(), gPmts.end());
    PRPenTbl t;
    t.push_back(PRPenTblElement{}); // stale rows are not kept
    t.push_back(PRPenTblElement{});
    t.push_back(PRPenTblElement{});
    CalcUSPRPen(t, gPmts);
    CalcUSPRPen(t, gPmts);
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(PRPenTotal(t), M("12"));
    EXPECT_EQ(gPmts[0].ToTax, before[0].ToTax);
}

// The engine's payroll points, through a whole engine run.
class PayrollPoints : public PayrollTest {
  protected:
    // The engine needs interest rates as well as a due date and a starting date, which the row
    // tests do without. The rates must span the whole of 2010.
    void SetUp() override {
        PayrollTest::SetUp();
        for (const RateRec& r : testrates::quarterly(2009, 2011, 4, 0.04f))
            gRates.push_back(r);
        gInit.DueDate = D(1, 31, 2010);
        gInit.StartPt.PtDate = D(1, 1, 2010);
    }
    // Works on copies because GetInterest takes its arguments in a form it can change; gInit and
    // gPmts stay as the test set them. Only the counted payments are copied, and the charges are
    // left empty.
    TimeLine run() {
        InitRec copy = gInit;
        VbList<PmtRec> pmts;
        for (Integer i = 0; i < gInit.nPmts; ++i)
            pmts.push_back(gPmts[i]);
        VbList<ChrgRec> chrgs;
        DetailLines lines;
        TimeLine tl;
        GetInterest(copy, lines, tl, pmts, chrgs);
        return tl;
    }
    // The result points into the time line passed in, so that time line has to be kept in a
    // variable for as long as the points are used. Tags are four characters long, including the
    // trailing blank.
    static std::vector<const TLPoint*> withTag(const TimeLine& tl, const char* tag) {
        std::vector<const TLPoint*> out;
        for (const auto& p : tl)
            if (p.Tag == tag) out.push_back(&p);
        return out;
    }
};

// One deposit gives two points: the liability on the due date, carrying tax and no penalty, and
// the penalty on the assessment date, carrying no tax. Unpaid until the stop date, 1000 falls in
// the 10% tier.
TEST_F(PayrollPoints, LiabilityAndPenaltyPointsOfOneDeposit) {
    addDeposit(D(4, 15, 2010), "1000", kFalse, D(6, 1, 2010));
    TimeLine tl = run();
    auto ddd = withTag(tl, "DDD ");
    auto pdp = withTag(tl, "PDP ");
    ASSERT_EQ(ddd.size(), 1u);
    ASSERT_EQ(pdp.size(), 1u);
    // Descriptions are padded with blanks to 16 characters, and the comparison includes them.
    EXPECT_EQ(ddd[0]->Desc.str(), "PR Liability    ");
    EXPECT_EQ(ddd[0]->PtDate, D(4, 15, 2010));
    EXPECT_EQ(ddd[0]->Tax, M("1000"));
    EXPECT_EQ(ddd[0]->Penalty, M("0"));
    EXPECT_EQ(pdp[0]->Desc.str(), "PR Penalty      ");
    EXPECT_EQ(pdp[0]->PtDate, D(6, 1, 2010));
    EXPECT_EQ(pdp[0]->Penalty, M("100"));
    EXPECT_EQ(pdp[0]->Tax, M("0"));
    // Year, month and day followed by the tag, so that comparing the codes as text puts points in
    // date order.
    EXPECT_EQ(pdp[0]->SortCode.str(), "20100601PDP ");
}

// The second row's payment came before its due date and costs nothing, yet it still gets a point.
// Each point falls on the assessment date of its own deposit.
TEST_F(PayrollPoints, EveryRowGetsAPointEvenAtZero) {
    addDeposit(D(1, 15, 2010), "600", kFalse, D(3, 1, 2010));
    addDeposit(D(2, 15, 2010), "400", kFalse, D(4, 1, 2010));
    addPayment(D(1, 20, 2010), "1000");
    const TimeLine tl = run(); // the points are pointers into it
    auto pdp = withTag(tl, "PDP ");
    ASSERT_EQ(pdp.size(), 2u);
    EXPECT_EQ(pdp[0]->Penalty, M("12"));
    EXPECT_EQ(pdp[0]->PtDate, D(3, 1, 2010));
    EXPECT_EQ(pdp[1]->Penalty, M("0"));
    EXPECT_EQ(pdp[1]->PtDate, D(4, 1, 2010));
}

// The assessment date is found by due date, and the first deposit with that date supplies it, so
// 10/1 is not used. The 150 pays 100 and then 50, and the unpaid 150 makes the third row.
TEST_F(PayrollPoints, DepositsSharingADueDateTakeTheFirstAssessmentDate) {
    addDeposit(D(4, 15, 2010), "100", kFalse, D(9, 1, 2010));
    addDeposit(D(4, 15, 2010), "200", kFalse, D(10, 1, 2010));
    addPayment(D(4, 20, 2010), "150");
    TimeLine tl = run();
    auto pdp = withTag(tl, "PDP ");
    ASSERT_EQ(pdp.size(), 3u);
    for (const TLPoint* p : pdp)
        EXPECT_EQ(p->PtDate, D(9, 1, 2010));
    EXPECT_EQ(withTag(tl, "DDD ").size(), 2u);
}

TEST_F(PayrollPoints, ComeFromTheCaseNotFromTheEnginesCopies) {
    addDeposit(D(1, 15, 2010), "1000", kFalse, D(2, 1, 2010));
    addPayment(D(1, 20, 2010), "1000");
    // The changes below go to local copies. The stop date is moved before the payment and the
    // payment loses its tax part, while gInit and gPmts keep the originals that the points are
    // built from.
    InitRec copy = gInit;
    copy.StopPt.PtDate = D(1, 18, 2010); // as the interest to a payment date cuts it
    VbList<PmtRec> pmts;
    pmts.push_back(gPmts[0]);
    pmts[0].ToTax = M("0");
    VbList<ChrgRec> chrgs;
    DetailLines lines;
    TimeLine tl;
    GetInterest(copy, lines, tl, pmts, chrgs);
    auto pdp = withTag(tl, "PDP ");
    ASSERT_EQ(pdp.size(), 1u);
    EXPECT_EQ(pdp[0]->Penalty, M("20")); // the case's payment on 1/20, 5 days late
}

// Two separate conditions: with a payment but no deposit there is no liability point, and with a
// deposit but AnyPenalties at No there is no penalty point.
TEST_F(PayrollPoints, NoPointsWithoutPenaltiesOrDeposits) {
    addPayment(D(1, 20, 2010), "1000");
    // The time line is a temporary here, which is enough because only the emptiness of the result
    // is asked and no point is read.
    EXPECT_TRUE(withTag(run(), "DDD ").empty());
    addDeposit(D(1, 15, 2010), "1000");
    gInit.AnyPenalties = kFalse;
    EXPECT_TRUE(withTag(run(), "PDP ").empty());
}

} // namespace
