/*
 * Turns the project into file bytes and file bytes back into a project. Writing runs from
 * ProjektText (UTF-8, LF) through the conversion to Windows-1252 to either CR LF text or scrambled
 * bytes, and Schreiben keeps the outcome for LetztesSchreiben. Reading goes the other way:
 * unscramble, test the Windows-1252 text, cut it at its end, convert it to UTF-8, then hand it to
 * Projekt::Laden. The password is fetched from the main window at each use, so a change there
 * affects the next call.
 */
#include "kalvo2001/data/open_save.h"

#include "platform/core/encoding.h"
#include "platform/core/file_read.h"
#include "platform/core/project_file_end.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"

#include <algorithm>

namespace kalvo {

OpenSave::OpenSave(Projekt& projekt) : projekt_(projekt) {}

// The key is taken in Windows-1252 like the file text, so an "ä" counts as one key byte, not the
// two it has in UTF-8.
std::string OpenSave::PasswortBytes() const {
    return platform::utf8ToCp1252(projekt_.GetHauptfenster().Passwort());
}

// The same call scrambles and unscrambles; WindowsText relies on that for reading.
std::string OpenSave::Verschluesseln(std::string_view bytes) const {
    return platform::scramble(bytes, PasswortBytes());
}

std::optional<std::string> OpenSave::WindowsText(std::string_view bytes, bool verschluesselt) const {
    if (!verschluesselt) {
        return std::string(bytes);
    }
    // Without a key Verschluesseln gives an empty text, which would look like an empty file;
    // returning nothing keeps the two cases apart.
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

std::string OpenSave::ProjektText(const std::filesystem::path& pfad, bool alsWerte) {
    std::string text = platform::projectFileHead(platform::ProjectFileProgram::Kalvo2001, pfad.string());
    text += std::string(platform::kOptionsBlockLine) + "\nletztesFormular=0\n" +
            std::string(platform::kOptionsEndLine) + "\n";
    // Speichern appends, so the head and the options block must already be in the text and the end
    // line must follow. IstLesbarerProjektText treats a text without that end line as cut off.
    projekt_.Speichern(text, alsWerte);
    text += std::string(platform::kProjectEndLine) + "\n";
    return text;
}

std::string OpenSave::DateiInhalt(const std::filesystem::path& pfad) {
    // Characters Windows-1252 cannot hold (possible only in the path) become "?".
    const std::string windowsText = platform::utf8ToCp1252(ProjektText(pfad));
    // Scrambled files keep bare LF inside; only plain files get CR LF. DateiVerschluesseln has to
    // follow the same convention.
    return PasswortBytes().empty() ? MitCrLf(windowsText) : Verschluesseln(windowsText);
}

bool OpenSave::Speichern(const std::filesystem::path& pfad, const platform::ExpectedTarget* erwartet) {
    return Schreiben(pfad, DateiInhalt(pfad), erwartet);
}

std::string OpenSave::KlartextInhalt(const std::filesystem::path& pfad) {
    return MitCrLf(platform::utf8ToCp1252(ProjektText(pfad, true)));
}

namespace {

// Whether the first line's first 19 characters are the header.
bool HatKopfzeile(std::string_view text) {
    ZeilenLeser kopf(text);
    std::string ersteZeile;
    // A line shorter than the header just yields a shorter substr and compares unequal.
    return kopf.NaechsteZeile(ersteZeile) &&
           ersteZeile.substr(0, platform::kKalvo2001Header.size()) == platform::kKalvo2001Header;
}

// Whether the header and the block lines of the project block stand in the text in their order,
// followed by "[Ende Projekt]".
bool HatProjektAufbau(std::string_view text) {
    ZeilenLeser leser(text);
    // The lambda holds the one reader by reference, and so does the copy std::all_of makes. Each
    // search therefore goes on where the last one stopped, which is what tests the order.
    const auto gefunden = [&leser](std::string_view zeile) { return leser.SucheZeile(std::string(zeile)); };
    return gefunden(platform::kKalvo2001Header) &&
           std::all_of(platform::kKalvo2001BlockLines.begin(), platform::kKalvo2001BlockLines.end(),
                       gefunden) &&
           gefunden(platform::kProjectEndLine);
}

} // namespace

bool OpenSave::IstLesbarerProjektText(std::string_view text) {
    if (!HatKopfzeile(text)) {
        return false;
    }
    // With an end line the full block structure is required; without one, only a matching
    // beginning, so that a file cut off early can still be opened.
    const platform::ProjectTextToRead lesen = platform::projectTextToRead(text);
    return lesen.hasEndLine
               ? HatProjektAufbau(lesen.text)
               : platform::beginsLikeProjectFile(lesen.text, platform::ProjectFileProgram::Kalvo2001);
}

std::optional<platform::ProjectFileProgram> OpenSave::ProgrammMitPasswort(std::string_view bytes) const {
    return platform::programWithPassword(bytes, PasswortBytes());
}

std::optional<OpenSave::LesbarerText> OpenSave::TextWennLesbar(std::string_view bytes, bool verschluesselt,
                                                               bool (*lesbar)(std::string_view)) const {
    // The test sees the whole Windows-1252 text, but only the part chosen by projectTextToRead is
    // converted and returned. The stamp stays empty here, as bytes alone carry none.
    const std::optional<std::string> windowsText = WindowsText(bytes, verschluesselt);
    if (!windowsText || !lesbar(*windowsText)) {
        return std::nullopt;
    }
    const platform::ProjectTextToRead lesen = platform::projectTextToRead(*windowsText);
    return LesbarerText{platform::cp1252ToUtf8(lesen.text), !lesen.whole, lesen.linesAfterEndLine(), {}};
}

std::optional<OpenSave::LesbarerText> OpenSave::ProjektTextLesbar(const platform::FileContent& datei,
                                                                  bool verschluesselt) const {
    std::optional<LesbarerText> text =
        datei.bytes ? TextWennLesbar(*datei.bytes, verschluesselt, &IstLesbarerProjektText) : std::nullopt;
    if (text) {
        text->stempel = datei.stamp;
    }
    return text;
}

void OpenSave::LadenAusText(const LesbarerText& text) {
    // The stamp is kept whatever Laden finds, since bad lines do not come back as a result.
    gelesenerStempel_ = text.stempel;
    ZeilenLeser leser(text.text);
    projekt_.Laden(leser);
}

bool OpenSave::DateiVerschluesseln(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                                   bool quelleIstKlartext) {
    // Stops before any file is touched: with no key the target would be replaced by an empty text.
    // letztesSchreiben_ keeps its earlier value in this case.
    if (PasswortBytes().empty()) {
        return false;
    }
    const auto bytes = platform::readWholeFile(quelle);
    // A source that cannot be read is recorded as a failed write at the Open step, so
    // LetzterFehler covers both sides of the operation.
    if (!bytes) {
        letztesSchreiben_ = {};
        letztesSchreiben_.failedAt = platform::WriteStep::Open;
        letztesSchreiben_.message = "Die Datei " + quelle.string() + " kann nicht gelesen werden";
        return false;
    }
    // Line ends are changed on the plain side only: to LF before scrambling, to CR LF after
    // unscrambling. Changing them on scrambled bytes would alter the data.
    return Schreiben(ziel,
                     quelleIstKlartext ? Verschluesseln(MitLf(*bytes)) : MitCrLf(Verschluesseln(*bytes)));
}

} // namespace kalvo
