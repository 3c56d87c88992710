// The built manual, read back as a PDF viewer's search reads it: the words the program's
// hints send the user to, each example's total interest as the engine computes it from the
// example's own case file, and each rate table's first and last day.
#include "test_util.h"

#include "case/case_file.h"
#include "case/date.h"
#include "case/globals.h"
#include "case/rate_tables.h"
#include "engine/interest_run.h"
#include "reports/amount_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ard;

const std::string kManual = testutil::binDir() + "/manvexa.pdf";
const fs::path kExamples = fs::path(ARD_TEST_DATA) / ".." / ".." / "examples";

// The example case files; the manual's EXAMPLES chapter has at least four.
std::vector<fs::path> exampleFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kExamples))
        if (e.path().extension() == ".int") files.push_back(e.path());
    EXPECT_GE(files.size(), 4u);
    return files;
}

class Manual : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kManual)) GTEST_SKIP() << "the manual is built only with the windows";
        // One line of the PDF per printed line, so the columns of a table stay on theirs.
        const testutil::ToolRun pdf = testutil::runProgram("pdftotext", {"-layout", kManual, "-"});
        ASSERT_EQ(pdf.status, 0) << "pdftotext (poppler-utils) is needed: " << pdf.err;
        text = pdf.out;
        for (const auto& e : fs::directory_iterator(testutil::binDir()))
            if (e.path().extension() == ".tbl") fs::copy_file(e.path(), programDir.file(e.path().filename()));
        ResetGlobals();
        gProgramDir = programDir.str();
    }
    void TearDown() override { ResetGlobals(); }

    bool holds(const std::string& s) const { return text.find(s) != std::string::npos; }

    std::string text;
    testutil::TempDir programDir;
};

TEST_F(Manual, HoldsTheWordsTheHintsSendTheUserTo) {
    EXPECT_TRUE(holds("MATCH PAYROLL"));
    EXPECT_TRUE(holds("EXAMPLES"));
}

TEST_F(Manual, ShowsEachExamplesTotalInterestAsTheEngineComputesIt) {
    for (const fs::path& example : exampleFiles()) {
        SCOPED_TRACE(example.filename().string());
        ResetGlobals();
        gProgramDir = programDir.str();
        gFileName = example.string();
        ASSERT_TRUE(RetrieveData());
        const Currency total = RunInterest().totalInterest;
        EXPECT_GT(total, Currency());
        // The example's section names its file; the first total after it is the example's.
        const std::size_t section = text.find("examples/" + example.filename().string());
        ASSERT_NE(section, std::string::npos);
        const std::size_t shown = text.find("Total interest: ", section);
        ASSERT_NE(shown, std::string::npos);
        EXPECT_EQ(text.substr(shown + 16, FormatAmount(total).size() + 1), FormatAmount(total) + "\n");
    }
}

// The contents are read as one list: the page after them starts with the first chapter they
// name, never with their own last lines.
TEST_F(Manual, ContentsAreNotSplitAcrossPages) {
    auto trimmed = [](const std::string& line) {
        const auto b = line.find_first_not_of(" \t");
        return b == std::string::npos ? std::string() : line.substr(b, line.find_last_not_of(" \t") - b + 1);
    };
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\f') {
            if (!trimmed(line).empty()) pages.back().push_back(trimmed(line));
            line.clear();
            if (c == '\f') pages.emplace_back();
        } else {
            line += c;
        }
    }
    for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
        const auto& lines = pages[p];
        const auto heading = std::find(lines.begin(), lines.end(), "Contents");
        if (heading == lines.end()) continue;
        ASSERT_NE(heading + 1, lines.end());
        ASSERT_FALSE(pages[p + 1].empty());
        EXPECT_EQ(pages[p + 1].front(), *(heading + 1)) << "page " << p + 2;
        return;
    }
    FAIL() << "no contents";
}

TEST(ManualExamples, LieBesideTheProgramForFileOpen) {
    for (const fs::path& example : exampleFiles()) {
        SCOPED_TRACE(example.filename().string());
        const fs::path installed = fs::path(testutil::binDir()) / "examples" / example.filename();
        ASSERT_TRUE(fs::exists(installed));
        EXPECT_EQ(testutil::readFile(installed.string()), testutil::readFile(example.string()));
    }
}

TEST_F(Manual, ListsEachRateTablesFirstAndLastDay) {
    std::string squeezed;
    for (char c : text)
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
    for (int i = 0; i < kAuthorityCount; ++i) {
        const TaxAuthority& a = authority(i);
        SCOPED_TRACE(a.listText);
        gRates.clear();
        OpenRates(a.code);
        ASSERT_FALSE(gRates.empty());
        // The viewer's text keeps the table's line but not its count of blanks.
        const std::string line = std::string(a.listText) + " " + a.tableFile + " " +
                                 FormatMMDDYYYY(gRates[0].BeginDate) + " " +
                                 FormatMMDDYYYY(gRates[gRates.size() - 1].EndDate);
        EXPECT_NE(squeezed.find(line), std::string::npos) << line;
    }
}

} // namespace
