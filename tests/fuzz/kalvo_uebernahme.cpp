// Kalvo2001's take-over of a previous-year file, plain and protected: it only ever creates page 0
// of exemplar 0 of an Anlage, or page 0 of an Anlage Kinder exemplar the table allows, and the
// project it gives is saved and opened again like any other.
#include "kalvo2001/data/open_save.h"
#include "platform/core/scrambling.h"
#include "tests/fuzz/pruefung.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/kalvo_lesen.h"

#include <cstdint>

namespace {

constexpr const char* kPasswort = "geheim1";

const kalvo::Define& Tabelle() {
    static const kalvo::Define tabelle;
    return tabelle;
}

void Uebernehmen(std::string_view bytes, bool verschluesselt) {
    testing_support::FakeHauptfenster fenster;
    fenster.passwort = verschluesselt ? kPasswort : "";
    kalvo::Projekt projekt(Tabelle(), fenster);
    kalvo::OpenSave openSave(projekt);
    const std::string datei = verschluesselt ? platform::scramble(bytes, kPasswort) : std::string(bytes);
    if (!testing_support::KalvoUebernehmen(openSave, fuzz::AlsDatei(datei), verschluesselt)) {
        PRUEFE(projekt.Seiten().size() == 1);
        return;
    }
    for (const auto& seite : projekt.Seiten()) {
        const int art = seite->GetFormularId();
        PRUEFE(Tabelle().IstGueltig(art, seite->GetExemplar(), seite->GetSeite()));
        PRUEFE(seite->GetSeite() == 0);
        PRUEFE(seite->GetExemplar() == 0 || art == kalvo::kAnlageKinder);
        PRUEFE(art != kalvo::kAnlageSt);
    }
    const std::string gespeichert = openSave.DateiInhalt("/fuzz/projekt.01");
    kalvo::Projekt wieder(Tabelle(), fenster);
    kalvo::OpenSave leser(wieder);
    PRUEFE(testing_support::KalvoLaden(leser, fuzz::AlsDatei(gespeichert), verschluesselt));
    for (const auto& seite : wieder.Seiten()) {
        PRUEFE(Tabelle().IstGueltig(seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    Uebernehmen(bytes, false);
    Uebernehmen(bytes, true);
    return 0;
}
