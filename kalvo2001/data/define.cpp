/*
 * Keeps the names and limits of the form kinds in one array indexed by form kind. The constructor
 * fills it through `SetFormularWerte`; the getters and `IstGueltig` check the kind with
 * `IstFormularArt` first, so a wrong one gets a fallback answer instead of an access outside the
 * array.
 */
#include "kalvo2001/data/define.h"

namespace kalvo {

Define::Define() {
    // The two numbers are last indexes, not counts: {2, 25} for Anlage Kinder allows exemplars 0
    // to 2 and pages 0 to 25.
    SetFormularWerte(kMantelbogen, {"Mantelbogen", 0, 3});
    SetFormularWerte(kAnlageKinder, {"Anlage Kinder", 2, 25});
    SetFormularWerte(kAnlageGSE, {"Anlage GSE", 0, 1});
    SetFormularWerte(kAnlageN, {"Anlage N (Stpfl./Ehemann)", 0, 1});
    SetFormularWerte(kAnlageNEhefrau, {"Anlage N (Ehefrau)", 0, 1});
    SetFormularWerte(kAnlageVL, {"Anlage VL (Stpfl./Ehemann)", 0, 0});
    SetFormularWerte(kAnlageVLEhefrau, {"Anlage VL (Ehefrau)", 0, 0});
    SetFormularWerte(kAnlageKAP, {"Anlage KAP", 0, 1});
    SetFormularWerte(kAnlageAUS, {"Anlage AUS (Stpfl./Ehemann)", 0, 1});
    SetFormularWerte(kAnlageAUSEhefrau, {"Anlage AUS (Ehefrau)", 0, 1});
    SetFormularWerte(kAnlageV, {"Anlage V", 24, 1});
    SetFormularWerte(kAnlageSO, {"Anlage SO (Stpfl./Ehemann)", 0, 1});
    SetFormularWerte(kAnlageSOEhefrau, {"Anlage SO (Ehefrau)", 0, 1});
    SetFormularWerte(kAnlageFW, {"Anlage FW", 8, 1});
    SetFormularWerte(kAnlageVA, {"Anlage VA", 0, 1});
    SetFormularWerte(kAnlageSt, {"Anlage St", 0, 1});
}

void Define::SetFormularWerte(int formular, FormularWerte werte) {
    if (IstFormularArt(formular)) {
        werte_[static_cast<std::size_t>(formular)] = std::move(werte);
    }
}

const std::string& Define::GetName(int formular) const {
    // Static because the function returns a reference; a local string would be gone before the
    // caller could read it.
    static const std::string kKeinName;
    return IstFormularArt(formular) ? werte_[static_cast<std::size_t>(formular)].name : kKeinName;
}

int Define::GetLetztesExemplar(int formular) const {
    return IstFormularArt(formular) ? werte_[static_cast<std::size_t>(formular)].letztesExemplar : -1;
}

int Define::GetLetzteSeite(int formular) const {
    return IstFormularArt(formular) ? werte_[static_cast<std::size_t>(formular)].letzteSeite : -1;
}

int Define::GetIndex(const std::string& name) const {
    int index = -1;
    for (int i = 0; i < kAnzahlFormulare; ++i) {
        // The loop goes on after a match, so of two equal names the higher index would win.
        if (werte_[static_cast<std::size_t>(i)].name == name) {
            index = i;
        }
    }
    return index;
}

bool Define::IstGueltig(int formular, int exemplar, int seite) const {
    return IstFormularArt(formular) && exemplar >= 0 && exemplar <= GetLetztesExemplar(formular) &&
           seite >= 0 && seite <= GetLetzteSeite(formular);
}

} // namespace kalvo
