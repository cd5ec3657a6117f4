/*
 * Turns a return code into a German sentence by searching a constant table from the top; a code
 * without an entry gets a sentence that carries its number.
 */
#include "modules/common/codes.h"

#include <array>
#include <string_view>

namespace standin {
namespace {

struct CodeText {
    int code;
    std::string_view text;
};

// The size is spelled out, so a thirteenth entry needs 13 here to compile. A size too large would
// add entries with code 0 and no text; they never match, since kErfolg, also 0, is found first.
constexpr std::array<CodeText, 12> kTexte = {{
    {kErfolg, "Kein Fehler."},
    {kFehlerliste, "Die Erklärung enthält Fehler; die Fehlerliste beschreibt sie."},
    {kZuVieleFehler, "Es wurden mehr Fehler gefunden, als die Fehlerliste fassen kann."},
    {kSteuernummer, "Die Steuernummer oder das Finanzamt fehlt oder wurde nicht angenommen."},
    {kAbbruch, "Der Vorgang wurde vom Benutzer abgebrochen."},
    {kKeineOberflaeche, "Das Ersatzmodul kann hier kein Fenster öffnen."},
    {kUnbekannteAktion, "Diese Aktion kennt das Ersatzmodul nicht."},
    {kUnbekannterModus, "Diesen Modus kennt das Ersatzmodul nicht."},
    {kDateiNichtLesbar, "Die Übergabedatei pit.vox kann nicht gelesen werden."},
    {kKeineProjektdatei, "Die Übergabedatei pit.vox ist keine Projektdatei des erwarteten Jahrgangs."},
    {kNichtVerfuegbar,
     "Die Übermittlung an die Steuerverwaltung und die amtliche Steuerberechnung sind in dieser Ausgabe "
     "nicht verfügbar: die Module sind Ersatzmodule ohne Verbindung zur Steuerverwaltung."},
    {kSkriptFehler, "Das Testskript der Ersatzmodule kann nicht gelesen werden."},
}};

} // namespace

std::string Beschreibung(int code) {
    for (const CodeText& eintrag : kTexte) {
        if (eintrag.code == code) {
            return std::string(eintrag.text);
        }
    }
    // Code 5, for instance, gives "Für den Fehlercode 5 liegt keine Beschreibung vor."
    return "Für den Fehlercode " + std::to_string(code) + " liegt keine Beschreibung vor.";
}

} // namespace standin
