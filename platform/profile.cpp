#include "platform/profile.h"

#include "case/safe_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace ard {

namespace {

struct Line {
    std::string text;
    std::string eol; // this line's own end: CR LF, LF, or none for a last line without one
};

struct ProfileFile {
    std::vector<Line> lines;
    std::string eol = "\r\n"; // for lines the writer adds: the end most lines of the file have
};

std::string_view trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The section a "[name]" line opens, or nullopt for any other line.
std::optional<std::string_view> sectionOf(std::string_view line) {
    std::string_view t = trim(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    std::size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(t.substr(1, close - 1));
}

// The key of a "key=value" line (comments and lines without "=" carry none).
std::optional<std::string_view> keyOf(std::string_view line) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return trim(t.substr(0, eq));
}

std::string valueOf(std::string_view line) {
    std::string_view t = trim(line);
    std::string_view v = trim(t.substr(t.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool load(const std::string& file, ProfileFile& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string all = ss.str();
    out.lines.clear();
    std::size_t crlf = 0, lf = 0;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t nl = all.find('\n', pos);
        if (nl == std::string::npos) {
            out.lines.push_back({all.substr(pos), ""});
            break;
        }
        const bool cr = nl > pos && all[nl - 1] == '\r';
        (cr ? crlf : lf)++;
        out.lines.push_back({all.substr(pos, nl - pos - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
        pos = nl + 1;
    }
    out.eol = lf > crlf ? "\n" : "\r\n";
    return true;
}

// Written beside the file under a name of its own and moved over it, so a failed write never
// leaves half a file and two programs writing at once never share a temporary.
bool save(const std::string& file, const ProfileFile& pf) {
    std::string all;
    for (const Line& l : pf.lines)
        all += l.text + l.eol;
    std::string reason;
    return ReplaceFile(file, all, reason);
}

// A new line before index at; added after a last line without an end, it becomes the last line
// without one.
void insertLine(ProfileFile& pf, std::size_t at, std::string text) {
    Line line{std::move(text), pf.eol};
    if (at == pf.lines.size() && at > 0 && pf.lines[at - 1].eol.empty()) {
        pf.lines[at - 1].eol = pf.eol;
        line.eol.clear();
    }
    pf.lines.insert(pf.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void eraseLines(ProfileFile& pf, std::size_t first, std::size_t end) {
    const bool lastHadNoEnd = end == pf.lines.size() && end > first && pf.lines[end - 1].eol.empty();
    pf.lines.erase(pf.lines.begin() + static_cast<std::ptrdiff_t>(first),
                   pf.lines.begin() + static_cast<std::ptrdiff_t>(end));
    if (lastHadNoEnd && !pf.lines.empty()) pf.lines.back().eol.clear();
}

// Index range [first, end) of the lines after the header of the first section named so;
// first == npos when absent.
struct Range {
    std::size_t header = std::string::npos;
    std::size_t end = 0;
};

Range findSection(const ProfileFile& pf, std::string_view section, std::size_t from = 0) {
    Range r;
    for (std::size_t i = from; i < pf.lines.size(); ++i) {
        auto s = sectionOf(pf.lines[i].text);
        if (!s) continue;
        if (r.header != std::string::npos) {
            r.end = i;
            return r;
        }
        if (sameNoCase(*s, trim(section))) r.header = i;
    }
    r.end = pf.lines.size();
    return r;
}

std::optional<std::size_t> findKey(const ProfileFile& pf, std::string_view section, std::string_view key) {
    for (Range r = findSection(pf, section); r.header != std::string::npos;
         r = findSection(pf, section, r.end)) {
        for (std::size_t i = r.header + 1; i < r.end; ++i) {
            auto k = keyOf(pf.lines[i].text);
            if (k && sameNoCase(*k, trim(key))) return i;
        }
        if (r.end >= pf.lines.size()) break;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadProfileValue(std::string_view section, std::string_view key,
                                            const std::string& file) {
    ProfileFile pf;
    if (!load(file, pf)) return std::nullopt;
    auto at = findKey(pf, section, key);
    if (!at) return std::nullopt;
    return valueOf(pf.lines[*at].text);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const std::string& file) {
    if (bufferSize == 0) return {};
    std::optional<std::string> v = ReadProfileValue(section, key, file);
    std::string s = v ? *v : std::string(defaultValue);
    if (s.size() > bufferSize - 1) s.resize(bufferSize - 1);
    return s;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& file) {
    // A line end inside would add lines of its own to the file (a folder name may hold one).
    auto hasLineEnd = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    if (hasLineEnd(section) || hasLineEnd(key) || hasLineEnd(value) ||
        key.find('=') != std::string_view::npos || section.find(']') != std::string_view::npos ||
        trim(key).empty() || trim(key).front() == ';' || trim(key).front() == '[')
        return false;
    ProfileFile pf;
    const bool existed = load(file, pf);
    if (!existed && std::filesystem::exists(file)) return false; // there but unreadable
    // Blanks around names are not part of them: the reader drops them too.
    const std::string kv = std::string(trim(key)) + "=" + std::string(value);
    if (auto at = findKey(pf, section, key)) {
        std::string_view t = pf.lines[*at].text;
        std::string_view storedKey = trim(t.substr(0, t.find('=')));
        pf.lines[*at].text = std::string(storedKey) + "=" + std::string(value);
        return save(file, pf);
    }
    Range r = findSection(pf, section);
    if (r.header != std::string::npos) {
        // After the section's last non-blank line, so blank lines keep separating sections.
        std::size_t at = r.end;
        while (at > r.header + 1 && trim(pf.lines[at - 1].text).empty())
            --at;
        insertLine(pf, at, kv);
        return save(file, pf);
    }
    if (!pf.lines.empty() && pf.lines.back().eol.empty()) pf.lines.back().eol = pf.eol;
    if (!pf.lines.empty() && !trim(pf.lines.back().text).empty()) pf.lines.push_back({"", pf.eol});
    pf.lines.push_back({"[" + std::string(trim(section)) + "]", pf.eol});
    pf.lines.push_back({kv, pf.eol});
    return save(file, pf);
}

bool DeleteProfileKey(std::string_view section, std::string_view key, const std::string& file) {
    ProfileFile pf;
    if (!load(file, pf)) return true;
    auto at = findKey(pf, section, key);
    if (!at) return true;
    eraseLines(pf, *at, *at + 1);
    return save(file, pf);
}

bool DeleteProfileSection(std::string_view section, const std::string& file) {
    ProfileFile pf;
    if (!load(file, pf)) return true;
    Range r = findSection(pf, section);
    if (r.header == std::string::npos) return true;
    eraseLines(pf, r.header, r.end);
    return save(file, pf);
}

} // namespace ard
