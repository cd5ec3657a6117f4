#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// "pit.vox": the declaration written plain beside the program for exactly one call of an outside
// module, and deleted after it. Both programs, in every run, use the one file of the writable
// program directory; each run claims it for its call, so that no other run overwrites or deletes
// it meanwhile. A crash during the call must not leave it on the disk.
namespace platform {

inline constexpr const char* kTransferFileName = "pit.vox";

// What a run tells its user when another run holds "pit.vox" (with the program's caption).
inline constexpr const char* kTransferFileInUseMessage =
    "In einem anderen Fenster von Kalventorianum wird gerade eine Steuererklärung geprüft, berechnet, "
    "in der Druckvorschau gezeigt oder gesendet.\nBitte warten Sie, bis dies abgeschlossen ist, und "
    "versuchen Sie es dann noch einmal.";

// Where both programs write it: the writable program directory; the empty path when there is none
// (the program directory may not be written, and there is no per-user directory), whose claim
// fails with `noPrivateFolderMessage`.
std::filesystem::path transferFile();

// What a program tells its user when the declaration could not be written into `file` (the path
// `transferFile` gave), for the `reason` the claim or its write gave.
std::string transferFileNotWrittenMessage(const std::filesystem::path& file, const std::string& reason);

// Removes a "pit.vox" that a crash left behind, with the temporary files of a killed write of it:
// a regular file with no other name whose lock no run holds, and only while its name still leads
// to the file found locked. A file a run has claimed stays, and so does anything else under that
// name (a link is never followed, a file with another name is none of a run's). Both programs
// call this when they start.
void removeStaleTransferFile();

// One run's claim on "pit.vox" for one outside call, held from before the file is written until
// it is removed. The claim creates the file anew, owner-only, and holds its lock; the bytes go into
// that very file. A file found there whose lock is free is a leftover: it is removed (only while
// its name still leads to the file found) and the claim tried again, a bounded number of times. A
// file a run holds is left alone: the claim gives up at once (`inUse`), without waiting; so is a
// file of another user that this user cannot open to test its lock while some process holds a
// lock on it. Anything but a regular file with that one name (a link, a folder, a FIFO, a file
// with another name elsewhere) is never followed, opened nor removed, and neither is a leftover
// this user may not remove (another user's): the claim fails with a message that names the file
// and says what to do. The end of the claim removes the file, while its name still leads to the
// claimed file, and ends the lock; so does the end of the process, however it ends, for the lock.
class TransferFileClaim {
public:
    explicit TransferFileClaim(std::filesystem::path file);
    ~TransferFileClaim();
    TransferFileClaim(const TransferFileClaim&) = delete;
    TransferFileClaim& operator=(const TransferFileClaim&) = delete;

    bool claimed() const { return fd_ >= 0; }
    // Another run holds the file for its call.
    bool inUse() const { return inUse_; }
    // Why the file could not be claimed or written; empty otherwise.
    const std::string& message() const { return message_; }
    const std::filesystem::path& file() const { return file_; }

    // Writes the bytes into the claimed file and flushes them to the disk. False, with `message`,
    // when that fails or nothing was claimed.
    bool write(std::string_view bytes);

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool inUse_ = false;
    std::string message_;
};

} // namespace platform
