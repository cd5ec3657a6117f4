#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "platform/core/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::filesystem::path transferFile() {
    return writableProgramDirectory() / kTransferFileName;
}

void removeStaleTransferFile() {
    const std::filesystem::path file = transferFile();
    removeStaleTemporaryFiles(file);
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ELOOP) { // a link in its place: the link goes, whatever it points to
            ::unlink(file.c_str());
        }
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(file.c_str());
    }
    ::close(fd);
}

TransferFileHold::TransferFileHold(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_SH | LOCK_NB);
    }
}

TransferFileHold::~TransferFileHold() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace platform
