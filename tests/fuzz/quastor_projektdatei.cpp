// Quastor2000's project-file reader, plain and protected: whatever file opens, saving it and
// opening what was saved gives back every field, box, master-data value and option.
#include "platform/core/directories.h"
#include "platform/core/scrambling.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "tests/fuzz/pruefung.h"

#include <cstdint>

namespace {

constexpr const char* kPasswort = "geheim1";
constexpr const char* kPfad = "/fuzz/projekt.00";

// Two projects for the whole run: a project writes the settings file when it goes, which would
// cost more than the reading tested here. Messages go nowhere, the password prompt cancels.
struct Projekte {
    Projekte() {
        platform::setUserDirectoryOverride(fuzz::Arbeitsordner());
        quastor::ProgrammZustandZuruecksetzen();
        quastor::RegistriereFormulare();
        erster = new quastor::Project(1);
        zweiter = new quastor::Project(1);
    }
    quastor::Project* erster;
    quastor::Project* zweiter;
};

void OeffnenSpeichernOeffnen(std::string_view bytes, bool verschluesselt) {
    static const Projekte projekte;
    quastor::AktuellesPasswort = verschluesselt ? kPasswort : "";
    const std::string datei = verschluesselt ? platform::scramble(bytes, kPasswort) : std::string(bytes);
    if (!projekte.erster->OeffneText(datei)) {
        return;
    }
    PRUEFE(projekte.erster->Kopf != nullptr && projekte.erster->Kopf->Art == 0);
    // Saving collects the master data from the Mantelbogen first.
    const std::string gespeichert = projekte.erster->DateiInhalt(kPfad);
    PRUEFE(projekte.zweiter->OeffneText(gespeichert));
    PRUEFE(projekte.zweiter->ProjektText("x") == projekte.erster->ProjektText("x"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    OeffnenSpeichernOeffnen(bytes, false);
    OeffnenSpeichernOeffnen(bytes, true);
    return 0;
}
