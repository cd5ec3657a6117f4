#pragma once

#include <chrono>
#include <filesystem>

// Locks on folders and files (`flock`), the way all runs of both programs take them: a folder's
// lock orders the writes into it, a file's lock tells that a run holds the file.
namespace platform {

// The longest a write waits for the lock of the folder before it creates a named temporary file,
// and before its rename.
inline constexpr std::chrono::milliseconds kFolderLockWait{3000};

// How a try of a lock went: had, held by another (another open of the file or folder, in any
// process), or not to be had on this file system, which has no locks.
enum class LockTry { Locked, HeldByAnother, NoLocks };

// Tries the lock `operation` (LOCK_SH or LOCK_EX) of an open file or folder once, without waiting.
LockTry tryLock(int fd, int operation);

// Opens the file `name` of the open folder `dir` only to test its lock: for reading, or for
// writing where only that is allowed (a file its owner could only write). Never follows a link,
// never waits; -1, with errno set, when it cannot.
int openToTestTheLock(int dir, const char* name);

// A lock on a folder for the lifetime of the instance, waited for at most `longest`. A write
// without unnamed files holds it shared while it creates and locks its temporary file, the removal
// of leftovers holds it exclusive and does not wait: so the removal never finds a temporary file
// between its creation and its lock. Every write holds it exclusive for its rename (with the
// compare of what stands in the target's place), so that no other write's rename comes between
// a compare and its rename. Anyone who may read the folder can hold its lock as long as they like,
// so no write waits for it without end.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& dir, int operation, std::chrono::milliseconds longest);
    ~FolderLock();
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

} // namespace platform
