/*
 * Takes `flock` locks on open descriptors and waits for them by polling, since a blocking `flock`
 * knows no deadline. `OpenFolder` owns its descriptor, while `FolderLock` only borrows one, so the
 * folder must outlive the lock. `FolderLock` repeats `tryLock`, sleeping in between, until the
 * answer is no longer that another holds the lock, or the deadline has passed.
 */
#include "platform/core/folder_lock.h"

#include "platform/core/testing/write_seams.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// The folder's lock is tried again after this pause at first, doubled up to the longest pause.
constexpr std::chrono::milliseconds kFirstLockPause{1};
constexpr std::chrono::milliseconds kLongestLockPause{50};

void sleepFor(std::chrono::nanoseconds length) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
    timespec rest{static_cast<time_t>(seconds.count()), static_cast<long>((length - seconds).count())};
    // A signal cuts the sleep short and leaves the remainder in `rest`, so the loop sleeps only
    // what is still missing.
    while (::nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

} // namespace

LockTry tryLock(int fd, int operation) {
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) {
            return LockTry::Locked;
        }
        if (errno != EINTR) {
            // An O_PATH descriptor fails here with EBADF and counts as NoLocks, which ends the
            // waiting at once.
            return errno == EWOULDBLOCK ? LockTry::HeldByAnother : LockTry::NoLocks;
        }
    }
}

int openToTestTheLock(int dir, const char* name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = ::openat(dir, name, O_RDONLY | kFlags);
    if (fd < 0 && errno == EACCES) {
        return ::openat(dir, name, O_WRONLY | kFlags);
    }
    return fd;
}

OpenFolder::OpenFolder(const std::filesystem::path& dir)
    : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0 && errno == EACCES) {
        fd_ = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FolderLock::FolderLock(int folder, int operation, Deadline deadline) : fd_(folder) {
    lock(operation, deadline);
}

FolderLock::~FolderLock() {
    // The descriptor stays open in its owner, and the lock would stay with it.
    if (locked_) {
        ::flock(fd_, LOCK_UN);
    }
}

void FolderLock::lock(int operation, Deadline deadline) {
    if (fd_ < 0) {
        return;
    }
    std::chrono::nanoseconds nextPause = kFirstLockPause;
    for (;;) {
        const LockTry tried = tryLock(fd_, operation);
        if (tried != LockTry::HeldByAnother) {
            locked_ = tried == LockTry::Locked; // else a folder without locks
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            heldByAnother_ = true;
            return;
        }
        seams::reach(WriteMoment::LockWait);
        // The pauses run 1, 2, 4, 8, 16, 32, 50, 50 ms; the last is cut to the time left, so one
        // final try follows at the deadline.
        sleepFor(std::min(nextPause, std::chrono::nanoseconds(deadline - now)));
        nextPause = std::min<std::chrono::nanoseconds>(nextPause * 2, kLongestLockPause);
    }
}

} // namespace platform
