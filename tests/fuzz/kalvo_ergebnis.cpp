// Kalvo2001's reading of the result list of the outside library: every entry lands on a page the
// form-kind table allows, with at most its one field before the end mark, whatever the text holds.
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "platform/core/directories.h"
#include "tests/fuzz/pruefung.h"
#include "tests/kalvo2001/ui/schnittstelle/fake_schnittstellen_fenster.h"

#include <cstdint>

namespace {

// A project holding the spouses' forms, several exemplars and pages, for the mapping to choose
// among; made once for the whole run.
struct Umgebung {
    Umgebung() {
        struct Seite {
            int formular, exemplar, seite;
            const char* id;
        };
        const Seite seiten[] = {
            {kalvo::kAnlageAUS, 0, 0, "1060030101"},       {kalvo::kAnlageAUSEhefrau, 0, 0, "5060030101"},
            {kalvo::kAnlageKinder, 2, 0, "2050010101"},    {kalvo::kAnlageV, 3, 1, "1070010101"},
            {kalvo::kAnlageSO, 0, 0, "1030530301"},        {kalvo::kAnlageKAP, 1, 0, "1030010101"},
            {kalvo::kAnlageVLEhefrau, 0, 0, "5020230501"}, {kalvo::kMantelbogen, 0, 3, "1010310101"}};
        for (const Seite& s : seiten) {
            fenster.projekt.SetFeldInhalt(s.formular, s.exemplar, s.seite, s.id, "x");
        }
    }
    // Before the interface is made: it clears a leftover "pit.vox" in the program directory.
    bool programmverzeichnis = (platform::setProgramDirectoryOverride(fuzz::Arbeitsordner()), true);
    testing_support::FakeSchnittstellenFenster fenster;
    kalvo::Schnittstelle schnittstelle{fenster, fenster, kalvo::Einstiegspunkte{}};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static Umgebung umgebung;
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    for (const int code : {kalvo::kCodeFehlerliste, kalvo::kCodeZuVieleFehler}) {
        umgebung.fenster.anzeige.ProjektFehlerLoeschen();
        umgebung.fenster.dienste.messages.clear();
        umgebung.schnittstelle.Fehlerliste(code, text);
        for (const kalvo::FehlerSpeicher& eintrag : umgebung.fenster.anzeige.GetProjektFehler()) {
            PRUEFE(umgebung.fenster.projekt.GetDefine().IstGueltig(
                eintrag.GetFormular(), eintrag.GetExemplar(), eintrag.GetSeite()));
            const auto& komponenten = eintrag.GetKomponenten();
            PRUEFE(!komponenten.empty() && komponenten.size() <= 2 && komponenten.back() == kalvo::kEnde);
        }
    }
    umgebung.fenster.protokoll.clear();
    return 0;
}
