// What the print driver needs of the windows: the Report Choices dialog, the main window's
// note and its refresh. A callback left empty is the program's own: ShowReportChoices,
// SetNote and notifyMainWindow. Tests may install their own.
#pragma once

#include <functional>
#include <string>

namespace ard {

struct PrintRoad {
    // Shows the Report Choices dialog modally (with its printer Setup button when withSetup);
    // true when its OK stored the mask in gRptChoices, false when it was cancelled.
    std::function<bool(bool withSetup)> showReportChoices;
    // The caption of the main window's note.
    std::function<void(const std::string& text)> setNote;
    // Repaints the main window.
    std::function<void()> refreshMainWindow;
};

// Installs the road and returns the previous one; setPrintRoad({}) goes back to the program's.
PrintRoad setPrintRoad(PrintRoad road);
const PrintRoad& ThePrintRoad();

} // namespace ard
