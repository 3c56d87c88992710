// casetool print FILE --summary (--pdf OUT.pdf [--a4] | --text): a printout through the Qt
// printer into a PDF file, or the recorded pages as text with a form feed between pages.
#include "../case_run.h"
#include "../registry.h"

#include "reports/gui/qt_printer.h"
#include "reports/printer.h"
#include "reports/recording_printer.h"
#include "reports/summary.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int print(const std::vector<std::string>& args) {
    std::string file, pdf;
    bool summary = false, text = false, a4 = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--summary")
            summary = true;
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
    if (file.empty() || !summary || text == !pdf.empty()) {
        std::fprintf(stderr, "usage: casetool print FILE --summary (--pdf OUT.pdf [--a4] | --text) "
                             "[--program-dir DIR]\n");
        return 2;
    }
    if (!casetool::openCase(file)) return 1;
    casetool::CaseRun run;
    if (!casetool::runEngine(run)) return 1;

    if (text) {
        ard::RecordingPrinter printer;
        ard::setPrinter(&printer);
        ard::PrnSummary(run.tl, run.copy, run.totalInterest);
        ard::ThePrinter().endDoc();
        ard::setPrinter(nullptr);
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
    ard::PrnSummary(run.tl, run.copy, run.totalInterest);
    ard::ThePrinter().endDoc();
    ard::setPrinter(nullptr);
    return 0;
}

casetool::Registrar r("print", print);

} // namespace
