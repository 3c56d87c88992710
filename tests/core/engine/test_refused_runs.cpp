// Runs the engine cannot serve are refused with a warning, never an end of the program: amounts
// too large to compute anywhere in the run, a rate that is no number, days before the rate table.
#include "engine_fixture.h"
#include "test_util.h"

#include "case/rate_tables.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

using namespace enginetest;

namespace {

const char* const kTooLarge =
    "The amounts of this case are too large to compute.  Nothing was computed; please "
    "check the amounts and rates entered.";

// Half the largest amount and a little more: two of them overflow, one does no
const char* const kHalf = "500000000000000";

class RefusedRuns : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gInit = c;
    }
    // A charge whose tax and penalty cancel: the balance of the walk stays small, the sums of
    // tax alone do no
    void addCancellingCharge(Date d) { addChrg(d, kHalf, "-500000000000000"); }
    // The run is refused with one warning, the case untouched, and a run of the plain case
    // afterwards is served.
    void expectRefused(const std::string& text) {
        ScriptedMessages messages;
        const InitRec before = gInit;
        bool refused = false;
        try {
            run();
        } catch (const ComputationRefused& r) {
            refused = true;
            EXPECT_EQ(r.message(), text);
        } catch (const ProgramEnded&) {
            ADD_FAILURE() << "the program ended: " << (messages.shown.empty() ? "" : messages.shown[0].text);
            return;
        }
        EXPECT_TRUE(refused);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, text);
        EXPECT_EQ(messages.shown[0].title, "WARNING");
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(std::memcmp(&before.StartPt, &gInit.StartPt, sizeof before.StartPt), 0);
        EXPECT_FALSE(inComputation());
    }
};

} // namespace

TEST_F(RefusedRuns, AmountsTooLargeAnywhereInTheRun) {
    const Currency top = Currency::fromRaw(std::numeric_limits<int64_t>::max());
    struct Case {
        const char* where;
        std::function<void()> make;
    } cases[] = {
        {"the balance of the walk", [this] { addChrg(D(4, 15, 2010), "922337203685000"); }},
        {"interest compounded on the largest balance",
         [&, this] {
             c.StartPt.Tax = top;
             c.StopPt.PtDate = D(6, 30, 2013);
         }},
        {"a payment's part that cannot be negated",
         [this] {
             addPmt(D(4, 15, 2010), "0");
             pmts[0].ToTax = Currency::fromRaw(std::numeric_limits<int64_t>::min());
         }},
        {"the tax to date of the large-corporate rate",
         [this] {
             c.CorpUPRate = kTrue;
             c.CorpUPStart = D(1, 1, 2010);
             addCancellingCharge(D(4, 10, 2010));
             addCancellingCharge(D(4, 20, 2010));
         }},
        {"the unpaid tax of the failure to pay penalty",
         [this] {
             c.AnyPenalties = kTrue;
             c.FtoPay = kTrue;
             c.FtoPAssess = D(6, 30, 2010);
             addCancellingCharge(D(4, 10, 2010));
             addCancellingCharge(D(4, 20, 2010));
         }},
        {"the accuracy-related penalty",
         [&, this] {
             c.AnyPenalties = kTrue;
             c.AccRel = kTrue;
             c.AccRelAmt = top;
             c.AccRelRate = 2;
         }},
        {"the payroll deposits",
         [this] {
             c.AnyPenalties = kTrue;
             c.PayrollTax = kTrue;
             c.StartPt.Tax = Currency();
             gDeps.redim(2);
             for (int i = 0; i < 2; ++i) {
                 gDeps[i].DueDate = D(4 + i, 15, 2010);
                 gDeps[i].AssessDate = D(6, 1, 2010);
                 gDeps[i].ReqDeposit = M("900000000000000");
             }
             c.nDeposits = 2;
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.where);
        SetUp();
        k.make();
        gInit = c;
        expectRefused(kTooLarge);
    }
}

TEST_F(RefusedRuns, RateThatIsNoNumber) {
    for (auto& r : gRates)
        r.UnderRate = std::numeric_limits<float>::quiet_NaN();
    expectRefused(kTooLarge);
}

// The first period's rate is no rate for the years before the table: a case charging interest
// from before it is refused naming both dates, as a date after the table is.
TEST_F(RefusedRuns, InterestBeforeTheRateTable) {
    struct Case {
        const char* name;
        Date start, due;
        const char* balance;
        Date named;
    } cases[] = {
        {"start and due before the table", D(6, 30, 2007), D(6, 30, 2007), "10000", D(7, 1, 2007)},
        {"the date no date turns into", 0, 0, "900000000000000", 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        c.StartPt.PtDate = k.start;
        c.DueDate = k.due;
        c.StartPt.Tax = M(k.balance);
        gInit = c;
        expectRefused("The date " + FormatShortDate(k.named) +
                      " lies before the first rate period of the rate table, which begins 1/1/2008.  The "
                      "interest cannot be computed.");
    }

    // Days before the table that bear no interest (the return not yet due) are no refusal.
    // They add nothing: the same interest as the case that starts on the due date.
    SetUp();
    c.StartPt.PtDate = D(3, 15, 2008);
    c.DueDate = D(3, 15, 2008);
    const Currency fromTheDueDate = run();
    ASSERT_GT(fromTheDueDate, M("800"));
    SetUp();
    c.StartPt.PtDate = D(6, 30, 2007);
    c.DueDate = D(3, 15, 2008);
    ScriptedMessages messages;
    EXPECT_EQ(run(), fromTheDueDate);
    EXPECT_TRUE(messages.shown.empty());
}

// A table the reader accepts whose periods do not follow one another in date order (found by
// the fuzzer): the walk finds no period end after the stop date, and the run is refused as one
// the table cannot serve.
TEST_F(RefusedRuns, TableOutOfDateOrder) {
    testutil::TempDir dir;
    std::filesystem::copy_file(testutil::dataFile("rates/out_of_order.tbl"), dir.file("pa1.tbl"));
    gProgramDir = dir.str();
    {
        ScriptedMessages quiet;
        ASSERT_EQ(OpenRates("PA  "), RatesLoad::Loaded);
    }
    c.TaxAuth = "PA  ";
    c.DueDate = c.StartPt.PtDate = gRates[0].BeginDate;
    c.StopPt.PtDate = gRates[gRates.ubound()].EndDate;
    c.StartPt.Tax = M("1000");
    gInit = c;
    ScriptedMessages messages;
    EXPECT_THROW(run(), ComputationRefused);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("The interest cannot be computed."), std::string::npos)
        << messages.shown[0].text;
}

// A time line holds at most 32,767 points: a case that needs more is refused naming both counts,
// not as amounts too large. The penalty points come after the count, so with penalties to add
// the count is a lower bound.
TEST_F(RefusedRuns, TooManyPointsNamesTheCount) {
    const auto manyPayments = [this](int n) {
        addPmt(D(4, 15, 2010), "1");
        pmts.vec().resize(static_cast<std::size_t>(n), pmts[0]);
        c.nPmts = static_cast<Integer>(n);
    };
    const std::string tail = " points on its time line; the program computes at most 32,767.  Nothing was "
                             "computed; please enter fewer payments, charges or deposits.";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* needs; // nullptr: computed
    } cases[] = {
        // Start, stop and the table's 24 period ends.
        {"payments filling the line", [&] { manyPayments(32741); }, nullptr},
        {"one payment more", [&] { manyPayments(32742); }, "32,768"},
        {"a charge more",
         [&, this] {
             manyPayments(32741);
             addChrg(D(5, 1, 2010), "1");
         },
         "32,768"},
        {"a suspension more",
         [&, this] {
             manyPayments(32740);
             c.SuspDate = D(5, 1, 2010);
             c.RestartDate = D(5, 10, 2010);
         },
         "32,768"},
        {"a long rate table",
         [&] {
             manyPayments(10000);
             gRates = VbList<RateRec>(32760);
         },
         "42,762"},
        {"a penalty point after a full line",
         [&, this] {
             manyPayments(32741);
             c.AnyPenalties = c.AccRel = kTrue;
             c.AccRelAmt = M("100");
             c.AccRelRate = 0.2f;
         },
         "at least 32,768"},
        {"penalties to come after an overfull line",
         [&, this] {
             manyPayments(32750);
             c.AnyPenalties = c.FtoPay = kTrue;
             c.FtoPAssess = D(6, 30, 2010);
         },
         "at least 32,776"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        k.make();
        gInit = c;
        gPmts = pmts;
        if (k.needs) {
            expectRefused(std::string("This case needs ") + k.needs + tail);
        } else {
            ScriptedMessages messages;
            run();
            EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
            EXPECT_EQ(tl.size(), 32767u);
        }
    }
}
