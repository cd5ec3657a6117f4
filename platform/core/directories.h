#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Directory of the running executable; the outside modules and help files lie there.
std::filesystem::path programDirectory();

// $XDG_CONFIG_HOME/kalventorianum, or ~/.config/kalventorianum; created when missing.
std::filesystem::path userDirectory();

// The program directory when it is writable, otherwise the per-user directory. Files the programs
// keep beside themselves ("kalvo2001.ini", "pit.vox") go here.
std::filesystem::path writableProgramDirectory();

// For tests: point the directories elsewhere (nothing resets the override).
void setProgramDirectoryOverride(std::optional<std::filesystem::path> dir);
void setUserDirectoryOverride(std::optional<std::filesystem::path> dir);

} // namespace platform
