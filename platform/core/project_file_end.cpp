#include "platform/core/project_file_end.h"

#include <algorithm>
#include <array>
#include <span>

namespace platform {

namespace {

// Calls `line` with each line of the text, without its line end, and the offset after its line end
// (or the text's end), until it returns false.
template <typename Function> void forEachLine(std::string_view text, Function line) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view current = text.substr(pos, end - pos);
        if (!current.empty() && current.back() == '\r') {
            current.remove_suffix(1);
        }
        pos = std::min(end + 1, text.size());
        if (!line(current, pos)) {
            return;
        }
    }
}

constexpr std::string_view kFirstSection = "[Vordruck]";

// The lines of each program's project block that stand on their own, in their order; the first
// form section follows them.
constexpr std::array<std::string_view, 3> kKalvo2001Blocks{"[Projekt]", "[Optionen]", "[Ende Optionen]"};
constexpr std::array<std::string_view, 5> kQuastor2000Blocks{"[Projekt]", "[StammDaten]", "[Ende Stammdaten]",
                                                             "[Optionen]", "[Ende Optionen]"};

std::span<const std::string_view> blockLines(ProjectFileProgram program) {
    switch (program) {
    case ProjectFileProgram::Kalvo2001:
        return kKalvo2001Blocks;
    case ProjectFileProgram::Quastor2000:
    case ProjectFileProgram::Quastor32:
        return kQuastor2000Blocks;
    case ProjectFileProgram::Unknown:
        break;
    }
    return {};
}

} // namespace

ProjectTextToRead projectTextToRead(std::string_view text) {
    const std::size_t lastContent = text.find_last_not_of("\r\n");
    const std::size_t lastLineStart =
        lastContent == std::string_view::npos ? 0 : text.rfind('\n', lastContent) + 1; // npos + 1 is 0
    const bool whole = lastContent != std::string_view::npos &&
                       text.substr(lastLineStart, lastContent + 1 - lastLineStart) == kProjectEndLine;
    ProjectTextToRead toRead;
    forEachLine(text, [&](std::string_view line, std::size_t after) {
        if (line == kProjectEndLine) {
            toRead = {text.substr(0, after), true, whole};
            return false;
        }
        return true;
    });
    if (!toRead.hasEndLine) {
        const std::size_t lastEnd = text.rfind('\n');
        toRead.text = lastEnd == std::string_view::npos ? std::string_view() : text.substr(0, lastEnd + 1);
    }
    return toRead;
}

bool beginsLikeProjectFile(std::string_view text, ProjectFileProgram program) {
    const std::span<const std::string_view> lines = blockLines(program);
    bool header = true;
    bool inOrder = !lines.empty();
    auto next = lines.begin();
    forEachLine(text, [&](std::string_view line, std::size_t) {
        if (header) {
            header = false;
            return true;
        }
        if (line == kFirstSection) {
            inOrder = next == lines.end();
            return false;
        }
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) {
            inOrder = next != lines.end() && line == *next;
            ++next;
        }
        return inOrder;
    });
    return inOrder;
}

std::string cutOffFileOpenedMessage(const std::filesystem::path& file) {
    return "Die Datei \"" + file.string() +
           "\" endet vorzeitig und ist unvollständig: Formulare und Eingaben können fehlen.\n"
           "Angezeigt wird, was gelesen werden konnte. Beim Speichern werden Sie nach einem Dateinamen "
           "gefragt.";
}

std::string cutOffFileTakenOverMessage(const std::filesystem::path& file) {
    return "Die Datei \"" + file.string() +
           "\" endet vorzeitig und ist unvollständig: Daten können fehlen.\n"
           "Übernommen wurde, was gelesen werden konnte.";
}

std::string linesAfterEndLineOpenedMessage(const std::filesystem::path& file) {
    return "Die Datei \"" + file.string() + "\" geht nach ihrer Endzeile \"" + std::string(kProjectEndLine) +
           "\" weiter: Was danach steht, wurde nicht gelesen; Formulare und Eingaben können fehlen.\n"
           "Angezeigt wird, was bis zur Endzeile steht. Beim Speichern werden Sie nach einem Dateinamen "
           "gefragt.";
}

std::string linesAfterEndLineTakenOverMessage(const std::filesystem::path& file) {
    return "Die Datei \"" + file.string() + "\" geht nach ihrer Endzeile \"" + std::string(kProjectEndLine) +
           "\" weiter: Was danach steht, wurde nicht gelesen; Daten können fehlen.\n"
           "Übernommen wurde, was bis zur Endzeile steht.";
}

} // namespace platform
