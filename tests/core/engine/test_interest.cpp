/*
 * Tests the interest computation line by line: a case with its payments, charges and rate table is
 * run, and the detail lines and the returned total are compared with figures worked out beside
 * them. Events give lines of zero days and the spans between them give lines that bear interest,
 * so the position of a line in the list is part of what is checked. The fixture holds the case,
 * the lines and the time line, while the rate table is global; a test changes these and then runs.
 * Further tests call the federal rate revision on a single line and compare the two ways of
 * finding a rate period.
 */
#include "engine_fixture.h"

#include "engine/rate_revision.h"

#include <cmath>
#include <random>
#include <vector>

using namespace enginetest;

namespace {

// Descriptions are of fixed length and padded, so the padding is removed before a comparison.
std::string descOf(const DetailLine& l) {
    return l.Desc.trimmed();
}

class InterestTest : public EngineTest {};

// 10,000 is owed from 3/31 to 6/30/2010 at 4%. Interest starts the day after the start date, which
// makes 30 + 31 + 30 = 91 days. Compounded daily the factor is about 0.0100219, hence 100.22;
// simple interest is 0.04 x 91 / 365, hence 99.73.
TEST_F(InterestTest, WorkedExampleCompoundAndSimple) {
    EXPECT_EQ(run(), M("100.22"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(descOf(lines[0]), "Start Interest");
    EXPECT_EQ(lines[0].BeginDate, D(3, 31, 2010));
    EXPECT_EQ(lines[0].EndDate, D(3, 31, 2010));
    EXPECT_EQ(lines[0].Days, 0);
    EXPECT_EQ(lines[0].TaxPen, M("10000"));
    EXPECT_TRUE(lines[0].Interest.isZero());
    const DetailLine& l = lines[1];
    EXPECT_EQ(descOf(l), "Compound Int.");
    EXPECT_EQ(l.BeginDate, D(4, 1, 2010));
    EXPECT_EQ(l.EndDate, D(6, 30, 2010));
    EXPECT_EQ(l.Days, 91);
    EXPECT_EQ(l.Rate, 0.04f);
    // The rate is held as a Single, so the expected factor must widen the same Single; the double
    // 0.04 differs slightly and would give another factor.
    EXPECT_DOUBLE_EQ(l.Factor, std::pow(1.0 + static_cast<double>(0.04f) / 365, 91) - 1);
    EXPECT_NEAR(l.Factor, 0.0100219427, 1e-10);
    EXPECT_EQ(l.Interest, M("100.22"));

    // The first letter of a period's kind chooses the method: S makes the interest simple.
    for (auto& r : gRates)
        r.Kind.c[0] = 'S';
    EXPECT_EQ(run(), M("99.73"));
    EXPECT_EQ(descOf(lines[1]), "Simple Int.");
    EXPECT_DOUBLE_EQ(lines[1].Factor, static_cast<double>(0.04f) * 91 / 365);
}

// The daily rate for compounding divides by 366 in a year divisible by 4, and 2100 counts as one
// although the calendar has no leap day then. Simple interest divides by 365 in all the years
// tried.
TEST_F(InterestTest, LeapYearsCountEveryYearDivisibleByFour) {
    struct Case {
        int year;
        double days;
    } cases[] = {{2010, 365}, {2012, 366}, {2100, 366}, {2101, 365}};
    for (const auto& k : cases) {
        // A fresh table for each year also undoes the change to simple interest made at the end of
        // the previous round.
        gRates = quarterly(k.year - 1, k.year + 1, 4, 0.04f);
        c.StartPt.PtDate = D(3, 31, k.year);
        c.StopPt.PtDate = D(6, 30, k.year);
        c.DueDate = D(3, 15, k.year);
        run();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_DOUBLE_EQ(lines[1].Factor, std::pow(1.0 + static_cast<double>(0.04f) / k.days, 91) - 1)
            << k.year;
        for (auto& r : gRates)
            r.Kind.c[0] = 'S';
        run();
        EXPECT_DOUBLE_EQ(lines[1].Factor, static_cast<double>(0.04f) * 91 / 365) << k.year;
    }
}

// Interest runs through the suspension date and again from the day after the restart date. The
// first 31 days bear 34.03, the 31 suspended days nothing, and the last 29 days bear 31.94 on
// 10,034.03, because the interest accrued before the suspension goes on compounding. Together that
// is 65.97.
TEST_F(InterestTest, SuspensionSplitsTheSpan) {
    c.SuspDate = D(5, 1, 2010);
    c.RestartDate = D(6, 1, 2010);
    EXPECT_EQ(run(), M("65.97"));
    ASSERT_EQ(lines.size(), 6u);
    struct Row {
        const char* desc;
        Date begin, end;
        Long days;
        const char* taxPen;
        const char* interest;
    } rows[] = {
        {"Start Interest", D(3, 31, 2010), D(3, 31, 2010), 0, "10000", "0"},
        {"Compound Int.", D(4, 1, 2010), D(5, 1, 2010), 31, "10000", "34.03"},
        {"Int Suspended", D(5, 1, 2010), D(5, 1, 2010), 0, "10000", "0"},
        {"Int Suspended", D(5, 2, 2010), D(6, 1, 2010), 31, "10000", "0"},
        {"Restart Int", D(6, 1, 2010), D(6, 1, 2010), 0, "10000", "0"},
        {"Compound Int.", D(6, 2, 2010), D(6, 30, 2010), 29, "10000", "31.94"},
    };
    for (std::size_t n = 0; n < 6; ++n) {
        const DetailLine& l = lines[static_cast<long long>(n)];
        EXPECT_EQ(descOf(l), rows[n].desc) << n;
        EXPECT_EQ(l.BeginDate, rows[n].begin) << n;
        EXPECT_EQ(l.EndDate, rows[n].end) << n;
        EXPECT_EQ(l.Days, rows[n].days) << n;
        EXPECT_EQ(l.TaxPen, M(rows[n].taxPen)) << n;
        EXPECT_EQ(l.Interest, M(rows[n].interest)) << n;
    }
    // Accrued interest on a line is what the earlier lines brought, without the line's own amount.
    EXPECT_EQ(lines[5].AccruedInt, M("34.03"));
    EXPECT_TRUE(lines[3].Factor == 0);
}

TEST_F(InterestTest, PaymentInSuspendedSpanKeepsItsInterestPart) {
    c.SuspDate = D(5, 1, 2010);
    c.RestartDate = D(6, 1, 2010);
    addPmt(D(5, 15, 2010), "1000", "20");
    Currency total = run();
    // The payment's own line is found by its date: it begins and ends on that day, while a span
    // either starts the day after or ends there having begun earlier. The start value of -1 shows
    // when no such line exists.
    Long p = -1;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (lines.vec()[n].BeginDate == D(5, 15, 2010) && lines.vec()[n].EndDate == D(5, 15, 2010))
            p = static_cast<Long>(n);
    ASSERT_GE(p, 0);
    EXPECT_EQ(descOf(lines[p]), "Int Suspended");
    EXPECT_EQ(lines[p].Interest, M("-20"));
    EXPECT_EQ(lines[p].TaxPen, M("9000"));
    // 34.03 before, -20 for the payment's interest part, then 6/2-6/30 on 9,000 + 14.03.
    Currency after = lines[static_cast<long long>(lines.size()) - 1].Interest;
    // The payment of 1,000 lowers the balance although no interest is being computed at that time.
    EXPECT_EQ(lines[static_cast<long long>(lines.size()) - 1].TaxPen, M("9000"));
    EXPECT_EQ(total, M("34.03") + M("-20") + after);
    EXPECT_EQ(after, RoundCy(Currency::fromDouble((9000 + 14.03) *
                                                  (std::pow(1 + static_cast<double>(0.04f) / 365, 29) - 1)),
                             2));
}

// A point's own interest amount where no interest is computed (suspended, or before the due
// date) is kept in cents, half to even, like every other line: the lines add up to the total.
TEST_F(InterestTest, OwnInterestOfAPointWithoutComputedInterestIsInCents) {
    // 140.555 and 20.005 are ties between two cents: 14,055.5 goes to the even 14,056 and 2,000.5
    // to the even 2,000. The other amounts are no ties and go to the nearest cent.
    struct Row {
        bool suspended;
        const char *part, *line;
    } rows[] = {{true, "140.555", "-140.56"},  {true, "20.005", "-20"},    {true, "7.2549", "-7.25"},
                {false, "140.555", "-140.56"}, {false, "0.0051", "-0.01"}, {false, "5", "-5"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.part) + (r.suspended ? " suspended" : " not due"));
        // The framework runs SetUp once per test, so it is called again here to clear the payments
        // and dates of the previous row.
        SetUp();
        if (r.suspended) {
            c.SuspDate = D(5, 1, 2010);
            c.RestartDate = D(6, 1, 2010);
            addPmt(D(5, 15, 2010), "1000", r.part);
        } else {
            c.DueDate = D(4, 15, 2010);
            addPmt(D(4, 10, 2010), "0", r.part);
        }
        const Date on = r.suspended ? D(5, 15, 2010) : D(4, 10, 2010);
        const Currency total = run();
        Currency sum;
        bool found = false;
        for (const auto& l : lines) {
            // Rounding a line again must change nothing, which proves that it is already in whole
            // cents.
            EXPECT_EQ(l.Interest, RoundCy(l.Interest, 2));
            sum += l.Interest;
            if (l.BeginDate == on && l.EndDate == on) {
                found = true;
                EXPECT_EQ(l.Interest, M(r.line));
            }
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(total, sum);
    }
}

// The tax is due 4/15 but the case starts on 3/31. Spans up to and including the due date bear
// nothing, and interest begins on 4/16, which leaves 15 + 31 + 30 = 76 days to 6/30. The payment's
// interest part of 5 counts at once, so those days are computed on 9,995.
TEST_F(InterestTest, StartBeforeDueDateBearsInterestFromTheDayAfterTheDueDate) {
    c.DueDate = D(4, 15, 2010);
    addPmt(D(4, 10, 2010), "0", "5", "0", "Int payment");
    Currency total = run();
    std::vector<std::string> descs;
    for (const auto& l : lines)
        descs.push_back(l.Desc.str());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(descOf(lines[0]), "T/R Not Due");
    EXPECT_TRUE(lines[1].Desc.isAllNul()); // 4/1-4/10: before the due date, label kept cleared
    EXPECT_TRUE(lines[1].Interest.isZero());
    EXPECT_EQ(descOf(lines[2]), "T/R Not Due");
    EXPECT_EQ(lines[2].Interest, M("-5")); // the payment's interest part is kept
    EXPECT_TRUE(lines[3].Desc.isAllNul()); // 4/11-4/15
    EXPECT_EQ(lines[3].EndDate, D(4, 15, 2010));
    EXPECT_TRUE(lines[3].Interest.isZero());
    EXPECT_EQ(descOf(lines[4]), "T/R due next day");
    EXPECT_EQ(lines[5].BeginDate, D(4, 16, 2010));
    EXPECT_EQ(lines[5].Days, 76);
    Currency expect =
        RoundCy(Currency::fromDouble(9995 * (std::pow(1 + static_cast<double>(0.04f) / 365, 76) - 1)), 2);
    EXPECT_EQ(lines[5].Interest, expect);
    EXPECT_EQ(total, expect - M("5"));
}

// A payment and a charge dated on the stop date come after the last span and do not reduce or
// raise its interest. The charge adds 50 + 5 to the balance, giving 10,055, and the payment takes
// off 4,000, giving 6,055. Its interest part of 10 lowers the total from 100.22 to 90.22.
TEST_F(InterestTest, PointsOnTheStopDateGetTheirOwnLines) {
    addPmt(D(6, 30, 2010), "4000", "10", "0", "Last day pmt");
    addChrg(D(6, 30, 2010), "50", "5", "Last day chrg");
    Currency total = run();
    ASSERT_EQ(lines.size(), 4u);
    // The whole last period bears interest on the balance before that day's points.
    EXPECT_EQ(lines[1].EndDate, D(6, 30, 2010));
    EXPECT_EQ(lines[1].TaxPen, M("10000"));
    EXPECT_EQ(lines[1].Interest, M("100.22"));
    EXPECT_EQ(descOf(lines[2]), "Last day chrg"); // "OTHC" sorts before "PMT "
    EXPECT_EQ(lines[2].TaxPen, M("10055"));
    EXPECT_EQ(descOf(lines[3]), "Last day pmt");
    EXPECT_EQ(lines[3].TaxPen, M("6055"));
    EXPECT_EQ(lines[3].Interest, M("-10"));
    EXPECT_EQ(lines[3].Days, 0);
    EXPECT_EQ(lines[3].AccruedInt, M("100.22"));
    EXPECT_EQ(total, M("90.22"));
}

// When a rate period and the case end on the same day, that day must give one last line and not be
// followed by an empty one.
TEST_F(InterestTest, RatePeriodEndingOnTheStopDateEndsTheWalk) {
    c.StopPt.PtDate = D(9, 30, 2010);
    Currency total = run();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].EndDate, D(6, 30, 2010));
    EXPECT_EQ(lines[2].BeginDate, D(7, 1, 2010));
    EXPECT_EQ(lines[2].EndDate, D(9, 30, 2010));
    EXPECT_EQ(lines[2].AccruedInt, M("100.22"));
    EXPECT_EQ(lines[2].Days, 92);
    EXPECT_EQ(total, M("100.22") + lines[2].Interest);
    // A stop date inside a period ends the last line there.
    c.StopPt.PtDate = D(8, 15, 2010);
    run();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].EndDate, D(8, 15, 2010));
    EXPECT_EQ(lines[2].Days, 46);
}

// With start and stop on one day there is no span to bear interest, yet the interest parts of both
// payments still count: 7.25 + 1.50 = 8.75.
TEST_F(InterestTest, StartEqualToStopAccruesNothingButPaymentsInterestParts) {
    c.StopPt.PtDate = c.StartPt.PtDate;
    addPmt(D(3, 31, 2010), "100", "7.25");
    addPmt(D(3, 31, 2010), "100", "1.5");
    Currency total = run();
    for (const auto& l : lines)
        EXPECT_EQ(l.Days, 0);
    EXPECT_EQ(total, M("-8.75"));
    // The first date is the end of a quarter; this one lies inside a rate period, so the walk
    // reaches its end by another route and must give the same total.
    c.StopPt.PtDate = c.StartPt.PtDate = D(5, 15, 2010);
    for (auto& p : pmts)
        p.PmtDate = D(5, 15, 2010);
    total = run();
    for (const auto& l : lines)
        EXPECT_EQ(l.Days, 0);
    EXPECT_EQ(total, M("-8.75"));
}

// With start = stop the walk ends on the first point after the stop date; that point, whatever
// its kind, changes nothing: the last line keeps the balance, and with it the label and rate of
// the balance's own sign.
TEST_F(InterestTest, PointAfterAStopDateEqualToTheStartAddsNothing) {
    enum class Later { Charge, Payment, Penalty };
    struct Expect {
        const char* auth;
        const char* balance;
        const char* label;
        // A positive balance takes the underpayment rate and any other the overpayment rate. The
        // state table has two different rates, 4% and 3%, so a balance with the wrong sign would
        // show in the rate as well as in the label.
        Single rate;
    } expects[] = {
        {"US  ", "10000", "Compound Int.", 0.04f},
        {"US  ", "-10000", "Overpmt Rate", 0.04f},
        {"CAP ", "10000", "Undrpmt Rate", 0.04f},
        {"CAP ", "-10000", "Overpmt Rate", 0.03f},
    };
    for (Later later : {Later::Charge, Later::Payment, Later::Penalty}) {
        for (const Expect& k : expects) {
            SCOPED_TRACE(std::string(k.auth) + k.balance + " later point " +
                         std::to_string(static_cast<int>(later)));
            // Each combination needs a fixture without the later points of the one before, so it
            // is set up by hand.
            SetUp();
            c.TaxAuth = k.auth;
            c.StartPt.PtDate = c.StopPt.PtDate = D(5, 14, 2010);
            c.StartPt.Tax = M(k.balance);
            // Amounts that would turn the balance's sign were they counted.
            const Date on = D(5, 17, 2010);
            switch (later) {
            case Later::Charge:
                addChrg(on, "25000", "500");
                break;
            case Later::Payment:
                addPmt(on, "25000", "10", "500");
                break;
            case Later::Penalty:
                c.AnyPenalties = kTrue;
                c.AccRel = kTrue;
                // 20% of 125,000 is 25,000, the same size as the charge and the payment in the
                // other cases.
                c.AccRelAmt = M("125000");
                c.AccRelRate = 0.2f;
                c.ExtDueDate = on;
                break;
            }
            const Currency total = run();
            ASSERT_EQ(lines.size(), 3u); // start, the stop point's line, the last period
            const DetailLine& last = lines[2];
            // The last line begins the day after the start but ends on the stop date, one day
            // earlier, so it has 0 days and bears no interest.
            EXPECT_EQ(last.BeginDate, D(5, 15, 2010));
            EXPECT_EQ(last.EndDate, D(5, 14, 2010));
            EXPECT_EQ(last.TaxPen, M(k.balance));
            EXPECT_EQ(descOf(last), k.label);
            EXPECT_EQ(last.Rate, k.rate);
            EXPECT_EQ(last.Days, 0);
            EXPECT_TRUE(total.isZero());
        }
    }
}

// 700 payments, 11 days apart, run from January 1991 into January 2012, inside the period
// computed. Each of them brings its own line and a span before the next, which alone is about
// 1,400 lines, and the quarter ends add more.
TEST_F(InterestTest, LargeCaseHasNoFixedLimitOfLines) {
    gRates = quarterly(1990, 2013, 4, 0.05f);
    c.StartPt.PtDate = D(1, 1, 1991);
    c.DueDate = D(1, 1, 1991);
    c.StopPt.PtDate = D(12, 31, 2012);
    c.StartPt.Tax = M("1000000");
    for (int n = 0; n < 700; ++n)
        addPmt(D(1, 2, 1991) + n * 11, "100");
    Currency total = run();
    EXPECT_GT(lines.size(), 1400u);
    EXPECT_GT(total, Currency());
    // Adding up the lines again guards against a line lost or counted twice in such a long list.
    Currency sum;
    for (const auto& l : lines)
        sum += l.Interest;
    EXPECT_EQ(sum, total);
}

// The table ends 12/31/2013 and the stop date lies 15 days later. The computation must give up
// with the date and the table's end in the exception, and show the user one warning with both,
// instead of going on with the last known rate.
TEST_F(InterestTest, DateAfterTheRateTableIsRefusedWithAWarning) {
    ScriptedMessages messages;
    c.StopPt.PtDate = D(1, 15, 2014);
    // The global case gets the same values first, so that a change to it by the refused run can be
    // detected.
    gInit = c;
    InitRec copy = c;
    try {
        GetInterest(copy, lines, tl, pmts, chrgs);
        FAIL() << "not refused";
    } catch (const ComputationRefused& r) {
        EXPECT_EQ(r.date(), D(1, 15, 2014));
        EXPECT_EQ(r.lastDate(), D(12, 31, 2013));
        EXPECT_EQ(r.message(),
                  "The date 1/15/2014 lies after the last rate period of the rate table, which ends "
                  "12/31/2013.  The interest cannot be computed.");
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "WARNING");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(messages.shown[0].text.find("1/15/2014"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("12/31/2013"), std::string::npos);
    EXPECT_TRUE(gInit.StopPt.Desc.isAllNul()); // the case itself is untouched
    // The table still has its 24 quarters, 2008 to 2013: no period was added to reach the date.
    EXPECT_EQ(gRates.size(), 24u);

    // An empty table is refused too.
    gRates.clear();
    // The stop date is still outside any table, but with no periods at all there is no last date
    // to name, so the message has a wording of its own.
    EXPECT_THROW(run(), ComputationRefused);
    EXPECT_EQ(messages.shown.back().text,
              "The rate table holds no rate periods.  The interest cannot be computed.");
}

TEST_F(InterestTest, StartAfterTheRateTableIsRefusedNotAnEndOfTheProgram) {
    // No period end follows such a start, so the walk would run past the last point.
    ScriptedMessages messages;
    struct Case {
        Date start, stop, named;
    } cases[] = {
        {D(1, 15, 2014), D(1, 15, 2014), D(1, 15, 2014)}, // start equal to stop
        {D(2, 1, 2014), D(1, 1, 2010), D(2, 1, 2014)},    // stop before start
    };
    for (const auto& k : cases) {
        c.StartPt.PtDate = k.start;
        c.StopPt.PtDate = k.stop;
        try {
            run();
            ADD_FAILURE() << "not refused";
        } catch (const ComputationRefused& r) {
            EXPECT_EQ(r.date(), k.named);
            EXPECT_EQ(r.lastDate(), D(12, 31, 2013));
        }
    }
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              "The date 1/15/2014 lies after the last rate period of the rate table, which ends "
              "12/31/2013.  The interest cannot be computed.");
}

// The walk does not go backward in time: it makes one line that ends on the stop date and finishes
// there. From 4/1 back to 3/1 is -31 days.
TEST_F(InterestTest, StopBeforeStartEndsAtTheFirstPeriodLine) {
    c.StopPt.PtDate = D(3, 1, 2010);
    addChrg(D(4, 5, 2010), "500");
    c.StartPt.PtDate = D(4, 1, 2010);
    Currency total = run();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].EndDate, D(3, 1, 2010));
    EXPECT_EQ(lines[1].Days, -31);
    EXPECT_EQ(lines[1].TaxPen, M("10000")); // the charge after the stop date adds nothing
    // A negative number of days makes the compound factor, (1 + r/365)^-31 - 1, fall below zero,
    // and the interest with it.
    EXPECT_LT(total, Currency());
}

// At a zero rate the line shows 0 days although the span is 91 days long, and its label is
// shortened. At 0.01% the days are back while the label stays short.
TEST_F(InterestTest, ZeroRatePeriodBearsNothingAndReadsCompound) {
    for (auto& r : gRates)
        r.UnderRate = 0;
    EXPECT_EQ(run(), Currency());
    EXPECT_EQ(descOf(lines[1]), "Compound");
    EXPECT_EQ(lines[1].Days, 0);
    for (auto& r : gRates) {
        r.UnderRate = 0.0001f;
        r.Kind.c[0] = 'S';
    }
    run();
    EXPECT_EQ(descOf(lines[1]), "Simple");
    EXPECT_EQ(lines[1].Days, 91);
    EXPECT_EQ(lines[1].Rate, 0.0001f);
}

// Only a balance above zero counts as an underpayment, so a balance of exactly zero is labelled as
// an overpayment.
TEST_F(InterestTest, ZeroBalanceTakesTheOverpaymentRules) {
    c.StartPt.Tax = Currency();
    EXPECT_EQ(run(), Currency());
    EXPECT_EQ(descOf(lines[1]), "Overpmt Rate");
}

// A state case takes both rates from the table as they stand. With the balance negative the
// interest is negative too, at the lower rate of 3%.
TEST_F(InterestTest, StateRatesForUnderAndOverpayment) {
    c.TaxAuth = "CAP ";
    c.TaxMotivated = kTrue; // ignored by states
    EXPECT_EQ(run(), M("100.22"));
    EXPECT_EQ(descOf(lines[1]), "Undrpmt Rate");
    EXPECT_EQ(lines[1].Rate, 0.04f);
    c.StartPt.Tax = M("-10000");
    EXPECT_EQ(
        run(),
        RoundCy(Currency::fromDouble(-10000 * (std::pow(1 + static_cast<double>(0.03f) / 365, 91) - 1)), 2));
    EXPECT_EQ(descOf(lines[1]), "Overpmt Rate");
    EXPECT_EQ(lines[1].Rate, 0.03f);
}

// The second quarter is computed on 10,000 again and gives 100.82. Were the 99.73 of the first
// quarter part of the base, it would be 101.83. The accrued interest is still shown on the line.
TEST_F(InterestTest, SimplePeriodsTakeTaxPenAloneAsBase) {
    for (auto& r : gRates)
        r.Kind.c[0] = 'S';
    c.StopPt.PtDate = D(9, 30, 2010);
    Currency total = run();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].AccruedInt, M("99.73"));
    // 0.04 x 92 / 365 on 10,000 only, not on the accrued interest.
    EXPECT_EQ(lines[2].Interest, M("100.82"));
    EXPECT_EQ(total, M("200.55"));
}

// Blank and cleared are two states of a description: an empty text becomes blanks and is replaced
// by the full label, while a cleared one holds NULs and gets the short label.
TEST_F(InterestTest, BlankDescriptionPointGetsTheKindLabel) {
    addPmt(D(5, 1, 2010), "100", "0", "0", "");
    run();
    EXPECT_EQ(descOf(lines[2]), "Compound Int.");
    pmts[0].Desc.clear(); // a cleared description stays cleared on its line
    run();
    EXPECT_EQ(descOf(lines[2]), "Compound");
}

// --- rate revision, line by line ------------------------------------------------------------

class RevisionTest : public EngineTest {
  protected:
    // A line beginning on `begin` with balance `balance`, after a time line whose tax to date is
    // `tax`.
    Single revise(Date begin, const char* balance, const char* tax) {
        // The time line gets a single point, dated before any line used here, so its tax is the
        // tax to date for the whole test.
        tl.clear();
        TLPoint p;
        p.PtDate = D(1, 1, 1970);
        p.Tax = M(tax);
        tl.push_back(p);
        line = DetailLine{};
        line.BeginDate = begin;
        line.EndDate = begin + 10;
        line.TaxPen = M(balance);
        // The table's rate goes in, and the revised rate comes back as the result while the label
        // is left in the line, where the tests read it.
        line.Rate = table;
        return GetRevisedUSRate(c, line, tl);
    }
    // The expected rate is computed in double and then narrowed to a Single, which allows a
    // comparison for exact equality.
    static Single times(double k) { return static_cast<Single>(static_cast<double>(table) * k); }
    static Single plus(double k) { return static_cast<Single>(static_cast<double>(table) + k); }
    static constexpr Single table = 0.07f;
    DetailLine line;
};

// The factor of 1.2 applies from 1/1/1985 on: 7% becomes 8.4%. One day earlier the rate stays and
// the description is left blank.
TEST_F(RevisionTest, TaxMotivatedFrom1985) {
    c.TaxMotivated = kTrue;
    EXPECT_EQ(revise(D(12, 31, 1984), "100", "100"), table);
    EXPECT_EQ(line.Desc.str(), std::string(16, ' '));
    EXPECT_EQ(revise(D(1, 1, 1985), "100", "100"), times(1.2));
    EXPECT_EQ(descOf(line), "Tax Motivated");
}

// The balance is just 1 or -1, so its sign picks the side while the tax to date decides about the
// threshold. Tax above 100,000 adds 2 points, giving 9%, and goes before the tax-motivated 8.4%;
// exactly 100,000 is not enough. An overpayment above 10,000 loses 2.5 points, giving 4.5%, where
// a smaller one loses 1. Both rules hold from their start date, that day included.
TEST_F(RevisionTest, LargeCorporateThresholds) {
    c.CorpUPRate = kTrue;
    c.CorpUPStart = D(1, 1, 1991);
    c.CorpOPRate = kTrue;
    c.CorpOPStart = D(1, 1, 1995);
    c.TaxMotivated = kTrue;
    struct Case {
        Date begin;
        const char* balance;
        const char* tax;
        Single rate;
        const char* label;
    } cases[] = {
        {D(1, 1, 1991), "1", "100000.00", times(1.2), "Tax Motivated"},
        {D(1, 1, 1991), "1", "100000.01", plus(0.02), "Corp Unrpmt Rate"},
        {D(12, 31, 1990), "1", "200000", times(1.2), "Tax Motivated"},
        {D(1, 1, 1995), "-1", "-10000.00", plus(-0.01), "Overpmt Rate"},
        {D(1, 1, 1995), "-1", "-10000.01", plus(-0.025), "Corp Ovrpmt Rate"},
        {D(12, 31, 1994), "-1", "-20000", plus(-0.01), "Overpmt Rate"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(revise(k.begin, k.balance, k.tax), k.rate) << k.tax;
        EXPECT_EQ(descOf(line), k.label) << k.tax;
    }
}

// Overpayments bear one point less from 1987 through 1998, for corporations and others alike. From
// 1999 the reduction remains for corporations only, and before 1987 there is none.
TEST_F(RevisionTest, OverpaymentReductionByDate) {
    struct Case {
        Date begin;
        Flag corp;
        Single rate;
    } cases[] = {
        {D(12, 31, 1986), kFalse, table},       {D(1, 1, 1987), kFalse, plus(-0.01)},
        {D(12, 31, 1998), kFalse, plus(-0.01)}, {D(1, 1, 1999), kFalse, table},
        {D(1, 1, 1999), kTrue, plus(-0.01)},    {D(12, 31, 1986), kTrue, table},
    };
    for (const auto& k : cases) {
        c.CorpTaxpayer = k.corp;
        EXPECT_EQ(revise(k.begin, "-5", "-5"), k.rate) << k.begin;
        EXPECT_EQ(descOf(line), "Overpmt Rate");
    }
    // The balance, not the tax to date, decides: accrued interest counts.
    c.CorpTaxpayer = kFalse;
    EXPECT_EQ(revise(D(1, 1, 2000), "-5", "-5"), table);
    // The line is used a second time, so its rate and label are set back first.
    line.Rate = table;
    line.Desc.clear();
    // The balance of -5 plus 10 of accrued interest is 5, an underpayment. The rate is the same on
    // both sides in this year, so it is the blank label that shows which side was taken.
    line.AccruedInt = M("10");
    EXPECT_EQ(GetRevisedUSRate(c, line, tl), table);
    EXPECT_EQ(line.Desc.str(), std::string(16, ' '));
}

// The lookup object and the plain scan must agree on each date. The object is kept for the whole
// run of questions, so if it relied on the order of the periods or of the dates asked, a jump
// backward would expose it.
TEST(RatePeriodLookup, AsTheScanFromTheFirstPeriodInAnyOrder) {
    // Periods in date order (one ending on the day the next ends too) and out of it, asked
    // forward, backward and at random: always the scan's answer, refusals included.
    VbList<RateRec> inOrder = quarterly(2008, 2010, 4, 0.04f, 0.03f);
    const RateRec twin = inOrder[3];
    // The copy makes two neighbouring periods end on the same day, where a search by end date
    // could settle on the second and the scan takes the first.
    inOrder.vec().insert(inOrder.vec().begin() + 3, twin);
    VbList<RateRec> outOfOrder = inOrder;
    // The last period is not part of the exchange, so the end of the table is the same for both
    // lists.
    std::swap(outOfOrder.vec()[1], outOfOrder.vec()[6]);
    const Date lastEnd = inOrder.vec().back().EndDate;
    std::vector<Date> asked;
    // The dates begin two months before the first period and run past the last, so that both edges
    // are asked for.
    for (Date d = D(11, 1, 2007); d <= D(1, 15, 2011); d += 5)
        asked.push_back(d);
    const std::size_t forward = asked.size();
    for (std::size_t i = forward; i-- > 0;)
        asked.push_back(asked[i]);
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 rng(2103);
    for (std::size_t i = 0; i < forward; ++i)
        asked.push_back(asked[rng() % forward]);
    for (const VbList<RateRec>* table : {&inOrder, &outOfOrder}) {
        const VbList<RateRec>& rates = *table;
        const RatePeriods periods(rates);
        for (Date d : asked) {
            if (d > lastEnd) {
                EXPECT_THROW(periods.of(d), ComputationRefused) << FormatShortDate(d);
                EXPECT_THROW(RatePeriodOf(rates, d), ComputationRefused);
            } else {
                EXPECT_EQ(periods.of(d), RatePeriodOf(rates, d)) << FormatShortDate(d);
            }
        }
        // A value that is no date has no calendar date for the refusal to name.
        try {
            // A NaN compares false with every end date, so a test for being later than the table's
            // end does not catch it; it must still be refused and not matched to a period.
            periods.of(std::nan(""));
            ADD_FAILURE() << "no refusal";
        } catch (const ComputationRefused& r) {
            EXPECT_EQ(r.message(), "A date that is no valid date lies after the last rate period of the "
                                   "rate table, which ends 12/31/2010.  The interest cannot be computed.");
        }
    }
}

// The label is written only where the line has none. The rate is revised all the same, here to
// 8.4%, and the empty time line does not hinder it.
TEST_F(RevisionTest, ExistingDescriptionIsKept) {
    c.TaxMotivated = kTrue;
    tl.clear();
    line = DetailLine{};
    line.BeginDate = D(1, 1, 2000);
    line.EndDate = line.BeginDate;
    line.TaxPen = M("1");
    line.Rate = table;
    line.Desc = "Payment";
    EXPECT_EQ(GetRevisedUSRate(c, line, tl), times(1.2));
    EXPECT_EQ(descOf(line), "Payment");
}

} // namespace

namespace {

// An error that is no refusal takes another way out. Fetching the second payment raises error 9 in
// the list; the message names the error and the procedure in which it arose, and the program is
// then ended by an exception of its own type.
TEST_F(InterestTest, UnexpectedErrorEndsTheProgramWithTheProcedureName) {
    ScriptedMessages messages;
    addPmt(D(5, 1, 2010), "100");
    c.nPmts = 2; // more payments counted than copies given
    EXPECT_THROW(run(), ProgramEnded);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.shown[0].text.find("Error 9, Subscript out of range"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("Location of error: AddPmtPts."), std::string::npos);
}

} // namespace
