/*
 * Holds the state the engine shares, such as the open project, its reader and the password,
 * together with the replaceable hooks for asking a password and creating forms. Resetting the
 * program includes resetting the project; the project reset alone leaves password and hooks in
 * place.
 */
#include "quastor2000/engine/globale.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/project.h"

namespace quastor {

Project* AktuellesProjekt = nullptr;
std::string AktuellesPasswort;
bool PasswortAbbruch = false;
StammDaten* AktuelleStammDaten = nullptr;
FileReader* AktuellerFileReader = nullptr;
int StartdialogAus = 0;
int StartAktion = 0;
bool CaretAktiv = false;
bool ProjektGespeichert = false;
PruefRegister Fehlerliste{};
PruefRegister Kreuzliste{};
platform::Point FehlerPunkt{};

namespace {
// Not owned: the object must live until another one or null is set.
PasswortAbfrage* gAbfrage = nullptr;
FormularFabrik gFabrik;
} // namespace

STRUCT_TABLE* AktuellesFormular() {
    return AktuellesProjekt ? AktuellesProjekt->Aktuell : nullptr;
}

void ProjektZustandZuruecksetzen() {
    // The pointers are only dropped; nothing is deleted here.
    AktuellesProjekt = nullptr;
    AktuelleStammDaten = nullptr;
    AktuellerFileReader = nullptr;
    Project::ResetExemplarZaehler();
    Fehlerliste.fill(0);
    Kreuzliste.fill(0);
    FehlerPunkt = {};
}

void ProgrammZustandZuruecksetzen() {
    ProjektZustandZuruecksetzen();
    // Overwrites the characters first, since `clear` alone need not remove them from the buffer.
    AktuellesPasswort.assign(AktuellesPasswort.size(), '\0');
    AktuellesPasswort.clear();
    PasswortAbbruch = false;
    StartdialogAus = 0;
    StartAktion = 0;
    CaretAktiv = false;
    ProjektGespeichert = false;
    ZoomWerte = ZoomWerteTyp{};
    gAbfrage = nullptr;
    gFabrik = nullptr;
    SetzeDienste(nullptr);
}

void SetzePasswortAbfrage(PasswortAbfrage* abfrage) {
    gAbfrage = abfrage;
}

void FragePasswortErneut(int versuch) {
    // Without a registered hook this counts as a cancel, and the old password stays. An empty
    // answer is still an answer and replaces it.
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
    // A factory's result is passed on as it is, even null; the plain table is made only when no
    // factory is set.
    return gFabrik ? gFabrik(art) : std::make_unique<STRUCT_TABLE>(art);
}

} // namespace quastor
