#include "tests/support/hostile_files.h"

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

std::vector<HostilePath> hostilePaths(const TempDir& dir, const std::string& extension, bool withDevice) {
    const auto folder = dir.file("ordner" + extension);
    const auto fifo = dir.file("fifo" + extension);
    std::filesystem::create_directory(folder);
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot create a FIFO");
    }
    std::vector<HostilePath> paths = {{"folder", folder}, {"FIFO", fifo}};
    if (withDevice) {
        paths.push_back({"/dev/zero", "/dev/zero"});
    }
    for (const auto& [what, target] : std::vector<HostilePath>(paths)) {
        const auto link = dir.file("link-" + target.filename().string() + extension);
        std::filesystem::create_symlink(target, link);
        paths.push_back({"link to " + what, link});
    }
    return paths;
}

Watchdog::Watchdog(unsigned seconds) {
    ::alarm(seconds);
}

Watchdog::~Watchdog() {
    ::alarm(0);
}

} // namespace testing_support
