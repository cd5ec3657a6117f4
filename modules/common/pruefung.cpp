/*
 * Reads a project file into form blocks and, depending on the mode, checks its required fields or
 * shows it as a preview. Rekon is the entry: it measures the result buffer, writes a log line and
 * lets an active script dictate the answer; otherwise Ausfuehren does the work. Ausfuehren passes
 * the file's bytes through ErklaerungLesen to Pruefen or VorschauText. Text is UTF-8 once the
 * lines are split, but the error list is built in Windows-1252, the encoding of the result buffer.
 */
#include "modules/common/pruefung.h"

#include "modules/common/ausgabe.h"
#include "modules/common/codes.h"
#include "modules/common/fenster.h"
#include "modules/common/skript.h"
#include "platform/core/encoding.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace standin {
namespace {

struct Pflichtfeld {
    std::string_view id;
    std::string_view meldung;
};

// What the stand-in checks besides the tax number: fields of the Mantelbogen that must be filled.
constexpr std::array<Pflichtfeld, 2> kPflichtfelder = {{
    {"1010020101", "Der Name der steuerpflichtigen Person fehlt."},
    {"1010030101", "Der Vorname der steuerpflichtigen Person fehlt."},
}};

// These two fields are tested before kPflichtfelder; if either is empty, Pruefen stops with
// kSteuernummer and an empty list.
constexpr std::string_view kSteuernummerFeld = "1010000501";
constexpr std::string_view kFinanzamt = "1010000401";

std::string Getrimmt(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos) {
        return "";
    }
    const std::size_t ende = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(anfang, ende - anfang + 1));
}

bool BeginntMit(std::string_view text, std::string_view anfang) {
    return text.substr(0, anfang.size()) == anfang;
}

// Splits at "\n", drops one "\r" before it and converts each line to UTF-8. Empty lines in between
// are kept, while a line break at the very end adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> Zeilen(std::string_view bytes) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < bytes.size()) {
        std::size_t ende = bytes.find('\n', anfang);
        if (ende == std::string_view::npos) {
            ende = bytes.size();
        }
        std::string zeile(bytes.substr(anfang, ende - anfang));
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        zeilen.push_back(platform::cp1252ToUtf8(zeile));
        anfang = ende + 1;
    }
    return zeilen;
}

bool IstVerwaltungszeile(const std::string& zeile) {
    for (std::string_view anfang : {"_Seite=", "NumFeld=", "NumBox=", "-1 Ende"}) {
        if (BeginntMit(zeile, anfang)) {
            return true;
        }
    }
    return zeile.empty();
}

// A field line is an id, a blank and the content: "1010020101 Muster " stores "Muster" under
// 1010020101. Without a blank the whole line is the id and the content is empty.
void ZeileLesen(const std::string& zeile, Vordruck& vordruck) {
    if (BeginntMit(zeile, "Name=")) {
        vordruck.name = zeile.substr(5);
    } else if (BeginntMit(zeile, "Fach=")) {
        vordruck.fach = zeile.substr(5);
    } else if (!IstVerwaltungszeile(zeile)) {
        const std::size_t blank = zeile.find(' ');
        const std::string id = zeile.substr(0, blank);
        const std::string inhalt = blank == std::string::npos ? "" : Getrimmt(zeile.substr(blank + 1));
        vordruck.felder.emplace_back(id, inhalt);
    }
}

// The content of a Mantelbogen field (form code 01 belongs to no other form).
std::string Mantelbogenfeld(const std::vector<Vordruck>& erklaerung, std::string_view id) {
    for (const Vordruck& vordruck : erklaerung) {
        for (const auto& [feldId, inhalt] : vordruck.felder) {
            // The first field with this id decides, even when its content is empty; a missing
            // field and an empty one look the same to the caller.
            if (feldId == id) {
                return inhalt;
            }
        }
    }
    return "";
}

// The flag tells an empty file (true, no bytes) from one that could not be opened (false), as both
// return an empty string.
std::string DateiLesen(const char* pfad, bool& gelesen) {
    gelesen = false;
    if (pfad == nullptr) {
        return "";
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return "";
    }
    std::string bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    gelesen = !datei.bad();
    return bytes;
}

// The permission bits of a file in octal ("600"); empty when it has none to show.
std::string Rechte(const std::string& pfad) {
    std::error_code fehler;
    const auto status = std::filesystem::status(pfad, fehler);
    if (fehler) {
        return "";
    }
    char text[8];
    // The mask leaves at most three octal digits, which fit the eight bytes with their NUL.
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(status.permissions()) & 0777u);
    return text;
}

// Opens the file on its own, apart from the later read in Ausfuehren, and logs only its first
// line. The error_code overloads keep a failing file system call from throwing, so a log line is
// built even for a null path.
std::string Protokollzeile(const Jahrgang& jahrgang, int modus, const char* pfad, std::size_t kapazitaet) {
    std::error_code fehler;
    const std::string text = pfad == nullptr ? std::string() : std::string(pfad);
    const bool vorhanden = !text.empty() && std::filesystem::exists(text, fehler);
    bool gelesen = false;
    const std::string inhalt = vorhanden ? DateiLesen(pfad, gelesen) : std::string();
    const std::string kopf = inhalt.substr(0, inhalt.find_first_of("\r\n"));
    return std::string(jahrgang.einstiegspunkt) + " modus=" + std::to_string(modus) +
           " kapazitaet=" + std::to_string(kapazitaet) +
           " verzeichnis=" + std::filesystem::current_path(fehler).string() +
           " datei=" + (vorhanden ? "1" : "0") + " kopf=" + platform::cp1252ToUtf8(kopf) + " pfad=" + text +
           " rechte=" + (vorhanden ? Rechte(text) : "");
}

// Modes 1 and 3 upwards check the declaration, mode 2 shows the preview. The order of the tests
// decides which code wins: an unknown mode comes before an unreadable file, and that before a
// wrong heading.
int Ausfuehren(const Jahrgang& jahrgang, int modus, const char* pfad, char* ergebnis, std::size_t kapazitaet,
               bool ohneFenster) {
    if (modus < 1 || modus > jahrgang.hoechsterModus) {
        return kUnbekannterModus;
    }
    const bool senden = modus >= 3;
    // Answers before the file is read and leaves the result buffer as it was.
    if (senden && !jahrgang.sendenPrueftZuerst) {
        return kNichtVerfuegbar;
    }
    bool gelesen = false;
    const std::string bytes = DateiLesen(pfad, gelesen);
    if (!gelesen) {
        return kDateiNichtLesbar;
    }
    const auto erklaerung = ErklaerungLesen(bytes, jahrgang.kopfzeile);
    if (!erklaerung) {
        return kKeineProjektdatei;
    }
    if (modus == 1 || senden) {
        std::string liste;
        const int code = Pruefen(*erklaerung, kapazitaet, liste);
        // Runs for an empty list too, so the caller finds an empty text instead of the blanks it
        // passed in.
        Schreiben(ergebnis, kapazitaet, liste);
        // Nothing is ever transmitted: a declaration that passes gets the honest answer.
        return senden && code == kErfolg ? kNichtVerfuegbar : code;
    }
    // Set while a script is active: the preview then counts as done without a window that would
    // wait for a user.
    if (ohneFenster) {
        return kErfolg;
    }
    if (!OberflaecheVorhanden()) {
        return kKeineOberflaeche;
    }
    TextFenster("Druckvorschau (Ersatzmodul, kein amtlicher Ausdruck)", VorschauText(*erklaerung));
    return kErfolg;
}

} // namespace

// The first line must equal kopfzeile exactly. A file with nothing but that line yields an empty
// declaration, not nullopt, and Pruefen then answers kSteuernummer.
std::optional<std::vector<Vordruck>> ErklaerungLesen(std::string_view bytes, std::string_view kopfzeile) {
    const std::vector<std::string> zeilen = Zeilen(bytes);
    if (zeilen.empty() || zeilen.front() != kopfzeile) {
        return std::nullopt;
    }
    std::vector<Vordruck> erklaerung;
    bool imVordruck = false;
    for (const std::string& zeile : zeilen) {
        if (zeile == "[Vordruck]") {
            erklaerung.emplace_back();
            imVordruck = true;
        } else if (zeile == "[Ende Vordruck]") {
            imVordruck = false;
        } else if (imVordruck) {
            // back() is valid here because imVordruck becomes true only after a block was added.
            // Lines outside a block are ignored.
            ZeileLesen(zeile, erklaerung.back());
        }
    }
    return erklaerung;
}

// Adds one group per missing field, and only whole groups. With both names missing the groups take
// 67 and 70 bytes: a capacity of 137 holds both and gives kFehlerliste, while 100 holds the first
// alone and gives kZuVieleFehler.
int Pruefen(const std::vector<Vordruck>& erklaerung, std::size_t kapazitaet, std::string& liste) {
    liste.clear();
    if (Mantelbogenfeld(erklaerung, kSteuernummerFeld).empty() ||
        Mantelbogenfeld(erklaerung, kFinanzamt).empty()) {
        return kSteuernummer;
    }
    int gefunden = 0;
    int geschrieben = 0;
    for (const Pflichtfeld& feld : kPflichtfelder) {
        if (!Mantelbogenfeld(erklaerung, feld.id).empty()) {
            continue;
        }
        ++gefunden;
        // Converted before the size test, so that the length counts the bytes that reach the
        // buffer.
        const std::string gruppe = "Fehler|" + std::to_string(gefunden) + "|1|" + std::string(feld.id) + "|" +
                                   platform::utf8ToCp1252(feld.meldung) + "|";
        if (liste.size() + gruppe.size() <= kapazitaet) {
            liste += gruppe;
            ++geschrieben;
        }
    }
    if (gefunden == 0) {
        return kErfolg;
    }
    return geschrieben == gefunden ? kFehlerliste : kZuVieleFehler;
}

std::string VorschauText(const std::vector<Vordruck>& erklaerung) {
    std::string text = "Vorschau der übergebenen Erklärung. Dies ist kein amtlicher Ausdruck.\n";
    for (const Vordruck& vordruck : erklaerung) {
        text += "\n" + vordruck.name + " (Exemplar " + vordruck.fach + ")\n";
        for (const auto& [id, inhalt] : vordruck.felder) {
            // Leaves out fields without content and ids that start with "_".
            if (!inhalt.empty() && !BeginntMit(id, "_")) {
                text += "  " + id + "  " + inhalt + "\n";
            }
        }
    }
    return text;
}

int Rekon(const Jahrgang& jahrgang, int modus, const char* pfad, char* ergebnis) {
    // Must come before any write, since the capacity is the length of the text the caller passed
    // in; a null buffer gives 0.
    const std::size_t kapazitaet = Kapazitaet(ergebnis);
    const Skript skript = Skript::Laden();
    skript.Protokollieren(Protokollzeile(jahrgang, modus, pfad, kapazitaet));
    skript.Festhalten();
    if (skript.Aktiv()) {
        if (!skript.Lesbar()) {
            return kSkriptFehler;
        }
        // A scripted code replaces the whole run, mode test included; without a scripted text the
        // buffer is emptied. An active script with no code for this entry point falls through to
        // Ausfuehren.
        if (const auto code = skript.Code(jahrgang.einstiegspunkt)) {
            Schreiben(ergebnis, kapazitaet,
                      skript.Text(std::string(jahrgang.einstiegspunkt) + ".text").value_or(""));
            return *code;
        }
    }
    return Ausfuehren(jahrgang, modus, pfad, ergebnis, kapazitaet, skript.Aktiv());
}

} // namespace standin
