// Quastor2000's project-file reader, plain and protected: whatever file opens, what the program
// then saves opens again with every field, box, master-data value and option as it was saved.
// (The first save may differ from the file: the Mantelbogen is filled from the master data before
// its block is read, and a field line with an empty text, which the writer never writes, empties
// it again.)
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
        quastor::SetzeDienste(nullptr);
        quastor::SetzePasswortAbfrage(nullptr);
        quastor::RegistriereFormulare();
        quastor::Project::ResetExemplarZaehler();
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
    PRUEFE(projekte.zweiter->OeffneText(projekte.erster->DateiInhalt(kPfad)));
    const std::string gespeichert = projekte.zweiter->ProjektText("x");
    PRUEFE(projekte.erster->OeffneText(projekte.zweiter->DateiInhalt(kPfad)));
    PRUEFE(projekte.erster->ProjektText("x") == gespeichert);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    OeffnenSpeichernOeffnen(bytes, false);
    OeffnenSpeichernOeffnen(bytes, true);
    return 0;
}
