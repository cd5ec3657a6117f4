#include "quastor2000/engine/globale.h"

#include "platform/core/encoding.h"

namespace quastor {

Project* AktuellesProjekt = nullptr;
std::string AktuellesPasswort;
bool PasswortAbbruch = false;
StammDaten* AktuelleStammDaten = nullptr;
FileReader* AktuellerFileReader = nullptr;
int StartdialogAus = 0;

namespace {
PasswortAbfrage* gAbfrage = nullptr;
FormularFabrik gFabrik;
} // namespace

void SetzePasswortAbfrage(PasswortAbfrage* abfrage) {
    gAbfrage = abfrage;
}

void FragePasswortErneut(int versuch) {
    const std::optional<std::string> antwort = gAbfrage ? gAbfrage->FrageErneut(versuch) : std::nullopt;
    if (!antwort) {
        PasswortAbbruch = true;
        return;
    }
    PasswortAbbruch = false;
    AktuellesPasswort = platform::utf8Left(*antwort, kPasswortLaenge);
}

void SetzeFormularFabrik(FormularFabrik fabrik) {
    gFabrik = std::move(fabrik);
}

std::unique_ptr<STRUCT_TABLE> ErzeugeFormularObjekt(int art) {
    return gFabrik ? gFabrik(art) : std::make_unique<STRUCT_TABLE>(art);
}

} // namespace quastor
