#include "platform/core/project_file_end.h"

#include <algorithm>

namespace platform {

namespace {

// Calls `line` with each line of the text, without its line end, until it returns false.
template <typename Function> void forEachLine(std::string_view text, Function line) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view current = text.substr(pos, end - pos);
        if (!current.empty() && current.back() == '\r') {
            current.remove_suffix(1);
        }
        if (!line(current)) {
            return;
        }
        pos = end + 1;
    }
}

constexpr std::string_view kFirstSection = "[Vordruck]";

} // namespace

bool hasProjectEndLine(std::string_view text) {
    bool found = false;
    forEachLine(text, [&](std::string_view line) {
        found = line == kProjectEndLine;
        return !found;
    });
    return found;
}

bool beginsLikeProjectFile(std::string_view text, std::initializer_list<std::string_view> blockLines) {
    bool header = true;
    bool inOrder = true;
    const std::string_view* next = blockLines.begin();
    forEachLine(text, [&](std::string_view line) {
        if (header) {
            header = false;
            return true;
        }
        if (line == kFirstSection) {
            inOrder = next == blockLines.end();
            return false;
        }
        if (std::find(blockLines.begin(), blockLines.end(), line) != blockLines.end()) {
            inOrder = next != blockLines.end() && line == *next;
            ++next;
        }
        return inOrder;
    });
    return inOrder;
}

std::string_view wholeLines(std::string_view text) {
    const std::size_t lastEnd = text.rfind('\n');
    return lastEnd == std::string_view::npos ? std::string_view() : text.substr(0, lastEnd + 1);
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

} // namespace platform
