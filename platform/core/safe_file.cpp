#include "platform/core/safe_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

WriteStep injectedFailure = WriteStep::None;
std::function<void(WriteMoment)> momentHook;
bool unnamedTemporaryFiles = true;
// Where the links to the process's open files are; a test points it at nothing.
const char* openFileLinks = "/proc/self/fd/";
std::chrono::milliseconds folderLockWait = kFolderLockWait;

// Links followed at most before a chain counts as a loop (as the system's own limit).
constexpr int kMaxLinks = 40;
// A temporary file is named ".<name>.kalventorianum-" and six letters or digits: a name no user
// gives a file of their own by chance.
constexpr std::string_view kTemporaryMark = "kalventorianum-";
constexpr std::size_t kUniqueLength = 6;
// What the temporary name adds to the target's: two dots, the mark and the six signs (23 bytes).
constexpr std::size_t kTemporaryAddition = 2 + kTemporaryMark.size() + kUniqueLength;
// The longest name of a file that Linux file systems take, in bytes.
constexpr std::size_t kLongestName = NAME_MAX;
// The folder's lock is tried again after this pause at first, doubled up to the longest pause.
constexpr std::chrono::milliseconds kFirstLockPause{1};
constexpr std::chrono::milliseconds kLongestLockPause{50};
// Fresh names tried for an unnamed temporary file before the write gives up.
constexpr int kNameAttempts = 100;

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The stamp of a looked-at file, with the hash of the content read or written with it.
FileStamp stampOf(const struct stat& st, std::uint64_t contentHash) {
    return {static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim),
            contentHash};
}

// FNV-1a over the bytes: it tells a rewritten content from the one a run read or wrote, which is
// all it is for (it is no protection against someone who wants two contents to look alike).
std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
}

// Whether two stamps name the same file with the same size and modification time.
bool sameFileSizeAndModification(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs;
}

WriteResult failure(WriteStep step, const std::string& named, const char* verb, int error) {
    return {step, named + " kann nicht " + verb + " werden: " + std::strerror(error), {}};
}

void reach(WriteMoment moment) {
    if (momentHook) {
        momentHook(moment);
    }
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

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

// 0 when the user may replace the file (or it does not exist yet), otherwise the reason why not.
// The system's check for the effective user decides; since it lets root write anything, a file
// whose mode grants writing to nobody is refused to everybody.
int refusalToReplace(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        return 0;
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return EACCES;
    }
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// The longest name of a file in the folder: the file system's own limit where it is lower.
std::size_t longestNameIn(const std::filesystem::path& dir) {
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    return limit > static_cast<long>(kTemporaryAddition) && static_cast<std::size_t>(limit) < kLongestName
               ? static_cast<std::size_t>(limit)
               : kLongestName;
}

// ".<name>.kalventorianum-", <name> being the target's name shortened so that the whole temporary
// name fits the folder's file system; a shortened name ends before a character, never within one.
// The writes and the removal of leftovers both name the files so.
std::string temporaryPrefix(const std::filesystem::path& target) {
    std::string name = target.filename().string();
    const std::size_t room = longestNameIn(folderOf(target)) - kTemporaryAddition;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut; // a continuation byte of UTF-8
        }
        name.resize(cut);
    }
    return "." + name + "." + std::string(kTemporaryMark);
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

// Six random letters and digits.
std::string uniquePart() {
    static constexpr std::string_view kSigns =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kUniqueLength> random{};
    if (::getrandom(random.data(), random.size(), GRND_NONBLOCK) != static_cast<ssize_t>(random.size())) {
        // Without the system's random numbers a counter and the process make the names differ;
        // a name already taken is tried again anyway.
        static unsigned counter = 0;
        std::uint64_t mixed = (static_cast<std::uint64_t>(::getpid()) << 20) + ++counter;
        for (unsigned char& byte : random) {
            byte = static_cast<unsigned char>(mixed);
            mixed = mixed * 6364136223846793005u + 1442695040888963407u;
        }
    }
    std::string part;
    for (const unsigned char byte : random) {
        part += kSigns[byte % kSigns.size()];
    }
    return part;
}

void sleepFor(std::chrono::nanoseconds length) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
    timespec rest{static_cast<time_t>(seconds.count()), static_cast<long>((length - seconds).count())};
    while (::nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

// A lock on a folder for the lifetime of the instance, waited for at most `longest`. A write
// without unnamed files holds it shared while it creates and locks its temporary file, the removal
// of leftovers holds it exclusive and does not wait: so the removal never finds a temporary file
// between its creation and its lock. Every write holds it exclusive for its rename (with the
// compare of what stands in the target's place), so that no other write's rename comes between
// a compare and its rename. Anyone who may read the folder can hold its lock as long as they like,
// so no write waits for it without end.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& dir, int operation, std::chrono::milliseconds longest)
        : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) {
            return;
        }
        const auto end = std::chrono::steady_clock::now() + longest;
        std::chrono::nanoseconds nextPause = kFirstLockPause;
        for (;;) {
            if (::flock(fd_, operation | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            if (errno == EINTR) {
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            if (errno != EWOULDBLOCK) {
                return; // a file system without locks
            }
            if (now >= end) {
                heldByAnother_ = true;
                return;
            }
            sleepFor(std::min(nextPause, std::chrono::nanoseconds(end - now)));
            nextPause = std::min<std::chrono::nanoseconds>(nextPause * 2, kLongestLockPause);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return locked_; }
    // Not locked because another held the lock for longer than the wait.
    bool heldByAnother() const { return heldByAnother_; }
    // The folder, open: what is done in it while it is locked goes through it, not through its path.
    int folder() const { return fd_; }

private:
    int fd_;
    bool locked_ = false;
    bool heldByAnother_ = false;
};

// The temporary file of one write, open and locked: without a name while the file system allows
// it, so that a killed write leaves nothing. A name it has is removed with the instance, unless the
// file has replaced the target.
class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile() {
        if (!name_.empty() && !placed_) {
            ::unlink(name_.c_str());
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file beside `file`, owner-only and locked, without a name while `unnamed` is set
    // and the file system allows it; false, with errno set, when it cannot.
    bool create(const std::filesystem::path& file, bool unnamed) {
        const std::filesystem::path dir = folderOf(file);
        if (!(unnamed && createUnnamed(dir)) && !createNamed(dir, temporaryPrefix(file))) {
            return false;
        }
        // Exactly owner-only, whatever the process's mask left of the mode.
        ::fchmod(fd_, S_IRUSR | S_IWUSR);
        return true;
    }

    // Gives an unnamed file its name beside `file`; false, with errno set, when it cannot.
    bool giveName(const std::filesystem::path& file) {
        if (!name_.empty()) {
            return true;
        }
        const std::string self = selfLink();
        const std::filesystem::path dir = folderOf(file);
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::filesystem::path candidate = dir / (temporaryPrefix(file) + uniquePart());
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = candidate;
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    // Renames the named file over `file`; false, with errno set, when it cannot.
    bool replace(const std::filesystem::path& file) {
        placed_ = ::rename(name_.c_str(), file.c_str()) == 0;
        return placed_;
    }

    int fd() const { return fd_; }
    bool named() const { return !name_.empty(); }

private:
    std::string selfLink() const { return openFileLinks + std::to_string(fd_); }

    // An unnamed file, locked, that can be given a name: without /proc (some containers and
    // chroots) it could not, and the write takes a named file instead.
    bool createUnnamed(const std::filesystem::path& dir) {
        fd_ = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd_ >= 0 && !(lock() && canBeNamed())) {
            ::close(fd_);
            fd_ = -1;
        }
        return fd_ >= 0;
    }

    // Whether the link to the open file leads to it, so that `giveName` can link it into the folder.
    bool canBeNamed() const {
        struct stat viaLink {};
        struct stat open {};
        return ::stat(selfLink().c_str(), &viaLink) == 0 && ::fstat(fd_, &open) == 0 &&
               viaLink.st_dev == open.st_dev && viaLink.st_ino == open.st_ino;
    }

    bool createNamed(const std::filesystem::path& dir, const std::string& prefix) {
        // A removal of leftovers under way ends before the file appears; one that does not end in
        // time is none (the removal never waits): the folder's lock is held by someone else.
        const FolderLock creating(dir, LOCK_SH, folderLockWait);
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string pattern = (dir / (prefix + "XXXXXX")).string();
            fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
            if (fd_ < 0) {
                return false;
            }
            reach(WriteMoment::BeforeLock);
            if (lock() && stillNamed(pattern)) {
                name_ = pattern;
                return true;
            }
            // Without the folder's lock a removal of leftovers may have taken the file before it
            // was locked (or holds it now to remove it): it is no longer this write's, and the
            // write starts again with a fresh one.
            ::close(fd_);
            fd_ = -1;
        }
        errno = EEXIST;
        return false;
    }

    // Whether the open file still has the name it was created under.
    bool stillNamed(const std::string& name) const {
        struct stat open {};
        struct stat named {};
        return ::fstat(fd_, &open) == 0 && open.st_nlink > 0 && ::lstat(name.c_str(), &named) == 0 &&
               named.st_dev == open.st_dev && named.st_ino == open.st_ino;
    }

    // The lock tells a concurrent write of the same target that this file is no leftover; the
    // system releases it when the process ends, however it ends. Where the file system has no
    // locks, no write can lock, and so remove, another's file either.
    bool lock() const {
        const bool heldByAnother = ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        return !heldByAnother;
    }

    int fd_ = -1;
    std::filesystem::path name_;
    bool placed_ = false;
};

// Opens a candidate leftover in the folder `dir` to test its lock: for reading, or for writing where
// only that is allowed (a target its owner could only write). Never follows a link, never waits.
int openToTestTheLock(int dir, const char* name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = ::openat(dir, name, O_RDONLY | kFlags);
    if (fd < 0 && errno == EACCES) {
        return ::openat(dir, name, O_WRONLY | kFlags);
    }
    return fd;
}

// Whether `st` is a regular file that may be a write's temporary file: that always has exactly one
// link. A file with more is another name of a file elsewhere (a hard link someone made), and
// removing the name would take that file's name, not a leftover.
bool mayBeATemporaryFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

bool isSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the open file is the one that was looked at under its name before, still a regular file
// with a single link.
bool isTheFileSeen(int fd, const struct stat& seen) {
    struct stat opened {};
    return ::fstat(fd, &opened) == 0 && mayBeATemporaryFile(opened) && isSameFile(opened, seen);
}

// Whether `name` in the folder `dir` still leads to the file that was seen, with a single link.
bool stillNamesTheFileSeen(int dir, const char* name, const struct stat& seen) {
    struct stat now {};
    return ::fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && mayBeATemporaryFile(now) &&
           isSameFile(now, seen);
}

// Removes one left-behind temporary file `name` of the folder `dir`: a regular file with a single
// link that no running write holds locked, whatever its mode and owner. A write killed just before
// its rename leaves its file with the target's attributes (readable by the target's group, say, or
// given to the target's owner by root): that copy must go as surely as an owner-only one. A file
// the user cannot open cannot be tested for a running write's lock, and stays. Only such a file is
// opened: a FIFO, a device, a folder or a file with other links under such a name is looked at and
// left alone; a file put in its place between the look and the open is not the one seen, and stays
// too, and so does whatever has taken the name once the file is locked.
void removeIfStale(int dir, const char* name) {
    struct stat seen {};
    if (::fstatat(dir, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !mayBeATemporaryFile(seen)) {
        return;
    }
    const int fd = openToTestTheLock(dir, name);
    if (fd < 0) {
        return;
    }
    if (isTheFileSeen(fd, seen) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        reach(WriteMoment::LeftoverLocked);
        if (stillNamesTheFileSeen(dir, name, seen)) {
            ::unlinkat(dir, name, 0);
        }
    }
    ::close(fd);
}

// The names in the open folder `dir` that a write's temporary file could have: `prefix` and six
// letters or digits.
std::vector<std::string> leftoverNamesIn(int dir, const std::string& prefix) {
    std::vector<std::string> names;
    const int listed = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (folder == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return names;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
            isUniquePart(name.substr(prefix.size()))) {
            names.emplace_back(name);
        }
    }
    ::closedir(folder);
    return names;
}

// Gives the complete temporary file what the file it replaces has: its group and, where the process
// may (root), its owner, and its permission bits. Where the group cannot be kept, the group and the
// others get only what both had, so that nobody gains a right. What cannot be given leaves the file
// as it is, owner-only; the write goes on. A new file stays the user's, owner-only.
void keepAttributes(int fd, const std::filesystem::path& file) {
    struct stat previous {};
    struct stat mine {};
    if (::lstat(file.c_str(), &previous) != 0 || !S_ISREG(previous.st_mode) || ::fstat(fd, &mine) != 0) {
        return;
    }
    if (previous.st_uid != mine.st_uid && ::fchown(fd, previous.st_uid, previous.st_gid) == 0) {
        mine.st_gid = previous.st_gid;
    }
    if (previous.st_gid != mine.st_gid && ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid) == 0) {
        mine.st_gid = previous.st_gid;
    }
    mode_t mode = previous.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    if (mine.st_gid != previous.st_gid) {
        const mode_t both = (mode >> 3) & mode & S_IRWXO;
        mode = (mode & S_IRWXU) | (both << 3) | both;
    }
    ::fchmod(fd, mode);
}

// Whether what stands in the place of `file` now is what the write expects there.
bool findsExpected(const std::filesystem::path& file, const ExpectedTarget& expected) {
    const VersionState state = compareWithVersion(file, expected.version.value_or(FileStamp{}));
    return state == VersionState::Gone || (expected.version && state == VersionState::Same);
}

// Renames the complete temporary file over `file` under the folder's lock, after the compare that
// `expected` asks for.
WriteResult placeUnderLock(TemporaryFile& temporary, const std::filesystem::path& file,
                           const std::string& named, const ExpectedTarget* expected) {
    const FolderLock renaming(folderOf(file), LOCK_EX, folderLockWait);
    if (expected && renaming.heldByAnother()) {
        return {WriteStep::Lock, fileBeingSavedMessage(file), {}};
    }
    if (expected && !findsExpected(file, *expected)) {
        return {WriteStep::Compare,
                named + " wurde nicht gespeichert: " + file.string() +
                    " ist inzwischen eine andere Datei als die erwartete",
                {}};
    }
    reach(WriteMoment::RenameLocked);
    if (!temporary.replace(file)) {
        return failure(WriteStep::Rename, named, "ersetzt", errno);
    }
    return {};
}

// Writes the bytes into the temporary file, flushes them and puts the file in the place of `file`.
// `namingRefused` is set when an unnamed temporary file could not be given its name.
WriteResult fillAndPlace(TemporaryFile& temporary, const std::filesystem::path& file,
                         const std::string& named, std::string_view bytes, const ExpectedTarget* expected,
                         bool& namingRefused) {
    const std::size_t half = bytes.size() / 2;
    if (injectedFailure == WriteStep::Write) {
        return failure(WriteStep::Write, named, "geschrieben", ENOSPC);
    }
    if (!writeAll(temporary.fd(), bytes.substr(0, half))) {
        return failure(WriteStep::Write, named, "geschrieben", errno);
    }
    reach(WriteMoment::HalfWritten);
    if (!writeAll(temporary.fd(), bytes.substr(half))) {
        return failure(WriteStep::Write, named, "geschrieben", errno);
    }
    if (injectedFailure == WriteStep::Flush) {
        return failure(WriteStep::Flush, named, "gesichert", EIO);
    }
    if (::fsync(temporary.fd()) != 0) {
        return failure(WriteStep::Flush, named, "gesichert", errno);
    }
    reach(WriteMoment::Flushed);
    const bool wasNamed = temporary.named();
    if (!temporary.giveName(file)) {
        namingRefused = !wasNamed;
        return failure(WriteStep::Rename, named, "ersetzt", errno);
    }
    reach(WriteMoment::Named);
    keepAttributes(temporary.fd(), file);
    reach(WriteMoment::BeforeRename);
    if (injectedFailure == WriteStep::Rename) {
        return failure(WriteStep::Rename, named, "ersetzt", EXDEV);
    }
    WriteResult placed = placeUnderLock(temporary, file, named, expected);
    if (!placed.ok()) {
        return placed;
    }
    reach(WriteMoment::AfterRename);
    syncDirectory(folderOf(file));
    struct stat st {};
    if (::fstat(temporary.fd(), &st) == 0) {
        placed.written = stampOf(st, hashOf(bytes));
    }
    return placed;
}

// One try of a write: a fresh temporary file (unnamed while `unnamed` is set and the file system
// allows it), filled, flushed and put in the place of `file`.
WriteResult writeThrough(const std::filesystem::path& file, const std::string& named, std::string_view bytes,
                         const ExpectedTarget* expected, bool unnamed, bool& namingRefused) {
    TemporaryFile temporary;
    if (!temporary.create(file, unnamed)) {
        return failure(WriteStep::Open, named, "angelegt", errno);
    }
    reach(WriteMoment::TemporaryCreated);
    return fillAndPlace(temporary, file, named, bytes, expected, namingRefused);
}

// Whether a looked-at file can be read, or why not.
ReadFailure readableKind(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) {
        return ReadFailure::NotRegular;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxReadBytes) {
        return ReadFailure::TooLarge;
    }
    return ReadFailure::None;
}

// Opens a regular file for reading and gives its stamp; -1, with the reason, for anything else. A
// FIFO or a device is never opened for longer than it takes to see what it is, and opening never
// waits.
int openRegularFile(const std::filesystem::path& path, FileStamp& stamp, ReadFailure& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = errno == ENOENT || errno == ENOTDIR ? ReadFailure::NotFound : ReadFailure::Unreadable;
        return -1;
    }
    if (why = readableKind(st); why != ReadFailure::None) {
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errno == ENOENT ? ReadFailure::NotFound : ReadFailure::Unreadable;
        return -1;
    }
    // The name may have changed meaning since the first look.
    if (::fstat(fd, &st) != 0) {
        why = ReadFailure::Unreadable;
    } else {
        why = readableKind(st);
    }
    if (why != ReadFailure::None) {
        ::close(fd);
        return -1;
    }
    stamp = stampOf(st, 0);
    return fd;
}

// Reads at most `limit` bytes. Nothing on a read error, or when the file holds more than `limit`
// bytes (it grew since it was measured).
std::optional<std::string> readUpTo(int fd, std::size_t expected, std::size_t limit) {
    const std::size_t room = limit + 1; // one byte more shows a file too long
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

FileContent readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    FileContent content;
    const int fd = openRegularFile(path, content.stamp, content.failure);
    if (fd < 0) {
        return content;
    }
    try {
        content.bytes = readUpTo(fd, static_cast<std::size_t>(content.stamp.size), limit);
    } catch (...) { // out of memory: the file cannot be read
        content.bytes.reset();
    }
    ::close(fd);
    if (!content.bytes) {
        content.failure = ReadFailure::Unreadable; // a read error, or it grew past the limit meanwhile
    } else {
        content.stamp.contentHash = hashOf(*content.bytes);
    }
    return content;
}

} // namespace

InjectedWriteFailure::InjectedWriteFailure(WriteStep step) : previous_(injectedFailure) {
    injectedFailure = step;
}

InjectedWriteFailure::~InjectedWriteFailure() {
    injectedFailure = previous_;
}

WriteMomentHook::WriteMomentHook(std::function<void(WriteMoment)> atMoment)
    : previous_(std::move(momentHook)) {
    momentHook = std::move(atMoment);
}

WriteMomentHook::~WriteMomentHook() {
    momentHook = std::move(previous_);
}

WithoutUnnamedTemporaryFiles::WithoutUnnamedTemporaryFiles() : previous_(unnamedTemporaryFiles) {
    unnamedTemporaryFiles = false;
}

WithoutUnnamedTemporaryFiles::~WithoutUnnamedTemporaryFiles() {
    unnamedTemporaryFiles = previous_;
}

WithoutProcFileSystem::WithoutProcFileSystem() : previous_(openFileLinks) {
    openFileLinks = "/kalventorianum-no-proc/self/fd/";
}

WithoutProcFileSystem::~WithoutProcFileSystem() {
    openFileLinks = previous_;
}

FolderLockWait::FolderLockWait(std::chrono::milliseconds longest) : previous_(folderLockWait) {
    folderLockWait = longest;
}

FolderLockWait::~FolderLockWait() {
    folderLockWait = previous_;
}

void removeStaleTemporaryFiles(const std::filesystem::path& target) {
    const std::optional<std::filesystem::path> file = finalTarget(target);
    if (!file || file->filename().empty()) {
        return;
    }
    const std::filesystem::path dir = folderOf(*file);
    // While another write creates its temporary file, its leftovers wait for the next write.
    const FolderLock removing(dir, LOCK_EX, std::chrono::milliseconds(0));
    if (!removing.locked()) {
        return;
    }
    for (const std::string& name : leftoverNamesIn(removing.folder(), temporaryPrefix(*file))) {
        removeIfStale(removing.folder(), name.c_str());
    }
}

WriteResult writeFileSafely(const std::filesystem::path& target, std::string_view bytes,
                            const ExpectedTarget* expected) {
    const std::string named = "Die Datei " + target.string();
    const std::optional<std::filesystem::path> file = finalTarget(target);
    if (!file) {
        return failure(WriteStep::Open, named, "angelegt", ELOOP);
    }
    if (injectedFailure == WriteStep::Open) {
        return failure(WriteStep::Open, named, "angelegt", EACCES);
    }
    if (existsAsOtherThanRegularFile(*file)) {
        // A folder, a FIFO or a device (perhaps behind a link) is never replaced by a file.
        return {WriteStep::Open,
                named + " kann nicht ersetzt werden: " + file->string() + " ist keine gewöhnliche Datei",
                {}};
    }
    if (const int refusal = refusalToReplace(*file); refusal != 0) {
        return failure(WriteStep::Open, named, "ersetzt", refusal);
    }
    removeStaleTemporaryFiles(*file);
    bool namingRefused = false;
    WriteResult result = writeThrough(*file, named, bytes, expected, unnamedTemporaryFiles, namingRefused);
    if (namingRefused) {
        // The system would not link the complete unnamed file into the folder (a sandbox that
        // refuses links through /proc, a file system without such links): the same write again
        // through a file that has its name from the start.
        result = writeThrough(*file, named, bytes, expected, false, namingRefused);
    }
    return result;
}

WriteResult writeAllAndFlush(int fd, std::string_view bytes, const std::string& named) {
    if (injectedFailure == WriteStep::Write) {
        return failure(WriteStep::Write, named, "geschrieben", ENOSPC);
    }
    if (!writeAll(fd, bytes)) {
        return failure(WriteStep::Write, named, "geschrieben", errno);
    }
    if (injectedFailure == WriteStep::Flush) {
        return failure(WriteStep::Flush, named, "gesichert", EIO);
    }
    if (::fsync(fd) != 0) {
        return failure(WriteStep::Flush, named, "gesichert", errno);
    }
    return {};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    return readRegularFile(path, kMaxReadBytes).bytes;
}

FileContent readWholeFileWithStamp(const std::filesystem::path& path) {
    return readRegularFile(path, kMaxReadBytes);
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
    const FileContent content = readWholeFileWithStamp(path);
    if (content.bytes) {
        return content.stamp;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return stampOf(st, 0);
}

VersionState compareWithVersion(const std::filesystem::path& path, const FileStamp& known) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? VersionState::Gone : VersionState::Changed;
    }
    const FileStamp now = stampOf(st, known.contentHash);
    if (now == known && known.contentHash == 0) {
        return VersionState::Same; // a version known without its content: the times must tell
    }
    if (!sameFileSizeAndModification(now, known)) {
        return VersionState::Changed;
    }
    // The times alone do not tell: a new permission or link moves only the change time and leaves
    // the content as it was, while a rewrite whose modification time was set back, or one within
    // the same tick of the file system's clock as the known version, leaves the times and changes
    // the content.
    const FileContent content = readWholeFileWithStamp(path);
    return content.bytes && sameFileSizeAndModification(content.stamp, known) &&
                   content.stamp.contentHash == known.contentHash
               ? VersionState::Same
               : VersionState::Changed;
}

std::string fileBeingSavedMessage(const std::filesystem::path& file) {
    return "In einem anderen Fenster von Kalventorianum wird gerade die Datei \"" + file.string() +
           "\" gespeichert.\nBitte warten Sie, bis dies abgeschlossen ist, und versuchen Sie es dann "
           "noch einmal.";
}

std::optional<std::string> readFileToRewrite(const std::filesystem::path& path) {
    if (std::optional<std::string> bytes = readWholeFile(path)) {
        return bytes;
    }
    std::error_code error;
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found) {
        return std::string();
    }
    return std::nullopt;
}

} // namespace platform
