// What the shell's procedures need from the windows and the platform: the file boxes, the
// modal windows of the shell, the settings file, the shell's document and web page opening.
// The program installs the Qt side; tests install a scripted one.
#pragma once

#include <optional>
#include <string>

namespace ard {

class ShellHost {
public:
    virtual ~ShellHost() = default;

    // The open and save boxes of the main window; nullopt when cancelled.
    virtual std::optional<std::string> openFileBox(const std::string& startFolder) = 0;
    virtual std::optional<std::string> saveFileBox(const std::string& startFolder) = 0;

    virtual void showInitialInputs() = 0; // modal
    virtual void showAbout() = 0;         // modal
    virtual void showFinal(const std::string& text) = 0; // modal closing screen
    // Modal; endProgram turns the second button into "End Program".
    virtual void showUpdateAlert(const std::string& message, bool endProgram) = 0;
    virtual void showMainWindow() = 0;
    virtual void hideMainWindow() = 0;

    // The settings file: nullopt when the key is absent.
    virtual std::optional<std::string> readSetting(const std::string& iniFile, const std::string& section,
                                                   const std::string& key) = 0;
    virtual void writeSetting(const std::string& iniFile, const std::string& section, const std::string& key,
                              const std::string& value) = 0;
    // The per-user data folder (created when missing).
    virtual std::string defaultDataFolder() = 0;

    virtual void openDocument(const std::string& path) = 0;
    virtual void openWebPage(const std::string& address) = 0;
};

ShellHost* setShellHost(ShellHost* host); // returns the previous host
ShellHost& shellHost();                   // error 91 when none is installed

bool fileExists(const std::string& path);

// The web pages, settings of the program with empty defaults.
enum class WebPage { Order, Home, Update };
std::string WebPageAddress(WebPage page);
void OpenProgramPage(WebPage page);

} // namespace ard
