#include "tool_setup.h"
#include "registry.h"

#include "case/case_file.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace casetool {

namespace {

std::string gDir;

// Messages go to stderr: the tool has no windows and answers every question No / OK.
class StderrMessages : public ard::MessageSink {
  public:
    ard::MsgAnswer show(const ard::MsgRequest& r) override {
        std::fprintf(stderr, "%s%s%s\n", r.title.c_str(), r.title.empty() ? "" : ": ", r.text.c_str());
        return (r.buttons == ard::MsgButtons::YesNo || r.buttons == ard::MsgButtons::YesNoCancel)
                   ? ard::MsgAnswer::No
                   : ard::MsgAnswer::Ok;
    }
};

// The program's end inside the core (error reporter) ends the tool with status 1.
class ToolEnd : public ard::ProgramEnd {
  public:
    void end(int) override { std::_Exit(1); }
};

} // namespace

std::string ownDir() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

const std::string& programDir() {
    return gDir;
}

std::vector<std::string> setUpTool(int argc, char** argv, int first) {
    std::vector<std::string> args;
    std::string dir;
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--program-dir" && i + 1 < argc)
            dir = argv[++i];
        else
            args.push_back(a);
    }
    if (dir.empty()) dir = ownDir();
    gDir = dir;
    ard::gProgramDir = dir;
    static StderrMessages messages;
    ard::setMessageSink(&messages);
    static ToolEnd end;
    ard::setProgramEnd(&end);
    ard::ResetGlobals();
    ard::gProgramDir = dir;
    // The tool reads cases: no recovery copy or error log of its runs lands beside the tables.
    ard::setRunFilesWritten(false);
    return args;
}

} // namespace casetool
