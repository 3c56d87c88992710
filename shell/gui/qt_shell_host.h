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

    std::optional<std::string> openFileBox(const std::string& startFolder) override;
    std::optional<std::string> saveFileBox(const std::string& startFolder) override;
    void showInitialInputs() override;
    void showAbout() override;
    void showFinal(const std::string& text) override;
    void showUpdateAlert(const std::string& message, bool endProgram) override;
    void showMainWindow() override;
    void hideMainWindow() override;
    std::optional<std::string> readSetting(const std::string& iniFile, const std::string& section,
                                           const std::string& key) override;
    void writeSetting(const std::string& iniFile, const std::string& section, const std::string& key,
                      const std::string& value) override;
    std::string defaultDataFolder() override;
    void openDocument(const std::string& path) override;
    void openWebPage(const std::string& address) override;

private:
    QPointer<MainWindow> main_;
    ShellHost* previous_;
};

} // namespace ard
