// The page-area check: the date-range checks and rule groups of one page of one exemplar.
#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/meldung.h"

namespace kalvo {
namespace {

constexpr const char* kFalscheFormularId = "Interner Fehler! Falsche Formular-ID in <PlausiBereich>!";
constexpr const char* kFalscheFormularSeite = "Interner Fehler! Falsche Formular-Seite in <PlausiBereich>!";

// The date-range checks of the page, in table order; every one runs. False when one failed.
bool DatumsBereichePruefen(TKalvoPlausi& plausi, const BereichSeite& regeln) {
    bool ok = true;
    for (const std::string& praefix : regeln.datumsBereiche) {
        if (plausi.Plausi_isDateRange(praefix) < 0) {
            ok = false;
        }
    }
    return ok;
}

// The rule groups of the page, in table order, each all or none; every group runs.
bool GruppenPruefen(TKalvoPlausi& plausi, const BereichSeite& regeln) {
    bool ok = true;
    for (const BereichGruppe& gruppe : regeln.gruppen) {
        for (const BereichEintrag& eintrag : gruppe) {
            plausi.RegelAnhaengen(plausi.GetFormular(), plausi.GetExemplar(), plausi.GetSeite(),
                                  eintrag.feldId, eintrag.meldung);
        }
        if (plausi.Plausi_allOrNone(true) < 0) {
            ok = false;
        }
        plausi.RegelListeLeeren();
    }
    return ok;
}

// The message of an internal error of the dispatch, or null when the page is to be checked.
const char* DispatchFehler(int formular, int seite) {
    if (!IstFormularArt(formular)) {
        return kFalscheFormularId;
    }
    const BereichFormular art = BereichFormularArt(formular);
    if (art.art == BereichSeitenArt::kMitSeitenTest && (seite < 0 || seite > art.letzteSeite)) {
        return kFalscheFormularSeite;
    }
    return nullptr;
}

} // namespace

bool TKalvoPlausi::PlausiBereich(int formular, int exemplar, int seite) {
    bool ok = true;
    RegelListeErzeugen();
    SetSeite(formular, exemplar, seite);
    feldId_.clear();
    wert_.clear();
    feldFormat_ = -1;
    fenster_.GetFehlerAnzeige().BereichFehlerLoeschen();

    if (const char* fehler = DispatchFehler(formular, seite)) {
        meldung_ = fehler;
        Meldung(fenster_.Dienste(), meldung_);
    } else if (BereichFormularArt(formular).art == BereichSeitenArt::kMitSeitenTest) {
        if (const BereichSeite* regeln = BereichRegeln(formular, seite)) {
            const bool datumOk = DatumsBereichePruefen(*this, *regeln);
            const bool gruppenOk = GruppenPruefen(*this, *regeln);
            ok = datumOk && gruppenOk;
        }
    }

    RegelListeZerstoeren();
    if (!ok) {
        fenster_.GetFehlerAnzeige().Anzeigen();
    }
    return ok;
}

} // namespace kalvo
