#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The lines of the project files that the writers and readers of both programs and the shared file
// layer all know: the header lines, the block lines of the project block, its keys and the version
// each program writes, the line that begins a form section and the end line. Each stands here once.
namespace platform {

// The header lines, the first line of a plain project file.
inline constexpr std::string_view kKalvo2001Header = "Kalventorianum 2001";
inline constexpr std::string_view kQuastor2000Header = "Kalventorianum 2000";
// The header of the older files that Quastor2000 reads as its own.
inline constexpr std::string_view kQuastor32Header = "Quastor32 Vordrucke";

// The program whose file it is. Unknown for a protected file cut off before the lines that tell.
enum class ProjectFileProgram { Unknown, Kalvo2001, Quastor2000, Quastor32 };

// Each header with the program whose files begin with it. The headers are of one length.
struct ProjectFileHeader {
    std::string_view line;
    ProjectFileProgram program;
};
inline constexpr std::array<ProjectFileHeader, 3> kProjectFileHeaders{{
    {kKalvo2001Header, ProjectFileProgram::Kalvo2001},
    {kQuastor2000Header, ProjectFileProgram::Quastor2000},
    {kQuastor32Header, ProjectFileProgram::Quastor32},
}};
inline constexpr std::size_t kHeaderLength = kKalvo2001Header.size();
static_assert(kQuastor2000Header.size() == kHeaderLength && kQuastor32Header.size() == kHeaderLength);

// The project block: its first line, then the keys of its lines in their order ("Version=" is not
// in the older files).
inline constexpr std::string_view kProjectBlockLine = "[Projekt]";
inline constexpr std::string_view kProjectNameKey = "Projektname=";
inline constexpr std::string_view kVersionKey = "Version=";
inline constexpr std::string_view kProjectGroupKey = "ProjektGruppe=";
// The values of the "Version=" line each program writes.
inline constexpr std::string_view kKalvo2001Version = "0.1.0.0";
inline constexpr std::string_view kQuastor2000Version = "2.2.0.0";

// The blocks after the project block: the master data (Quastor2000 only) and the options.
inline constexpr std::string_view kMasterDataBlockLine = "[StammDaten]";
inline constexpr std::string_view kMasterDataEndLine = "[Ende Stammdaten]";
inline constexpr std::string_view kOptionsBlockLine = "[Optionen]";
inline constexpr std::string_view kOptionsEndLine = "[Ende Optionen]";

// The lines that begin and end each form section; the first follows the blocks above.
inline constexpr std::string_view kSectionLine = "[Vordruck]";
inline constexpr std::string_view kSectionEndLine = "[Ende Vordruck]";
// The line that closes the file.
inline constexpr std::string_view kProjectEndLine = "[Ende Projekt]";

// The lines of each program's project block that stand on their own, in their order.
inline constexpr std::array<std::string_view, 3> kKalvo2001BlockLines{kProjectBlockLine, kOptionsBlockLine,
                                                                      kOptionsEndLine};
inline constexpr std::array<std::string_view, 5> kQuastor2000BlockLines{
    kProjectBlockLine, kMasterDataBlockLine, kMasterDataEndLine, kOptionsBlockLine, kOptionsEndLine};

// Those of the program's files (the older files have the lines of Quastor2000); none for Unknown.
constexpr std::span<const std::string_view> projectBlockLines(ProjectFileProgram program) {
    switch (program) {
    case ProjectFileProgram::Kalvo2001:
        return kKalvo2001BlockLines;
    case ProjectFileProgram::Quastor2000:
    case ProjectFileProgram::Quastor32:
        return kQuastor2000BlockLines;
    case ProjectFileProgram::Unknown:
        break;
    }
    return {};
}

// The lines a writer of the program begins its file with, each ended by a line feed: the header,
// "[Projekt]", "Projektname=" with `projectName`, and "Version=" with the program's version (the
// older files have none). Empty for Unknown. The name stays on its line: each control character of
// it (a line break of a path among them) is written as "?".
std::string projectFileHead(ProjectFileProgram program, std::string_view projectName);

// Appends a value to its line of a project file, each carriage return and line feed of it written
// as `lineBreakAs` (a blank in Kalvo2001's files, "_" in Quastor2000's), so that no value splits
// its line. Inline: the writers call it for every field of every page.
inline void appendOnItsLine(std::string& line, std::string_view value, char lineBreakAs) {
    const std::size_t start = line.size();
    line.append(value);
    std::replace_if(
        line.begin() + static_cast<std::ptrdiff_t>(start), line.end(),
        [](char c) { return c == '\r' || c == '\n'; }, lineBreakAs);
}

} // namespace platform
