/*
 * Keeps the pages of a declaration in one sorted list and reads and changes their fields through
 * it. Finde and the existence checks search the list, while FormularSeiteVorhandenUndErzeugen adds
 * a missing page if the Define table allows it; the plain field getters and setters go through the
 * latter, so even a read can add a page. The binary searches depend on the sort order, which
 * NeuesFormular and FormularEntfernen must preserve. The main window supplies the message services
 * and the field formats. The saved flag is cleared by changed content and by removal, not by
 * creating pages or setting formats.
 */
#include "kalvo2001/data/projekt.h"

#include "kalvo2001/data/meldung.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>

namespace kalvo {
namespace {

using Schluessel = std::tuple<int, int, int>;

// Tuples compare element by element, so (3, 0, 5) sorts before (3, 1, 0): the form kind decides
// first, then the exemplar, then the page.
Schluessel SchluesselVon(const std::unique_ptr<Formular>& f) {
    return {f->GetFormularId(), f->GetExemplar(), f->GetSeite()};
}

// The pages are kept sorted by form kind, exemplar and page, so every lookup is a binary search:
// the first page whose key is not below `schluessel`, and the first page whose key is above it.
auto ErsteAb(const std::vector<std::unique_ptr<Formular>>& seiten, const Schluessel& schluessel) {
    return std::lower_bound(seiten.begin(), seiten.end(), schluessel,
                            [](const auto& f, const Schluessel& s) { return SchluesselVon(f) < s; });
}

auto ErsteNach(const std::vector<std::unique_ptr<Formular>>& seiten, const Schluessel& schluessel) {
    return std::upper_bound(seiten.begin(), seiten.end(), schluessel,
                            [](const Schluessel& s, const auto& f) { return s < SchluesselVon(f); });
}

// The last page whose key is not above `schluessel`; null when there is none.
const Formular* LetzteBis(const std::vector<std::unique_ptr<Formular>>& seiten,
                          const Schluessel& schluessel) {
    const auto it = ErsteNach(seiten, schluessel);
    return it == seiten.begin() ? nullptr : std::prev(it)->get();
}

constexpr int kKleinste = std::numeric_limits<int>::min();
constexpr int kGroesste = std::numeric_limits<int>::max();

} // namespace

// Both references are kept, so the two objects must outlive the project. NeuesFormular already
// asks the window for its services here, so the window has to be able to answer during
// construction.
Projekt::Projekt(const Define& define, Hauptfenster& hauptfenster)
    : define_(define), hauptfenster_(hauptfenster) {
    NeuesFormular(kMantelbogen, 0, 0);
}

Formular* Projekt::Finde(int formular, int exemplar, int seite) const {
    const Schluessel schluessel{formular, exemplar, seite};
    const auto it = ErsteAb(seiten_, schluessel);
    // lower_bound also stops at the next larger key when the page is absent, hence the comparison
    // after the end check.
    return it != seiten_.end() && SchluesselVon(*it) == schluessel ? it->get() : nullptr;
}

std::size_t Projekt::EinfuegePosition(int formular, int exemplar, int seite) const {
    // The place after the nearest page that lies before the new one in the sort order: the first
    // page that sorts after it.
    return static_cast<std::size_t>(ErsteNach(seiten_, {formular, exemplar, seite}) - seiten_.begin());
}

// Does not look for an existing page with the same key; a second one would be placed behind it and
// Finde would never reach it. Callers therefore search first or start from an empty list. The
// returned pointer survives later insertions, because the vector moves only the unique_ptrs, but
// not the removal of the page or Neu.
Formular* Projekt::NeuesFormular(int formular, int exemplar, int seite) {
    const std::size_t position = EinfuegePosition(formular, exemplar, seite);
    auto seiteNeu = std::make_unique<Formular>(formular, exemplar, seite, define_, hauptfenster_.Dienste());
    Formular* result = seiteNeu.get();
    seiten_.insert(seiten_.begin() + static_cast<std::ptrdiff_t>(position), std::move(seiteNeu));
    return result;
}

bool Projekt::FormularVorhanden(int formular, int exemplar) const {
    // Searching with the smallest page number lands on the exemplar's first page, whichever number
    // that has.
    const auto it = ErsteAb(seiten_, {formular, exemplar, kKleinste});
    return it != seiten_.end() && (*it)->GetFormularId() == formular && (*it)->GetExemplar() == exemplar;
}

bool Projekt::FormularSeiteVorhanden(int formular, int exemplar, int seite) const {
    return Finde(formular, exemplar, seite) != nullptr;
}

Formular* Projekt::FormularSeiteVorhandenUndErzeugen(int formular, int exemplar, int seite) {
    if (Formular* f = Finde(formular, exemplar, seite)) {
        return f;
    }
    if (!define_.IstGueltig(formular, exemplar, seite)) {
        return nullptr;
    }
    return NeuesFormular(formular, exemplar, seite);
}

// Existing pages are left as they are, and exemplars the table rejects are passed over. For
// exemplar 2 it ensures (formular, 0, 0), (formular, 1, 0) and (formular, 2, 0); a negative number
// does nothing.
void Projekt::ExemplareBisErzeugen(int formular, int exemplar) {
    for (int e = 0; e <= exemplar; ++e) {
        FormularSeiteVorhandenUndErzeugen(formular, e, 0);
    }
}

bool Projekt::FormularSeiteHatInhalt(int formular, int exemplar, int seite) {
    Formular* f = Finde(formular, exemplar, seite);
    return f != nullptr && f->HatInhalt();
}

bool Projekt::FormularHatInhalt(int formular, int exemplar) {
    // The table's last page is included, and pages not yet created count as empty. The search ends
    // at the first page with content, so HatInhalt is not refreshed on the pages after it.
    for (int seite = 0; seite <= define_.GetLetzteSeite(formular); ++seite) {
        if (FormularSeiteHatInhalt(formular, exemplar, seite)) {
            return true;
        }
    }
    return false;
}

int Projekt::LetzteSeite(int formular, int exemplar) const {
    // The key stands behind every page of the exemplar, so the page before it is the last one.
    // With (3, 1, 0), (3, 1, 2) and (4, 0, 0) stored, asking for kind 3, exemplar 1 finds (3, 1,
    // 2) and gives 2. If the exemplar has no page, the hit belongs to another one and the result
    // is -1.
    const Formular* letzte = LetzteBis(seiten_, {formular, exemplar, kGroesste});
    return letzte && letzte->GetFormularId() == formular && letzte->GetExemplar() == exemplar
               ? letzte->GetSeite()
               : -1;
}

int Projekt::LetztesExemplar(int formular) const {
    // Same search with the exemplar open as well: the last page of the kind carries its highest
    // exemplar number.
    const Formular* letzte = LetzteBis(seiten_, {formular, kGroesste, kGroesste});
    return letzte && letzte->GetFormularId() == formular ? letzte->GetExemplar() : -1;
}

std::string Projekt::GetFeldInhalt(int formular, int exemplar, int seite, const std::string& id) {
    Formular* f = FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite);
    return f != nullptr ? f->GetFeldInhalt(id) : std::string();
}

std::string Projekt::GetFeldInhaltOhneErzeugen(int formular, int exemplar, int seite, const std::string& id) {
    Formular* f = Finde(formular, exemplar, seite);
    return f != nullptr ? f->GetFeldInhalt(id) : std::string();
}

std::string Projekt::FeldWert(const Formular& seite, const Feld& feld) const {
    const std::string& inhalt = feld.GetInhalt();
    if (inhalt != "-" && inhalt != "+") {
        return inhalt; // only a lone sign stands for another value
    }
    const std::string& id = feld.GetId();
    const int format = hauptfenster_.SeitenformFeldFormat(seite.GetFormularId(), seite.GetSeite(), id);
    // A ten-character id ending in "11" is the whole-number half of a pair. For "1234567811" the
    // hundredths are looked up as "1234567812"; they matter because a lone sign may belong to
    // them. VorhandenesFeld adds nothing to the page, and a missing partner counts as empty.
    if (id.size() == 10 && id.compare(8, 2, "11") == 0) {
        const Feld* hundertstel = seite.VorhandenesFeld(id.substr(0, 8) + "12");
        return GanzerTeilDesPaares(format, inhalt, hundertstel != nullptr ? hundertstel->GetInhalt() : "");
    }
    return GespeicherterWert(format, inhalt);
}

std::string Projekt::GetFeldWertOhneErzeugen(int formular, int exemplar, int seite, const std::string& id) {
    Formular* f = Finde(formular, exemplar, seite);
    // Only the page is not created here: on an existing page FindeFeld adds a field that is
    // absent.
    const Feld* feld = f != nullptr ? f->FindeFeld(id) : nullptr;
    return feld != nullptr ? FeldWert(*f, *feld) : std::string();
}

void Projekt::SetFeldInhalt(int formular, int exemplar, int seite, const std::string& id,
                            const std::string& inhalt) {
    Formular* f = FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite);
    if (f == nullptr) {
        return;
    }
    // Kept as a saved file gives it back: storing again what a reopened file holds, or what a
    // calculation gave before, changes nothing.
    const std::string gespeichert = FeldInhaltWieInDatei(inhalt);
    // Must run before the new content is stored, and compares the stored form, so that writing an
    // equal value leaves the saved flag alone.
    if (f->GetFeldInhalt(id) != gespeichert) {
        gespeichert_ = false;
    }
    f->SetFeldInhalt(id, gespeichert);
}

void Projekt::par_FeldFormat(int formular, int exemplar, int seite, const std::string& id, int format) {
    if (Formular* f = FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite)) {
        f->SetFeldFormat(id, format);
    }
}

int Projekt::GetFeldFormat(int formular, int exemplar, int seite, const std::string& id) {
    Formular* f = FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite);
    // Coordinates outside the table have no page and so no format.
    return f != nullptr ? f->GetFeldFormat(id) : kFormatUnbekannt;
}

// A result of 0 means either page 0 or not found; callers that must tell them apart use
// FindeFormularSeite.
int Projekt::GetFormularSeite(int formular, const std::string& id) const {
    if (const std::optional<int> seite = FindeFormularSeite(formular, id)) {
        return *seite;
    }
    SeiteNichtErmitteltMelden(formular, id);
    return 0;
}

std::optional<int> Projekt::FindeFormularSeite(int formular, const std::string& id) const {
    // Looks through all exemplars of the kind, lowest first. If exemplar 0 has the id on page 2
    // and exemplar 1 has it on page 0, the answer is 2.
    for (const auto& f : seiten_) {
        if (f->GetFormularId() == formular && f->HatFeld(id)) {
            return f->GetSeite();
        }
    }
    return std::nullopt;
}

bool Projekt::SeiteNichtErmitteltMelden(int formular, const std::string& id) const {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (id.rfind('?', 0) == 0 || formular == kAnlageAUS || formular == kAnlageSO) {
        return false;
    }
    Meldung(hauptfenster_.Dienste(),
            "interner Fehler: in Projekt::GetFormularSeite konnte Seite nicht ermittelt werden\n"
            "                  FormularId: " +
                std::to_string(formular) + "\n                  FeldId:     " + id);
    return true;
}

void Projekt::FeldFormateAnmelden(int formular, int exemplar, int seite) {
    for (const SeitenContainer& container : hauptfenster_.GezeigteSeiten()) {
        // The exemplar shown in the container is not compared; the formats go to the exemplar
        // passed in.
        if (container.formular != formular || container.seite != seite) {
            continue;
        }
        for (const FeldKomponente& komponente : container.komponenten) {
            if (komponente.istCheckbox) {
                // The first character of the component name is not part of the field id: "A12"
                // registers "12". The std::min keeps substr from throwing on an empty name.
                par_FeldFormat(formular, exemplar, seite,
                               komponente.name.substr(std::min<std::size_t>(1, komponente.name.size())),
                               kFormatCheckbox);
            } else if (komponente.name.rfind("_x", 0) == 0) {
                // Here the name is the id as it stands. Dropping the underscore would make it an
                // ordinary field, which HatInhalt would then count as content.
                par_FeldFormat(formular, exemplar, seite, komponente.name, komponente.editFormat);
            } else {
                par_FeldFormat(formular, exemplar, seite,
                               komponente.name.substr(std::min<std::size_t>(1, komponente.name.size()), 99),
                               komponente.editFormat);
            }
        }
    }
}

bool Projekt::FormularEntfernen(int formular, int exemplar) {
    if (formular <= kMantelbogen) {
        Meldung(hauptfenster_.Dienste(), "Der Mantelbogen darf nicht entfernt werden!");
        return false;
    }
    bool entfernt = false;
    // Walking backwards lets one pass both erase and renumber: erase returns the position behind
    // the removed page, and the next step goes to the page before it.
    for (auto it = seiten_.end(); it != seiten_.begin();) {
        --it;
        Formular& f = **it;
        if (f.GetFormularId() != formular) {
            continue;
        }
        if (f.GetExemplar() == exemplar) {
            it = seiten_.erase(it);
            entfernt = true;
        } else if (f.GetExemplar() > exemplar) {
            // Closes the gap, so exemplars stay numbered without holes: after removing 1 from 0,
            // 1, 2, the old 2 becomes 1. The order of the list still holds, since the pages of the
            // removed exemplar are gone once the loop ends.
            f.ExemplarVermindern();
        }
    }
    // Cleared even when no page matched.
    gespeichert_ = false;
    return entfernt;
}

bool Projekt::Neu() {
    // Destroys all pages, so pointers to them handed out earlier become invalid. The Mantelbogen
    // page is put back at once, as in the constructor, and the fresh project counts as saved.
    seiten_.clear();
    NeuesFormular(kMantelbogen, 0, 0);
    gespeichert_ = true;
    return true;
}

} // namespace kalvo
