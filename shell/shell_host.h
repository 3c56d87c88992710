// The shell's own windows as its procedures need them: the Initial Inputs dialog, the About
// box, the closing screen, the update alert and the main window's showing. The program
// installs the Qt side; tests install a scripted one. File boxes, settings, folders and the
// opening of documents come from the platform layer.
#pragma once

#include <string>

namespace ard {

class ShellHost {
  public:
    virtual ~ShellHost() = default;

    virtual void showInitialInputs() = 0;                // modal
    virtual void showAbout() = 0;                        // modal
    virtual void showFinal(const std::string& text) = 0; // modal closing screen
    // Modal; endProgram turns the second button into "End Program".
    virtual void showUpdateAlert(const std::string& message, bool endProgram) = 0;
    virtual void showMainWindow() = 0;
    virtual void hideMainWindow() = 0;
    // The report windows show the case being left: New, Open and Exit close them.
    virtual void closeReportWindows() = 0;
};

ShellHost* setShellHost(ShellHost* host); // returns the previous host
ShellHost& shellHost();                   // error 91 when none is installed

bool fileExists(const std::string& path);

// The web pages: settings of the program ([Web Pages] "Order Page", "Home Page",
// "Update Page" in the settings file), empty by default; an empty one opens nothing.
enum class WebPage { Order, Home, Update };
std::string WebPageAddress(WebPage page);
void OpenProgramPage(WebPage page);

} // namespace ard
