/*
 * Holds the list of errors found in a declaration and leads from an entry to the form, page and
 * field it concerns. Entries count from 1 and the list ends at the first empty message; aktuell_
 * is the number of the entry shown. OrdneZu derives kind and copy of the form from the texts of an
 * entry, and these have to be set before MarkiereFehler or DemarkiereFehler can find the place.
 * Navigation works on the global current project and leaves its result in the global FehlerPunkt.
 */
#include "quastor2000/ui/pruefung/fehlertool.h"

#include "platform/core/encoding.h"
#include "platform/core/module_loader.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/struct_table.h"

#include <algorithm>

namespace quastor {

namespace {

Project* Projekt() {
    return AktuellesProjekt;
}

// The number of forms in the ring: no walk along it needs more steps to reach every form.
int Ringgroesse() {
    // Without a project the size is 0, so loops bounded by it do not run.
    return Projekt() ? static_cast<int>(Projekt()->Formulare().size()) : 0;
}

bool IstFormular(const STRUCT_TABLE* form, int art, int fach) {
    return form && form->Art == art && form->Exemplar == fach;
}

// Whether the id is a field or a box of the forms of that kind.
bool AufFormularArt(int art, const std::string& kenn) {
    // A temporary form object answers the question, so the project need not contain such a form.
    // Fields and boxes have to be defined before the search; a number above 0 means found.
    const std::unique_ptr<STRUCT_TABLE> form = ErzeugeFormularObjekt(art);
    if (!form) {
        return false;
    }
    form->DefiniereFelder();
    form->DefiniereBoxen();
    return form->FindFeldNummerByKenn(kenn, form->AnzahlFelder) > 0 ||
           form->FindBoxNummerByKenn(kenn, form->AnzahlBoxen) > 0;
}

constexpr int kSoStpfl = 9;
constexpr int kSoEhefrau = 10;

// The kind of the form an entry of that kind and id belongs to. The library gives the wife's ids of
// Anlage SO with the taxpayer's number: an id the taxpayer's Anlage SO does not hold is the wife's.
int ZielArt(int art, const std::string& kenn) {
    // The form is built only for kind 9; other kinds pass through unchanged. An id found on kind 9
    // stays 9, any other becomes 10.
    return art == kSoStpfl && !AufFormularArt(kSoStpfl, kenn) ? kSoEhefrau : art;
}

// The closing sentence of the error boxes; it names the support number only when one is set.
std::string Telefon() {
    const std::string nummer = platform::supportHotline();
    // A number made of blanks and tabs counts as not set.
    if (nummer.find_first_not_of(" \t") == std::string::npos) {
        return "\n\nWenden Sie sich gegebenenfalls an die Hotline.";
    }
    return "\n\nWenden Sie sich gegebenenfalls an die Hotline,\nTelefon: " + nummer + ".";
}

} // namespace

// Turns pages until the field or box lies on the current one. If the page ends at 20 and the form
// at 45, index 30 turns forward, index 50 stays where it is. The number of pages bounds the steps,
// so the loop ends even if no page fits.
void ZurSeiteVon(STRUCT_TABLE& form, int index, bool boxen) {
    const int letzte = boxen ? form.GetLetzteBox() : form.GetLetztesFeld();
    for (int schritt = 0; schritt < form.Seiten; ++schritt) {
        const int ende = boxen ? form.GetLetzteBoxDerSeite() : form.GetLetztesFeldDerSeite();
        if (index > ende && index <= letzte) {
            form.NextSeite();
            continue;
        }
        const int anfang = boxen ? form.GetErsteBoxDerSeite() : form.GetErstesFeldDerSeite();
        if (index < anfang) {
            form.PrevSeite();
            continue;
        }
        return;
    }
}

// Slot 0 is never handed out, so room for n errors takes n + 1 elements; at least one element is
// kept so that Kapazitaet cannot become negative.
FEHLERTOOL::FEHLERTOOL(int elemente) : eintraege_(static_cast<std::size_t>(std::max(1, elemente))) {}

// The one place where the range is checked: 0, negative and too large numbers give null, on which
// setters do nothing and getters return an empty value.
const STRUCT_FEHLER* FEHLERTOOL::Eintrag(int n) const {
    return n >= 1 && n <= Kapazitaet() ? &eintraege_[static_cast<std::size_t>(n)] : nullptr;
}

STRUCT_FEHLER* FEHLERTOOL::Eintrag(int n) {
    return n >= 1 && n <= Kapazitaet() ? &eintraege_[static_cast<std::size_t>(n)] : nullptr;
}

int FEHLERTOOL::Kapazitaet() const {
    return std::min(kMaxFehler, static_cast<int>(eintraege_.size()) - 1);
}

void FEHLERTOOL::SetMeldung(int n, std::string text) {
    // Storing an empty text here also cuts the list off at n, because Anzahl stops at the first
    // empty message.
    if (STRUCT_FEHLER* e = Eintrag(n)) {
        e->Meldung = std::move(text);
    }
}

void FEHLERTOOL::SetExemplar(int n, std::string text) {
    if (STRUCT_FEHLER* e = Eintrag(n)) {
        e->Exemplar = std::move(text);
    }
}

void FEHLERTOOL::SetKenn(int n, std::string text) {
    if (STRUCT_FEHLER* e = Eintrag(n)) {
        e->Kenn = std::move(text);
    }
}

void FEHLERTOOL::SetFach(int n, int fach) {
    if (STRUCT_FEHLER* e = Eintrag(n)) {
        e->Fach = fach;
    }
}

void FEHLERTOOL::SetFormular(int n, int art) {
    if (STRUCT_FEHLER* e = Eintrag(n)) {
        e->Formular = art;
    }
}

std::string FEHLERTOOL::GetMeldung(int n) const {
    const STRUCT_FEHLER* e = Eintrag(n);
    return e ? e->Meldung : std::string();
}

std::string FEHLERTOOL::GetExemplar(int n) const {
    const STRUCT_FEHLER* e = Eintrag(n);
    return e ? e->Exemplar : std::string();
}

std::string FEHLERTOOL::GetKenn(int n) const {
    const STRUCT_FEHLER* e = Eintrag(n);
    return e ? e->Kenn : std::string();
}

int FEHLERTOOL::GetFach(int n) const {
    const STRUCT_FEHLER* e = Eintrag(n);
    return e ? e->Fach : 0;
}

int FEHLERTOOL::GetFormular(int n) const {
    const STRUCT_FEHLER* e = Eintrag(n);
    // The 0 for an entry out of range is also the kind of the main form, so callers should check
    // the number first.
    return e ? e->Formular : 0;
}

// Counts up to the first gap: with messages in 1, 2 and 4 the result is 2.
int FEHLERTOOL::Anzahl() const {
    int n = 0;
    while (n < Kapazitaet() && !eintraege_[static_cast<std::size_t>(n) + 1].Meldung.empty()) {
        ++n;
    }
    return n;
}

// Moves on and returns the new number, or returns 0 at the end and leaves the position alone: with
// three entries 2 becomes 3, then the answer is 0.
int FEHLERTOOL::Naechster() {
    if (Anzahl() > aktuell_) {
        return ++aktuell_;
    }
    return 0;
}

int FEHLERTOOL::Vorheriger() {
    if (aktuell_ >= 2) {
        return --aktuell_;
    }
    return 0;
}

// The number of text lines to allow for the longest message, so the height fits all entries: 109
// gives 1, 110 gives 2, 220 gives 3, and from 330 on it stays at 4.
int FEHLERTOOL::Zeilenzahl() const {
    std::size_t laengste = 0;
    for (int n = 1; n <= std::max(1, Anzahl()); ++n) {
        laengste = std::max(laengste, platform::utf8Length(GetMeldung(n)));
    }
    if (laengste < 110) {
        return 1;
    }
    if (laengste < 220) {
        return 2;
    }
    return laengste < 330 ? 3 : 4;
}

void FEHLERTOOL::OrdneZu() {
    const int anzahl = Anzahl();
    for (int n = 1; n <= anzahl; ++n) {
        STRUCT_FEHLER& e = eintraege_[static_cast<std::size_t>(n)];
        e.Fach = Seite(e.Exemplar, e.Kenn);
        e.Formular = FormularArt(e.Exemplar, e.Kenn);
        Kindziffer(n);
    }
}

// Removes the entries of a deleted form and renumbers the rest. With entry 4 of 5 shown and
// entries 2 and 4 removed, two kept entries precede it, so the former entry 5 is shown next as
// number 3. Returns whether the shown entry itself was removed.
bool FEHLERTOOL::FormularEntfernt(int art, int fach) {
    const int anzahl = Anzahl();
    std::vector<STRUCT_FEHLER> bleibend;
    int davor = 0; // entries kept before the one shown
    bool gezeigterWeg = false;
    for (int n = 1; n <= anzahl; ++n) {
        STRUCT_FEHLER& e = eintraege_[static_cast<std::size_t>(n)];
        // Compares the resolved kind, because entries of the wife's Anlage SO may be stored under
        // the taxpayer's kind.
        const int zielArt = ZielArt(e.Formular, e.Kenn);
        if (zielArt == art && e.Fach == fach) {
            gezeigterWeg = gezeigterWeg || n == aktuell_;
            continue;
        }
        if (zielArt == art && e.Fach > fach) {
            // Later copies of the same kind move up by one when a copy is deleted, so their
            // entries must follow.
            --e.Fach;
        }
        davor += n < aktuell_ ? 1 : 0;
        bleibend.push_back(std::move(e));
    }
    for (int n = 1; n <= anzahl; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        // Slots behind the kept entries are reset; their old messages would otherwise still be
        // counted by Anzahl.
        eintraege_[i] = i <= bleibend.size() ? std::move(bleibend[i - 1]) : STRUCT_FEHLER{};
    }
    // If the last entries are gone the position falls back to the new last one, and to 1 for an
    // empty list.
    aktuell_ = std::clamp(davor + 1, 1, std::max(1, static_cast<int>(bleibend.size())));
    return gezeigterWeg;
}

bool FEHLERTOOL::WaehleFormular(int fach, int art) {
    Project* projekt = Projekt();
    if (!projekt || !projekt->Aktuell) {
        return false;
    }
    // Stepping moves only the current form, so the ring is counted once, not at every step.
    const int ringgroesse = Ringgroesse();
    for (int schritt = 0; schritt < ringgroesse && !IstFormular(projekt->Aktuell, art, fach); ++schritt) {
        projekt->NextFormular();
    }
    return IstFormular(projekt->Aktuell, art, fach);
}

// Selects the form, sets or clears the mark and turns to the page. The result is the field number,
// the negated box number if only a box has the id, or 0 if neither is found.
int FEHLERTOOL::GeheZuFeld(int art, int fach, const std::string& kenn, bool markieren) {
    art = ZielArt(art, kenn);
    if (!WaehleFormular(fach, art) && art == kSoStpfl) {
        // A project without the taxpayer's Anlage SO: the error is looked for on the wife's.
        art = kSoEhefrau;
        WaehleFormular(fach, art);
    }
    STRUCT_TABLE* form = AktuellesFormular();
    // Checked again because a failed search leaves some other form current; marking there would
    // hit the wrong field.
    if (!IstFormular(form, art, fach)) {
        ZumMantelbogen();
        return 0;
    }
    const int f = form->FindFeldNummerByKenn(kenn, form->AnzahlFelder);
    if (f > 0) {
        form->SetFehlerMarkePaar(f, markieren);
        ZurSeiteVon(*form, f, false);
        FehlerPunkt = form->GetFeldPoint(f);
    }
    const int b = form->FindBoxNummerByKenn(kenn, form->AnzahlBoxen);
    if (b > 0) {
        form->SetBoxFehlerMarke(b, markieren);
        ZurSeiteVon(*form, b, true);
        FehlerPunkt = form->GetBoxPoint(b);
    }
    if (f > 0) {
        return f;
    }
    return b > 0 ? -b : 0;
}

int FEHLERTOOL::MarkiereFehler(int n) const {
    const STRUCT_FEHLER* e = Eintrag(n);
    return e ? GeheZuFeld(e->Formular, e->Fach, e->Kenn, true) : 0;
}

int FEHLERTOOL::DemarkiereFehler(int n) const {
    const STRUCT_FEHLER* e = Eintrag(n);
    // Takes the same path as marking, so clearing a mark also makes that form current and sets
    // FehlerPunkt.
    return e ? GeheZuFeld(e->Formular, e->Fach, e->Kenn, false) : 0;
}

void FEHLERTOOL::ZumMantelbogen() {
    Project* projekt = Projekt();
    // Reset before the early return, so no old position remains even without a project.
    FehlerPunkt = {0, 0};
    if (!projekt || !projekt->Aktuell) {
        return;
    }
    for (int schritt = 0; schritt < Ringgroesse() && !IstFormular(projekt->Aktuell, 0, 0); ++schritt) {
        projekt->NextFormular();
    }
    STRUCT_TABLE* form = projekt->Aktuell;
    // Turns back to the page that holds the first field, with at most as many steps as the form
    // has pages.
    for (int schritt = 0; schritt < form->Seiten && form->GetErstesFeldDerSeite() > 1; ++schritt) {
        projekt->PrevSeite();
    }
}

// False is returned only for the update code, which is passed on without a box; an abort is also
// silent but counts as handled.
bool FEHLERTOOL::ZeigeFehlercode(int code, const std::string& beschreibung) {
    if (code == kCodeUpdateDaten) {
        return false;
    }
    if (code == kCodeAbbruch) {
        return true;
    }
    const std::string internet =
        code == kCodeInternet ? "Bitte prüfen Sie, ob eine Internet-Verbindung besteht!\n" : "";
    ZeigeStopp("Es ist ein Fehler aufgetreten!\n\nFehlerbeschreibung:\n" + beschreibung + "\n" + internet +
                   "Varnek Errorcode: " + std::to_string(code) + Telefon(),
               kKaptionFehler);
    return true;
}

void FEHLERTOOL::ZeigeFehler(const std::string& beschreibung) {
    ZeigeStopp("Es ist ein Fehler aufgetreten!\n\nFehlerbeschreibung:\n" + beschreibung +
                   "\n\nKalventorianum Errorcode: keine Angabe" + Telefon(),
               kKaptionFehler);
}

// Strips blanks at the end only: "AB  " becomes "AB", leading blanks and tabs stay, and a text of
// nothing but blanks becomes empty.
std::string FEHLERTOOL::OhneEndBlanks(const std::string& text) {
    const std::size_t ende = text.find_last_not_of(' ');
    return ende == std::string::npos ? std::string() : text.substr(0, ende + 1);
}

} // namespace quastor
