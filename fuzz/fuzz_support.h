// What every harness shares: a private program folder holding the built rate tables, messages
// that are recorded and answered No, the end of the program as a finding, and the rules a
// harness asserts.
#pragma once

#include "case/case_file.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "case/rate_tables.h"
#include "case/safe_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fuzz {

// A broken rule: said on stderr, then abort() so that libFuzzer keeps the input.
[[noreturn]] inline void broken(const std::string& rule) {
    std::fprintf(stderr, "rule broken: %s\n", rule.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void require(bool ok, const char* rule) {
    if (!ok) broken(rule);
}

class RecordedMessages : public ard::MessageSink {
  public:
    std::vector<ard::MsgRequest> shown;
    ard::MsgAnswer show(const ard::MsgRequest& r) override {
        shown.push_back(r);
        return (r.buttons == ard::MsgButtons::YesNo || r.buttons == ard::MsgButtons::YesNoCancel)
                   ? ard::MsgAnswer::No
                   : ard::MsgAnswer::Ok;
    }
};

inline RecordedMessages& messages() {
    static RecordedMessages m;
    return m;
}

// The private folder of this run: the program folder (rate tables linked from the folder of
// the harness, which the build fills) and the data folder. Made once per process and removed
// at its end: libFuzzer ends a run through exit(), which destroys it. A run stopped by a
// finding (abort) leaves it, with the files the input was written to.
class PrivateFolder {
  public:
    static const std::string& path() {
        static const PrivateFolder folder;
        return folder.path_;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

  private:
    PrivateFolder() {
        namespace fs = std::filesystem;
        path_ = (fs::temp_directory_path() / "ard_fuzz_XXXXXX").string();
        if (!::mkdtemp(path_.data())) broken("a private folder can be made");
        const fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
        for (const auto& e : fs::directory_iterator(self))
            if (e.path().extension() == ".tbl")
                fs::create_symlink(e.path(), fs::path(path_) / e.path().filename());
    }
    std::string path_;
};

inline const std::string& programDir() {
    return PrivateFolder::path();
}

inline std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = programDir() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) broken("the input can be written");
    if (size && std::fwrite(data, 1, size, f) != size) broken("the input can be written");
    std::fclose(f);
    return path;
}

inline std::string readBack(const std::string& path) {
    std::string bytes, reason;
    if (!ard::ReadWholeFile(path, bytes, reason)) broken("a saved file can be read back");
    return bytes;
}

// The end of the program is a finding: every input must leave the program running.
class NeverEnds : public ard::ProgramEnd {
  public:
    void end(int code) override {
        const auto& shown = messages().shown;
        broken("the program never ends (code " + std::to_string(code) + ")" +
               (shown.empty() ? std::string() : ": " + shown.front().text));
    }
};

// Every input starts from the same program state: a known case open, the federal table loaded.
inline void startInput() {
    ard::ResetGlobals();
    ard::gProgramDir = programDir();
    ard::gDataPath = programDir();
    ard::setMessageSink(&messages());
    messages().shown.clear();
    static NeverEnds neverEnds;
    ard::setProgramEnd(&neverEnds);
    ard::ClearInputs(ard::gPmts, ard::gChrgs, ard::gDeps, ard::gInit);
    ard::gInit.Taxpayer = "The case open before";
    ard::gInit.TaxAuth = "US  ";
    ard::gInit.DueDate = 43205;
    ard::gInit.StartPt.PtDate = 43205;
    ard::gInit.StopPt.PtDate = 43281;
    ard::OpenRates("US  ");
    ard::gFileName = programDir() + "/open.int";
    ard::gSaved = ard::kTrue;
}

inline std::string loadedTable() {
    return ard::EncodeRateTable(std::vector<ard::RateRec>(ard::gRates.begin(), ard::gRates.end()));
}

// What a refused file must leave alone.
struct OpenState {
    std::string caseBytes, rateBytes, fileName;
    ard::Flag saved;
    static OpenState now() { return {ard::EncodeCase(), loadedTable(), ard::gFileName, ard::gSaved}; }
    bool operator==(const OpenState&) const = default;
};

// Opens path as File > Open does; on refusal the open case, its table, file name and saved
// mark must be as they were.
inline bool openCase(const std::string& path) {
    const OpenState before = OpenState::now();
    ard::gFileName = path;
    if (ard::RetrieveData()) return true;
    ard::gFileName = before.fileName;
    require(OpenState::now() == before, "a refused file keeps the open case");
    return false;
}

} // namespace fuzz
