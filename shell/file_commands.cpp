/*
 * Carries out New, Open, Save and Save As on the global case, and keeps the file name, data
 * folder, caption and Save controls in step with it. New and Open first pass through
 * SaveBeforeReplacing, which can stop them while the old case is still whole. SaveAsData is the
 * shared save path: the menu command, the save questions and the ShellSaveAs hook all end there,
 * and its result tells them whether the case was written.
 */
#include "shell/file_commands.h"

#include "case/case_file.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/rate_tables.h"
#include "platform/file_boxes.h"
#include "platform/profile.h"
#include "shell/shell_host.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ard {

namespace {

// The box's default extension: a name typed without one gets ".int".
std::string withDefaultExtension(const std::string& path) {
    std::filesystem::path p(path);
    // "smith" becomes "smith.int" and "smith.dat" stays; a path that ends in a separator names no
    // file and is left alone.
    if (p.has_filename() && !p.has_extension()) return path + ".int";
    return path;
}

void writeDataPath() {
    WritePrivateProfileString("Data Files", "Data File Path", gDataPath, gIniFile);
}

// The main window's file box (CMDialog): flags 1028, no question before replacing.
std::optional<std::string> fileBox(FileBoxKind kind) {
    FileBoxRequest r;
    r.kind = kind;
    r.initialDir = gDataPath;
    r.defaultExt = ".int";
    r.filter = "Interest/Penalties (*.INT)|*.INT|Rate (*.TBL)|*.TBL|All Files (*.*)|*.*";
    r.flags = 1028;
    auto chosen = ShowFileBox(r);
    // An empty path counts as a cancel, so callers have one case to test.
    if (chosen && chosen->empty()) return std::nullopt;
    return chosen;
}

void setSaveAvailable(bool on) {
    // The menu item and the toolbar button are two views of one state; change them together, then
    // notify, or the window keeps showing the old one.
    gMainWnd[Mnu::mnuFileSave].enabled = on;
    gMainWnd.saveButtonVisible = on;
    notifyMainWindow();
}

bool endsWithTbl(const std::string& path) {
    // Without this guard the start position would wrap below zero and substr would throw.
    if (path.size() < 3) return false;
    std::string last = path.substr(path.size() - 3);
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::toupper(c); });
    return last == "TBL";
}

} // namespace

bool SaveAsData() {
    try {
        auto chosen = fileBox(FileBoxKind::Save);
        if (!chosen) return false;
        std::string path = withDefaultExtension(*chosen);
        // Declining the replacement ends the command like a cancel, with nothing changed; the file
        // box does not ask this itself.
        if (fileExists(path) && MsgBox(path + " already exists.\nDo you want to replace it?",
                                       MsgIcon::Exclamation, MsgButtons::YesNo, "Save As") != MsgAnswer::Yes)
            return false;
        // The case's file name and the settings follow only a save that was made: after a
        // failed one, Save and the caption still name the file the case came from.
        if (!SaveData(path)) return false;
        gFileName = path;
        gDataPath = GetPath(gFileName);
        SetCaption();
        setSaveAvailable(false);
        writeDataPath();
        return true;
    } catch (const ProgramEnded&) {
        // The end of the program is not a failed save, so it is passed on rather than turned into
        // false.
        throw;
    } catch (...) {
        return false;
    }
}

void NewData(VbList<PmtRec>& pmts, VbList<ChrgRec>& chrgs, VbList<DepRec>& deps, InitRec& init) {
    ClearInputs(pmts, chrgs, deps, init);
    gMainWnd[Mnu::mnuFileSaveAs].enabled = true;
    setSaveAvailable(false);
    EnableInputs();
    DisablePrintView();
    for (Mnu m : {Mnu::mnuInputsInitial, Mnu::mnuPenFTPay, Mnu::mnuPenFTFile, Mnu::mnuPenAccuracy,
                  Mnu::mnuPenNeg, Mnu::mnuPenFraud, Mnu::mnuPenSub, Mnu::mnuPenOver, Mnu::mnuPenPR})
        gMainWnd[m].checked = false;
    notifyMainWindow();
    // The code is padded to four characters, the form SetInit compares with.
    init.TaxAuth = "US  ";
    OpenRates("US  ");
    SetOptRatesCheck();
    SetSuspCheck();
    gSaved = kTrue;
    shellHost().showInitialInputs();
    SetNote(kNextStepNote);
}

void OpenData(const std::string& previousFileName) {
    // RetrieveData reads the file named by gFileName, which is why the caller sets the new name
    // first and hands over the old one for this path.
    if (!RetrieveData()) {
        gFileName = previousFileName;
        return;
    }
    shellHost().closeReportWindows();
    gSaved = kTrue;
    EnablePrintView();
    SetCaption();
    shellHost().showInitialInputs();
    SetNote(kNextStepNote);
}

MsgAnswer AskSaveBefore(const std::string& action, MsgButtons buttons) {
    return MsgBox("File " + gFileName + " has not been saved.  Do you want to save your data before " +
                      action + "?",
                  MsgIcon::None, buttons, "Warning");
}

bool SaveBeforeReplacing(const std::string& action) {
    // A saved case is never asked about; the command goes straight on.
    if (gSaved == kTrue) return true;
    switch (AskSaveBefore(action, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
        return SaveAsData();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void FileNew() {
    if (!SaveBeforeReplacing("starting a new case")) return;
    shellHost().closeReportWindows();
    NewData(gPmts, gChrgs, gDeps, gInit);
    gFileName = "UNTITLED.INT";
    SetCaption();
    setSaveAvailable(false);
    gMainWnd[Mnu::mnuFileSaveAs].enabled = true;
    notifyMainWindow();
}

void FileOpen() {
    try {
        auto chosen = fileBox(FileBoxKind::Open);
        if (!chosen) return;
        const std::string path = *chosen;
        // A rate table leaves the case in place, so opening one skips the save question.
        bool rateTable = endsWithTbl(path);
        if (!rateTable && !SaveBeforeReplacing("opening another file")) return;
        gDataPath = GetPath(path);
        writeDataPath();
        if (rateTable) {
            OpenRates(path);
        } else {
            // Kept before gFileName is overwritten, so OpenData can put it back.
            std::string previous = gFileName;
            gFileName = path;
            OpenData(previous);
        }
        setSaveAvailable(true);
    } catch (const ProgramEnded&) {
        throw;
    } catch (...) {
    }
}

void FileSave() {
    SaveData(gFileName);
    SetCaption();
}

void FileSaveAs() {
    SaveAsData();
    setSaveAvailable(true);
}

// Installing returns the command that was there before, and the destructor puts it back, so nested
// objects must be destroyed in reverse order of creation.
ShellSaveAs::ShellSaveAs() : previous_(setSaveAsCommand(this)) {}

ShellSaveAs::~ShellSaveAs() {
    setSaveAsCommand(previous_);
}

bool ShellSaveAs::saveAs() {
    return SaveAsData();
}

} // namespace ard
