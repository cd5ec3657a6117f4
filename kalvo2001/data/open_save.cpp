#include "kalvo2001/data/open_save.h"

#include "platform/core/encoding.h"
#include "platform/core/project_file_end.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"

#include <utility>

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

bool OpenSave::Schreiben(const std::filesystem::path& pfad, const std::string& bytes,
                         const platform::ExpectedTarget* erwartet) {
    letztesSchreiben_ = platform::writeFileSafely(pfad, bytes, erwartet);
    return letztesSchreiben_.ok();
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

bool OpenSave::Speichern(const std::filesystem::path& pfad, const platform::ExpectedTarget* erwartet) {
    return Schreiben(pfad, DateiInhalt(pfad), erwartet);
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

// Whether the header, "[Projekt]", "[Optionen]", "[Ende Optionen]" and "[Ende Projekt]" stand in
// the text in this order.
bool HatProjektAufbau(std::string_view text) {
    ZeilenLeser leser(text);
    for (const char* zeile :
         {OpenSave::kKopfzeile, "[Projekt]", "[Optionen]", "[Ende Optionen]", "[Ende Projekt]"}) {
        if (!OpenSave::SucheZeile(zeile, leser)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool OpenSave::IstProjektText(std::string_view text) {
    const platform::ProjectTextToRead lesen = platform::projectTextToRead(text);
    return lesen.whole && HatKopfzeile(text) && HatProjektAufbau(lesen.text);
}

bool OpenSave::IstLesbarerProjektText(std::string_view text) {
    if (!HatKopfzeile(text)) {
        return false;
    }
    const platform::ProjectTextToRead lesen = platform::projectTextToRead(text);
    return lesen.hasEndLine
               ? HatProjektAufbau(lesen.text)
               : platform::beginsLikeProjectFile(lesen.text, platform::ProjectFileProgram::Kalvo2001);
}

bool OpenSave::IstProjektDatei(const std::filesystem::path& pfad) const {
    const auto bytes = platform::readWholeFile(pfad);
    return bytes && IstProjektText(*bytes);
}

std::optional<platform::ProjectFileProgram> OpenSave::ProgrammMitPasswort(std::string_view bytes) const {
    if (PasswortBytes().empty()) {
        return std::nullopt;
    }
    // Every header is as long as the keyed part of the scrambling.
    const std::string kopf = Verschluesseln(bytes.substr(0, platform::kKeyedLength));
    for (const auto& [kopfzeile, programm] : {
             std::pair{platform::kKalvo2001Header, platform::ProjectFileProgram::Kalvo2001},
             std::pair{platform::kQuastor2000Header, platform::ProjectFileProgram::Quastor2000},
             std::pair{platform::kQuastor32Header, platform::ProjectFileProgram::Quastor32},
         }) {
        if (kopf == kopfzeile) {
            return programm;
        }
    }
    return std::nullopt;
}

bool OpenSave::PasswortPasst(std::string_view bytes) const {
    return ProgrammMitPasswort(bytes) == platform::ProjectFileProgram::Kalvo2001;
}

bool OpenSave::PasswortPruefen(const std::filesystem::path& pfad) const {
    const auto anfang = platform::readFileStart(pfad, std::string_view(kKopfzeile).size());
    return anfang && PasswortPasst(*anfang);
}

std::optional<std::string> OpenSave::LeseDatei(const std::filesystem::path& pfad) {
    platform::FileContent inhalt = platform::readWholeFileWithStamp(pfad);
    gelesenerStempel_ = inhalt.stamp;
    return std::move(inhalt.bytes);
}

std::optional<OpenSave::LesbarerText> OpenSave::TextWennLesbar(std::string_view bytes, bool verschluesselt,
                                                               bool (*lesbar)(std::string_view)) const {
    const std::optional<std::string> windowsText = WindowsText(bytes, verschluesselt);
    if (!windowsText || !lesbar(*windowsText)) {
        return std::nullopt;
    }
    const platform::ProjectTextToRead lesen = platform::projectTextToRead(*windowsText);
    return LesbarerText{
        platform::cp1252ToUtf8(lesen.text), !lesen.whole, lesen.hasEndLine && !lesen.whole, {}};
}

std::optional<OpenSave::LesbarerText> OpenSave::TextAusBytes(std::string_view bytes,
                                                             bool verschluesselt) const {
    return TextWennLesbar(bytes, verschluesselt, &IstLesbarerProjektText);
}

void OpenSave::Einlesen(const LesbarerText& text) {
    unvollstaendig_ = text.unvollstaendig;
    ZeilenLeser leser(text.text);
    projekt_.Laden(leser);
}

std::optional<OpenSave::LesbarerText> OpenSave::ProjektTextLesbar(const platform::FileContent& datei,
                                                                  bool verschluesselt) const {
    std::optional<LesbarerText> text =
        datei.bytes ? TextAusBytes(*datei.bytes, verschluesselt) : std::nullopt;
    if (text) {
        text->stempel = datei.stamp;
    }
    return text;
}

void OpenSave::LadenAusText(const LesbarerText& text) {
    gelesenerStempel_ = text.stempel;
    Einlesen(text);
}

bool OpenSave::LadenAusBytes(std::string_view bytes, bool verschluesselt) {
    const std::optional<LesbarerText> text = TextAusBytes(bytes, verschluesselt);
    if (text) {
        Einlesen(*text);
    }
    return text.has_value();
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
        letztesSchreiben_ = {
            platform::WriteStep::Open, "Die Datei " + quelle.string() + " kann nicht gelesen werden", {}};
        return false;
    }
    return Schreiben(ziel,
                     quelleIstKlartext ? Verschluesseln(MitLf(*bytes)) : MitCrLf(Verschluesseln(*bytes)));
}

} // namespace kalvo
