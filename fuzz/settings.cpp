// The settings reader and writer on any file: reading never fails the program; a write that
// succeeds changes the one line (or adds the lines of a missing key), keeps every other line
// with its own end, reads back as written, touches no other file and leaves no temporary.
#include "fuzz_support.h"

#include "platform/profile.h"

namespace {

// The file's lines, each with its own end.
std::vector<std::string> linesOf(const std::string& all) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t nl = all.find('\n', pos);
        std::size_t end = nl == std::string::npos ? all.size() : nl + 1;
        out.push_back(all.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

// A piece of the input up to the next NUL (or its end).
std::string take(std::string_view& in) {
    std::size_t nul = in.find('\0');
    std::string s(in.substr(0, nul));
    in.remove_prefix(nul == std::string_view::npos ? in.size() : nul + 1);
    return s;
}

} // namespace

// Input: section NUL key NUL value NUL file bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    fuzz::startInput();
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string section = take(in), key = take(in), value = take(in);
    const std::string before(in);

    static const std::string dir = fuzz::programDir() + "/settings";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = dir + "/ardentry.INI";
    const std::string victim = dir + "/victim";
    fuzz::writeInput("settings/ardentry.INI", reinterpret_cast<const uint8_t*>(before.data()), before.size());
    fuzz::writeInput("settings/victim", reinterpret_cast<const uint8_t*>("keep"), 4);
    fs::create_symlink(victim, file + ".tmp");

    const auto old = ard::ReadProfileValue(section, key, file);
    (void)ard::GetPrivateProfileString(section, key, "dflt", ard::kProfileBufferSize, file);
    const bool written = ard::WritePrivateProfileString(section, key, value, file);
    const std::string after = fuzz::readBack(file);

    fuzz::require(fuzz::readBack(victim) == "keep", "a write never touches another file");
    fuzz::require(fs::is_symlink(file + ".tmp"), "a write never touches another file");
    fuzz::require(std::distance(fs::directory_iterator(dir), fs::directory_iterator()) == 3,
                  "a write leaves no temporary");
    if (!written) {
        fuzz::require(after == before, "a refused write leaves the file as it was");
        return 0;
    }
    // The reader drops blanks around a value and one pair of quotes; other values read back.
    const bool plain = !value.empty() && value.front() != ' ' && value.front() != '\t' &&
                       value.back() != ' ' && value.back() != '\t' && value.front() != '"' &&
                       value.front() != '\'';
    if (plain) {
        const auto now = ard::ReadProfileValue(section, key, file);
        fuzz::require(now && *now == value, "a written value reads back");
    }
    const auto a = linesOf(before), b = linesOf(after);
    if (old) {
        // One line changed in place, every other line and every line end kept.
        fuzz::require(a.size() == b.size(), "a changed value changes one line only");
        std::size_t changed = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                ++changed;
                const bool sameEnd =
                    (a[i].size() >= 2 && a[i].compare(a[i].size() - 2, 2, "\r\n") == 0) ==
                        (b[i].size() >= 2 && b[i].compare(b[i].size() - 2, 2, "\r\n") == 0) &&
                    (a[i].back() == '\n') == (b[i].back() == '\n');
                fuzz::require(sameEnd, "a changed line keeps its end");
            }
        fuzz::require(changed <= 1, "a changed value changes one line only");
    } else {
        // Lines are only added: the old ones stay, in order, with their ends (a last line
        // without an end may gain one).
        std::size_t j = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            while (j < b.size() && b[j] != a[i] && !(i + 1 == a.size() && b[j] == a[i] + "\n") &&
                   !(i + 1 == a.size() && b[j] == a[i] + "\r\n"))
                ++j;
            fuzz::require(j < b.size(), "a new key keeps every other line");
            ++j;
        }
        fuzz::require(b.size() > a.size(), "a new key adds lines");
    }
    // Writing the same again changes nothing.
    fuzz::require(ard::WritePrivateProfileString(section, key, value, file), "a second write succeeds");
    fuzz::require(fuzz::readBack(file) == after, "a second write of the same value changes nothing");
    return 0;
}
