#include "case/case_file.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "case/safe_file.h"

#include <cstdio>

#include <utility>

namespace ard {

namespace {

SaveAsCommand* gSaveAs = nullptr;
bool gReporting = false;

void adviseOn(int16_t errNum) {
    if (errNum == 9)
        MsgBox("If this error took place in GetInterest(), "
               "consider running Mendwell - For VEXA "
               "to look for file conflicts. The icon for "
               "that looks like a rubber stamp.\n\n"
               "Sometimes error 9 occurs when a transaction date, "
               "other than the due date, has the same date as "
               "the Start Date (Initial Inputs), or when a transaction date is "
               "on the Stop Date (Initial Inputs).",
               MsgIcon::Information, MsgButtons::Ok, "Possible Solution:");
    else if (errNum == 321)
        MsgBox("Consider running Mendwell - For VEXA "
               "to look for file conflicts. The icon for "
               "that looks like a rubber stamp.\n\n"
               "Sometimes reinstalling the program or getting a "
               "replacement program solves the problem.",
               MsgIcon::Information, MsgButtons::Ok, "Possible Solution:");
}

// The log goes to the program folder, else (not writable) to the data folder; a log that
// cannot be written anywhere does not stop the end of the program.
void appendLog(const std::string& line) {
    if (!runFilesWritten()) return;
    std::string reason;
    if (AppendFile(gProgramDir + "/vexaerr.log", line, reason)) return;
    if (!gDataPath.empty() && gDataPath != gProgramDir) AppendFile(gDataPath + "/vexaerr.log", line, reason);
}

} // namespace

SaveAsCommand* setSaveAsCommand(SaveAsCommand* command) {
    return std::exchange(gSaveAs, command);
}

std::string ErrorQuestion(int16_t errNum, const std::string& location) {
    return "Error " + std::to_string(errNum) + ", " + ErrorDescription(errNum) +
           ", encountered.  Location of error: " + location +
           ".  Do you want to save your data before the program ABORTS?";
}

std::string ErrorLogLine(int16_t errNum, const std::string& location, double today) {
    int y, m, d;
    SplitDate(today, y, m, d);
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", m, d, y);
    return std::string(date) + " -> " + ErrorQuestion(errNum, location) + "\r\n";
}

void ErrorHandler(int16_t errNum, const std::string& location) {
    // An error met while reporting one (inside the Save As, say) ends the run at once.
    if (gReporting) EndProgramNow(1);
    gReporting = true;
    struct Reset {
        ~Reset() { gReporting = false; } // only reached when a test's end hook unwinds
    } reset;

    SaveDebug();
    // A Yes is held to: a Save As that is cancelled or fails asks again, so the case is given
    // up only by an explicit No.
    while (MsgBox(ErrorQuestion(errNum, location), MsgIcon::Exclamation, MsgButtons::YesNo, "WARNING!") ==
               MsgAnswer::Yes &&
           gSaveAs) {
        bool saved = false;
        try {
            saved = gSaveAs->saveAs();
        } catch (const std::exception&) {
        }
        if (saved) break;
    }
    appendLog(ErrorLogLine(errNum, location, Today()));
    adviseOn(errNum);
    EndProgramNow(1);
}

} // namespace ard
