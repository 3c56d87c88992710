// The shell's windows under test: the real main window and dialogs, with the file boxes, the
// settings and the modal windows answered from a script instead of waiting for a person.
#pragma once

#include "reports/gui/report_window.h"
#include "shell/gui/init_inputs_dialog.h"
#include "shell/gui/main_window.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "platform/documents.h"
#include "platform/file_boxes.h"
#include "shell/shell_host.h"
#include "shell/start_up.h"
#include "tests/scoped_state.h"

#include <QDir>
#include <QPointer>
#include <QString>
#include <functional>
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
    void closeReportWindows() override { ard::CloseReportWindows(); }
    bool logged(const std::string& e) const {
        for (const auto& l : log)
            if (l == e) return true;
        return false;
    }

    QPointer<ard::MainWindow> window;
    ard::ScriptedFileBoxes boxes;
    ard::RecordingOpener opener;
    std::function<void(ard::InitInputsDialog&)> onInitialInputs;
    std::vector<std::string> log;
    std::string finalText, alertText;

  private:
    ard::ShellHost* previous_;
};

// The program started as a person starts it, from `folder` (its rate tables, with the per-user
// data folder under it): the real main window over an empty case, on the scripted host and
// message boxes. It ends with the object, the window with it.
struct StartedProgram {
    explicit StartedProgram(const QString& folder)
        : appData("APPDATA", QDir(folder).filePath("appdata").toStdString()) {
        ard::ResetGlobals();
        ard::Main(folder.toStdString(), "ardentry");
    }

    testutil::ScopedEnv appData;
    ShellTestHost host;
    ard::ScriptedMessages msgs;
};

} // namespace guitest
