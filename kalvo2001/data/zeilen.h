#pragma once

#include <string>
#include <string_view>

namespace kalvo {

// Reads the lines of a text; accepts CR LF and a bare LF as line end.
class ZeilenLeser {
public:
    explicit ZeilenLeser(std::string_view text) : text_(text) {}

    // The next line without its line end; false at the end of the text.
    bool NaechsteZeile(std::string& zeile);

    bool AmEnde() const { return pos_ >= text_.size(); }

    // Reads lines until one equals `text` as a whole (true) or the text ends (false).
    bool SucheZeile(const std::string& text);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Converts the line ends of a text with LF line ends to CR LF.
std::string MitCrLf(std::string_view text);

// Converts CR LF line ends to LF.
std::string MitLf(std::string_view text);

} // namespace kalvo
