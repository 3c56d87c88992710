// The three penalty printouts after a real engine run, printed by the print driver in one job.
#include "engine_fixture.h"
#include "penalty_report_fixture.h"

#include "case/main_menu_state.h"
#include "penalties/fail_file_pay.h"
#include "reports/penalty_reports.h"
#include "reports/print_master.h"
#include "reports/report_choices.h"

using namespace penreport;

namespace {

class PenaltyPrintRoad : public PenaltyReportTest {
  protected:
    void SetUp() override {
        PenaltyReportTest::SetUp();
        gRates = enginetest::quarterly(2008, 2013, 4, 0.04f, 0.03f);
        everyPenaltyCase();
        windows.choose = [](bool) {
            gRptChoices = 8 + 16 + 32;
            return true;
        };
        gMainWnd.note.clear();
        previousView = setMainWindowView(&recorder);
    }
    void TearDown() override {
        setMainWindowView(previousView);
        PenaltyReportTest::TearDown();
    }
    // The main window's notes in the order shown, each once however often it was refreshed.
    struct NoteRecorder : MainWindowView {
        std::vector<std::string> notes;
        std::string last;
        void mainStateChanged() override {
            if (gMainWnd.note != last) notes.push_back(last = gMainWnd.note);
        }
    };
    NoteRecorder recorder;
    std::vector<std::string>& notes = recorder.notes;
    MainWindowView* previousView = nullptr;
    ScriptedReportWindows windows;
};

} // namespace

TEST_F(PenaltyPrintRoad, EachReportOnItsOwnPagesNumberedOnInOneJob) {
    PrintMaster(1);
    ASSERT_EQ(printer.jobsSent(), 1);
    ASSERT_EQ(printer.pages().size(), 3u);
    EXPECT_EQ(page(0)[4], "   Failure To File and/or Pay Analysis");
    EXPECT_EQ(page(1)[4], "   Accuracy Related Penalty Calculation");
    EXPECT_EQ(page(2)[4], "   Payroll Deposit Penalties");
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(page(p).back(), "   Page  " + std::to_string(p + 1) + " ");
    EXPECT_EQ(notes, (std::vector<std::string>{"Printing Failure To File and Pay Analysis...",
                                               "Printing Accuracy Related Penalty Analysis...",
                                               "Printing Payroll Penalty Analysis...", "Printing Done"}));

    // The month rows of the run, worked out by hand: from the day after the due date, monthly
    // while on or before the stop date 12/31/2010; 11,000.00 unpaid (the balance and the
    // deposit due 4/15/2010); failure to pay 0.5% of it, 55.00 a month; failure to file 5% of the
    // 10,000.00 balance, 500.00, in the four months up to the filing date 7/20/2010, 445.00 net.
    const auto amt = [](const char* a) { return std::string(14 - std::string(a).size(), ' ') + a; };
    struct Month {
        const char* date;
        const char* gross;
        const char* net;
    } months[] = {{"04/16/2010", "500.00", "445.00"}, {"05/16/2010", "500.00", "445.00"},
                  {"06/16/2010", "500.00", "445.00"}, {"07/16/2010", "500.00", "445.00"},
                  {"08/16/2010", "0.00", "0.00"},     {"09/16/2010", "0.00", "0.00"},
                  {"10/16/2010", "0.00", "0.00"},     {"11/16/2010", "0.00", "0.00"},
                  {"12/16/2010", "0.00", "0.00"}};
    const auto ftof = page(0);
    for (std::size_t k = 0; k < std::size(months); ++k)
        EXPECT_EQ(ftof.at(10 + k), at({{6, months[k].date},
                                       {18, amt("11,000.00")},
                                       {33, amt(months[k].gross)},
                                       {49, "0.50"},
                                       {54, amt("55.00")},
                                       {69, amt(months[k].net)}}))
            << k;
    EXPECT_EQ(ftof.at(19), at({{54, "-------------- --------------"}}));
    EXPECT_EQ(ftof.at(20), at({{54, amt("495.00")}, {69, amt("1,780.00")}}));
}
