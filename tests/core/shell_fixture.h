// The shell's tests: a scripted stand-in for the windows, a private program folder with small
// rate tables, and the program-wide state reset around each test.
#pragma once

#include "case/case_file.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/rate_tables.h"
#include "platform/documents.h"
#include "platform/file_boxes.h"
#include "platform/profile.h"
#include "shell/file_commands.h"
#include "shell/shell_host.h"
#include "test_util.h"
#include "tests/scoped_state.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace shelltest {

class FakeHost : public ard::ShellHost {
  public:
    FakeHost() : previous_(ard::setShellHost(this)) {}
    ~FakeHost() override { ard::setShellHost(previous_); }

    void showInitialInputs() override {
        log.push_back("initial inputs");
        if (onInitialInputs) onInitialInputs();
    }
    void showAbout() override { log.push_back("about"); }
    void showFinal(const std::string& text) override {
        log.push_back("final");
        finalText = text;
    }
    void showUpdateAlert(const std::string& message, bool endProgram) override {
        log.push_back(endProgram ? "alert end" : "alert");
        alertText = message;
    }
    void showMainWindow() override { log.push_back("show main"); }
    void hideMainWindow() override { log.push_back("hide main"); }
    void closeReportWindows() override { log.push_back("close reports"); }

    std::function<void()> onInitialInputs;
    std::vector<std::string> log;
    std::string finalText, alertText;

    bool logged(const std::string& entry) const {
        for (const auto& e : log)
            if (e == entry) return true;
        return false;
    }

  private:
    ard::ShellHost* previous_;
};

inline ard::RateRec rate(ard::Date begin, ard::Date end, float under) {
    ard::RateRec r;
    r.BeginDate = begin;
    r.EndDate = end;
    r.UnderRate = under;
    r.OverRate = under;
    r.Kind = "D";
    return r;
}

// Program-wide state back to its start, the end of the program observable, a private
// program folder holding fed.tbl (1/1/2000 to 6/30/2018) and ca_pers.tbl (1/1/1990 to
// 3/31/2018).
class ShellTest : public ::testing::Test {
  protected:
    ard::ShellSaveAs saveAs_; // the error reporter's save question, as the program has it
    void SetUp() override {
        ard::ResetGlobals();
        ard::gProgramDir = dir.str();
        ard::gIniFile = dir.file("ardentry.INI");
        ard::setProgramEnd(&ard::EndThrows());
        testutil::writeFile(
            dir.file("fed.tbl"),
            ard::EncodeRateTable({rate(ard::DateSerial(2000, 1, 1), ard::DateSerial(2018, 6, 30), 0.04f)}));
        testutil::writeFile(
            dir.file("ca_pers.tbl"),
            ard::EncodeRateTable({rate(ard::DateSerial(1990, 1, 1), ard::DateSerial(2017, 12, 31), 0.05f),
                                  rate(ard::DateSerial(2018, 1, 1), ard::DateSerial(2018, 3, 31), 0.06f)}));
        ard::OpenRates("US  ");
        ard::ResetMainWindowState();
        ard::gSaved = ard::kTrue;
        ard::gFileName = "UNTITLED.INT";
        ard::SetCaption();
    }
    void TearDown() override { ard::setProgramEnd(nullptr); }

    // Texts of the boxes shown so far.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& r : msgs.shown)
            t.push_back(r.text);
        return t;
    }

    // A value of the settings file, "" when absent.
    std::string setting(const char* section, const char* key) const {
        return ard::ReadProfileValue(section, key, ard::gIniFile).value_or("");
    }
    bool boxShown(ard::FileBoxKind kind, const std::string& folder) const {
        for (const auto& r : boxes.shown)
            if (r.kind == kind && r.initialDir == folder) return true;
        return false;
    }

    testutil::TempDir dir;
    testutil::ScopedEnv appData{"APPDATA", dir.sub("appdata")}; // the per-user data folder
    FakeHost host;
    ard::ScriptedMessages msgs;
    ard::ScriptedFileBoxes boxes;
    ard::RecordingOpener opener;
};

} // namespace shelltest
