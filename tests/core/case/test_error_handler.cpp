#include "case/case_file.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "test_util.h"

#include <gtest/gtest.h>

using namespace ard;
using testutil::readFile;

namespace {

// The shell's Save As, as each test scripts it: it runs f, then answers saves (unless f threw).
struct ScriptedSaveAs : SaveAsCommand {
    std::function<void()> f;
    bool saves = true;
    bool saveAs() override {
        if (f) f();
        return saves;
    }
};

class ErrorReporter : public ::testing::Test {
  protected:
    ScriptedSaveAs saveAs_;
    void SetUp() override {
        setSaveAsCommand(&saveAs_);
        ResetGlobals();
        gProgramDir = tmp.sub("prog");
        gDataPath = tmp.sub("data");
        setProgramEnd(&EndThrows());
    }
    // The Save As hook was given the address of a member of this fixture, so it has to be
    // withdrawn before the fixture is destroyed.
    void TearDown() override {
        setProgramEnd(nullptr);
        setSaveAsCommand(nullptr);
        ResetGlobals();
    }
    // Runs body inside an error tail and expects the program to end there.
    template <class F> void expectEnd(const char* location, F body) {
        bool ended = false;
        try {
            // A normal return leaves ended false and fails the check below; an exception other
            // than ProgramEnded passes through and fails the test in gtest.
            withErrorTail(location, body);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        EXPECT_TRUE(ended);
    }
    testutil::TempDir tmp;
    ScriptedMessages msgs;
};

const char* kAdvice9 = "If this error took place in GetInterest(), consider running Mendwell - For VEXA to "
                       "look for file conflicts. "
                       "The icon for that looks like a rubber stamp.\n\nSometimes error 9 occurs when a "
                       "transaction date, other than "
                       "the due date, has the same date as the Start Date (Initial Inputs), or when a "
                       "transaction date is on the Stop "
                       "Date (Initial Inputs).";
const char* kAdvice321 =
    "Consider running Mendwell - For VEXA to look for file conflicts. The icon for that looks "
    "like a rubber stamp.\n\nSometimes reinstalling the program or getting a replacement "
    "program solves the problem.";

} // namespace

TEST(ErrorReporterText, QuestionAndLogLine) {
    // The log line is the date as mm-dd-yyyy, an arrow, the question and a CR LF, so March 5, 2018
    // becomes 03-05-2018.
    EXPECT_EQ(ErrorLogLine(9, "GetInterest", DateSerial(2018, 3, 5)),
              "03-05-2018 -> Error 9, Subscript out of range, encountered.  Location of error: GetInterest.  "
              "Do you "
              "want to save your data before the program ABORTS?\r\n");
    // A number without a description of its own gets the general text.
    EXPECT_EQ(ErrorQuestion(31000, "X"),
              "Error 31000, Application-defined or object-defined error, encountered.  "
              "Location of error: X.  Do you want to save your data before the program "
              "ABORTS?");
}

TEST_F(ErrorReporter, AnsweringNoStillWritesRecoveryCopyLogAndAdvice) {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    msgs.answer(MsgAnswer::No);
    int saveAs = 0;
    saveAs_.f = [&] { ++saveAs; };
    expectEnd("GetInterest", [] {
        // Index 601 is out of range here, so the list itself raises error 9, where the other tests
        // call raiseError.
        VbList<int> lines(601);
        lines[601] = 1;
    });
    // Answering No skips Save As only; the copy, the log line and the advice checked below still
    // come.
    EXPECT_EQ(saveAs, 0);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, ErrorQuestion(9, "GetInterest"));
    EXPECT_EQ(msgs.shown[0].title, "WARNING!");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(msgs.shown[1].title, "Possible Solution:");
    EXPECT_EQ(msgs.shown[1].icon, MsgIcon::Information);
    EXPECT_EQ(msgs.shown[1].text, kAdvice9);
    // The size is that of a case just emptied by ClearInputs.
    EXPECT_EQ(readFile(gProgramDir + "/DEBUG.INT").size(), 514u);
    EXPECT_EQ(readFile(gProgramDir + "/vexaerr.log"), ErrorLogLine(9, "GetInterest", Today()));
}

// Yes, then a Save As that fails: the question again, and only No (or a save) ends the run.
TEST_F(ErrorReporter, YesRunsSaveAsAndAFailedOneAsksAgain) {
    std::vector<std::string> order;
    saveAs_.f = [&] {
        order.push_back("save as");
        EXPECT_TRUE(std::filesystem::exists(gProgramDir + "/DEBUG.INT")); // the copy comes first
        EXPECT_FALSE(std::filesystem::exists(gProgramDir + "/vexaerr.log"));
        raiseError(75);
    };
    msgs.answer(MsgAnswer::Yes);
    msgs.answer(MsgAnswer::No);
    expectEnd("ReadCase", [] { raiseError(321); });
    EXPECT_EQ(order.size(), 1u);
    ASSERT_EQ(msgs.shown.size(), 3u);
    EXPECT_EQ(msgs.shown[1].text, msgs.shown[0].text);
    EXPECT_EQ(msgs.shown[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(msgs.shown[2].text, kAdvice321);
    EXPECT_NE(readFile(gProgramDir + "/vexaerr.log").find("Error 321, Invalid file format"),
              std::string::npos);
}

TEST_F(ErrorReporter, OtherNumbersGetNoAdviceAndLinesAppend) {
    expectEnd("ClearInputs", [] { raiseError(6); });
    // A second report in the same test also shows that the first one, left by an exception, does
    // not block later reports.
    expectEnd("RoundCy", [] { raiseError(11); });
    ASSERT_EQ(msgs.shown.size(), 2u); // two questions, no advice
    EXPECT_EQ(readFile(gProgramDir + "/vexaerr.log"),
              ErrorLogLine(6, "ClearInputs", Today()) + ErrorLogLine(11, "RoundCy", Today()));
}

TEST_F(ErrorReporter, UnwritableProgramFolderFallsBackToTheDataFolder) {
    // Kept because gDataPath is changed further down.
    std::string data = gDataPath;
    // This folder does not exist, so opening a file in it fails and the data folder is tried next.
    gProgramDir = tmp.str() + "/removed";
    expectEnd("GetInterest", [] { raiseError(9); });
    EXPECT_EQ(readFile(data + "/vexaerr.log"), ErrorLogLine(9, "GetInterest", Today()));
    EXPECT_TRUE(std::filesystem::exists(data + "/DEBUG.INT"));
    // Nowhere to write at all: the question is still asked and the program still ends.
    gDataPath = tmp.str() + "/removed-too";
    msgs.shown.clear();
    expectEnd("GetInterest", [] { raiseError(9); });
    // The question and the advice for error 9.
    EXPECT_EQ(msgs.shown.size(), 2u);
}

TEST_F(ErrorReporter, Error380IsSkippedWhereAskedAndOthersReachTheTail) {
    int after = 0;
    withErrorTail("PrintMaster", [&] {
        // The error is swallowed inside runIgnoring380, so the body carries on and the counter
        // goes up.
        runIgnoring380([] { raiseError(380); });
        ++after;
    });
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(gProgramDir + "/vexaerr.log"));
    expectEnd("PrintMaster", [&] {
        // Error 482 passes through to the tail, so the increment is skipped and after stays 1.
        runIgnoring380([] { raiseError(482); });
        ++after;
    });
    EXPECT_EQ(after, 1);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown[0].text, ErrorQuestion(482, "PrintMaster"));
}

TEST_F(ErrorReporter, AnErrorWhileReportingEndsAtOnce) {
    // Save As reports an error of its own while the report of error 9 is still open. The nested
    // report ends the program straight away, so the outer one never reaches its advice box, which
    // leaves one message instead of two.
    saveAs_.f = [] { ErrorHandler(5, "SaveAsData"); };
    expectEnd("GetInterest", [] { raiseError(9); });
    ASSERT_EQ(msgs.shown.size(), 1u); // the one question; the nested report asks nothing
}

// A run told to leave no files (the tool that reads cases) writes neither the recovery copy
// nor the log, in the program folder or the data folder, and still asks and ends; the
// program's own runs write both, as the tests above show.
TEST_F(ErrorReporter, ARunThatLeavesNoFilesWritesNeitherCopyNorLog) {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    setRunFilesWritten(false);
    // The switch is global and outlives the test, so a destructor turns it back on even if an
    // exception cuts the test short.
    struct Restore {
        ~Restore() { setRunFilesWritten(true); }
    } restore;
    // A direct call has to respect the switch too, not just the error report.
    SaveDebug();
    expectEnd("GetInterest", [] { raiseError(9); });
    EXPECT_EQ(msgs.shown.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(gProgramDir));
    EXPECT_TRUE(std::filesystem::is_empty(gDataPath));

    // The same call writes its file once the switch is on, which shows that the empty folders
    // above were due to the switch.
    setRunFilesWritten(true);
    SaveDebug();
    EXPECT_EQ(readFile(gProgramDir + "/DEBUG.INT").size(), 514u);
}
