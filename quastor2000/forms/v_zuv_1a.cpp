/*
 * Binds the tables and page functions of the head form to the table-driven base and replaces its
 * header step by an exchange with the master data. `SichereStammdaten` collects from the records
 * and `FuelleKopfdaten` writes them, both walking the same member list with the same record steps,
 * so a value returns to the record it came from.
 */
#include "quastor2000/forms/v_zuv_1a.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"

namespace quastor {

namespace {

// The master data go with records 1 and 3 to 37 in member order; record 2 keeps a second form of
// the tax number and takes no part.
int NaechsterStammSatz(int n) {
    // Without the jump, the members after it would land one record too early.
    return n == kFeldFinanzamt ? kFeldSteuernummer : n + 1;
}

const Seitenzeichnung kMantelSeiten[] = {ZeichneMantelSeite1, ZeichneMantelSeite2, ZeichneMantelSeite3,
                                         ZeichneMantelSeite4};

FormularDefinition MantelDefinition() {
    FormularDefinition d;
    d.felder = kMantelFeldTabelle;
    d.feldSeitenenden = kMantelFeldSeitenenden;
    d.boxen = kMantelBoxTabelle;
    d.boxSeitenenden = kMantelBoxSeitenenden;
    d.formeln = kMantelFormeln;
    d.seiten = kMantelSeiten;
    return d;
}

} // namespace

V_ZUV_1A::V_ZUV_1A() : TabellenFormular(0, MantelDefinition()) {}

int V_ZUV_1A::DefiniereBoxen() {
    // Defining a field also drops the resolved formula steps, which are then looked up anew.
    DefiniereFeld(1);
    return TabellenFormular::DefiniereBoxen();
}

int V_ZUV_1A::SichereStammdaten() {
    if (AktuelleStammDaten == nullptr) {
        return 0;
    }
    StammDaten& s = *AktuelleStammDaten;
    int n = 1;
// One collect call per member of the list; `n` steps on after each, so the adviser data start at
// the record following the last member.
#define X(name)                                                                                              \
    s.Sammle##name(*this, n);                                                                                \
    n = NaechsterStammSatz(n);
    QUASTOR_STAMMDATEN_MANTEL(X)
#undef X
    s.SammleSteuerBeraterInfo(*this, n);
    return 0;
}

int V_ZUV_1A::FuelleKopfdaten() {
    if (AktuelleStammDaten == nullptr) {
        return 0;
    }
    const StammDaten& s = *AktuelleStammDaten;
    int n = 1;
#define X(name)                                                                                              \
    s.Fuelle##name(*this, n);                                                                                \
    n = NaechsterStammSatz(n);
    QUASTOR_STAMMDATEN_MANTEL(X)
#undef X
    s.FuelleSteuerBeraterInfo(*this, n);
    return 0;
}

} // namespace quastor
