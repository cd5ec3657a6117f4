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
