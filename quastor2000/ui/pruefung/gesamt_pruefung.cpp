/*
 * Appends the declaration's missing mandatory entries to the error list and returns their number
 * negated. Four constant tables supply ids, messages and targets; the first three are looked up in
 * the project's `Kopf`, the fourth in whichever form has just been made current. The walkers share
 * one counter and the same list, and new entries go behind those already there, so table order is
 * the order in which the user sees them. An id that the form does not know goes to an
 * internal-error box instead of the list.
 */
#include "quastor2000/ui/pruefung/gesamt_pruefung.h"

#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/struct_table.h"
#include "quastor2000/ui/pruefung/pruefung.h"

#include <span>

namespace quastor {

const std::array<PruefZeile, 10> Check_1 = {{
    {0, 0, "1010020101", "Name der steuerpflichtigen Person fehlt!"},
    {0, 0, "1010030101", "Vorname der steuerpflichtigen Person fehlt!"},
    {0, 0, "1010040101", "Geburtsdatum der steuerpflichtigen Person fehlt!"},
    {0, 0, "1010040201", "Religion der steuerpflichtigen Person fehlt!"},
    {0, 0, "1010050101", "Straße und Hausnummer der steuerpflichtigen Person fehlt!"},
    {0, 0, "1010060101", "Postleitzahl der steuerpflichtigen Person fehlt!"},
    {0, 0, "1010060201", "Wohnort der steuerpflichtigen Person fehlt!"},
    {0, 0, "1010140101", "Konto-Nummer fehlt!"},
    {0, 0, "1010140201", "Bankleitzahl fehlt!"},
    {0, 0, "1010150101", "Geldinstitut fehlt!"},
}};

const std::array<PruefZeile, 3> Check_2 = {{
    {0, 0, "1010080101", "Vorname der Ehefrau fehlt!"},
    {0, 0, "1010100101", "Geburtsdatum der Ehefrau fehlt!"},
    {0, 0, "1010100201", "Religion der Ehefrau fehlt!"},
}};

const std::array<PruefZeile, 2> Check_3 = {{
    {0, 0, "1010310101", "Ein Feld im Formular ESt 1A in Zeile 30 muss angekreuzt werden!"},
    {0, 0, "1010310201", "Ein Feld im Formular ESt 1A in Zeile 30 muss angekreuzt werden!"},
}};

// Both rows carry the same id, so only the form kind, 7 or 8, tells the two persons' entries
// apart.
const std::array<PruefZeile, 2> Check_4 = {{
    {7, 0, "1020000201", "Die Steuerklasse muss eingegeben werden!"},
    {8, 0, "1020000201", "Die Steuerklasse muss eingegeben werden!"},
}};

namespace {

// A table walked with its name for the internal-error box.
struct Tabelle {
    const char* name;
    std::span<const PruefZeile> zeilen;
};

// `zeile` counts from 0 and must be a valid row of the table, as it is used unchecked.
void TabellenFehler(const Tabelle& tabelle, int zeile) {
    const PruefZeile& z = tabelle.zeilen[static_cast<std::size_t>(zeile)];
    const char* n = tabelle.name;
    InternerFehler(
        Format("Es ist ein interner Fehler aufgetreten!\n%s.Formular[%d]: %d\n%s.Fach[%d]    : %d\n"
               "%s.KalvoKZ[%d]  : %s\n%s.Meldung[%d] : %s",
               n, zeile, z.Formular, n, zeile, z.Fach, n, zeile, z.KalvoKZ, n, zeile, z.Meldung));
}

// A new entry after the filled ones; an entry beyond the list's capacity is dropped.
void NeuerEintrag(FEHLERTOOL& liste, const PruefZeile& zeile, int& gemacht) {
    // `Anzahl` stops at the first entry without a message, so the slot behind it is the next free
    // one: with 4 filled entries, n is 5.
    const int n = liste.Anzahl() + 1;
    if (n > liste.Kapazitaet()) {
        return;
    }
    liste.SetMeldung(n, zeile.Meldung);
    liste.SetKenn(n, zeile.KalvoKZ);
    // Kind and exemplar come straight from the row, as no exemplar text is set. `OrdneZu` derives
    // both from that text and would map the Steuerklasse entries to kind 0.
    liste.SetFach(n, zeile.Fach);
    liste.SetFormular(n, zeile.Formular);
    ++gemacht;
}

int Feld(const STRUCT_TABLE& form, const PruefZeile& zeile) {
    return form.FindFeldNummerByKenn(zeile.KalvoKZ, form.AnzahlFelder);
}

int Box(const STRUCT_TABLE& form, const PruefZeile& zeile) {
    return form.FindBoxNummerByKenn(zeile.KalvoKZ, form.AnzahlBoxen);
}

// Each row: an empty field is an error.
void LeereFelder(const STRUCT_TABLE& form, const Tabelle& tabelle, FEHLERTOOL& liste, int& gemacht) {
    for (std::size_t i = 0; i < tabelle.zeilen.size(); ++i) {
        const int f = Feld(form, tabelle.zeilen[i]);
        // Field indices start at 1; 0 means the form has no field with this id.
        if (f == 0) {
            TabellenFehler(tabelle, static_cast<int>(i));
        } else if (form.GetFeldText(f).empty()) {
            NeuerEintrag(liste, tabelle.zeilen[i], gemacht);
        }
    }
}

void PruefeCheck1(const STRUCT_TABLE& kopf, FEHLERTOOL& liste, int& gemacht) {
    LeereFelder(kopf, {"Check_1", Check_1}, liste, gemacht);
}

// With all three fields empty nothing is reported. With only the first name filled, two entries
// follow: date of birth and religion.
void PruefeCheck2(const STRUCT_TABLE& kopf, FEHLERTOOL& liste, int& gemacht) {
    bool einesGefuellt = false;
    for (const PruefZeile& zeile : Check_2) {
        const int f = Feld(kopf, zeile);
        // An unknown id counts as empty here; `LeereFelder` reports it, but only once another
        // field is filled.
        einesGefuellt = einesGefuellt || (f != 0 && !kopf.GetFeldText(f).empty());
    }
    if (einesGefuellt) {
        LeereFelder(kopf, {"Check_2", Check_2}, liste, gemacht);
    }
}

void PruefeCheck3(const STRUCT_TABLE& kopf, FEHLERTOOL& liste, int& gemacht) {
    for (const PruefZeile& zeile : Check_3) {
        const int b = Box(kopf, zeile);
        if (b != 0 && kopf.GetBoxWert(b) != 0) {
            // One ticked box satisfies the rule. With neither ticked, each box gets its own entry,
            // so the counter rises by 2.
            return;
        }
    }
    for (std::size_t i = 0; i < Check_3.size(); ++i) {
        const int b = Box(kopf, Check_3[i]);
        if (b == 0) {
            TabellenFehler({"Check_3", Check_3}, static_cast<int>(i));
        } else {
            NeuerEintrag(liste, Check_3[i], gemacht);
        }
    }
}

void PruefeCheck4(FEHLERTOOL& liste, int& gemacht) {
    for (std::size_t i = 0; i < Check_4.size(); ++i) {
        const PruefZeile& zeile = Check_4[i];
        // A form that cannot be made current is skipped without an entry.
        if (!FEHLERTOOL::WaehleFormular(zeile.Fach, zeile.Formular)) {
            continue;
        }
        // Fetched anew for each row, since `WaehleFormular` changes which form is current.
        const STRUCT_TABLE& form = *AktuellesProjekt->Aktuell;
        const int f = Feld(form, zeile);
        if (f == 0) {
            TabellenFehler({"Check_4", Check_4}, static_cast<int>(i));
        } else if (form.GetFeldText(f).empty()) {
            NeuerEintrag(liste, zeile, gemacht);
        }
    }
}

} // namespace

int Plausi_Projekt(FEHLERTOOL& liste) {
    if (!AktuellesProjekt || !AktuellesProjekt->Kopf) {
        return 0;
    }
    const STRUCT_TABLE& kopf = *AktuellesProjekt->Kopf;
    int gemacht = 0;
    PruefeCheck1(kopf, liste, gemacht);
    PruefeCheck2(kopf, liste, gemacht);
    PruefeCheck3(kopf, liste, gemacht);
    // Runs last because it switches the current form and does not switch back.
    PruefeCheck4(liste, gemacht);
    // Dropped entries are not counted: three stored entries give -3.
    return -gemacht;
}

// Only the registers are cleared; entries already in `liste` stay.
int Plausi_Alle(FEHLERTOOL& liste) {
    Plausi_MerkeFeld(-1, "");
    Plausi_MerkeKreuz(-1, "");
    return Plausi_Projekt(liste);
}

} // namespace quastor
