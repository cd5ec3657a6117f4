// Quastor2000's project-file reader, plain and protected: whatever file opens, saving it and
// opening what was saved gives back every field, box, master-data value and option, and the saved
// file's bytes are told for a file of Quastor2000.
#include "platform/core/directories.h"
#include "platform/core/project_file_kind.h"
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

// One project for the whole run, the program's open project, into which every file is opened as
// the main window opens one: the program-wide master data and line reader are then always its
// own, so saving collects the Mantelbogen into the master data it writes. (A project writes the
// settings file when it goes, which would cost more than the reading tested here.) Messages go
// nowhere, the password prompt cancels.
quastor::Project& OffenesProjekt() {
    static quastor::Project* const projekt = [] {
        platform::setUserDirectoryOverride(fuzz::Arbeitsordner());
        quastor::ProgrammZustandZuruecksetzen();
        quastor::RegistriereFormulare();
        auto* neu = new quastor::Project(1);
        quastor::AktuellesProjekt = neu;
        return neu;
    }();
    return *projekt;
}

void OeffnenSpeichernOeffnen(std::string_view bytes, bool verschluesselt) {
    quastor::Project& projekt = OffenesProjekt();
    quastor::AktuellesPasswort = verschluesselt ? kPasswort : "";
    const std::string datei = verschluesselt ? platform::scramble(bytes, kPasswort) : std::string(bytes);
    if (!projekt.OeffneInhalt(fuzz::AlsDatei(datei))) {
        return;
    }
    PRUEFE(projekt.Kopf != nullptr && projekt.Kopf->Art == 0);
    PRUEFE(quastor::AktuelleStammDaten == projekt.Stammdaten.get());
    // Saving collects the master data from the Mantelbogen and fills every header from them first;
    // the file then opens to what the project held when it was saved.
    const std::string gespeichert = projekt.DateiInhalt(kPfad);
    PRUEFE(platform::classifyProjectBytes(gespeichert) ==
           (platform::ProjectFileClass{verschluesselt ? platform::ProjectFileKind::Protected
                                                      : platform::ProjectFileKind::Plain,
                                       platform::ProjectFileProgram::Quastor2000}));
    const std::string gelesen = projekt.ProjektText("x");
    PRUEFE(projekt.OeffneInhalt(fuzz::AlsDatei(gespeichert)));
    PRUEFE(projekt.ProjektText("x") == gelesen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    OeffnenSpeichernOeffnen(bytes, false);
    OeffnenSpeichernOeffnen(bytes, true);
    return 0;
}
