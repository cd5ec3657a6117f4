#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text inside the programs is UTF-8; files and buffers that other programs read are Windows-1252.
// These functions convert at that boundary and measure text in characters, never in bytes.
namespace platform {

// Every Windows-1252 byte has a character, so this conversion never fails. The five bytes that
// Windows-1252 leaves undefined map to the control characters of the same number, as Windows does.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold, and invalid UTF-8, become `replacement`.
// `allRepresentable` (optional) tells whether nothing had to be replaced.
std::string utf8ToCp1252(std::string_view utf8, bool* allRepresentable = nullptr, char replacement = '?');

bool isCp1252Representable(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text; an invalid byte counts as one character.
std::size_t utf8Length(std::string_view utf8);

// The first `count` characters of a UTF-8 text; never splits a character.
std::string utf8Left(std::string_view utf8, std::size_t count);

// One character of a UTF-8 text, read at byte `pos` (before the text's end): its code point, its
// length in bytes (at least 1) and whether it is valid UTF-8. An invalid byte is a character of its
// own, with code point U+FFFD.
struct Utf8Char {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};
Utf8Char utf8CharAt(std::string_view utf8, std::size_t pos);

// A text on one line, for a line of a file: each control character (a line break among them)
// becomes "?", as a character that Windows-1252 cannot hold becomes when the text is written. A
// byte that is no UTF-8 is left as it is.
std::string onOneLine(std::string_view text);

// Byte offset of character number `index` (the text's size when it has fewer characters).
std::size_t utf8Offset(std::string_view utf8, std::size_t index);

} // namespace platform
