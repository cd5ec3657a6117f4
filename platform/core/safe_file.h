#pragma once

#include "platform/core/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The steps of a safe write; a failure names the step it happened at. `Lock`: the folder's lock was
// not had in time. `Compare`: another file than the one the write expects (`ExpectedTarget`), or
// than it may replace (`TargetName`), stood in the target's place.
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

// What a write tells when it did not get its folder's lock in time (see `writeFileSafely`): anyone
// who may read the folder can hold it, another run of the programs saving there or any other
// program.
std::string folderLockedMessage(const std::filesystem::path& file);

struct WriteResult {
    WriteStep failedAt = WriteStep::None;
    std::string message; // empty on success
    FileStamp written;   // on success: the stamp of the file now in the target's place
    // On a failed compare (`WriteStep::Compare`): the version found in the target's place, looked
    // at under the folder's lock, with the hash of its content where it could be read.
    std::optional<FileStamp> found;

    bool ok() const { return failedAt == WriteStep::None; }
};

// Writes `bytes` to a new owner-only file in the target's folder, flushes it to disk and renames
// it over `target`. On any failure the temporary file is removed and the previous target stays
// exactly as it was. A target that is a symbolic link keeps the link: the file it leads to is
// replaced. A folder, a FIFO or a device is never replaced, nor a file the user may not write
// (the write fails at Open). A file without any write permission counts as one the user may not
// write, also for root, whom the system would let write it. A folder that takes no new file (no
// right to write it, a read-only file system) fails at Open with a message that names the folder
// and the way out, "Speichern unter" another folder. The temporary file is locked before any other
// process can see it, so that a concurrent write of the same target never takes it for a leftover.
// Before writing, the temporary files that killed writes of the same target left behind are
// removed (`removeStaleTemporaryFiles`).
//
// A file that is replaced keeps its permission bits (read, write, execute of owner, group and
// others), its group and, where the process may change it (root), its owner; a new file is the
// user's, owner-only. The temporary file carries them only once all bytes are on the disk, just
// before it takes the target's place; until then it is owner-only. Where the group cannot be kept,
// the group and the others get only what both had, so that nobody may read more than before.
//
// The folder is held open for the whole write, and the temporary file is made, named, renamed and
// removed through it, with names relative to it: every path the system takes can be written,
// however close to the system's limit. The temporary file needs no name until it is complete where
// the file system has unnamed files and /proc is mounted; otherwise it gets its name at once.
// Where the system refuses to name the complete unnamed file, the write is made again through a
// named one. Its name is the target's, shortened where needed, with 23 bytes added, never longer
// than the file system allows: every name the file system takes can be written.
//
// The write waits for the lock of the folder, which anyone who may read the folder can hold, at
// most `kFolderLockWait` all told. Creating a named temporary file holds it shared (see
// `removeStaleTemporaryFiles`); when it is not had in time the file is created without it, and a
// temporary file that a removal of leftovers took away before it was locked is replaced by a fresh
// one. The rename holds it exclusively, so that the writes of all runs into one folder rename one
// after the other; where it is not had by the end of the wait, nothing is written
// (`WriteStep::Lock`, `folderLockedMessage`). A write given `expected` compares, under that lock
// right before its rename, what stands in the target's place (`lookAtVersion`, which reads it
// once): where it finds another file than the one expected, it gives up (`WriteStep::Compare`,
// with the version found). Either way it leaves the target as it found it and removes its
// temporary file. Where the folder has no lock to give (a file system without locks, a folder the
// user may write but not list), the write renames without it, after the compare all the same.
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
