// casetool dump and resave, run as the separate program the golden tests use.
#include "test_util.h"
#include "tests/rate_fixture.h"

#include "case/case_file.h"
#include "case/case_record.h"
#include "case/date.h"
#include "case/globals.h"
#include "case/rate_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using testutil::dataFile;
using testutil::readFile;

namespace {

testutil::ToolRun casetool(const std::vector<std::string>& args, const testutil::TempDir& dir) {
    return testutil::runCasetool(args, dir.str());
}

class Casetool : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", tmp.file("fed.tbl"));
    }
    testutil::TempDir tmp;
};

} // namespace

TEST_F(Casetool, DumpPrintsEveryFieldOfEachLayout) {
    for (const char* name : {"current", "cleared", "pre2000", "v2005"}) {
        SCOPED_TRACE(name);
        testutil::ToolRun r = casetool({"dump", dataFile(std::string("cases/") + name + ".int")}, tmp);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, readFile(dataFile(std::string("cases/") + name + ".json")));
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(Casetool, ResaveWritesTheCurrentLayout) {
    // The current layout comes back byte for byte.
    std::string out = tmp.file("out.int");
    ASSERT_EQ(casetool({"resave", dataFile("cases/current.int"), out}, tmp).status, 0);
    EXPECT_EQ(readFile(out), readFile(dataFile("cases/current.int")));

    // An older one comes back in the current layout, the same case apart from tag and layout.
    ASSERT_EQ(casetool({"resave", dataFile("cases/pre2000.int"), out}, tmp).status, 0);
    EXPECT_EQ(readFile(out).size(), 514u + 57);
    std::string before = casetool({"dump", dataFile("cases/pre2000.int")}, tmp).out;
    std::string after = casetool({"dump", out}, tmp).out;
    auto strip = [](std::string s) { return s.substr(s.find("\"init\"")); };
    EXPECT_EQ(strip(after), strip(before));
    EXPECT_NE(after.find("\"layout\": 488"), std::string::npos);
}

// Paths reach the tool as they stand, whatever blanks and quotes their folders hold.
TEST_F(Casetool, PathsWithBlanksAndQuotesReachItWhole) {
    const std::string folder = tmp.sub("cases 'of' \"2010\"");
    const std::string programDir = tmp.sub("program folder");
    std::filesystem::copy_file(tmp.file("fed.tbl"), programDir + "/fed.tbl");
    const std::string in = folder + "/current case.int";
    const std::string out = folder + "/saved again.int";
    std::filesystem::copy_file(dataFile("cases/current.int"), in);
    const testutil::ToolRun dump = testutil::runCasetool({"dump", in}, programDir);
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, readFile(dataFile("cases/current.json")));
    ASSERT_EQ(testutil::runCasetool({"resave", in, out}, programDir).status, 0);
    EXPECT_EQ(readFile(out), readFile(in));
}

// A case too large to compute ends the tool with the program's warning, not its error report.
TEST_F(Casetool, AmountsTooLargeExitWithTheWarning) {
    testutil::ToolRun r = casetool({"report", dataFile("cases/too_large.int"), "--summary"}, tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "WARNING: The amounts of this case are too large to compute.  Nothing was computed; please "
              "check the amounts and rates entered.\n");
    EXPECT_EQ(casetool({"interest", dataFile("cases/too_large.int")}, tmp).status, 0);
}

// A case whose time line would pass 32,767 points ends every computing command with the
// warning that names the count.
TEST_F(Casetool, TooManyPointsExitWithTheWarningNamingTheCount) {
    ard::ResetGlobals();
    ard::gProgramDir = tmp.str();
    ASSERT_EQ(ard::OpenRates("US  "), ard::RatesLoad::Loaded);
    ard::gInit.TaxAuth = "US  ";
    ard::gInit.DueDate = ard::gInit.StartPt.PtDate = ard::DateSerial(2010, 3, 31);
    ard::gInit.StopPt.PtDate = ard::DateSerial(2010, 6, 30);
    ard::gInit.StartPt.Tax = ard::Currency::fromText("10000");
    ard::PmtRec pmt;
    pmt.PmtDate = ard::DateSerial(2010, 4, 15);
    pmt.ToTax = pmt.Amount = ard::Currency::fromText("0.01");
    pmt.Method = "T";
    ard::gPmts = ard::VbList<ard::PmtRec>(32700);
    for (auto& p : ard::gPmts)
        p = pmt;
    ard::gInit.nPmts = 32700;
    const std::string file = tmp.file("many payments.int");
    ASSERT_TRUE(ard::SaveData(file));
    const long long points = 2 + 32700 + static_cast<long long>(ard::gRates.size());
    ASSERT_GT(points, 32767);
    ard::ResetGlobals();
    std::string count = std::to_string(points);
    count.insert(count.size() - 3, ",");
    const std::vector<std::string> runs[] = {
        {"interest", file}, {"report", file, "--summary"}, {"print", file, "--all", "--text"}};
    for (const auto& args : runs) {
        SCOPED_TRACE(args.front());
        const testutil::ToolRun r = casetool(args, tmp);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "WARNING: This case needs " + count +
                             " points on its time line; the program computes at most 32,767.  Nothing was "
                             "computed; please enter fewer payments, charges or deposits.\n");
    }
}

TEST_F(Casetool, UnreadableFilesExitWithTheProgramsMessage) {
    testutil::ToolRun r = casetool({"dump", tmp.file("missing.int")}, tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("does not exist.Please verify the file is in the correct directory."),
              std::string::npos);

    testutil::writeFile(tmp.file("short.int"), readFile(dataFile("cases/current.int")).substr(0, 600));
    r = casetool({"dump", tmp.file("short.int")}, tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Retrieve (Open) Error: Input past end of file"), std::string::npos);

    r = casetool({"resave", dataFile("cases/current.int"), tmp.str() + "/gone/out.int"}, tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("gone/out.int"), std::string::npos);
}

// The commands that only read a case leave the program folder as they found it: no recovery
// copy, no error log, nothing else; a PDF goes only where it is asked to go.
TEST_F(Casetool, ReadingCommandsWriteNothingIntoTheProgramFolder) {
    const std::string worked = dataFile("cases/summary_worked.int");
    const std::string payroll = dataFile("cases/summary_payroll.int");
    testutil::TempDir out;
    // Without the windows there is no casetool-pdf: the PDF is refused, and still nothing is
    // left behind.
    const bool pdfTool = std::filesystem::exists(testutil::binDir() + "/casetool-pdf");
    struct Run {
        std::vector<std::string> args;
        int status;
    } runs[] = {
        {{"interest", worked}, 0},
        {{"arrange", payroll}, 0},
        {{"report", worked, "--summary"}, 0},
        {{"print", worked, "--all", "--text"}, 0},
        {{"print", worked, "--all", "--pdf", out.file("worked.pdf")}, pdfTool ? 0 : 2},
        {{"print", worked, "--all", "--pdf", out.file("missing/worked.pdf")},
         pdfTool ? 1 : 2}, // cannot be written
        {{"dump", worked}, 0},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(::testing::PrintToString(run.args));
        testutil::ToolRun r = casetool(run.args, tmp);
        EXPECT_EQ(r.status, run.status) << r.err;
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.str()))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"fed.tbl"});
    }
    EXPECT_EQ(std::filesystem::exists(out.file("worked.pdf")), pdfTool);
}

namespace {

using namespace ard;

// 10,000.00 of tax from 3/31/2010 to 6/30/2010 at 4% compounded daily, with 4,000.00 paid to
// tax on 5/1/2010: over the 31 days to 5/1/2010 the interest is 34.03.
class CasetoolAllocate : public ::testing::Test {
  protected:
    void SetUp() override {
        testutil::writeFile(tmp.file("fed.tbl"),
                            EncodeRateTable(testrates::quarterly(2008, 2013, 4, 0.04f, 0.03f).vec()));
        ResetGlobals();
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.TaxAuth = "US  ";
        gInit.StartPt.PtDate = DateSerial(2010, 3, 31);
        gInit.StartPt.Tax = Currency::fromUnits(10000);
        gInit.StopPt.PtDate = DateSerial(2010, 6, 30);
        gInit.DueDate = DateSerial(2010, 3, 15);
        gPmts[0].Desc = "Check";
        gPmts[0].PmtDate = DateSerial(2010, 5, 1);
        gPmts[0].Amount = gPmts[0].ToTax = Currency::fromUnits(4000);
        gPmts[0].Method = "I";
        gInit.nPmts = 1;
        testutil::writeFile(caseFile(), EncodeCase());
        ResetGlobals();
    }
    std::string caseFile() const { return tmp.file("case.int"); }
    // The words after the case file, as blanks part them in args.
    testutil::ToolRun allocate(const std::string& args) {
        std::vector<std::string> words = {"allocate", caseFile()};
        std::istringstream in(args);
        for (std::string w; in >> w;)
            words.push_back(w);
        return testutil::runCasetool(words, tmp.str());
    }
    testutil::TempDir tmp;
};

} // namespace

TEST_F(CasetoolAllocate, PrintsWhatIsOwedAndTheIRSSplitForANewOrAnEditedPayment) {
    struct Row {
        const char *args, *json;
    } rows[] = {
        // A new payment: the stored one of the same day is made, 6,000.00 of tax is left.
        {"5/1/2010 8000",
         R"({"I": "34.0300", "T": "6000.0000", "P": "0.0000", "ToTax": "7965.9700", "ToPen": "0.0000", )"
         R"("ToInt": "34.0300"})"},
        // The stored payment edited: it does not count against itself.
        {"5/1/2010 8000 --edit 0",
         R"({"I": "34.0300", "T": "10000.0000", "P": "0.0000", "ToTax": "8000.0000", "ToPen": "0.0000", )"
         R"("ToInt": "0.0000"})"},
        // On the start date no interest is owed yet.
        {"3/31/2010 100",
         R"({"I": "0.0000", "T": "10000.0000", "P": "0.0000", "ToTax": "100.0000", "ToPen": "0.0000", )"
         R"("ToInt": "0.0000"})"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args);
        const testutil::ToolRun run = allocate(r.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, std::string(r.json) + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(CasetoolAllocate, RefusesArgumentsItCannotServe) {
    struct Row {
        const char *args, *err;
    } rows[] = {
        {"13/45/2010 100", "casetool allocate: 13/45/2010 is not a date (M/D/YYYY)\n"},
        {"5/1/2010 ten", "casetool allocate: ten is not an amount\n"},
        {"5/1/2010 100 --edit 1", "casetool allocate: the case has no payment 1 (it has 1)\n"},
        {"5/1/2010 100 --edit x",
         "usage: casetool allocate FILE M/D/YYYY AMOUNT [--edit INDEX] [--program-dir DIR]\n"},
        {"5/1/2010", "usage: casetool allocate FILE M/D/YYYY AMOUNT [--edit INDEX] [--program-dir DIR]\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args);
        const testutil::ToolRun run = allocate(r.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, r.err);
    }
}
