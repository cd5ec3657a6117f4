#pragma once

#include "platform/core/folder_lock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The temporary file of a safe write, beside the file it replaces, and the names such files have.
namespace platform {

// The file a write of `target` replaces: the target itself, or the file at the end of its chain of
// symbolic links (which need not exist yet). Nothing for a chain that does not end.
std::optional<std::filesystem::path> finalTarget(std::filesystem::path target);

// The folder a file lies in; "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file);

// ".<name>.kalventorianum-", <name> being the name of the target in the open folder `folder`,
// shortened so that the whole temporary name (this and six letters or digits, `isUniquePart`)
// fits the folder's file system; a shortened name ends before a character, never within one. The
// writes and the removal of leftovers both name the files so.
std::string temporaryPrefix(int folder, const std::string& name);

// Whether `text` is what follows the prefix in a temporary file's name: six letters or digits.
bool isUniquePart(std::string_view text);

// The temporary file of one write of the file `name` in the open folder `folder`, open and
// locked: without a name while the file system allows it, so that a killed write leaves nothing.
// Everything it does in the folder goes through the folder's descriptor and names relative to it,
// so that the length of the folder's path never matters. A name it has is removed with the
// instance, unless the file has replaced the target.
class TemporaryFile {
public:
    TemporaryFile(int folder, std::string name);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file, owner-only and locked, without a name while `unnamed` is set and the file
    // system allows it; a named one waits for the folder's lock until `deadline` at most. False,
    // with errno set, when it cannot.
    bool create(bool unnamed, FolderLock::Deadline deadline);
    // Gives an unnamed file its name beside the target; false, with errno set, when it cannot.
    bool giveName();
    // Renames the named file over the target; false, with errno set, when it cannot.
    bool replace();

    int fd() const { return fd_; }
    bool named() const { return !temporaryName_.empty(); }

private:
    std::string selfLink() const;
    bool createUnnamed();
    bool canBeNamed() const;
    bool createNamed(FolderLock::Deadline deadline);
    bool stillNamed(const std::string& name) const;
    bool lock() const;

    int folder_;
    std::string name_;
    std::string prefix_;
    int fd_ = -1;
    std::string temporaryName_;
    bool placed_ = false;
};

} // namespace platform
