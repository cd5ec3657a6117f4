/*
 * Reads the script named by the environment into key-value pairs and answers lookups from them.
 * Laden fills the map with raw text; Code parses a value as a number and Text passes it through
 * Entschluesseln, so malformed values surface at lookup, not while loading. Protokollieren and
 * Festhalten use their values directly as paths, without resolving escapes. With no script set,
 * the map stays empty and these methods find nothing to do.
 */
#include "modules/common/skript.h"

#include "modules/common/codes.h"
#include "platform/core/encoding.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace standin {
namespace {

// Returns -1 for anything but a hex digit, which Escape relies on to reject a malformed \x.
int HexWert(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Length of the escape at `pos` (after the backslash) and the byte it stands for; 0 when none.
std::size_t Escape(const std::string& text, std::size_t pos, char& byte) {
    if (pos >= text.size()) {
        return 0;
    }
    switch (text[pos]) {
    case 'n':
        byte = '\n';
        return 1;
    case 't':
        byte = '\t';
        return 1;
    case '\\':
        byte = '\\';
        return 1;
    case 'x':
        // Both digits must be present, otherwise the escape counts as none: "\xE4" gives 14 * 16 +
        // 4 = 228, while "\x4" stays plain text.
        if (pos + 2 < text.size() && HexWert(text[pos + 1]) >= 0 && HexWert(text[pos + 2]) >= 0) {
            byte = static_cast<char>(HexWert(text[pos + 1]) * 16 + HexWert(text[pos + 2]));
            return 3;
        }
        return 0;
    default:
        return 0;
    }
}

} // namespace

// An unknown escape or a trailing backslash is kept as it stands.
std::string Entschluesseln(const std::string& utf8) {
    std::string ergebnis;
    std::string stueck; // UTF-8 between escapes
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        char byte = 0;
        const std::size_t laenge = utf8[i] == '\\' ? Escape(utf8, i + 1, byte) : 0;
        if (laenge == 0) {
            stueck += utf8[i];
            continue;
        }
        // Text is converted in whole pieces, so a multi-byte UTF-8 character is not split; the
        // escaped byte is added afterwards, unconverted.
        ergebnis += platform::utf8ToCp1252(stueck);
        stueck.clear();
        ergebnis += byte;
        // For "\x41" at 0 this moves i to 3, the last digit, and the loop's increment steps past
        // it.
        i += laenge;
    }
    return ergebnis + platform::utf8ToCp1252(stueck);
}

Skript Skript::Laden() {
    Skript skript;
    const char* pfad = std::getenv(kSkriptVariable);
    if (pfad == nullptr || *pfad == '\0') {
        return skript;
    }
    // Set before opening, so an unreadable script still counts as active.
    skript.aktiv_ = true;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        skript.lesbar_ = false;
        return skript;
    }
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        const std::size_t gleich = zeile.find('=');
        if (zeile.empty() || zeile[0] == '#' || gleich == std::string::npos) {
            continue;
        }
        // Splits at the first "=", so a value may contain more of them; a repeated key keeps its
        // last value.
        skript.werte_[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
    }
    return skript;
}

std::optional<int> Skript::Code(const std::string& schluessel) const {
    const auto it = werte_.find(schluessel);
    if (it == werte_.end()) {
        return std::nullopt;
    }
    const char* anfang = it->second.c_str();
    char* ende = nullptr;
    const long wert = std::strtol(anfang, &ende, 10);
    // Rejects empty values, trailing characters and numbers outside 16 bits, so callers may narrow
    // the result.
    if (ende == anfang || *ende != '\0' || wert < -32768 || wert > 32767) {
        return kSkriptFehler;
    }
    return static_cast<int>(wert);
}

std::optional<std::string> Skript::Text(const std::string& schluessel) const {
    const auto it = werte_.find(schluessel);
    if (it == werte_.end()) {
        return std::nullopt;
    }
    return Entschluesseln(it->second);
}

void Skript::Protokollieren(const std::string& zeile) const {
    const auto it = werte_.find("Protokoll");
    if (it == werte_.end() || it->second.empty()) {
        return;
    }
    std::ofstream datei(it->second, std::ios::binary | std::ios::app);
    datei << zeile << '\n';
}

void Skript::Festhalten() const {
    for (const auto& [schluessel, wert] : werte_) {
        const std::size_t strich = wert.find('|');
        if (schluessel.rfind("Festhalten.", 0) != 0 || strich == std::string::npos) {
            continue;
        }
        const std::filesystem::path von = wert.substr(0, strich);
        const std::filesystem::path nach = wert.substr(strich + 1);
        std::error_code fehler;
        // copy_file refuses an existing target, so the old copy goes first; with no source, none
        // remains.
        std::filesystem::remove(nach, fehler);
        std::filesystem::copy_file(von, nach, fehler);
    }
}

} // namespace standin
