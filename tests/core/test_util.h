// Helpers of the core tests: a private folder per test, whole-file reads and writes, a byte
// buffer filled at explicit offsets (so layouts are checked apart from the program's writer),
// and the build's programs run with an argument list.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace testutil {

// A folder of its own, made afresh under the temporary folder (never one another run shares).
class TempDir {
  public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ard_core_XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string sub(const std::string& name) const {
        std::filesystem::create_directories(path_ / name);
        return (path_ / name).string();
    }

  private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The folder of the running test program: the build's bin folder, wherever the build now lies.
inline std::string binDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// A program folder of its own holding links to the rate tables the build wrote, for runs that
// write their recovery copy or error log beside the tables.
inline std::string builtTablesIn(const TempDir& dir, const std::string& name = "bin") {
    const std::filesystem::path to = dir.sub(name);
    for (const auto& e : std::filesystem::directory_iterator(binDir()))
        if (e.path().extension() == ".tbl")
            std::filesystem::create_symlink(e.path(), to / e.path().filename());
    return to.string();
}

inline std::string dataFile(const std::string& rel) {
    return std::string(ARD_TEST_DATA) + "/" + rel;
}

// A little-endian buffer written at given offsets.
struct Bytes {
    std::string b;
    Bytes() = default;
    explicit Bytes(std::string bytes) : b(std::move(bytes)) {}
    void grow(std::size_t end) {
        if (b.size() < end) b.resize(end, '\0');
    }
    void raw(std::size_t at, const void* p, std::size_t n) {
        grow(at + n);
        std::memcpy(b.data() + at, p, n);
    }
    void i16(std::size_t at, int16_t v) { raw(at, &v, 2); }
    void i32(std::size_t at, int32_t v) { raw(at, &v, 4); }
    void i64(std::size_t at, int64_t v) { raw(at, &v, 8); }
    void f32(std::size_t at, float v) { raw(at, &v, 4); }
    void f64(std::size_t at, double v) { raw(at, &v, 8); }
    void text(std::size_t at, const std::string& s) { raw(at, s.data(), s.size()); }
    template <class T> T get(std::size_t at) const {
        T v;
        std::memcpy(&v, b.data() + at, sizeof v);
        return v;
    }
};

// A program run on its own: exit status (-1 when it did not exit), standard output and error.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs program with args as its arguments, each passed as it stands (no shell between, so
// blanks and quotes in paths need no care), its standard input empty. A program named
// without a slash is looked for in PATH. A program that cannot be started gives status -1
// and the reason in err.
ToolRun runProgram(const std::string& program, const std::vector<std::string>& args);

// casetool of this build, with --program-dir programDir after args.
ToolRun runCasetool(std::vector<std::string> args, const std::string& programDir);

} // namespace testutil
