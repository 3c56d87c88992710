#include "reports/printer_font.h"

#include "reports/printer.h"

namespace ard {

void SetNewFont(const std::string& name, Single size, FontRec& saved) {
    withErrorTail("SetNewFont", [&] {
        runIgnoring380([&] { saved.Name = ThePrinter().fontName(); });
        runIgnoring380([&] { saved.Size = ThePrinter().fontSize(); });
        runIgnoring380([&] { ThePrinter().setFontName(name); });
        runIgnoring380([&] { ThePrinter().setFontSize(size); });
    });
}

void SetOldFont(const FontRec& saved) {
    withErrorTail("SetOldFont", [&] {
        runIgnoring380([&] { ThePrinter().setFontName(saved.Name); });
        runIgnoring380([&] { ThePrinter().setFontSize(saved.Size); });
    });
}

} // namespace ard
