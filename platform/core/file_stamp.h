#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

struct stat;

namespace platform {

// One version of a file on the disk: which file it is (device and inode), its size, the times of
// its last modification and of its last change, and a hash of the content that was read or written
// with it. Device, inode, size, modification time and content tell one version from another
// (`compareWithVersion`); the change time, which also moves with a new permission or link, decides
// only for a version known without its content (a file that could not be read).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0; // nanoseconds since the epoch
    std::int64_t changedNs = 0;  // the same
    std::uint64_t contentHash = 0;

    bool operator==(const FileStamp&) const = default;
};

// How the file a path leads to stands against a version of it known before.
enum class VersionState { Gone, Same, Changed };

// The file `path` leads to (links followed) against `known`: gone; the same, when device, inode,
// size and modification time are those of `known` and the content is the one `known` was read or
// written with, whatever the change time says (a new permission or link moves it); for a version
// known without its content (no hash), when both times are those of `known`; otherwise changed,
// also when it cannot be looked at.
VersionState compareWithVersion(const std::filesystem::path& path, const FileStamp& known);

// When a look at a file against a known version reads its content: always (`compareWithVersion`),
// or only where its times are not those of the known version, trusting a file whose device, inode,
// size and both times are those known. Such a look misses only a rewrite within the same tick of
// the file system's clock as the known version; the write's compare under the folder's lock, which
// always reads, finds that too.
enum class ContentRead { Always, UnlessEveryTimeIsKnown };

// A look at the file `name` of the open folder `folder` (AT_FDCWD: a path), links followed,
// against `known` (nothing: no file is expected there): its state, as `compareWithVersion` tells
// it, and the version standing there, with the hash of its content wherever that was read. The
// content is read at most once, and always where the file there is not the known version, so that
// the version found can be expected by the next write.
struct VersionLook {
    VersionState state = VersionState::Gone;
    std::optional<FileStamp> now; // nothing when nothing stands there or it cannot be looked at
};
VersionLook lookAtVersion(int folder, const char* name, const std::optional<FileStamp>& known,
                          ContentRead read);

// The stamp of the file a path leads to (links followed), with the hash of its content where it can
// be read; nothing when there is none.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

// The hash of a content that goes into its stamp. It tells a rewritten content from the one a run
// read or wrote, which is all it is for: it is no protection against someone who wants two
// contents to look alike.
std::uint64_t contentHash(std::string_view bytes);

// The same hash of a content given in pieces of any length, as it is read.
class ContentHasher {
public:
    void add(std::string_view bytes);
    // The hash of all bytes added.
    std::uint64_t result() const;

private:
    static constexpr std::size_t kBlock = 32; // four words, one for each lane

    void addBlock(const char* block);

    std::uint64_t lanes_[4] = {0x9E3779B185EBCA87u ^ 0x60EA27EEADC0B5D6u, 0xC2B2AE3D27D4EB4Fu,
                               0x27D4EB2F165667C5u, 0x61C8864E7A143579u};
    char pending_[kBlock] = {};
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

// The stamp of a looked-at file, with the hash of the content read or written with it.
FileStamp stampOf(const struct stat& st, std::uint64_t hash);

} // namespace platform
