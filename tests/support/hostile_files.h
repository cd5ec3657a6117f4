#pragma once

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A path that is no regular file: a folder, a FIFO without a writer, a device that never ends,
// and links to each. A reader that opens them as files throws, blocks or fills the memory.
struct HostilePath {
    std::string what;
    std::filesystem::path path;
};

// Creates them in `dir` (each name ends in `extension`, so file dialogs would offer them). Code
// that may write to the paths gets no device (`withDevice` false): a test running as root must
// never touch a real device, even when the code under test goes wrong.
std::vector<HostilePath> hostilePaths(const TempDir& dir, const std::string& extension = "",
                                      bool withDevice = true);

// A name of a settings file under which stands something that is not the user's own file: what
// it is, the folder it stands in (a folder of the user's own, one for each), and the file it
// reaches (a link's target, the other name of a hard link, or another user's file itself), which
// holds the content given (for a link to a missing file: which must stay missing).
struct ForeignName {
    std::string what;
    std::filesystem::path folder;
    std::filesystem::path name;
    std::filesystem::path reached;

    // Whether the name and the file it reaches are as they were made: the same kind and file
    // under the name, the same content (or none) in the file reached.
    bool untouched() const;

    // As made.
    std::string madeContent;
    bool reachedExisted = false;
    unsigned long long nameInode = 0;
    unsigned nameType = 0;
};

// In folders under `dir`, `fileName` as a symbolic link to a file of the user elsewhere (his
// notes), as a link to a missing file, as a second name (a hard link) of the user's notes, and,
// where the tests run as root, as a file of the user "nobody"; each reaching `content`.
std::vector<ForeignName> foreignNames(const TempDir& dir, const std::string& fileName,
                                      const std::string& content);

// Ends the process when a test blocks for longer than `seconds`: a hang fails at once instead of
// holding the whole run until its time limit.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

} // namespace testing_support
