/*
 * Runs a printed form from its definition tables. Field and box records are defined page by page,
 * header rows pull texts from the open master data, and drawing hands the canvas to the function
 * of the current page. For the recalculation, `Berechne` checks the id against the triggers, then
 * `BerechneAlles` runs the formulas in table order, using steps in which `Rechenschritte` has
 * replaced ids by record numbers. Those steps are kept between runs and dropped when
 * `DefiniereFeld` is called.
 */
#include "quastor2000/engine/tabellen_formular.h"

#include "quastor2000/engine/betrag.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace quastor {

namespace {

// An operand of a sum: its id without the sign, and whether it is subtracted.
struct Operand {
    const char* kenn;
    bool minus;
};

// The id points into the given text, past the sign, so it lives as long as that text: "-12" gives
// "12" and true, "12" gives "12" and false. The text must not be null, as its first character is
// read.
Operand LeseOperand(const char* text) {
    return text[0] == '-' ? Operand{text + 1, true} : Operand{text, false};
}

void FuelleKopf(const StammDaten& s, STRUCT_TABLE& form, const KopfZeile& zeile) {
    const int n = zeile.feld;
    switch (zeile.quelle) {
    case KopfQuelle::Nachname:
        s.Fuelle(Stamm::Nachname, form, n);
        break;
    case KopfQuelle::Vorname:
        s.Fuelle(Stamm::Vorname, form, n);
        break;
    case KopfQuelle::EhefrauNachname:
        s.Fuelle(Stamm::EhefrauNachname, form, n);
        break;
    case KopfQuelle::EhefrauVorname:
        s.Fuelle(Stamm::EhefrauVorname, form, n);
        break;
    case KopfQuelle::Steuernummer:
        s.Fuelle(Stamm::Steuernummer, form, n);
        break;
    case KopfQuelle::NachnameVorname:
        s.FuelleNachnameVorname(form, n);
        break;
    case KopfQuelle::EhefrauNachnameVorname:
        s.FuelleEhefrauNachnameVorname(form, n);
        break;
    case KopfQuelle::NachnameEhefrauVorname:
        s.FuelleNachnameEhefrauVorname(form, n);
        break;
    case KopfQuelle::EhefrauNachnameOderNachname:
        if (s.EhefrauNachname().empty()) {
            s.FuelleNachnameEhefrauVorname(form, n);
        } else {
            s.FuelleEhefrauNachnameVorname(form, n);
        }
        break;
    case KopfQuelle::Nachnamen:
        s.FuelleNachnamen(form, n);
        break;
    case KopfQuelle::EhefrauNachnameSonstNachname:
        s.Fuelle(s.EhefrauNachname().empty() ? Stamm::Nachname : Stamm::EhefrauNachname, form, n);
        break;
    }
}

} // namespace

TabellenFormular::TabellenFormular(int art, const FormularDefinition& definition)
    : STRUCT_TABLE(art), definition_(definition) {}

int TabellenFormular::ZeichneSeite(platform::Canvas& dc) {
    const std::size_t anzahl = definition_.seiten.size();
    if (anzahl == 0) {
        return 0;
    }
    // A negative index is ruled out before the cast, which would turn it into a huge unsigned
    // number. With 4 pages, index 3 draws the last one, while -1 or 4 draws page 0.
    const std::size_t seite = AktuelleSeite >= 0 && static_cast<std::size_t>(AktuelleSeite) < anzahl
                                  ? static_cast<std::size_t>(AktuelleSeite)
                                  : 0;
    definition_.seiten[seite](dc, definition_.person);
    return 0;
}

void TabellenFormular::DefiniereFeld(int n) {
    rechenschritteDa_ = false; // the steps are looked up again for the records as defined
    STRUCT_FELD* feld = Feld(n);
    // Record n takes row n - 1, so n has to lie in 1..size: with 157 rows, record 157 reads row
    // 156 and record 158 is left as it is.
    if (feld == nullptr || n < 1 || static_cast<std::size_t>(n) > definition_.felder.size()) {
        return;
    }
    const FeldDefinition& f = definition_.felder[static_cast<std::size_t>(n) - 1];
    const std::string typ(1, f.typ);
    if (f.hinweis != nullptr) {
        feld->DefiniereMitHinweis(f.kenn, typ, f.raster, f.kapazitaet, f.ausrichtung, f.x1, f.y1, f.x2, f.y2,
                                  f.hinweis);
    } else {
        feld->Definiere(f.kenn, typ, f.raster, f.kapazitaet, f.ausrichtung, f.x1, f.y1, f.x2, f.y2);
    }
}

int TabellenFormular::DefiniereFelder() {
    // `n` runs on across the pages: ends 5 and 9 put records 1 to 4 on the first page and 5 to 8
    // on the second. An end equal to the one before gives a page without fields.
    int n = 1;
    for (const int ende : definition_.feldSeitenenden) {
        for (; n < ende; ++n) {
            DefiniereFeld(n);
        }
        SetFeldSeitenende(ende);
    }
    return static_cast<int>(definition_.felder.size()) + 1;
}

int TabellenFormular::DefiniereBoxen() {
    int n = 1;
    for (const int ende : definition_.boxSeitenenden) {
        for (; n < ende; ++n) {
            STRUCT_BOX* box = Box(n);
            if (box != nullptr && static_cast<std::size_t>(n) <= definition_.boxen.size()) {
                const BoxDefinition& b = definition_.boxen[static_cast<std::size_t>(n) - 1];
                box->Definiere(b.kenn, b.x, b.y, b.groesse);
            }
        }
        SetBoxSeitenende(ende);
    }
    return static_cast<int>(definition_.boxen.size()) + 1;
}

int TabellenFormular::FuelleKopfdaten() {
    if (AktuelleStammDaten != nullptr) {
        for (const KopfZeile& zeile : definition_.kopf) {
            FuelleKopf(*AktuelleStammDaten, *this, zeile);
        }
    }
    // Set even with no master data open, when no header field was written.
    KopfdatenGefuellt = true;
    return 0;
}

int TabellenFormular::Nummer(const char* kenn) const {
    return FindFeldNummerByKenn(kenn, AnzahlFelder);
}

std::vector<std::string> TabellenFormular::TriggerIds() const {
    std::vector<std::string> ids;
    auto dazu = [&](const std::string& kenn) {
        const bool ausgenommen = std::any_of(definition_.ohneTrigger.begin(), definition_.ohneTrigger.end(),
                                             [&](const char* ohne) { return kenn == ohne; });
        if (!kenn.empty() && !ausgenommen && std::find(ids.begin(), ids.end(), kenn) == ids.end()) {
            ids.push_back(kenn);
        }
    };
    auto paar = [&](const char* kenn, bool mitPf) {
        dazu(kenn);
        if (mitPf) {
            const int n = Nummer(kenn);
            // The formula names just the DM part; the Pf part is the record after it. When the
            // form lacks the DM id, an empty string is passed and `dazu` drops it.
            dazu(n > 0 ? GetFeldKenn(n + 1) : std::string());
        }
    };
    for (const Formel& f : definition_.formeln) {
        const bool mitPf = f.art == FormelArt::DMPfSumme;
        for (const char* o : f.operanden) {
            paar(LeseOperand(o).kenn, mitPf);
        }
        paar(f.ziel, mitPf);
    }
    for (const char* zusatz : definition_.zusatzTrigger) {
        dazu(zusatz);
    }
    return ids;
}

bool TabellenFormular::IstTrigger(const std::string& kenn) const {
    const std::int64_t nummer = LeseGanzzahl(kenn);
    // Zero is refused up front; otherwise it would match a table id that also reads as 0.
    if (nummer == 0) {
        return false;
    }
    const std::vector<std::string> ids = TriggerIds();
    return std::any_of(ids.begin(), ids.end(),
                       [&](const std::string& id) { return LeseGanzzahl(id) == nummer; });
}

int TabellenFormular::Berechne(const std::string& kenn) {
    if (!IstTrigger(kenn)) {
        return 0;
    }
    // The changed flag is dropped: a result of 1 tells that the id was a trigger, even if the
    // texts stayed the same.
    BerechneAlles();
    return 1;
}

namespace {

// The record of each id, the first one as `FindFeldNummerByKenn` finds it.
using FeldNummern = std::unordered_map<std::string_view, int>;

// The keys are views into the records' own id strings, so the map must not outlive them or a
// redefinition of a field. Record 0 is skipped, which leaves 0 free to mean "not found".
FeldNummern NummernDerFelder(const STRUCT_TABLE& form) {
    FeldNummern nummern;
    for (int n = 1; n < form.AnzahlFelder; ++n) {
        const std::string& kenn = form.Felder[static_cast<std::size_t>(n)].Kenn;
        if (!kenn.empty()) {
            // `emplace` keeps an entry already there, so of two records with the same id the lower
            // number wins.
            nummern.emplace(kenn, n);
        }
    }
    return nummern;
}

int NummerIn(const FeldNummern& nummern, const char* kenn) {
    if (kenn == nullptr) {
        return 0;
    }
    const auto it = nummern.find(kenn);
    return it != nummern.end() ? it->second : 0;
}

// The texts a formula writes: its target, and for a DM/Pf sum the Pf field after it.
std::pair<std::string, std::string> Zieltexte(const STRUCT_TABLE& form, FormelArt art, int ziel) {
    // Both parts are compared because a sum can change the Pf text while the DM text stays the
    // same.
    return {form.GetFeldText(ziel), art == FormelArt::DMPfSumme ? form.GetFeldText(ziel + 1) : std::string()};
}

} // namespace

const std::vector<TabellenFormular::Rechenschritt>& TabellenFormular::Rechenschritte() {
    if (rechenschritteDa_) {
        return rechenschritte_;
    }
    const FeldNummern nummern = NummernDerFelder(*this);
    rechenschritte_.clear();
    for (const Formel& formel : definition_.formeln) {
        Rechenschritt schritt{formel.art, NummerIn(nummern, formel.ziel), {}};
        bool einerDa = false;
        for (const char* text : formel.operanden) {
            const Operand o = LeseOperand(text);
            const int n = NummerIn(nummern, o.kenn);
            einerDa = einerDa || n != 0;
            // A missing operand stays in the list as 0, since the formulas with fixed operands
            // pick theirs by position: dropping it would move the next one into its place.
            schritt.operanden.push_back(o.minus ? -n : n);
        }
        // A formula whose target or every operand the form lacks changes nothing.
        if (schritt.ziel == 0 || !einerDa) {
            continue;
        }
        // For a target in record 30 and operands in records 12 and 15, the second subtracted, the
        // list becomes 12, -15, `kSummenEnde`, 30. A DM/Pf sum gets the target last without the
        // mark.
        if (formel.art == FormelArt::Summe || formel.art == FormelArt::SummeNichtNegativ) {
            schritt.operanden.push_back(kSummenEnde);
            schritt.operanden.push_back(schritt.ziel);
        } else if (formel.art == FormelArt::DMPfSumme) {
            schritt.operanden.push_back(schritt.ziel);
        }
        rechenschritte_.push_back(std::move(schritt));
    }
    // Set last, so a lookup cut short by an exception is started again at the next call.
    rechenschritteDa_ = true;
    return rechenschritte_;
}

void TabellenFormular::Rechne(const Rechenschritt& schritt) {
    const std::vector<int>& o = schritt.operanden;
    // A formula with fewer operands than its kind reads gets record number 0 for the rest instead
    // of reading past the list.
    auto operand = [&](std::size_t i) { return i < o.size() ? o[i] : 0; };
    switch (schritt.art) {
    case FormelArt::Summe:
    case FormelArt::SummeNichtNegativ:
        SummeAusListe(o, schritt.art == FormelArt::SummeNichtNegativ);
        break;
    case FormelArt::Summe3Gewichtet:
        Summe3Gewichtet(*this, operand(0), operand(1), operand(2), schritt.ziel);
        break;
    case FormelArt::BetragMalSatz:
        BetragMalSatz(*this, operand(0), operand(1), operand(2), schritt.ziel);
        break;
    case FormelArt::Prozentwert:
        Prozentwert(*this, operand(0), operand(1), operand(2), schritt.ziel);
        break;
    case FormelArt::DMPfSumme:
        DMPfSumme(*this, o);
        break;
    case FormelArt::Kopie:
        KopiereFeld(schritt.ziel, operand(0));
        break;
    }
}

bool TabellenFormular::BerechneAlles() {
    bool geaendert = false;
    for (const Rechenschritt& schritt : Rechenschritte()) {
        const auto vorher = Zieltexte(*this, schritt.art, schritt.ziel);
        Rechne(schritt);
        // `||` skips the comparison once a change is known, so the calculation has to stay outside
        // this expression or later formulas would not run.
        geaendert = geaendert || Zieltexte(*this, schritt.art, schritt.ziel) != vorher;
    }
    return geaendert;
}

} // namespace quastor
