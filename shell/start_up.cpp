#include "shell/start_up.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/rate_tables.h"
#include "platform/documents.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "shell/exit_program.h"
#include "shell/file_commands.h"
#include "shell/shell_host.h"

#include <filesystem>

namespace ard {

namespace {
std::string inFolder(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}
} // namespace

void Main(const std::string& programDir, const std::string& exeName) {
    gProgramDir = programDir;
    gSaved = kTrue;
    gStartTime = SecondsSinceMidnight();
    ShowAbout();
    // The program formats and reads its dates month/day/year itself: no system setting is
    // changed, and every system has the per-user data folder.
    gIniFile = inFolder(programDir, exeName + ".INI");
    const std::string dataFolder = GetWin7AppDataPath("VEXA");
    gDataPath =
        GetPrivateProfileString("Data Files", "Data File Path", dataFolder, kProfileBufferSize, gIniFile);
    setHelpFile(inFolder(programDir, "manvexa.pdf"));
    OpenRates("US  ");
    ResetMainWindowState();
    SetCaption();
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gFileName = "UNTITLED.INT";
    shellHost().showMainWindow();
}

} // namespace ard
