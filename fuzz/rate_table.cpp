// The rate table reader: any bytes as a table are either refused (the loaded table and the
// open case stay) or loaded as a table that writes back to the same bytes and that a
// computation runs on without the program's end.
#include "fuzz_support.h"

#include "engine/interest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    // A folder of its own holding only the table, so the other tables stay as the build made them.
    static const std::string dir = fuzz::programDir() + "/table";
    static const bool made = std::filesystem::create_directories(dir);
    (void)made;
    fuzz::writeInput("table/pa1.tbl", data, size);
    ard::gProgramDir = dir;

    const fuzz::OpenState before = fuzz::OpenState::now();
    bool raised = false;
    try {
        ard::OpenRates("PA  ");
    } catch (const ard::VbError&) {
        raised = true; // the caller's error tail reports it
    } catch (const std::exception&) {
        raised = true;
    }
    const std::string loaded = fuzz::loadedTable();
    if (raised || loaded == before.rateBytes) {
        fuzz::require(fuzz::OpenState::now() == before, "a refused table keeps the loaded one and the case");
        return 0;
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::require(input.compare(0, loaded.size(), loaded) == 0, "a loaded table writes back to itself");

    // One computation over the table's whole span.
    ard::gInit.TaxAuth = "PA  ";
    ard::gInit.DueDate = ard::gRates[0].BeginDate;
    ard::gInit.StartPt.PtDate = ard::gRates[0].BeginDate;
    ard::gInit.StopPt.PtDate = ard::gRates[ard::gRates.ubound()].EndDate;
    ard::gInit.StartPt.Tax = ard::Currency::fromText("1000");
    ard::InitRec copy = ard::gInit;
    ard::DetailLines lines;
    ard::TimeLine tl;
    try {
        ard::GetInterest(copy, lines, tl, {}, {});
    } catch (const ard::ComputationRefused&) {
    }
    return 0;
}
