// The shell's tests: a scripted stand-in for the windows, a private program folder with small
// rate tables, and the program-wide state reset around each test.
#pragma once

#include "shell/case_file.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/main_menu_state.h"
#include "shell/messages.h"
#include "shell/rate_tables.h"
#include "shell/shell_host.h"
#include "test_util.h"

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

    std::optional<std::string> openFileBox(const std::string& start) override {
        log.push_back("open box " + start);
        return next(openNames);
    }
    std::optional<std::string> saveFileBox(const std::string& start) override {
        log.push_back("save box " + start);
        return next(saveNames);
    }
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
    std::optional<std::string> readSetting(const std::string&, const std::string& section,
                                           const std::string& key) override {
        log.push_back("read " + section + "/" + key);
        auto it = settings.find(section + "/" + key);
        if (it == settings.end()) return std::nullopt;
        return it->second;
    }
    void writeSetting(const std::string&, const std::string& section, const std::string& key,
                      const std::string& value) override {
        log.push_back("write " + section + "/" + key + "=" + value);
        settings[section + "/" + key] = value;
    }
    std::string defaultDataFolder() override { return dataFolder; }
    void openDocument(const std::string& path) override { log.push_back("document " + path); }
    void openWebPage(const std::string& address) override { log.push_back("web " + address); }

    std::deque<std::optional<std::string>> openNames, saveNames; // empty: cancelled
    std::function<void()> onInitialInputs;
    std::map<std::string, std::string> settings;
    std::vector<std::string> log;
    std::string finalText, alertText, dataFolder = "/data";

    bool logged(const std::string& entry) const {
        for (const auto& e : log)
            if (e == entry) return true;
        return false;
    }

private:
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return std::nullopt;
        auto v = q.front();
        q.pop_front();
        return v;
    }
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
    void SetUp() override {
        ard::ResetGlobals();
        ard::gProgramDir = dir.str();
        ard::gIniFile = dir.file("ardentry.INI");
        ard::setEndHook([](int code) { throw ard::ProgramEnded{code}; });
        ard::InstallMenuHooks();
        testutil::writeFile(dir.file("fed.tbl"),
                            ard::EncodeRateTable({rate(ard::DateSerial(2000, 1, 1), ard::DateSerial(2018, 6, 30), 0.04f)}));
        testutil::writeFile(dir.file("ca_pers.tbl"),
                            ard::EncodeRateTable({rate(ard::DateSerial(1990, 1, 1), ard::DateSerial(2017, 12, 31), 0.05f),
                                                  rate(ard::DateSerial(2018, 1, 1), ard::DateSerial(2018, 3, 31), 0.06f)}));
        ard::OpenRates("US  ");
        ard::ResetMainWindowState();
        ard::gSaved = ard::kTrue;
        ard::gFileName = "UNTITLED.INT";
        ard::SetCaption();
    }
    void TearDown() override { ard::setEndHook(nullptr); }

    // Texts of the boxes shown so far.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& r : msgs.shown) t.push_back(r.text);
        return t;
    }

    testutil::TempDir dir;
    FakeHost host;
    ard::ScriptedMessages msgs;
};

} // namespace shelltest
