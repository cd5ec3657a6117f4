#include "platform/core/safe_file.h"

#include "platform/core/file_attributes.h"
#include "platform/core/folder_lock.h"
#include "platform/core/stale_temporary_files.h"
#include "platform/core/temporary_file.h"
#include "platform/core/testing/write_seams.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

WriteResult failure(WriteStep step, const std::string& named, const char* verb, int error) {
    return {step, named + " kann nicht " + verb + " werden: " + std::strerror(error), {}, {}};
}

// Writes all bytes; false, with errno set, when the system takes no more of them. A write cut short
// (at the file-size limit, on a full disk) is tried on with the rest, which then fails with the
// reason (EFBIG, ENOSPC); one that takes nothing without a reason counts as an error of the device.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// One write's target: the file it replaces (the end of the target's links, or the target itself
// where only the user's own file may be replaced), its name in its folder, the folder held open,
// the moment until which the write may wait for the folder's lock, which file it may replace, and
// the start of every message ("Die Datei <target>").
struct Target {
    std::filesystem::path file;
    std::string name;
    int folder = -1;
    FolderLock::Deadline deadline;
    TargetName rule = TargetName::FollowLinks;
    std::string named;
};

std::string notUsersOwnFile(const std::string& named) {
    return named + " wird nicht ersetzt: An ihrer Stelle steht keine eigene Datei des Benutzers";
}

bool refusesWhatStandsThere(const Target& target) {
    return target.rule == TargetName::UsersOwnFileOnly &&
           !nameIsFreeOrUsersOwnFile(target.folder, target.name.c_str());
}

// Whether the user may not create a file in the folder: no right to write it, or a file system
// mounted read-only.
bool folderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// A folder that takes no new file: a file in it can be saved only elsewhere, since the safe save
// makes its file anew beside the old one.
WriteResult folderRefused(const Target& target, int error) {
    return {WriteStep::Open,
            target.named + " kann nicht gespeichert werden: Im Ordner \"" + folderOf(target.file).string() +
                "\" kann keine neue Datei angelegt werden (" + std::strerror(error) +
                "). Gespeichert wird über eine neue Datei in diesem Ordner, die dann an die Stelle der "
                "alten tritt. Mit \"Speichern unter\" können Sie in einem anderen Ordner speichern.",
            {},
            {}};
}

// Renames the complete temporary file over the target under the folder's lock, after the compare
// that `expected` asks for. Without the lock by the deadline nothing is renamed.
WriteResult placeUnderLock(TemporaryFile& temporary, const Target& target, const ExpectedTarget* expected) {
    const FolderLock renaming(target.folder, LOCK_EX, target.deadline);
    if (renaming.heldByAnother()) {
        return {WriteStep::Lock, folderLockedMessage(target.file), {}, {}};
    }
    if (expected) {
        VersionLook look =
            lookAtVersion(target.folder, target.name.c_str(), expected->version, ContentRead::Always);
        if (look.state != VersionState::Gone && !(expected->version && look.state == VersionState::Same)) {
            return {WriteStep::Compare,
                    target.named + " wurde nicht gespeichert: " + target.file.string() +
                        " ist inzwischen eine andere Datei als die erwartete",
                    {},
                    std::move(look.now)};
        }
    }
    if (refusesWhatStandsThere(target)) {
        return {WriteStep::Compare, notUsersOwnFile(target.named), {}, {}};
    }
    seams::reach(WriteMoment::RenameLocked);
    if (!temporary.replace()) {
        return failure(WriteStep::Rename, target.named, "ersetzt", errno);
    }
    return {};
}

// Writes the bytes into the temporary file, flushes them and puts the file in the target's place.
// `namingRefused` is set when an unnamed temporary file could not be given its name.
WriteResult fillAndPlace(TemporaryFile& temporary, const Target& target, std::string_view bytes,
                         const ExpectedTarget* expected, bool& namingRefused) {
    const std::size_t half = bytes.size() / 2;
    if (seams::injectedWriteFailure() == WriteStep::Write) {
        return failure(WriteStep::Write, target.named, "geschrieben", ENOSPC);
    }
    if (!writeAll(temporary.fd(), bytes.substr(0, half))) {
        return failure(WriteStep::Write, target.named, "geschrieben", errno);
    }
    seams::reach(WriteMoment::HalfWritten);
    if (WriteResult rest = writeAllAndFlush(temporary.fd(), bytes.substr(half), target.named); !rest.ok()) {
        return rest;
    }
    seams::reach(WriteMoment::Flushed);
    const bool wasNamed = temporary.named();
    if (!temporary.giveName()) {
        namingRefused = !wasNamed;
        return failure(WriteStep::Rename, target.named, "ersetzt", errno);
    }
    seams::reach(WriteMoment::Named);
    keepAttributes(temporary.fd(), target.folder, target.name.c_str());
    seams::reach(WriteMoment::BeforeRename);
    if (seams::injectedWriteFailure() == WriteStep::Rename) {
        return failure(WriteStep::Rename, target.named, "ersetzt", EXDEV);
    }
    WriteResult placed = placeUnderLock(temporary, target, expected);
    if (!placed.ok()) {
        return placed;
    }
    seams::reach(WriteMoment::AfterRename);
    ::fsync(target.folder); // a folder held only to be reached cannot be flushed: then it is not
    struct stat st {};
    if (::fstat(temporary.fd(), &st) == 0) {
        placed.written = stampOf(st, contentHash(bytes));
    }
    return placed;
}

// One try of a write: a fresh temporary file (unnamed while `unnamed` is set and the file system
// allows it), filled, flushed and put in the target's place.
WriteResult writeThrough(const Target& target, std::string_view bytes, const ExpectedTarget* expected,
                         bool unnamed, bool& namingRefused) {
    TemporaryFile temporary(target.folder, target.name);
    if (!temporary.create(unnamed, target.deadline)) {
        const int error = errno;
        return folderRefuses(error) ? folderRefused(target, error)
                                    : failure(WriteStep::Open, target.named, "angelegt", error);
    }
    seams::reach(WriteMoment::TemporaryCreated);
    return fillAndPlace(temporary, target, bytes, expected, namingRefused);
}

} // namespace

WriteResult writeFileSafely(const std::filesystem::path& path, std::string_view bytes,
                            const ExpectedTarget* expected, TargetName name) {
    Target target;
    target.named = "Die Datei " + path.string();
    target.rule = name;
    const std::optional<std::filesystem::path> file =
        name == TargetName::UsersOwnFileOnly ? path : finalTarget(path);
    if (!file) {
        return failure(WriteStep::Open, target.named, "angelegt", ELOOP);
    }
    target.file = *file;
    target.name = file->filename().string();
    if (seams::injectedWriteFailure() == WriteStep::Open) {
        return failure(WriteStep::Open, target.named, "angelegt", EACCES);
    }
    const OpenFolder folder(folderOf(*file));
    if (folder.fd() < 0) {
        return failure(WriteStep::Open, target.named, "angelegt", errno);
    }
    target.folder = folder.fd();
    if (refusesWhatStandsThere(target)) {
        return {WriteStep::Open, notUsersOwnFile(target.named), {}, {}};
    }
    struct stat st {};
    if (::fstatat(target.folder, target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(st.st_mode)) {
        // A folder, a FIFO or a device (perhaps behind a link) is never replaced by a file.
        return {WriteStep::Open,
                target.named + " kann nicht ersetzt werden: " + file->string() +
                    " ist keine gewöhnliche Datei",
                {},
                {}};
    }
    if (const int refusal = refusalToReplace(target.folder, target.name.c_str()); refusal != 0) {
        return failure(WriteStep::Open, target.named, "ersetzt", refusal);
    }
    removeStaleTemporaryFilesIn(target.folder, target.name);
    // One wait for the folder's lock, however often the write asks for it.
    target.deadline = std::chrono::steady_clock::now() + seams::folderLockWait();
    bool namingRefused = false;
    WriteResult result = writeThrough(target, bytes, expected, seams::unnamedTemporaryFiles(), namingRefused);
    if (namingRefused) {
        // The system would not link the complete unnamed file into the folder (a sandbox that
        // refuses links through /proc, a file system without such links): the same write again
        // through a file that has its name from the start.
        result = writeThrough(target, bytes, expected, false, namingRefused);
    }
    return result;
}

WriteResult writeAllAndFlush(int fd, std::string_view bytes, const std::string& named) {
    if (seams::injectedWriteFailure() == WriteStep::Write) {
        return failure(WriteStep::Write, named, "geschrieben", ENOSPC);
    }
    if (!writeAll(fd, bytes)) {
        return failure(WriteStep::Write, named, "geschrieben", errno);
    }
    if (seams::injectedWriteFailure() == WriteStep::Flush) {
        return failure(WriteStep::Flush, named, "gesichert", EIO);
    }
    if (::fsync(fd) != 0) {
        return failure(WriteStep::Flush, named, "gesichert", errno);
    }
    return {};
}

void ignoreFileSizeLimitSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

std::string folderLockedMessage(const std::filesystem::path& file) {
    return "Die Datei \"" + file.string() + "\" wurde nicht gespeichert: Der Ordner \"" +
           folderOf(file).string() +
           "\" ist seit einigen Sekunden gesperrt, etwa weil gerade eine Datei darin gespeichert wird (in "
           "einem anderen Fenster von Kalventorianum oder von einem anderen Programm).\nBitte versuchen Sie "
           "es in einem Moment noch einmal.";
}

} // namespace platform
