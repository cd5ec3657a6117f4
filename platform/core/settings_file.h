#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The settings files a program keeps for its user ("kalvo2001.ini", "Quastor2000.ini"). Only the
// user's own file under that very name is taken: a regular file of the user with no other name.
// Whatever else stands under the name (a symbolic link, which is never followed; a second name of
// a file elsewhere; another user's file; a folder) is left alone: not read, so that the defaults
// apply, and never written, nor the file it leads to. The settings are a convenience: nobody is
// told.
namespace platform {

// The content; nothing when the file is missing, cannot be read or is not the user's own.
std::optional<std::string> readSettingsFile(const std::filesystem::path& file);

// The content a writer rewrites: an empty text where nothing stands under the name; nothing when
// something stands there that is not the user's own file, or that cannot be read (its content
// would be lost).
std::optional<std::string> readSettingsFileToRewrite(const std::filesystem::path& file);

// Replaces the file by the bytes (`writeFileSafely`, taking only the user's own file). False when
// the name holds something else, or the write failed.
bool writeSettingsFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
