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
    return {step, named + " kann nicht " + verb + " werden: " + std::strerror(error), {}};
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

void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool existsAsOtherThanRegularFile(const std::filesystem::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Whether what stands in the place of `file` now is what the write expects there.
bool findsExpected(const std::filesystem::path& file, const ExpectedTarget& expected) {
    const VersionState state = compareWithVersion(file, expected.version.value_or(FileStamp{}));
    return state == VersionState::Gone || (expected.version && state == VersionState::Same);
}

// What a write may find in its target's place.
struct Rules {
    const ExpectedTarget* expected;
    TargetName name;
};

std::string notUsersOwnFile(const std::string& named) {
    return named + " wird nicht ersetzt: An ihrer Stelle steht keine eigene Datei des Benutzers";
}

// Renames the complete temporary file over `file` under the folder's lock, after the compare that
// `expected` asks for and the look at what the name holds.
WriteResult placeUnderLock(TemporaryFile& temporary, const std::filesystem::path& file,
                           const std::string& named, const Rules& rules) {
    const FolderLock renaming(folderOf(file), LOCK_EX, seams::folderLockWait());
    if (rules.expected && renaming.heldByAnother()) {
        return {WriteStep::Lock, fileBeingSavedMessage(file), {}};
    }
    if (rules.expected && !findsExpected(file, *rules.expected)) {
        return {WriteStep::Compare,
                named + " wurde nicht gespeichert: " + file.string() +
                    " ist inzwischen eine andere Datei als die erwartete",
                {}};
    }
    if (rules.name == TargetName::UsersOwnFileOnly && !nameIsFreeOrUsersOwnFile(file)) {
        return {WriteStep::Compare, notUsersOwnFile(named), {}};
    }
    seams::reach(WriteMoment::RenameLocked);
    if (!temporary.replace(file)) {
        return failure(WriteStep::Rename, named, "ersetzt", errno);
    }
    return {};
}

// Writes the bytes into the temporary file, flushes them and puts the file in the place of `file`.
// `namingRefused` is set when an unnamed temporary file could not be given its name.
WriteResult fillAndPlace(TemporaryFile& temporary, const std::filesystem::path& file,
                         const std::string& named, std::string_view bytes, const Rules& rules,
                         bool& namingRefused) {
    const std::size_t half = bytes.size() / 2;
    if (seams::injectedWriteFailure() == WriteStep::Write) {
        return failure(WriteStep::Write, named, "geschrieben", ENOSPC);
    }
    if (!writeAll(temporary.fd(), bytes.substr(0, half))) {
        return failure(WriteStep::Write, named, "geschrieben", errno);
    }
    seams::reach(WriteMoment::HalfWritten);
    if (!writeAll(temporary.fd(), bytes.substr(half))) {
        return failure(WriteStep::Write, named, "geschrieben", errno);
    }
    if (seams::injectedWriteFailure() == WriteStep::Flush) {
        return failure(WriteStep::Flush, named, "gesichert", EIO);
    }
    if (::fsync(temporary.fd()) != 0) {
        return failure(WriteStep::Flush, named, "gesichert", errno);
    }
    seams::reach(WriteMoment::Flushed);
    const bool wasNamed = temporary.named();
    if (!temporary.giveName(file)) {
        namingRefused = !wasNamed;
        return failure(WriteStep::Rename, named, "ersetzt", errno);
    }
    seams::reach(WriteMoment::Named);
    keepAttributes(temporary.fd(), file);
    seams::reach(WriteMoment::BeforeRename);
    if (seams::injectedWriteFailure() == WriteStep::Rename) {
        return failure(WriteStep::Rename, named, "ersetzt", EXDEV);
    }
    WriteResult placed = placeUnderLock(temporary, file, named, rules);
    if (!placed.ok()) {
        return placed;
    }
    seams::reach(WriteMoment::AfterRename);
    syncDirectory(folderOf(file));
    struct stat st {};
    if (::fstat(temporary.fd(), &st) == 0) {
        placed.written = stampOf(st, contentHash(bytes));
    }
    return placed;
}

// One try of a write: a fresh temporary file (unnamed while `unnamed` is set and the file system
// allows it), filled, flushed and put in the place of `file`.
WriteResult writeThrough(const std::filesystem::path& file, const std::string& named, std::string_view bytes,
                         const Rules& rules, bool unnamed, bool& namingRefused) {
    TemporaryFile temporary;
    if (!temporary.create(file, unnamed)) {
        return failure(WriteStep::Open, named, "angelegt", errno);
    }
    seams::reach(WriteMoment::TemporaryCreated);
    return fillAndPlace(temporary, file, named, bytes, rules, namingRefused);
}

} // namespace

WriteResult writeFileSafely(const std::filesystem::path& target, std::string_view bytes,
                            const ExpectedTarget* expected, TargetName name) {
    const std::string named = "Die Datei " + target.string();
    const std::optional<std::filesystem::path> file =
        name == TargetName::UsersOwnFileOnly ? target : finalTarget(target);
    if (!file) {
        return failure(WriteStep::Open, named, "angelegt", ELOOP);
    }
    if (seams::injectedWriteFailure() == WriteStep::Open) {
        return failure(WriteStep::Open, named, "angelegt", EACCES);
    }
    if (name == TargetName::UsersOwnFileOnly && !nameIsFreeOrUsersOwnFile(*file)) {
        return {WriteStep::Open, notUsersOwnFile(named), {}};
    }
    if (existsAsOtherThanRegularFile(*file)) {
        // A folder, a FIFO or a device (perhaps behind a link) is never replaced by a file.
        return {WriteStep::Open,
                named + " kann nicht ersetzt werden: " + file->string() + " ist keine gewöhnliche Datei",
                {}};
    }
    if (const int refusal = refusalToReplace(*file); refusal != 0) {
        return failure(WriteStep::Open, named, "ersetzt", refusal);
    }
    removeStaleTemporaryFiles(*file);
    bool namingRefused = false;
    const Rules rules{expected, name};
    WriteResult result =
        writeThrough(*file, named, bytes, rules, seams::unnamedTemporaryFiles(), namingRefused);
    if (namingRefused) {
        // The system would not link the complete unnamed file into the folder (a sandbox that
        // refuses links through /proc, a file system without such links): the same write again
        // through a file that has its name from the start.
        result = writeThrough(*file, named, bytes, rules, false, namingRefused);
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

std::string fileBeingSavedMessage(const std::filesystem::path& file) {
    return "In einem anderen Fenster von Kalventorianum wird gerade die Datei \"" + file.string() +
           "\" gespeichert.\nBitte warten Sie, bis dies abgeschlossen ist, und versuchen Sie es dann "
           "noch einmal.";
}

} // namespace platform
