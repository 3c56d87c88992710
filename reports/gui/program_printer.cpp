#include "reports/gui/program_printer.h"

#include <QPrinter>

namespace ard {

QPrinter& programPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace ard
