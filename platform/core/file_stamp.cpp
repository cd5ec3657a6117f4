#include "platform/core/file_stamp.h"

#include "platform/core/file_read.h"

#include <algorithm>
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

namespace {

constexpr std::uint64_t kOdd1 = 0x9E3779B185EBCA87u;
constexpr std::uint64_t kOdd2 = 0xC2B2AE3D27D4EB4Fu;

std::uint64_t rotated(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// One word into a lane: a multiplication by an odd number, an addition and a rotation, each of
// which loses nothing, so that a change within one word always changes its lane.
std::uint64_t mixIn(std::uint64_t lane, std::uint64_t word) {
    return rotated(lane + word * kOdd2, 31) * kOdd1;
}

std::uint64_t wordAt(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

} // namespace

// Eight bytes a step, in four lanes of a word each, so that the steps of the lanes overlap; the
// bytes after the last whole block, the length and a final mix that spreads every bit over the
// whole hash close it. A change within one word changes one lane, and so the hash.
void ContentHasher::add(std::string_view bytes) {
    total_ += bytes.size();
    if (pendingSize_ > 0) {
        const std::size_t taken = std::min(kBlock - pendingSize_, bytes.size());
        std::memcpy(pending_ + pendingSize_, bytes.data(), taken);
        pendingSize_ += taken;
        bytes.remove_prefix(taken);
        if (pendingSize_ < kBlock) {
            return;
        }
        addBlock(pending_);
        pendingSize_ = 0;
    }
    while (bytes.size() >= kBlock) {
        addBlock(bytes.data());
        bytes.remove_prefix(kBlock);
    }
    std::memcpy(pending_, bytes.data(), bytes.size());
    pendingSize_ = bytes.size();
}

void ContentHasher::addBlock(const char* block) {
    for (std::size_t lane = 0; lane < 4; ++lane) {
        lanes_[lane] = mixIn(lanes_[lane], wordAt(block + 8 * lane));
    }
}

std::uint64_t ContentHasher::result() const {
    std::uint64_t hash =
        rotated(lanes_[0], 1) + rotated(lanes_[1], 7) + rotated(lanes_[2], 12) + rotated(lanes_[3], 18);
    std::size_t at = 0;
    for (; at + 8 <= pendingSize_; at += 8) {
        hash = mixIn(hash, wordAt(pending_ + at));
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, pending_ + at, pendingSize_ - at);
    hash = mixIn(mixIn(hash, rest), total_);
    hash ^= hash >> 33;
    hash *= kOdd2;
    hash ^= hash >> 29;
    hash *= kOdd1;
    return hash ^ (hash >> 32);
}

std::uint64_t contentHash(std::string_view bytes) {
    ContentHasher hasher;
    hasher.add(bytes);
    return hasher.result();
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
        return VersionLook{state, stampWithContentAt(folder, name).value_or(looked)};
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
    const std::optional<FileStamp> now = stampWithContentAt(folder, name);
    if (!now) {
        return {VersionState::Changed, looked};
    }
    const bool same = sameFileSizeAndModification(*now, *known) && now->contentHash == known->contentHash;
    return {same ? VersionState::Same : VersionState::Changed, now};
}

VersionState compareWithVersion(const std::filesystem::path& path, const FileStamp& known) {
    return lookAtVersion(AT_FDCWD, path.c_str(), known, ContentRead::Always).state;
}

} // namespace platform
