// Quastor2000's reading of the calculation library's result text: every entry maps to a form kind
// of the catalog, the moves to its field leave a form of the project current, and every line of the
// error bar can be cut from its message, whatever the text holds.
#include "platform/core/directories.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/ui/pruefung/fehlertool.h"
#include "tests/fuzz/pruefung.h"

#include <cstdint>

namespace {

// A project holding every form kind, several exemplars where the kind allows them, for the mapping
// to choose among; made once for the whole run. Message boxes go nowhere.
struct Umgebung {
    Umgebung() {
        platform::setUserDirectoryOverride(fuzz::Arbeitsordner());
        quastor::ProgrammZustandZuruecksetzen();
        quastor::RegistriereFormulare();
        projekt = new quastor::Project(1);
        quastor::AktuellesProjekt = projekt;
        for (int art = 1; art < quastor::kAnzahlFormularArten; ++art) {
            for (int e = 0; e < std::min(quastor::KatalogZeile(art).MaxExemplare, 3); ++e) {
                projekt->NewFormular(art);
                ++quastor::KatalogZeile(art).OffeneExemplare;
            }
        }
    }
    bool ImProjekt(const quastor::STRUCT_TABLE* form) const {
        for (const quastor::STRUCT_TABLE* f : projekt->Formulare()) {
            if (f == form) {
                return true;
            }
        }
        return false;
    }
    quastor::Project* projekt;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static Umgebung umgebung;
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    for (const int code : {quastor::kCodeFehlerliste, quastor::kCodeZuVieleFehler}) {
        quastor::FEHLERTOOL liste(quastor::kAngezeigteListe);
        quastor::ZerlegeFehlermeldung(liste, code, text);
        PRUEFE(liste.Anzahl() >= 0 && liste.Anzahl() <= quastor::kMaxFehler);
        for (int n = 1; n <= liste.Anzahl(); ++n) {
            PRUEFE(liste.GetFormular(n) >= 0 && liste.GetFormular(n) < quastor::kAnzahlFormularArten);
            liste.MarkiereFehler(n);
            PRUEFE(umgebung.ImProjekt(umgebung.projekt->Aktuell));
            liste.DemarkiereFehler(n);
            // Each line of the bar is a piece of the message, padded with blanks at most.
            const std::string meldung = liste.GetMeldung(n);
            for (int zeile = 1; zeile <= 4; ++zeile) {
                const std::string teil =
                    quastor::FEHLERTOOL::OhneEndBlanks(quastor::FehlermeldungTeilen(zeile, meldung));
                PRUEFE(meldung.find(teil) != std::string::npos);
            }
        }
        PRUEFE(liste.Zeilenzahl() >= 1 && liste.Zeilenzahl() <= 4);
    }
    return 0;
}
