#pragma once

#include "platform/core/project_file_kind.h"

#include <filesystem>
#include <string>
#include <string_view>

// The end line that closes the project files of both programs, and what each program does with a
// file cut off before it: it reads what the file holds and tells the user so in the same words.
namespace platform {

inline constexpr std::string_view kProjectEndLine = "[Ende Projekt]";

// What the readers read of a plain project text (CR LF or LF line ends). A file is whole when its
// last line is the end line, with nothing but line ends after it. The readers stop at the end line
// and read nothing after it; a text without one ends where it was cut off, and its last line, which
// the cut split, is left out, so that no value comes in cut short.
struct ProjectTextToRead {
    std::string_view text; // up to and including the first end line, or up to the last line end
    bool hasEndLine = false;
    bool whole = false;
};
ProjectTextToRead projectTextToRead(std::string_view text);

// Whether a plain text cut off before its end line begins as a whole file of the program does:
// after the header line, the lines of its project block that stand on their own ("[Projekt]", ...)
// follow in their order as far as the text reaches, and all of them before the first "[Vordruck]"
// line. The header itself is the caller's test.
bool beginsLikeProjectFile(std::string_view text, ProjectFileProgram program);

// The message about a file that ends before its end line, after opening it and after taking its
// data over.
std::string cutOffFileOpenedMessage(const std::filesystem::path& file);
std::string cutOffFileTakenOverMessage(const std::filesystem::path& file);

// The message about a file whose end line is not its last line (`hasEndLine` without `whole`):
// what follows the end line was not read, after opening it and after taking its data over.
std::string linesAfterEndLineOpenedMessage(const std::filesystem::path& file);
std::string linesAfterEndLineTakenOverMessage(const std::filesystem::path& file);

} // namespace platform
