#include "case/safe_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ard {

namespace {

bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file a save must change: a link is followed to the file it names (as editors do), so the
// link stays and its target gets the new bytes; a link to a missing file creates that file.
bool resolveLinks(std::string& p) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
        if (n <= 0) return false;
        target.resize(static_cast<std::size_t>(n));
        std::size_t slash = p.find_last_of('/');
        p = target.front() == '/' || slash == std::string::npos ? target : p.substr(0, slash + 1) + target;
    }
    errno = ELOOP;
    return false;
}

// A name beside path that no other writer uses, kept within the folder's name limit however
// long the target's own name is (the target's name is cut, never the unique ending).
std::string tempNameBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string ending = ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    long limit = ::pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    const std::size_t room = static_cast<std::size_t>(limit) > ending.size() ? limit - ending.size() : 0;
    if (base.size() > room) {
        base.resize(room);
        // Never end on half of a multi-byte character.
        while (!base.empty() && (static_cast<unsigned char>(base.back()) & 0xC0) == 0x80)
            base.pop_back();
        if (!base.empty() && static_cast<unsigned char>(base.back()) >= 0xC0) base.pop_back();
    }
    return dir + base + ending;
}

} // namespace

bool ReplaceFile(const std::string& linkOrPath, const std::string& bytes, std::string& reason) {
    std::string path = linkOrPath;
    if (!resolveLinks(path)) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool existed = ::stat(path.c_str(), &st) == 0;
    // A file the user may not write stays as it is, even where its folder would allow a rename.
    if (existed && ::access(path.c_str(), W_OK) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    std::string tmp;
    int fd = -1;
    // A name left by a writer that died with the same process number is passed over.
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = tempNameBeside(path);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    if (ok && existed) ::fchmod(fd, st.st_mode & 07777);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        reason = std::strerror(err);
    }
    return ok;
}

bool AppendFile(const std::string& path, const std::string& text, std::string& reason) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, text);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) reason = std::strerror(err);
    return ok;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        reason = std::strerror(errno);
        return false;
    }
    bytes.clear();
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    bool ok = !std::ferror(f);
    if (!ok) reason = std::strerror(errno);
    std::fclose(f);
    return ok;
}

} // namespace ard
