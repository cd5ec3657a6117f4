#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& path);

// Writes the bytes over the start of the file where it stands (same file, no truncation) and gives
// it a modification time five seconds after its own: what another program's write in place leaves,
// without waiting for the clock.
void rewriteInPlace(const std::filesystem::path& path, std::string_view bytes);

// True when the tests run as root, where permission tests prove nothing.
bool runningAsRoot();

} // namespace testing_support
