#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Private-profile settings files: "[Section]" lines followed by "Key=Value" lines, UTF-8.
// Sections and keys are found case-insensitively; values are taken without surrounding blanks.
namespace platform {

// The value of the key, or `fallback` when the file, the section or the key is missing, cut to at
// most `bufferSize` - 1 characters: callers give the width of the field the value goes into,
// counted with a place for its terminator.
std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, std::size_t bufferSize,
                                    const std::filesystem::path& file);

// The value read as a whole number (leading digits with an optional sign; 0 when there are none),
// or `fallback` when the key is missing.
int getPrivateProfileInt(const std::string& section, const std::string& key, int fallback,
                         const std::filesystem::path& file);

// Sets the key, adding the section and the key where missing; the file is written safely.
// A line break in the section, the key or the value is written as "_", so that one call writes
// exactly one line. Returns false when the file could not be written; an existing file that
// cannot be read (no permission, larger than the reading limit) or may not be written is left as
// it was.
bool writePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::filesystem::path& file);

} // namespace platform
