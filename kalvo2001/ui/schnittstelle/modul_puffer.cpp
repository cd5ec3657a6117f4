/*
 * Converts what an outside module wrote into a buffer to UTF-8 text without control characters and
 * outer blanks, and shortens such text to fit a project field.
 */
#include "kalvo2001/ui/schnittstelle/modul_puffer.h"

#include "platform/core/encoding.h"

#include <cstring>

namespace kalvo {
namespace {

bool IstSteuerzeichen(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string OhneRandBlanks(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(" \n");
    if (anfang == std::string::npos) {
        return "";
    }
    return text.substr(anfang, text.find_last_not_of(" \n") - anfang + 1);
}

} // namespace

ModulPuffer::ModulPuffer() : bytes_(kBlanks + 1, ' ') {
    bytes_.back() = '\0';
}

std::string ModulPuffer::Text(bool zeilenumbrueche) {
    bytes_.back() = '\0';
    std::string text = platform::cp1252ToUtf8(std::string_view(bytes_.data(), std::strlen(bytes_.data())));
    for (char& c : text) {
        // The bytes of a multibyte UTF-8 character are all 0x80 or above, so replacing single
        // bytes here cannot split one.
        if (IstSteuerzeichen(static_cast<unsigned char>(c)) && !(zeilenumbrueche && c == '\n')) {
            c = ' ';
        }
    }
    return OhneRandBlanks(text);
}

std::string FeldText(const std::string& text, std::size_t zeichen) {
    std::string ergebnis = text;
    for (char& c : ergebnis) {
        if (IstSteuerzeichen(static_cast<unsigned char>(c))) {
            c = ' ';
        }
    }
    // Trimming runs again after the cut because the cut may end on a blank: "ab cd" cut to three
    // characters gives "ab " and then "ab".
    return OhneRandBlanks(platform::utf8Left(OhneRandBlanks(ergebnis), zeichen));
}

} // namespace kalvo
