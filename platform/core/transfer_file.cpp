#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "platform/core/folder_lock.h"
#include "platform/core/safe_file.h"
#include "platform/core/stale_temporary_files.h"
#include "platform/core/testing/transfer_file_seams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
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
// (another user's, owner-only): the system's list of locks names it (`locksListNames`). When that
// list cannot be read, the file counts as held, so that nobody is told to remove a file a run may
// be using.
bool lockedBySomeone(const struct stat& st) {
    std::ifstream list("/proc/locks");
    if (!list) {
        return true;
    }
    const std::string locks((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    return locksListNames(locks, static_cast<std::uint64_t>(st.st_ino));
}

std::string userName(uid_t uid) {
    const std::optional<UserEntry> user = userDatabaseEntry(uid);
    return user && !user->name.empty() ? user->name : std::to_string(uid);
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

// Whether two looks saw the same version of one file: the same file, not replaced by a new one that
// was given the number of a removed one (its change time would differ).
bool sameVersion(const struct stat& a, const struct stat& b) {
    return sameFile(a, b) && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// One look at what stands under the name, without following a link. Nothing: it may be a
// leftover, a regular file with this one name whose lock is free, seen as `seen`; when this user
// could open it, `fd` holds it open (unlocked), otherwise (another user's, owner-only) no process
// holds a lock on it. Gone: nothing stands there any more (also a file that lost its last name
// while it was being opened: the run that held it has ended its claim). InUse: a run holds it.
// Refused, with `message`: anything else.
std::optional<Found> lookAt(const std::filesystem::path& file, struct stat& seen, int& fd,
                            std::string& message) {
    fd = -1;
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
    const int opened = openToTestTheLock(AT_FDCWD, file.c_str());
    if (opened < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return Found::Gone;
        }
        if (seen.st_uid != ::geteuid() && notAllowed(error)) {
            // Another user's file, owner-only as every claim makes it: a run of that user may hold it.
            if (lockedBySomeone(seen)) {
                return Found::InUse;
            }
            return std::nullopt;
        }
        message = refusal(file, error);
        return Found::Refused;
    }
    struct stat now {};
    Found found = Found::Gone;
    if (::fstat(opened, &now) != 0 || !sameFile(seen, now) || now.st_nlink == 0) {
        found = Found::Gone; // another file took the name, or the file lost it meanwhile: look again
    } else if (!mayBeALeftover(now)) {
        message = anotherName(file);
        found = Found::Refused;
    } else if (const LockTry tried = tryLock(opened, LOCK_EX); tried == LockTry::HeldByAnother) {
        found = Found::InUse;
    } else if (tried == LockTry::NoLocks) {
        message = refusal(file, errno);
        found = Found::Refused;
    } else {
        ::flock(opened, LOCK_UN); // free again for a run that has just created it
        seen = now;
        fd = opened;
        return std::nullopt;
    }
    ::close(opened);
    return found;
}

// Looks at what stands under the name and removes it when it is a leftover, a file it found
// unlocked at two looks a few milliseconds apart: a run creates its file before it locks it, and
// between the two a single look would take it for a leftover. A leftover goes only while its name
// still leads to the file found, and while this process holds its lock. Another user's leftover
// that this user may not open or remove is refused with a message that names who may remove it.
Found removeLeftover(const std::filesystem::path& file, std::string& message) {
    struct stat first {};
    int fd = -1;
    if (const std::optional<Found> atFirst = lookAt(file, first, fd, message)) {
        return *atFirst;
    }
    seams::betweenLeftoverLooks();
    if (fd < 0) {
        // Another user's file, looked at by its name and the system's list of locks only.
        struct stat second {};
        int none = -1;
        if (const std::optional<Found> atSecond = lookAt(file, second, none, message)) {
            return *atSecond;
        }
        if (none >= 0) {
            ::close(none); // it may be opened now: another file, or not the same
            return Found::Gone;
        }
        if (!sameVersion(first, second)) {
            return Found::Gone; // another file took the name: look again
        }
        message = othersLeftover(file, second.st_uid);
        return Found::Refused;
    }
    struct stat now {};
    Found found = Found::Gone;
    if (::fstat(fd, &now) != 0 || now.st_nlink == 0) {
        found = Found::Gone; // no name left: its run ended its claim; look again
    } else if (!mayBeALeftover(now)) {
        message = anotherName(file);
        found = Found::Refused;
    } else if (!nameLeadsTo(file, fd)) {
        found = Found::Gone; // another file took the name: look again
    } else if (const LockTry tried = tryLock(fd, LOCK_EX); tried == LockTry::HeldByAnother) {
        found = Found::InUse; // the run that created it holds it now
    } else if (tried == LockTry::NoLocks) {
        message = refusal(file, errno);
        found = Found::Refused;
    } else if (const int error = removeWhileNamed(file, fd); error != 0) {
        // A leftover this user may not remove: in a folder not theirs to write, or another user's
        // in a sticky folder, where only its owner may remove it.
        const bool others = now.st_uid != ::geteuid();
        message = others && notAllowed(error) ? othersLeftover(file, now.st_uid) : refusal(file, error);
        found = Found::Refused;
    }
    ::close(fd);
    return found;
}

} // namespace

bool locksListNames(std::string_view locks, std::uint64_t inode) {
    // A line: "1: FLOCK  ADVISORY  WRITE 1234 00:2f:5678 0 EOF"; a blocked request has "->" after
    // its number. The file is the field of two hexadecimal numbers and a decimal one.
    std::istringstream lines{std::string(locks)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            const std::size_t second = word.rfind(':');
            const std::size_t first =
                second == std::string::npos ? std::string::npos : word.rfind(':', second - 1);
            if (first == std::string::npos || first == 0 || second == first + 1 ||
                second + 1 == word.size()) {
                continue;
            }
            const std::string number = word.substr(second + 1);
            if (number.find_first_not_of("0123456789") == std::string::npos &&
                number == std::to_string(inode)) {
                return true;
            }
        }
    }
    return false;
}

std::filesystem::path transferFile() {
    const std::optional<std::filesystem::path> dir = writableProgramDirectory();
    return dir ? *dir / kTransferFileName : std::filesystem::path();
}

std::string transferFileNotWrittenMessage(const std::filesystem::path& file, const std::string& reason) {
    return "Die Übergabedatei " + (file.empty() ? std::string(kTransferFileName) : file.string()) +
           " konnte nicht geschrieben werden. Die Module wurden nicht aufgerufen.\n" + reason;
}

void removeStaleTransferFile() {
    // A run writes it in the program directory while it may write there, otherwise in the per-user
    // directory; a run of another installation, or of the same one before its folder's rights
    // changed, may have left it in either.
    std::vector<std::filesystem::path> places = {programDirectory()};
    if (const std::optional<std::filesystem::path> user = userDirectory(); user && *user != places.front()) {
        places.push_back(*user);
    }
    for (const std::filesystem::path& place : places) {
        const std::filesystem::path file = place / kTransferFileName;
        removeStaleTemporaryFiles(file);
        std::string message;
        removeLeftover(file, message);
    }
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

TransferOutcome callWithTransferFile(const std::filesystem::path& file,
                                     const std::function<void()>& whileClaimed,
                                     const std::function<std::string()>& content,
                                     const std::function<void()>& call) {
    TransferOutcome outcome;
    TransferFileClaim claim(file);
    if (claim.inUse()) {
        outcome.step = TransferOutcome::InUse;
        return outcome;
    }
    if (!claim.claimed()) {
        outcome.message = claim.message();
        return outcome;
    }
    if (whileClaimed) {
        whileClaimed();
    }
    if (!claim.write(content())) {
        outcome.step = TransferOutcome::NotWritten;
        outcome.message = claim.message();
        return outcome;
    }
    call();
    outcome.step = TransferOutcome::Called;
    return outcome;
}

} // namespace platform
