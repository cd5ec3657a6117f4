/*
 * Collects errors in three lists and shows one list at a time in the error panel: field errors
 * first, then area errors, then project errors, the last two only while the main window reports no
 * field error. Adding an entry leaves the panel alone; Anzeigen fills it, notes in each entry the
 * row it got, and goes to the first row. ZumFehler finds the way back from the selected row: the
 * prefix in its first column names the list, the row number the entry. It then provides the page,
 * changes to it and frames the entry's components in red. Each refill and each jump first takes
 * back the earlier red frames.
 */
#include "kalvo2001/checks/fehler_anzeige.h"

#include "kalvo2001/data/projekt.h"

#include <algorithm>
#include <array>

namespace kalvo {
namespace {

// The comparison is exact, so the name must carry its leading underscores, two of them in
// "__1010000501".
bool IstDialogFeld(const std::string& name) {
    const std::vector<std::string>& felder = DialogFelder();
    return std::find(felder.begin(), felder.end(), name) != felder.end();
}

// Drops the entries of the removed exemplar and moves those of the higher exemplars of its kind
// down by one; true when an entry went.
bool ExemplarNachziehen(FehlerAnzeige::Liste& liste, int formular, int exemplar) {
    const std::size_t vorher = liste.size();
    // Erasing has to come before the renumbering. When exemplar 2 goes, its entries are dropped
    // and those of 3 become 2; the other way round, the entries of 3 would be erased as well.
    std::erase_if(liste, [&](const FehlerSpeicher& e) {
        return e.GetFormular() == formular && e.GetExemplar() == exemplar;
    });
    for (FehlerSpeicher& e : liste) {
        if (e.GetFormular() == formular && e.GetExemplar() > exemplar) {
            e.ExemplarVermindern();
        }
    }
    // Entries that were only renumbered do not count, as their rows in the panel stay valid.
    return liste.size() != vorher;
}

// With rows counted from 0, up to six rows give 100, seven to eleven give 150 and more give 250.
int PanelHoehe(int letzteZeile) {
    if (letzteZeile <= 5) {
        return 100;
    }
    if (letzteZeile <= 10) {
        return 150;
    }
    return 250;
}

} // namespace

// The list is built once, on the first call: seven names written out, plus sixteen endings for
// each of two person digits, 39 in all.
const std::vector<std::string>& DialogFelder() {
    static const std::vector<std::string> kFelder = [] {
        std::vector<std::string> felder = {"_1010000401", "__1010000501", "_1011070201", "_1050010401",
                                           "_2050010401", "_3050010401",  "_4050010401"};
        static const std::array<const char*, 16> kAusFelder = {
            "060030101", "060030201", "060030301", "060030401", "060260201", "060320101",
            "060330101", "060340101", "060350101", "060390101", "060400101", "060410101",
            "060510101", "060520101", "060530101", "060540101"};
        // "_1" and "060030101" make "_1060030101"; the second pass makes the same names with "_5".
        for (const char* person : {"_1", "_5"}) {
            for (const char* aus : kAusFelder) {
                felder.push_back(std::string(person) + aus);
            }
        }
        return felder;
    }();
    return kFelder;
}

FehlerSpeicher::FehlerSpeicher(int formular, int exemplar, int seite, const std::string& meldung,
                               const std::vector<std::string>& feldIds)
    : meldung_(meldung), formular_(formular), exemplar_(exemplar), seite_(seite) {
    for (const std::string& id : feldIds) {
        if (id == kEnde) {
            break;
        }
        komponenten_.push_back(KomponentenName(id));
    }
    // Added even when `feldIds` is empty, so the list of names is never empty and EintragAnsteuern
    // may call front() on it.
    komponenten_.push_back(kEnde);
}

std::string FehlerSpeicher::KomponentenName(const std::string& id) {
    std::string name = "_" + id;
    // These two components have a second underscore: "1010040201" becomes "__1010040201".
    // KomponentenMarkieren compares whole names and would not find them otherwise.
    if (name == "_1010040201" || name == "_1010100201") {
        name = "_" + name;
    }
    return name;
}

FehlerAnzeige::FehlerAnzeige(PlausiHauptfenster& fenster) : fenster_(fenster) {}

int FehlerAnzeige::FeldFehler(int formular, int exemplar, int seite, const std::vector<std::string>& feldIds,
                              const std::string& meldung) {
    feldFehler_.emplace_back(formular, exemplar, seite, meldung, feldIds);
    // The position holds only until the list is cleared or ExemplarEntfernt erases an entry before
    // it.
    return static_cast<int>(feldFehler_.size()) - 1;
}

int FehlerAnzeige::BereichFehler(int formular, int exemplar, int seite,
                                 const std::vector<std::string>& feldIds, const std::string& meldung) {
    bereichFehler_.emplace_back(formular, exemplar, seite, meldung, feldIds);
    return static_cast<int>(bereichFehler_.size()) - 1;
}

int FehlerAnzeige::ProjektFehler(int formular, int exemplar, int seite,
                                 const std::vector<std::string>& feldIds, const std::string& meldung) {
    projektFehler_.emplace_back(formular, exemplar, seite, meldung, feldIds);
    return static_cast<int>(projektFehler_.size()) - 1;
}

// Clearing a filled list lets Anzeigen choose again, so the panel may turn to another list or be
// hidden. For a list that was already empty only the check for three empty lists remains.
void FehlerAnzeige::ListeLoeschen(Liste& liste) {
    if (!liste.empty()) {
        liste.clear();
        Anzeigen();
    }
    VerbergenWennLeer();
}

void FehlerAnzeige::FeldFehlerLoeschen() {
    ListeLoeschen(feldFehler_);
}
void FehlerAnzeige::BereichFehlerLoeschen() {
    ListeLoeschen(bereichFehler_);
}
void FehlerAnzeige::ProjektFehlerLoeschen() {
    ListeLoeschen(projektFehler_);
}

void FehlerAnzeige::Loeschen() {
    feldFehler_.clear();
    bereichFehler_.clear();
    projektFehler_.clear();
    Verbergen();
}

void FehlerAnzeige::ExemplarEntfernt(int formular, int exemplar) {
    bool entfernt = false;
    for (Liste* liste : {&feldFehler_, &bereichFehler_, &projektFehler_}) {
        // The call stands to the left of `||` so that it runs for all three lists. In the other
        // order the first hit would skip the remaining lists and leave their exemplar numbers
        // outdated.
        entfernt = ExemplarNachziehen(*liste, formular, exemplar) || entfernt;
    }
    // The rows of the panel belong to the entries as they were: once one went, they are built anew.
    if (entfernt && fenster_.GetFehlerPanel().PanelSichtbar() && !ListeFuellen(false)) {
        Verbergen();
    }
}

void FehlerAnzeige::VerbergenWennLeer() {
    if (feldFehler_.empty() && bereichFehler_.empty() && projektFehler_.empty()) {
        Verbergen();
    }
}

void FehlerAnzeige::Verbergen() {
    FehlerPanelAnsicht& panel = fenster_.GetFehlerPanel();
    if (panel.PanelSichtbar()) {
        panel.SetPanelSichtbar(false);
        panel.SetSplitterSichtbar(false);
        panel.SetMenuHaken(false);
        fenster_.Zoom();
    }
    // Runs for a hidden panel too, so that neither old rows nor red frames remain.
    ListeLeeren();
}

void FehlerAnzeige::ListeLeeren() {
    fenster_.GetFehlerPanel().ZeilenEntfernen();
    RahmenZuruecksetzen();
}

void FehlerAnzeige::Anzeigen() {
    if (!ListeFuellen(true)) {
        Verbergen();
        return;
    }
    FehlerPanelAnsicht& panel = fenster_.GetFehlerPanel();
    // A panel that was hidden gets its jump here, even when filling it made none because row 0 was
    // already selected.
    if (!panel.PanelSichtbar()) {
        panel.SetPanelSichtbar(true);
        panel.SetSplitterSichtbar(true);
        panel.SetMenuHaken(true);
        fenster_.Zoom();
        ZumFehler();
    }
}

bool FehlerAnzeige::ListeFuellen(bool ansteuern) {
    ListeLeeren();
    // While this is set and the field list is empty, the result is false although area or project
    // entries may exist; the callers then hide the panel.
    const bool feldFehlerGemeldet = fenster_.GetFeldFehler();
    if (!feldFehler_.empty()) {
        EintraegeEinfuegen(kPraefixFeld, feldFehler_, ansteuern);
        return true;
    }
    if (!feldFehlerGemeldet && !bereichFehler_.empty()) {
        EintraegeEinfuegen(kPraefixBereich, bereichFehler_, ansteuern);
        return true;
    }
    if (!feldFehlerGemeldet && !projektFehler_.empty()) {
        EintraegeEinfuegen(kPraefixProjekt, projektFehler_, ansteuern);
        return true;
    }
    return false;
}

void FehlerAnzeige::EintraegeEinfuegen(const std::string& praefix, Liste& liste, bool ansteuern) {
    FehlerPanelAnsicht& panel = fenster_.GetFehlerPanel();
    int letzteZeile = -1;
    for (FehlerSpeicher& eintrag : liste) {
        letzteZeile = panel.ZeileAnhaengen(kFehlerBild, praefix, eintrag.GetMeldung());
        // ZumFehler later recognises the entry by this number, so each fill has to set it anew.
        eintrag.SetZeile(letzteZeile);
    }
    panel.SpaltenbreiteAnpassen(1);
    panel.SetPanelHoehe(PanelHoehe(letzteZeile));
    // Nothing is gone to when row 0 is selected already.
    if (ansteuern && panel.GewaehlteZeile() != 0) {
        panel.ZeileWaehlen(0);
        ZumFehler();
    }
}

// The prefix text shown in the panel doubles as the key, so the rows must be filled with these
// same constants. Any other text gives null, and ZumFehler then does nothing.
FehlerAnzeige::Liste* FehlerAnzeige::ListeZuPraefix(const std::string& praefix) {
    if (praefix == kPraefixFeld) {
        return &feldFehler_;
    }
    if (praefix == kPraefixBereich) {
        return &bereichFehler_;
    }
    if (praefix == kPraefixProjekt) {
        return &projektFehler_;
    }
    return nullptr;
}

void FehlerAnzeige::ZumFehler() {
    // The checks stay off while the jump changes pages and focus; afterwards they are as before.
    const bool plausiAktivVorher = fenster_.GetPlausiAktiv();
    FehlerPanelAnsicht& panel = fenster_.GetFehlerPanel();
    const int zeile = panel.GewaehlteZeile();
    // A negative row means that nothing is selected; the panel is then not asked for a column.
    Liste* liste = zeile >= 0 ? ListeZuPraefix(panel.ErsteSpalte(zeile)) : nullptr;
    if (liste != nullptr) {
        // Compares addresses, so it needs the list itself and not the copy made below.
        const bool ausFeldFehlerListe = liste == &feldFehler_;
        // A copy: the page change may reach back into the lists.
        const Liste eintraege = *liste;
        for (const FehlerSpeicher& eintrag : eintraege) {
            if (eintrag.GetZeile() == zeile) {
                RahmenZuruecksetzen();
                fenster_.SetPlausiAktiv(false);
                EintragAnsteuern(eintrag, ausFeldFehlerListe);
            }
        }
    }
    // Also reached when EintragAnsteuern gave up early, so the checks do not stay off after a jump
    // that failed.
    fenster_.SetPlausiAktiv(plausiAktivVorher);
}

void FehlerAnzeige::EintragAnsteuern(const FehlerSpeicher& eintrag, bool ausFeldFehlerListe) {
    const std::string& ersterName = eintrag.GetKomponenten().front();
    // An entry whose first component name contains a '?' is listed in the panel but never gone to.
    if (ersterName.find('?') != std::string::npos) {
        return;
    }
    // The page has to exist before FormularWechsel is asked to show it.
    if (!SeiteBereitstellen(eintrag)) {
        return;
    }
    fenster_.FormularUebersichtAktualisieren();
    fenster_.FormularWechsel(eintrag.GetFormular(), eintrag.GetExemplar(), eintrag.GetSeite());
    KomponentenMarkieren(eintrag, ausFeldFehlerListe);
}

// The entry's page, created when it is missing. An entry never makes an exemplar that leaves a gap
// among the exemplars of its kind, nor one without its first page: it reaches an exemplar the
// project holds, or the next one, made with its first page; an entry beyond that is not gone to.
bool FehlerAnzeige::SeiteBereitstellen(const FehlerSpeicher& eintrag) {
    Projekt& projekt = fenster_.GetProjekt();
    const int formular = eintrag.GetFormular();
    const int exemplar = eintrag.GetExemplar();
    if (!projekt.FormularVorhanden(formular, exemplar)) {
        // If the last exemplar is 1, an entry for 2 passes and creates it, while an entry for 3 is
        // refused.
        if (exemplar > projekt.LetztesExemplar(formular) + 1) {
            return false;
        }
        projekt.FormularSeiteVorhandenUndErzeugen(formular, exemplar, 0);
    }
    projekt.FormularSeiteVorhandenUndErzeugen(formular, exemplar, eintrag.GetSeite());
    return true;
}

void FehlerAnzeige::KomponentenMarkieren(const FehlerSpeicher& eintrag, bool ausFeldFehlerListe) {
    FehlerPanelAnsicht& panel = fenster_.GetFehlerPanel();
    const std::vector<std::string>& namen = eintrag.GetKomponenten();
    for (ContainerAnsicht* container : panel.Container()) {
        // The page is not compared: containers of the same exemplar that belong to other pages are
        // searched as well.
        if (container->Formular() != eintrag.GetFormular() ||
            container->Exemplar() != eintrag.GetExemplar()) {
            continue;
        }
        // Components on a tab that is not shown still get the red frame, but not the focus.
        const bool fokusMoeglich = container->AufGezeigtemTab();
        for (KomponentenAnsicht* komponente : container->Komponenten()) {
            const std::string name = komponente->Name();
            for (const std::string& gesucht : namen) {
                if (gesucht == kEnde) {
                    break;
                }
                if (name != gesucht) {
                    continue;
                }
                komponente->SetRahmenBreite(kRahmenBreiteFehler);
                komponente->SetRahmenFarbe(kRahmenRot);
                komponente->Zeigen();
                if (!fokusMoeglich) {
                    continue;
                }
                if (komponente->IstCheckbox()) {
                    komponente->FokusSetzen();
                    panel.AktivesSteuerelementLoeschen();
                } else if (!IstDialogFeld(name)) {
                    komponente->FokusSetzen();
                    panel.AktivesSteuerelementLoeschen();
                    // After an area or project entry the focus is set again; after a field entry
                    // the active control stays cleared.
                    if (!ausFeldFehlerListe) {
                        komponente->FokusSetzen();
                    }
                }
            }
        }
    }
}

void RoteRahmenZuruecksetzen(ContainerAnsicht& container) {
    // Only red is replaced, so frames of any other colour are left as they are.
    if (container.RahmenFarbe() == kRahmenRot) {
        container.SetRahmenFarbe(kRahmenWeiss);
    }
    for (KomponentenAnsicht* komponente : container.Komponenten()) {
        if (komponente->RahmenFarbe() == kRahmenRot) {
            komponente->SetRahmenFarbe(kRahmenWeiss);
        }
    }
}

void FehlerAnzeige::RahmenZuruecksetzen() {
    // Goes through all containers, because nothing records which components the last jump marked.
    for (ContainerAnsicht* container : fenster_.GetFehlerPanel().Container()) {
        RoteRahmenZuruecksetzen(*container);
    }
}

} // namespace kalvo
