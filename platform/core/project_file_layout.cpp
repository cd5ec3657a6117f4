#include "platform/core/project_file_layout.h"

#include "platform/core/encoding.h"

#include <optional>

namespace platform {

namespace {

struct Head {
    std::string_view header;
    std::optional<std::string_view> version;
};

std::optional<Head> headOf(ProjectFileProgram program) {
    switch (program) {
    case ProjectFileProgram::Kalvo2001:
        return Head{kKalvo2001Header, kKalvo2001Version};
    case ProjectFileProgram::Quastor2000:
        return Head{kQuastor2000Header, kQuastor2000Version};
    case ProjectFileProgram::Quastor32:
        return Head{kQuastor32Header, std::nullopt};
    case ProjectFileProgram::Unknown:
        break;
    }
    return std::nullopt;
}

// The name on one line: a control character, a line break among them, becomes "?", as a character
// that Windows-1252 cannot hold becomes when the text is written. A byte that is no UTF-8 is left
// to that conversion.
std::string OnOneLine(std::string_view name) {
    std::string line;
    line.reserve(name.size());
    for (std::size_t pos = 0; pos < name.size();) {
        const Utf8Char c = utf8CharAt(name, pos);
        const bool control = c.valid && (c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint <= 0x9F));
        line.append(control ? std::string_view("?") : name.substr(pos, c.length));
        pos += c.length;
    }
    return line;
}

} // namespace

std::string projectFileHead(ProjectFileProgram program, std::string_view projectName) {
    const std::optional<Head> head = headOf(program);
    if (!head) {
        return {};
    }
    std::string text;
    for (const std::string_view line : {head->header, kProjectBlockLine}) {
        text.append(line).append("\n");
    }
    text.append(kProjectNameKey).append(OnOneLine(projectName)).append("\n");
    if (head->version) {
        text.append(kVersionKey).append(*head->version).append("\n");
    }
    return text;
}

} // namespace platform
