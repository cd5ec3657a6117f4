/*
 * Calls the entry points of two modules that are loaded for a single call. Einstieg loads the
 * module and looks up the function; each Rufe function keeps the module in a local, makes the call
 * and lets go of the module on return. Texts are exchanged through ModulPuffer, which converts and
 * cleans an answer when it is read.
 */
#include "quastor2000/ui/module_aufruf.h"

#include "platform/core/encoding.h"
#include "platform/core/module_loader.h"

#include <cstring>

namespace quastor {

namespace {

// The entry point of a module loaded from `verzeichnis`, kept alive by `modul`; null when there is
// none, with the loader's reason in `aufruf` for a module that is there but cannot be loaded.
template <typename Funktion>
Funktion* Einstieg(platform::ModuleLoad& modul, ModulAufruf& aufruf, const std::filesystem::path& verzeichnis,
                   const char* name, const char* einstieg) {
    if (verzeichnis.empty()) {
        return nullptr; // never a search path or the current directory
    }
    modul = platform::loadModule(name, verzeichnis);
    // Only damage is reported; a module that is merely absent leaves schaden empty.
    if (modul.damaged()) {
        aufruf.schaden = modul.error;
    }
    return modul.ok() ? modul.module->entryPointAs<Funktion>(einstieg) : nullptr;
}

} // namespace

// The parentheses matter: braces would build a list of two characters. With 999 blanks the buffer
// has 1000 bytes.
ModulPuffer::ModulPuffer(std::size_t blanks) : bytes_(blanks + 1, ' ') {
    bytes_.back() = '\0';
}

bool ModulPuffer::Leer() {
    bytes_.back() = '\0';
    // An untouched buffer starts with a blank and so does not count as emptied.
    return bytes_.front() == '\0';
}

std::string ModulPuffer::Text(bool zeilenumbrueche) {
    bytes_.back() = '\0';
    std::string text = platform::cp1252ToUtf8(std::string_view(bytes_.data(), std::strlen(bytes_.data())));
    // Replacing single bytes cannot break a character, since the bytes of multibyte UTF-8
    // characters are all 0x80 or above. With line breaks kept, CR LF becomes a blank and LF.
    for (char& c : text) {
        const bool umbruch = zeilenumbrueche && c == '\n';
        if ((static_cast<unsigned char>(c) < 0x20 || c == 0x7F) && !umbruch) {
            c = ' ';
        }
    }
    return text;
}

// Text has already turned line breaks into blanks, so they are trimmed too.
std::string ModulPuffer::FeldText() {
    const std::string text = Text();
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return "";
    }
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

ModulAufruf RufeVarnekDialog(const std::filesystem::path& verzeichnis, ModulPuffer& erster,
                             ModulPuffer& zweiter, ModulPuffer& dritter, int aktion) {
    platform::ModuleLoad modul;
    ModulAufruf aufruf;
    if (auto* dialog =
            Einstieg<VarnekDialogFunktion>(modul, aufruf, verzeichnis, "zubra98", "VarnekDialog")) {
        // Keeps the low 16 bits: 65535 becomes -1.
        aufruf.code =
            static_cast<std::int16_t>(dialog(erster.Daten(), zweiter.Daten(), dritter.Daten(), aktion));
    }
    return aufruf;
}

ModulAufruf RufeVarnekErrorMessage(const std::filesystem::path& verzeichnis, int code, ModulPuffer& puffer) {
    platform::ModuleLoad modul;
    ModulAufruf aufruf;
    if (auto* fehlertext = Einstieg<VarnekErrorMessageFunktion>(modul, aufruf, verzeichnis, "zubra98",
                                                                "VarnekErrorMessage")) {
        fehlertext(static_cast<std::int16_t>(code), puffer.Daten());
        // The function returns nothing, so 0 merely records that it was called.
        aufruf.code = 0;
    }
    return aufruf;
}

ModulAufruf RufeRekon2000(const std::filesystem::path& verzeichnis, int modus,
                          const std::filesystem::path& datei, ModulPuffer& ergebnis) {
    platform::ModuleLoad modul;
    ModulAufruf aufruf;
    if (auto* rekon = Einstieg<Rekon2000Funktion>(modul, aufruf, verzeichnis, "rekon2000", "REKON2000")) {
        // The local keeps the characters alive for the duration of the call.
        const std::string pfad = datei.string();
        aufruf.code = rekon(static_cast<std::int16_t>(modus), pfad.c_str(), ergebnis.Daten());
    }
    return aufruf;
}

} // namespace quastor
