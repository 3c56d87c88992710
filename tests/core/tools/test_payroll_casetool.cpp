// casetool arrange and the payroll member of casetool interest, on case files written here.
#include "payroll_fixture.h"
#include "test_util.h"

#include "case/case_file.h"

#include <filesystem>

using namespace payrolltest;

namespace {

using testutil::ToolRun;

// Runs casetool on payroll cases and compares its JSON and its messages with exact text. A test
// fills the global deposits and payments through the fixture's helpers; run() then saves them to a
// case file and starts the tool on it in a temporary folder. The globals are not cleared by run(),
// so a test can add to its case and run again.
class PayrollCasetool : public PayrollTest {
  protected:
    void SetUp() override {
        // The base set-up goes first, so the values below are laid over its state.
        PayrollTest::SetUp();
        gInit.StartPt.PtDate = D(3, 31, 2010);
        gInit.StartPt.Tax = M("5000");
        gInit.DueDate = D(3, 15, 2010);
    }
    ToolRun run(const std::string& command) {
        const std::string file = tmp.file("case.int");
        EXPECT_TRUE(SaveData(file));
        // A test may call run() twice; without overwriting, the second copy would throw because
        // the table is already there.
        std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", tmp.file("fed.tbl"),
                                   std::filesystem::copy_options::overwrite_existing);
        return testutil::runCasetool({command, file}, tmp.str());
    }
    testutil::TempDir tmp;
};

TEST_F(PayrollCasetool, ArrangePrintsTheChosenOrder) {
    tiedInTableOrder();
    ToolRun r = run("arrange");
    EXPECT_EQ(r.status, 0);
    // Four payments have 4! = 24 orders. The order lists zero-based places in the payment table.
    EXPECT_EQ(r.out, "{\"orders\": 24, \"first_total\": \"10.0000\", \"best_total\": \"0.0000\", \"order\": "
                     "[1, 0, 3, 2]}\n");
    EXPECT_EQ(r.err, ""); // a saving of exactly $10 is not told
}

TEST_F(PayrollCasetool, ArrangeTellsTheSavingAndSkipsWhatCannotBeArranged) {
    addDeposit(D(1, 1, 2010), "1000.20");
    addDeposit(D(1, 10, 2010), "1000.20");
    addPayment(D(1, 12, 2010), "1000.20");
    addPayment(D(1, 5, 2010), "1000.20");
    ToolRun r = run("arrange");
    // In table order the first deposit is paid 11 days late, 5% of 1000.20 = 50.01, and the second
    // early. Swapped, they are 4 and 2 days late at 2%, 20.00 each after rounding. The saving of
    // 10.01 is just over the $10 that stays untold.
    EXPECT_EQ(
        r.out,
        "{\"orders\": 2, \"first_total\": \"50.0100\", \"best_total\": \"40.0000\", \"order\": [1, 0]}\n");
    EXPECT_EQ(r.err.rfind("Savings To Employer: The employer saved $10 by ", 0), 0u) << r.err;

    // Ten payments in all are too many to try: no orders are counted, the table order stays and
    // both totals are equal. The added payments find both deposits already covered, so the total
    // is still 50.01.
    for (int i = 0; i < 8; ++i)
        addPayment(D(2, 1, 2010), "1");
    r = run("arrange");
    EXPECT_EQ(
        r.out,
        "{\"orders\": 0, \"first_total\": \"50.0100\", \"best_total\": \"50.0100\", \"order\": [0, 1, 2, "
        "3, 4, 5, 6, 7, 8, 9]}\n");
    EXPECT_EQ(r.err.rfind("WARNING: Due to time and memory", 0), 0u) << r.err;
}

TEST_F(PayrollCasetool, InterestCarriesThePayrollPointsAndTable) {
    addDeposit(D(4, 15, 2010), "1000", kFalse, D(5, 1, 2010));
    addDeposit(D(5, 15, 2010), "500", kTrue, D(6, 1, 2010));
    addPayment(D(5, 20, 2010), "1200");
    ToolRun r = run("interest");
    ASSERT_EQ(r.status, 0) << r.err;
    // Texts come without their trailing blanks.
    EXPECT_NE(
        r.out.find(
            "{\"SortCode\": \"20100415DDD\", \"Desc\": \"PR Liability\", \"Tag\": \"DDD\", \"PtDate\": "
            "\"04/15/2010\", \"Tax\": \"1000.0000\", \"Penalty\": \"0.0000\", \"Interest\": \"0.0000\"}"),
        std::string::npos);
    EXPECT_NE(r.out.find(
                  "{\"SortCode\": \"20100601PDP\", \"Desc\": \"PR Penalty\", \"Tag\": \"PDP\", \"PtDate\": "
                  "\"06/01/2010\", \"Tax\": \"0.0000\", \"Penalty\": \"30.0000\", \"Interest\": \"0.0000\"}"),
              std::string::npos);
    // The 1200.00 covers the first deposit and 200.00 of the second. The 300.00 left gets a row of
    // its own with nothing applied, its days counted to 12/31. The severe flag raises the rate to
    // 15% even at 5 days late, and true is printed as -1.
    const std::string table =
        "\"payroll_penalty\": ["
        "{\"DueDate\": \"04/15/2010\", \"BegBal\": \"1000.0000\", \"PmtApplied\": \"1000.0000\", "
        "\"PmtDate\": "
        "\"05/20/2010\", \"DaysLate\": 35, \"Remaining\": \"0.0000\", \"Rate\": 0.1, \"PenBase\": "
        "\"1000.0000\", "
        "\"Penalty\": \"100.0000\", \"Severe\": 0}, "
        "{\"DueDate\": \"05/15/2010\", \"BegBal\": \"500.0000\", \"PmtApplied\": \"200.0000\", \"PmtDate\": "
        "\"05/20/2010\", \"DaysLate\": 5, \"Remaining\": \"300.0000\", \"Rate\": 0.15, \"PenBase\": "
        "\"200.0000\", "
        "\"Penalty\": \"30.0000\", \"Severe\": -1}, "
        "{\"DueDate\": \"05/15/2010\", \"BegBal\": \"300.0000\", \"PmtApplied\": \"0.0000\", \"PmtDate\": "
        "\"12/31/2010\", \"DaysLate\": 230, \"Remaining\": \"300.0000\", \"Rate\": 0.15, \"PenBase\": "
        "\"300.0000\", "
        "\"Penalty\": \"45.0000\", \"Severe\": -1}]";
    EXPECT_NE(r.out.find(table), std::string::npos) << r.out;
}

TEST_F(PayrollCasetool, InterestWithoutDepositsHasAnEmptyTable) {
    gDeps[0].ReqDeposit = M("100"); // the placeholder is no deposit
    ToolRun r = run("interest");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"payroll_penalty\": []"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("DDD"), std::string::npos);
}

} // namespace
