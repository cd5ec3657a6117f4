/*
 * Turns the check's negative codes into German message texts and shows them in an information box.
 * Plausi_Meldung takes its text from Plausi_MeldungsText, which searches a fixed table and falls
 * back to a numbered internal error.
 */
#include "quastor2000/engine/dienste.h"
#include "quastor2000/ui/pruefung/pruefung.h"

#include <array>

namespace quastor {

namespace {

struct Meldung {
    int code;
    const char* text;
};

// The array size must match the number of rows: with fewer rows the rest would be filled with code
// 0 and a null text, which cannot become a string. Length and range rules carry their own codes,
// so a new code there needs a row here to get its own wording.
const std::array<Meldung, 21> kMeldungen{{
    {-1, "Interner Fehler!\nFalsches Feld-Format in <Plausi_check>!"},
    {-11, "Interner Fehler!\nFalsches Feld-Format in <Plausi_isDate>!"},
    {-12, "Datumsfehler!\nDas Datum ist unvollständig!"},
    {-13, "Datumsfehler!\nEingabe ungültiger Zeichen!"},
    {-14, "Datumsfehler!\nDas Jahr muß zwischen 1582 und 2222 liegen!"},
    {-15, "Datumsfehler!\nUngültiger Monat!"},
    {-16, "Datumsfehler!\nUngültiger Tag!"},
    {-21, "Fehler im Datumsbereich!\nDer von-Wert fehlt!"},
    {-22, "Fehler im Datumsbereich!\nDer bis-Wert fehlt!"},
    {-23, "Fehler im Datumsbereich!\nUngültiger Bereich! Der von-Wert ist größer als der bis-Wert!"},
    {-31, "Eingabe-Fehler!\nDas Datum muß zwischen 1890 und 2000 liegen!"},
    {-32, "Eingabe-Fehler!\nGeben Sie bitte eine Ziffer zwischen 1 und 4 ein!"},
    {-33, "Eingabe-Fehler!\nGeben Sie bitte eine Zahl zwischen 1 und 100 ein!"},
    {-34, "Eingabe-Fehler!\nGeben Sie bitte eine gültige Steuerklasse ein!"},
    {-35, "Eingabe-Fehler!\nEs werden max. 4 Verträge unterstützt!"},
    {-36, "Eingabe-Fehler!\nGeben Sie bitte eine Ziffer zwischen 1 und 7 ein!"},
    {-37, "Eingabe-Fehler!\nGeben Sie bitte eine Zahl zwischen 0 und 366 ein!"},
    {-38, "Eingabe-Fehler!\nGeben Sie bitte eine Zahl zwischen 1 und 366 ein!"},
    {-51, "Eingabe-Fehler!\nGeben Sie bitte eine 5-stellige Postleitzahl ein!"},
    {-52, "Eingabe-Fehler!\nGeben Sie bitte einen 7-stelligen Institutsschlüssel ein!"},
    {-70,
     "Interner Fehler!\nDie Funktion <FindBoxNummerByKenn> hat einen nicht positiven Wert zurück gegeben!"},
}};

} // namespace

std::size_t AnzahlMeldungen() {
    return kMeldungen.size();
}

std::string Plausi_MeldungsText(int code) {
    // The first match wins, so a code should stand in the table once.
    for (const Meldung& meldung : kMeldungen) {
        if (meldung.code == code) {
            return meldung.text;
        }
    }
    // A code without a row still yields a message, for example "Fehler-Nummer: -40" for -40.
    return Format("Interner Fehler!\nFehler-Nummer: %d", code);
}

void Plausi_Meldung(int code) {
    ZeigeInformation(Plausi_MeldungsText(code), kHinweisTitel);
}

} // namespace quastor
