/*
 * Swaps the printer's font for a printout and puts the old one back, the FontRec carrying it
 * between the two calls.
 */
#include "reports/printer_font.h"

#include "reports/printer.h"

namespace ard {

void keepAndSetFont(const std::string& name, Single size, FontRec& saved) {
    // The old values must be read before the new ones are set. Each step has its own
    // runIgnoring380, so a refused name still lets the size change.
    runIgnoring380([&] { saved.Name = ThePrinter().fontName(); });
    runIgnoring380([&] { saved.Size = ThePrinter().fontSize(); });
    runIgnoring380([&] { ThePrinter().setFontName(name); });
    runIgnoring380([&] { ThePrinter().setFontSize(size); });
}

void restoreFont(const FontRec& saved) {
    runIgnoring380([&] { ThePrinter().setFontName(saved.Name); });
    runIgnoring380([&] { ThePrinter().setFontSize(saved.Size); });
}

void SetNewFont(const std::string& name, Single size, FontRec& saved) {
    withErrorTail("SetNewFont", [&] { keepAndSetFont(name, size, saved); });
}

void SetOldFont(const FontRec& saved) {
    withErrorTail("SetOldFont", [&] { restoreFont(saved); });
}

} // namespace ard
