#include "platform/core/file_stamp.h"

#include "platform/core/file_read.h"

#include <cerrno>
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

// FNV-1a over the bytes.
std::uint64_t contentHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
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

VersionState compareWithVersion(const std::filesystem::path& path, const FileStamp& known) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? VersionState::Gone : VersionState::Changed;
    }
    const FileStamp now = stampOf(st, known.contentHash);
    if (now == known && known.contentHash == 0) {
        return VersionState::Same; // a version known without its content: the times must tell
    }
    if (!sameFileSizeAndModification(now, known)) {
        return VersionState::Changed;
    }
    // The times alone do not tell: a new permission or link moves only the change time and leaves
    // the content as it was, while a rewrite whose modification time was set back, or one within
    // the same tick of the file system's clock as the known version, leaves the times and changes
    // the content.
    const FileContent content = readWholeFileWithStamp(path);
    return content.bytes && sameFileSizeAndModification(content.stamp, known) &&
                   content.stamp.contentHash == known.contentHash
               ? VersionState::Same
               : VersionState::Changed;
}

} // namespace platform
