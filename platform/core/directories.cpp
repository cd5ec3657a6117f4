/*
 * Finds the program folder, the home folder and the user's private settings folder. Overrides win
 * over the environment, and the environment over the user database. lookAtUserFolder does the main
 * work: it creates the private folder if needed and accepts it only after checking type, owner and
 * permissions. userDirectory and userDirectoryProblem each repeat that look and return one half of
 * its result, so both touch the disk at every call.
 */
#include "platform/core/directories.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Returns a reference to a function-local static, so the setter and the readers share one value
// that is created on first use.
std::optional<std::filesystem::path>& programOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::optional<std::filesystem::path>& userOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

// Null, empty and relative texts all give nothing, so a value such as "config" cannot make the
// result depend on the current folder.
std::optional<std::filesystem::path> absolutePath(const char* text) {
    if (text == nullptr || *text != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(text);
}

// The home folder the user database names for the user the process runs as.
std::optional<std::filesystem::path> homeFromUserDatabase() {
    const std::optional<UserEntry> user = userDatabaseEntry(::geteuid());
    return user ? absolutePath(user->home.c_str()) : std::nullopt;
}

// Where the per-user directory is to be; nothing without a home folder.
std::optional<std::filesystem::path> configuredUserDirectory() {
    // The first source that yields a path decides; an override is taken as it is, without the
    // absolute-path test.
    if (userOverride()) {
        return *userOverride();
    }
    if (const auto xdg = absolutePath(std::getenv("XDG_CONFIG_HOME"))) {
        return *xdg / "kalventorianum";
    }
    if (const auto home = homeDirectory()) {
        return *home / ".config" / "kalventorianum";
    }
    return std::nullopt;
}

std::string named(const std::filesystem::path& dir) {
    return "Der Ordner " + dir.string();
}

// Either folder is set and problem is empty, or folder is missing and problem holds a sentence for
// the user.
struct UserFolder {
    std::optional<std::filesystem::path> folder;
    std::string problem; // why there is none
};

// Looks at the per-user directory, without following a link, and creates it, owner-only, where it
// is missing (with the folders above it, as the system's defaults make them).
UserFolder lookAtUserFolder() {
    const std::optional<std::filesystem::path> dir = configuredUserDirectory();
    if (!dir) {
        return {std::nullopt,
                "Für Ihren Benutzer ist kein persönlicher Ordner bekannt (die Umgebungsvariable "
                "HOME ist nicht gesetzt, und die Benutzerverwaltung nennt keinen)."};
    }
    struct stat st {};
    if (::lstat(dir->c_str(), &st) != 0) {
        std::error_code ignored;
        // A failure here is ignored because the mkdir below then fails too and supplies the
        // reason.
        std::filesystem::create_directories(dir->parent_path(), ignored);
        // Creates the folder with owner-only rights from the outset. EEXIST is no error: another
        // process may have created it since the lstat, and the checks below then judge what is
        // there.
        if (::mkdir(dir->c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            // Saved at once, since building the message may change errno.
            const int error = errno;
            return {std::nullopt, named(*dir) + " kann nicht angelegt werden: " + std::strerror(error) + "."};
        }
        // The first lstat failed and left no usable data, so the checks below need this second
        // one.
        if (::lstat(dir->c_str(), &st) != 0) {
            const int error = errno;
            return {std::nullopt, named(*dir) + " kann nicht geöffnet werden: " + std::strerror(error) + "."};
        }
    }
    // Must come before the folder test: lstat describes the link itself, which is not a directory
    // and would get the less helpful message.
    if (S_ISLNK(st.st_mode)) {
        return {std::nullopt,
                named(*dir) + " ist eine Verknüpfung. Bitte ersetzen Sie sie durch einen eigenen Ordner."};
    }
    if (!S_ISDIR(st.st_mode)) {
        return {std::nullopt, "An der Stelle des Ordners " + dir->string() + " steht kein Ordner."};
    }
    if (st.st_uid != ::geteuid()) {
        return {std::nullopt, named(*dir) + " gehört einem anderen Benutzer."};
    }
    // Mode 0775 has the group write bit and is refused; 0755 passes, as reading by others is not
    // tested.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return {std::nullopt,
                "In den Ordner " + dir->string() +
                    " dürfen auch andere Benutzer schreiben. Bitte entziehen Sie ihnen dieses Recht."};
    }
    return {*dir, {}};
}

} // namespace

std::optional<UserEntry> userDatabaseEntry(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A missing user gives return value 0 with a null result, so both are tested. An entry too
    // large for the buffer also ends as nothing.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    // The found strings lie in the local buffer, so they are copied before it is freed.
    return UserEntry{found->pw_name != nullptr ? found->pw_name : "",
                     found->pw_dir != nullptr ? found->pw_dir : ""};
}

// Passing nothing removes the override and restores the normal lookup.
void setProgramDirectoryOverride(std::optional<std::filesystem::path> dir) {
    programOverride() = std::move(dir);
}

void setUserDirectoryOverride(std::optional<std::filesystem::path> dir) {
    userOverride() = std::move(dir);
}

std::filesystem::path programDirectory() {
    if (programOverride()) {
        return *programOverride();
    }
    std::error_code error;
    // The link names the running executable, so /opt/a/prog gives /opt/a whatever the current
    // folder is; that folder serves only as a fallback.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error);
    }
    return exe.parent_path();
}

// A relative or empty HOME is skipped as if unset, and the user database is asked instead.
std::optional<std::filesystem::path> homeDirectory() {
    if (const auto home = absolutePath(std::getenv("HOME"))) {
        return home;
    }
    return homeFromUserDatabase();
}

std::optional<std::filesystem::path> userDirectory() {
    return lookAtUserFolder().folder;
}

std::string userDirectoryProblem() {
    return lookAtUserFolder().problem;
}

// Falls back to the private folder, possibly creating it; nothing is returned when that folder is
// unusable as well.
std::optional<std::filesystem::path> writableProgramDirectory() {
    const auto dir = programDirectory();
    if (::access(dir.c_str(), W_OK) == 0) {
        return dir;
    }
    return userDirectory();
}

std::string settingsKeptInMemoryMessage(const std::string& reason) {
    return "Ihre Einstellungen können nicht gespeichert werden: " + reason +
           "\nSie gelten nur, bis Sie das Programm beenden.";
}

// Suits the case where writableProgramDirectory returned nothing; the reason comes from a new look
// at the folder, not from the earlier one.
std::string noPrivateFolderMessage() {
    return "In den Programmordner " + programDirectory().string() +
           " dürfen Sie nicht schreiben, und es gibt keinen eigenen Ordner für Sie. " +
           userDirectoryProblem();
}

} // namespace platform
