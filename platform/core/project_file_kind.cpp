#include "platform/core/project_file_kind.h"

#include "platform/core/scrambling.h"
#include "platform/core/text_lines.h"

#include <array>
#include <optional>
#include <vector>

namespace platform {

namespace {

static_assert(kHeaderLength == kKeyedLength);

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

using Line = TextLine;

// The first `count` lines of a text (fewer when it has fewer).
std::vector<Line> FirstLines(std::string_view text, std::size_t count) {
    std::vector<Line> lines;
    forEachLine(text, [&](const Line& line) {
        lines.push_back(line);
        return lines.size() < count;
    });
    return lines;
}

// Whether a line is `expected` (a whole line) or its beginning (the line the text ends in).
bool IsLineOrItsBeginning(const Line& line, std::string_view expected) {
    return line.whole ? line.text == expected : expected.starts_with(line.text);
}

// Whether a line begins with `key` or, the line the text ends in, with a part of it.
bool BeginsWithKey(const Line& line, std::string_view key) {
    return line.text.starts_with(key) || (!line.whole && key.starts_with(line.text));
}

// The first line begins with a header, as the programs' header tests take their first characters.
// A carriage return further on would mean a file whose lines end in carriage returns alone.
std::optional<ProjectFileProgram> ProgramOfHeader(std::string_view line) {
    for (const auto& [header, program] : kProjectFileHeaders) {
        if (line.starts_with(header) && line.find('\r', header.size()) == std::string_view::npos) {
            return program;
        }
    }
    return std::nullopt;
}

// A text without a line end that begins a header: the file ends inside its first line.
bool IsCutHeader(std::string_view bytes) {
    const std::string_view start = WithoutCarriageReturn(bytes);
    if (start.empty() || bytes.find('\n') != std::string_view::npos) {
        return false;
    }
    for (const auto& header : kProjectFileHeaders) {
        if (header.line.starts_with(start)) {
            return true;
        }
    }
    return false;
}

// The program of a protected file by the lines after "Projektname=" (`lines` from the fourth on).
ProjectFileProgram ProgramOfProjectBlock(const std::vector<Line>& lines) {
    if (lines.empty() || !lines[0].whole) {
        return ProjectFileProgram::Unknown;
    }
    if (lines[0].text.starts_with(kProjectGroupKey)) {
        return ProjectFileProgram::Quastor32;
    }
    if (!lines[0].text.starts_with(kVersionKey)) {
        return ProjectFileProgram::Unknown;
    }
    if (lines.size() > 1 && lines[1].whole) {
        if (lines[1].text.starts_with(kProjectGroupKey)) {
            return ProjectFileProgram::Quastor2000;
        }
        if (lines[1].text == kOptionsBlockLine) {
            return ProjectFileProgram::Kalvo2001;
        }
    }
    // Cut off before the next line: the version each program writes.
    const std::string_view version = lines[0].text.substr(kVersionKey.size());
    if (version == kKalvo2001Version) {
        return ProjectFileProgram::Kalvo2001;
    }
    if (version == kQuastor2000Version) {
        return ProjectFileProgram::Quastor2000;
    }
    return ProjectFileProgram::Unknown;
}

// Whether the complement of the bytes after the keyed header begins as a project file does after
// its header: the header's line end, "[Projekt]", "Projektname=", as far as it reaches.
std::optional<ProjectFileProgram> ProgramIfProtected(std::string_view bytes) {
    if (bytes.size() <= kKeyedLength) {
        return std::nullopt;
    }
    // The lines that tell stand near the beginning: a path in "Projektname=" is never this long.
    constexpr std::size_t kLooked = 64 * 1024;
    std::string rest(bytes.substr(kKeyedLength, kLooked));
    for (char& c : rest) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    const std::vector<Line> lines = FirstLines(rest, 5);
    if (!IsLineOrItsBeginning(lines[0], "")) {
        return std::nullopt;
    }
    if (lines.size() > 1 && !IsLineOrItsBeginning(lines[1], kProjectBlockLine)) {
        return std::nullopt;
    }
    if (lines.size() > 2 && !BeginsWithKey(lines[2], kProjectNameKey)) {
        return std::nullopt;
    }
    return lines.size() > 3 ? ProgramOfProjectBlock({lines.begin() + 3, lines.end()})
                            : ProjectFileProgram::Unknown;
}

} // namespace

ProjectFileClass classifyProjectBytes(std::string_view bytes) {
    if (bytes.empty()) {
        return {ProjectFileKind::Empty, ProjectFileProgram::Unknown};
    }
    const std::size_t firstEnd = bytes.find('\n');
    if (firstEnd != std::string_view::npos) {
        if (const auto program = ProgramOfHeader(WithoutCarriageReturn(bytes.substr(0, firstEnd)))) {
            return {ProjectFileKind::Plain, *program};
        }
    }
    if (IsCutHeader(bytes)) {
        return {ProjectFileKind::CutInFirstLine, ProjectFileProgram::Unknown};
    }
    if (const auto program = ProgramIfProtected(bytes)) {
        return {ProjectFileKind::Protected, *program};
    }
    return {ProjectFileKind::Damaged, ProjectFileProgram::Unknown};
}

ProjectFileClass classifyProjectFile(const FileContent& content) {
    if (!content.bytes) {
        return {content.failure == ReadFailure::TooLarge ? ProjectFileKind::TooLarge
                                                         : ProjectFileKind::Unreadable,
                ProjectFileProgram::Unknown};
    }
    return classifyProjectBytes(*content.bytes);
}

std::optional<ProjectFileProgram> programWithPassword(std::string_view bytes, std::string_view password) {
    if (password.empty()) {
        return std::nullopt;
    }
    // Every header is as long as the keyed part of the scrambling: it comes out whole or not at all.
    const std::string header = scramble(bytes.substr(0, kKeyedLength), password);
    for (const auto& [line, program] : kProjectFileHeaders) {
        if (header == line) {
            return program;
        }
    }
    return std::nullopt;
}

std::string unreadableProjectFileMessage(const std::filesystem::path& file, ProjectFileKind kind) {
    const std::string notRead = "Die Datei \"" + file.string() + "\" konnte nicht gelesen werden";
    switch (kind) {
    case ProjectFileKind::Empty:
        return notRead + ": Sie ist leer.";
    case ProjectFileKind::TooLarge:
        return notRead + ": Sie ist größer als " + std::to_string(kMaxReadBytes / (1024 * 1024)) +
               " MB und kann keine Projektdatei sein.";
    case ProjectFileKind::CutInFirstLine:
        return "Die Datei \"" + file.string() +
               "\" endet vorzeitig, schon in ihrer ersten Zeile: Sie ist unvollständig und kann nicht "
               "gelesen werden.";
    case ProjectFileKind::Unreadable:
    case ProjectFileKind::Plain:
    case ProjectFileKind::Protected:
    case ProjectFileKind::Damaged:
        break;
    }
    return notRead + ".";
}

} // namespace platform
