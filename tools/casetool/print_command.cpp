// casetool print FILE (--inputs | --summary | --detail | --all)... (--pdf OUT.pdf [--a4] | --text):
// the chosen printouts through the print driver, as File > Print makes them: the recorded
// pages as text with a form feed between pages, or a PDF file through the Qt printer. --all
// is the whole choice (mask 63): the penalty analyses follow when their penalty is in the
// case. The notes of the driver go to stderr.
//
// The PDF is made by casetool-pdf beside this tool, so that no other command loads Qt.
#include "case_run.h"
#include "print_choice.h"
#include "registry.h"
#include "tool_setup.h"

#include "reports/printer.h"
#include "reports/recording_printer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int printPdf(const std::vector<std::string>& args) {
    const std::string tool = casetool::ownDir() + "/casetool-pdf";
    std::vector<std::string> all{tool};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back("--program-dir");
    all.push_back(casetool::programDir());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    execv(tool.c_str(), argv.data());
    std::fprintf(stderr, "print: %s: %s (PDF output is built with the windows)\n", tool.c_str(),
                 std::strerror(errno));
    return 2;
}

int print(const std::vector<std::string>& args) {
    casetool::PrintChoice choice;
    if (int status = casetool::parsePrintArgs(args, choice)) return status;
    if (!choice.text) return printPdf(args);
    if (!casetool::openCase(choice.file)) return 1;
    ard::RecordingPrinter printer;
    ard::setPrinter(&printer);
    const bool done = casetool::printChosen(choice.mask);
    ard::setPrinter(nullptr);
    if (!done) return 1;
    const std::string out = printer.text();
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

casetool::Registrar r("print", print);

} // namespace
