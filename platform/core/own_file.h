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

// The question before a save overwrites the project's own file that changed since this run opened
// or last saved it, with the buttons Yes (overwrite), No (save under another name) and Cancel (save
// nothing).
std::string changedOnDiskQuestion(const std::filesystem::path& file);

} // namespace platform
