// casetool dump FILE: the case as RetrieveData reads it, as JSON on stdout.
#include "case_json.h"
#include "registry.h"

#include "case/case_file.h"
#include "case/globals.h"

#include <cstdio>

namespace {

int dump(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: casetool dump FILE [--program-dir DIR]\n");
        return 2;
    }
    // RetrieveData gets no path as an argument; the name has to be in gFileName before the call.
    ard::gFileName = args[0];
    if (!ard::RetrieveData()) return 1;
    using namespace ard;
    casetool::Json j;
    j.beginObject();
    j.key("tag");
    j.string(lastRetrieved().tag);
    j.key("layout");
    j.integer(lastRetrieved().layout);
    j.key("init");
    casetool::writeInit(j, gInit);
    j.key("payments");
    // The counts in gInit decide how many entries are written, not the lengths of the lists.
    casetool::writePayments(j, gPmts, gInit.nPmts);
    j.key("charges");
    casetool::writeCharges(j, gChrgs, gInit.nCharges);
    j.key("deposits");
    casetool::writeDeposits(j, gDeps, gInit.nDeposits);
    j.endObject();
    // Printed in one go at the end, so a case that can't be read puts no partial JSON on stdout.
    std::fputs(j.str().c_str(), stdout);
    return 0;
}

casetool::Registrar r("dump", dump);

} // namespace
