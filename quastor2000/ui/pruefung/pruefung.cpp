#include "quastor2000/ui/pruefung/pruefung.h"

#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/struct_table.h"

#include <cstdlib>

namespace quastor {

namespace {

char TypBuchstabe(const std::string& typ) {
    return typ.empty() ? '\0' : typ.front();
}

// An id as a number for comparing; false when it is not a number of digits.
bool KennZahl(const std::string& kenn, long long& zahl) {
    if (kenn.empty() || kenn.size() > 18) {
        return false;
    }
    zahl = 0;
    for (char c : kenn) {
        if (c < '0' || c > '9') {
            return false;
        }
        zahl = zahl * 10 + (c - '0');
    }
    return true;
}

// Leaving a field for the same field, or for the other half of a split value (ids one apart,
// the target a date or number half), needs neither the recalculation nor the check.
bool BleibtImWert(const STRUCT_TABLE& form, const std::string& kenn, int ziel) {
    const std::string zielKenn = form.GetFeldKenn(ziel);
    long long a = 0;
    long long b = 0;
    if (!KennZahl(kenn, a) || !KennZahl(zielKenn, b)) {
        return !kenn.empty() && kenn == zielKenn;
    }
    if (a == b) {
        return true;
    }
    const char zielTyp = TypBuchstabe(form.GetFeldTyp(ziel));
    const bool halbwert = zielTyp == 'D' || zielTyp == 'E' || zielTyp == 'G' || zielTyp == 'U';
    return std::llabs(a - b) == 1 && halbwert;
}

// Whether the move from field `feld` to `ziel` stays within one amount: the same field, or the
// other half of its DM/Pf pair.
bool ImSelbenBetrag(const STRUCT_TABLE& form, int feld, int ziel) {
    return ziel == feld || (ziel == feld + 1 && form.IstDmTeil(feld)) ||
           (ziel == feld - 1 && form.IstDmTeil(ziel));
}

} // namespace

bool Neuberechnen(STRUCT_TABLE& form, const std::string& kenn) {
    return form.Berechne(kenn) != 0;
}

bool FeldPruefung::Plausi(int feldOderBox, int ziel, int ox, int oy) {
    if (feldOderBox == kPruefeFeld) {
        return PruefeFeld(ziel, ox, oy);
    }
    if (feldOderBox == kPruefeBox) {
        return PruefeBox(ox, oy);
    }
    ZeigeHinweis("interner Fehler: Parameter in Aufruf FormularWnd::Plausi(int feld_or_box) unbekannt", "");
    return true;
}

bool FeldPruefung::PruefeFeld(int ziel, int ox, int oy) {
    STRUCT_TABLE* form = AktuellesFormular();
    if (!form || !form->Feld(form->AktuellesFeld)) {
        return true; // no field being left: nothing to check
    }
    const int feld = form->AktuellesFeld;
    const std::string kenn = form->GetFeldKenn(feld);
    if (kenn.empty()) {
        return true; // a record without an id is no field either
    }
    if (!ImSelbenBetrag(*form, feld, ziel)) {
        form->LeereVorzeichenOhneZahl(feld); // the amount is left: a lone sign is none
    }
    const std::string typ = form->GetFeldTyp(feld);
    const std::string text = form->GetFeldText(feld);
    if (ziel != kKeinZielfeld && BleibtImWert(*form, kenn, ziel)) {
        return true;
    }
    if (Neuberechnen(*form, kenn)) {
        fenster_.NeuZeichnen();
    }
    ZumFehlerfeld(false);
    const int r = Plausi_BNO(kenn, typ, text);
    KreuzeAbwaehlen(ox, oy);
    if (r >= 0) {
        return true;
    }
    if (Fehlerliste[0] == 0) {
        ZeigeHinweis(
            Format("INTERNER FEHLER,\nRückgabewert Plausi_BNO < 0, aber kein Eintrag in Fehlerliste!\n "
                   "Rückgabewert: %d",
                   r),
            "Kalventorianum 2000");
    }
    return !ZumFehlerfeld(true);
}

bool FeldPruefung::PruefeBox(int ox, int oy) {
    ZumFehlerfeld(false);
    STRUCT_TABLE* form = AktuellesFormular();
    if (!form || !form->Box(form->AktuelleBox)) {
        return true; // no box was toggled
    }
    const int box = form->AktuelleBox;
    const std::string kenn = form->GetBoxKenn(box);
    Plausi_BNO(kenn, "X", std::to_string(form->GetBoxWert(box)));
    KreuzeAbwaehlen(ox, oy);
    return true;
}

bool FeldPruefung::ZumFehlerfeld(bool markieren) {
    if (Fehlerliste[0] == 0) {
        return false;
    }
    STRUCT_TABLE* form = AktuellesFormular();
    if (!form) {
        return false;
    }
    for (int slot = static_cast<int>(Fehlerliste.size()) - 1; slot >= 0; --slot) {
        const std::string kenn = RegisterText(Fehlerliste[static_cast<std::size_t>(slot)]);
        form->SetFehlerMarke(form->FindFeldNummerByKenn(kenn, form->AnzahlFelder), markieren);
        form->SetBoxFehlerMarke(form->FindBoxNummerByKenn(kenn, form->AnzahlBoxen), markieren);
    }
    const std::string erstes = RegisterText(Fehlerliste[0]);
    const int feld = form->FindFeldNummerByKenn(erstes, form->AnzahlFelder);
    if (feld == 0 && !markieren) {
        return false; // marks of a form or project no longer current: nothing to clear here
    }
    if (feld == 0) {
        ZeigeHinweis(Format("Es konnte keine Feldnummer aus FehlerListen - Eintrag ermittelt werden!\n "
                            "Fehlerliste[0] = %u\n fehlerChar = %s",
                            static_cast<unsigned>(Fehlerliste[0]), erstes.c_str()),
                     "Kalventorianum 2000 - interner Fehler");
        return false;
    }
    form->AktuellesFeld = feld;
    fenster_.CaretAnsFeldende(feld);
    fenster_.NeuZeichnen();
    return true;
}

void FeldPruefung::KreuzeAbwaehlen(int, int) {
    if (Kreuzliste[0] == 0) {
        return;
    }
    STRUCT_TABLE* form = AktuellesFormular();
    if (!form) {
        return;
    }
    for (int slot = static_cast<int>(Kreuzliste.size()) - 1; slot >= 0; --slot) {
        const std::string kenn = RegisterText(Kreuzliste[static_cast<std::size_t>(slot)]);
        const int box = form->FindBoxNummerByKenn(kenn, form->AnzahlBoxen);
        if (box != 0) {
            form->SetBoxWert(box, form->GetBoxWert(box) != 0 ? 0 : 1);
        }
    }
    fenster_.NeuZeichnen();
}

} // namespace quastor
