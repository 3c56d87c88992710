/*
 * Checks the search for the payment order with the lowest payroll penalty, first its parts and
 * then its effect on the case. The order table and GetFactorial are tested alone because
 * referenceSearch builds on the table, pricing each row in turn and keeping the first cheapest.
 * FindLowestPROrder must agree with that plain search on seeded random cases, down to which of
 * several tied orders it picks. The later tests fill the global case, call GetLowestPRPen and look
 * at the payments, messages and progress calls that result; where one test runs separate cases,
 * ResetGlobals comes between them.
 */
#include "payroll_fixture.h"

#include "case/messages.h"
#include "engine/payroll_arrange.h"

#include <random>
#include <set>
#include <string>
#include <vector>

using namespace payrolltest;

namespace {

// Writes row p as digits, so "102" means payment 1 is applied first, then 0, then 2. One character
// per index is enough only while indexes stay below 10.
std::string row(const PROrderTable& t, Long p) {
    std::string s;
    for (Integer k = 0; k < t.cols; ++k)
        s += static_cast<char>('0' + t.at(p, k));
    return s;
}

TEST(PROrderTable, RowsComeInTheTablesOwnOrder) {
    PROrderTable t;
    AllPermutations(t, 3);
    std::vector<std::string> rows;
    for (Long p = 0; p < t.rows; ++p)
        rows.push_back(row(t, p));
    EXPECT_EQ(rows, (std::vector<std::string>{"012", "021", "102", "120", "201", "210"}));

    // With three payments the rows ascend as digit strings, but with four they do not: 1032 stands
    // before 1023. Ties go to the lower row, so a table generated in sorted order would change
    // which arrangement is chosen.
    AllPermutations(t, 4);
    rows.clear();
    for (Long p = 0; p < 8; ++p)
        rows.push_back(row(t, p));
    EXPECT_EQ(rows,
              (std::vector<std::string>{"0123", "0132", "0213", "0231", "0312", "0321", "1032", "1023"}));
}

TEST(PROrderTable, EveryOrderOccursOnce) {
    for (Integer n = 1; n <= 7; ++n) {
        PROrderTable t;
        AllPermutations(t, n);
        ASSERT_EQ(t.rows, GetFactorial(n));
        // The set drops repeats, so n! rows that leave n! strings cannot contain the same order
        // twice. Row 0 must be the order entered, because its cost is what the searches report as
        // firstTotal.
        std::set<std::string> seen;
        for (Long p = 0; p < t.rows; ++p)
            seen.insert(row(t, p));
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(t.rows)) << n;
        EXPECT_EQ(row(t, 0), std::string("0123456").substr(0, static_cast<std::size_t>(n)));
    }
}

using PRFactorial = PayrollTest;

// 12! is 479,001,600 and still fits below 2,147,483,647; 13! is 6,227,020,800 and must end the
// program with a message instead of wrapping. Zero and negative arguments give 1.
TEST_F(PRFactorial, CountsInThirtyTwoBits) {
    EXPECT_EQ(GetFactorial(-3), 1);
    EXPECT_EQ(GetFactorial(0), 1);
    EXPECT_EQ(GetFactorial(9), 362880);
    EXPECT_EQ(GetFactorial(12), 479001600);
    ScriptedMessages msgs;
    EXPECT_THROW(GetFactorial(13), ProgramEnded);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_NE(msgs.shown[0].text.find("Error 6, Overflow"), std::string::npos);
    EXPECT_NE(msgs.shown[0].text.find("GetFactorial"), std::string::npos);
}

// The arrangement as the order table and a strict comparison choose it, one table per order.
PRArrangement referenceSearch(const std::vector<PmtRec>& pmts, const std::vector<DepRec>& deps, Date stop) {
    const Integer n = static_cast<Integer>(pmts.size());
    PROrderTable t;
    AllPermutations(t, n);
    PRArrangement out;
    out.orders = t.rows;
    std::vector<PmtRec> trial(pmts.size());
    PRPenTbl tbl;
    for (Long p = 0; p < t.rows; ++p) {
        // Place k of the trial list takes the payment that the row names: row 102 gives pmts[1],
        // pmts[0], pmts[2].
        for (Integer k = 0; k < n; ++k)
            trial[static_cast<std::size_t>(k)] = pmts[static_cast<std::size_t>(t.at(p, k))];
        CalcUSPRPen(tbl, trial, deps, stop);
        Currency total = PRPenTotal(tbl);
        if (p == 0) out.firstTotal = total;
        // Row 0 is taken unconditionally, as there is no earlier total to compare with. After that
        // only a strictly lower total replaces the best, so the lowest row wins a tie; with <= the
        // last one would.
        if (p == 0 || total < out.bestTotal) {
            out.bestTotal = total;
            // The last argument is the highest index, not the number of payments.
            FillPRAutoArrangeNdxArray(t, out.order, p, static_cast<Integer>(n - 1));
        }
    }
    return out;
}

// Small amounts and few dates, so that many orders cost the same.
struct RandomCase {
    std::vector<PmtRec> pmts;
    std::vector<DepRec> deps;
    Date stop = 0;
};

// All picks draw from the one generator in sequence, so adding, dropping or moving a pick changes
// the later cases of a seed, and with them the counts that the first PRSearch test relies on.
RandomCase randomCase(std::mt19937& rng, int nPmts, int nDeps) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    RandomCase c;
    const Date base = D(1, 1, 2010);
    Date due = base;
    for (int d = 0; d < nDeps; ++d) {
        DepRec r;
        // Steps of 0, 7 or 14 days: due dates never go backwards, and several deposits may share
        // one.
        due += pick(0, 2) * 7;
        r.DueDate = due;
        // Gives -50 to 400 in steps of 50, so zero and negative deposits occur as well.
        int amount = pick(-1, 8) * 50;
        if (pick(0, 9) == 0) amount += pick(1, 99); // now and then an odd amount
        r.ReqDeposit = Currency::fromUnits(amount);
        r.Severe = pick(0, 7) == 0 ? kTrue : kFalse;
        c.deps.push_back(r);
    }
    for (int i = 0; i < nPmts; ++i) {
        PmtRec p;
        // Each date is drawn independently of the one before, so the order entered is not by date
        // and rearranging can pay off.
        p.PmtDate = base + pick(-5, 3 * nDeps + 20);
        int amount = pick(-1, 10) * 50;
        if (pick(0, 9) == 0) amount = pick(1, 999);
        p.ToTax =
            Currency::fromRaw(Currency::fromUnits(amount).raw() + (pick(0, 5) == 0 ? pick(1, 9999) : 0));
        p.Desc = std::string("P").append(std::to_string(i));
        c.pmts.push_back(p);
    }
    // The stop date may fall up to 10 days before the last due date, or up to 60 after it.
    c.stop = due + pick(-10, 60);
    return c;
}

// Comparing the totals alone would not do: two searches can find the same lowest cost and still
// pick different tied orders.
void expectSame(const PRArrangement& got, const PRArrangement& want) {
    EXPECT_EQ(got.orders, want.orders);
    EXPECT_EQ(got.firstTotal, want.firstTotal);
    EXPECT_EQ(got.bestTotal, want.bestTotal);
    EXPECT_EQ(got.order, want.order);
}

TEST(PRSearch, ChoosesWhatTheTableAndStrictComparisonChoose) {
    std::mt19937 rng(20100415);
    int withSaving = 0, tiedBest = 0;
    for (int n = 1; n <= 6; ++n) {
        for (int trial = 0; trial < 60; ++trial) {
            RandomCase c = randomCase(rng, n, 1 + trial % 7);
            SCOPED_TRACE("n " + std::to_string(n) + " trial " + std::to_string(trial));
            PRArrangement want = referenceSearch(c.pmts, c.deps, c.stop);
            expectSame(FindLowestPROrder(c.pmts, c.deps, c.stop), want);
            if (want.bestTotal < want.firstTotal) ++withSaving;
            // How often the best total is shared, to be sure the ties are exercised.
            PRPenTbl tbl;
            // The reversed list samples one other order; if it costs no more than the best, the
            // best is shared. For n = 1 it is the same order, so those 60 trials always count and
            // the other 300 must supply more than 40.
            std::vector<PmtRec> last(c.pmts.rbegin(), c.pmts.rend());
            CalcUSPRPen(tbl, last, c.deps, c.stop);
            if (PRPenTotal(tbl) == want.bestTotal) ++tiedBest;
        }
    }
    // A single payment has nothing to save, so these must come from the 300 trials with two or
    // more payments.
    EXPECT_GT(withSaving, 100);
    EXPECT_GT(tiedBest, 100);
}

TEST(PRSearch, RepeatedSearchesChooseAsTheFirst) {
    // The scan positions of skipped subtrees are kept from one search to the next: a later
    // search of other amounts must not be misled by what an earlier one found.
    std::mt19937 rng(6656);
    for (int trial = 0; trial < 6; ++trial) {
        const int n = trial < 4 ? 8 : 9;
        RandomCase c = randomCase(rng, n, 4 + 5 * trial);
        SCOPED_TRACE("trial " + std::to_string(trial));
        PRArrangement one = FindLowestPROrder(c.pmts, c.deps, c.stop);
        expectSame(FindLowestPROrder(c.pmts, c.deps, c.stop), one);
        // The reference prices 40,320 orders for eight payments but 362,880 for nine, so the
        // nine-payment cases are only compared with their own repetition.
        if (n == 8) expectSame(one, referenceSearch(c.pmts, c.deps, c.stop));
    }
}

TEST(PRSearch, ManyDepositsAgainstTheReference) {
    // Payments that each settle stretches of many deposits, with deposits of 0 among them and
    // payments that end exactly on a deposit's edge.
    std::mt19937 rng(480);
    for (int trial = 0; trial < 8; ++trial) {
        RandomCase c = randomCase(rng, 6, 40 + 10 * trial);
        for (auto& d : c.deps)
            if (d.ReqDeposit < Currency()) d.ReqDeposit = Currency();
        // Trial 0 gives 750, 1000 and so on up to 2000; trial 2 starts at 1250. Being multiples of
        // 50, like the round deposits, these amounts can run out exactly where a deposit is
        // filled.
        for (std::size_t i = 0; i < c.pmts.size(); ++i)
            c.pmts[i].ToTax = Currency::fromUnits(static_cast<long long>(250 * (3 + i + trial % 3)));
        SCOPED_TRACE("trial " + std::to_string(trial));
        expectSame(FindLowestPROrder(c.pmts, c.deps, c.stop), referenceSearch(c.pmts, c.deps, c.stop));
    }
}

TEST(PRSearch, NinePaymentsAgainstTheReference) {
    std::mt19937 rng(9);
    RandomCase c = randomCase(rng, 9, 24);
    // Two equal payments make every order come with a twin of the same cost.
    c.pmts[7] = c.pmts[2];
    expectSame(FindLowestPROrder(c.pmts, c.deps, c.stop), referenceSearch(c.pmts, c.deps, c.stop));
}

TEST(PRSearch, AmountsBeyondTheFastRangeStillChooseExactly) {
    std::mt19937 rng(44);
    RandomCase c = randomCase(rng, 4, 5);
    c.deps[0].ReqDeposit = Currency::fromText("90000000000000");
    c.pmts[1].ToTax = Currency::fromText("90000000000000");
    expectSame(FindLowestPROrder(c.pmts, c.deps, c.stop), referenceSearch(c.pmts, c.deps, c.stop));
}

// The arrangement on the case.
class ArrangeTest : public PayrollTest {
  protected:
    std::vector<std::string> descs() const {
        std::vector<std::string> out;
        for (Integer i = 0; i < gInit.nPmts; ++i)
            out.push_back(gPmts[i].Desc.trimmed());
        return out;
    }
    ScriptedMessages msgs;
};

// Writes all callbacks into one log, so a test can check their order across methods and not just
// their values.
struct RecordingProgress : ArrangeProgress {
    void setVariations(const std::string& c) override { log.push_back("variations " + c); }
    void processEvents() override { log.push_back("events"); }
    void setPermutationsRange(Single lo, Single hi) override {
        log.push_back("perm range " + num(lo) + " " + num(hi));
    }
    void setPenaltiesRange(Single lo, Single hi) override {
        log.push_back("pen range " + num(lo) + " " + num(hi));
    }
    void setPenaltiesValue(Single v) override { log.push_back("pen " + num(v)); }
    void beep() override { log.push_back("beep"); }
    // std::to_string prints a double with six decimals, hence texts such as "4.000000" in the
    // expectations.
    static std::string num(Single v) { return std::to_string(static_cast<double>(v)); }
    std::vector<std::string> log;
};

// Both payments go to the one deposit, so their order cannot matter: 700 paid 2 days late costs
// 2%, or 14, and 300 paid 10 days late costs 5%, or 15, which makes 29 either way.
TEST_F(ArrangeTest, EqualOrdersKeepTheOrderEntered) {
    addDeposit(D(3, 15, 2010), "1000");
    addPayment(D(3, 25, 2010), "300", "A");
    addPayment(D(3, 17, 2010), "700", "B");
    PRArrangement r = GetLowestPRPen();
    EXPECT_EQ(r.firstTotal, M("29"));
    EXPECT_EQ(r.bestTotal, M("29"));
    EXPECT_EQ(descs(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(ArrangeTest, FirstOfTheCheapestInTableOrder) {
    tiedInTableOrder();
    PRArrangement r = GetLowestPRPen();
    EXPECT_EQ(r.bestTotal, M("0"));
    // Rows 6 (1032) and 7 (1023) both cost nothing; row 6 comes first.
    EXPECT_EQ(descs(), (std::vector<std::string>{"P1", "P0", "P3", "P2"}));
    EXPECT_EQ(r.orders, 24);
}

// P1 has to settle the January deposit to be on time, while P0 and P2 can trade places freely.
// Rows 2 (102) and 3 (120) both cost nothing, and row 2 wins.
TEST_F(ArrangeTest, ThreePaymentsTiedAtTheLowestTotal) {
    addDeposit(D(1, 1, 2010), "100");
    addDeposit(D(2, 1, 2010), "100");
    addDeposit(D(3, 1, 2010), "100");
    addPayment(D(2, 1, 2010), "100", "P0");
    addPayment(D(1, 1, 2010), "100", "P1");
    addPayment(D(2, 1, 2010), "100", "P2");
    GetLowestPRPen();
    EXPECT_EQ(descs(), (std::vector<std::string>{"P1", "P0", "P2"}));
}

TEST_F(ArrangeTest, SavingAboveTenDollarsIsTold) {
    struct Case {
        const char* amount;
        bool told;
        const char* saving;
    } cases[] = {{"1000", false, "10"}, {"1000.20", true, "10.01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        ResetGlobals();
        // The recorder belongs to the fixture, so ResetGlobals does not stand in for emptying it
        // between rounds.
        msgs.shown.clear();
        addDeposit(D(1, 1, 2010), c.amount);
        addDeposit(D(1, 10, 2010), c.amount);
        addPayment(D(1, 12, 2010), c.amount, "late");
        addPayment(D(1, 5, 2010), c.amount, "early");
        RecordingProgress progress;
        PRArrangement r = GetLowestPRPen(&progress);
        EXPECT_EQ(r.firstTotal - r.bestTotal, M(c.saving));
        EXPECT_EQ(descs(), (std::vector<std::string>{"early", "late"}));
        ASSERT_EQ(msgs.shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(msgs.shown[0].title, "Savings To Employer");
            EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);
            EXPECT_EQ(
                msgs.shown[0].text,
                "The employer saved $10 by having the Orbanel optimize the application of deposits to "
                "liabilities. The program calculated penalties for all 2 ways the payments could have been "
                "arranged. Please refer to Rev. Proc. 99-10 and IRC Section 6656(e) to properly report the "
                "application of deposits.");
        }
        // The beep comes before the notice, after the last order.
        EXPECT_EQ(progress.log.back(), "beep");
    }
}

TEST_F(ArrangeTest, ProgressIsReportedInItsOrder) {
    addDeposit(D(1, 1, 2010), "100");
    for (int i = 0; i < 5; ++i)
        addPayment(D(1, 1 + i, 2010), "20");
    RecordingProgress p;
    GetLowestPRPen(&p);
    ASSERT_GE(p.log.size(), 6u);
    EXPECT_EQ(p.log[0], "variations Variations to Consider: 120");
    EXPECT_EQ(p.log[1], "events");
    // The upper bound is the last payment's index, 4 for five payments.
    EXPECT_EQ(p.log[2], "perm range 0.000000 4.000000");
    EXPECT_EQ(p.log[3], "pen range 0.000000 132.000000");
    // Orders count from 0, so 119 is the last of the 120.
    EXPECT_EQ(p.log[4], "pen 119.000000");
    EXPECT_EQ(p.log[5], "beep");

    // With one payment the order table's range is 0 to 0.
    ResetGlobals();
    addDeposit(D(1, 1, 2010), "100");
    addPayment(D(1, 1, 2010), "100");
    RecordingProgress one;
    GetLowestPRPen(&one);
    EXPECT_EQ(one.log[2], "perm range 0.000000 0.000000");
}

TEST_F(ArrangeTest, NinePaymentsAreArrangedAndTenOnlyWarned) {
    addDeposit(D(1, 1, 2010), "100");
    // Dates run backwards from January 30 for P0 to January 6 for P8, so the best order must move
    // the last payment entered to the front.
    for (int i = 0; i < 9; ++i)
        addPayment(D(1, 30 - 3 * i, 2010), "100", ("P" + std::to_string(i)).c_str());
    RecordingProgress p;
    PRArrangement r = GetLowestPRPen(&p);
    EXPECT_EQ(r.orders, 362880);
    EXPECT_EQ(p.log[0], "variations Variations to Consider: 362,880");
    EXPECT_EQ(descs()[0], "P8"); // the earliest payment settles the only deposit

    addPayment(D(1, 2, 2010), "100", "P9");
    // P9 is dated earlier than the others yet stands last, so an arrangement would have moved it;
    // an unchanged list shows that none took place.
    const auto before = descs();
    msgs.shown.clear();
    RecordingProgress ten;
    r = GetLowestPRPen(&ten);
    EXPECT_EQ(r.orders, 0);
    EXPECT_EQ(descs(), before);
    EXPECT_TRUE(ten.log.empty());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(msgs.shown[0].helpButton);
    EXPECT_EQ(
        msgs.shown[0].text,
        "Due to time and memory that it takes to calculate penalties for all permutations of 10 or more "
        "payments, this program can not automatically match payments with payroll liabilities. Make sure "
        "you have entered payments in the order that you want them to be applied.");
}

TEST_F(ArrangeTest, NothingToArrangeWithoutPaymentsOrDeposits) {
    // Only the placeholders: skipped quietly, the lists as they were.
    gDeps[0].ReqDeposit = M("100");
    addPayment(D(1, 5, 2010), "100", "A");
    addPayment(D(1, 2, 2010), "100", "B");
    RecordingProgress p;
    EXPECT_EQ(GetLowestPRPen(&p).orders, 0);
    EXPECT_EQ(descs(), (std::vector<std::string>{"A", "B"}));

    ResetGlobals();
    addDeposit(D(1, 1, 2010), "100");
    gPmts[0].ToTax = M("100");
    EXPECT_EQ(GetLowestPRPen(&p).orders, 0);
    EXPECT_EQ(gPmts.size(), 1u);
    // The same progress object served both calls, so an empty log covers the two cases together.
    EXPECT_TRUE(p.log.empty());
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(ArrangeTest, OnlyTheOrderOfThePaymentsChanges) {
    addDeposit(D(1, 1, 2010), "100");
    addDeposit(D(2, 1, 2010), "100");
    addPayment(D(2, 1, 2010), "100", "late");
    addPayment(D(1, 1, 2010), "100", "early");
    // One mark on each payment shows that whole records move: after the swap the 'I' is found at
    // index 0 and the 3 at index 1. gSaved must stay as it was even though the list has changed.
    gPmts[0].ToInt = M("3");
    gPmts[1].Method.c[0] = 'I';
    gSaved = kTrue;
    GetLowestPRPen();
    EXPECT_EQ(descs(), (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(gPmts[0].Method.c[0], 'I');
    EXPECT_EQ(gPmts[1].ToInt, M("3"));
    EXPECT_EQ(gInit.nPmts, 2);
    EXPECT_EQ(gSaved, kTrue);
}

} // namespace
