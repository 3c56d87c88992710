// casetool-pdf FILE (--inputs | --summary | --detail | --all)... --pdf OUT.pdf [--a4]: casetool
// print's PDF, through the Qt printer. casetool hands its print command here, so that its other
// commands start without Qt.
#include "../case_run.h"
#include "../print_choice.h"
#include "../tool_setup.h"

#include "reports/gui/qt_printer.h"
#include "reports/printer.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const std::vector<std::string> args = casetool::setUpTool(argc, argv, 1);
    casetool::PrintChoice choice;
    if (int status = casetool::parsePrintArgs(args, choice)) return status;
    if (choice.pdf.empty()) {
        std::fprintf(stderr, "casetool-pdf: only --pdf OUT.pdf; casetool print makes the text pages\n");
        return 2;
    }
    if (!casetool::openCase(choice.file)) return 1;

    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    char name[] = "casetool-pdf";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(QString::fromStdString(choice.pdf));
    qprinter.setPageSize(QPageSize(choice.a4 ? QPageSize::A4 : QPageSize::Letter));
    ard::QtPrinter printer(qprinter);
    ard::setPrinter(&printer);
    const bool done = casetool::printChosen(choice.mask);
    ard::setPrinter(nullptr);
    return done ? 0 : 1;
}
