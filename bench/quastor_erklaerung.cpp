/*
 * Builds a filled declaration, either at the catalog's own limits or with a given number of
 * exemplars, and lists what the program's checks find in it. QuastorMaximal sets the catalog
 * limits, makes the new project the open one and has each form filled with values from
 * QuastorWert, which follow the rules of the one-field check. QuastorPruefungsBefunde then runs
 * the checks over such a project and returns their findings as text. Catalog and open project are
 * global state, so the limits must stand before forms are created, and the project must be the
 * open one while it is filled or checked.
 */
#include "bench/quastor_erklaerung.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/ui/pruefung/fehlertool.h"
#include "quastor2000/ui/pruefung/gesamt_pruefung.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "quastor2000/ui/pruefung/pruefung_regeln.h"

#include <algorithm>
#include <array>

namespace bench {
namespace {

bool IstBisFeld(const std::string& kenn) {
    return kenn.size() >= 2 && kenn.compare(kenn.size() - 2, 2, "12") == 0;
}

// A negative capacity counts as 0; cast to size_t unchanged, it would become a huge length and
// nothing would be cut.
std::string Gekuerzt(const std::string& text, int kapazitaet) {
    return platform::utf8Left(text, static_cast<std::size_t>(std::max(kapazitaet, 0)));
}

// A number the one-field check's rules for the id accept: its length, or its range.
std::string RegelZahl(const std::string& kenn, int zahl) {
    // A length rule wins over a range rule and ignores `zahl`: length 5 gives "12345".
    if (const quastor::LaengenRegel* regel = quastor::FindeLaengenRegel(kenn)) {
        return std::string("1234567").substr(0, static_cast<std::size_t>(regel->laenge));
    }
    // The number moves to the nearer bound when it lies outside: 1250 under a range of 1 to 12
    // gives "12".
    if (const quastor::BereichsRegel* regel = quastor::FindeBereichsRegel(kenn)) {
        return std::to_string(std::clamp(zahl, regel->von, regel->bis));
    }
    return std::to_string(zahl);
}

// One line per message: the check's texts have line breaks.
std::string EineZeile(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

// Consents to every yes/no question, so that no command waits for a user, and counts the call;
// callers compare `meldungen` before and after a command to see whether it showed something.
platform::Answer StilleDienste::messageBox(const std::string&, const std::string&, platform::Buttons buttons,
                                           platform::Icon, std::optional<platform::Answer>) {
    ++meldungen;
    return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel
               ? platform::Answer::Yes
               : platform::Answer::Ok;
}

// The definitions run on a throwaway form, since the highest field and box numbers are asked for
// afterwards. A kind with neither fields nor boxes counts as absent and is skipped when
// declarations are built.
bool QuastorHatFormular(int art) {
    const auto form = quastor::ErzeugeFormularKlasse(art);
    form->DefiniereFelder();
    form->DefiniereBoxen();
    return form->GetLetztesFeld() > 0 || form->GetLetzteBox() > 0;
}

std::string QuastorWert(const std::string& typ, int kapazitaet, const std::string& kenn) {
    // Only the first character of the type decides; an empty type takes the text default. Dates
    // are returned whole, whereas numbers and texts are cut to the capacity: 1250 at capacity 3
    // becomes "125".
    switch (typ.empty() ? '\0' : typ[0]) {
    case 'D':
        return IstBisFeld(kenn) ? "31.12.2000" : "01.01.2000";
    case 'E':
        return IstBisFeld(kenn) ? "31122000" : "01012000";
    case 'G':
        return IstBisFeld(kenn) ? "3112" : "0101";
    case 'N':
        return Gekuerzt(RegelZahl(kenn, 1250), kapazitaet);
    case 'U':
        return Gekuerzt(RegelZahl(kenn, 3400), kapazitaet);
    default:
        return Gekuerzt("Müller-Lüdenscheidt, Fachliteratur und Arbeitsmittel", kapazitaet);
    }
}

void QuastorFormularFuellen(quastor::STRUCT_TABLE& form) {
    for (int n = 1; n < form.AnzahlFelder; ++n) {
        const quastor::STRUCT_FELD* feld = form.Feld(n);
        if (feld != nullptr && !feld->Kenn.empty() && feld->Kapazitaet > 0) {
            form.SetFeldText(n, QuastorWert(feld->Typ, feld->Kapazitaet, feld->Kenn));
        }
    }
    // Groups are told apart by address. If boxes 3 and 4 share a group, 3 is ticked and 4 skipped;
    // a box without a group is always ticked.
    std::vector<const quastor::KreuzGruppe*> angekreuzt; // groups that have their one tick
    for (int n = 1; n < form.AnzahlBoxen; ++n) {
        if (form.Box(n) == nullptr || form.Box(n)->Kenn.empty()) {
            continue;
        }
        if (const quastor::KreuzGruppe* gruppe = quastor::FindeKreuzGruppe(form.Box(n)->Kenn)) {
            if (std::find(angekreuzt.begin(), angekreuzt.end(), gruppe) != angekreuzt.end()) {
                continue;
            }
            angekreuzt.push_back(gruppe);
        }
        form.SetBoxWert(n, 1);
    }
    // These steps follow the entries because they work on the filled form; the calculation comes
    // last, after the head data are in.
    if (form.Art == 0) {
        form.SichereStammdaten();
    }
    form.FuelleKopfdaten();
    // Fields for which Berechne returns 0 are passed over until one starts a run; a form without
    // such a field simply reaches the end.
    for (int n = 1; n < form.AnzahlFelder; ++n) {
        if (form.Berechne(form.GetFeldKenn(n)) != 0) {
            break; // one run recalculates every formula
        }
    }
}

namespace {

// The catalog's limits as the program has them, noted before the first widening.
int HoechsteExemplare(int art) {
    // Filled once, for all kinds together, on the first call. A later call still returns these
    // numbers while a KatalogGrenzen has the catalog widened.
    static const auto kHoechstens = [] {
        std::array<int, quastor::kAnzahlFormularArten> werte{};
        for (int a = 0; a < quastor::kAnzahlFormularArten; ++a) {
            werte[static_cast<std::size_t>(a)] = quastor::KatalogZeile(a).MaxExemplare;
        }
        return werte;
    }();
    return kHoechstens[static_cast<std::size_t>(art)];
}

} // namespace

KatalogGrenzen::KatalogGrenzen(int exemplare) {
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        // Must be read before `grenze` is written, or the first object would note its own widened
        // limit as the program's.
        const int hoechstens = HoechsteExemplare(art);
        int& grenze = quastor::KatalogZeile(art).MaxExemplare;
        vorher_[static_cast<std::size_t>(art)] = grenze;
        // Limits are never lowered, and single-exemplar kinds stay single: with `exemplare` 8, a
        // limit of 5 becomes 8, 12 stays 12 and 1 stays 1. With 0 the noted limit applies.
        grenze = exemplare > 0 && hoechstens > 1 ? std::max(hoechstens, exemplare) : hoechstens;
    }
}

// Puts back what this object found, not the program's own limits, so objects can nest as long as
// they end in reverse order.
KatalogGrenzen::~KatalogGrenzen() {
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        quastor::KatalogZeile(art).MaxExemplare = vorher_[static_cast<std::size_t>(art)];
    }
}

std::unique_ptr<quastor::Project> QuastorMaximal(int exemplare) {
    const KatalogGrenzen grenzen(exemplare);
    quastor::RegistriereFormulare();
    quastor::ProjektZustandZuruecksetzen();
    auto projekt = std::make_unique<quastor::Project>(1);
    // The global pointer stays set after the return, while the caller owns the project; it must be
    // reset before the project is destroyed.
    quastor::AktuellesProjekt = projekt.get();
    QuastorFormularFuellen(*projekt->Kopf);
    for (int art = 1; art < quastor::kAnzahlFormularArten; ++art) {
        if (!QuastorHatFormular(art)) {
            continue;
        }
        const int hoechstens = HoechsteExemplare(art);
        // The count can lie below the limit: with `exemplare` 2 and a limit of 5, two forms are
        // created though five are allowed.
        const int anzahl = exemplare > 0 && hoechstens > 1 ? exemplare : hoechstens;
        for (int e = 0; e < anzahl; ++e) {
            quastor::STRUCT_TABLE* form = projekt->NewFormular(art);
            ++quastor::KatalogZeile(art).OffeneExemplare;
            QuastorFormularFuellen(*form);
        }
    }
    projekt->Aktuell = projekt->Kopf;
    return projekt;
}

namespace {

std::string FormularText(const quastor::STRUCT_TABLE& form) {
    return form.Name + " exemplar " + std::to_string(form.Exemplar + 1);
}

// The one-field check of every filled field and ticked box of the form, the form being the current
// one, as the window runs it when the field is left or the box ticked. A tick that would untick
// another box of its group is a finding as well.
void FelderPruefen(quastor::STRUCT_TABLE& form, std::vector<std::string>& befunde) {
    // Requires `form` to be the project's current form, which the caller sets, as Plausi_BNO is
    // not given the form.
    const std::string wo = "one-field check, " + FormularText(form) + ", ";
    for (int n = 1; n < form.AnzahlFelder; ++n) {
        const std::string kenn = form.GetFeldKenn(n);
        const std::string text = form.GetFeldText(n);
        if (kenn.empty() || text.empty()) {
            continue;
        }
        const int code = quastor::Plausi_BNO(kenn, form.GetFeldTyp(n), text);
        if (code < 0) {
            befunde.push_back(wo + kenn + " \"" + text +
                              "\": " + EineZeile(quastor::Plausi_MeldungsText(code)));
        }
    }
    for (int n = 1; n < form.AnzahlBoxen; ++n) {
        const std::string kenn = form.GetBoxKenn(n);
        if (kenn.empty() || form.GetBoxWert(n) == 0) {
            continue;
        }
        const int code = quastor::Plausi_BNO(kenn, "X", std::to_string(form.GetBoxWert(n)));
        if (code < 0) {
            befunde.push_back(wo + "box " + kenn + ": " + EineZeile(quastor::Plausi_MeldungsText(code)));
        } else if (quastor::Kreuzliste[0] != 0) {
            // Kreuzliste is global, so it is read right after the check of this box, before the
            // next call; just its first entry is reported.
            befunde.push_back(wo + "box " + kenn + " unticks " +
                              quastor::RegisterText(quastor::Kreuzliste[0]));
        }
    }
}

} // namespace

std::vector<std::string> QuastorPruefungsBefunde(quastor::Project& projekt) {
    std::vector<std::string> befunde;
    // Both checks may leave another form current, so the caller's is noted here and put back at
    // the end.
    quastor::STRUCT_TABLE* aktuell = projekt.Aktuell;
    for (quastor::STRUCT_TABLE* form : projekt.Formulare()) {
        projekt.Aktuell = form;
        FelderPruefen(*form, befunde);
    }
    quastor::FEHLERTOOL liste(quastor::kAngezeigteListe);
    // Takes no project, so `projekt` must already be the open one. The findings are read from the
    // list, whose entries count from 1.
    quastor::Plausi_Alle(liste);
    for (int n = 1; n <= liste.Anzahl(); ++n) {
        befunde.push_back("whole-declaration check, kind " + std::to_string(liste.GetFormular(n)) +
                          " exemplar " + std::to_string(liste.GetFach(n) + 1) + ", " + liste.GetKenn(n) +
                          ": " + EineZeile(liste.GetMeldung(n)));
    }
    projekt.Aktuell = aktuell;
    return befunde;
}

int QuastorSeitenZahl(const quastor::Project& projekt) {
    int seiten = 0;
    for (const quastor::STRUCT_TABLE* form : projekt.Formulare()) {
        // Pages count per exemplar: two exemplars of a four-page kind add 8.
        seiten += form->Seiten;
    }
    return seiten;
}

} // namespace bench
