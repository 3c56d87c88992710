// The three penalty printouts after a real engine run, printed by the print driver in one job.
#include "engine_fixture.h"
#include "penalty_report_fixture.h"

#include "penalties/fail_file_pay.h"
#include "penalties/penalty_reports.h"
#include "reports/print_master.h"
#include "reports/print_road.h"

using namespace penreport;

namespace {

// Prints three penalty reports in one PrintMaster call and checks the pages that reach the
// fixture's printer. SetUp fills the global case, rates and deposits, and installs print hooks
// that choose the reports and collect the progress notices in notes. The engine results are not
// prepared here: the table in gFailFilePay is left by the print call, so it can be compared with
// the page only afterwards.
class PenaltyPrintRoad : public PenaltyReportTest {
  protected:
    void SetUp() override {
        PenaltyReportTest::SetUp();
        gRates = enginetest::quarterly(2008, 2013, 4, 0.04f, 0.03f);
        gInit.StartPt.PtDate = D(4, 15, 2010);
        gInit.StartPt.Tax = M("10000");
        gInit.StopPt.PtDate = D(12, 31, 2010);
        gInit.DueDate = D(4, 15, 2010);
        gInit.FtoFile = kTrue;
        gInit.ExtDueDate = D(4, 15, 2010);
        gInit.FiledDate = D(7, 20, 2010);
        gInit.FtoFAssess = D(8, 1, 2010);
        gInit.FtoPay = kTrue;
        gInit.FtoPAssess = D(8, 1, 2010);
        gInit.AccRel = kTrue;
        gInit.AccRelAmt = M("10000");
        DepRec d;
        d.DueDate = D(4, 15, 2010);
        d.ReqDeposit = M("1000");
        gDeps.clear();
        gDeps.push_back(d);
        // Kept equal to the number of records in gDeps.
        gInit.nDeposits = 1;
        setPrintRoad({[](bool) {
                          // Three separate bits, one for each page expected below.
                          gRptChoices = 8 + 16 + 32;
                          return true;
                      },
                      [this](const std::string& text) { notes.push_back(text); },
                      {}});
    }
    // The notice hook captures this, so the hooks are cleared before the fixture is destroyed.
    void TearDown() override {
        setPrintRoad({});
        PenaltyReportTest::TearDown();
    }
    std::vector<std::string> notes;
};

} // namespace

TEST_F(PenaltyPrintRoad, EachReportOnItsOwnPagesNumberedOnInOneJob) {
    PrintMaster(1);
    ASSERT_EQ(printer.jobsSent(), 1);
    ASSERT_EQ(printer.pages().size(), 3u);
    EXPECT_EQ(page(0)[4], "   Failure To File and/or Pay Analysis");
    EXPECT_EQ(page(1)[4], "   Accuracy Related Penalty Calculation");
    EXPECT_EQ(page(2)[4], "   Payroll Deposit Penalties");
    // Numbers run on across reports: the page at index 2 carries number 3.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(page(p).back(), "   Page  " + std::to_string(p + 1) + " ");
    EXPECT_EQ(notes, (std::vector<std::string>{"Printing Failure To File and Pay Analysis...",
                                               "Printing Accuracy Related Penalty Analysis...",
                                               "Printing Payroll Penalty Analysis...", "Printing Done"}));

    // The month rows are the table the run left behind, one line each below the headings.
    ASSERT_GT(gFailFilePay.size(), 0u);
    const auto ftof = page(0);
    // Row k stands at page index 10 + k, with its date in columns 6 to 15.
    for (std::size_t k = 0; k < gFailFilePay.size(); ++k)
        EXPECT_EQ(ftof.at(10 + k).substr(5, 10), FormatMMDDYYYY(gFailFilePay[k].CompDate)) << k;
    // The rule directly after the last row shows that no further row was printed.
    EXPECT_EQ(ftof.at(10 + gFailFilePay.size()), at({{54, "-------------- --------------"}}));
}
