#include "platform/core/file_stamp.h"

#include "platform/core/file_read.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {
namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Whether two stamps name the same file with the same size and modification time.
bool sameFileSizeAndModification(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs;
}

} // namespace

FileStamp stampOf(const struct stat& st, std::uint64_t hash) {
    return {static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim),
            hash};
}

// Eight bytes at a time: each word goes into the state through a multiplication by an odd number
// and a rotation, both of which lose nothing, so that a change within one word always changes the
// hash; the bytes after the last whole word and the length close it, and a final mix spreads every
// bit over the whole hash.
std::uint64_t contentHash(std::string_view bytes) {
    constexpr std::uint64_t kOdd1 = 0x9E3779B185EBCA87u;
    constexpr std::uint64_t kOdd2 = 0xC2B2AE3D27D4EB4Fu;
    const auto mixIn = [](std::uint64_t state, std::uint64_t word) {
        state ^= word * kOdd2;
        return ((state << 31) | (state >> 33)) * kOdd1;
    };
    std::uint64_t hash = 0x27D4EB2F165667C5u;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = mixIn(hash, word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
    hash = mixIn(mixIn(hash, rest), bytes.size());
    hash ^= hash >> 33;
    hash *= kOdd2;
    hash ^= hash >> 29;
    hash *= kOdd1;
    return hash ^ (hash >> 32);
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
    const FileContent content = readWholeFileWithStamp(path);
    if (content.bytes) {
        return content.stamp;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return stampOf(st, 0);
}

VersionLook lookAtVersion(int folder, const char* name, const std::optional<FileStamp>& known,
                          ContentRead read) {
    struct stat st {};
    if (::fstatat(folder, name, &st, 0) != 0) {
        return {errno == ENOENT || errno == ENOTDIR ? VersionState::Gone : VersionState::Changed,
                std::nullopt};
    }
    const FileStamp looked = stampOf(st, 0);
    const auto readNow = [&](VersionState state) {
        const FileContent content = readWholeFileAt(folder, name);
        return VersionLook{state, content.bytes ? content.stamp : looked};
    };
    if (!known || !sameFileSizeAndModification(looked, *known)) {
        return readNow(VersionState::Changed);
    }
    if (known->contentHash == 0) {
        // A version known without its content: the times must tell.
        return looked.changedNs == known->changedNs ? VersionLook{VersionState::Same, looked}
                                                    : readNow(VersionState::Changed);
    }
    if (read == ContentRead::UnlessEveryTimeIsKnown && looked.changedNs == known->changedNs) {
        return {VersionState::Same, known};
    }
    // The times alone do not tell: a new permission or link moves only the change time and leaves
    // the content as it was, while a rewrite whose modification time was set back, or one within
    // the same tick of the file system's clock as the known version, leaves the times and changes
    // the content.
    const FileContent content = readWholeFileAt(folder, name);
    if (!content.bytes) {
        return {VersionState::Changed, looked};
    }
    const bool same =
        sameFileSizeAndModification(content.stamp, *known) && content.stamp.contentHash == known->contentHash;
    return {same ? VersionState::Same : VersionState::Changed, content.stamp};
}

VersionState compareWithVersion(const std::filesystem::path& path, const FileStamp& known) {
    return lookAtVersion(AT_FDCWD, path.c_str(), known, ContentRead::Always).state;
}

} // namespace platform
