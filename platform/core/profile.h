#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Private-profile settings files: "[Section]" lines followed by "Key=Value" lines, UTF-8.
// Sections and keys are found case-insensitively; values are taken without surrounding blanks and
// without one pair of double quotes around them. Only the user's own file is read or written
// (`readSettingsFile`): a link, a second name of a file elsewhere or another user's file under the
// name gives the defaults and is left as it is. The file of the empty path is kept in memory for
// the run: the settings of a program that has no folder of the user's own for them.
namespace platform {

// The value of the key, whole, or `fallback` when the file, the section or the key is missing.
// A value `writePrivateProfileString` wrote reads back as it was written (a line break aside).
std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::filesystem::path& file);

// The same, cut to at most `bufferSize` - 1 characters, for a value that goes into a field of that
// width (counted with a place for its terminator): a key the user writes by hand.
std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, std::size_t bufferSize,
                                    const std::filesystem::path& file);

// The value read as a whole number (leading digits with an optional sign; 0 when there are none),
// or `fallback` when the key is missing.
int getPrivateProfileInt(const std::string& section, const std::string& key, int fallback,
                         const std::filesystem::path& file);

// Sets the key, adding the section and the key where missing; the file is written safely.
// A line break in the section, the key or the value is written as "_", so that one call writes
// exactly one line; a value with a blank at either end, or in double quotes, is written in double
// quotes. Returns false when the file could not be written; an existing file that
// cannot be read (no permission, larger than the reading limit), may not be written or is not the
// user's own is left as it was.
bool writePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::filesystem::path& file);

} // namespace platform
