// What the print driver needs of the windows: the Report Choices dialog and the main window's
// note. The windows install their own; tests and casetool install scripted ones.
#pragma once

#include <functional>
#include <string>

namespace ard {

struct PrintRoad {
    // Shows the Report Choices dialog modally (with its printer Setup button when withSetup);
    // its OK stores the mask in gRptChoices, its Cancel leaves gRptChoices alone.
    std::function<void(bool withSetup)> showReportChoices;
    // The caption of the main window's note.
    std::function<void(const std::string& text)> setNote;
    // Repaints the main window.
    std::function<void()> refreshMainWindow;
};

// Installs the road (a missing callback does nothing) and returns the previous one.
PrintRoad setPrintRoad(PrintRoad road);
const PrintRoad& ThePrintRoad();

} // namespace ard
