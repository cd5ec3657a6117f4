#include "quastor2000/forms/v_zuv_1a.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"

#include <algorithm>

namespace quastor {

namespace {

// The master data go with records 1 and 3 to 37 in member order; record 2 keeps a second form of
// the tax number and takes no part.
int NaechsterStammSatz(int n) {
    return n == 1 ? 3 : n + 1;
}

} // namespace

V_ZUV_1A::V_ZUV_1A() : STRUCT_TABLE(0) {}

int V_ZUV_1A::DefiniereFelder() {
    std::size_t seite = 0;
    for (std::size_t i = 0; i < kMantelFeldTabelle.size(); ++i) {
        const MantelFeld& f = kMantelFeldTabelle[i];
        STRUCT_FELD* feld = Feld(static_cast<int>(i) + 1);
        if (feld != nullptr) {
            const std::string typ(1, f.typ);
            if (f.hinweis != nullptr) {
                feld->DefiniereMitHinweis(f.kenn, typ, f.raster, f.kapazitaet, f.ausrichtung, f.x1, f.y1,
                                          f.x2, f.y2, f.hinweis);
            } else {
                feld->Definiere(f.kenn, typ, f.raster, f.kapazitaet, f.ausrichtung, f.x1, f.y1, f.x2, f.y2);
            }
        }
        if (static_cast<int>(i) + 2 == kMantelFeldSeitenenden[seite]) {
            SetFeldSeitenende(kMantelFeldSeitenenden[seite]);
            seite = std::min(seite + 1, kMantelFeldSeitenenden.size() - 1);
        }
    }
    return static_cast<int>(kMantelFeldTabelle.size()) + 1;
}

int V_ZUV_1A::DefiniereBoxen() {
    // Record 1 is defined a second time, exactly as the fields do it.
    if (STRUCT_FELD* erstes = Feld(1)) {
        const MantelFeld& f = kMantelFeldTabelle[0];
        erstes->DefiniereMitHinweis(f.kenn, std::string(1, f.typ), f.raster, f.kapazitaet, f.ausrichtung,
                                    f.x1, f.y1, f.x2, f.y2, f.hinweis);
    }
    std::size_t seite = 0;
    for (std::size_t i = 0; i < kMantelBoxTabelle.size(); ++i) {
        const MantelBox& b = kMantelBoxTabelle[i];
        if (STRUCT_BOX* box = Box(static_cast<int>(i) + 1)) {
            box->Definiere(b.kenn, b.x, b.y, b.groesse);
        }
        if (static_cast<int>(i) + 2 == kMantelBoxSeitenenden[seite]) {
            SetBoxSeitenende(kMantelBoxSeitenenden[seite]);
            seite = std::min(seite + 1, kMantelBoxSeitenenden.size() - 1);
        }
    }
    return static_cast<int>(kMantelBoxTabelle.size()) + 1;
}

int V_ZUV_1A::SichereStammdaten() {
    if (AktuelleStammDaten == nullptr) {
        return 0;
    }
    StammDaten& s = *AktuelleStammDaten;
    int n = 1;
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

int V_ZUV_1A::AutoBerechnen() {
    return 0;
}

int V_ZUV_1A::Berechne(const std::string& kenn) {
    const std::int64_t nummer = LeseGanzzahl(kenn);
    const bool trigger = std::any_of(kMantelTriggerIds.begin(), kMantelTriggerIds.end(),
                                     [&](const char* id) { return nummer == LeseGanzzahl(id); });
    if (!trigger) {
        return 0;
    }
    const int grenze = AnzahlFelder;
    for (const MantelFormel& f : kMantelFormeln) {
        const int ziel = FindFeldNummerByKenn(f.ziel, grenze);
        const int a = FindFeldNummerByKenn(f.plus, grenze);
        const int b = FindFeldNummerByKenn(f.zweiter, grenze);
        if (ziel == 0 || a == 0 || b == 0) {
            continue;
        }
        if (f.differenz) {
            SummeNichtNegativ({a, -b, kSummenEnde, ziel});
        } else {
            Summe({a, b, kSummenEnde, ziel});
        }
    }
    return 1;
}

int V_ZUV_1A::ZeichneSeite(platform::Canvas& dc) {
    switch (AktuelleSeite) {
    case 1:
        ZeichneMantelSeite2(dc);
        break;
    case 2:
        ZeichneMantelSeite3(dc);
        break;
    case 3:
        ZeichneMantelSeite4(dc);
        break;
    default:
        ZeichneMantelSeite1(dc);
        break;
    }
    return 0;
}

} // namespace quastor
