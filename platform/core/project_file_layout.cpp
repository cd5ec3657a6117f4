/*
 * Builds the first lines of a project file as text, looking up the program's header and version
 * and appending them around the project name.
 */
#include "platform/core/project_file_layout.h"

#include "platform/core/encoding.h"

#include <optional>

namespace platform {

namespace {

// Both views refer to string literals, so a copy stays valid after `headOf` returns.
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
    // A line break in the name would shift the lines after it, which `ProgramIfProtected` tells
    // apart by position.
    text.append(kProjectNameKey).append(onOneLine(projectName)).append("\n");
    if (head->version) {
        text.append(kVersionKey).append(*head->version).append("\n");
    }
    return text;
}

} // namespace platform
