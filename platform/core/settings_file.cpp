/*
 * Reads and replaces settings files, looking at what stands under the name before taking its
 * content. A caller that changes settings reads with `readSettingsFileToRewrite` and writes only
 * if that gave a text.
 */
#include "platform/core/settings_file.h"

#include "platform/core/file_attributes.h"
#include "platform/core/file_read.h"
#include "platform/core/safe_file.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

std::optional<std::string> readSettingsFile(const std::filesystem::path& file) {
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0 || !isUsersOwnFile(named)) {
        return std::nullopt;
    }
    // Only the very file looked at: another that took the name meanwhile is not read.
    FileContent content = readWholeFileWithStamp(file);
    // Inode numbers are unique only within one device, so both must match.
    if (content.stamp.device != static_cast<std::uint64_t>(named.st_dev) ||
        content.stamp.inode != static_cast<std::uint64_t>(named.st_ino)) {
        return std::nullopt;
    }
    return std::move(content.bytes);
}

std::optional<std::string> readSettingsFileToRewrite(const std::filesystem::path& file) {
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0) {
        // Only ENOENT proves that nothing stands there; after another error, such as EACCES, a
        // file may exist whose content a rewrite would lose.
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    return readSettingsFile(file);
}

bool writeSettingsFile(const std::filesystem::path& file, std::string_view bytes) {
    return writeFileSafely(file, bytes, nullptr, TargetName::UsersOwnFileOnly).ok();
}

} // namespace platform
