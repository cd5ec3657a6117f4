/*
 * Reads a text line by line and converts line ends; the reader only moves forward, so lines
 * SucheZeile passes are gone.
 */
#include "kalvo2001/data/zeilen.h"

namespace kalvo {

bool ZeilenLeser::NaechsteZeile(std::string& zeile) {
    if (pos_ >= text_.size()) {
        return false;
    }
    auto ende = text_.find('\n', pos_);
    if (ende == std::string_view::npos) {
        ende = text_.size();
    }
    std::string_view gelesen = text_.substr(pos_, ende - pos_);
    if (!gelesen.empty() && gelesen.back() == '\r') {
        gelesen.remove_suffix(1);
    }
    zeile.assign(gelesen);
    // Without a final LF pos_ becomes size + 1, which the >= test above covers; "a\n" gives one
    // line, not two.
    pos_ = ende + 1;
    return true;
}

bool ZeilenLeser::SucheZeile(const std::string& text) {
    std::string zeile;
    while (NaechsteZeile(zeile)) {
        // The match is already consumed: the next read gives the line after it.
        if (zeile == text) {
            return true;
        }
    }
    return false;
}

std::string MitCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos) {
            result.append(text.substr(pos));
            break;
        }
        // A CR before the LF is copied too, so CR LF input would become CR CR LF.
        result.append(text.substr(pos, lf - pos)).append("\r\n");
        pos = lf + 1;
    }
    return result;
}

std::string MitLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR without an LF after it is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        result += text[i];
    }
    return result;
}

} // namespace kalvo
