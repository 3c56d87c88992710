#include "shell/start_up.h"

#include "shell/error.h"
#include "shell/exit_program.h"
#include "shell/globals.h"
#include "shell/main_menu_state.h"
#include "shell/rate_tables.h"
#include "shell/shell_host.h"

#include <filesystem>

namespace ard {

std::string gHelpFile;

namespace {
std::string inFolder(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}
} // namespace

void Main(const std::string& programDir, const std::string& exeName) {
    gProgramDir = programDir;
    InstallMenuHooks();
    gSaved = kTrue;
    gStartTime = SecondsSinceMidnight();
    ShowAbout();
    // Dates are formatted and read month/day/year by the program itself; no system setting
    // is changed.
    gIniFile = inFolder(programDir, exeName + ".INI");
    std::string dataFolder = shellHost().defaultDataFolder();
    if (dataFolder.empty()) dataFolder = programDir;
    std::string value = shellHost().readSetting(gIniFile, "Data Files", "Data File Path").value_or(dataFolder);
    if (value.size() > 254) value.resize(254);
    gDataPath = value;
    gHelpFile = inFolder(programDir, "manvexa.pdf");
    OpenRates("US  ");
    ResetMainWindowState();
    SetCaption();
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gFileName = "UNTITLED.INT";
    shellHost().showMainWindow();
}

void ShowPDFHelp() {
    withErrorTail("ShowPDFHelp", [&] { shellHost().openDocument(gHelpFile); });
}

} // namespace ard
