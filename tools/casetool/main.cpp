// casetool: drives the core from case files for tests and for checking numbers by hand.
#include "registry.h"

#include "case/case_file.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <unistd.h>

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
std::string gDir;

// Messages go to stderr: the tool has no windows and answers every question Yes / OK.
class StderrMessages : public ard::MessageSink {
  public:
    ard::MsgAnswer show(const ard::MsgRequest& r) override {
        std::fprintf(stderr, "%s%s%s\n", r.title.c_str(), r.title.empty() ? "" : ": ", r.text.c_str());
        return (r.buttons == ard::MsgButtons::YesNo || r.buttons == ard::MsgButtons::YesNoCancel)
                   ? ard::MsgAnswer::No
                   : ard::MsgAnswer::Ok;
    }
};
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

const std::string& programDir() {
    return gDir;
}

} // namespace casetool

namespace {
class ToolEnd : public ard::ProgramEnd {
  public:
    void end(int) override { std::_Exit(1); }
};
} // namespace

int main(int argc, char** argv) {
    using namespace casetool;
    std::vector<std::string> args;
    std::string dir;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--program-dir" && i + 1 < argc)
            dir = argv[++i];
        else
            args.push_back(a);
    }
    if (dir.empty()) {
        std::error_code ec;
        auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        dir = ec ? std::string(".") : self.parent_path().string();
    }
    gDir = dir;
    ard::gProgramDir = dir;
    StderrMessages messages;
    ard::setMessageSink(&messages);
    // The program's end inside the core (error reporter) ends the tool with status 1.
    ToolEnd end;
    ard::setProgramEnd(&end);
    ard::ResetGlobals();
    ard::gProgramDir = dir;
    // The tool reads cases: no recovery copy or error log of its runs lands beside the tables.
    ard::setRunFilesWritten(false);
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
