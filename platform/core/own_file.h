#pragma once

#include "platform/core/safe_file.h"
#include "platform/core/services.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// A project's own file as this run of a program left it: the file it opened or last saved there.
// A save that replaces that file checks that nobody else (perhaps another run of the program on the
// same file) has replaced or rewritten it meanwhile, and asks the user when someone has.
namespace platform {

// How a save of the project onto a file ended: written, failed (the message in the write's result),
// or, at the question before overwriting, the user chose to save under another name (No) or not at
// all (Cancel).
enum class SaveOutcome { Written, Failed, OtherName, Cancelled };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Cancelled;
    WriteResult write; // of the write made (Written, Failed)
};

// One write of the project onto the file being saved: `writeFileSafely` of its bytes, given
// `expected` (nothing for a file that is not the project's own).
using ProjectWrite = std::function<WriteResult(const ExpectedTarget* expected)>;

class OwnFile {
public:
    // After a successful open or save of `file`: the file there, with this stamp, is this run's.
    void remember(const std::filesystem::path& file, const FileStamp& stamp);
    // The project has no file any more (a new project, a take-over).
    void forget();

    // Whether `file` is the project's own file: the same path (links followed) or the same file
    // (device and inode), under whatever name it is reached.
    bool isOwnFile(const std::filesystem::path& file) const;

    // Every save of the project goes through here. A file that is not the project's own is written
    // at once (`write` without an expectation). The own file is written, expecting the version this
    // run knows (or nothing, when it is gone), unless it changed since this run opened or last saved
    // it: then the user is asked `changedOnDiskQuestion` under the program's caption, Cancel being
    // the default. Yes writes, expecting the version looked at before the question was shown; No
    // and Cancel write nothing. The look before the question trusts a file whose times are all
    // those known; the write's compare under the folder's lock reads it. When that compare finds
    // another version (`WriteStep::Compare`: another run's save landed meanwhile, also while the
    // question stood), nothing is written and the user is asked again, about the version found.
    // Remembering what was written is the caller's.
    SaveResult save(const std::filesystem::path& file, Services& services, const std::string& caption,
                    const ProjectWrite& write) const;

private:
    std::filesystem::path file_;
    std::optional<FileStamp> stamp_;
};

// What a program's save of its project onto a file brings of its own to `saveProject`.
struct ProjectSaveRoad {
    std::string caption; // of the program's questions and messages
    // The password dialog, where the save offers one (empty: none).
    std::function<void()> offerPassword;
    // Writes the project onto the file: `writeFileSafely` of its bytes, given `expected`.
    std::function<WriteResult(const std::filesystem::path& file, const ExpectedTarget* expected)> write;
    // The save dialog that No at the question opens in the file's folder; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder)> chooseOtherFile;
    // Whether the save onto a file chosen there offers the password dialog.
    bool offerPasswordForOtherFile = true;
    // The file was written and is the project's file from now on.
    std::function<void(const std::filesystem::path& file)> written;
    // The write failed; the user has been told, and the project stays unsaved.
    std::function<void()> failed;
};

// The save of a project onto `file` that both programs make for Save, Save as and the saves their
// questions start, around `OwnFile::save`: the question when the own file changed comes first; then,
// with `offerPassword`, the password dialog, once however often the question is asked again; then
// the write. Written: what was written is remembered as the own file, and `written` is told. Failed:
// the user gets `saveFailedMessage` and `failed` is told; the project keeps the file it had. No at
// the question: the save dialog in the file's folder, and this save onto the file chosen there.
// The outcome of the save that ended the road: Written, Failed, or Cancelled (also for a save
// dialog that was cancelled).
SaveOutcome saveProject(const std::filesystem::path& file, bool offerPassword, OwnFile& own,
                        Services& services, const ProjectSaveRoad& road);

// What the user is told when a save of the project failed.
std::string saveFailedMessage(const std::filesystem::path& file, const WriteResult& write);

// The question before a save overwrites the project's own file that changed since this run opened
// or last saved it, with the buttons Yes (overwrite), No (save under another name) and Cancel (save
// nothing).
std::string changedOnDiskQuestion(const std::filesystem::path& file);

} // namespace platform
