#include "platform/core/project_file_end.h"

#include "platform/core/text_lines.h"

#include <algorithm>
#include <span>

namespace platform {

ProjectTextToRead projectTextToRead(std::string_view text) {
    ProjectTextToRead toRead;
    forEachLine(text, [&](const TextLine& line) {
        if (line.text == kProjectEndLine) {
            const bool onlyLineEndsAfter =
                text.find_first_not_of("\r\n", line.after) == std::string_view::npos;
            toRead = {text.substr(0, line.after), true, onlyLineEndsAfter};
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
    const std::span<const std::string_view> lines = projectBlockLines(program);
    bool header = true;
    bool inOrder = !lines.empty();
    auto next = lines.begin();
    forEachLine(text, [&](const TextLine& textLine) {
        const std::string_view line = textLine.text;
        if (header) {
            header = false;
            return true;
        }
        if (line == kSectionLine) {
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

namespace {

std::string cutOffFileMessage(const std::filesystem::path& file, ProjectFileUse use) {
    const std::string begin = "Die Datei \"" + file.string() + "\" endet vorzeitig und ist unvollständig: ";
    if (use == ProjectFileUse::Open) {
        return begin +
               "Formulare und Eingaben können fehlen.\n"
               "Angezeigt wird, was gelesen werden konnte. Beim Speichern werden Sie nach einem Dateinamen "
               "gefragt.";
    }
    return begin + "Daten können fehlen.\nÜbernommen wurde, was gelesen werden konnte.";
}

std::string linesAfterEndLineMessage(const std::filesystem::path& file, ProjectFileUse use) {
    const bool open = use == ProjectFileUse::Open;
    return "Die Datei \"" + file.string() + "\" enthält hinter ihrer Endzeile \"" +
           std::string(kProjectEndLine) +
           "\" weitere Zeilen; sie gehören nicht zum Projekt und wurden nicht " +
           (open ? "gelesen" : "übernommen") + ".\n" +
           (open ? "Angezeigt wird, was bis zur Endzeile steht. Beim Speichern werden Sie nach einem "
                   "Dateinamen gefragt."
                 : "Übernommen wurde, was bis zur Endzeile steht.");
}

} // namespace

std::string notWholeFileMessage(const std::filesystem::path& file, ProjectFileUse use,
                                bool linesAfterEndLine) {
    return linesAfterEndLine ? linesAfterEndLineMessage(file, use) : cutOffFileMessage(file, use);
}

} // namespace platform
