#pragma once

#include "platform/core/file_stamp.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Reading whole files, as every reader of the programs does: bounded, never blocking, never
// throwing.
namespace platform {

// The largest file the readers take: far beyond any project or settings file, and small enough
// that a hostile file cannot exhaust the memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} * 1024 * 1024;

// Reads a whole file as bytes. Nothing when it cannot be opened or read, when it is not a regular
// file after following links (a folder, a FIFO, a device), or when it holds more than
// `kMaxReadBytes`. Never blocks on a FIFO or a device and never throws.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Why a file could not be read.
enum class ReadFailure { None, NotFound, NotRegular, TooLarge, Unreadable };

struct FileContent {
    std::optional<std::string> bytes; // nothing on a failure
    ReadFailure failure = ReadFailure::None;
    FileStamp stamp; // of the file the bytes were read from
};

// `readWholeFile` with the reason of a failure and the stamp of the very file that was read.
FileContent readWholeFileWithStamp(const std::filesystem::path& path);

// The stamp of the file `name` of the open folder `folder` (AT_FDCWD: a path), links followed, with
// the hash of its content, read piece by piece and not kept; nothing when it cannot be read as
// `readWholeFile` reads it.
std::optional<FileStamp> stampWithContentAt(int folder, const char* name);

} // namespace platform
