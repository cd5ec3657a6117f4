#include "platform/core/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

WriteStep injectedFailure = WriteStep::None;

// Links followed at most before a chain counts as a loop (as the system's own limit).
constexpr int kMaxLinks = 40;
// The six characters `mkstemp` puts in place of "XXXXXX".
constexpr std::size_t kUniqueLength = 6;

WriteResult failure(WriteStep step, const std::string& what, int error) {
    return {step, what + ": " + std::strerror(error)};
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a write of `target` replaces: the target itself, or the file at the end of its chain
// of symbolic links (which need not exist yet). Nothing for a chain that does not end.
std::optional<std::filesystem::path> finalTarget(std::filesystem::path target) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return target;
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) {
            return std::nullopt;
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return std::nullopt;
}

bool existsAsOtherThanRegularFile(const std::filesystem::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

bool isUniquePart(std::string_view text) {
    if (text.size() != kUniqueLength) {
        return false;
    }
    for (const char c : text) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

// Removes one left-behind temporary file: only the user's own owner-only regular file that no
// running write holds locked.
void removeIfStale(const std::filesystem::path& candidate) {
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return;
    }
    struct stat st {};
    const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                      (st.st_mode & 07777) == (S_IRUSR | S_IWUSR);
    if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(candidate.c_str());
    }
    ::close(fd);
}

// Opens a regular file for reading and gives its size; -1 for anything else. A FIFO or a device
// is never opened for longer than it takes to see what it is, and opening never waits.
int openRegularFile(const std::filesystem::path& path, std::size_t& size) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > kMaxReadBytes) {
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    // The name may have changed meaning since the first look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > kMaxReadBytes) {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::size_t>(st.st_size);
    return fd;
}

// Reads at most `limit` bytes. Nothing on a read error, or when `refuseMore` is set and the file
// holds more than `limit` bytes (it grew since it was measured).
std::optional<std::string> readUpTo(int fd, std::size_t expected, std::size_t limit, bool refuseMore) {
    const std::size_t room = refuseMore ? limit + 1 : limit; // one byte more shows a file too long
    std::string bytes(std::min(expected + 1, room), '\0');
    std::size_t filled = 0;
    while (filled < room) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(room, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled > limit) {
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           bool refuseMore) {
    std::size_t size = 0;
    const int fd = openRegularFile(path, size);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    try {
        bytes = readUpTo(fd, size, limit, refuseMore);
    } catch (...) { // out of memory: the file cannot be read
        bytes.reset();
    }
    ::close(fd);
    return bytes;
}

} // namespace

InjectedWriteFailure::InjectedWriteFailure(WriteStep step) : previous_(injectedFailure) {
    injectedFailure = step;
}

InjectedWriteFailure::~InjectedWriteFailure() {
    injectedFailure = previous_;
}

void removeStaleTemporaryFiles(const std::filesystem::path& target) {
    const std::optional<std::filesystem::path> file = finalTarget(target);
    if (!file || file->filename().empty()) {
        return;
    }
    const std::filesystem::path dir = file->parent_path();
    const std::string prefix = temporaryPrefix(*file);
    DIR* folder = ::opendir(dir.empty() ? "." : dir.c_str());
    if (folder == nullptr) {
        return;
    }
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
            isUniquePart(name.substr(prefix.size()))) {
            candidates.emplace_back(name);
        }
    }
    ::closedir(folder);
    for (const std::string& name : candidates) {
        removeIfStale(dir / name);
    }
}

WriteResult writeFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    const std::optional<std::filesystem::path> file = finalTarget(target);
    if (!file) {
        return failure(WriteStep::Open, "Die Datei " + target.string() + " kann nicht angelegt werden",
                       ELOOP);
    }
    if (injectedFailure == WriteStep::Open) {
        return failure(WriteStep::Open, "Die Datei " + target.string() + " kann nicht angelegt werden",
                       EACCES);
    }
    if (existsAsOtherThanRegularFile(*file)) {
        // A folder, a FIFO or a device (perhaps behind a link) is never replaced by a file.
        return {WriteStep::Open, "Die Datei " + target.string() + " kann nicht ersetzt werden: " +
                                     file->string() + " ist keine gewöhnliche Datei"};
    }
    removeStaleTemporaryFiles(*file);
    const std::filesystem::path dir = file->parent_path();
    std::string pattern = (dir / (temporaryPrefix(*file) + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return failure(WriteStep::Open, "Die Datei " + target.string() + " kann nicht angelegt werden",
                       errno);
    }
    // The lock tells a concurrent write of the same target that this file is no leftover; the
    // system releases it when the process ends, however it ends.
    ::flock(fd, LOCK_EX | LOCK_NB);
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    const std::filesystem::path temporary = pattern;
    auto abandon = [&](WriteStep step, const std::string& what, int error) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return failure(step, what, error);
    };
    if (injectedFailure == WriteStep::Write || !writeAll(fd, bytes)) {
        return abandon(WriteStep::Write, "Die Datei " + target.string() + " kann nicht geschrieben werden",
                       injectedFailure == WriteStep::Write ? ENOSPC : errno);
    }
    if (injectedFailure == WriteStep::Flush || ::fsync(fd) != 0) {
        return abandon(WriteStep::Flush, "Die Datei " + target.string() + " kann nicht gesichert werden",
                       injectedFailure == WriteStep::Flush ? EIO : errno);
    }
    if (injectedFailure == WriteStep::Rename || ::rename(temporary.c_str(), file->c_str()) != 0) {
        return abandon(WriteStep::Rename, "Die Datei " + target.string() + " kann nicht ersetzt werden",
                       injectedFailure == WriteStep::Rename ? EXDEV : errno);
    }
    syncDirectory(dir);
    // The content is on the disk (fsync above); closing releases the lock.
    ::close(fd);
    return {};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    return readRegularFile(path, kMaxReadBytes, true);
}

std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t count) {
    return readRegularFile(path, std::min(count, kMaxReadBytes), false);
}

} // namespace platform
