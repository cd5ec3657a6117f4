#include "kalvo2001/data/open_save.h"

#include "platform/core/encoding.h"
#include "platform/core/project_file_end.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"

namespace kalvo {

OpenSave::OpenSave(Projekt& projekt) : projekt_(projekt) {}

std::string OpenSave::PasswortBytes() const {
    return platform::utf8ToCp1252(projekt_.GetHauptfenster().Passwort());
}

std::string OpenSave::Verschluesseln(std::string_view bytes) const {
    return platform::scramble(bytes, PasswortBytes());
}

std::optional<std::string> OpenSave::WindowsText(std::string_view bytes, bool verschluesselt) const {
    if (!verschluesselt) {
        return std::string(bytes);
    }
    if (PasswortBytes().empty()) {
        return std::nullopt;
    }
    return Verschluesseln(bytes);
}

bool OpenSave::Schreiben(const std::filesystem::path& pfad, const std::string& bytes) {
    const platform::WriteResult ergebnis = platform::writeFileSafely(pfad, bytes);
    letzterFehler_ = ergebnis.message;
    if (ergebnis.ok()) {
        geschriebenerStempel_ = ergebnis.written;
    }
    return ergebnis.ok();
}

std::string OpenSave::ProjektText(const std::filesystem::path& pfad) {
    std::string text = std::string(kKopfzeile) + "\n[Projekt]\nProjektname=" + pfad.string() +
                       "\nVersion=0.1.0.0\n[Optionen]\nletztesFormular=0\n[Ende Optionen]\n";
    projekt_.Speichern(text);
    text += "[Ende Projekt]\n";
    return text;
}

std::string OpenSave::DateiInhalt(const std::filesystem::path& pfad) {
    // Characters Windows-1252 cannot hold (possible only in the path) become "?".
    const std::string windowsText = platform::utf8ToCp1252(ProjektText(pfad));
    return PasswortBytes().empty() ? MitCrLf(windowsText) : Verschluesseln(windowsText);
}

bool OpenSave::Speichern(const std::filesystem::path& pfad) {
    return Schreiben(pfad, DateiInhalt(pfad));
}

std::string OpenSave::KlartextInhalt(const std::filesystem::path& pfad) {
    return MitCrLf(platform::utf8ToCp1252(ProjektText(pfad)));
}

namespace {

// Whether the first line's first 19 characters are the header.
bool HatKopfzeile(std::string_view text) {
    ZeilenLeser kopf(text);
    std::string ersteZeile;
    return kopf.NaechsteZeile(ersteZeile) && ersteZeile.substr(0, 19) == OpenSave::kKopfzeile;
}

} // namespace

bool OpenSave::IstProjektText(std::string_view text) {
    if (!HatKopfzeile(text)) {
        return false;
    }
    ZeilenLeser leser(text);
    for (const char* zeile : {kKopfzeile, "[Projekt]", "[Optionen]", "[Ende Optionen]", "[Ende Projekt]"}) {
        if (!SucheZeile(zeile, leser)) {
            return false;
        }
    }
    return true;
}

bool OpenSave::IstLesbarerProjektText(std::string_view text) {
    return IstProjektText(text) ||
           (HatKopfzeile(text) && !platform::hasProjectEndLine(text) &&
            platform::beginsLikeProjectFile(text, {"[Projekt]", "[Optionen]", "[Ende Optionen]"}));
}

bool OpenSave::IstProjektDatei(const std::filesystem::path& pfad) const {
    const auto bytes = platform::readWholeFile(pfad);
    return bytes && IstProjektText(*bytes);
}

bool OpenSave::HatKlartextKopf(const std::filesystem::path& pfad) const {
    const auto anfang = platform::readFileStart(pfad, std::string_view(kKopfzeile).size());
    return anfang && HatKopfzeile(*anfang);
}

bool OpenSave::PasswortPruefen(const std::filesystem::path& pfad) const {
    if (PasswortBytes().empty()) {
        return false;
    }
    const auto anfang = platform::readFileStart(pfad, std::string_view(kKopfzeile).size());
    return anfang && HatKopfzeile(Verschluesseln(*anfang));
}

std::optional<std::string> OpenSave::LeseDatei(const std::filesystem::path& pfad) {
    platform::FileContent inhalt = platform::readWholeFileWithStamp(pfad);
    gelesenerStempel_ = inhalt.stamp;
    return std::move(inhalt.bytes);
}

std::optional<std::string> OpenSave::LesbareBytes(const std::filesystem::path& pfad, bool verschluesselt) {
    std::optional<std::string> bytes = LeseDatei(pfad);
    const std::optional<std::string> windowsText = bytes ? WindowsText(*bytes, verschluesselt) : std::nullopt;
    if (!windowsText || !IstLesbarerProjektText(*windowsText)) {
        return std::nullopt;
    }
    return bytes;
}

std::string OpenSave::LeseText(std::string_view windowsText) {
    unvollstaendig_ = !platform::hasProjectEndLine(windowsText);
    return platform::cp1252ToUtf8(unvollstaendig_ ? platform::wholeLines(windowsText) : windowsText);
}

bool OpenSave::LadenAusBytes(std::string_view bytes, bool verschluesselt) {
    const std::optional<std::string> windowsText = WindowsText(bytes, verschluesselt);
    if (!windowsText || !IstLesbarerProjektText(*windowsText)) {
        return false;
    }
    const std::string text = LeseText(*windowsText);
    ZeilenLeser leser(text);
    projekt_.Laden(leser);
    return true;
}

bool OpenSave::Laden(const std::filesystem::path& pfad) {
    const auto bytes = LeseDatei(pfad);
    return bytes && LadenAusBytes(*bytes, false);
}

bool OpenSave::LadenVerschluesselt(const std::filesystem::path& pfad) {
    if (PasswortBytes().empty()) {
        return false;
    }
    const auto bytes = LeseDatei(pfad);
    return bytes && LadenAusBytes(*bytes, true);
}

bool OpenSave::DateiVerschluesseln(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                                   bool quelleIstKlartext) {
    if (PasswortBytes().empty()) {
        return false;
    }
    const auto bytes = platform::readWholeFile(quelle);
    if (!bytes) {
        letzterFehler_ = "Die Datei " + quelle.string() + " kann nicht gelesen werden";
        return false;
    }
    return Schreiben(ziel,
                     quelleIstKlartext ? Verschluesseln(MitLf(*bytes)) : MitCrLf(Verschluesseln(*bytes)));
}

} // namespace kalvo
