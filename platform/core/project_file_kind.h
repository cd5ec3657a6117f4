#pragma once

#include "platform/core/file_read.h"
#include "platform/core/project_file_layout.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What a file is, told from its bytes alone, before any password is asked for: a plain or a
// protected project file of one of the programs, or a file that cannot be one. Both programs ask
// this before they open a file or take its data over.
namespace platform {

enum class ProjectFileKind {
    Unreadable,     // it could not be read: missing, no regular file, no permission, a read error
    TooLarge,       // above `kMaxReadBytes`
    Empty,          // no byte at all
    CutInFirstLine, // the beginning of a header line, without its line end: a file cut off at once
    Plain,          // the first line begins with a header
    Protected,      // from the byte after the keyed header on, its complement begins as a project file
    Damaged,        // none of these
};

struct ProjectFileClass {
    ProjectFileKind kind = ProjectFileKind::Damaged;
    ProjectFileProgram program = ProjectFileProgram::Unknown;

    bool operator==(const ProjectFileClass&) const = default;
};

// The scrambling keys only the header and complements every later byte, so a protected file shows
// what it is without its password: the complement of its bytes from the 20th on reads as the rest
// of a project file, a line end, "[Projekt]" and "Projektname=" (as far as the file reaches), and
// the lines after them tell the program ("Version=" followed by "[Optionen]" in Kalvo2001, by
// "ProjektGruppe=" in Quastor2000; the older files have "ProjektGruppe=" at once).
ProjectFileClass classifyProjectBytes(std::string_view bytes);
// The same for a file read with `readWholeFileWithStamp`, whose failure gives the kind.
ProjectFileClass classifyProjectFile(const FileContent& content);

// The program whose header the first bytes of a protected file give when they are unscrambled with
// the password (Windows-1252 bytes): the one test of a password, in both programs. Nothing for an
// empty password or when no header comes out, the password then being the wrong one.
std::optional<ProjectFileProgram> programWithPassword(std::string_view bytes, std::string_view password);

// The message about a file that neither program can read as a project file, by what it is:
// unreadable, too large, empty, cut off in its first line, damaged. A plain or protected file whose
// content its reader refuses counts as damaged.
std::string unreadableProjectFileMessage(const std::filesystem::path& file, ProjectFileKind kind);

} // namespace platform
