/*
 * Drives New, Open, Save and Save As on the program-wide case and checks what is left behind: case
 * data, file name, saved mark, caption, menu state and data path. makeCase writes a real file for
 * Open to read, and confirmInitialInputs makes the fake host run a real InitDlgController on an
 * EchoView, so New can be followed to an accepted dialog. Without that hook the host merely logs
 * the dialog, which amounts to a cancel. Box names and message answers are queued before the
 * command, in the order in which the command will use them.
 */
#include "shell/file_commands.h"
#include "shell/init_inputs.h"
#include "shell_fixture.h"

#include <filesystem>

using namespace ard;
using shelltest::ShellTest;

namespace {

class FileCommands : public ShellTest {
  protected:
    // A case file with a payment, a suspension and the accuracy-related penalty; the
    // program-wide case is cleared again afterwards.
    std::string makeCase(const std::string& name) {
        // The case is program-wide, so whatever a test has put there would otherwise end up in the
        // file.
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.Taxpayer = "Smith";
        // Four characters, padded with blanks; the tests compare the code in this padded form.
        gInit.TaxAuth = "US  ";
        gInit.nPmts = 1;
        gPmts[0].Amount = Currency::fromUnits(10);
        gInit.SuspDate = DateSerial(2017, 1, 1);
        gInit.AccRel = kTrue;
        gInit.StartPt.PtDate = DateSerial(2017, 1, 1);
        gInit.StopPt.PtDate = DateSerial(2018, 3, 1);
        std::string path = dir.file(name);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(SaveData(path));
        // With the case cleared again, "Smith" can come back only by reading the file. The saved
        // mark is set as well, so a caller that wants an unsaved case has to clear it after this
        // call.
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gSaved = kTrue;
        return path;
    }
    // The Initial Inputs shown by a command, confirmed as shown.
    void confirmInitialInputs();
};

// A view that keeps what the controller put in and hands it back unchanged.
class EchoView : public InitDlgView {
  public:
    std::string text(Box b) const override { return t[static_cast<int>(b)]; }
    void setText(Box b, const std::string& s) override { t[static_cast<int>(b)] = s; }
    // Gives the empty date whatever the box holds. A test that depends on dates read through this
    // call needs a view that parses its text.
    double dateValue(Box) const override { return EmptyDate; }
    void setDateEmpty(Box b) override { t[static_cast<int>(b)].clear(); }
    int radStart() const override { return start; }
    void setRadStart(int i) override { start = i; }
    int radPR() const override { return pr; }
    void setRadPR(int i) override { pr = i; }
    bool corpTaxpayer() const override { return corp; }
    void setCorpTaxpayer(bool on) override { corp = on; }
    void setAuthorities(const std::vector<std::string>&, int sel) override { auth = sel; }
    int authorityIndex() const override { return auth; }
    void setStopDaysEnabled(bool) override {}
    void focusBox(Box) override {}
    // Indexed by the value of Box: 2, 3 and 4 are the start, stop and due dates.
    std::string t[7];
    int start = 0, pr = 1, auth = 0;
    bool corp = false;
};

// Defined outside the class because its body needs the complete EchoView, which is declared after
// FileCommands.
void FileCommands::confirmInitialInputs() {
    // The hook captures nothing and builds a new view for each showing, so it stays valid after
    // this method has returned.
    host.onInitialInputs = [] {
        EchoView v;
        v.t[2] = "1/1/2017";
        v.t[3] = "3/1/2018";
        v.t[4] = "4/15/2017";
        InitDlgController c(v);
        c.InitDlgInit();
        // InitDlgInit fills the boxes from gInit, and for a cleared case that empties the dates.
        // They have to be typed after it, as OkClicked refuses a box without a valid date.
        v.t[2] = "1/1/2017";
        v.t[3] = "3/1/2018";
        v.t[4] = "4/15/2017";
        c.OkClicked();
    };
}

} // namespace

TEST_F(FileCommands, NewCancelledStaysSavedConfirmedIsUnsaved) {
    // The penalty mark and the print and view controls are switched on first; otherwise finding
    // them off after New would prove nothing.
    gInit.AccRel = kTrue;
    SetPenMenuChecks();
    EnablePrintView();
    FileNew();
    EXPECT_TRUE(host.logged("initial inputs"));
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gFileName, "UNTITLED.INT");
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - UNTITLED.INT");
    // New has already stored the federal code, although the dialog was not confirmed.
    EXPECT_EQ(gInit.TaxAuth.str(), "US  ");
    EXPECT_EQ(gMainWnd.note, kNextStepNote);
    EXPECT_FALSE(gMainWnd[Mnu::mnuFileSave].enabled);
    EXPECT_FALSE(gMainWnd.saveButtonVisible);
    EXPECT_FALSE(gMainWnd[Mnu::mnuFilePrint].enabled);
    for (const auto& item : gMainWnd.items)
        EXPECT_FALSE(item.checked);

    confirmInitialInputs();
    // This time the dialog ends with OK. That makes the new case unsaved, adds the star to the
    // caption, turns printing on and writes DEBUG.INT.
    FileNew();
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - UNTITLED.INT*");
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsInitial].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuFilePrint].enabled && gMainWnd.printButtonVisible);
    EXPECT_TRUE(std::filesystem::exists(dir.file("DEBUG.INT")));
}

// New and Open on an unsaved case ask first, in words of what is about to happen; only No,
// or Yes with a save that was made, lets them replace the case.
TEST_F(FileCommands, ReplacingAnUnsavedCaseNeverLosesIt) {
    // What the save box does after a Yes. None is for the answers that must not lead to a save box
    // at all.
    enum class Box { None, Name, Cancel, Blocked };
    struct Case {
        const char* name;
        bool open;
        MsgAnswer answer;
        Box box;
        bool replaced;
    } cases[] = {
        {"New, No", false, MsgAnswer::No, Box::None, true},
        {"New, Cancel", false, MsgAnswer::Cancel, Box::None, false},
        {"New, Yes and saved", false, MsgAnswer::Yes, Box::Name, true},
        {"New, Yes and the box cancelled", false, MsgAnswer::Yes, Box::Cancel, false},
        {"New, Yes and the save failed", false, MsgAnswer::Yes, Box::Blocked, false},
        {"Open, No", true, MsgAnswer::No, Box::None, true},
        {"Open, Cancel", true, MsgAnswer::Cancel, Box::None, false},
        {"Open, Yes and saved", true, MsgAnswer::Yes, Box::Name, true},
        {"Open, Yes and the box cancelled", true, MsgAnswer::Yes, Box::Cancel, false},
        {"Open, Yes and the save failed", true, MsgAnswer::Yes, Box::Blocked, false},
    };
    // Has to run before the loop sets up the current case, because makeCase clears the
    // program-wide case and marks it saved.
    const std::string other = makeCase("other.int");
    const std::string current = dir.file("current.int");
    const std::string saved = dir.file("saved.int");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.Taxpayer = "Current";
        gFileName = current;
        gDataPath = dir.sub("cases");
        gSaved = kFalse;
        // The caption is built from the file name and the saved mark, so it is set after both.
        SetCaption();
        std::filesystem::remove(saved);
        // A data path stored by an earlier row would otherwise still be found by the settings
        // check for the rows that change nothing.
        std::filesystem::remove(gIniFile);
        // One snapshot serves two checks: a save that was made must hold these bytes, and a case
        // that was not replaced must still encode to them.
        const std::string caseBytes = EncodeCase();
        msgs.shown.clear();
        host.log.clear();
        // Open asks for its file before the save question, since a rate table would need no
        // question. Its name is therefore queued ahead of the one for the save box.
        if (c.open) boxes.nextFileName(other);
        if (c.box == Box::Name) boxes.nextFileName(saved);
        if (c.box == Box::Cancel) boxes.nextCancel();
        if (c.box == Box::Blocked) boxes.nextBlockedName(dir.str());
        msgs.answer(c.answer);

        c.open ? FileOpen() : FileNew();

        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_EQ(msgs.shown[0].text, "File " + current +
                                          " has not been saved.  Do you want to save your data before " +
                                          (c.open ? "opening another file?" : "starting a new case?"));
        EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::None);
        EXPECT_EQ(msgs.shown[0].title, "Warning");
        // All queued names were used, so the boxes expected for this row did appear, even where
        // the answer was Cancel.
        EXPECT_TRUE(boxes.names.empty());
        if (c.box == Box::Name) {
            EXPECT_EQ(testutil::readFile(saved), caseBytes);
        }
        if (c.replaced) {
            EXPECT_EQ(gFileName, c.open ? other : "UNTITLED.INT");
            // New leaves the cleared name, which trims to nothing; Open brings the "Smith" that
            // makeCase wrote.
            EXPECT_EQ(gInit.Taxpayer.trimmed(), c.open ? "Smith" : "");
            EXPECT_EQ(gSaved, kTrue);
            EXPECT_TRUE(host.logged("close reports"));
            EXPECT_TRUE(host.logged("initial inputs"));
        } else {
            EXPECT_EQ(gFileName, current);
            EXPECT_EQ(EncodeCase(), caseBytes);
            EXPECT_EQ(gSaved, kFalse);
            EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - " + current + "*");
            EXPECT_EQ(gDataPath, dir.sub("cases"));
            EXPECT_EQ(setting("Data Files", "Data File Path"), "");
            // An empty log means the reports of the kept case stay open and the Initial Inputs are
            // not shown.
            EXPECT_TRUE(host.log.empty());
        }
    }
}

// A Save As whose save fails leaves the file name, the caption, the saved mark and the
// settings as they were, so Save still writes where the case came from.
TEST_F(FileCommands, FailedSaveAsChangesNothing) {
    const std::string current = dir.file("current.int");
    gFileName = current;
    gDataPath = dir.sub("cases");
    gSaved = kFalse;
    SetCaption();
    // Queues blocker/case.int under this directory, a name to which the save cannot write.
    boxes.nextBlockedName(dir.str());
    FileSaveAs();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text.rfind("The case could not be saved to " + dir.file("blocker/case.int"), 0),
              0u);
    EXPECT_EQ(gFileName, current);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - " + current + "*");
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(gDataPath, dir.sub("cases"));
    EXPECT_EQ(setting("Data Files", "Data File Path"), "");

    // Save goes to the old name without a new message. current.int did not exist until now, so
    // finding it with content shows where the write went.
    FileSave();
    EXPECT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(testutil::readFile(current).size(), 514u);
    EXPECT_EQ(gSaved, kTrue);
}

TEST_F(FileCommands, OpenReadsCaseMarksSavedAndSetsMenus) {
    std::string path = makeCase("smith.int");
    gSaved = kTrue;
    boxes.nextFileName(path);
    FileOpen();
    EXPECT_EQ(gFileName, path);
    EXPECT_EQ(gInit.Taxpayer.trimmed(), "Smith");
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - " + path);
    // The checks follow the contents of the file: the payment, the suspension date and the penalty
    // that makeCase stored.
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsInitial].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsPayments].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuOptionsSuspend].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenAccuracy].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuFilePrint].enabled && gMainWnd.viewButtonVisible);
    EXPECT_TRUE(gMainWnd[Mnu::mnuFileSave].enabled && gMainWnd.saveButtonVisible);
    EXPECT_TRUE(host.logged("initial inputs"));
    EXPECT_EQ(gMainWnd.note, kNextStepNote);
    // The folder of the opened file becomes the data path, both in memory and in the settings
    // file.
    EXPECT_EQ(gDataPath, dir.str());
    EXPECT_EQ(setting("Data Files", "Data File Path"), dir.str());
}

TEST_F(FileCommands, OpenOfAFileWithoutMarkerLeavesTheCase) {
    // The text does not start with the marker that a case file needs, so the read is refused
    // before it can touch the case.
    testutil::writeFile(dir.file("bad.int"), "NOTVB2 and more");
    gInit.Taxpayer = "Current";
    gSaved = kFalse;
    gFileName = "current.int";
    SetCaption();
    boxes.nextFileName(dir.file("bad.int"));
    msgs.answer(MsgAnswer::No); // the save question of the unsaved case
    FileOpen();
    EXPECT_EQ(gFileName, "current.int");
    EXPECT_EQ(gInit.Taxpayer.trimmed(), "Current");
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - current.int*");
    EXPECT_FALSE(host.logged("initial inputs"));
    // The save question comes first and the refusal second, so the user has already answered when
    // the file turns out to be unreadable.
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].text, "No VB3 files remain!");
    // Save comes on whatever the read gave.
    EXPECT_TRUE(gMainWnd[Mnu::mnuFileSave].enabled && gMainWnd.saveButtonVisible);
}

TEST_F(FileCommands, OpenCancelledChangesNothing) {
    gDataPath = "/before";
    // No name is queued, so the box comes back as cancelled.
    FileOpen();
    EXPECT_EQ(gDataPath, "/before");
    EXPECT_FALSE(gMainWnd[Mnu::mnuFilePrint].enabled);
    EXPECT_FALSE(gMainWnd.saveButtonVisible);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(FileCommands, OpenOfARateTableFileLoadsTheFederalTableAndEnablesSave) {
    // Emptied so that the one table found afterwards must have been loaded by Open.
    gRates.clear();
    gSaved = kFalse; // a rate table replaces no case: no question
    // The mixed-case extension must still be recognised as a rate table.
    boxes.nextFileName(dir.file("ca_pers.TbL"));
    FileOpen();
    EXPECT_TRUE(msgs.shown.empty());
    ASSERT_EQ(gRates.size(), 1u); // fed.tbl, whatever file was chosen
    EXPECT_EQ(gFileName, "UNTITLED.INT");
    EXPECT_TRUE(gMainWnd[Mnu::mnuFileSave].enabled && gMainWnd.saveButtonVisible);
    EXPECT_FALSE(gMainWnd[Mnu::mnuFilePrint].enabled);
}

TEST_F(FileCommands, SaveAsWritesAddsExtensionAndAsksBeforeReplacing) {
    gSaved = kFalse;
    // Typed without an extension; .int is added before the file is written and before the name
    // goes into the caption.
    boxes.nextFileName(dir.file("jones"));
    FileSaveAs();
    EXPECT_EQ(gFileName, dir.file("jones.int"));
    EXPECT_EQ(testutil::readFile(gFileName).size(), 514u);
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - " + dir.file("jones.int"));
    EXPECT_TRUE(gMainWnd[Mnu::mnuFileSave].enabled && gMainWnd.saveButtonVisible);
    EXPECT_EQ(setting("Data Files", "Data File Path"), dir.str());

    // Replacing an existing file: No keeps it and changes nothing.
    testutil::writeFile(dir.file("old.int"), "keep me");
    gSaved = kFalse;
    boxes.nextFileName(dir.file("old.int"));
    msgs.answer(MsgAnswer::No);
    // A refused replacement returns false, so a caller can tell that no save was made. The name is
    // still jones.int from the save above.
    EXPECT_FALSE(SaveAsData());
    EXPECT_EQ(testutil::readFile(dir.file("old.int")), "keep me");
    EXPECT_EQ(gFileName, dir.file("jones.int"));
    EXPECT_EQ(gSaved, kFalse);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, dir.file("old.int") + " already exists.\nDo you want to replace it?");

    boxes.nextFileName(dir.file("old.int"));
    msgs.answer(MsgAnswer::Yes);
    EXPECT_TRUE(SaveAsData());
    EXPECT_EQ(testutil::readFile(dir.file("old.int")).size(), 514u);
}

TEST_F(FileCommands, SaveAsCancelledKeepsEverythingButEnablesSave) {
    gSaved = kFalse;
    gDataPath = "/cases";
    // Switched off first, to show that a cancelled Save As turns it on.
    gMainWnd[Mnu::mnuFileSave].enabled = false;
    FileSaveAs();
    EXPECT_TRUE(boxShown(FileBoxKind::Save, "/cases"));
    EXPECT_EQ(boxes.shown[0].flags, 1028);
    EXPECT_EQ(gFileName, "UNTITLED.INT");
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(gDataPath, "/cases");
    EXPECT_TRUE(gMainWnd[Mnu::mnuFileSave].enabled && gMainWnd.saveButtonVisible);
}

TEST_F(FileCommands, SaveToTheRecoveryCopyLeavesTheMarkAndSaveElsewhereSets) {
    gSaved = kFalse;
    // The recovery copy is recognised by its exact spelling. A save to DEBUG.INT leaves the case
    // unsaved, while debug.int counts as an ordinary file and sets the mark.
    gFileName = dir.file("DEBUG.INT");
    FileSave();
    EXPECT_EQ(gSaved, kFalse);
    gFileName = dir.file("debug.int");
    FileSave();
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gMainWnd.caption, "2018, 1st Quarter Ardentry - " + dir.file("debug.int"));
}
