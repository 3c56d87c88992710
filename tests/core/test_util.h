// Helpers of the core tests: a private folder per test, whole-file reads and writes, and a
// byte buffer filled at explicit offsets (so layouts are checked apart from the program's writer).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testutil {

class TempDir {
  public:
    TempDir() {
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("ard_core_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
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

// casetool run on its own: exit status (-1 when it did not exit), standard output and error.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// args is given to the shell as it stands (quote paths that may hold blanks).
inline ToolRun runCasetool(const std::string& args, const std::string& programDir) {
    TempDir tmp;
    const std::string errFile = tmp.file("stderr.txt");
    const std::string cmd = std::string(ARD_BIN_DIR) + "/casetool " + args + " --program-dir '" + programDir +
                            "' 2>'" + errFile + "'";
    ToolRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = readFile(errFile);
    return r;
}

} // namespace testutil
