// The shell's windows for the shell's procedures: the main window, the Initial Inputs
// dialog, the About box, the closing screen and the update alert.
#pragma once

#include "shell/shell_host.h"

#include <QPointer>

namespace ard {

class MainWindow;

class QtShellHost : public ShellHost {
  public:
    QtShellHost();
    ~QtShellHost() override;

    MainWindow* mainWindow();

    void showInitialInputs() override;
    void showAbout() override;
    void showFinal(const std::string& text) override;
    void showUpdateAlert(const std::string& message, bool endProgram) override;
    void showMainWindow() override;
    void hideMainWindow() override;
    void closeReportWindows() override;

  private:
    QPointer<MainWindow> main_;
    ShellHost* previous_;
};

} // namespace ard
