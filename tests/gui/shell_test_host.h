// The shell's windows under test: the real main window and dialogs, with the file boxes, the
// settings and the modal windows answered from a script instead of waiting for a person.
#pragma once

#include "shell/error.h"
#include "shell/gui/init_inputs_dialog.h"
#include "shell/gui/main_window.h"
#include "shell/shell_host.h"

#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace guitest {

class ShellTestHost : public ard::ShellHost {
public:
    ShellTestHost() : previous_(ard::setShellHost(this)) {}
    ~ShellTestHost() override {
        ard::setShellHost(previous_);
        delete window.data();
    }

    std::optional<std::string> openFileBox(const std::string&) override { return next(openNames); }
    std::optional<std::string> saveFileBox(const std::string&) override { return next(saveNames); }
    // The dialog is built as the program builds it; the test fills and closes it instead of
    // a modal loop.
    void showInitialInputs() override {
        log.push_back("initial inputs");
        ard::InitInputsDialog dlg(window);
        dlg.show();
        if (onInitialInputs) onInitialInputs(dlg);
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
    void showMainWindow() override {
        if (!window) window = new ard::MainWindow;
        window->show();
    }
    void hideMainWindow() override {
        if (window) window->hide();
    }
    std::optional<std::string> readSetting(const std::string&, const std::string& section,
                                           const std::string& key) override {
        auto it = settings.find(section + "/" + key);
        if (it == settings.end()) return std::nullopt;
        return it->second;
    }
    void writeSetting(const std::string&, const std::string& section, const std::string& key,
                      const std::string& value) override {
        settings[section + "/" + key] = value;
    }
    std::string defaultDataFolder() override { return {}; }
    void openDocument(const std::string& path) override { log.push_back("document " + path); }
    void openWebPage(const std::string& address) override { log.push_back("web " + address); }

    bool logged(const std::string& e) const {
        for (const auto& l : log)
            if (l == e) return true;
        return false;
    }

    QPointer<ard::MainWindow> window;
    std::deque<std::optional<std::string>> openNames, saveNames;
    std::function<void(ard::InitInputsDialog&)> onInitialInputs;
    std::map<std::string, std::string> settings;
    std::vector<std::string> log;
    std::string finalText, alertText;

private:
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return std::nullopt;
        auto v = q.front();
        q.pop_front();
        return v;
    }
    ard::ShellHost* previous_;
};

} // namespace guitest
