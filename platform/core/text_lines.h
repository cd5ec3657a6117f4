#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The lines of a plain text with LF or CR LF line ends, as the readers of the project files take
// them.
namespace platform {

struct TextLine {
    std::string_view text; // without its line end (LF, or CR LF; a CR that ends the text too)
    bool whole = false;    // its line end follows; false for a last line the text ends in
    std::size_t after = 0; // the offset after its line end (the text's end for a last line)
};

// Calls `visit` with each line of the text in turn, until it returns false.
template <typename Visit> void forEachLine(std::string_view text, Visit visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        TextLine line{text.substr(pos, end - pos), end < text.size(), std::min(end + 1, text.size())};
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.remove_suffix(1);
        }
        if (!visit(line)) {
            return;
        }
        pos = line.after;
    }
}

} // namespace platform
