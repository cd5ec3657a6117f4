#pragma once

#include <chrono>
#include <filesystem>

// Locks on folders and files (`flock`), the way all runs of both programs take them: a folder's
// lock orders the writes into it, a file's lock tells that a run holds the file.
namespace platform {

// The longest a write waits, all told, for the lock of its folder: to create a named temporary
// file and to rename.
inline constexpr std::chrono::milliseconds kFolderLockWait{3000};

// How a try of a lock went: had, held by another (another open of the file or folder, in any
// process), or not to be had on this file system, which has no locks, or on a folder held open
// only to be reached (`OpenFolder`).
enum class LockTry { Locked, HeldByAnother, NoLocks };

// Tries the lock `operation` (LOCK_SH or LOCK_EX) of an open file or folder once, without waiting.
LockTry tryLock(int fd, int operation);

// Opens the file `name` of the open folder `dir` only to test its lock: for reading, or for
// writing where only that is allowed (a file its owner could only write). Never follows a link,
// never waits; -1, with errno set, when it cannot.
int openToTestTheLock(int dir, const char* name);

// A folder held open while something is done in it, so that all of it happens in the same folder
// and through names relative to it, whatever the length of its path. It is open for reading, so
// that it can be locked; a folder the user may write but not list is held only to be reached, and
// has no lock to give.
class OpenFolder {
public:
    explicit OpenFolder(const std::filesystem::path& dir);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // -1, with errno set, when the folder could not be opened at all.
    int fd() const { return fd_; }

private:
    int fd_;
};

// A lock on a folder for the lifetime of the instance, waited for until `deadline` (tried at least
// once). A write without unnamed files holds it shared while it creates and locks its temporary
// file, the removal of leftovers holds it exclusive and does not wait: so the removal never finds a
// temporary file between its creation and its lock. Every write holds it exclusive for its rename
// (with the compare of what stands in the target's place), so that no other write's rename comes
// between a compare and its rename. Anyone who may read the folder can hold its lock as long as
// they like, so no write waits for it without end.
class FolderLock {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // Locks a folder held open elsewhere (`OpenFolder::fd`); the lock goes with the instance.
    FolderLock(int folder, int operation, Deadline deadline);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return locked_; }
    // Not locked because another held the lock until the deadline.
    bool heldByAnother() const { return heldByAnother_; }

private:
    void lock(int operation, Deadline deadline);

    int fd_;
    bool locked_ = false;
    bool heldByAnother_ = false;
};

} // namespace platform
