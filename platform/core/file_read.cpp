#include "platform/core/file_read.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Whether a looked-at file can be read, or why not.
ReadFailure readableKind(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) {
        return ReadFailure::NotRegular;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxReadBytes) {
        return ReadFailure::TooLarge;
    }
    return ReadFailure::None;
}

// Opens a regular file for reading and gives its stamp; -1, with the reason, for anything else. A
// FIFO or a device is never opened for longer than it takes to see what it is, and opening never
// waits.
int openRegularFile(int folder, const char* name, FileStamp& stamp, ReadFailure& why) {
    struct stat st {};
    if (::fstatat(folder, name, &st, 0) != 0) {
        why = errno == ENOENT || errno == ENOTDIR ? ReadFailure::NotFound : ReadFailure::Unreadable;
        return -1;
    }
    if (why = readableKind(st); why != ReadFailure::None) {
        return -1;
    }
    const int fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errno == ENOENT ? ReadFailure::NotFound : ReadFailure::Unreadable;
        return -1;
    }
    // The name may have changed meaning since the first look.
    if (::fstat(fd, &st) != 0) {
        why = ReadFailure::Unreadable;
    } else {
        why = readableKind(st);
    }
    if (why != ReadFailure::None) {
        ::close(fd);
        return -1;
    }
    stamp = stampOf(st, 0);
    return fd;
}

// Reads at most `limit` bytes. Nothing on a read error, or when the file holds more than `limit`
// bytes (it grew since it was measured).
std::optional<std::string> readUpTo(int fd, std::size_t expected, std::size_t limit) {
    const std::size_t room = limit + 1; // one byte more shows a file too long
    std::string bytes(std::min(expected + 1, room), '\0');
    std::size_t filled = 0;
    while (filled < room) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(room, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled > limit) {
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

FileContent readRegularFile(int folder, const char* name, std::size_t limit) {
    FileContent content;
    const int fd = openRegularFile(folder, name, content.stamp, content.failure);
    if (fd < 0) {
        return content;
    }
    try {
        content.bytes = readUpTo(fd, static_cast<std::size_t>(content.stamp.size), limit);
    } catch (...) { // out of memory: the file cannot be read
        content.bytes.reset();
    }
    ::close(fd);
    if (!content.bytes) {
        content.failure = ReadFailure::Unreadable; // a read error, or it grew past the limit meanwhile
    } else {
        content.stamp.contentHash = contentHash(*content.bytes);
    }
    return content;
}

} // namespace

std::optional<FileStamp> stampWithContentAt(int folder, const char* name) {
    FileStamp stamp;
    ReadFailure why = ReadFailure::None;
    const int fd = openRegularFile(folder, name, stamp, why);
    if (fd < 0) {
        return std::nullopt;
    }
    ContentHasher hasher;
    std::array<char, 64 * 1024> piece;
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || (total += static_cast<std::size_t>(n)) > kMaxReadBytes) {
            ::close(fd);
            if (n < 0 || total > kMaxReadBytes) {
                return std::nullopt; // a read error, or it grew past the limit meanwhile
            }
            stamp.contentHash = hasher.result();
            return stamp;
        }
        hasher.add(std::string_view(piece.data(), static_cast<std::size_t>(n)));
    }
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    return readRegularFile(AT_FDCWD, path.c_str(), kMaxReadBytes).bytes;
}

FileContent readWholeFileWithStamp(const std::filesystem::path& path) {
    return readRegularFile(AT_FDCWD, path.c_str(), kMaxReadBytes);
}

} // namespace platform
