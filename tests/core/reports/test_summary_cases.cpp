// The summary of whole cases, read from case files and run through the engine by casetool:
// the screen text and the printed pages, byte for byte.
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testutil::ToolRun;

ToolRun casetool(const std::vector<std::string>& args, const std::string& programDir) {
    return testutil::runCasetool(args, programDir);
}

class SummaryCases : public ::testing::TestWithParam<const char*> {
  protected:
    // Puts the rate table into the directory that casetool is given as its program directory,
    // since the engine refuses a case without it. A failed copy throws, which fails the test
    // before the tool is run.
    void SetUp() override {
        std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", dir.file("fed.tbl"));
    }
    testutil::TempDir dir;
};

// One name stands for three data files: the case itself, its expected screen text and its expected
// printed text. The status is asserted first, so a failed run is not reported as a difference in
// text.
TEST_P(SummaryCases, ScreenAndPaper) {
    const std::string base = testutil::dataFile(std::string("cases/") + GetParam());
    ToolRun screen = casetool({"report", base + ".int", "--summary"}, dir.str());
    ASSERT_EQ(screen.status, 0);
    EXPECT_EQ(screen.out, testutil::readFile(base + ".screen.txt"));
    ToolRun paper = casetool({"print", base + ".int", "--summary", "--text"}, dir.str());
    ASSERT_EQ(paper.status, 0);
    EXPECT_EQ(paper.out, testutil::readFile(base + ".printed.txt"));
}

// A new case needs its name here and all three of its files under cases.
INSTANTIATE_TEST_SUITE_P(Cases, SummaryCases,
                         ::testing::Values("summary_worked", "summary_all_penalties", "summary_payroll",
                                           "summary_huge"));

// The engine's worked example: 10,000.00 from 3/31/2010 to 6/30/2010 at 4% compounded daily.
TEST(SummaryCase, WorkedExampleReadsAsLaidOut) {
    // This test is outside the fixture, so it makes its own directory and table. The interest can
    // be checked by hand: 91 days give 10,000 x ((1 + 0.04 / 365)^91 - 1) = 100.22.
    testutil::TempDir dir;
    std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", dir.file("fed.tbl"));
    ToolRun screen =
        casetool({"report", testutil::dataFile("cases/summary_worked.int"), "--summary"}, dir.str());
    ASSERT_EQ(screen.status, 0);
    EXPECT_EQ(screen.out, "Worked Example Taxpayer\r\n"
                          "Form 1040, 2009\r\n"
                          "From 3/31/2010 to 6/30/2010\r\n"
                          "\r\n"
                          "Note: Negative amounts are owed to the taxpayer\r\n"
                          "\r\n"
                          "Unpaid tax                         10,000.00\r\n"
                          "Interest                              100.22\r\n"
                          "                              --------------\r\n"
                          "\r\n"
                          "Total                              10,100.22\r\n"
                          "                              ==============\r\n");
}

TEST(SummaryCase, UnreadableCaseOrRefusedRunFails) {
    testutil::TempDir dir;
    // For a case file that does not exist any status but 0 will do, while the missing table below
    // must give exactly 1.
    ToolRun r = casetool({"report", dir.file("none.int"), "--summary"}, dir.str());
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.out.empty());
    // No rate table beside the tool: the engine refuses the case and nothing is printed.
    for (const char* cmd : {"report", "print"}) {
        std::vector<std::string> args = {cmd, testutil::dataFile("cases/summary_worked.int"), "--summary"};
        // The first letter tells the two commands apart; print gets --text, as in ScreenAndPaper.
        if (cmd[0] == 'p') args.push_back("--text");
        r = casetool(args, dir.str());
        EXPECT_EQ(r.status, 1) << cmd;
        EXPECT_TRUE(r.out.empty()) << cmd;
    }
}

} // namespace
