// The print driver: the Report Choices dialog through the print road, one engine run, the
// printouts in their order and conditions, the notes, copies, a refused run and error 380.
#include "print_fixture.h"
#include "test_util.h"
#include "tests/rate_fixture.h"
#include "tests/scoped_state.h"

#include "case/case_file.h"
#include "case/date.h"
#include "case/main_menu_state.h"
#include "engine/interest.h"
#include "engine/interest_run.h"
#include "reports/print_master.h"
#include "reports/report_choices.h"
#include "reports/screen_windows.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

using namespace ard;

namespace {

using Lines = std::vector<std::string>;

// Quarterly periods of 2008 to 2013 at 4% under and 3% over.
VbList<RateRec> rateTable() {
    return testrates::quarterly(2008, 2013, 4, 0.04f, 0.03f);
}

// The main window as the driver sees it: every refresh, with the note it then shows.
struct WindowRecorder : MainWindowView {
    std::vector<std::string> shown;
    void mainStateChanged() override { shown.push_back(gMainWnd.note); }
};

class PrintMasterTest : public PrintFixture {
  protected:
    void SetUp() override {
        PrintFixture::SetUp();
        gProgramDir = dir.str();
        printer.setPageHeight(14400);
        printer.setLineHeight(12, 240);
        printer.setLineHeight(8, 160);
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gRates = rateTable();
        gInit.TaxAuth = "US  ";
        gInit.Taxpayer = "Pat Example";
        gInit.SecondLine = "Form 1040, 2009";
        gInit.DueDate = DateSerial(2010, 3, 15);
        gInit.StartPt.PtDate = DateSerial(2010, 3, 31);
        gInit.StartPt.Tax = Currency::fromText("10000");
        gInit.StopPt.PtDate = DateSerial(2010, 6, 30);
        gMainWnd.note.clear();
        choices.choose = [this](bool) {
            if (nextChoice) gRptChoices = *nextChoice; // OK; none is Cancel
            return nextChoice.has_value();
        };
        previousView = setMainWindowView(&window);
    }
    void TearDown() override {
        setMainWindowView(previousView);
        PrintFixture::TearDown();
    }
    // The notes in the order shown, each once however often the window was refreshed.
    Lines notes() const {
        Lines out;
        std::string last;
        for (const auto& n : window.shown)
            if (n != last) out.push_back(last = n);
        return out;
    }
    // Reads a case file of tests/data/cases with the federal rate table of the build.
    void openCase(const std::string& name) {
        std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", dir.file("fed.tbl"));
        gFileName = testutil::dataFile("cases/" + name);
        ASSERT_TRUE(RetrieveData());
    }
    // The case with failure to file and pay and the accuracy-related penalty, and a payroll
    // deposit besides.
    void openCaseWithEveryPenalty() {
        openCase("summary_all_penalties.int");
        DepRec dep;
        dep.DueDate = DateSerial(2014, 4, 15);
        dep.ReqDeposit = Currency::fromText("1000");
        gDeps.clear();
        gDeps.push_back(dep);
        gInit.nDeposits = 1;
    }
    // The page title (fifth line) of every page and its page number line.
    Lines titles() const {
        Lines out;
        for (const auto& p : printer.pages())
            out.push_back(p.size() > 4 ? p[4].text : "");
        return out;
    }
    void expectPagesNumberedOnward() const {
        for (std::size_t p = 0; p < printer.pages().size(); ++p)
            EXPECT_EQ(printer.pages()[p].back().text, "   Page  " + std::to_string(p + 1) + " ") << p;
    }

    testutil::TempDir dir;
    ScriptedReportWindows choices;
    std::vector<bool>& setupShown = choices.roads;
    MainWindowView* previousView = nullptr;
    WindowRecorder window;
    std::optional<Long> nextChoice;
};

} // namespace

// Cancel, first or after an earlier OK, does nothing: no engine run, no job, the note and
// the main window left as they were.
TEST_F(PrintMasterTest, CancelDoesNothing) {
    gRates.clear(); // the engine would refuse the case: it must not run
    gMainWnd.note = "Choose View or Print";
    PrintMaster(1);
    EXPECT_EQ(setupShown, std::vector<bool>{true});
    EXPECT_EQ(gRptChoices, 0);
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ(printer.jobsSent(), 0);
    EXPECT_EQ(gMainWnd.note, "Choose View or Print");
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(msgs->shown.empty());

    gRates = rateTable();
    nextChoice = 7;
    PrintMaster(1);
    ASSERT_EQ(printer.jobsSent(), 1);
    const std::size_t pages = printer.pages().size();
    window.shown.clear();

    gRates.clear();
    nextChoice.reset();
    PrintMaster(1);
    EXPECT_EQ(setupShown, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(gRptChoices, 7);
    EXPECT_EQ(printer.pages().size(), pages);
    EXPECT_EQ(printer.jobsSent(), 1);
    EXPECT_EQ(gMainWnd.note, "Printing Done");
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(msgs->shown.empty());
}

TEST_F(PrintMasterTest, InputsAloneNeedNoEngineRun) {
    gRates.clear();
    nextChoice = 1;
    PrintMaster(1);
    EXPECT_TRUE(msgs->shown.empty());
    EXPECT_EQ(notes(), (Lines{"Printing Inputs...", "Printing Done"}));
    EXPECT_EQ(titles(), Lines{"   Inputs"});
    EXPECT_EQ(printer.jobsSent(), 1);
}

// Inputs, Summary and Detailed Analysis in this order, each from a new page, numbered on.
TEST_F(PrintMasterTest, ReportsInTheirOrderOnOneJob) {
    nextChoice = 7;
    PrintMaster(1);
    EXPECT_EQ(notes(), (Lines{"Printing Inputs...", "Printing Summary...", "Printing Detailed Analysis...",
                              "Printing Done"}));
    EXPECT_EQ(titles(), (Lines{"   Inputs", "   Summary From 3/31/2010 to 6/30/2010",
                               "   Detailed Interest Analysis"}));
    expectPagesNumberedOnward();
    EXPECT_EQ(printer.jobsSent(), 1);
    EXPECT_EQ(nPrnLines, 0);
    // The detail rows come from the engine run on the copy of the case.
    const auto& detail = printer.pages()[2];
    EXPECT_EQ(detail[11].text.substr(26, 21), "04/01/2010 06/30/2010");
    EXPECT_EQ(detail[13].text.substr(102), "        100.22");

    // The next print, on the changed case, is a new computation and a new job numbered from 1.
    gInit.StartPt.Tax = Currency::fromText("20000");
    PrintMaster(1);
    EXPECT_EQ(printer.jobsSent(), 2);
    ASSERT_EQ(printer.pages().size(), 6u);
    EXPECT_EQ(printer.pages()[5][13].text.substr(102), "        200.44");
    EXPECT_EQ(printer.pages()[3].back().text, "   Page  1 ");
}

// The penalty analyses are printed only when their penalty is in the case; otherwise their
// note is not shown either. With nothing printed, no "Printing Done" claims a job.
TEST_F(PrintMasterTest, PenaltyReportsOnlyWhenTheirPenaltyIsInTheCase) {
    nextChoice = 8 | 16 | 32;
    PrintMaster(1);
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(printer.jobsSent(), 0);
    nextChoice = 0;
    PrintMaster(1);
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(printer.jobsSent(), 0);

    window.shown.clear();
    gMainWnd.note.clear();
    openCase("summary_all_penalties.int"); // failure to file and pay, accuracy related, no deposits
    nextChoice = 63;
    PrintMaster(1);
    EXPECT_EQ(notes(), (Lines{"Printing Inputs...", "Printing Summary...", "Printing Detailed Analysis...",
                              "Printing Failure To File and Pay Analysis...",
                              "Printing Accuracy Related Penalty Analysis...", "Printing Done"}));
    const Lines t = titles();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "   Inputs");
    EXPECT_EQ(t[1].rfind("   Summary From ", 0), 0u);
    EXPECT_EQ(t[2], "   Detailed Interest Analysis");
    expectPagesNumberedOnward();
    EXPECT_EQ(printer.jobsSent(), 1);
}

// Every penalty in the case: six reports, each from a new page, numbered on through the job.
TEST_F(PrintMasterTest, WholeChoiceWithEveryPenalty) {
    openCaseWithEveryPenalty();
    nextChoice = 63;
    PrintMaster(1);
    EXPECT_EQ(notes(), (Lines{"Printing Inputs...", "Printing Summary...", "Printing Detailed Analysis...",
                              "Printing Failure To File and Pay Analysis...",
                              "Printing Accuracy Related Penalty Analysis...",
                              "Printing Payroll Penalty Analysis...", "Printing Done"}));
    EXPECT_EQ(titles(), (Lines{"   Inputs", "   Inputs", "   Summary From 4/15/2014 to 6/30/2017",
                               "   Detailed Interest Analysis", "   Period By Period Results",
                               "   Failure To File and/or Pay Analysis",
                               "   Accuracy Related Penalty Calculation", "   Payroll Deposit Penalties"}));
    expectPagesNumberedOnward();
    EXPECT_EQ(printer.jobsSent(), 1);
    EXPECT_EQ(nPrnLines, 0);
}

// The paper and the screen take the same reports for every choice, with every penalty in the
// case and with none: the printer's order is the screen's turned round.
TEST_F(PrintMasterTest, PrintsWhatTheScreenShows) {
    const std::map<std::string, ScreenReport> reportOf = {
        {"Printing Inputs...", ScreenReport::Inputs},
        {"Printing Summary...", ScreenReport::Summary},
        {"Printing Detailed Analysis...", ScreenReport::Detail},
        {"Printing Failure To File and Pay Analysis...", ScreenReport::FailFilePay},
        {"Printing Accuracy Related Penalty Analysis...", ScreenReport::AccuracyRelated},
        {"Printing Payroll Penalty Analysis...", ScreenReport::Payroll},
    };
    const auto printed = [&](Long mask) {
        window.shown.clear();
        gMainWnd.note.clear();
        nextChoice = mask;
        PrintMaster(1);
        std::vector<ScreenReport> out;
        for (const auto& n : notes())
            if (n != "Printing Done") out.insert(out.begin(), reportOf.at(n));
        return out;
    };
    const auto shown = [](Long mask) {
        std::vector<ScreenReport> out;
        for (const ScreenWindow& w : ScreenWindowsToShow(mask, gInit))
            out.push_back(w.report);
        return out;
    };
    for (Long mask = 0; mask < 64; ++mask)
        EXPECT_EQ(printed(mask), shown(mask)) << "no penalty, mask " << mask;

    openCaseWithEveryPenalty();
    for (Long mask = 0; mask < 64; ++mask)
        EXPECT_EQ(printed(mask), shown(mask)) << "every penalty, mask " << mask;
    EXPECT_EQ(shown(63).size(), 6u);
    EXPECT_TRUE(msgs->shown.empty());
}

TEST_F(PrintMasterTest, PayrollReportWithDeposits) {
    openCase("summary_payroll.int");
    nextChoice = 32 | 16 | 8;
    PrintMaster(1);
    EXPECT_EQ(notes(), (Lines{"Printing Payroll Penalty Analysis...", "Printing Done"}));
}

// Two copies: the six tests repeat and the second copy's pages continue the numbering.
TEST_F(PrintMasterTest, TwoCopiesNumberOn) {
    nextChoice = 63;
    PrintMaster(2);
    EXPECT_EQ(notes(), (Lines{"Printing Inputs...", "Printing Summary...", "Printing Detailed Analysis...",
                              "Printing Inputs...", "Printing Summary...", "Printing Detailed Analysis...",
                              "Printing Done"}));
    EXPECT_EQ(titles(), (Lines{"   Inputs", "   Summary From 3/31/2010 to 6/30/2010",
                               "   Detailed Interest Analysis", "   Inputs",
                               "   Summary From 3/31/2010 to 6/30/2010", "   Detailed Interest Analysis"}));
    expectPagesNumberedOnward();
    EXPECT_EQ(printer.jobsSent(), 1);
    EXPECT_EQ(window.shown.size(), 7u + 1 + 2); // each note, after the dialog, after each copy
    Lines first = page(0), second = page(3);
    EXPECT_EQ(second.back(), "   Page  4 ");
    first.pop_back(), second.pop_back();
    EXPECT_EQ(first, second); // both copies of the Inputs alike but for the page number
}

// A stop date after the rate table: the engine warns, and nothing is printed or sent.
TEST_F(PrintMasterTest, RefusedRunPrintsNothing) {
    gInit.StopPt.PtDate = DateSerial(2015, 6, 30);
    nextChoice = 7;
    EXPECT_NO_THROW(PrintMaster(1));
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_NE(msgs->shown[0].text.find("lies after the last rate period"), std::string::npos);
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ(printer.jobsSent(), 0);
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(nPrnLines, 0);
}

// Amounts the engine's run can carry but the summary cannot total: refused with the warning
// before the first page, the program and the case going on.
TEST_F(PrintMasterTest, AmountsTooLargeForTheSummaryPrintNothing) {
    openCase("too_large.int");
    const std::string before = EncodeCase();
    nextChoice = 7;
    EXPECT_NO_THROW(PrintMaster(1));
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text,
              "The amounts of this case are too large to compute.  Nothing was computed; "
              "please check the amounts and rates entered.");
    EXPECT_EQ(msgs->shown[0].title, "WARNING");
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ(printer.jobsSent(), 0);
    EXPECT_EQ(EncodeCase(), before);
    EXPECT_FALSE(inComputation());

    // The detailed analysis alone needs no total: it prints.
    msgs->shown.clear();
    nextChoice = 4;
    PrintMaster(1);
    EXPECT_TRUE(msgs->shown.empty());
    EXPECT_EQ(printer.jobsSent(), 1);
}

// A case whose time line would pass its 32,767 points: both roads refuse it with the warning
// that names the count, before the first page or window, the case going on.
TEST_F(PrintMasterTest, TooManyPointsAreRefusedNamingTheCount) {
    PmtRec pmt;
    pmt.Desc = "Payment";
    pmt.PmtDate = DateSerial(2010, 4, 15);
    pmt.ToTax = pmt.Amount = Currency::fromText("1");
    gPmts = VbList<PmtRec>(32750);
    for (auto& p : gPmts)
        p = pmt;
    gInit.nPmts = 32750; // with start, stop and 24 period ends: 32,776 points
    const std::string warning =
        "This case needs 32,776 points on its time line; the program computes at most "
        "32,767.  Nothing was computed; please enter fewer payments, charges or deposits.";
    const std::string before = EncodeCase();

    nextChoice = 7;
    EXPECT_NO_THROW(PrintMaster(1));
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text, warning);
    EXPECT_EQ(msgs->shown[0].title, "WARNING");
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ(printer.jobsSent(), 0);
    EXPECT_TRUE(notes().empty());

    // The screen road's run, as the report windows make it.
    msgs->shown.clear();
    EXPECT_THROW(RunComputation([&] {
                     const InterestRun run = RunInterest();
                     FormChosenReports(7, run);
                 }),
                 ComputationRefused);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text, warning);
    EXPECT_EQ(EncodeCase(), before);
    EXPECT_FALSE(inComputation());
}

// Error 380 in the driver's own steps is passed over; any other error ends the program.
TEST_F(PrintMasterTest, InvalidPropertyValueIsPassedOver) {
    struct Refusing : MainWindowView {
        void mainStateChanged() override { raiseError(380); }
    } refusing;
    const testutil::ScopedSeam view(setMainWindowView, &refusing);
    nextChoice = 1;
    EXPECT_NO_THROW(PrintMaster(1));
    EXPECT_EQ(titles(), Lines{"   Inputs"});
    EXPECT_EQ(printer.jobsSent(), 1);
    EXPECT_EQ(gMainWnd.note, "Printing Done");
    EXPECT_TRUE(msgs->shown.empty());

    // A dialog that fails so has made no choice: nothing is printed.
    choices.choose = [](bool) -> bool {
        gRptChoices = 1;
        raiseError(380);
    };
    EXPECT_NO_THROW(PrintMaster(1));
    EXPECT_EQ(printer.jobsSent(), 1);
    EXPECT_TRUE(msgs->shown.empty());

    choices.choose = [](bool) -> bool { raiseError(5); };
    EXPECT_THROW(PrintMaster(1), ProgramEnded);
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_NE(msgs->shown[0].text.find("Location of error: PrintMaster."), std::string::npos)
        << msgs->shown[0].text;
}

TEST_F(PrintMasterTest, PaymentsMissingFromTheListEndTheProgram) {
    gInit.nPmts = 3; // the list holds one element
    nextChoice = 2;
    EXPECT_THROW(PrintMaster(1), ProgramEnded);
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_NE(msgs->shown[0].text.find("Error 9, Subscript out of range, encountered.  Location of error: "
                                       "PrintMaster."),
              std::string::npos)
        << msgs->shown[0].text;
}

// Report windows of their own replace the installed ones while they live; the main window is
// repainted once the choice is made and after each copy.
TEST_F(PrintMasterTest, InstalledWindowsAndBack) {
    {
        ScriptedReportWindows own;
        own.choose = [](bool) {
            gRptChoices = 1;
            return true;
        };
        PrintMaster(1);
        EXPECT_EQ(own.roads, std::vector<bool>{true});
        EXPECT_EQ(own.repaints, 2);
        EXPECT_TRUE(setupShown.empty());
        EXPECT_EQ(notes(), (Lines{"Printing Inputs...", "Printing Done"}));
    }
    gMainWnd.note.clear();
    window.shown.clear();
    nextChoice = 4;
    PrintMaster(1);
    EXPECT_EQ(setupShown, std::vector<bool>{true});
    EXPECT_EQ(notes(), (Lines{"Printing Detailed Analysis...", "Printing Done"}));
}

// A printer that cannot be opened, or that fails in the middle of the job: the user is told,
// the note says nothing was printed, the program goes on, and the next job starts afresh.
TEST_F(PrintMasterTest, FailingPrinterIsReportedAndClaimsNothing) {
    struct Case {
        int failAtLine;
        const char* message;
    } cases[] = {
        {1, "Printing failed: the printer could not be opened.  The reports were not printed."},
        {70, "Printing failed: the printer stopped.  The reports were not printed."}, // on page 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAtLine);
        RecordingPrinter failing;
        failing.setLineHeight(12, 240);
        failing.setLineHeight(8, 160);
        failing.failAtLine(c.failAtLine);
        failing.setFontName("Arial");
        failing.setFontSize(10);
        const testutil::ScopedSeam paper(setPrinter, &failing);
        msgs->shown.clear();
        window.shown.clear();
        gMainWnd.note.clear();
        nextChoice = 7;
        EXPECT_NO_THROW(PrintMaster(1));
        ASSERT_EQ(msgs->shown.size(), 1u);
        EXPECT_EQ(msgs->shown[0].text, c.message);
        EXPECT_EQ(msgs->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(gMainWnd.note, "Printing Failed - Nothing Printed");
        for (const auto& n : notes())
            EXPECT_NE(n, "Printing Done");
        EXPECT_EQ(failing.jobsSent(), 0);
        EXPECT_EQ(failing.jobsDropped(), 1);
        EXPECT_EQ(nPrnLines, 0);
        EXPECT_EQ(failing.fontName(), "Arial");
        EXPECT_EQ(failing.fontSize(), 10);

        // Mended, the same printer takes the next job from its first page.
        failing.failAtLine(0);
        const std::size_t before = failing.pages().size();
        PrintMaster(1);
        EXPECT_EQ(failing.jobsSent(), 1);
        EXPECT_EQ(gMainWnd.note, "Printing Done");
        ASSERT_GT(failing.pages().size(), before);
        EXPECT_EQ(failing.pages()[before].at(4).text, "   Inputs");
        EXPECT_EQ(failing.pages()[before].back().text, "   Page  1 ");
    }
}
