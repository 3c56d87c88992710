/*
 * Routes file and printer box requests to the installed FileBoxes, held in one global pointer that
 * is not owned. ScriptedFileBoxes installs itself for its lifetime, records the requests and
 * answers them from queues.
 */
#include "platform/file_boxes.h"

#include <filesystem>
#include <fstream>

namespace ard {

namespace {
FileBoxes* gBoxes = nullptr;
}

FileBoxes* setFileBoxes(FileBoxes* boxes) {
    FileBoxes* old = gBoxes;
    gBoxes = boxes;
    return old;
}

FileBoxes* fileBoxes() {
    return gBoxes;
}

std::optional<std::string> ShowFileBox(const FileBoxRequest& request) {
    if (!gBoxes) return std::nullopt;
    return gBoxes->showFileBox(request);
}

bool ShowPrinterBox(const PrinterBoxRequest& request) {
    return gBoxes && gBoxes->showPrinterBox(request);
}

ScriptedFileBoxes::ScriptedFileBoxes() : previous_(setFileBoxes(this)) {}
ScriptedFileBoxes::~ScriptedFileBoxes() {
    setFileBoxes(previous_);
}

std::optional<std::string> ScriptedFileBoxes::showFileBox(const FileBoxRequest& request) {
    // Recorded before the answer is chosen, so cancelled boxes are listed too.
    shown.push_back(request);
    if (names.empty()) return std::nullopt;
    // A queued nullopt is an answer in its own right: it is used up and cancels this one box.
    std::optional<std::string> n = names.front();
    names.pop_front();
    return n;
}

void ScriptedFileBoxes::nextBlockedName(const std::string& folder) {
    const std::string blocker = folder + "/blocker";
    // The temporary stream closes at the end of the statement, so the blocker exists before its
    // name is used. No folder can be made beneath a regular file.
    if (!std::filesystem::is_regular_file(blocker)) std::ofstream(blocker) << "a file, not a folder";
    names.push_back(blocker + "/case.int");
}

bool ScriptedFileBoxes::showPrinterBox(const PrinterBoxRequest& request) {
    printerShown.push_back(request);
    if (printerAnswers.empty()) return true;
    bool a = printerAnswers.front();
    printerAnswers.pop_front();
    return a;
}

} // namespace ard
