/*
 * Fits text into a caller's fixed buffer and prepares UTF-8 text as the single-byte characters
 * such a buffer takes.
 */
#include "modules/common/ausgabe.h"

#include "platform/core/encoding.h"

#include <cstring>

namespace standin {

std::size_t Kapazitaet(const char* puffer) {
    return puffer == nullptr ? 0 : std::strlen(puffer);
}

void Schreiben(char* puffer, std::size_t kapazitaet, std::string_view bytes) {
    if (puffer == nullptr) {
        return;
    }
    const std::size_t laenge = bytes.size() < kapazitaet ? bytes.size() : kapazitaet;
    std::memcpy(puffer, bytes.data(), laenge);
    // Lands at index kapazitaet at most, so measure before writing: after a shorter text
    // Kapazitaet counts only that text.
    puffer[laenge] = '\0';
}

std::string AlsWindowsText(std::string_view utf8) {
    std::string text = platform::utf8ToCp1252(utf8);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return text;
}

} // namespace standin
