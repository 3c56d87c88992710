/*
 * Checks how the case, its payments and charges and the rate periods become one sorted list of
 * dated points, and how those points are then found, added to and summed by date. The tests change
 * the fixture's case c and its lists, call build(), and read the result from tl, mostly as the
 * joined tags in list order. Because build() hands the engine a copy, what the engine writes into
 * a case can be told apart from what the test put there. The last test holds the running tax total
 * against the sum taken afresh for each date.
 */
#include "engine_fixture.h"

#include "engine/time_line.h"

using namespace enginetest;

namespace {

class TimeLineTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Three adjoining periods replace the longer table of the base fixture, so the number of
        // ZRT points is known. The last one ends after the stop date and still gives a point, the
        // ZRT behind ZZSD.
        gRates.clear();
        gRates.push_back(period(D(1, 1, 2010), D(3, 31, 2010), 0.04f));
        gRates.push_back(period(D(4, 1, 2010), D(6, 30, 2010), 0.04f));
        gRates.push_back(period(D(7, 1, 2010), D(9, 30, 2010), 0.04f));
    }
    void build() {
        // A fresh copy on each call lets a test change c and build again without labels left from
        // the build before.
        copy = c;
        BuildTimeLine(copy, tl, pmts, chrgs);
    }
    InitRec copy;
};

TEST_F(TimeLineTest, PlainFederalCaseHoldsStartStopAndRatePeriodEnds) {
    c.DueDate = D(3, 31, 2010); // not after the start: no due-date point
    build();
    // On one date "0BT " sorts before "ZRT ".
    EXPECT_EQ(tags(tl), "0BT |ZRT |ZRT |ZZSD|ZRT |");
    // The code is the date as yyyymmdd followed by the four-character tag, so plain text order is
    // date order first and tag order within a date.
    EXPECT_EQ(tl[0].SortCode.str(), "201003310BT ");
    EXPECT_EQ(tl[1].SortCode.str(), "20100331ZRT ");
    EXPECT_EQ(tl[2].Desc.str(), "End Rate Period ");
    EXPECT_EQ(tl[0].Tax, M("10000"));
    // The copy, not the case, gains the labels of its start and stop points.
    EXPECT_EQ(copy.StartPt.Desc.str(), "Start Interest  ");
    EXPECT_EQ(copy.StopPt.Tag.str(), "ZZSD");
    EXPECT_TRUE(c.StartPt.Desc.isAllNul());
    // Start, stop and three rate periods make 5.
    EXPECT_EQ(CountPoints(copy), 5);
}

TEST_F(TimeLineTest, PointsOfOneDateFollowTagOrderAndEqualCodesKeepTheirOrder) {
    c.DueDate = EmptyDate;
    addPmt(D(6, 30, 2010), "1", "0", "0", "second");
    addPmt(D(3, 31, 2010), "2", "0", "0", "on start");
    addChrg(D(6, 30, 2010), "5");
    // Two payments with equal sort codes, entered first-then-second.
    pmts[0].Desc = "first";
    // This payment and pmts[0] both have the code "20100630PMT ", so only a sort that keeps equal
    // codes in entry order leaves "first" at index 4.
    addPmt(D(6, 30, 2010), "3", "0", "0", "second");
    build();
    EXPECT_EQ(tags(tl), "0BT |PMT |ZRT |OTHC|PMT |PMT |ZRT |ZZSD|ZRT |");
    EXPECT_EQ(tl[1].Desc.trimmed(), "on start");
    EXPECT_EQ(tl[4].Desc.trimmed(), "first");
    EXPECT_EQ(tl[5].Desc.trimmed(), "second");
    EXPECT_EQ(tl[4].Tax, M("-1"));
}

TEST_F(TimeLineTest, PaymentPartsEnterNegatedAndChargesAsGiven) {
    c.DueDate = EmptyDate;
    addPmt(D(5, 1, 2010), "100", "7.5", "2.25");
    addChrg(D(5, 2, 2010), "40", "3");
    chrgs[0].Amount = M("999");         // only the parts are used
    chrgs[0].LiabDate = D(4, 20, 2010); // the point stands where interest starts to run
    build();
    Long p = GetPointNdx(tl, "PMT ");
    Long o = GetPointNdx(tl, "OTHC");
    ASSERT_GE(p, 0);
    ASSERT_GE(o, 0);
    EXPECT_EQ(tl[p].Tax, M("-100"));
    EXPECT_EQ(tl[p].Penalty, M("-2.25"));
    EXPECT_EQ(tl[p].Interest, M("-7.5"));
    // The point takes IntStartDate, 5/2, and not the liability date of 4/20.
    EXPECT_EQ(tl[o].PtDate, D(5, 2, 2010));
    EXPECT_EQ(tl[o].Tax, M("40"));
    EXPECT_EQ(tl[o].Penalty, M("3"));
    EXPECT_TRUE(tl[o].Interest.isZero());
    EXPECT_EQ(GetPointNdx(tl, "PAR "), -1);
}

TEST_F(TimeLineTest, DueDatePointForEveryCaseWhoseDueDateFollowsTheStart) {
    struct Case {
        Flag payroll;
        Date due;
        bool expected;
    } cases[] = {
        {kFalse, D(4, 15, 2010), true}, {kFalse, D(3, 31, 2010), false}, {kFalse, D(3, 15, 2010), false},
        {kFalse, EmptyDate, false},     {kTrue, D(3, 15, 2010), true},   {kTrue, D(4, 15, 2010), true},
    };
    // Outside payroll the due date must be later than the start, 3/31/2010, so 3/31 itself gives
    // no PRD point. A payroll case gets one even for 3/15, before the start.
    for (const auto& k : cases) {
        c.PayrollTax = k.payroll;
        c.DueDate = k.due;
        build();
        Long i = GetPointNdx(tl, "PRD ");
        EXPECT_EQ(i >= 0, k.expected) << k.payroll << " " << k.due;
        EXPECT_EQ(CountPoints(copy), static_cast<Integer>(tl.size()));
        if (i >= 0) {
            EXPECT_EQ(tl[i].PtDate, k.due);
            EXPECT_EQ(tl[i].Desc.trimmed(), "T/R due next day");
        }
    }
}

TEST_F(TimeLineTest, SuspensionAndCorporateRatePoints) {
    c.DueDate = EmptyDate;
    c.SuspDate = D(5, 1, 2010); // restart left empty
    c.CorpUPRate = kTrue;
    c.CorpUPStart = D(4, 1, 2010);
    c.CorpOPRate = kTrue; // start left empty
    build();
    // The five plain points plus ST0, ST1, CUP and COP make 9. The two whose dates were left empty
    // sort ahead of the start point.
    EXPECT_EQ(tl.size(), 9u);
    EXPECT_EQ(tl[0].Tag.str(), "COP ");
    EXPECT_EQ(tl[1].Tag.str(), "ST1 ");
    EXPECT_EQ(tl[1].PtDate, EmptyDate);
    EXPECT_EQ(tags(tl), "COP |ST1 |0BT |ZRT |CUP |ST0 |ZRT |ZZSD|ZRT |");
    // A state authority ignores the corporate options, in the count too.
    c.TaxAuth = "CAP ";
    build();
    EXPECT_EQ(tl.size(), 7u);
    EXPECT_EQ(GetPointNdx(tl, "CUP "), -1);
}

TEST_F(TimeLineTest, GetTaxToDateSumsPointsOnOrBeforeTheDate) {
    c.DueDate = EmptyDate;
    c.StartPt.PtDate = D(4, 10, 2010);
    addChrg(D(4, 1, 2010), "50", "5"); // before the start: still summed
    addPmt(D(5, 1, 2010), "300", "1", "2");
    build();
    TLPoint totals;
    totals.Desc = "kept";
    EXPECT_EQ(GetTaxToDate(tl, totals, D(1, 1, 2000)), Currency());
    // The charge of 50 and the opening 10000 give 10050 by 4/10; the payment of 300 brings it to
    // 9750 on 5/1.
    EXPECT_EQ(GetTaxToDate(tl, totals, D(4, 10, 2010)), M("10050"));
    EXPECT_EQ(GetTaxToDate(tl, totals, D(5, 1, 2010)), M("9750"));
    // 5 from the charge less 2 from the payment. The same totals record served the earlier calls,
    // so each call must start its sums again.
    EXPECT_EQ(totals.Penalty, M("3"));
    EXPECT_TRUE(totals.Interest.isZero());
    EXPECT_EQ(totals.Desc.trimmed(), "kept");
    EXPECT_EQ(GetTaxToDate(tl, totals, D(1, 1, 2100)), M("9750"));
}

TEST_F(TimeLineTest, MakeTLPointAppendsAndSortPlacesIt) {
    c.DueDate = EmptyDate;
    build();
    Integer ndx = static_cast<Integer>(tl.size());
    TLPoint pen;
    pen.Tag = "PAR ";
    pen.Desc = "Accuracy Rel";
    pen.PtDate = D(5, 1, 2010);
    pen.Penalty = M("20");
    // The index goes in as the size, 5, and comes back as 6, ready for the next append.
    MakeTLPoint(pen, tl, ndx);
    EXPECT_EQ(ndx, 6);
    EXPECT_EQ(tl.size(), 6u);
    EXPECT_EQ(tl[5].Tag.str(), "PAR ");
    // Codes are made before the sort so that the appended point has its place: 5/1 falls between
    // the rate ends of 3/31 and 6/30.
    MakeSortCodes(tl);
    SortPoints(tl);
    EXPECT_EQ(tags(tl), "0BT |ZRT |PAR |ZRT |ZZSD|ZRT |");
}

TEST_F(TimeLineTest, PenaltyFlagsWithoutAnyPenaltiesAddNothing) {
    c.DueDate = EmptyDate;
    c.FtoFile = c.FtoPay = c.AccRel = kTrue;
    c.nDeposits = 2;
    build();
    EXPECT_EQ(tl.size(), 5u);
}

TEST_F(TimeLineTest, MoreThan32767PointsOverflows) {
    // With the start and stop points this makes 32768, one more than a 16-bit Integer holds.
    gRates = VbList<RateRec>(32766);
    c.DueDate = EmptyDate;
    EXPECT_THROW(build(), ProgramEnded);
}

} // namespace

TEST_F(TimeLineTest, RunningTaxToDateAgreesWithTheSumFromTheStart) {
    c.DueDate = EmptyDate;
    c.StartPt.PtDate = D(4, 10, 2010);
    addChrg(D(4, 1, 2010), "50", "5");
    addPmt(D(5, 1, 2010), "300", "1", "2");
    addPmt(D(5, 1, 2010), "200", "0", "0");
    addPmt(D(6, 15, 2010), "100", "0", "0");
    build();
    // Forward as the walk asks, with repeats, then back, and forward again.
    const Date asked[] = {D(1, 1, 2000),  D(4, 1, 2010),  D(4, 1, 2010), D(4, 30, 2010),
                          D(5, 1, 2010),  D(6, 14, 2010), D(1, 1, 2100), D(4, 10, 2010),
                          D(3, 31, 2010), D(6, 15, 2010), D(6, 16, 2010)};
    // One object answers all the dates, so it must cope with a date earlier than the last one
    // asked. After 9450 for the year 2100, going back to 4/10/2010 must give 10050 again.
    TaxToDate running(tl);
    for (Date d : asked) {
        TLPoint totals;
        EXPECT_EQ(running.at(d), GetTaxToDate(tl, totals, d)) << FormatShortDate(d);
    }
}
