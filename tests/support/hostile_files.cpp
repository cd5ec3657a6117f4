/*
 * Builds file system traps for tests of code that opens or saves files. One set holds paths that
 * are no regular files, with a link to each; the other puts foreign files under the name a program
 * would write to. Each foreign name is recorded right after it is made, and untouched() later
 * compares the disk with that record. A timer on the whole process ends a test that blocks.
 */
#include "tests/support/hostile_files.h"

#include "tests/support/other_user.h"

#include <fstream>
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
    // Loops over a copy, because push_back may reallocate paths and invalidate its iterators.
    // Without the device 2 paths become 4, with it 3 become 6.
    for (const auto& [what, target] : std::vector<HostilePath>(paths)) {
        const auto link = dir.file("link-" + target.filename().string() + extension);
        std::filesystem::create_symlink(target, link);
        paths.push_back({"link to " + what, link});
    }
    return paths;
}

namespace {

void writeText(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary);
    out << content;
}

// Notes the name and the file reached as they are now.
ForeignName noted(ForeignName name, const std::string& content) {
    // lstat describes a link itself, not its target, so a link replaced by a regular file shows up
    // later.
    struct stat st {};
    if (::lstat(name.name.c_str(), &st) != 0) {
        throw std::runtime_error("cannot look at " + name.name.string());
    }
    name.madeContent = content;
    name.reachedExisted = std::filesystem::exists(std::filesystem::symlink_status(name.reached));
    name.nameInode = st.st_ino;
    name.nameType = st.st_mode & S_IFMT;
    return name;
}

} // namespace

bool ForeignName::untouched() const {
    struct stat st {};
    // The inode catches a file swapped for another with the same content; the type counts too,
    // because a freed inode number can be used again.
    if (::lstat(name.c_str(), &st) != 0 || st.st_ino != nameInode || (st.st_mode & S_IFMT) != nameType) {
        return false;
    }
    // Saving through the dangling link would create its target, so nothing may exist there.
    if (!reachedExisted) {
        return !std::filesystem::exists(std::filesystem::symlink_status(reached));
    }
    return readBytes(reached) == madeContent;
}

std::vector<ForeignName> foreignNames(const TempDir& dir, const std::string& fileName,
                                      const std::string& content) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = dir.file("anderswo");
    fs::create_directories(elsewhere);
    std::vector<ForeignName> names;
    const auto folder = [&](const std::string& what) {
        // The count of names numbers the folders, so each entry must be pushed before folder() is
        // called again.
        const fs::path f = dir.file("ordner " + std::to_string(names.size()));
        fs::create_directory(f);
        fs::permissions(f, fs::perms::owner_all);
        return ForeignName{what, f, f / fileName, {}, {}, false, 0, 0};
    };

    ForeignName link = folder("a link to the user's notes");
    link.reached = elsewhere / "Notizen.txt";
    writeText(link.reached, content);
    fs::create_symlink(link.reached, link.name);
    names.push_back(noted(link, content));

    ForeignName dangling = folder("a link to a missing file");
    dangling.reached = elsewhere / "fehlt.txt";
    fs::create_symlink(dangling.reached, dangling.name);
    names.push_back(noted(dangling, content));

    ForeignName hard = folder("a second name of the user's notes");
    hard.reached = elsewhere / "Notizen zwei.txt";
    writeText(hard.reached, content);
    fs::create_hard_link(hard.reached, hard.name);
    names.push_back(noted(hard, content));

    if (runningAsRoot()) {
        ForeignName others = folder("another user's file");
        others.reached = others.name;
        writeText(others.name, content);
        if (::chown(others.name.c_str(), kOtherUser, kOtherUsersGroup) != 0) {
            throw std::runtime_error("cannot give a file to another user");
        }
        names.push_back(noted(others, content));
    }
    return names;
}

// A process has one alarm: a second Watchdog replaces the first one's time, and destroying either
// cancels it.
Watchdog::Watchdog(unsigned seconds) {
    ::alarm(seconds);
}

Watchdog::~Watchdog() {
    ::alarm(0);
}

} // namespace testing_support
