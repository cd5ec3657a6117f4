/*
 * Drives the two outside modules through the bound entry points: dialogs that fill project fields,
 * the program update, and the runs that hand the declaration to the calculation library. The run
 * commands meet in Verarbeiten, which passes the page gate, the recalculation and the full check
 * before it writes the transfer file and calls the library, and then gives code and text to
 * Auswertung. Dialog answers travel from the module buffers through FeldText into the project and
 * from there to the shown page. Codes without a branch of their own end in Fehlermeldung.
 */
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/schnittstelle/arbeitsverzeichnis.h"
#include "kalvo2001/ui/schnittstelle/modul_puffer.h"
#include "platform/core/directories.h"
#include "platform/core/module_loader.h"
#include "platform/core/transfer_file.h"

#include <system_error>

namespace kalvo {
namespace {

constexpr const char* kUpdateFrage =
    "Es erfolgt eine Aktualisierung des Programms Kalventorianum 2001.\nDies "
    "geschieht mittels Download über das Internet.";
constexpr const char* kUpdateAbbruch =
    "ACHTUNG!\nAbbruch des Update!\nMöglicherweise arbeiten Sie nicht mit der aktuellen Programm-Version.";
constexpr const char* kPlausiErfolg = "Die Plausibilitätsprüfung wurde erfolgreich abgeschlossen.";
constexpr const char* kModulFehlt = "Das Modul für diesen Aufruf ist nicht geladen.";

// The closing sentence of the error boxes; the hotline number is a setting.
std::string HotlineSatz() {
    const std::string nummer = platform::supportHotline();
    return nummer.empty()
               ? "Bei Fragen wenden Sie sich bitte an unsere Support-Hotline."
               : "Bei Fragen wenden Sie sich bitte an unsere Support-Hotline unter " + nummer + ".";
}

} // namespace

// The entry points are copied into module_, so the modules must be bound before this object is
// built; a later binding does not reach it.
Schnittstelle::Schnittstelle(PlausiHauptfenster& fenster, SchnittstellenHauptfenster& schnittstellenFenster,
                             const Einstiegspunkte& module)
    : fenster_(fenster), schnittstellenFenster_(schnittstellenFenster), module_(module) {
    // The overload with an error code does not throw; if the current directory cannot be
    // determined, verzeichnis_ is an empty path.
    std::error_code fehler;
    verzeichnis_ = std::filesystem::current_path(fehler);
    // A "pit.vox" that a crash during an earlier call left behind holds the declaration in plain text.
    platform::removeStaleTransferFile();
}

platform::Services& Schnittstelle::Dienste() {
    return fenster_.Dienste();
}

// True means that the dialog delivered an answer or was cancelled, false that the module is
// missing or reported an error. A cancel leaves the project untouched, so true alone does not tell
// a caller that fields have changed.
bool Schnittstelle::StNrDialog(Projekt& projekt) {
    if (module_.VarnekDialog == nullptr) {
        Meldung(Dienste(), kModulFehlt);
        return false;
    }
    ModulPuffer nummer, finanzamt, anzeige;
    const int code =
        module_.VarnekDialog(nummer.Daten(), finanzamt.Daten(), anzeige.Daten(), kAktionSteuernummer);
    if (code == kCodeErfolg || code == kCodeSteuernummerAlternativ) {
        // The second buffer fills 1010000401, the third _1010000501 and the first 1010000501. The
        // page is refilled after all three are stored, so it shows the complete answer.
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, "1010000401", FeldText(finanzamt.Text(), kFeldZeichen));
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, "_1010000501", FeldText(anzeige.Text(), kFeldZeichen));
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, "1010000501", FeldText(nummer.Text(), kFeldZeichen));
        fenster_.FormularFelderFuellen(kMantelbogen, 0, 0);
        return true;
    }
    if (code == kCodeAbbruch) {
        return true;
    }
    Fehlermeldung(code);
    return false;
}

bool Schnittstelle::LandKinderDialog(Projekt& projekt, int exemplar, const std::string& komponentenName) {
    // The field id is the component name without its first character, so "_1010000501" becomes
    // "1010000501". The test for an empty name is needed because substr(1) on an empty string
    // throws.
    const std::string feldId = komponentenName.empty() ? std::string() : komponentenName.substr(1);
    return LandAuswahl(projekt, kAktionLandKinder, kAnlageKinder, exemplar, 0, feldId);
}

bool Schnittstelle::LandDialog(Projekt& projekt, int formular, int exemplar, int seite,
                               const std::string& feldId) {
    return LandAuswahl(projekt, kAktionLand, formular, exemplar, seite, feldId);
}

bool Schnittstelle::LandAuswahl(Projekt& projekt, int aktion, int formular, int exemplar, int seite,
                                const std::string& feldId) {
    if (module_.VarnekDialog == nullptr) {
        Meldung(Dienste(), kModulFehlt);
        return false;
    }
    // One buffer serves as both the second and the third argument, because the answer is read from
    // the first alone.
    ModulPuffer land, zweiter;
    const int code = module_.VarnekDialog(land.Daten(), zweiter.Daten(), zweiter.Daten(), aktion);
    if (code == kCodeErfolg) {
        projekt.SetFeldInhalt(formular, exemplar, seite, feldId, FeldText(land.Text(), kFeldZeichen));
        fenster_.FormularFelderFuellen(formular, exemplar, seite);
        return true;
    }
    if (code == kCodeAbbruch) {
        return true;
    }
    Fehlermeldung(code);
    return false;
}

void Schnittstelle::UpdateAbbruchWarnung() {
    Dienste().messageBox(kUpdateAbbruch, kProgrammTitel, platform::Buttons::Ok, platform::Icon::Error);
}

// False stands for a declined question, a missing module or an error code. True covers success,
// received update data and also a cancel inside the module, although that cancel shows the same
// warning as declining the question.
bool Schnittstelle::Update() {
    const platform::Answer antwort = Dienste().messageBox(
        kUpdateFrage, kProgrammTitel, platform::Buttons::OkCancel, platform::Icon::Information);
    if (antwort != platform::Answer::Ok) {
        UpdateAbbruchWarnung();
        return false;
    }
    if (module_.VarnekDialog == nullptr) {
        Meldung(Dienste(), kModulFehlt);
        return false;
    }
    // The code is declared outside the block so that it outlives the Arbeitsverzeichnis object and
    // the buffers; the dialogs below open after both are gone.
    int code = 0;
    {
        Arbeitsverzeichnis programmverzeichnis(schnittstellenFenster_.Programmverzeichnis());
        ModulPuffer erster, zweiter;
        code = module_.VarnekDialog(erster.Daten(), zweiter.Daten(), zweiter.Daten(), kAktionUpdate);
    }
    if (code == kCodeErfolg) {
        return true;
    }
    if (code == kCodeUpdateDaten) {
        // The dialog is modal, so the main window is closed after the user has dismissed it.
        schnittstellenFenster_.UpdateDialogZeigen();
        schnittstellenFenster_.Schliessen();
        return true;
    }
    if (code == kCodeAbbruch) {
        UpdateAbbruchWarnung();
        return true;
    }
    Fehlermeldung(code);
    return false;
}

// A failure is reported here with its own box, so a caller such as Verarbeiten can simply stop on
// false.
bool Schnittstelle::DAOCheck(bool interaktiv) {
    if (module_.VarnekDAOCheck == nullptr) {
        Meldung(Dienste(), kModulFehlt);
        return false;
    }
    Arbeitsverzeichnis programmverzeichnis(schnittstellenFenster_.Programmverzeichnis());
    const std::int16_t code = interaktiv ? module_.VarnekDAOCheck(1, 3) : module_.VarnekDAOCheck(0, 0);
    if (code == kCodeErfolg) {
        return true;
    }
    Fehlermeldung(code);
    return false;
}

void Schnittstelle::ZeigeFehlerbox(const std::string& beschreibung, int code) {
    const std::string text = "Es ist ein Fehler im VARNEK - Telemodul aufgetreten!\n\nFehlerbeschreibung:\n" +
                             beschreibung + "\n\nVarnek Errorcode: " + std::to_string(code) + "\n\n" +
                             HotlineSatz();
    Dienste().messageBox(text, kProgrammTitel, platform::Buttons::Ok, platform::Icon::Error);
}

// Without a bound VarnekErrorMessage the box still appears, with an empty description and the
// code. The result is true either way and says nothing about the error itself.
bool Schnittstelle::Fehlermeldung(int code) {
    std::string beschreibung;
    if (module_.VarnekErrorMessage != nullptr) {
        Arbeitsverzeichnis programmverzeichnis(schnittstellenFenster_.Programmverzeichnis());
        ModulPuffer puffer;
        module_.VarnekErrorMessage(code, puffer.Daten());
        // Line breaks are kept because this text goes into a message box and not into a field.
        beschreibung = puffer.Text(true);
    }
    ZeigeFehlerbox(beschreibung, code);
    return true;
}

bool Schnittstelle::Plausi() {
    platform::WaitCursor sanduhr(Dienste());
    return Verarbeiten(kModusPlausi);
}

bool Schnittstelle::Druckvorschau() {
    platform::WaitCursor sanduhr(Dienste());
    return Verarbeiten(kModusDruckvorschau);
}

bool Schnittstelle::Senden() {
    platform::WaitCursor sanduhr(Dienste());
    return Verarbeiten(kModusSenden);
}

bool Schnittstelle::Steuerberechnung() {
    platform::WaitCursor sanduhr(Dienste());
    return Verarbeiten(kModusSteuerberechnung);
}

// Runs without the wait cursor that the other four commands hold until Verarbeiten returns.
bool Schnittstelle::SignierenSenden() {
    return Verarbeiten(kModusSignierenSenden);
}

// True means that the library was called and its answer evaluated, even when that answer is an
// error list or an error code; false means that the run stopped earlier. The old project errors
// are removed first, so they are gone even if the run then stops because the checks are not
// active.
bool Schnittstelle::Verarbeiten(int modus) {
    fenster_.GetFehlerAnzeige().ProjektFehlerLoeschen();
    if (!fenster_.GetPlausiAktiv()) {
        return false;
    }
    // The page gate stores the focused field first: the entry being typed is in the check and in
    // the copy handed to the library.
    if (!schnittstellenFenster_.SeitePruefen()) {
        return false;
    }
    // The check and the library see every derived field as its operands give it.
    schnittstellenFenster_.GetBerechnung().ErklaerungBerechnen();
    if (!schnittstellenFenster_.GetPlausi().PlausiGesamt()) {
        return false;
    }
    if (module_.REKON2001 == nullptr) {
        Meldung(Dienste(), kModulFehlt);
        return false;
    }
    const std::filesystem::path datei = platform::transferFile();
    OpenSave openSave(fenster_.GetProjekt());
    // The text is built before the transfer file is held, so the callback below has nothing left
    // to do but return it.
    const std::string inhalt = openSave.KlartextInhalt(datei);
    ModulPuffer ergebnis;
    // The value is used only after the outcome is known to be Called, so this initial success
    // cannot pass for a result of a run in which the library was not reached.
    int code = kCodeErfolg;
    platform::TransferOutcome uebergabe;
    {
        Arbeitsverzeichnis programmverzeichnis(schnittstellenFenster_.Programmverzeichnis());
        // The silent check comes before anything is written, and a failure has already been shown
        // to the user by DAOCheck.
        if (!DAOCheck(false)) {
            return false;
        }
        // "pit.vox" is held only for the library's call: nothing is shown meanwhile. A run told to
        // wait (another run holds it) writes nothing and calls no library.
        uebergabe = platform::callWithTransferFile(
            datei, nullptr, [&inhalt] { return inhalt; },
            [&] { code = module_.REKON2001(modus, datei.c_str(), ergebnis.Daten()); });
    }
    if (uebergabe.step == platform::TransferOutcome::InUse) {
        Meldung(Dienste(), platform::kTransferFileInUseMessage);
        return false;
    }
    if (uebergabe.step != platform::TransferOutcome::Called) {
        Meldung(Dienste(), platform::transferFileNotWrittenMessage(datei, uebergabe.message));
        return false;
    }
    Auswertung(code, ergebnis.Text(), modus);
    return true;
}

// Codes -1, 107, 404 and 1010 are handled as error lists and are the only ones for which `text` is
// used. Success hides the error display but is confirmed in a message just for mode 1, so a
// successful print preview (mode 2) shows no message here. Other codes go to Fehlermeldung.
bool Schnittstelle::Auswertung(int code, const std::string& text, int modus) {
    if (code == kCodeFehlerliste || code == kCodeZuVieleFehler || code == kCodeSteuernummer ||
        code == kCodeFehlerlisteSigniert) {
        Fehlerliste(code, text);
        Dienste().beep();
    } else if (code == kCodeErfolg) {
        fenster_.GetFehlerAnzeige().Verbergen();
        if (modus == kModusPlausi) {
            Meldung(Dienste(), kPlausiErfolg);
        }
    } else {
        Dienste().beep();
        Fehlermeldung(code);
    }
    return true;
}

} // namespace kalvo
