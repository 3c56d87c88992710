// The program folder, the executable's name and the per-user data folder.
#pragma once

#include "case/storage.h"

#include <string>

namespace ard {

// The folder that holds the running executable, without a trailing separator.
std::string ProgramFolder();
// The executable's file name without its extension ("ardentry").
std::string ExecutableName();
// The settings file: program folder + "/" + executable name + ".INI".
std::string SettingsFilePath();

// True (-1) when path names an existing folder.
Flag FolderExists(const std::string& path);

// The base of the per-user data: the environment variable APPDATA when it is set and not
// empty, else XDG_DATA_HOME (when absolute), else ~/.local/share.
std::string PerUserDataBase();

// The per-user data folder of sub: base + "/Orbanel/" + sub, each level created when missing,
// no trailing separator. A folder that cannot be made goes to the error reporter.
std::string GetWin7AppDataPath(const std::string& sub);

} // namespace ard
