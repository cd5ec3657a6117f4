#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The steps of a safe write; a failure names the step it happened at. `Lock` and `Compare` belong
// to a write that expects a certain file in its target's place (`ExpectedTarget`): the folder's
// lock was not had in time, or another file stood there.
enum class WriteStep { None, Open, Write, Flush, Lock, Compare, Rename };

// One version of a file on the disk: which file it is (device and inode), its size, the times of
// its last modification and of its last change (which also moves with a change of its permissions
// or links, and with a modification whose time was set back), and a hash of the content that was
// read or written with it. A file that another process replaced or rewrote has another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0; // nanoseconds since the epoch
    std::int64_t changedNs = 0;  // the same
    std::uint64_t contentHash = 0;

    bool operator==(const FileStamp&) const = default;
};

// How the file a path leads to stands against a version of it known before.
enum class VersionState { Gone, Same, Changed };

// The file `path` leads to (links followed) against `known`: gone; the same, when device, inode,
// size and modification time are those of `known` and the content is the one `known` was read or
// written with, whatever the change time says (a new permission or link moves it); for a version
// known without its content (no hash), when both times are those of `known`; otherwise changed,
// also when it cannot be looked at.
VersionState compareWithVersion(const std::filesystem::path& path, const FileStamp& known);

// What a write of a project's own file expects in its target's place: the version this run knows
// or the user agreed to overwrite, or nothing (the file was gone). A target that has gone since is
// written all the same: nothing is lost.
struct ExpectedTarget {
    std::optional<FileStamp> version;
};

// What a run tells its user when another run holds the folder's lock for a save (see
// `writeFileSafely`) longer than a save takes.
std::string fileBeingSavedMessage(const std::filesystem::path& file);

struct WriteResult {
    WriteStep failedAt = WriteStep::None;
    std::string message; // empty on success
    FileStamp written;   // on success: the stamp of the file now in the target's place

    bool ok() const { return failedAt == WriteStep::None; }
};

// Writes `bytes` to a new owner-only file in the target's folder, flushes it to disk and renames
// it over `target`. On any failure the temporary file is removed and the previous target stays
// exactly as it was. A target that is a symbolic link keeps the link: the file it leads to is
// replaced. A folder, a FIFO or a device is never replaced, nor a file the user may not write
// (the write fails at Open). A file without any write permission counts as one the user may not
// write, also for root, whom the system would let write it. The temporary file is locked before
// any other process can see it, so that a concurrent write of the same target never takes it for
// a leftover. Before writing, the temporary files that killed writes of the same target left
// behind are removed (`removeStaleTemporaryFiles`).
//
// A file that is replaced keeps its permission bits (read, write, execute of owner, group and
// others), its group and, where the process may change it (root), its owner; a new file is the
// user's, owner-only. The temporary file carries them only once all bytes are on the disk, just
// before it takes the target's place; until then it is owner-only. Where the group cannot be kept,
// the group and the others get only what both had, so that nobody may read more than before.
//
// The temporary file needs no name until it is complete where the file system has unnamed files
// and /proc is mounted; otherwise it gets its name at once. Where the system refuses to name the
// complete unnamed file, the write is made again through a named one. Its name is the target's, shortened
// where needed, with 23 bytes added, never longer than the file system allows: every name the
// file system takes can be written. Creating a named temporary file waits at most
// `kFolderLockWait` for the lock of the folder (see `removeStaleTemporaryFiles`), which anyone who
// may read the folder can hold; it then goes on without it, and a temporary file that a removal of
// leftovers took away before it was locked is replaced by a fresh one.
//
// The rename holds the folder's lock exclusively, so that the writes of all runs into one folder
// rename one after the other. A write given `expected` compares, under that lock right before its
// rename, what stands in the target's place (`compareWithVersion`): where it finds another file
// than the one expected, it gives up (`WriteStep::Compare`), and where it does not get the lock
// within `kFolderLockWait` it gives up too (`WriteStep::Lock`, `fileBeingSavedMessage`); either way
// it leaves the target as it found it and removes its temporary file. A write without `expected`
// waits for the lock as long and then renames without it.
WriteResult writeFileSafely(const std::filesystem::path& target, std::string_view bytes,
                            const ExpectedTarget* expected = nullptr);

// Writes all bytes into an open file and flushes them to the disk, under the failures that
// `InjectedWriteFailure` injects at Write and Flush. `named` opens the message of a failure
// ("Die Datei ..."). For a file that is written where it stands, not replaced.
WriteResult writeAllAndFlush(int fd, std::string_view bytes, const std::string& named);

// The largest file the readers take: far beyond any project or settings file, and small enough
// that a hostile file cannot exhaust the memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} * 1024 * 1024;

// Reads a whole file as bytes. Nothing when it cannot be opened or read, when it is not a regular
// file after following links (a folder, a FIFO, a device), or when it holds more than
// `kMaxReadBytes`. Never blocks on a FIFO or a device and never throws.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Why a file could not be read.
enum class ReadFailure { None, NotFound, NotRegular, TooLarge, Unreadable };

struct FileContent {
    std::optional<std::string> bytes; // nothing on a failure
    ReadFailure failure = ReadFailure::None;
    FileStamp stamp; // of the file the bytes were read from
};

// `readWholeFile` with the reason of a failure and the stamp of the very file that was read.
FileContent readWholeFileWithStamp(const std::filesystem::path& path);

// The stamp of the file a path leads to (links followed), with the hash of its content where it can
// be read; nothing when there is none.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

// The bytes of a file a writer rewrites from what it holds: its content; an empty text when it
// does not exist (nor the file a link leads to); nothing when it exists but `readWholeFile` cannot
// read it (no permission, above the reading limit, no regular file). Such a file is never
// replaced: the writer would lose what it could not read.
std::optional<std::string> readFileToRewrite(const std::filesystem::path& path);

// Removes what killed safe writes of `target` left behind: the hidden files
// ".<name>.kalventorianum-XXXXXX" beside the file a write of `target` replaces (<name> shortened as
// the write shortens it, so that the name fits the file system) that are regular files which no
// running write holds, whatever their mode and owner (a write killed just before its rename leaves
// its file with the target's attributes). Those the user cannot open stay, and so does another
// hidden file, however its name is made. A temporary file has a single link: a file with more
// under such a name is another name of a file elsewhere and stays. Nothing under such a name but a
// regular file with a single link is opened: a FIFO, a device, a folder or a file with more links
// is only looked at. A leftover goes only while its name still leads to the file found and locked.
// While the folder's lock is held (a write creating its named temporary file holds it shared,
// anyone may hold it), nothing is removed.
void removeStaleTemporaryFiles(const std::filesystem::path& target);

// The longest a write waits for the lock of the folder before it creates a named temporary file,
// and before its rename.
inline constexpr std::chrono::milliseconds kFolderLockWait{3000};

// For tests: while an instance lives, every safe write fails at the given step.
class InjectedWriteFailure {
public:
    explicit InjectedWriteFailure(WriteStep step);
    ~InjectedWriteFailure();
    InjectedWriteFailure(const InjectedWriteFailure&) = delete;
    InjectedWriteFailure& operator=(const InjectedWriteFailure&) = delete;

private:
    WriteStep previous_;
};

// The moments of a safe write, in their order: (only where a killed write left a temporary file)
// the removal of leftovers has locked that file and is about to look at its name once more and
// remove it; (only where the temporary file is named at once) it has appeared under its name and is
// not locked yet; its locked temporary file exists (on file systems with unnamed files it has no
// name yet), half of the bytes are written, all are flushed to the disk, the temporary file has its
// name beside the target (still owner-only), it carries the target's attributes just before the
// rename, it holds the folder's lock for the rename (and found in the target's place what it
// expects), it has replaced the target (the lock given back).
enum class WriteMoment {
    LeftoverLocked,
    BeforeLock,
    TemporaryCreated,
    HalfWritten,
    Flushed,
    Named,
    BeforeRename,
    RenameLocked,
    AfterRename
};

// For tests: while an instance lives, every safe write calls `atMoment` at each of its moments, so
// that a test can end the process or let another write run at a chosen point of a write.
class WriteMomentHook {
public:
    explicit WriteMomentHook(std::function<void(WriteMoment)> atMoment);
    ~WriteMomentHook();
    WriteMomentHook(const WriteMomentHook&) = delete;
    WriteMomentHook& operator=(const WriteMomentHook&) = delete;

private:
    std::function<void(WriteMoment)> previous_;
};

// For tests: while an instance lives, safe writes create their temporary file under its name at
// once, as they do on a file system without unnamed files.
class WithoutUnnamedTemporaryFiles {
public:
    WithoutUnnamedTemporaryFiles();
    ~WithoutUnnamedTemporaryFiles();
    WithoutUnnamedTemporaryFiles(const WithoutUnnamedTemporaryFiles&) = delete;
    WithoutUnnamedTemporaryFiles& operator=(const WithoutUnnamedTemporaryFiles&) = delete;

private:
    bool previous_;
};

// For tests: while an instance lives, safe writes find no /proc, as in a container or a chroot
// that does not mount it: an unnamed file cannot be given a name through /proc/self/fd.
class WithoutProcFileSystem {
public:
    WithoutProcFileSystem();
    ~WithoutProcFileSystem();
    WithoutProcFileSystem(const WithoutProcFileSystem&) = delete;
    WithoutProcFileSystem& operator=(const WithoutProcFileSystem&) = delete;

private:
    const char* previous_;
};

// For tests: while an instance lives, a write waits at most `longest` for the folder's lock (when
// it creates a named temporary file and before its rename).
class FolderLockWait {
public:
    explicit FolderLockWait(std::chrono::milliseconds longest);
    ~FolderLockWait();
    FolderLockWait(const FolderLockWait&) = delete;
    FolderLockWait& operator=(const FolderLockWait&) = delete;

private:
    std::chrono::milliseconds previous_;
};

} // namespace platform
