/*
 * Checks how the shell starts and ends the program: the wording of the closing screen, the save
 * question on the way out, the limits on the stop date, start-up, and some menu, toolbar and web
 * page commands. The end of the program arrives as a ProgramEnded exception, so a test expects the
 * throw and then reads what the fixture recorded: messages in msgs, window actions in host.log.
 * The commands share program-wide state such as gSaved, gFileName and gInit. Answers and file
 * names must be queued in msgs and boxes before the command that asks for them.
 */
#include "platform/folders.h"
#include "shell/exit_program.h"
#include "shell/main_commands.h"
#include "shell/rate_horizon.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

#include <filesystem>

using namespace ard;
using shelltest::ShellTest;

namespace {
class ExitProgram : public ShellTest {};
} // namespace

// Below one hour the minutes are named even when they are 0, and seconds are added when there are
// some. From one hour on the seconds are dropped: 3661 is 1 hour, 1 minute and 1 second, but the
// text stops at the minute.
TEST(FinalText, TimeSpentWording) {
    struct Case {
        Long seconds;
        const char* begins;
    } cases[] = {
        {0, "You have spent 0 minutes using"},
        {1, "You have spent 0 minutes, and 1 second using"},
        {59, "You have spent 0 minutes, and 59 seconds using"},
        {60, "You have spent 1 minute using"},
        {125, "You have spent 2 minutes, and 5 seconds using"},
        {3600, "You have spent 1 hour using"},
        {3661, "You have spent 1 hour, and 1 minute using"},
        {7260, "You have spent 2 hours, and 1 minute using"},
        {7320, "You have spent 2 hours, and 2 minutes using"},
    };
    for (const auto& c : cases) {
        std::string t = FinalText(c.seconds);
        // Compares just the opening words, cut to the length of the expected text; the full
        // sentence is checked once below.
        EXPECT_EQ(t.substr(0, std::string(c.begins).size()), c.begins) << c.seconds;
    }
    EXPECT_EQ(FinalText(125),
              "You have spent 2 minutes, and 5 seconds using Orbanel's Ardentry. How long would "
              "your work have taken without it?");
    // This is 32,768 minutes, one more than the largest signed 16-bit number, 32,767. The call has
    // to throw rather than word a wrapped value.
    EXPECT_THROW(FinalText(32768L * 60), VbError);
}

TEST(FinalText, RunAcrossMidnight) {
    // A start later in the day than the end means midnight has passed. From 23:59:30 there are 30
    // seconds left in the day, and 40 more after it make 70.
    EXPECT_EQ(SecondsSpent(23 * 3600 + 59 * 60 + 30, 40), 70);
    EXPECT_EQ(SecondsSpent(100, 225), 125);
}

TEST_F(ExitProgram, SavedCaseExitsWithoutQuestionWritesKeysAndShowsClosingScreen) {
    // Starting the clock now keeps the time spent under a minute, which the "0 minutes" check at
    // the end depends on.
    gStartTime = SecondsSinceMidnight();
    EXPECT_THROW(MainWindowClosing(), ProgramEnded);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(setting("Options", "ToolBar"), "False");
    EXPECT_EQ(setting("Options", "ToolTips"), "False");
    // No report window of the case stays over the closing screen.
    EXPECT_EQ(host.log, (std::vector<std::string>{"close reports", "hide main", "final"}));
    // rfind with position 0 can match only at the start of the string, so this is a "begins with"
    // test.
    EXPECT_EQ(host.finalText.rfind("You have spent 0 minutes", 0), 0u);
}

TEST_F(ExitProgram, UnsavedCaseAsksAndYesSavesBeforeTheEnd) {
    gSaved = kFalse;
    gFileName = "UNTITLED.INT";
    // The Yes below leads to a Save As box, and this is the name that box will return.
    boxes.nextFileName(dir.file("exit.int"));
    msgs.answer(MsgAnswer::Yes);
    EXPECT_THROW(MainWindowClosing(), ProgramEnded);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "File UNTITLED.INT has not been saved.  Do you want to save your data before exiting?");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::None);
    EXPECT_TRUE(std::filesystem::exists(dir.file("exit.int")));
    EXPECT_TRUE(host.logged("final"));
}

// Yes, then a Save As that is cancelled or fails: the exit and the error reporter go on to
// the end; nothing is written and the case keeps its file name.
TEST_F(ExitProgram, CancelledOrFailedSaveAsDoesNotStopTheEnd) {
    struct Case {
        const char* name;
        bool errorReport;
        bool blocked;
    } cases[] = {
        {"exit, box cancelled", false, false},
        {"exit, save failed", false, true},
        {"error reporter, box cancelled", true, false},
        {"error reporter, save failed", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSaved = kFalse;
        gFileName = "UNTITLED.INT";
        msgs.shown.clear();
        host.log.clear();
        // A log left by the previous row would satisfy the exists check below without anything
        // being written in this one.
        std::filesystem::remove(dir.file("vexaerr.log"));
        if (c.blocked)
            boxes.nextBlockedName(dir.str());
        else
            boxes.nextCancel();
        msgs.answer(MsgAnswer::Yes);
        EXPECT_THROW(c.errorReport ? ErrorHandler(9, "GetInterest") : MainWindowClosing(), ProgramEnded);
        EXPECT_TRUE(boxes.names.empty()); // the save box was shown
        // One save question, one more message when the save fails, and one more from the error
        // reporter. The last row therefore expects 1 + 1 + 1 = 3, while a cancelled box on a
        // normal exit gives 1.
        ASSERT_EQ(msgs.shown.size(), std::size_t(1 + (c.blocked ? 1 : 0) + (c.errorReport ? 1 : 0)));
        if (c.blocked) {
            EXPECT_EQ(msgs.shown[1].text.rfind("The case could not be saved to ", 0), 0u);
        }
        EXPECT_EQ(gFileName, "UNTITLED.INT");
        EXPECT_EQ(gSaved, kFalse);
        // The error reporter ends with its own "Possible Solution:" message and does not show the
        // closing screen; the normal exit does the reverse.
        if (c.errorReport) {
            EXPECT_EQ(msgs.shown.back().title, "Possible Solution:");
            EXPECT_TRUE(std::filesystem::exists(dir.file("vexaerr.log")));
            EXPECT_FALSE(host.logged("final"));
        } else {
            EXPECT_EQ(host.log, (std::vector<std::string>{"close reports", "hide main", "final"}));
        }
    }
}

TEST_F(ExitProgram, FailingStepsDoNotStopTheExit) {
    // Creating this host is enough to make it the one EndProgram talks to, since it is passed
    // nowhere. Its throw comes before the closing screen, which must be logged all the same.
    struct ThrowingHost : shelltest::FakeHost {
        void hideMainWindow() override { throw VbError(5); }
    } failing;
    EXPECT_THROW(EndProgram(false), ProgramEnded);
    EXPECT_TRUE(failing.logged("final"));
}

TEST_F(ExitProgram, RateHorizonTable) {
    struct Case {
        const char* text;
        const char* shown; // nullptr: nothing
    } cases[] = {
        {"3/31/2018", nullptr}, {"4/1/2018", "alert"}, {"6/30/2018", "alert"},
        {"", nullptr},          {"abc", nullptr},
    };
    for (const auto& c : cases) {
        host.log.clear();
        // The parse result is ignored on purpose of the table: d starts as EmptyDate, so the check
        // receives a defined date for text such as "abc" too.
        Date d = EmptyDate;
        ParseDateText(c.text, d);
        CheckRateHorizon(c.text, d);
        // Both limits are inclusive: 3/31/2018 is still verified and silent, and 6/30/2018 is
        // still an estimate. An empty log counts as "nothing shown".
        EXPECT_EQ(host.log.empty() ? "" : host.log[0], c.shown ? c.shown : "") << c.text;
    }
    // The alert quotes the stop date as typed, so the leading zeros of 04/01/2018 must come back;
    // the next test gets 7/1/2018 without them.
    CheckRateHorizon("04/01/2018", DateSerial(2018, 4, 1));
    EXPECT_EQ(host.alertText, "This program has verified interest rates through March 31, 2018.  The program "
                              "has estimated interest rates through June 30, 2018.  Since your stop date of "
                              "04/01/2018 is past March 31, 2018, but not past June 30, 2018, this "
                              "calculation should be considered an ESTIMATE.  ");
}

TEST_F(ExitProgram, StopPastTheEstimateEndsAfterTheSaveQuestion) {
    // One day past the estimate is enough to end the program. This way out skips the closing
    // screen.
    EXPECT_THROW(CheckRateHorizon("7/1/2018", DateSerial(2018, 7, 1)), ProgramEnded);
    EXPECT_TRUE(host.logged("alert end"));
    EXPECT_EQ(host.alertText, "This program has verified interest rates through March 31, 2018.  The program "
                              "has estimated interest rates through June 30, 2018.  Since your stop date of "
                              "7/1/2018 is past June 30, 2018, the program can not continue.  ");
    EXPECT_TRUE(msgs.shown.empty()); // a saved case: no question
    EXPECT_FALSE(host.logged("final"));

    // The second pass repeats the call with an unsaved case. No message has been shown so far, so
    // the count of 1 below is the save question alone.
    gSaved = kFalse;
    boxes.nextFileName(dir.file("horizon.int"));
    msgs.answer(MsgAnswer::Yes);
    EXPECT_THROW(CheckRateHorizon("7/1/2018", DateSerial(2018, 7, 1)), ProgramEnded);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.file("horizon.int")));
}

TEST_F(ExitProgram, StartUpInOrder) {
    // Clears what the fixture has set up, so that the values checked below come from Main.
    ResetGlobals();
    host.log.clear();
    Main(dir.str(), "ardentry");
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log.front(), "about");
    EXPECT_EQ(host.log.back(), "show main");
    EXPECT_EQ(gIniFile, dir.file("ardentry.INI"));
    EXPECT_EQ(gDataPath, dir.file("appdata") + "/Orbanel/VEXA");
    EXPECT_EQ(FolderExists(gDataPath), kTrue);
    EXPECT_EQ(gSaved, kTrue);
    // The caption at start-up writes Untitled.INT while gFileName holds UNTITLED.INT. The
    // comparison is exact, so the two spellings must be kept apart.
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - Untitled.INT");
    EXPECT_EQ(gFileName, "UNTITLED.INT");
    EXPECT_EQ(gRates.size(), 1u);
    EXPECT_EQ(gInit.DueDate, EmptyDate);
    EXPECT_FALSE(gMainWnd.saveButtonVisible);

    // An empty path in the settings file is taken as it stands; the next start does not go back to
    // the folder under appdata.
    WritePrivateProfileString("Data Files", "Data File Path", "", gIniFile);
    Main(dir.str(), "ardentry");
    EXPECT_EQ(gDataPath, "");
}

TEST_F(ExitProgram, MissingFederalTableStillStarts) {
    // The table must be gone before Main runs. Start-up then gives one message, leaves gRates
    // empty and still shows the main window.
    std::filesystem::remove(dir.file("fed.tbl"));
    ResetGlobals();
    Main(dir.str(), "ardentry");
    EXPECT_TRUE(gRates.empty());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "File not found");
    EXPECT_TRUE(host.logged("show main"));
}

TEST_F(ExitProgram, ToolbarAndHelpCommands) {
    ToolbarClick("exit");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "The program does not understand the toolbar choice.");
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    HelpOnHelp();
    EXPECT_EQ(msgs.shown[1].text, "The help file is a searchable PDF file. Menu choice Help - Contents.");
    EXPECT_EQ(msgs.shown[1].title, "OBN Ardentry");
    gInit.PayrollTax = 0;
    EXPECT_FALSE(PayrollAllowed());
    EXPECT_TRUE(PaymentsWarning());
    // Messages add up through the whole test: two from the toolbar and help, two more from the
    // payroll calls. With payroll switched on the same calls add none, so the count stays at 4.
    EXPECT_EQ(msgs.shown.size(), 4u);
    gInit.PayrollTax = kTrue;
    EXPECT_TRUE(PayrollAllowed());
    PaymentsWarning();
    EXPECT_EQ(msgs.shown.size(), 4u);
    // Opening the Help menu leaves the note in place, while opening Options clears it.
    SetNote(kNextStepNote);
    MenuOpened(Mnu::mnuHelp);
    EXPECT_EQ(gMainWnd.note, kNextStepNote);
    MenuOpened(Mnu::mnuOptions);
    EXPECT_EQ(gMainWnd.note, "");
}

TEST_F(ExitProgram, DialogsThatChangeTheCaseMarkItUnsaved) {
    ScriptedMenuWindows windows;
    // The reference return type matters: without it the lambda would return a copy of the function
    // slot, and the assignments below would be lost.
    auto at = [&](Mnu m) -> std::function<void()>& { return windows.dialogs[static_cast<std::size_t>(m)]; };
    std::vector<std::string> opened;
    at(Mnu::mnuPenAccuracy) = [&] { opened.push_back("accuracy"); };
    at(Mnu::mnuPenExtended) = [&] { opened.push_back("extended"); };
    // A scripted dialog returns nothing, so a changed gInit is the one sign of an OK that
    // MenuCommand can go by when it marks the case unsaved.
    at(Mnu::mnuOptionsInterest) = [&] { gInit.TaxMotivated = kTrue; }; // an OK
    at(Mnu::mnuInputsCharges) = [] {};                                 // closed, nothing changed
    at(Mnu::mnuInputsPayments) = [&] { opened.push_back("payments"); };

    MenuCommand(Mnu::mnuInputsCharges);
    EXPECT_EQ(gSaved, kTrue);
    MenuCommand(Mnu::mnuOptionsInterest);
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - UNTITLED.INT*");

    // Accuracy Related, then Extended Due Date when the penalty is in the case, even after a
    // cancelled accuracy dialog.
    MenuCommand(Mnu::mnuPenAccuracy);
    gInit.AccRel = kTrue;
    MenuCommand(Mnu::mnuPenAccuracy);
    EXPECT_EQ(opened, (std::vector<std::string>{"accuracy", "accuracy", "extended"}));

    // Payments on a non-payroll case: the warning every time, then the list.
    opened.clear();
    MenuCommand(Mnu::mnuInputsPayments);
    MenuCommand(Mnu::mnuInputsPayments);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(msgs.shown.size(), 2u);
}

TEST_F(ExitProgram, WebPagesAreSettingsAndEmptyOpensNothing) {
    // No order page has been set, so nothing is opened. Home below is in the same position, which
    // is why three calls leave a single address.
    OpenProgramPage(WebPage::Order);
    EXPECT_TRUE(opener.urls.empty());
    WritePrivateProfileString("Web Pages", "Update Page", "https://updates.example.test/ardentry", gIniFile);
    OpenProgramPage(WebPage::Update);
    OpenProgramPage(WebPage::Home);
    EXPECT_EQ(opener.urls, std::vector<std::string>{"https://updates.example.test/ardentry"});
}
