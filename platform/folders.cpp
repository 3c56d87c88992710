/*
 * Finds the program's own folder and settings file from the running executable, and the per-user
 * data folder from the environment, creating the latter on demand.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ard {

namespace {

fs::path executablePath() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link yields an empty path, which ProgramFolder answers with the current
    // folder.
    if (ec) return {};
    return p;
}

void makeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder is tested again because success is judged by its presence, not by whether this
    // call created it.
    if (ec || !FolderExists(path)) raiseError(76, path);
}

} // namespace

std::string ProgramFolder() {
    fs::path p = executablePath();
    if (p.empty()) return fs::current_path().string();
    return p.parent_path().string();
}

std::string ExecutableName() {
    return executablePath().stem().string();
}

std::string SettingsFilePath() {
    return ProgramFolder() + "/" + ExecutableName() + ".INI";
}

Flag FolderExists(const std::string& path) {
    std::error_code ec;
    return toFlag(!path.empty() && fs::is_directory(path, ec));
}

std::string PerUserDataBase() {
    if (const char* a = std::getenv("APPDATA"); a && *a) return a;
    // A relative XDG_DATA_HOME is ignored and the search goes on to HOME, then to the current
    // folder.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return x;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share";
}

std::string GetWin7AppDataPath(const std::string& sub) {
    return withErrorTail("Windows7.GetWin7AppDataPath", [&] {
        std::string path = PerUserDataBase() + "/Orbanel/";
        // The parent is made first, so a failure there is raised with the parent's path. An empty
        // sub simply returns the parent.
        if (FolderExists(path) != kTrue) makeFolder(path);
        path += sub;
        if (FolderExists(path) != kTrue) makeFolder(path);
        return path;
    });
}

} // namespace ard
