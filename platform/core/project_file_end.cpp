#include "platform/core/project_file_end.h"

#include "platform/core/text_lines.h"

#include <algorithm>
#include <span>

namespace platform {

namespace {

bool BeginsWithHeader(std::string_view line) {
    return std::any_of(kProjectFileHeaders.begin(), kProjectFileHeaders.end(),
                       [line](const ProjectFileHeader& header) { return line.starts_with(header.line); });
}

// A place in the line of the header in front of the "[Projekt]" line that begins at `blockLine`:
// the header's length before that line's line feed. The header may stand on a line of its own, be
// joined to the line a cut split, or, unscrambled with the rest of a protected file, have come out
// as other bytes of its length.
std::size_t InHeaderBefore(std::size_t blockLine) {
    return blockLine > kHeaderLength ? blockLine - 1 - kHeaderLength : 0;
}

} // namespace

ProjectTextToRead projectTextToRead(std::string_view text) {
    ProjectTextToRead toRead;
    // A file cut off with another file joined after it holds, after its own "[Projekt]" line and
    // before any end line, that file's header line or its "[Projekt]" line, which no file the
    // programs write has there. The text then ends before the other file's header, and the line the
    // cut split is left out with it. Before its "[Projekt]" line a cut file holds nothing to lose.
    std::size_t otherFile = text.size();
    bool projectBlock = false;
    std::size_t lineStart = 0;
    forEachLine(text, [&](const TextLine& line) {
        const std::size_t start = lineStart;
        lineStart = line.after;
        if (line.text == kProjectEndLine) {
            const bool onlyLineEndsAfter =
                text.find_first_not_of("\r\n", line.after) == std::string_view::npos;
            toRead = {text.substr(0, line.after), true, onlyLineEndsAfter};
            return false;
        }
        if (projectBlock && BeginsWithHeader(line.text)) {
            otherFile = start;
            return false;
        }
        if (line.text == kProjectBlockLine) {
            if (projectBlock) {
                otherFile = InHeaderBefore(start);
                return false;
            }
            projectBlock = true;
        }
        return true;
    });
    if (!toRead.hasEndLine) {
        const std::size_t lastEnd = text.substr(0, otherFile).rfind('\n');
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
