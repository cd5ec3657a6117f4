/*
 * Converts text between UTF-8 and Windows-1252 and measures or cuts UTF-8 text by code points. The
 * reading functions decode through `utf8CharAt`, which moves on by at least one byte even on
 * broken input, so their loops end on whatever bytes they get. Both converters copy ASCII runs
 * whole and send only the bytes between them through the table lookups. The functions share no
 * state beyond the constant table, so they may be called in any order.
 */
#include "platform/core/encoding.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlRange[byte - 0x80];
    }
    return byte;
}

// Returns -1 when the code point has no Windows-1252 byte.
int byteOfCodePoint(char32_t cp) {
    // U+0080 to U+009F are left out here because those byte values mostly stand for other
    // characters; U+0080 itself is not in the table and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    // The undefined bytes stand in the table as themselves, so they survive a round trip: U+0081
    // is found at index 1 and gives 0x81 again.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 takes this branch: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

Utf8Char utf8CharAt(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. Without it, overlong forms would pass: C0 80
    // decodes to 0, which is below 0x80.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return {0xFFFD, 1, false};
    }
    // A sequence cut off by the end of the text uses up only its lead byte, so a final E2 82
    // counts as two invalid characters.
    if (pos + length > s.size()) {
        return {0xFFFD, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        // Stepping over the lead alone keeps what follows it: C3 41 gives an invalid character and
        // then "A".
        if ((next & 0xC0) != 0x80) {
            return {0xFFFD, 1, false};
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Surrogates, D800 to DFFF, are no characters of their own in UTF-8 and are refused like
    // values past the last code point.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {0xFFFD, 1, false};
    }
    return {cp, length, true};
}

namespace {

// The length of the run of ASCII bytes at `pos`: they are the same in UTF-8 and Windows-1252, so
// the converters copy such a run whole.
std::size_t asciiRun(std::string_view s, std::size_t pos) {
    std::size_t end = pos;
    while (end < s.size() && static_cast<unsigned char>(s[end]) < 0x80) {
        ++end;
    }
    return end - pos;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // The extra eighth is only an estimate; the string grows by itself when many bytes need two or
    // three.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t run = asciiRun(bytes, pos);
        out.append(bytes.substr(pos, run));
        pos += run;
        if (pos < bytes.size()) {
            appendUtf8(out, codePointOfByte(static_cast<unsigned char>(bytes[pos])));
            ++pos;
        }
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, bool* allRepresentable, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    bool all = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t run = asciiRun(utf8, pos);
        out.append(utf8.substr(pos, run));
        pos += run;
        // The run may have reached the end, where `utf8CharAt` must not be called.
        if (pos == utf8.size()) {
            break;
        }
        const Utf8Char d = utf8CharAt(utf8, pos);
        pos += d.length;
        const int byte = d.valid ? byteOfCodePoint(d.codePoint) : -1;
        if (byte < 0) {
            all = false;
            // One replacement stands for a whole valid character, however many bytes it had, but
            // for each invalid byte separately.
            out += replacement;
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (allRepresentable != nullptr) {
        *allRepresentable = all;
    }
    return out;
}

bool isCp1252Representable(std::string_view utf8) {
    bool all = false;
    utf8ToCp1252(utf8, &all);
    return all;
}

// Walks from the start, so the cost grows with `index`. For "aé€" and index 2 it adds 1 and 2 and
// gives 3.
std::size_t utf8Offset(std::string_view utf8, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < index && pos < utf8.size(); ++n) {
        pos += utf8CharAt(utf8, pos).length;
    }
    return pos;
}

std::size_t utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        pos += utf8CharAt(utf8, pos).length;
    }
    return count;
}

std::string utf8Left(std::string_view utf8, std::size_t count) {
    return std::string(utf8.substr(0, utf8Offset(utf8, count)));
}

std::string onOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = utf8CharAt(text, pos);
        // Tests the decoded code point, so the two bytes of U+0085 become a single "?".
        const bool control = c.valid && (c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint <= 0x9F));
        line.append(control ? std::string_view("?") : text.substr(pos, c.length));
        pos += c.length;
    }
    return line;
}

} // namespace platform
