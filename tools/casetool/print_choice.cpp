/*
 * Turns print's arguments into a PrintChoice and runs the print driver with the chosen mask
 * standing in for the dialog's answer. A caller parses first, then opens the case and installs a
 * printer, and only then calls printChosen. Success is read from the note the driver leaves in
 * gMainWnd.
 */
#include "print_choice.h"

#include "case/globals.h"
#include "case/main_menu_state.h"
#include "reports/print_master.h"
#include "reports/report_choices.h"

#include <cstdio>

namespace casetool {

// Report flags combine bit by bit, so --inputs --detail gives 1 | 4 = 5. A --pdf with nothing
// after it ends as an unknown argument.
int parsePrintArgs(const std::vector<std::string>& args, PrintChoice& choice) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--inputs")
            choice.mask |= 1;
        else if (a == "--summary")
            choice.mask |= 2;
        else if (a == "--detail")
            choice.mask |= 4;
        else if (a == "--all")
            choice.mask |= 63;
        else if (a == "--text")
            choice.text = true;
        else if (a == "--a4")
            choice.a4 = true;
        else if (a == "--pdf" && i + 1 < args.size())
            choice.pdf = args[++i];
        else if (choice.file.empty() && a.rfind("--", 0) != 0)
            choice.file = a;
        else {
            std::fprintf(stderr, "print: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    // The last test refuses both outputs (true == true) as well as neither (false == false).
    if (choice.file.empty() || choice.mask == 0 || choice.text == !choice.pdf.empty()) {
        std::fprintf(stderr, "usage: casetool print FILE (--inputs | --summary | --detail | --all)... "
                             "(--pdf OUT.pdf [--a4] | --text) [--program-dir DIR]\n");
        return 2;
    }
    return 0;
}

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
    // A "Printing Done" left from before would pass for success in the final test.
    ard::gMainWnd.note.clear();
    ard::ScriptedReportWindows choices;
    choices.choose = [mask](bool) {
        ard::gRptChoices = mask;
        return true;
    };
    ard::MainWindowView* view = ard::setMainWindowView(&notes);
    ard::PrintMaster(1);
    // notes is local, so the earlier view must be back before it is destroyed.
    ard::setMainWindowView(view);
    return ard::gMainWnd.note == "Printing Done";
}

} // namespace casetool
