#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// The end line that closes the project files of both programs, and what each program does with a
// file cut off before it: it reads what the file holds and tells the user so in the same words.
namespace platform {

inline constexpr std::string_view kProjectEndLine = "[Ende Projekt]";

// Whether a plain project text (CR LF or LF line ends) holds its end line.
bool hasProjectEndLine(std::string_view text);

// Whether a plain text cut off before its end line begins as a whole file of its kind does: after
// the header line, the lines `blockLines` stand in their order as far as the text reaches, and
// all of them before its first "[Vordruck]" line. The header itself is the caller's test.
bool beginsLikeProjectFile(std::string_view text, std::initializer_list<std::string_view> blockLines);

// The text up to and including its last line end: a last line that the cut split is left out, so
// that no value comes in cut short.
std::string_view wholeLines(std::string_view text);

// The message about a file that ends before its end line, after opening it and after taking its
// data over.
std::string cutOffFileOpenedMessage(const std::filesystem::path& file);
std::string cutOffFileTakenOverMessage(const std::filesystem::path& file);

} // namespace platform
