/*
 * Checks whether a file may be replaced and carries its group, owner and permission bits over to
 * the file that takes its place.
 */
#include "platform/core/file_attributes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool isUsersOwnFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

bool nameIsFreeOrUsersOwnFile(int folder, const char* name) {
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    return isUsersOwnFile(st);
}

int refusalToReplace(int folder, const char* name) {
    struct stat st {};
    if (::fstatat(folder, name, &st, 0) != 0) {
        return 0;
    }
    // Tested before the access check, which would let root through.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return EACCES;
    }
    return ::faccessat(folder, name, W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

void keepAttributes(int fd, int folder, const char* name) {
    struct stat previous {};
    struct stat mine {};
    if (::fstatat(folder, name, &previous, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(previous.st_mode) ||
        ::fstat(fd, &mine) != 0) {
        return;
    }
    // `mine.st_gid` follows the group the file really has, since the mode below depends on it.
    // When owner and group cannot be set together, the group is tried alone.
    if (previous.st_uid != mine.st_uid && ::fchown(fd, previous.st_uid, previous.st_gid) == 0) {
        mine.st_gid = previous.st_gid;
    }
    if (previous.st_gid != mine.st_gid && ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid) == 0) {
        mine.st_gid = previous.st_gid;
    }
    mode_t mode = previous.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    if (mine.st_gid != previous.st_gid) {
        // With the group lost, 0664 becomes 0644 and 0640 becomes 0600.
        const mode_t both = (mode >> 3) & mode & S_IRWXO;
        mode = (mode & S_IRWXU) | (both << 3) | both;
    }
    ::fchmod(fd, mode);
}

} // namespace platform
