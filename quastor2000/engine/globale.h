#pragma once

#include "quastor2000/engine/struct_table.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// What the engine shares with the main window and the form classes of the program.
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
// 1 when the start dialog is not to be opened at program start (settings file "Startdialog").
extern int StartdialogAus;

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
