#pragma once

#include "platform/core/safe_file.h"
#include "platform/core/services.h"

#include <filesystem>
#include <optional>
#include <string>

// A project's own file as this run of a program left it: the file it opened or last saved there.
// Before a save overwrites that file, the run checks that nobody else (perhaps another run of the
// program on the same file) has replaced or rewritten it meanwhile.
namespace platform {

class OwnFile {
public:
    // After a successful open or save of `file`: the file there, with this stamp, is this run's.
    void remember(const std::filesystem::path& file, const FileStamp& stamp);

    // Whether a save may write `file` without asking: nothing stands there (any more), or the very
    // file this run opened or last saved there, unchanged since. Another file in its place, the
    // same one rewritten, or any file under a name this run never opened or saved, is not.
    bool mayOverwrite(const std::filesystem::path& file) const;

    // What a save of the project's file does: Yes (write it) at once while `mayOverwrite`;
    // otherwise the user's answer to `changedOnDiskQuestion` under the program's caption: Yes
    // overwrites, No saves under another name, Cancel saves nothing.
    Answer askBeforeOverwriting(const std::filesystem::path& file, Services& services,
                                const std::string& caption) const;

private:
    std::filesystem::path file_;
    std::optional<FileStamp> stamp_;
};

// The question before a save overwrites a project file that `OwnFile::mayOverwrite` refused, with
// the buttons Yes (overwrite), No (save under another name) and Cancel (save nothing).
std::string changedOnDiskQuestion(const std::filesystem::path& file);

} // namespace platform
