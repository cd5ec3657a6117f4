#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

// Whether the system's list of locks (the text of /proc/locks) names a lock on the file with this
// inode. Its lines name a file by a device and the inode; the device is the file system's own,
// which on some (a btrfs subvolume, an overlay) differs from the one `stat` gives, so only the
// inode is compared: a lock on another file with the same number errs toward "in use".
bool locksListNames(std::string_view locks, std::uint64_t inode);

// Removes a "pit.vox" that a crash left behind, with the temporary files of a killed write of it,
// in every place a run may have written it: the program directory and the per-user directory. A
// leftover is a regular file with no other name whose lock is free at two looks a few milliseconds
// apart, and it goes only while its name still leads to the file found and locked. A file a run
// has claimed stays, and so does anything else under that name (a link is never followed, a file
// with another name is none of a run's). Both programs call this when they start.
void removeStaleTransferFile();

// One run's claim on "pit.vox" for one outside call, held from before the file is written until
// it is removed. The claim creates the file anew, owner-only, and holds its lock; the bytes go into
// that very file. A file found there whose lock is free at two looks a few milliseconds apart is a
// leftover: it is removed (only while its name still leads to the file found) and the claim tried
// again, a bounded number of times; a file gone by the second look (its run ended its claim) is
// looked for again, and one locked by then (its run had created it but not yet locked it) is in
// use. A file a run holds is left alone: the claim gives up at once (`inUse`), without waiting; so
// is a file of another user that this user cannot open to test its lock while some process holds
// a lock on it. Anything but a regular file with that one name (a link, a folder, a FIFO, a file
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

// How one hand-over through "pit.vox" went (`callWithTransferFile`).
struct TransferOutcome {
    enum Step {
        NotClaimed, // it could not be claimed (`message`): nothing written, nothing called
        InUse,      // another run holds it: nothing written, nothing called
        NotWritten, // it was claimed but could not be written (`message`): nothing called
        Called,     // it was written, and the call made
    };
    Step step = NotClaimed;
    std::string message;
};

// The one road of both programs' calls of the calculation library: claims "pit.vox" at `file`,
// runs `whileClaimed` (what a program writes besides once the file is its own, before the
// declaration), writes the bytes `content` gives into it, makes the `call`, and ends the claim,
// which removes the file, before it returns, on every way out. Nothing is shown meanwhile: the
// caller tells its user what became of it once no file is held.
TransferOutcome callWithTransferFile(const std::filesystem::path& file,
                                     const std::function<void()>& whileClaimed,
                                     const std::function<std::string()>& content,
                                     const std::function<void()>& call);

} // namespace platform
