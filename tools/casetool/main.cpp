// casetool: drives the core from case files for tests and for checking numbers by hand.
#include "registry.h"
#include "tool_setup.h"

#include "case/computation.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace casetool {

namespace {
std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> c;
    return c;
}
std::vector<std::pair<int, InterestSection>>& sections() {
    static std::vector<std::pair<int, InterestSection>> s;
    return s;
}
} // namespace

Registrar::Registrar(const std::string& name, Command cmd) {
    commands()[name] = std::move(cmd);
}

InterestSectionRegistrar::InterestSectionRegistrar(int order, InterestSection section) {
    sections().emplace_back(order, std::move(section));
    std::stable_sort(sections().begin(), sections().end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

const std::vector<std::pair<int, InterestSection>>& interestSections() {
    return sections();
}

} // namespace casetool

int main(int argc, char** argv) {
    using namespace casetool;
    const std::vector<std::string> args = setUpTool(argc, argv, 2);
    auto& cmds = commands();
    if (argc < 2 || !cmds.count(argv[1])) {
        std::fprintf(stderr, "usage: casetool COMMAND FILE... [--program-dir DIR]\ncommands:");
        for (auto& [name, _] : cmds)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::fflush(stdout);
    // Every command is one computation: a case whose amounts are too large to compute ends
    // the tool with its warning on stderr, as a refused date does.
    try {
        return ard::RunComputation([&] { return cmds[argv[1]](args); });
    } catch (const ard::ComputationRefused&) {
        return 1;
    }
}
