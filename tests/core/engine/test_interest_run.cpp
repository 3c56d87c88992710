// The engine run on copies of the program-wide case, as the report roads, the payment
// allocation and the case tool make it.
#include "engine_fixture.h"

#include "engine/interest_run.h"

#include <cstring>

using namespace enginetest;

namespace {

class InterestRunTest : public EngineTest {
  protected:
    // The fixture's case and lists become the program-wide case.
    void store() {
        gInit = c;
        gPmts = pmts;
        gChrgs = chrgs;
    }
    void expectSameAsDirectRun(const InterestRun& r) {
        const Currency total = run();
        EXPECT_EQ(r.totalInterest, total);
        EXPECT_EQ(tags(r.tl), tags(tl));
        ASSERT_EQ(r.lines.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r.lines[i].EndDate, lines[i].EndDate);
            EXPECT_EQ(r.lines[i].TaxPen, lines[i].TaxPen);
            EXPECT_EQ(r.lines[i].Interest, lines[i].Interest);
        }
    }
};

TEST_F(InterestRunTest, BeforeARunTheCopyIsZeroedAndTheListsEmpty) {
    const InterestRun none;
    // Zeroed, not a fresh record: its dates are 0 rather than empty, and no penalty is set.
    EXPECT_EQ(none.copy.DueDate, 0);
    EXPECT_EQ(none.copy.ExtDueDate, 0);
    EXPECT_EQ(none.copy.AccRelRate, 0.0f);
    EXPECT_EQ(none.copy.nDeposits, 0);
    EXPECT_EQ(none.copy.AccRel, 0);
    EXPECT_TRUE(none.tl.empty());
    EXPECT_TRUE(none.lines.empty());
    EXPECT_TRUE(none.totalInterest.isZero());
}

// The same lines, time line and total as the engine on the fixture's own copies, the case
// untouched: the engine marks only its copy.
TEST_F(InterestRunTest, RunsOnCopiesOfTheCase) {
    addPmt(D(5, 14, 2010), "4000", "10");
    addChrg(D(4, 30, 2010), "500", "25");
    store();
    const InitRec before = gInit;
    const InterestRun r = RunInterest();
    expectSameAsDirectRun(r);
    EXPECT_EQ(r.copy.StartPt.Tag, "0BT ");
    EXPECT_EQ(std::memcmp(&before.StartPt, &gInit.StartPt, sizeof before.StartPt), 0);
    EXPECT_EQ(std::memcmp(&before.StopPt, &gInit.StopPt, sizeof before.StopPt), 0);
    EXPECT_EQ(gPmts[0].ToTax, M("4000"));
}

// A case without payments or charges as the lists hold it after New: one zeroed record each,
// not counted.
TEST_F(InterestRunTest, NoPaymentsOrChargesInTheClearedLists) {
    store();
    gPmts.redim(1);
    gChrgs.redim(1);
    const InterestRun r = RunInterest();
    expectSameAsDirectRun(r);
    EXPECT_EQ(r.totalInterest, M("100.22"));
    EXPECT_EQ(tags(r.tl).find("PMT "), std::string::npos);
}

// The payment allocation's form: its own cut of the case and its own payments, with the
// charges the copy counts.
TEST_F(InterestRunTest, PreparedCopyAndPayments) {
    addChrg(D(4, 30, 2010), "500");
    addPmt(D(5, 14, 2010), "4000");
    store();

    InitRec cut = gInit;
    cut.StopPt.PtDate = D(5, 1, 2010);
    VbList<PmtRec> none = CountedPayments();
    none[0].ToTax = Currency();
    c = cut;
    pmts = none;
    expectSameAsDirectRun(RunInterest(cut, none));

    cut.nCharges = 0;
    const InterestRun withoutCharges = RunInterest(cut, none);
    EXPECT_EQ(tags(withoutCharges.tl).find("OTHC"), std::string::npos);
    EXPECT_NE(tags(RunInterest(gInit, CountedPayments()).tl).find("OTHC"), std::string::npos);
}

TEST_F(InterestRunTest, CountedPaymentsAreTheFirstNPmts) {
    addPmt(D(4, 15, 2010), "1");
    addPmt(D(4, 16, 2010), "2");
    addPmt(D(4, 17, 2010), "3");
    store();
    for (const Integer n : {0, 2, 3}) {
        SCOPED_TRACE(n);
        gInit.nPmts = n;
        const VbList<PmtRec> counted = CountedPayments();
        ASSERT_EQ(counted.size(), static_cast<std::size_t>(n));
        for (Integer i = 0; i < n; ++i)
            EXPECT_EQ(counted[i].PmtDate, gPmts[i].PmtDate);
    }
}

// A refused run reaches the caller, which decides what is left of its road.
TEST_F(InterestRunTest, ARefusedRunReachesTheCaller) {
    c.StopPt.PtDate = D(6, 30, 2020);
    store();
    ScriptedMessages messages;
    EXPECT_THROW(RunInterest(), ComputationRefused);
    EXPECT_EQ(messages.shown.size(), 1u);
}

} // namespace
