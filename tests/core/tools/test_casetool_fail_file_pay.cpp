// `casetool interest` on a case with failure to file and pay: the table and the points.
#include "test_util.h"
#include "tests/rate_fixture.h"

#include "case/case_file.h"
#include "case/date.h"
#include "case/globals.h"
#include "case/messages.h"
#include "case/rate_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ard;
using testutil::TempDir;

// Builds a case in the globals, saves it to a temporary folder and looks for exact pieces of JSON
// in what casetool prints for it. The rate table goes into the same folder, which is also passed
// as the program folder. The tool is a separate program and sees the case through the saved file,
// so the globals can be reset once it is written.
Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}

std::string runInterest(const std::string& caseFile, const std::string& programDir, int& status) {
    testutil::ToolRun r = testutil::runCasetool({"interest", caseFile}, programDir);
    status = r.status;
    return r.out;
}

// Due and start 4/15/2010, 10,000.00 owed, stop 12/31/2010, filed 7/20/2010, both penalties
// assessed 8/1/2010; quarterly rates of 4% through 2013.
std::string writeCase(const TempDir& dir, bool penalties) {
    const std::vector<RateRec> rates = testrates::quarterly(2008, 2013, 4, 0.04f, 0.04f, 'D').vec();
    testutil::writeFile(dir.file("fed.tbl"), EncodeRateTable(rates));

    ScriptedMessages quiet;
    ResetGlobals();
    gInit.TaxAuth = "US  ";
    gInit.DueDate = D(4, 15, 2010);
    gInit.StartPt.PtDate = D(4, 15, 2010);
    gInit.StartPt.Tax = Currency::fromUnits(10000);
    gInit.StopPt.PtDate = D(12, 31, 2010);
    if (penalties) {
        gInit.AnyPenalties = kTrue;
        gInit.FtoPay = kTrue;
        gInit.FtoPAssess = D(8, 1, 2010);
        gInit.FtoFile = kTrue;
        gInit.ExtDueDate = D(4, 15, 2010);
        gInit.FiledDate = D(7, 20, 2010);
        gInit.FtoFAssess = D(8, 1, 2010);
    }
    std::string path = dir.file(penalties ? "ftof.int" : "plain.int");
    // A fatal ASSERT returns without a value, which a function returning a string cannot do.
    EXPECT_TRUE(SaveData(path));
    ResetGlobals();
    return path;
}

TEST(CasetoolFailFilePay, InterestShowsTheTableAndThePoints) {
    TempDir dir;
    int status = -1;
    std::string out = runInterest(writeCase(dir, true), dir.str(), status);
    ASSERT_EQ(status, 0) << out;
    // Gross is 5% of 10,000.00; net is that less the month's failure to pay, 500.00 - 50.00 =
    // 450.00.
    const std::string first =
        "\"fail_file_pay\": [{\"CompDate\": \"04/16/2010\", \"NetUnpaidTax\": \"10000.0000\", "
        "\"FtoPRate\": 0.005, \"FtoPPen\": \"50.0000\", \"GrossFtoF\": \"500.0000\", "
        "\"NetFtoF\": \"450.0000\"}, ";
    EXPECT_NE(out.find(first), std::string::npos) << out;
    // The closing bracket pins this as the last row. The return was filed on 7/20, so failure to
    // file has stopped, while the unpaid tax still costs 50.00.
    EXPECT_NE(
        out.find("{\"CompDate\": \"12/16/2010\", \"NetUnpaidTax\": \"10000.0000\", \"FtoPRate\": 0.005, "
                 "\"FtoPPen\": \"50.0000\", \"GrossFtoF\": \"0.0000\", \"NetFtoF\": \"0.0000\"}]"),
        std::string::npos);
    // Four months begin before the filing on 7/20 (4/16, 5/16, 6/16, 7/16): 4 x 450.00 = 1800.00.
    EXPECT_NE(out.find("\"SortCode\": \"20100415FFP\", \"Desc\": \"Failure To File\", \"Tag\": \"FFP\", "
                       "\"PtDate\": \"04/15/2010\", \"Tax\": \"0.0000\", \"Penalty\": \"1800.0000\""),
              std::string::npos);
    // Dated at its assessment, with the four months begun by then: 4 x 50.00 = 200.00.
    EXPECT_NE(out.find("\"SortCode\": \"20100801FPP\", \"Desc\": \"Failure To Pay\", \"Tag\": \"FPP\", "
                       "\"PtDate\": \"08/01/2010\", \"Tax\": \"0.0000\", \"Penalty\": \"200.0000\""),
              std::string::npos);
}

TEST(CasetoolFailFilePay, CaseWithoutThePenaltyShowsAnEmptyTable) {
    TempDir dir;
    int status = -1;
    std::string out = runInterest(writeCase(dir, false), dir.str(), status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("\"fail_file_pay\": []"), std::string::npos) << out;
    EXPECT_EQ(out.find("\"Tag\": \"FPP\""), std::string::npos);
}

} // namespace
