#include "platform/core/temporary_file.h"

#include "platform/core/testing/write_seams.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// A temporary file is named ".<name>.kalventorianum-" and six letters or digits: a name no user
// gives a file of their own by chance.
constexpr std::string_view kTemporaryMark = "kalventorianum-";
constexpr std::size_t kUniqueLength = 6;
// What the temporary name adds to the target's: two dots, the mark and the six signs (23 bytes).
constexpr std::size_t kTemporaryAddition = 2 + kTemporaryMark.size() + kUniqueLength;
// The longest name of a file that Linux file systems take, in bytes.
constexpr std::size_t kLongestName = NAME_MAX;
// Links followed at most before a chain counts as a loop (as the system's own limit).
constexpr int kMaxLinks = 40;
// Fresh names tried for a temporary file before the write gives up.
constexpr int kNameAttempts = 100;

// The longest name of a file in the folder: the file system's own limit where it is lower.
std::size_t longestNameIn(int folder) {
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    return limit > static_cast<long>(kTemporaryAddition) && static_cast<std::size_t>(limit) < kLongestName
               ? static_cast<std::size_t>(limit)
               : kLongestName;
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

} // namespace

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

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string temporaryPrefix(int folder, const std::string& name) {
    std::string kept = name;
    const std::size_t room = longestNameIn(folder) - kTemporaryAddition;
    if (kept.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80) {
            --cut; // a continuation byte of UTF-8
        }
        kept.resize(cut);
    }
    return "." + kept + "." + std::string(kTemporaryMark);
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

TemporaryFile::TemporaryFile(int folder, std::string name)
    : folder_(folder), name_(std::move(name)), prefix_(temporaryPrefix(folder_, name_)) {}

TemporaryFile::~TemporaryFile() {
    if (!temporaryName_.empty() && !placed_) {
        ::unlinkat(folder_, temporaryName_.c_str(), 0);
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool TemporaryFile::create(bool unnamed, FolderLock::Deadline deadline) {
    if (!(unnamed && createUnnamed()) && !createNamed(deadline)) {
        return false;
    }
    // Exactly owner-only, whatever the process's mask left of the mode.
    ::fchmod(fd_, S_IRUSR | S_IWUSR);
    return true;
}

bool TemporaryFile::giveName() {
    if (!temporaryName_.empty()) {
        return true;
    }
    const std::string self = selfLink();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = prefix_ + uniquePart();
        if (::linkat(AT_FDCWD, self.c_str(), folder_, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporaryName_ = candidate;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool TemporaryFile::replace() {
    placed_ = ::renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) == 0;
    return placed_;
}

std::string TemporaryFile::selfLink() const {
    return seams::openFileLinks() + std::to_string(fd_);
}

// An unnamed file, locked, that can be given a name: without /proc (some containers and chroots)
// it could not, and the write takes a named file instead.
bool TemporaryFile::createUnnamed() {
    fd_ = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd_ >= 0 && !(lock() && canBeNamed())) {
        ::close(fd_);
        fd_ = -1;
    }
    return fd_ >= 0;
}

// Whether the link to the open file leads to it, so that `giveName` can link it into the folder.
bool TemporaryFile::canBeNamed() const {
    struct stat viaLink {};
    struct stat open {};
    return ::stat(selfLink().c_str(), &viaLink) == 0 && ::fstat(fd_, &open) == 0 &&
           viaLink.st_dev == open.st_dev && viaLink.st_ino == open.st_ino;
}

bool TemporaryFile::createNamed(FolderLock::Deadline deadline) {
    // A removal of leftovers under way ends before the file appears; one that does not end in
    // time is none (the removal never waits): the folder's lock is held by someone else.
    const FolderLock creating(folder_, LOCK_SH, deadline);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = prefix_ + uniquePart();
        fd_ = ::openat(folder_, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       S_IRUSR | S_IWUSR);
        if (fd_ < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        seams::reach(WriteMoment::BeforeLock);
        if (lock() && stillNamed(candidate)) {
            temporaryName_ = candidate;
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
bool TemporaryFile::stillNamed(const std::string& name) const {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd_, &open) == 0 && open.st_nlink > 0 &&
           ::fstatat(folder_, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// The lock tells a concurrent write of the same target that this file is no leftover; the system
// releases it when the process ends, however it ends. Where the file system has no locks, no write
// can lock, and so remove, another's file either.
bool TemporaryFile::lock() const {
    return tryLock(fd_, LOCK_EX) != LockTry::HeldByAnother;
}

} // namespace platform
