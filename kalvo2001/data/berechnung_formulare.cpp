/*
 * Holds the routines that calculate one page of each form kind. A routine looks at seite_ and runs
 * the header fields, formula tables or counts for that page; a page without a branch is left
 * alone. Form, exemplar and page come from the members, so they must be set before a routine is
 * called. The Mantelbogen boxes, the Kinder marks and one copy in Anlage V are written to
 * explicitly named pages instead of the page of the run.
 */
#include "kalvo2001/data/berechnung.h"

namespace kalvo {
namespace tabellen = berechnungstabellen;

namespace {

// These digits replace kPersonPlatzhalter in the field ids, which lets one formula table serve
// both persons.
constexpr char kZifferStpfl = '1';
constexpr char kZifferEhefrau = '5';

// The jump field of a child page on Kinder page 1: sheet 2 to 7 and child 1 to 4 from the page.
std::string SprungFeld(int seite) {
    // Each child takes six consecutive pages starting at page 2: page 2 gives "21", page 7 gives
    // "71", page 8 gives "22" and page 25 gives "74".
    const int blatt = (seite - 2) % 6 + 2;
    const int kind = (seite - 2) / 6 + 1;
    return "_x00jump_tbsKINDER_S" + std::to_string(blatt) + std::to_string(kind);
}

} // namespace

void Berechnung::BerechneMantelbogen() {
    if (seite_ == 1) {
        AnlagenAnkreuzen();
    } else if (seite_ == 2) {
        Ausfuehren(tabellen::MantelbogenSeite2());
    }
}

// The boxes count the exemplars that have entries: those alone reach the file and the outside
// modules, an Anlage added and left empty does not.
int Berechnung::ExemplareMitInhalt(int formular) {
    int anzahl = 0;
    for (int exemplar = 0; exemplar <= projekt_.LetztesExemplar(formular); ++exemplar) {
        anzahl += projekt_.FormularHatInhalt(formular, exemplar) ? 1 : 0;
    }
    return anzahl;
}

// One box may stand for several form kinds, whose counts are added: one exemplar in each of two
// kinds ticks the box and writes "2" as the number. A count of 0 writes empty text, which clears
// an earlier tick.
void Berechnung::AnlagenAnkreuzen() {
    FeldInhalte felder;
    for (const AnlagenKreuz& kreuz : tabellen::MantelbogenKreuze()) {
        int anzahl = 0;
        for (int formular : kreuz.formulare) {
            anzahl += ExemplareMitInhalt(formular);
        }
        felder.emplace_back(kreuz.kreuz, anzahl > 0 ? "1" : "");
        // Not every box has a number field beside it; an empty id marks those without.
        if (!kreuz.anzahl.empty()) {
            felder.emplace_back(kreuz.anzahl, anzahl > 0 ? std::to_string(anzahl) : "");
        }
    }
    SchreibenNach(kMantelbogen, 0, 1, felder);
}

void Berechnung::BerechneKinder() {
    if (seite_ == 0) {
        KopfFelderDerSeite0();
    } else if (seite_ == 1) {
        // Only sheet 5 of each child has formulas. Page 11 gives (11 - 2) % 6 = 3 and child 9 / 6
        // + 1 = 2, so '2' goes into the ids.
        KinderSeitenMarkieren();
    } else if (seite_ >= 2 && seite_ <= projekt_.GetDefine().GetLetzteSeite(kAnlageKinder) &&
               (seite_ - 2) % 6 == 3) {
        const char kind = static_cast<char>('0' + (seite_ - 2) / 6 + 1);
        Ausfuehren(tabellen::KinderBlatt5(), kKindPlatzhalter, kind);
    }
}

// Marks every exemplar, not just that of the run. Pages without content get an empty mark, so old
// marks disappear.
void Berechnung::KinderSeitenMarkieren() {
    // Marking writes only into exemplars that exist, so the last exemplar stays the same.
    const int letzteSeite = projekt_.GetDefine().GetLetzteSeite(kAnlageKinder);
    const int letztesExemplar = projekt_.LetztesExemplar(kAnlageKinder);
    for (int exemplar = 0; exemplar <= letztesExemplar; ++exemplar) {
        FeldInhalte marken;
        for (int seite = 2; seite <= letzteSeite; ++seite) {
            const bool inhalt = projekt_.FormularSeiteHatInhalt(kAnlageKinder, exemplar, seite);
            marken.emplace_back(SprungFeld(seite), inhalt ? "<Inhalt>" : "");
        }
        SchreibenNach(kAnlageKinder, exemplar, 1, marken);
    }
}

void Berechnung::BerechneGSE() {
    KopfFelderDerSeite0();
}

void Berechnung::BerechneN() {
    if (seite_ == 0) {
        KopfFelderDerSeite0();
    } else if (seite_ == 1) {
        Ausfuehren(tabellen::NSeite1(), kPersonPlatzhalter, IstEhefrau() ? kZifferEhefrau : kZifferStpfl);
    }
}

void Berechnung::BerechneVL() {
    // Anlage VL has one page: its header and line 23 follow the Mantelbogen on every run.
    const auto& kopf = tabellen::KopfFelder();
    // Called directly because KopfFelderDerSeite0 does nothing unless seite_ is 0.
    KopfFelderSchreiben(kopf[static_cast<std::size_t>(formular_)]);
    KopfFelderSchreiben(IstEhefrau() ? tabellen::VLZeile23Ehefrau() : tabellen::VLZeile23Stpfl());
}

void Berechnung::BerechneKAP() {
    if (seite_ == 0) {
        KopfFelderDerSeite0();
        Ausfuehren(tabellen::KAPSeite0());
    }
}

void Berechnung::BerechneSO() {
    if (seite_ == 0) {
        KopfFelderDerSeite0();
        // The two persons have separate tables here, so no placeholder is replaced.
        Ausfuehren(IstEhefrau() ? tabellen::SOSeite0Ehefrau() : tabellen::SOSeite0Stpfl());
    } else if (seite_ == 1) {
        Ausfuehren(IstEhefrau() ? tabellen::SOSeite1Ehefrau() : tabellen::SOSeite1Stpfl());
    }
}

void Berechnung::BerechneAUS() {
    const char person = IstEhefrau() ? kZifferEhefrau : kZifferStpfl;
    if (seite_ == 0) {
        KopfFelderDerSeite0();
        Ausfuehren(tabellen::AUSSeite0(), kPersonPlatzhalter, person);
    } else if (seite_ == 1) {
        Ausfuehren(tabellen::AUSSeite1(), kPersonPlatzhalter, person);
    }
}

void Berechnung::BerechneFW() {
    if (seite_ == 0) {
        KopfFelderDerSeite0();
    } else if (seite_ == 1) {
        Ausfuehren(tabellen::FWSeite1());
    }
}

void Berechnung::BerechneV() {
    if (seite_ == 0) {
        KopfFelderDerSeite0();
        Ausfuehren(tabellen::VSeite0());
    } else if (seite_ == 1) {
        Ausfuehren(tabellen::VSeite1());
        // Comes after the page's formulas so that a total they have just written is the one
        // copied. The target is page 0 of the same exemplar, which an empty total does not create.
        KopiereFeldNach(tabellen::kVZeile15Seite0, kAnlageV, exemplar_, 0, tabellen::kVSummeSeite1);
    }
}

// Only page 0 is filled, with header fields; a run on another page changes nothing.
void Berechnung::BerechneVA() {
    KopfFelderDerSeite0();
}

void Berechnung::BerechneSt() {
    KopfFelderDerSeite0();
}

} // namespace kalvo
