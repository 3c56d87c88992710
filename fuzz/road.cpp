// The whole road from a case file: read, the engine on copies, the penalties, every screen
// report and every printout on the recording printer. Never the program's end; a refused file
// keeps the open case; a refused computation changes nothing of the case.
#include "fuzz_support.h"

#include "case/main_menu_state.h"
#include "engine/interest.h"
#include "engine/interest_run.h"
#include "reports/detail_cells.h"
#include "reports/input_grid_cells.h"
#include "reports/inputs_text.h"
#include "reports/print_master.h"
#include "reports/printer.h"
#include "reports/recording_printer.h"
#include "reports/report_choices.h"
#include "reports/report_table.h"

namespace {

// As the screen road runs: the engine and the chosen reports' figures as one computation (a
// refusal shows nothing), then what the windows show of them.
void screenReports() {
    ard::InterestRun run;
    try {
        ard::RunComputation([&] {
            run = ard::RunInterest();
            ard::FormChosenReports(63, run);
        });
    } catch (const ard::ComputationRefused&) {
        return;
    }
    const ard::InitRec& copy = run.copy;
    const ard::DetailLines& lines = run.lines;
    // The summary's and the penalties' figures as their windows form them again.
    ard::FormChosenReports(63, run);
    for (const auto& line : lines)
        (void)ard::DetailCells(line);
    (void)ard::DetailTotalCells(lines);
    (void)ard::InputsText(copy);
    for (long long i = 0; i < ard::gInit.nPmts; ++i)
        (void)ard::PmtGridCells(ard::gPmts[i]);
    for (long long i = 0; i < ard::gInit.nCharges; ++i)
        (void)ard::ChrgGridCells(ard::gChrgs[i]);
    for (long long i = 0; i < ard::gInit.nDeposits; ++i)
        (void)ard::DepGridCells(ard::gDeps[i]);
}

// Every printout, as File > Print makes them with every report chosen.
void printouts() {
    struct NoWindow : ard::MainWindowView {
        void mainStateChanged() override {}
    } window;
    ard::RecordingPrinter printer;
    ard::Printer* oldPrinter = ard::setPrinter(&printer);
    ard::ScriptedReportWindows choices;
    choices.choose = [](bool) {
        ard::gRptChoices = 63;
        return true;
    };
    ard::MainWindowView* view = ard::setMainWindowView(&window);
    ard::PrintMaster(1);
    ard::setMainWindowView(view);
    ard::setPrinter(oldPrinter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    const std::string path = fuzz::writeInput("road.int", data, size);
    if (!fuzz::openCase(path)) return 0;
    const std::string opened = ard::EncodeCase();
    screenReports();
    fuzz::require(ard::EncodeCase() == opened, "the screen reports leave the case as it was");
    printouts();
    return 0;
}
