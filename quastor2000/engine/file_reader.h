#pragma once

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

    // Mismatched keys since construction; with `Still` set they are counted but not reported.
    int Fehler = 0;
    bool Still = false;

private:
    void Melde(const char* art, const std::string& key);

    std::string zeile_;
    std::size_t keyLaenge_ = 0;
};

// A number as the reader takes it: leading blanks, an optional sign and digits, clamped to int.
int LeseInt(const std::string& text);

} // namespace quastor
