#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The temporary file of a safe write, beside the file it replaces, and the names such files have.
namespace platform {

// ".<name>.kalventorianum-", <name> being the target's name shortened so that the whole temporary
// name (this and six letters or digits, `isUniquePart`) fits the folder's file system; a shortened
// name ends before a character, never within one. The writes and the removal of leftovers both
// name the files so.
std::string temporaryPrefix(const std::filesystem::path& target);

// Whether `text` is what follows the prefix in a temporary file's name: six letters or digits.
bool isUniquePart(std::string_view text);

// The file a write of `target` replaces: the target itself, or the file at the end of its chain of
// symbolic links (which need not exist yet). Nothing for a chain that does not end.
std::optional<std::filesystem::path> finalTarget(std::filesystem::path target);

// The folder a file lies in; "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file);

// The temporary file of one write, open and locked: without a name while the file system allows
// it, so that a killed write leaves nothing. A name it has is removed with the instance, unless the
// file has replaced the target.
class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file beside `file`, owner-only and locked, without a name while `unnamed` is set
    // and the file system allows it; false, with errno set, when it cannot.
    bool create(const std::filesystem::path& file, bool unnamed);
    // Gives an unnamed file its name beside `file`; false, with errno set, when it cannot.
    bool giveName(const std::filesystem::path& file);
    // Renames the named file over `file`; false, with errno set, when it cannot.
    bool replace(const std::filesystem::path& file);

    int fd() const { return fd_; }
    bool named() const { return !name_.empty(); }

private:
    std::string selfLink() const;
    bool createUnnamed(const std::filesystem::path& dir);
    bool canBeNamed() const;
    bool createNamed(const std::filesystem::path& dir, const std::string& prefix);
    bool stillNamed(const std::string& name) const;
    bool lock() const;

    int fd_ = -1;
    std::filesystem::path name_;
    bool placed_ = false;
};

} // namespace platform
