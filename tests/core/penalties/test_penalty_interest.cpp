// The penalty points enter the balance on their dates and bear interest from there, exactly
// as a charge of the same penalty on the same date would.
#include "engine_fixture.h"

#include "penalties/fail_file_pay.h"

using namespace enginetest;

namespace {

// Runs the engine on 10,000 of tax from 4/15/2010 to 12/31/2010 and checks where penalties land in
// the time line and what they add to the balance. Each test changes the shared case c, then calls
// run(), which must come before tl, lines or gFailFilePay is read. gFailFilePay is global and
// outlives a test, so it is reset on both sides of each one.
class PenaltyInterest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetFailFilePay();
        c.DueDate = D(4, 15, 2010);
        c.StartPt.PtDate = D(4, 15, 2010);
        c.StartPt.Tax = M("10000");
        c.StopPt.PtDate = D(12, 31, 2010);
    }
    void TearDown() override {
        ResetFailFilePay();
        EngineTest::TearDown();
    }
    void penalties() {
        c.AnyPenalties = kTrue;
        c.FtoPay = kTrue;
        c.FtoPAssess = D(8, 1, 2010);
        c.FtoFile = kTrue;
        c.ExtDueDate = D(4, 15, 2010);
        c.FiledDate = D(7, 20, 2010);
        c.FtoFAssess = D(8, 1, 2010);
        c.AccRel = kTrue;
        c.AccRelAmt = M("1000");
        c.AccRelRate = 0.2f;
    }
    // Returns a pointer into lines, or null when no description matches, so use it before the next
    // run().
    const DetailLine* line(const char* desc) const {
        for (const auto& l : lines)
            if (l.Desc.trimmed() == desc) return &l;
        return nullptr;
    }
};

TEST_F(PenaltyInterest, PointsTakeTheirPlacesInTheTimeLine) {
    penalties();
    run();
    const Long s = GetPointNdx(tl, "0BT ");
    ASSERT_GE(s, 0);
    EXPECT_EQ(tl[s + 1].Tag, "FFP "); // shares the start date, before "PAR " by tag order
    EXPECT_EQ(tl[s + 1].Penalty, M("1800"));
    EXPECT_EQ(tl[s + 2].Tag, "PAR ");
    EXPECT_EQ(tl[s + 2].Penalty, M("200"));
    EXPECT_EQ(tl[s + 2].PtDate, D(4, 15, 2010));
    Long fpp = GetPointNdx(tl, "FPP ");
    ASSERT_GE(fpp, 0);
    EXPECT_EQ(tl[fpp].PtDate, D(8, 1, 2010));
    EXPECT_EQ(tl[fpp].Penalty, M("200"));
    EXPECT_EQ(gFailFilePay.size(), 9u);
}

TEST_F(PenaltyInterest, PenaltiesBearInterestLikeChargesOfPenalty) {
    const Currency plain = run();

    penalties();
    const Currency withPoints = run();
    const DetailLine* ffp = line("Failure To File");
    ASSERT_NE(ffp, nullptr);
    EXPECT_EQ(ffp->BeginDate, D(4, 15, 2010));
    // 10,000 tax + 1,800 + 200 (20% of 1,000) + 200 on 8/1 + five months of 50 = 12,450.
    EXPECT_EQ(lines[lines.size() - 1].TaxPen, M("12450"));
    EXPECT_GT(withPoints, plain);

    // The same amounts as charges of penalty, with no penalty selected.
    c.AnyPenalties = c.FtoPay = c.FtoFile = c.AccRel = kFalse;
    // 2000 joins the two penalties dated 4/15/2010: 1,800 and 200.
    addChrg(D(4, 15, 2010), "0", "2000");
    addChrg(D(8, 1, 2010), "0", "200");
    for (int m = 8; m <= 12; ++m)
        addChrg(D(m, 16, 2010), "0", "50");
    EXPECT_EQ(run(), withPoints);
}

TEST_F(PenaltyInterest, EngineRunRebuildsTheTable) {
    penalties();
    run();
    ASSERT_EQ(gFailFilePay.size(), 9u);
    // The penalty flags stay on; with no tax there is nothing to build rows from.
    c.StartPt.Tax = M("0");
    run();
    EXPECT_TRUE(gFailFilePay.empty());
}

TEST_F(PenaltyInterest, RunWithoutThePenaltyLeavesNoOldTable) {
    penalties();
    run();
    ASSERT_FALSE(gFailFilePay.empty());
    // AnyPenalties stays on here; further down it alone is switched off, so either way must empty
    // the table.
    c.FtoPay = kFalse;
    c.FtoFile = kFalse;
    run();
    EXPECT_TRUE(gFailFilePay.empty());
    penalties();
    run();
    ASSERT_FALSE(gFailFilePay.empty());
    c.AnyPenalties = kFalse;
    run();
    EXPECT_TRUE(gFailFilePay.empty());
}

} // namespace
