#pragma once

#include "platform/core/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The steps of a safe write; a failure names the step it happened at. `Lock` and `Compare` belong
// to a write that expects a certain file in its target's place (`ExpectedTarget`): the folder's
// lock was not had in time, or another file stood there.
enum class WriteStep { None, Open, Write, Flush, Lock, Compare, Rename };

// What a write of a project's own file expects in its target's place: the version this run knows
// or the user agreed to overwrite, or nothing (the file was gone). A target that has gone since is
// written all the same: nothing is lost.
struct ExpectedTarget {
    std::optional<FileStamp> version;
};

// Which file a write replaces under the target's name.
enum class TargetName {
    // The target, or the file at the end of its chain of symbolic links: a link keeps the link.
    FollowLinks,
    // Only the user's own file under that very name (`isUsersOwnFile`), or a new one where nothing
    // stands: anything else there (a link, which is never followed; a second name of a file
    // elsewhere; another user's file; a folder) is left alone. The write then fails at Open, or at
    // Compare when such a thing took the name meanwhile: the name is looked at once more under the
    // folder's lock right before the rename.
    UsersOwnFileOnly,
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
//
// `name` says which file the write may replace (the settings files take only the user's own).
WriteResult writeFileSafely(const std::filesystem::path& target, std::string_view bytes,
                            const ExpectedTarget* expected = nullptr,
                            TargetName name = TargetName::FollowLinks);

// Writes all bytes into an open file and flushes them to the disk, under the failures that tests
// inject at Write and Flush. `named` opens the message of a failure ("Die Datei ..."). For a file
// that is written where it stands, not replaced.
WriteResult writeAllAndFlush(int fd, std::string_view bytes, const std::string& named);

// Lets a write beyond the process's file-size limit (`ulimit -f`, "fsize" of limits.conf) fail
// with EFBIG, reported as any failed write, where the system would otherwise end the process with
// SIGXFSZ and all that was not saved. Both programs call it first thing.
void ignoreFileSizeLimitSignal();

} // namespace platform
