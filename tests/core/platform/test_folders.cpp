// The program folder, the per-user data folder and opening documents.
#include "case/globals.h"
#include "case/messages.h"
#include "platform/documents.h"
#include "platform/folders.h"
#include "test_util.h"
#include "tests/scoped_state.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace ard;

// Checks where the program finds its own folder, where it keeps a user's data, and what it hands
// to the desktop to open. Temporary folders and scoped environment variables stand in for the
// user's system, and a recording opener notes files and addresses instead of opening them. Tests
// that set gProgramDir call ResetGlobals before and after, because it is shared by the whole test
// program. Errors and refusals are read from scripted message boxes.
TEST(Folders, ProgramFolderAndName) {
    EXPECT_EQ(ExecutableName(), "core_tests");
    // The folder the test program was started from, as the command named it.
    const auto started = std::filesystem::absolute(::program_invocation_name).parent_path();
    // Both sides are made canonical because the same folder can be spelled in several ways,
    // through links or dots. The command's name is resolved against the current folder, so no
    // earlier test may change that folder.
    EXPECT_EQ(std::filesystem::canonical(ProgramFolder()), std::filesystem::canonical(started));
    EXPECT_EQ(SettingsFilePath(), ProgramFolder() + "/core_tests.INI");
}

TEST(Folders, FolderExists) {
    testutil::TempDir tmp;
    EXPECT_EQ(FolderExists(tmp.str()), kTrue);
    EXPECT_EQ(FolderExists(tmp.file("missing")), kFalse);
    testutil::writeFile(tmp.file("f"), "x");
    // An existing path is not enough: a plain file is no folder.
    EXPECT_EQ(FolderExists(tmp.file("f")), kFalse);
    EXPECT_EQ(FolderExists(""), kFalse);
}

TEST(Folders, DataFolderUnderAppDataCreatedLevelByLevel) {
    testutil::TempDir tmp;
    testutil::ScopedEnv app("APPDATA", tmp.str());
    // The temporary folder starts empty, so both levels below it have to be made by this call.
    const std::string p = GetWin7AppDataPath("VEXA");
    EXPECT_EQ(p, tmp.str() + "/Orbanel/VEXA");
    EXPECT_EQ(FolderExists(p), kTrue);
    EXPECT_EQ(GetWin7AppDataPath("VEXA"), p); // already there: the same
}

TEST(Folders, DataFolderWithoutAppData) {
    testutil::TempDir tmp;
    testutil::ScopedEnv app("APPDATA", std::nullopt);
    {
        testutil::ScopedEnv xdg("XDG_DATA_HOME", tmp.file("xdg"));
        // With APPDATA gone, XDG_DATA_HOME is the next choice.
        EXPECT_EQ(GetWin7AppDataPath("VEXA"), tmp.file("xdg") + "/Orbanel/VEXA");
    }
    {
        testutil::ScopedEnv empty("APPDATA", std::string());
        // A relative path here is passed over, as the XDG rules ask, and the search goes on to
        // .local/share under HOME.
        testutil::ScopedEnv xdg("XDG_DATA_HOME", std::string("relative/not/taken"));
        testutil::ScopedEnv home("HOME", tmp.file("home"));
        EXPECT_EQ(GetWin7AppDataPath("VEXA"), tmp.file("home") + "/.local/share/Orbanel/VEXA");
        // Not even the home folder existed, so five levels were made in one call.
        EXPECT_EQ(FolderExists(tmp.file("home") + "/.local/share/Orbanel/VEXA"), kTrue);
    }
}

TEST(Folders, DataFolderThatCannotBeMadeIsReported) {
    testutil::TempDir tmp;
    ResetGlobals();
    // Gives the error report a program folder of its own, so that anything it writes stays in the
    // temporary folder.
    gProgramDir = tmp.sub("prog");
    testutil::writeFile(tmp.file("afile"), "x");
    // APPDATA names a plain file, below which no folder can be made, whatever rights the test runs
    // with.
    testutil::ScopedEnv app("APPDATA", tmp.file("afile"));
    ScriptedMessages msgs;
    msgs.answer(MsgAnswer::No);
    {
        // Reporting the error ends the program; here the end is turned into an exception the test
        // can catch. The block puts the usual end back before the checks.
        const testutil::ScopedSeam end(setProgramEnd, &EndThrows());
        EXPECT_THROW(GetWin7AppDataPath("VEXA"), ProgramEnded);
    }
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_NE(msgs.shown.front().text.find("Location of error: Windows7.GetWin7AppDataPath."),
              std::string::npos);
    ResetGlobals();
}

// A manual that is missing, or that nothing on the desktop opens, is named in an information
// box with its full path, so that it can be opened another way.
TEST(Documents, ManualThatCannotBeOpenedIsNamed) {
    struct Case {
        const char* name;
        bool there;
        bool opener;
        bool opens;
        const char* says; // nullptr: no box
    } cases[] = {
        {"there, opened", true, true, true, nullptr},
        {"missing", false, true, true, "The file was not found."},
        {"there, no program for it", true, true, false, "No program is set up to show PDF files"},
        {"there, no opener at all", true, false, false, "No program is set up to show PDF files"},
    };
    testutil::TempDir tmp;
    ResetGlobals();
    gProgramDir = tmp.str();
    const std::string manual = tmp.str() + "/manvexa.pdf";
    EXPECT_EQ(helpFile(), manual);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        // Created only for the rows that have an opener; left empty, it lets the last row run with
        // none at all.
        std::optional<RecordingOpener> opener;
        if (c.opener) {
            opener.emplace();
            opener->opens = c.opens;
        }
        // All rows share one folder, so the manual written for the first would still be there for
        // the row that needs it missing.
        std::filesystem::remove(manual);
        if (c.there) testutil::writeFile(manual, "%PDF-1.4");
        ShowPDFHelp();
        if (opener) {
            // A missing manual is noticed before the opener is asked, so its list stays empty. An
            // opener that fails has still been given the path.
            EXPECT_EQ(opener->files, c.there ? std::vector<std::string>{manual} : std::vector<std::string>{});
        }
        if (!c.says) {
            EXPECT_TRUE(msgs.shown.empty());
            continue;
        }
        ASSERT_EQ(msgs.shown.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests how the
        // text begins.
        EXPECT_EQ(msgs.shown[0].text.rfind("The manual could not be opened: " + manual + "\n\n", 0), 0u);
        EXPECT_NE(msgs.shown[0].text.find(c.says), std::string::npos);
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(msgs.shown[0].title, kProgramTitle);
    }
    ResetGlobals();
}

TEST(Documents, OnlyWebAddressesOpen) {
    RecordingOpener opener;
    // The rows that open have http or https in either letter case, followed by a host, with no
    // blank or line break. A bare www name is refused, not completed.
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {
        {"http://www.example.com/rates", true},
        {"https://www.example.com/update?q=1", true},
        {"HTTPS://WWW.EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"www.example.com", false},
        {"http://", false},
        {"https://exa mple.com", false},
        {"https://example.com\n/x", false},
        {"/home/pat/cases/a.INT", false},
        {"", false},
    };
    std::size_t opened = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(OpenWebPage(c.address), c.opens) << c.address;
        if (c.opens) ++opened;
    }
    // Counts what reached the opener: a refused address must not only return false but never be
    // passed on. Three of the twelve rows open.
    ASSERT_EQ(opener.urls.size(), opened);
    EXPECT_EQ(opener.urls[0], "http://www.example.com/rates");
}
