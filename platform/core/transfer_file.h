#pragma once

#include <filesystem>

// "pit.vox": the declaration written plain beside the program for exactly one call of an outside
// module, and deleted after it. A crash during the call must not leave it on the disk.
namespace platform {

inline constexpr const char* kTransferFileName = "pit.vox";

// Where both programs write it: the writable program directory.
std::filesystem::path transferFile();

// Removes a "pit.vox" that a crash left behind, with the temporary files of a killed write of it,
// unless a running program holds it for an outside call. Both programs call this when they start.
void removeStaleTransferFile();

// Marks "pit.vox" as in use for the length of an outside call, so that a program starting
// meanwhile leaves it alone. The mark ends with the instance, or with the process however it ends.
class TransferFileHold {
public:
    explicit TransferFileHold(const std::filesystem::path& file);
    ~TransferFileHold();
    TransferFileHold(const TransferFileHold&) = delete;
    TransferFileHold& operator=(const TransferFileHold&) = delete;

private:
    int fd_ = -1;
};

} // namespace platform
