// casetool resave IN OUT: reads IN (any of the three layouts) and writes OUT in the current one.
#include "registry.h"

#include "case/case_file.h"
#include "case/globals.h"

#include <cstdio>

namespace {

int resave(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: casetool resave IN OUT [--program-dir DIR]\n");
        return 2;
    }
    ard::gFileName = args[0];
    if (!ard::RetrieveData()) return 1;
    return ard::SaveData(args[1]) ? 0 : 1;
}

casetool::Registrar r("resave", resave);

} // namespace
