#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The steps of a safe write; a failure names the step it happened at.
enum class WriteStep { None, Open, Write, Flush, Rename };

struct WriteResult {
    WriteStep failedAt = WriteStep::None;
    std::string message; // empty on success

    bool ok() const { return failedAt == WriteStep::None; }
};

// Writes `bytes` to a new owner-only file in the target's folder, flushes it to disk and renames
// it over `target`. On any failure the temporary file is removed and the previous target stays
// exactly as it was.
WriteResult writeFileSafely(const std::filesystem::path& target, std::string_view bytes);

// Reads a whole file as bytes; nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// For tests: while an instance lives, every safe write fails at the given step.
class InjectedWriteFailure {
public:
    explicit InjectedWriteFailure(WriteStep step);
    ~InjectedWriteFailure();
    InjectedWriteFailure(const InjectedWriteFailure&) = delete;
    InjectedWriteFailure& operator=(const InjectedWriteFailure&) = delete;

private:
    WriteStep previous_;
};

} // namespace platform
