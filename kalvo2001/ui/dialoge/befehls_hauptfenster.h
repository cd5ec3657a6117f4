#pragma once

#include "kalvo2001/ui/dialoge/befehle_tabelle.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kalvo {

class Berechnung;
class OpenSave;
class Schnittstelle;

// The page the main window shows.
struct GezeigteSeitePosition {
    int formular = 0;
    int exemplar = 0;
    int seite = 0;

    bool operator==(const GezeigteSeitePosition&) const = default;
};

// What the commands and the form overview need of the main window beyond what the checks need
// (`PlausiHauptfenster`: project, error lists, services, password, checks-active flag, page change,
// zoom, overview rebuild). The main window implements both; tests fake them.
class BefehlsHauptfenster {
public:
    virtual ~BefehlsHauptfenster() = default;

    virtual OpenSave& GetOpenSave() = 0;
    virtual Schnittstelle& GetSchnittstelle() = 0;
    virtual Berechnung& GetBerechnung() = 0;

    virtual void SetPasswort(const std::string& passwort) = 0;
    // Clears the flag that the last field check failed.
    virtual void FeldFehlerLoeschen() = 0;

    // Takes the focus off the fields; the field being left stores itself (with its check).
    virtual void FokusEntfernen() = 0;
    // Stores the content of the focused field in the project (with its field check); false when
    // that check failed. Every command that judges or removes the declaration's content runs it
    // first, so that an entry still being typed counts.
    virtual bool AktivesFeldSpeichern() = 0;
    // The gate of the commands of a modal dialog of the window (the form selection): stores the
    // focused field as `AktivesFeldSpeichern` does. When its field check fails, the command is
    // refused where the user looks, in a box above the dialog, and the field stays the window's
    // focus, so that every further command checks it again until it is corrected.
    virtual bool AktivesFeldFuerDialogSpeichern() = 0;
    // The page gate: stores the focused field and checks the shown page.
    virtual bool SeitePruefen() = 0;

    // Refills every shown page form from the project.
    virtual void AlleFormulareFuellen() = 0;
    virtual GezeigteSeitePosition GezeigteSeite() const = 0;
};

// The modal password question of the open and take-over commands (the wrong-password dialog).
// It is created once for a loop and counts how often it was shown.
class PasswortNachfrage {
public:
    virtual ~PasswortNachfrage() = default;
    // Shows the dialog with the current password and, when it is not empty, a hint about why that
    // password failed. The new current password, or nothing when the user gave up.
    virtual std::optional<std::string> Fragen(const std::string& aktuell, const std::string& hinweis) = 0;
};

// The dialogs the commands open. The main window hands the Qt ones; tests script them.
class BefehlsDialoge {
public:
    virtual ~BefehlsDialoge() = default;

    // A file dialog of the table in `verzeichnis`; nothing when it is cancelled.
    virtual std::optional<std::filesystem::path> DateiWaehlen(DateiDialogArt art,
                                                              const std::filesystem::path& verzeichnis) = 0;
    // The password-entry dialog: the new password (empty: none), or nothing when it is cancelled.
    virtual std::optional<std::string> PasswortEingeben(const std::string& aktuell) = 0;
    virtual std::unique_ptr<PasswortNachfrage> PasswortNachfrageErzeugen() = 0;
    // The notice before sending: true when the user chose to send.
    virtual bool VersendenBestaetigen() = 0;
    virtual void InfoZeigen() = 0;
    // Opens the help file at a topic.
    virtual void HilfeZeigen(const std::string& thema) = 0;
};

} // namespace kalvo
