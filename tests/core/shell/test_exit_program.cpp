/*
 * Drives the program from start-up to its end against fakes of the main window, the message boxes
 * and the file boxes, and checks what the user would see and what is left on disk. Answers and
 * file names are queued before a call and used up in order during it, and an end of the program
 * shows as a ProgramEnded exception. The case lives in globals such as gInit, gSaved and
 * gFileName, so a test sets these first and reads them again afterwards. Closing the main window
 * leads through the save question to the closing screen, while the rate horizon and the error
 * reporter end without that screen.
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

// At most two units are named, and seconds drop out once an hour is reached: 3661 seconds is 1
// hour, 1 minute and 1 second, but reads "1 hour, and 1 minute". Zero seconds are left unsaid,
// while zero minutes are said when there is no hour.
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
    // The compared beginning runs up to the word "using", so a further unit after the expected
    // ones would fail the row. The rest of the sentence is compared in full once, below.
    for (const auto& c : cases) {
        std::string t = FinalText(c.seconds);
        EXPECT_EQ(t.substr(0, std::string(c.begins).size()), c.begins) << c.seconds;
    }
    EXPECT_EQ(FinalText(125),
              "You have spent 2 minutes, and 5 seconds using Orbanel's Ardentry. How long would "
              "your work have taken without it?");
    // 32768 minutes is one more than a signed 16-bit number holds (32767), and such a time raises
    // VbError instead of giving a text.
    EXPECT_THROW(FinalText(32768L * 60), VbError);
}

// An end smaller than the start means that midnight has passed, so a day of 86400 seconds is
// added: the start is 86370, the end 40, and 40 + 86400 - 86370 = 70. Without a midnight it is
// plain subtraction, 225 - 100 = 125.
TEST(FinalText, RunAcrossMidnight) {
    EXPECT_EQ(SecondsSpent(23 * 3600 + 59 * 60 + 30, 40), 70);
    EXPECT_EQ(SecondsSpent(100, 225), 125);
}

TEST_F(ExitProgram, SavedCaseExitsWithoutQuestionWritesKeysAndShowsClosingScreen) {
    // The start time is set to now so that the closing text reports a run of about no length. The
    // check at the end stops before "using", which lets a second or two pass during the test.
    gStartTime = SecondsSinceMidnight();
    EXPECT_THROW(MainWindowClosing(), ProgramEnded);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(setting("Options", "ToolBar"), "False");
    EXPECT_EQ(setting("Options", "ToolTips"), "False");
    // No report window of the case stays over the closing screen.
    EXPECT_EQ(host.log, (std::vector<std::string>{"close reports", "hide main", "final"}));
    EXPECT_EQ(host.finalText.rfind("You have spent 0 minutes", 0), 0u);
}

// An untitled case has no file of its own yet, so the Yes leads to the file box, and the name
// queued here is where the save must land before the end.
TEST_F(ExitProgram, UnsavedCaseAsksAndYesSavesBeforeTheEnd) {
    gSaved = kFalse;
    gFileName = "UNTITLED.INT";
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

// The exit's question: No ends without saving, Yes ends after a save that was made. Cancel,
// and a Save As that is cancelled or fails after Yes, leave the program running with the case,
// its caption and its saved mark as they were, and nothing of the exit done.
TEST_F(ExitProgram, ExitNeverLosesTheCase) {
    // What the file box does in a row: None means that no box is scripted, Name gives a path that
    // can be written, Cancel closes the box, and Blocked gives a name at which the save fails.
    enum class Box { None, Name, Cancel, Blocked };
    struct Case {
        const char* name;
        MsgAnswer answer;
        Box box;
        bool ends;
    } cases[] = {
        {"No", MsgAnswer::No, Box::None, true},
        {"Cancel", MsgAnswer::Cancel, Box::None, false},
        {"Yes and saved", MsgAnswer::Yes, Box::Name, true},
        {"Yes and the box cancelled", MsgAnswer::Yes, Box::Cancel, false},
        {"Yes and the save failed", MsgAnswer::Yes, Box::Blocked, false},
    };
    const std::string current = dir.file("current.int");
    const std::string saved = dir.file("saved.int");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case, its name and its saved mark are rebuilt for each row, because a row that saves
        // changes them. The settings file is removed as well: its absence after a refused exit
        // shows that the exit had not begun to write its keys.
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.Taxpayer = "Current";
        gFileName = current;
        gSaved = kFalse;
        SetCaption();
        std::filesystem::remove(saved);
        std::filesystem::remove(gIniFile);
        // Taken before the exit and used for two checks: the saved file must hold exactly these
        // bytes, and after a refused exit the case in memory must still encode to them.
        const std::string caseBytes = EncodeCase();
        msgs.shown.clear();
        host.log.clear();
        if (c.box == Box::Name) boxes.nextFileName(saved);
        if (c.box == Box::Cancel) boxes.nextCancel();
        if (c.box == Box::Blocked) boxes.nextBlockedName(dir.str());
        msgs.answer(c.answer);

        bool ended = false;
        try {
            // A refused exit returns false and is checked here. An exit that goes through leaves
            // by the exception before there is a value to check, so the flag set in the handler
            // tells the two apart.
            EXPECT_FALSE(MainWindowClosing());
        } catch (const ProgramEnded&) {
            ended = true;
        }

        EXPECT_EQ(ended, c.ends);
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_EQ(msgs.shown[0].text,
                  "File " + current + " has not been saved.  Do you want to save your data before exiting?");
        EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::None);
        EXPECT_EQ(msgs.shown[0].title, "Warning");
        // A name still queued here would mean that the file box was never opened, for example that
        // a Yes skipped the save.
        EXPECT_TRUE(boxes.names.empty());
        EXPECT_EQ(msgs.shown.size(), c.box == Box::Blocked ? 2u : 1u); // the failure is said once
        if (c.box == Box::Blocked) {
            EXPECT_EQ(msgs.shown[1].text.rfind("The case could not be saved to ", 0), 0u);
        }
        if (c.box == Box::Name) {
            EXPECT_EQ(testutil::readFile(saved), caseBytes);
        }
        if (c.ends) {
            EXPECT_EQ(host.log, (std::vector<std::string>{"close reports", "hide main", "final"}));
            EXPECT_EQ(setting("Options", "ToolBar"), "False");
        } else {
            EXPECT_EQ(gFileName, current);
            EXPECT_EQ(EncodeCase(), caseBytes);
            EXPECT_EQ(gSaved, kFalse);
            EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - " + current + "*");
            EXPECT_TRUE(host.log.empty());
            EXPECT_FALSE(std::filesystem::exists(gIniFile));
        }
    }
}

// The ends the user cannot refuse (the rate horizon's End Program, the error reporter) hold
// to a Yes: a Save As that is cancelled or fails asks again (Yes/No), so the program ends only
// after a save that was made or an explicit No.
TEST_F(ExitProgram, ForcedEndsAskAgainUntilSavedOrNo) {
    // Each of the two forced ends runs through both ways out of the repeated question, so a row is
    // a pair of choices.
    struct Case {
        const char* name;
        bool errorReport;
        bool failedThenSaved; // else: the box cancelled, then No
    } cases[] = {
        {"rate horizon, cancelled then No", false, false},
        {"rate horizon, failed then saved", false, true},
        {"error reporter, cancelled then No", true, false},
        {"error reporter, failed then saved", true, true},
    };
    const std::string saved = dir.file("kept.int");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSaved = kFalse;
        gFileName = "UNTITLED.INT";
        std::filesystem::remove(saved);
        msgs.shown.clear();
        host.log.clear();
        // The queues are used up in turn. A failed save runs Yes, blocked name, failure message,
        // Yes, good name; a cancelled one runs Yes, cancelled box, No.
        msgs.answer(MsgAnswer::Yes);
        if (c.failedThenSaved) {
            boxes.nextBlockedName(dir.str());
            boxes.nextFileName(saved);
            msgs.answer(MsgAnswer::Yes);
        } else {
            boxes.nextCancel();
            msgs.answer(MsgAnswer::No);
        }

        // July 1, 2018 is the first day past the estimated rates, which run through June 30, so
        // the horizon check ends the program here just as the error reporter does.
        EXPECT_THROW(c.errorReport ? ErrorHandler(6, "GetInterest")
                                   : CheckRateHorizon("7/1/2018", DateSerial(2018, 7, 1)),
                     ProgramEnded);

        EXPECT_TRUE(boxes.names.empty());
        EXPECT_TRUE(msgs.answers.empty());
        const std::string question = c.errorReport ? ErrorQuestion(6, "GetInterest")
                                                   : "File UNTITLED.INT has not been saved.  Do you want to "
                                                     "save your data before exiting?";
        // The failure text is copied from what was shown, so this comparison proves its place
        // between the two questions and that nothing else was said. Its wording is checked
        // separately below.
        std::vector<std::string> expected{question};
        if (c.failedThenSaved) expected.push_back(msgs.shown.at(1).text); // the failure, said once
        expected.push_back(question);
        EXPECT_EQ(texts(), expected);
        for (const auto& shown : msgs.shown) {
            if (shown.text == question) {
                EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
            }
        }
        if (c.failedThenSaved) {
            EXPECT_EQ(msgs.shown[1].text.rfind("The case could not be saved to ", 0), 0u);
        }
        EXPECT_EQ(std::filesystem::exists(saved), c.failedThenSaved);
        // After a No the case keeps its unsaved mark, since nothing was written. The mark turns to
        // saved only in the rows where the second attempt reached the disk.
        EXPECT_EQ(gSaved, c.failedThenSaved ? kTrue : kFalse);
        EXPECT_FALSE(host.logged("final"));
    }
}

// The error comes from hiding the main window, a step before the closing screen. The closing
// screen must still appear, and the call must still finish with ProgramEnded, not with the
// VbError. The failing host is not passed to EndProgram; the test relies on its construction
// making it the current one.
TEST_F(ExitProgram, FailingStepsDoNotStopTheExit) {
    struct ThrowingHost : shelltest::FakeHost {
        void hideMainWindow() override { throw VbError(5); }
    } failing;
    EXPECT_THROW(EndProgram(false), ProgramEnded);
    EXPECT_TRUE(failing.logged("final"));
}

// The rows stand on both sides of the first border: March 31 is the last verified day and stays
// silent, April 1 is the first estimated day and alerts. June 30 is the last day that only alerts.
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
        // The result of ParseDateText is not looked at, so the horizon check also runs for the
        // empty text and for "abc", and must stay silent for them.
        Date d = EmptyDate;
        ParseDateText(c.text, d);
        CheckRateHorizon(c.text, d);
        EXPECT_EQ(host.log.empty() ? "" : host.log[0], c.shown ? c.shown : "") << c.text;
    }
    // The alert quotes the stop date as it was passed in, with the leading zeros of "04/01/2018",
    // while the program's own limits are written out as month names.
    CheckRateHorizon("04/01/2018", DateSerial(2018, 4, 1));
    EXPECT_EQ(host.alertText, "This program has verified interest rates through March 31, 2018.  The program "
                              "has estimated interest rates through June 30, 2018.  Since your stop date of "
                              "04/01/2018 is past March 31, 2018, but not past June 30, 2018, this "
                              "calculation should be considered an ESTIMATE.  ");
}

// The same end is run twice, first with a saved case and then with an unsaved one. The horizon's
// own message goes to the host, not to the message boxes, so the single message counted in the
// second run is the save question.
TEST_F(ExitProgram, StopPastTheEstimateEndsAfterTheSaveQuestion) {
    EXPECT_THROW(CheckRateHorizon("7/1/2018", DateSerial(2018, 7, 1)), ProgramEnded);
    EXPECT_TRUE(host.logged("alert end"));
    EXPECT_EQ(host.alertText, "This program has verified interest rates through March 31, 2018.  The program "
                              "has estimated interest rates through June 30, 2018.  Since your stop date of "
                              "7/1/2018 is past June 30, 2018, the program can not continue.  ");
    EXPECT_TRUE(msgs.shown.empty()); // a saved case: no question
    EXPECT_FALSE(host.logged("final"));

    gSaved = kFalse;
    boxes.nextFileName(dir.file("horizon.int"));
    msgs.answer(MsgAnswer::Yes);
    EXPECT_THROW(CheckRateHorizon("7/1/2018", DateSerial(2018, 7, 1)), ProgramEnded);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.file("horizon.int")));
}

// Globals and log are cleared first, so what is found afterwards comes from Main. The log must
// hold exactly two entries, the about box and then the main window; anything shown between them
// would break the count.
TEST_F(ExitProgram, StartUpInOrder) {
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
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - Untitled.INT");
    EXPECT_EQ(gFileName, "UNTITLED.INT");
    EXPECT_EQ(gRates.size(), 1u);
    EXPECT_EQ(gInit.DueDate, EmptyDate);
    EXPECT_FALSE(gMainWnd.saveButtonVisible);

    // A path setting that is present but empty is taken at its word: the second start leaves
    // gDataPath empty instead of falling back to the folder under appdata that the first start
    // used.
    WritePrivateProfileString("Data Files", "Data File Path", "", gIniFile);
    Main(dir.str(), "ardentry");
    EXPECT_EQ(gDataPath, "");
}

// The table is removed before Main reads it. Start-up then gives one message and goes on with an
// empty rate list, so code that runs later can meet gRates without entries.
TEST_F(ExitProgram, MissingFederalTableStillStarts) {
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
    // Messages add up through this test. Without payroll tax, PayrollAllowed refuses and
    // PaymentsWarning warns but still returns true, which takes the count from 2 to 4; with
    // payroll tax set, neither adds one.
    gInit.PayrollTax = 0;
    EXPECT_FALSE(PayrollAllowed());
    EXPECT_TRUE(PaymentsWarning());
    EXPECT_EQ(msgs.shown.size(), 4u);
    gInit.PayrollTax = kTrue;
    EXPECT_TRUE(PayrollAllowed());
    PaymentsWarning();
    EXPECT_EQ(msgs.shown.size(), 4u);
    // Opening the Help menu leaves the next-step note standing, while opening the Options menu
    // clears it.
    SetNote(kNextStepNote);
    MenuOpened(Mnu::mnuHelp);
    EXPECT_EQ(gMainWnd.note, kNextStepNote);
    MenuOpened(Mnu::mnuOptions);
    EXPECT_EQ(gMainWnd.note, "");
}

// The scripted dialogs never touch gSaved or the caption. The mark and its star must therefore
// come from MenuCommand, and only when the dialog has changed the case: a closed charges dialog
// leaves it saved.
TEST_F(ExitProgram, DialogsThatChangeTheCaseMarkItUnsaved) {
    ScriptedMenuWindows windows;
    auto at = [&](Mnu m) -> std::function<void()>& { return windows.dialogs[static_cast<std::size_t>(m)]; };
    std::vector<std::string> opened;
    at(Mnu::mnuPenAccuracy) = [&] { opened.push_back("accuracy"); };
    at(Mnu::mnuPenExtended) = [&] { opened.push_back("extended"); };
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
    // The scripted accuracy dialog changes nothing itself, so the penalty set here in the case is
    // what makes the second command go on to the extended dialog.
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

// Order and Home have no setting and open nothing. Home is asked for after Update has been set,
// which shows that one page's address does not serve another.
TEST_F(ExitProgram, WebPagesAreSettingsAndEmptyOpensNothing) {
    OpenProgramPage(WebPage::Order);
    EXPECT_TRUE(opener.urls.empty());
    WritePrivateProfileString("Web Pages", "Update Page", "https://updates.example.test/ardentry", gIniFile);
    OpenProgramPage(WebPage::Update);
    OpenProgramPage(WebPage::Home);
    EXPECT_EQ(opener.urls, std::vector<std::string>{"https://updates.example.test/ardentry"});
}
