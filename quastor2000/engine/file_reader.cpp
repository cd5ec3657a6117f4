/*
 * Walks a project text line by line and checks each line against the key its caller expects next.
 * The position lives in the `TextDatei`, while the reader keeps the last line, the fault count and
 * the kinds of message already shown. A mismatched line is used up all the same, so callers must
 * ask for keys in file order.
 */
#include "quastor2000/engine/file_reader.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/records.h"

#include <algorithm>
#include <climits>

namespace quastor {

bool TextDatei::NaechsteZeile(std::string& zeile) {
    if (AmEnde()) {
        return false;
    }
    // For "a\r\nb" the first call finds the break at 2, drops the '\r' and moves to 3; the second
    // takes "b" up to the end. A final line break yields no extra empty line.
    const std::size_t ende = text_.find('\n', pos_);
    const std::size_t bis = ende == std::string::npos ? text_.size() : ende;
    zeile.assign(text_, pos_, bis - pos_);
    if (!zeile.empty() && zeile.back() == '\r') {
        zeile.pop_back();
    }
    pos_ = ende == std::string::npos ? text_.size() : ende + 1;
    return true;
}

int LeseInt(const std::string& text) {
    return static_cast<int>(std::clamp<std::int64_t>(LeseGanzzahl(text), INT_MIN, INT_MAX));
}

bool FileReader::ErstesMal(Lesemeldung art) {
    const auto bit = static_cast<std::size_t>(art);
    const bool erstesMal = !gemeldet_.test(bit);
    gemeldet_.set(bit);
    return erstesMal;
}

void FileReader::Melde(Lesemeldung art, const std::string& key) {
    ++Fehler;
    // `Still` is tested first, so a silent read does not use up the one message of its kind.
    if (!Still && ErstesMal(art)) {
        const char* funktion =
            art == Lesemeldung::SchluesselZahl ? "FileReader::LeseEineInteger" : "FileReader::LeseEineString";
        InternerFehler(Format("Fehler beim Lesen der Projektdatei!\nArt: %s\nErwartet: %s\nGelesen : %s",
                              funktion, key.c_str(), zeile_.c_str()));
    }
}

bool FileReader::LeseEineString(const std::string& key, std::string& ziel, std::size_t breite,
                                TextDatei& datei, bool melden) {
    keyLaenge_ = key.size();
    const bool gelesen = datei.NaechsteZeile(zeile_);
    if (gelesen && zeile_.compare(0, keyLaenge_, key) == 0) {
        const std::string rest = zeile_.substr(keyLaenge_);
        // `breite` counts one place more than is kept: with 4, "Anna" becomes "Ann".
        ziel = breite == kUnbegrenzt ? rest : platform::utf8Left(rest, breite > 0 ? breite - 1 : 0);
        return true;
    }
    if (gelesen && melden) {
        Melde(Lesemeldung::SchluesselText, key);
    }
    ziel.clear();
    return false;
}

bool FileReader::LeseEineInteger(const std::string& key, int& ziel, TextDatei& datei) {
    keyLaenge_ = key.size();
    if (!datei.NaechsteZeile(zeile_)) {
        // At the end `zeile_` still holds the line read before.
        return false;
    }
    if (zeile_.compare(0, keyLaenge_, key) == 0) {
        ziel = LeseInt(zeile_.substr(keyLaenge_));
        return true;
    }
    Melde(Lesemeldung::SchluesselZahl, key);
    return false;
}

bool FileReader::SucheZeile(const std::string& text, TextDatei& datei) {
    // Searches forward only: without a match the text is used up, and `Fehler` is not raised.
    while (datei.NaechsteZeile(zeile_)) {
        if (zeile_ == text) {
            return true;
        }
    }
    return false;
}

} // namespace quastor
