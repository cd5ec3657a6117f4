#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "platform/core/safe_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Tries of a claim: each one either creates the file or finds one there (removing it when it is a
// leftover). More than one try is needed only while other runs create and remove it meanwhile.
constexpr int kClaimAttempts = 8;

// What stood under the name.
enum class Found { Gone, InUse, Refused };

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still leads to the open file (a link is never followed).
bool nameLeadsTo(const std::filesystem::path& file, int fd) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(file.c_str(), &named) == 0 && ::fstat(fd, &opened) == 0 && sameFile(named, opened);
}

// Removes the file under the name while its name still leads to the file `fd` holds locked:
// another run removes a file only while it holds its lock, and a new file gets that name only
// once the old one has gone. The error of a removal that failed; 0 otherwise.
int removeWhileNamed(const std::filesystem::path& file, int fd) {
    if (nameLeadsTo(file, fd) && ::unlink(file.c_str()) != 0 && errno != ENOENT) {
        return errno;
    }
    return 0;
}

// Looks at what stands under the name without following a link and removes it when it is a
// leftover: a regular file whose lock is free. Gone: nothing stands there any more, or not the
// file that was looked at; InUse: another run holds it; Refused (with `error`): anything else, or
// a leftover that cannot be removed.
Found removeLeftover(const std::filesystem::path& file, int& error) {
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0) {
        error = errno;
        return errno == ENOENT ? Found::Gone : Found::Refused;
    }
    if (!S_ISREG(named.st_mode)) {
        error = 0; // a link, a folder, a FIFO, a device: never opened
        return Found::Refused;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return errno == ENOENT ? Found::Gone : Found::Refused;
    }
    struct stat opened {};
    Found found = Found::Gone;
    if (::fstat(fd, &opened) != 0 || !sameFile(named, opened)) {
        found = Found::Gone; // another file took the name meanwhile: look again
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        found = errno == EWOULDBLOCK ? Found::InUse : Found::Refused;
    } else if ((error = removeWhileNamed(file, fd)) != 0) {
        found = Found::Refused; // a leftover this user may not remove
    }
    ::close(fd);
    return found;
}

std::string refusal(const std::filesystem::path& file, int error) {
    const std::string named = "Die Datei " + file.string() + " kann nicht angelegt werden: ";
    return error != 0 ? named + std::strerror(error)
                      : named + "an ihrer Stelle steht keine gewöhnliche Datei";
}

} // namespace

std::filesystem::path transferFile() {
    return writableProgramDirectory() / kTransferFileName;
}

void removeStaleTransferFile() {
    const std::filesystem::path file = transferFile();
    removeStaleTemporaryFiles(file);
    int error = 0;
    removeLeftover(file, error);
}

TransferFileClaim::TransferFileClaim(std::filesystem::path file) : file_(std::move(file)) {
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                              S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            // Until the lock is held, another run may take the new file for a leftover and remove
            // it: then the claim begins again.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                if (nameLeadsTo(file_, fd)) {
                    fd_ = fd;
                    return;
                }
            } else if (errno != EWOULDBLOCK) { // a file system without locks
                message_ =
                    "Die Datei " + file_.string() + " kann nicht gesperrt werden: " + std::strerror(errno);
                removeWhileNamed(file_, fd);
                ::close(fd);
                return;
            }
            ::close(fd);
            continue;
        }
        if (errno != EEXIST) {
            message_ = refusal(file_, errno);
            return;
        }
        int error = 0;
        switch (removeLeftover(file_, error)) {
        case Found::Gone:
            continue;
        case Found::InUse:
            inUse_ = true;
            return;
        case Found::Refused:
            message_ = refusal(file_, error);
            return;
        }
    }
    // Other runs kept creating the file meanwhile.
    inUse_ = true;
}

TransferFileClaim::~TransferFileClaim() {
    if (fd_ >= 0) {
        removeWhileNamed(file_, fd_);
        ::close(fd_);
    }
}

bool TransferFileClaim::write(std::string_view bytes) {
    if (fd_ < 0) {
        return false;
    }
    const WriteResult result = writeAllAndFlush(fd_, bytes, "Die Datei " + file_.string());
    message_ = result.message;
    return result.ok();
}

} // namespace platform
