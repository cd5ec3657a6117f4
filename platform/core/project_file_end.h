#pragma once

#include "platform/core/project_file_layout.h"

#include <filesystem>
#include <string>
#include <string_view>

// The end line that closes the project files of both programs, and what each program does with a
// file that is not whole: it reads what the file holds up to where it ends or up to its end line,
// and tells the user so in the same words.
namespace platform {

// What the readers read of a plain project text (CR LF or LF line ends), as the file holds it
// (Windows-1252, unscrambled when protected). A file is whole when nothing but line ends follows its
// first end line. The readers stop at that line and read nothing after it; a text without one ends
// where it was cut off, and its last line, which the cut split, is left out, so that no value comes
// in cut short. A file cut off before its end line with another file joined after it is such a file
// too: its text ends before the other file's header.
struct ProjectTextToRead {
    std::string_view text; // up to and including the first end line, or up to the last line end
    bool hasEndLine = false;
    bool whole = false;

    // Not whole for the lines after its end line, which are not read; else it ended before it.
    bool linesAfterEndLine() const { return hasEndLine && !whole; }
};
ProjectTextToRead projectTextToRead(std::string_view text);

// Whether a plain text cut off before its end line begins as a whole file of the program does:
// after the header line, the lines of its project block that stand on their own ("[Projekt]", ...)
// follow in their order as far as the text reaches, and all of them before the first "[Vordruck]"
// line. The header itself is the caller's test.
bool beginsLikeProjectFile(std::string_view text, ProjectFileProgram program);

// What a command does with the project file it read: opens it, or takes data of it over (the
// take-over of Kalvo2001, the master data of Quastor2000).
enum class ProjectFileUse { Open, TakeOver };

// The message about a file that was read but is not whole, for both programs and every command
// that reads one: it ended before its end line, or (`linesAfterEndLine`) it has lines after its
// end line, which were not read. It names the file, what may be missing or was left out, and what
// the command made of it.
std::string notWholeFileMessage(const std::filesystem::path& file, ProjectFileUse use,
                                bool linesAfterEndLine);

} // namespace platform
