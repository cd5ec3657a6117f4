#include "platform/core/directories.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

std::optional<std::filesystem::path>& programOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::optional<std::filesystem::path>& userOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

void setProgramDirectoryOverride(std::optional<std::filesystem::path> dir) {
    programOverride() = std::move(dir);
}

void setUserDirectoryOverride(std::optional<std::filesystem::path> dir) {
    userOverride() = std::move(dir);
}

std::filesystem::path programDirectory() {
    if (programOverride()) {
        return *programOverride();
    }
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error);
    }
    return exe.parent_path();
}

std::filesystem::path userDirectory() {
    std::filesystem::path dir;
    if (userOverride()) {
        dir = *userOverride();
    } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        dir = std::filesystem::path(xdg) / "kalventorianum";
    } else {
        dir = homeDirectory() / ".config" / "kalventorianum";
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return dir;
}

std::filesystem::path writableProgramDirectory() {
    const auto dir = programDirectory();
    if (::access(dir.c_str(), W_OK) == 0) {
        return dir;
    }
    return userDirectory();
}

} // namespace platform
