// Whole cases printed by casetool through the print driver: the Inputs report and the
// detailed analysis page by page, and the whole choice in the driver's order.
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

class PrintedCases : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", dir.file("fed.tbl"));
    }
    std::string base() const { return testutil::dataFile(std::string("cases/") + GetParam()); }
    testutil::TempDir dir;
};

TEST_P(PrintedCases, InputsAndDetailedAnalysis) {
    for (const char* report : {"inputs", "detail"}) {
        ToolRun r = casetool({"print", base() + ".int", std::string("--") + report, "--text"}, dir.str());
        ASSERT_EQ(r.status, 0) << report;
        EXPECT_EQ(r.out, testutil::readFile(base() + "." + report + ".printed.txt")) << report;
    }
}

// The Inputs come first, then the summary and the detailed analysis, their pages numbered on.
TEST_P(PrintedCases, WholeChoiceInTheDriversOrder) {
    ToolRun all = casetool({"print", base() + ".int", "--all", "--text"}, dir.str());
    ASSERT_EQ(all.status, 0);
    const std::string inputs = testutil::readFile(base() + ".inputs.printed.txt");
    ASSERT_GE(all.out.size(), inputs.size());
    EXPECT_EQ(all.out.substr(0, inputs.size()), inputs);
    const std::size_t summary = all.out.find("   Summary From ", inputs.size());
    const std::size_t detail = all.out.find("   Detailed Interest Analysis", inputs.size());
    EXPECT_LT(summary, detail);
    EXPECT_NE(detail, std::string::npos);

    // The same three reports chosen one by one give the same pages.
    ToolRun three =
        casetool({"print", base() + ".int", "--detail", "--inputs", "--summary", "--text"}, dir.str());
    ASSERT_EQ(three.status, 0);
    EXPECT_EQ(all.out.substr(0, three.out.size()), three.out);
    int pages = 1;
    for (char ch : three.out)
        pages += ch == '\f';
    EXPECT_NE(three.out.find("   Page  " + std::to_string(pages) + " "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedCases, ::testing::Values("summary_all_penalties", "summary_payroll"));

TEST_P(PrintedCases, PdfIsMadeBesideTheToolOrRefusedWithoutIt) {
    // casetool itself loads no Qt: the PDF comes from casetool-pdf, built with the windows.
    const std::string pdf = dir.file("out.pdf");
    ToolRun r = casetool({"print", base() + ".int", "--all", "--pdf", pdf}, dir.str());
    if (std::filesystem::exists(testutil::binDir() + "/casetool-pdf")) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(testutil::readFile(pdf).substr(0, 5), "%PDF-");
        EXPECT_NE(r.err.find("Printing Done"), std::string::npos);
    } else {
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("casetool-pdf"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

TEST(PrintCommand, RefusedCaseAndBadArguments) {
    testutil::TempDir dir; // no rate table beside the tool: the engine refuses every run
    const std::string file = testutil::dataFile("cases/summary_worked.int");
    ToolRun r = casetool({"print", file, "--detail", "--text"}, dir.str());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    r = casetool({"print", file, "--text"}, dir.str());
    EXPECT_EQ(r.status, 2);
}

} // namespace
