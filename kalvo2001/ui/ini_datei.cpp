#include "kalvo2001/ui/ini_datei.h"

#include "kalvo2001/data/meldung.h"
#include "platform/core/directories.h"
#include "platform/core/encoding.h"
#include "platform/core/settings_file.h"

#include <system_error>

namespace kalvo {

namespace {

constexpr std::size_t kZeichenJeZeile = 39;
constexpr const char* kZeileStartdialogAus = "StartdialogAnzeigen=0";

// The line `nummer` (0-based) of a text, without its line end, cut to 39 characters.
std::string Zeile(const std::string& inhalt, int nummer) {
    std::size_t anfang = 0;
    for (int i = 0; i < nummer; ++i) {
        const std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) {
            return {};
        }
        anfang = ende + 1;
    }
    std::size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos) {
        ende = inhalt.size();
    }
    std::string zeile = inhalt.substr(anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') {
        zeile.pop_back();
    }
    // Only ASCII can make the line equal to the one compared against, so a cut by bytes is enough.
    return zeile.substr(0, kZeichenJeZeile);
}

} // namespace

int& StartdialogFlag() {
    static int flag = 1;
    return flag;
}

namespace {

std::filesystem::path IniPfad() {
    const std::optional<std::filesystem::path> verzeichnis = platform::writableProgramDirectory();
    return verzeichnis ? *verzeichnis / kIniDateiName : std::filesystem::path();
}

} // namespace

TIniDatei::TIniDatei() : asIniDateiname(IniPfad()) {}

int TIniDatei::FlagAusInhalt(const std::string& inhalt) {
    return Zeile(inhalt, 1) == kZeileStartdialogAus ? 0 : 1;
}

std::string TIniDatei::Inhalt(int startdialogFlag, const std::string& verzeichnis) {
    return "Kalventorianum - Datei kalvo2001.ini\r\n"
           "StartdialogAnzeigen=" +
           std::to_string(startdialogFlag) + "\r\nSpeicherverzeichnis=" + platform::onOneLine(verzeichnis) +
           "\r\nSignatur=\r\n";
}

void TIniDatei::Lesen() {
    StartdialogFlag() = 1;
    if (asIniDateiname.empty()) {
        return;
    }
    if (const std::optional<std::string> inhalt = platform::readSettingsFile(asIniDateiname)) {
        StartdialogFlag() = FlagAusInhalt(*inhalt);
    }
}

void TIniDatei::OhneOrdnerMelden(platform::Services& dienste) const {
    if (asIniDateiname.empty()) {
        Meldung(dienste, platform::settingsKeptInMemoryMessage(platform::noPrivateFolderMessage()));
    }
}

void TIniDatei::Schreiben() {
    // A file that exists but cannot be read (no permission, above the reading limit) is not the
    // program's to replace, nor anything under the name that is not the user's own file (a link,
    // which is never followed; a second name of a file elsewhere; another user's file): it stays
    // as it is, silently.
    if (asIniDateiname.empty() || !platform::readSettingsFileToRewrite(asIniDateiname)) {
        return;
    }
    std::error_code fehler;
    const std::filesystem::path verzeichnis = std::filesystem::current_path(fehler);
    // A failure is not reported: the settings are a convenience.
    (void)platform::writeSettingsFile(asIniDateiname, Inhalt(StartdialogFlag(), verzeichnis.string()));
}

} // namespace kalvo
