// Profile (settings) files: the reader and writer keep the file as a person or the platform
// wrote it, keys with blanks included.
#include "platform/profile.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace ard;
using testutil::readFile;
using testutil::writeFile;

namespace {

// Checks reading, writing and deleting in settings files, mostly by comparing the whole file byte
// for byte, since a change beside the wanted one would not show in a value read back. Each test
// works in its own temporary folder, either on a copy of the stored fixture file or on text it
// writes itself. ReadProfileValue tells an absent key from an empty value, while
// GetPrivateProfileString puts a default in place of an absent key and cuts the result to a buffer
// size.
class Profile : public ::testing::Test {
  protected:
    // Gives the test a copy it may change. It can be called once per test, because copy_file
    // throws when the target already exists.
    std::string copyOfFixture() {
        const std::string f = tmp.file("ardentry.INI");
        std::filesystem::copy_file(testutil::dataFile("profile/ardentry.INI"), f);
        return f;
    }
    testutil::TempDir tmp;
};

} // namespace

TEST_F(Profile, ReadsTheFixtureWithoutRegardToCase) {
    const std::string f = copyOfFixture();
    EXPECT_EQ(GetPrivateProfileString("Data Files", "Data File Path", "dflt", kProfileBufferSize, f),
              "C:\\Users\\Pat\\AppData\\Roaming\\Orbanel\\VEXA");
    EXPECT_EQ(GetPrivateProfileString("data files", "DATA FILE PATH", "dflt", kProfileBufferSize, f),
              "C:\\Users\\Pat\\AppData\\Roaming\\Orbanel\\VEXA");
    EXPECT_EQ(GetPrivateProfileString("Options", "ToolTips", "", kProfileBufferSize, f), "False");
    // The key exists, but in another section, so the default comes back.
    EXPECT_EQ(GetPrivateProfileString("Options", "Data File Path", "dflt", kProfileBufferSize, f), "dflt");
    EXPECT_EQ(GetPrivateProfileString("Data Files", "Data File Path", "dflt", kProfileBufferSize,
                                      tmp.file("none.INI")),
              "dflt");
}

// Writing changes the one value and nothing else: the key's spelling, the comment, the blank
// line between sections and the CRLF line ends stay.
TEST_F(Profile, RoundTripKeepsTheFile) {
    const std::string f = copyOfFixture();
    const std::string before = readFile(f);
    ASSERT_TRUE(WritePrivateProfileString("DATA FILES", "data file path", "/home/pat/cases", f));
    // The expected text is the old file with just the path exchanged, so any other changed byte
    // fails the comparison.
    std::string expected = before;
    expected.replace(expected.find("C:\\Users"),
                     std::string("C:\\Users\\Pat\\AppData\\Roaming\\Orbanel\\VEXA").size(),
                     "/home/pat/cases");
    EXPECT_EQ(readFile(f), expected);
    EXPECT_EQ(*ReadProfileValue("Data Files", "Data File Path", f), "/home/pat/cases");

    ASSERT_TRUE(WritePrivateProfileString("Data Files", "Data File Path",
                                          "C:\\Users\\Pat\\AppData\\Roaming\\Orbanel\\VEXA", f));
    EXPECT_EQ(readFile(f), before);
    // ToolBar already holds True; writing the same value again leaves the bytes as they were.
    ASSERT_TRUE(WritePrivateProfileString("Options", "ToolBar", "True", f));
    EXPECT_EQ(readFile(f), before);
}

TEST_F(Profile, NewFileSectionAndKey) {
    const std::string f = tmp.file("new.INI");
    ASSERT_TRUE(WritePrivateProfileString("Data Files", "Data File Path", "/data", f));
    // A file created by the writer gets CR LF line ends.
    EXPECT_EQ(readFile(f), "[Data Files]\r\nData File Path=/data\r\n");
    ASSERT_TRUE(WritePrivateProfileString("Options", "ToolBar", "False", f));
    // The key goes to the end of its own section, before the blank line that separates Options,
    // and not to the end of the file.
    ASSERT_TRUE(WritePrivateProfileString("Data Files", "Other Key", "x", f));
    EXPECT_EQ(readFile(f),
              "[Data Files]\r\nData File Path=/data\r\nOther Key=x\r\n\r\n[Options]\r\nToolBar=False\r\n");
}

TEST_F(Profile, AbsentKeyIsNotAnEmptyValue) {
    const std::string f = tmp.file("s.INI");
    writeFile(f, "[Data Files]\nData File Path=\n");
    // A key with nothing after the equals sign is present with an empty value. Absence, of the key
    // or of its section, gives nullopt.
    EXPECT_EQ(ReadProfileValue("Data Files", "Data File Path", f), std::optional<std::string>(""));
    EXPECT_EQ(ReadProfileValue("Data Files", "Other", f), std::nullopt);
    EXPECT_EQ(ReadProfileValue("Other", "Data File Path", f), std::nullopt);
    // The default stands in for an absent key, not for an empty value.
    EXPECT_EQ(GetPrivateProfileString("Data Files", "Data File Path", "dflt", kProfileBufferSize, f), "");
}

TEST_F(Profile, ValuesAsTheReaderTakesThem) {
    const std::string f = tmp.file("s.INI");
    // Longer than the buffer size used below, so that the cut becomes visible.
    const std::string longValue(300, 'x');
    // Blanks around the section name, the key and the value are dropped, but those inside quotes
    // are kept and the quotes removed. The line starting with a semicolon is a comment, and
    // NoValue is no key because it has no equals sign.
    writeFile(f,
              "  [ Data Files ]  \n  Data File Path  =  /a b/c  \nQuoted=\"  in quotes \"\n; Long=no\nLong=" +
                  longValue + "\nNoValue\n[Next]\nLong=other\n");
    EXPECT_EQ(*ReadProfileValue("Data Files", "Data File Path", f), "/a b/c");
    EXPECT_EQ(*ReadProfileValue("Data Files", "Quoted", f), "  in quotes ");
    EXPECT_EQ(ReadProfileValue("Data Files", "NoValue", f), std::nullopt);
    EXPECT_EQ(ReadProfileValue("Data Files", "; Long", f), std::nullopt);
    EXPECT_EQ(GetPrivateProfileString("Data Files", "Long", "", kProfileBufferSize, f),
              std::string(254, 'x'));
    // A size of n yields at most n - 1 characters, as if the last place held a terminator: 4 gives
    // three. Size 0 gives an empty string.
    EXPECT_EQ(GetPrivateProfileString("Data Files", "Long", "", 4, f), "xxx");
    EXPECT_EQ(GetPrivateProfileString("Data Files", "Long", "", 0, f), "");
    // The default is cut to the same length as a value from the file.
    EXPECT_EQ(GetPrivateProfileString("Missing", "Key", std::string(300, 'd'), kProfileBufferSize, f),
              std::string(254, 'd'));
    // Long also stands in the section before; the search stays within the section asked for.
    EXPECT_EQ(*ReadProfileValue("Next", "Long", f), "other");
}

TEST_F(Profile, LineFeedFilesStayLineFeed) {
    const std::string f = tmp.file("lf.INI");
    writeFile(f, "[Options]\nToolBar=True\n\n[Data Files]\nData File Path=/x");
    ASSERT_TRUE(WritePrivateProfileString("Options", "ToolTips", "False", f));
    ASSERT_TRUE(WritePrivateProfileString("Data Files", "Data File Path", "/y", f));
    // The added line takes LF like its neighbours, and the last line, which had no end, is not
    // given one.
    EXPECT_EQ(readFile(f), "[Options]\nToolBar=True\nToolTips=False\n\n[Data Files]\nData File Path=/y");
}

TEST_F(Profile, DeletingKeysAndSections) {
    const std::string f = copyOfFixture();
    ASSERT_TRUE(DeleteProfileKey("Options", "toolbar", f));
    EXPECT_EQ(ReadProfileValue("Options", "ToolBar", f), std::nullopt);
    EXPECT_EQ(*ReadProfileValue("Options", "ToolTips", f), "False");
    ASSERT_TRUE(DeleteProfileSection("data files", f));
    EXPECT_EQ(ReadProfileValue("Data Files", "Data File Path", f), std::nullopt);
    // The blank line between the sections goes with the deleted one, while the comment at the top
    // stays.
    EXPECT_EQ(readFile(f),
              "; Settings of the interest and penalty calculator\r\n[Options]\r\nToolTips=False\r\n");
}

TEST_F(Profile, UnwritableFileFailsAndLeavesItAlone) {
    // Missing parent folders are not created for the file.
    EXPECT_FALSE(WritePrivateProfileString("Options", "ToolBar", "True", tmp.file("no/such/folder/x.INI")));
    // Blocks that bind every user, the superuser too.
    writeFile(tmp.file("plain"), "x");
    EXPECT_FALSE(WritePrivateProfileString("Options", "ToolBar", "True", tmp.file("plain/x.INI")));
    EXPECT_EQ(readFile(tmp.file("plain")), "x");
    const std::string folder = tmp.sub("folder.INI"); // a folder where the file should be
    EXPECT_FALSE(WritePrivateProfileString("Options", "ToolBar", "True", folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The two entries are plain and folder.INI, so the failed writes left no temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.str()), {}), 2);

    const std::string ro = tmp.sub("ro");
    const std::string f = ro + "/s.INI";
    writeFile(f, "[Options]\r\nToolBar=True\r\n");
    // Both the file and its folder are made read-only. Replacing a file by renaming another over
    // it needs write permission on the folder, not on the file, so protecting the file alone would
    // not be enough.
    std::filesystem::permissions(f, std::filesystem::perms::owner_read);
    std::filesystem::permissions(ro, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permissions bind every user but the superuser.
    if (::geteuid() != 0) {
        EXPECT_FALSE(WritePrivateProfileString("Options", "ToolBar", "False", f));
        EXPECT_EQ(readFile(f), "[Options]\r\nToolBar=True\r\n");
    }
}

// Blanks around a section or key name are no part of it: what is written under " Key " reads
// back under "Key" and is changed, not added again, by the next write.
TEST_F(Profile, BlanksAroundNamesAreNoPartOfThem) {
    const std::string f = tmp.file("names.INI");
    ASSERT_TRUE(WritePrivateProfileString(" Options ", " Tool Bar ", "True", f));
    EXPECT_EQ(readFile(f), "[Options]\r\nTool Bar=True\r\n");
    EXPECT_EQ(ReadProfileValue("Options", "Tool Bar", f), std::optional<std::string>("True"));
    EXPECT_EQ(ReadProfileValue("\tOptions", "Tool Bar  ", f), std::optional<std::string>("True"));
    // The blanks differ from those of the first write, yet the line is found and changed; a second
    // Tool Bar line would show in the comparison.
    ASSERT_TRUE(WritePrivateProfileString("Options ", "Tool Bar ", "False", f));
    EXPECT_EQ(readFile(f), "[Options]\r\nTool Bar=False\r\n");
    ASSERT_TRUE(DeleteProfileKey(" Options", " Tool Bar", f));
    EXPECT_EQ(readFile(f), "[Options]\r\n");
}

// Each line keeps its own end: one line ending otherwise (or a carriage return inside a
// value) does not turn the file's other line ends; added lines take the end most lines have.
TEST_F(Profile, EveryLineKeepsItsOwnEnd) {
    // In the second case two of three lines end in LF, so the added line does too, while the CR LF
    // line stays. A carriage return inside a value belongs to the value. A key added after a last
    // line without an end gives that line an end and has none itself, whereas a new section
    // finishes with one.
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"one CR LF among LF", "[Options]\nToolBar=True\r\nToolTips=x\n", "Options", "ToolTips", "y",
         "[Options]\nToolBar=True\r\nToolTips=y\n"},
        {"added to LF with one CR LF", "[Options]\nA=1\r\nB=2\n", "Options", "C", "3",
         "[Options]\nA=1\r\nB=2\nC=3\n"},
        {"lone CR in a value", "[Options]\nA=x\ry\nB=1\n", "Options", "B", "2", "[Options]\nA=x\ry\nB=2\n"},
        {"lone CR before a line's end", "[Options]\nA=x\r\r\nB=1\n", "Options", "B", "2",
         "[Options]\nA=x\r\r\nB=2\n"},
        {"one LF among CR LF", "[Options]\r\nA=1\nB=2\r\n", "Options", "B", "3", "[Options]\r\nA=1\nB=3\r\n"},
        {"new section in LF without a last end", "[Options]\nA=1", "Data Files", "Path", "/p",
         "[Options]\nA=1\n\n[Data Files]\nPath=/p\n"},
        {"added after a last line without an end", "[Options]\r\nA=1", "Options", "B", "2",
         "[Options]\r\nA=1\r\nB=2"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten on every round, so each case starts from its own text.
        const std::string f = tmp.file("ends.INI");
        writeFile(f, c.before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, f)) << c.name;
        EXPECT_EQ(readFile(f), c.after) << c.name;
    }
    const std::string f = tmp.file("del.INI");
    writeFile(f, "[Options]\nA=1\r\nB=2");
    ASSERT_TRUE(DeleteProfileKey("Options", "B", f));
    // The line end before B goes as well: the file had no end on its last line, and still has
    // none.
    EXPECT_EQ(readFile(f), "[Options]\nA=1");
}

// The writer's temporary is a name of its own, created afresh: a link or file at any name
// beside the settings file is never written through, and nothing is left behind.
TEST_F(Profile, WritingNeverTouchesAnotherFile) {
    namespace fs = std::filesystem;
    const std::string f = tmp.file("ardentry.INI");
    const std::string victim = tmp.file("victim");
    writeFile(victim, "keep me");
    writeFile(f, "[Options]\r\nToolBar=True\r\n");
    // Links to the victim are planted at two names a temporary file could plausibly have, one of
    // them holding the process id. Writing through either would change the victim's text.
    fs::create_symlink(victim, f + ".tmp");
    fs::create_symlink(victim, f + ".~" + std::to_string(::getpid()) + "-0");
    // The values run False, True, False from a starting True, so each round really changes the
    // file and the last one leaves False.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WritePrivateProfileString("Options", "ToolBar", i % 2 ? "True" : "False", f));
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_EQ(readFile(f), "[Options]\r\nToolBar=False\r\n");
    // The settings file, the victim and the two links make four; a temporary left behind would
    // make five.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.str()), {}), 4);

    // A settings file that is a link: the linked file changes, the link stays.
    const std::string real = tmp.sub("real") + "/s.INI";
    writeFile(real, "[Options]\nToolBar=True\n");
    const std::string link = tmp.file("link.INI");
    fs::create_symlink(real, link);
    ASSERT_TRUE(WritePrivateProfileString("Options", "ToolBar", "False", link));
    // Renaming a new file over the link would have turned it into a plain file and left the real
    // one unchanged.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(real), "[Options]\nToolBar=False\n");
}

// A folder name may hold a line end; written as it is it would add a line of its own.
TEST_F(Profile, TextsThatWouldBreakTheLayoutAreRefused) {
    const std::string f = copyOfFixture();
    const std::string before = readFile(f);
    // Written as it is, this value would end its line and open an Options section of its own.
    EXPECT_FALSE(
        WritePrivateProfileString("Data Files", "Data File Path", "/home/pat\n[Options]\nToolBar=x", f));
    // A carriage return at the very end is refused too, since it would merge with the line end
    // after it.
    EXPECT_FALSE(WritePrivateProfileString("Data Files", "Data File Path", "/home/pat\r", f));
    // The reader would split at the first equals sign and find a key named Data.
    EXPECT_FALSE(WritePrivateProfileString("Data Files", "Data=File", "x", f));
    // The bracket would close the section name too early.
    EXPECT_FALSE(WritePrivateProfileString("Data] Files", "Key", "x", f));
    EXPECT_FALSE(WritePrivateProfileString("Data Files", "  ", "x", f));
    EXPECT_FALSE(WritePrivateProfileString("Data Files", " ; Comment", "x", f)); // would read as a comment
    EXPECT_FALSE(WritePrivateProfileString("Data Files", "[Options", "x", f));   // would open a section
    EXPECT_EQ(readFile(f), before);
    // Equals signs and brackets do no harm inside a value: the split is at the first equals sign,
    // and the line does not begin with a bracket.
    EXPECT_TRUE(WritePrivateProfileString("Data Files", "Data File Path", "/home/pat/a=b [c]", f));
    EXPECT_EQ(*ReadProfileValue("Data Files", "Data File Path", f), "/home/pat/a=b [c]");
}
