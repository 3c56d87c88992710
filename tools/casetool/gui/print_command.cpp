// casetool print FILE (--inputs | --summary | --detail | --all)... (--pdf OUT.pdf [--a4] | --text):
// the chosen printouts through the print driver, as File > Print makes them, into a PDF file
// through the Qt printer, or the recorded pages as text with a form feed between pages.
// --all is the whole choice (mask 63): the penalty analyses follow when their penalty is in
// the case. The notes of the driver go to stderr.
#include "../case_run.h"
#include "../registry.h"

#include "reports/gui/qt_printer.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "reports/print_master.h"
#include "reports/printer.h"
#include "reports/recording_printer.h"
#include "reports/report_choices.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Runs the print driver with the mask as the Report Choices answer; false when the engine
// refused the case (its warning went to stderr) and nothing was printed.
bool printChosen(ard::Long mask) {
    // The main window's notes, as the driver sets them, go to stderr.
    struct NotesToStderr : ard::MainWindowView {
        std::string last;
        void mainStateChanged() override {
            if (ard::gMainWnd.note == last) return;
            last = ard::gMainWnd.note;
            std::fprintf(stderr, "%s\n", last.c_str());
        }
    } notes;
    ard::gMainWnd.note.clear();
    ard::ReportChoicesBox box = ard::setReportChoicesBox([mask](bool) {
        ard::gRptChoices = mask;
        return true;
    });
    ard::MainWindowView* view = ard::setMainWindowView(&notes);
    ard::PrintMaster(1);
    ard::setMainWindowView(view);
    ard::setReportChoicesBox(box);
    return ard::gMainWnd.note == "Printing Done";
}

int print(const std::vector<std::string>& args) {
    std::string file, pdf;
    ard::Long mask = 0;
    bool text = false, a4 = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--inputs")
            mask |= 1;
        else if (a == "--summary")
            mask |= 2;
        else if (a == "--detail")
            mask |= 4;
        else if (a == "--all")
            mask |= 63;
        else if (a == "--text")
            text = true;
        else if (a == "--a4")
            a4 = true;
        else if (a == "--pdf" && i + 1 < args.size())
            pdf = args[++i];
        else if (file.empty() && a.rfind("--", 0) != 0)
            file = a;
        else {
            std::fprintf(stderr, "print: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (file.empty() || mask == 0 || text == !pdf.empty()) {
        std::fprintf(stderr, "usage: casetool print FILE (--inputs | --summary | --detail | --all)... "
                             "(--pdf OUT.pdf [--a4] | --text) [--program-dir DIR]\n");
        return 2;
    }
    if (!casetool::openCase(file)) return 1;

    if (text) {
        ard::RecordingPrinter printer;
        ard::setPrinter(&printer);
        const bool done = printChosen(mask);
        ard::setPrinter(nullptr);
        if (!done) return 1;
        const std::string out = printer.text();
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }

    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "casetool";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(QString::fromStdString(pdf));
    qprinter.setPageSize(QPageSize(a4 ? QPageSize::A4 : QPageSize::Letter));
    ard::QtPrinter printer(qprinter);
    ard::setPrinter(&printer);
    const bool done = printChosen(mask);
    ard::setPrinter(nullptr);
    return done ? 0 : 1;
}

casetool::Registrar r("print", print);

} // namespace
