#include "reports/gui/program_printer.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace ard {

QPrinter& programPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    // The reports are laid out for US Letter; a printer with a paper of its own keeps it.
    static const bool paperChosen = [] {
        const QPrinterInfo info(printer);
        if (info.isNull() || !info.defaultPageSize().isValid())
            printer.setPageSize(QPageSize(QPageSize::Letter));
        return true;
    }();
    (void)paperChosen;
    return printer;
}

} // namespace ard
