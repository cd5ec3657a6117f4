#include "quastor2000/ui/module_aufruf.h"

#include "platform/core/encoding.h"
#include "platform/core/module_loader.h"

#include <cstring>

namespace quastor {

namespace {

// The entry point of a module loaded from `verzeichnis`, kept alive by `modul`.
template <typename Funktion>
Funktion* Einstieg(platform::ModuleLoad& modul, const std::filesystem::path& verzeichnis, const char* name,
                   const char* einstieg) {
    if (verzeichnis.empty()) {
        return nullptr; // never a search path or the current directory
    }
    modul = platform::loadModule(name, verzeichnis);
    return modul.ok() ? modul.module->entryPointAs<Funktion>(einstieg) : nullptr;
}

} // namespace

ModulPuffer::ModulPuffer(std::size_t blanks) : bytes_(blanks + 1, ' ') {
    bytes_.back() = '\0';
}

bool ModulPuffer::Leer() {
    bytes_.back() = '\0';
    return bytes_.front() == '\0';
}

std::string ModulPuffer::Text(bool zeilenumbrueche) {
    bytes_.back() = '\0';
    std::string text = platform::cp1252ToUtf8(std::string_view(bytes_.data(), std::strlen(bytes_.data())));
    for (char& c : text) {
        const bool umbruch = zeilenumbrueche && c == '\n';
        if ((static_cast<unsigned char>(c) < 0x20 || c == 0x7F) && !umbruch) {
            c = ' ';
        }
    }
    return text;
}

std::string ModulPuffer::FeldText() {
    const std::string text = Text();
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return "";
    }
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

std::optional<int> RufeVarnekDialog(const std::filesystem::path& verzeichnis, ModulPuffer& erster,
                                    ModulPuffer& zweiter, ModulPuffer& dritter, int aktion) {
    platform::ModuleLoad modul;
    auto* dialog = Einstieg<VarnekDialogFunktion>(modul, verzeichnis, "zubra98", "VarnekDialog");
    if (!dialog) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(dialog(erster.Daten(), zweiter.Daten(), dritter.Daten(), aktion));
}

bool RufeVarnekErrorMessage(const std::filesystem::path& verzeichnis, int code, ModulPuffer& puffer) {
    platform::ModuleLoad modul;
    auto* fehlertext =
        Einstieg<VarnekErrorMessageFunktion>(modul, verzeichnis, "zubra98", "VarnekErrorMessage");
    if (!fehlertext) {
        return false;
    }
    fehlertext(static_cast<std::int16_t>(code), puffer.Daten());
    return true;
}

std::optional<int> RufeRekon2000(const std::filesystem::path& verzeichnis, int modus,
                                 const std::filesystem::path& datei, ModulPuffer& ergebnis) {
    platform::ModuleLoad modul;
    auto* rekon = Einstieg<Rekon2000Funktion>(modul, verzeichnis, "rekon2000", "REKON2000");
    if (!rekon) {
        return std::nullopt;
    }
    const std::string pfad = datei.string();
    return rekon(static_cast<std::int16_t>(modus), pfad.c_str(), ergebnis.Daten());
}

} // namespace quastor
