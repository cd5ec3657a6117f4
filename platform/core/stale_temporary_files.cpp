#include "platform/core/stale_temporary_files.h"

#include "platform/core/folder_lock.h"
#include "platform/core/temporary_file.h"
#include "platform/core/testing/write_seams.h"

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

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
    if (isTheFileSeen(fd, seen) && tryLock(fd, LOCK_EX) == LockTry::Locked) {
        seams::reach(WriteMoment::LeftoverLocked);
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

} // namespace

void removeStaleTemporaryFiles(const std::filesystem::path& target) {
    const std::optional<std::filesystem::path> file = finalTarget(target);
    if (!file) {
        return;
    }
    const OpenFolder folder(folderOf(*file));
    removeStaleTemporaryFilesIn(folder.fd(), file->filename().string());
}

void removeStaleTemporaryFilesIn(int folder, const std::string& name) {
    if (name.empty()) {
        return;
    }
    // While another write creates its temporary file, its leftovers wait for the next write.
    const FolderLock removing(folder, LOCK_EX, std::chrono::steady_clock::now());
    if (!removing.locked()) {
        return;
    }
    const std::string prefix = temporaryPrefix(folder, name);
    for (const std::string& leftover : leftoverNamesIn(folder, prefix)) {
        removeIfStale(folder, leftover.c_str());
    }
}

} // namespace platform
