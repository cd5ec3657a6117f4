#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/struct_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The program-wide state of the 2000 program, shared by the engine, the form classes and the main
// window, and the one place that puts it back: `ProjektZustandZuruecksetzen` when a project is
// closed or replaced, `ProgrammZustandZuruecksetzen` for the state of a program just started.
namespace quastor {

class Project;
class StammDaten;
class FileReader;

// The open project; the main window sets it when it creates or replaces the project.
extern Project* AktuellesProjekt;
// The project password, at most 50 characters; empty when the project is not protected.
extern std::string AktuellesPasswort;
// Set when the user cancelled the password prompt (or after the 18th failed attempt).
extern bool PasswortAbbruch;
// The open project's master data and line reader; set by the `Project` constructor.
extern StammDaten* AktuelleStammDaten;
extern FileReader* AktuellerFileReader;
// The current form of the open project; nullptr without one.
STRUCT_TABLE* AktuellesFormular();
// 1 when the start dialog is not to be opened at program start (settings file "Startdialog").
extern int StartdialogAus;
// The action chosen in the start dialog: 0 before the first paint, 99 none, 1 program update,
// 2 manual, 3 form instructions, 4 open a project.
extern int StartAktion;
// True while the caret stands in the current field and is shown.
extern bool CaretAktiv;
// The result of the last project write or open made by the file commands.
extern bool ProjektGespeichert;

// Ten slots of ids held as numbers; 0 is an empty slot.
using PruefRegister = std::array<std::uint32_t, 10>;
// The fields (and boxes) a failed rule of the one-field check names: slot 0 the one at fault,
// slot 1 the from/to partner.
extern PruefRegister Fehlerliste;
// The other ticked boxes of the group of a box just ticked.
extern PruefRegister Kreuzliste;
// The page point (page pixels at the current zoom) of the field or box last marked by the error
// list; (0, 0) after a move to the Mantelbogen.
extern platform::Point FehlerPunkt;

// Forgets the open project: clears `AktuellesProjekt`, `AktuelleStammDaten` and
// `AktuellerFileReader`, sets the open-exemplar counts of the catalog to 0 and empties what the
// checks noted about its fields (`Fehlerliste`, `Kreuzliste`, `FehlerPunkt`). Run when a project
// is closed and before a new one is made. The password, the settings, the zoom and the window's
// flags are the program's and stay.
void ProjektZustandZuruecksetzen();

// The state of a program just started: the project state above, and the password and its cancel
// flag, the start dialog's setting and action, the zoom, the caret and saved flags; no services,
// password prompt or form factory installed.
void ProgrammZustandZuruecksetzen();

inline constexpr std::size_t kPasswortLaenge = 50;

// The prompt for the password of a protected project file, asked after a failed attempt. The
// main window implements it with its dialog; tests script it.
class PasswortAbfrage {
public:
    virtual ~PasswortAbfrage() = default;
    // After the failed attempt `versuch` (1..17): the password entered, or nothing on Cancel.
    virtual std::optional<std::string> FrageErneut(int versuch) = 0;
};

// Installs the prompt; without one every prompt counts as cancelled.
void SetzePasswortAbfrage(PasswortAbfrage* abfrage);

// Runs the prompt: OK stores the text (cut to 50 characters) as `AktuellesPasswort` and clears
// `PasswortAbbruch`; Cancel sets `PasswortAbbruch`.
void FragePasswortErneut(int versuch);

// Creates the form object of a kind: an object of the kind's form class, not yet defined. The
// form classes install their factory at program start; without one (or when it gives nothing
// for the Mantelbogen) plain forms are made.
using FormularFabrik = std::function<std::unique_ptr<STRUCT_TABLE>(int art)>;
void SetzeFormularFabrik(FormularFabrik fabrik);
std::unique_ptr<STRUCT_TABLE> ErzeugeFormularObjekt(int art);

} // namespace quastor
