#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace platform {

// What the user database holds of a user: the name and the home folder. Nothing when it knows no
// such user.
struct UserEntry {
    std::string name;
    std::string home;
};
std::optional<UserEntry> userDatabaseEntry(uid_t uid);

// Directory of the running executable; the outside modules and help files lie there.
std::filesystem::path programDirectory();

// The user's home folder: $HOME when it is an absolute path, otherwise the one the user database
// names for the user the process runs as; nothing when neither gives an absolute path.
std::optional<std::filesystem::path> homeDirectory();

// The per-user directory, $XDG_CONFIG_HOME/kalventorianum (when that is an absolute path) or
// <home>/.config/kalventorianum, created owner-only when missing. It is taken only when it is the
// user's own: a folder (not a link to one) that belongs to the user and that neither the group nor
// others may write. Nothing when there is no such folder: the programs then keep their settings in
// memory for the run.
std::optional<std::filesystem::path> userDirectory();

// Why `userDirectory` gives nothing, as a sentence for the user; empty when it gives a folder.
std::string userDirectoryProblem();

// The program directory when it is writable, otherwise the per-user directory; nothing when there
// is neither. Files the programs keep beside themselves ("kalvo2001.ini", "pit.vox") go here.
std::optional<std::filesystem::path> writableProgramDirectory();

// Why a file the programs keep beside themselves ("kalvo2001.ini", "pit.vox") has no place: the
// program directory may not be written, and there is no per-user directory.
std::string noPrivateFolderMessage();

// What a program tells its user once at its start when its settings have no folder to be kept in,
// for the `reason` (`userDirectoryProblem`, or `noPrivateFolderMessage` for settings kept beside the
// program).
std::string settingsKeptInMemoryMessage(const std::string& reason);

// For tests: point the directories elsewhere (nothing resets the override).
void setProgramDirectoryOverride(std::optional<std::filesystem::path> dir);
void setUserDirectoryOverride(std::optional<std::filesystem::path> dir);

} // namespace platform
