#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "platform/core/folder_lock.h"
#include "platform/core/safe_file.h"
#include "platform/core/stale_temporary_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// A leftover of a run is a regular file with this one name: a file with more is another name of a
// file elsewhere (a hard link someone made), and neither its content nor its name is the run's.
bool mayBeALeftover(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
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

// Whether some process holds a lock on the file, for a file this user cannot open to test it
// (another user's, owner-only): the system's list of locks names the file by its device and inode.
// When that list cannot be read, the file counts as held, so that nobody is told to remove a file a
// run may be using.
bool lockedBySomeone(const struct stat& st) {
    std::ifstream locks("/proc/locks");
    if (!locks) {
        return true;
    }
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            if (word == wanted) {
                return true;
            }
        }
    }
    return false;
}

std::string userName(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->pw_name;
    }
    return std::to_string(uid);
}

std::string fileNamed(const std::filesystem::path& file) {
    return "Die Datei " + file.string();
}

std::string refusal(const std::filesystem::path& file, int error) {
    return fileNamed(file) + " kann nicht angelegt werden: " + std::strerror(error);
}

std::string notARegularFile(const std::filesystem::path& file) {
    return fileNamed(file) +
           " kann nicht angelegt werden: An ihrer Stelle steht keine gewöhnliche Datei, sondern etwa eine "
           "Verknüpfung oder ein Ordner. Sie bleibt unberührt. Bitte entfernen Sie sie und versuchen Sie es "
           "dann noch einmal.";
}

std::string anotherName(const std::filesystem::path& file) {
    return fileNamed(file) +
           " kann nicht angelegt werden: an ihrer Stelle steht eine Datei, die noch unter einem weiteren "
           "Namen verzeichnet ist (eine harte Verknüpfung). Sie ist kein Rest eines früheren Aufrufs und "
           "bleibt unberührt. Bitte entfernen Sie diesen Namen (die Datei bleibt unter dem anderen "
           "erhalten) und versuchen Sie es dann noch einmal.";
}

// A leftover of another user that this user may not remove (nor, perhaps, open): it holds that
// user's declaration in plain text.
std::string othersLeftover(const std::filesystem::path& file, uid_t owner) {
    return fileNamed(file) + " ist von einem abgebrochenen Aufruf des Benutzers \"" + userName(owner) +
           "\" übrig geblieben und kann nur von diesem Benutzer oder vom Administrator entfernt werden "
           "(sie verschwindet auch, sobald dieser Benutzer Kalventorianum wieder startet). Bis dahin kann "
           "die Steuererklärung nicht übergeben werden.";
}

bool notAllowed(int error) {
    return error == EACCES || error == EPERM;
}

// Looks at what stands under the name without following a link and removes it when it is a
// leftover: a regular file with one name whose lock is free. Gone: nothing stands there any more,
// or not the file that was looked at; InUse: a run holds it; Refused (with `message`): anything
// else, or a leftover that cannot be removed.
Found removeLeftover(const std::filesystem::path& file, std::string& message) {
    struct stat seen {};
    if (::lstat(file.c_str(), &seen) != 0) {
        if (errno == ENOENT) {
            return Found::Gone;
        }
        message = refusal(file, errno);
        return Found::Refused;
    }
    if (!S_ISREG(seen.st_mode)) {
        message = notARegularFile(file); // a link, a folder, a FIFO, a device: never opened
        return Found::Refused;
    }
    if (!mayBeALeftover(seen)) {
        message = anotherName(file);
        return Found::Refused;
    }
    const bool others = seen.st_uid != ::geteuid();
    const int fd = openToTestTheLock(AT_FDCWD, file.c_str());
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return Found::Gone;
        }
        if (others && notAllowed(error)) {
            // Another user's file, owner-only as every claim makes it: a run of that user may hold it.
            if (lockedBySomeone(seen)) {
                return Found::InUse;
            }
            message = othersLeftover(file, seen.st_uid);
        } else {
            message = refusal(file, error);
        }
        return Found::Refused;
    }
    struct stat opened {};
    Found found = Found::Gone;
    if (::fstat(fd, &opened) != 0 || !sameFile(seen, opened)) {
        found = Found::Gone; // another file took the name meanwhile: look again
    } else if (!mayBeALeftover(opened)) {
        message = anotherName(file);
        found = Found::Refused;
    } else if (const LockTry tried = tryLock(fd, LOCK_EX); tried != LockTry::Locked) {
        if (tried == LockTry::HeldByAnother) {
            found = Found::InUse;
        } else {
            message = refusal(file, errno);
            found = Found::Refused;
        }
    } else if (const int error = removeWhileNamed(file, fd); error != 0) {
        // A leftover this user may not remove: in a folder not theirs to write, or another user's
        // in a sticky folder, where only its owner may remove it.
        message = others && notAllowed(error) ? othersLeftover(file, seen.st_uid) : refusal(file, error);
        found = Found::Refused;
    }
    ::close(fd);
    return found;
}

} // namespace

std::filesystem::path transferFile() {
    const std::optional<std::filesystem::path> dir = writableProgramDirectory();
    return dir ? *dir / kTransferFileName : std::filesystem::path();
}

std::string transferFileNotWrittenMessage(const std::filesystem::path& file, const std::string& reason) {
    return "Die Übergabedatei " + (file.empty() ? std::string(kTransferFileName) : file.string()) +
           " konnte nicht geschrieben werden. Die Module wurden nicht aufgerufen.\n" + reason;
}

void removeStaleTransferFile() {
    const std::filesystem::path file = transferFile();
    if (file.empty()) {
        return;
    }
    removeStaleTemporaryFiles(file);
    std::string message;
    removeLeftover(file, message);
}

TransferFileClaim::TransferFileClaim(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) {
        message_ = noPrivateFolderMessage();
        return;
    }
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                              S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            // Until the lock is held, another run may take the new file for a leftover and remove
            // it: then the claim begins again.
            const LockTry tried = tryLock(fd, LOCK_EX);
            if (tried == LockTry::Locked) {
                if (nameLeadsTo(file_, fd)) {
                    fd_ = fd;
                    return;
                }
            } else if (tried == LockTry::NoLocks) {
                message_ = fileNamed(file_) + " kann nicht gesperrt werden: " + std::strerror(errno);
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
        switch (removeLeftover(file_, message_)) {
        case Found::Gone:
            continue;
        case Found::InUse:
            inUse_ = true;
            return;
        case Found::Refused:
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
    const WriteResult result = writeAllAndFlush(fd_, bytes, fileNamed(file_));
    message_ = result.message;
    return result.ok();
}

} // namespace platform
