#pragma once

#include <bitset>
#include <cstddef>
#include <limits>
#include <string>

// Line reading of the project file. All block readers share one `FileReader` (the project's,
// published as `AktuellerFileReader`); every key read consumes exactly one line.
namespace quastor {

// The lines of a text (UTF-8); CR LF and a bare LF both end a line.
class TextDatei {
public:
    explicit TextDatei(std::string text) : text_(std::move(text)) {}

    // The next line without its line end; false when no line is left.
    bool NaechsteZeile(std::string& zeile);
    bool AmEnde() const { return pos_ >= text_.size(); }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

inline constexpr std::size_t kUnbegrenzt = std::numeric_limits<std::size_t>::max();

// The kinds of message reading a project file shows. A damaged file may repeat a fault in thousands
// of blocks; one box each would keep the user clicking, so each kind is shown once per file read.
enum class Lesemeldung {
    SchluesselText,  // a line without the key `LeseEineString` expected
    SchluesselZahl,  // a line without the key `LeseEineInteger` expected
    FeldAnzahl,      // a form block whose field or box count is not its form's
    NameUnbekannt,   // "Formular nicht gefunden." for a block's form name
    NichtVerfuegbar, // "Dieses Formular ist noch nicht verfügbar." for a block read over
};
inline constexpr std::size_t kAnzahlLesemeldungen =
    static_cast<std::size_t>(Lesemeldung::NichtVerfuegbar) + 1;

class FileReader {
public:
    // Reads the next line; when it begins with `key`, its rest, cut to `breite` - 1 characters,
    // goes into `ziel` (true). Otherwise `ziel` is emptied, and a line that was read is reported
    // when `melden` is set.
    bool LeseEineString(const std::string& key, std::string& ziel, std::size_t breite, TextDatei& datei,
                        bool melden);
    // Reads the next line; when it begins with `key`, the number after it goes into `ziel`.
    // Otherwise the line is reported and `ziel` keeps its value; at the end nothing is reported.
    bool LeseEineInteger(const std::string& key, int& ziel, TextDatei& datei);
    // Reads lines until one equals `text` exactly.
    bool SucheZeile(const std::string& text, TextDatei& datei);

    const std::string& LetzteZeile() const { return zeile_; }

    // Starts a file: each kind of message may be shown once again.
    void NeueDatei() { gemeldet_.reset(); }
    // Whether a message of this kind is to be shown: true the first time since `NeueDatei` (or
    // since the reader was made), false after that.
    bool ErstesMal(Lesemeldung art);

    // Mismatched keys since construction; with `Still` set they are counted but not reported.
    int Fehler = 0;
    bool Still = false;

private:
    void Melde(Lesemeldung art, const std::string& key);

    std::string zeile_;
    std::size_t keyLaenge_ = 0;
    std::bitset<kAnzahlLesemeldungen> gemeldet_; // shown since `NeueDatei`, by `Lesemeldung`
};

// A number as the reader takes it: leading blanks, an optional sign and digits, clamped to int.
int LeseInt(const std::string& text);

} // namespace quastor
