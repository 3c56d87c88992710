/*
 * Runs CalcAccRelPen on small cases built by FtoCase and checks the point it adds to the timeline.
 * Amount, rate and extended due date go in through the case record; the penalty comes out as the
 * third point, and the index moves on to 3. The last test makes the product overflow and follows
 * the error through the message to the end of the program.
 */
#include "ftof_case.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "penalties/accuracy_related.h"

#include "test_util.h"
#include "tests/scoped_state.h"

#include <gtest/gtest.h>

using namespace ard;
using namespace ard::testing;

TEST(AccuracyRelated, PenaltyIsTheUnderpaymentTimesTheSingleRate) {
    // The Single 0.4 widens to about 0.400000006, so 10000 gives 4000.00006, kept as 4000.0001.
    struct Case {
        const char* amount;
        Single rate;
        const char* penalty;
    } cases[] = {
        {"10000", 0.2f, "2000.0000"}, {"1000000", 0.2f, "200000.0030"}, // the widened Single 0.2
        {"10000", 0.4f, "4000.0001"}, {"0", 0.2f, "0.0000"},
        {"-500", 0.2f, "-100.0000"},  {"1234.5678", 0.25f, "308.6420"}, // not rounded to cents
    };
    for (const auto& t : cases) {
        FtoCase k(D(4, 15, 2011), "0", D(12, 31, 2012));
        k.c.AccRel = kTrue;
        k.c.AccRelAmt = Cy(t.amount);
        k.c.AccRelRate = t.rate;
        k.c.ExtDueDate = D(10, 17, 2011);
        CalcAccRelPen(k.c, k.tl, k.ndx);
        ASSERT_EQ(k.tl.size(), 3u);
        const TLPoint& p = k.tl[2];
        EXPECT_EQ(p.Penalty.toString4(), t.penalty) << t.amount;
        EXPECT_EQ(p.Tag, "PAR ");
        EXPECT_EQ(p.Desc, "Accuracy Rel    ");
        EXPECT_EQ(p.PtDate, D(10, 17, 2011));
        EXPECT_TRUE(p.Tax.isZero() && p.Interest.isZero());
        EXPECT_EQ(k.ndx, 3);
    }
}

TEST(AccuracyRelated, UnsetExtendedDueDateDatesThePointAtTheDueDate) {
    // Both values mean that no extended date is set, and both must fall back to the due date.
    for (Date ext : {EmptyDate, 0.0}) {
        FtoCase k(D(4, 15, 2011), "0", D(12, 31, 2012));
        k.c.AccRelAmt = Cy("100");
        k.c.ExtDueDate = ext;
        CalcAccRelPen(k.c, k.tl, k.ndx);
        EXPECT_EQ(k.tl[2].PtDate, D(4, 15, 2011)) << ext;
    }
}

TEST(AccuracyRelated, OverflowEndsInTheErrorReporter) {
    testutil::TempDir dir; // the error log and recovery copy go here
    const testutil::ScopedValue programDir(gProgramDir, dir.str());
    ScriptedMessages msgs;
    msgs.answer(MsgAnswer::No);
    const testutil::ScopedSeam end(setProgramEnd, &EndThrows());
    FtoCase k(D(4, 15, 2011), "0", D(12, 31, 2012));
    // The amount fits a Currency by itself, but twenty times it, 18,000,000,000,000,000, does not.
    k.c.AccRelAmt = Cy("900000000000000");
    k.c.AccRelRate = 20.0f;
    EXPECT_THROW(CalcAccRelPen(k.c, k.tl, k.ndx), ProgramEnded);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_NE(msgs.shown[0].text.find("CalcAccRelPen"), std::string::npos);
}
