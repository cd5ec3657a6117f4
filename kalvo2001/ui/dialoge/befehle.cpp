#include "kalvo2001/ui/dialoge/befehle.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi_hauptfenster.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "platform/core/project_file_end.h"

namespace kalvo {

namespace {

// Switches the checks off for its lifetime and on again on every path.
class PlausiPause {
public:
    explicit PlausiPause(PlausiHauptfenster& fenster) : fenster_(fenster) { fenster_.SetPlausiAktiv(false); }
    ~PlausiPause() { fenster_.SetPlausiAktiv(true); }
    PlausiPause(const PlausiPause&) = delete;
    PlausiPause& operator=(const PlausiPause&) = delete;

private:
    PlausiHauptfenster& fenster_;
};

} // namespace

Befehle::Befehle(PlausiHauptfenster& fenster, BefehlsHauptfenster& befehlsFenster, BefehlsDialoge& dialoge)
    : fenster_(fenster), befehlsFenster_(befehlsFenster), dialoge_(dialoge) {}

bool Befehle::SpeichernFrage() {
    if (fenster_.GetProjekt().GetGespeichert()) {
        return true;
    }
    const platform::Answer antwort =
        fenster_.Dienste().messageBox("Wollen Sie das aktuelle Projekt speichern?", kProgrammTitel,
                                      platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (antwort == platform::Answer::Cancel) {
        return false;
    }
    if (antwort == platform::Answer::Yes) {
        FileSaveExecute();
        return fenster_.GetProjekt().GetGespeichert();
    }
    return true;
}

// The reset of New, Open and the take-over. The field-error flag goes with the error lists, so
// that the next failed field check shows its list again.
void Befehle::Zuruecksetzen() {
    fenster_.GetProjekt().Neu();
    fenster_.GetFehlerAnzeige().Loeschen();
    befehlsFenster_.FeldFehlerLoeschen();
    befehlsFenster_.AlleFormulareFuellen();
    fenster_.FormularWechsel(kMantelbogen, 0, 0);
}

// What follows the reading of a project: Mantelbogen page 0 refilled, the overview rebuilt, zoom.
void Befehle::NeuAnzeigen() {
    fenster_.FormularFelderFuellen(kMantelbogen, 0, 0);
    fenster_.FormularUebersichtAktualisieren();
    fenster_.Zoom();
}

void Befehle::FileNew1Execute() {
    befehlsFenster_.FokusEntfernen();
    if (!SpeichernFrage()) {
        return;
    }
    Zuruecksetzen();
    fenster_.GetProjekt().Neu();
    fenster_.FormularFelderFuellen(kMantelbogen, 0, 0);
    fenster_.Zoom();
    dateiname_.clear();
    fenster_.FormularUebersichtAktualisieren();
}

// Shows the wrong-password dialog until the file unscrambles with the current password. When the
// user gives up, the password the open project had is restored.
bool Befehle::PasswortSchleife(bool (OpenSave::*pruefen)(const std::filesystem::path&) const,
                               const std::filesystem::path& datei) {
    const std::string vorher = fenster_.Passwort();
    std::unique_ptr<PasswortNachfrage> nachfrage = dialoge_.PasswortNachfrageErzeugen();
    while (!(befehlsFenster_.GetOpenSave().*pruefen)(datei)) {
        const std::optional<std::string> passwort = nachfrage->Fragen(fenster_.Passwort());
        if (!passwort) {
            befehlsFenster_.SetPasswort(vorher);
            return false;
        }
        befehlsFenster_.SetPasswort(*passwort);
    }
    return true;
}

void Befehle::Warnen(const std::string& text) {
    fenster_.Dienste().messageBox(text, kProgrammTitel, platform::Buttons::Ok, platform::Icon::Warning);
}

void Befehle::LesefehlerMelden(const std::filesystem::path& datei) {
    Warnen("Die Datei \"" + datei.string() + "\" konnte nicht gelesen werden.");
}

void Befehle::FileOpen1Execute() {
    PlausiPause pause(fenster_);
    befehlsFenster_.FokusEntfernen();
    if (!SpeichernFrage()) {
        return;
    }
    const std::optional<std::filesystem::path> datei =
        dialoge_.DateiWaehlen(DateiDialogArt::Oeffnen, oeffnenVerzeichnis_);
    if (!datei) {
        return;
    }
    OpenSave& openSave = befehlsFenster_.GetOpenSave();
    // Only a file without the plain header can be a protected one.
    const bool klartext = openSave.HatKlartextKopf(*datei);
    if (!klartext && !PasswortSchleife(&OpenSave::PasswortPruefen, *datei)) {
        return;
    }
    // The file is read once and tested before the open project is given up.
    const std::optional<std::string> bytes = openSave.LesbareBytes(*datei, !klartext);
    if (!bytes) {
        LesefehlerMelden(*datei); // the open project stays
        return;
    }
    Zuruecksetzen();
    fenster_.GetProjekt().Neu();
    openSave.LadenAusBytes(*bytes, !klartext);
    if (klartext) {
        fenster_.FormularFelderFuellen(kMantelbogen, 0, 0);
        fenster_.FormularWechsel(kMantelbogen, 0, 0);
        fenster_.FormularUebersichtAktualisieren();
        fenster_.Zoom();
    } else {
        NeuAnzeigen();
    }
    oeffnenVerzeichnis_ = datei->parent_path();
    if (openSave.Unvollstaendig()) {
        // What a cut-off file held is no saved declaration: it gets no name, so that saving asks
        // for one, and closing asks whether to save it.
        dateiname_.clear();
        fenster_.GetProjekt().SetGespeichert(false);
        Warnen(platform::cutOffFileOpenedMessage(*datei));
        return;
    }
    dateiname_ = *datei;
    fenster_.GetProjekt().SetGespeichert(true);
}

void Befehle::actDatenuebernahmeExecute() {
    befehlsFenster_.FokusEntfernen();
    if (!SpeichernFrage()) {
        return;
    }
    const std::optional<std::filesystem::path> datei =
        dialoge_.DateiWaehlen(DateiDialogArt::Datenuebernahme, oeffnenVerzeichnis_);
    if (!datei) {
        return;
    }
    OpenSave& openSave = befehlsFenster_.GetOpenSave();
    bool gelesen = false;
    if (openSave.IstVorjahresDatei(*datei)) {
        Zuruecksetzen();
        fenster_.GetProjekt().Neu();
        gelesen = openSave.Uebernehmen(*datei);
    } else {
        if (!PasswortSchleife(&OpenSave::VorjahresPasswortPruefen, *datei)) {
            return;
        }
        Zuruecksetzen();
        gelesen = openSave.UebernehmenVerschluesselt(*datei);
    }
    NeuAnzeigen();
    fenster_.GetProjekt().SetGespeichert(false);
    dateiname_.clear();
    if (!gelesen) {
        LesefehlerMelden(*datei);
    } else if (openSave.Unvollstaendig()) {
        Warnen(platform::cutOffFileTakenOverMessage(*datei));
    }
}

// Writes the project, every derived field brought up to date first; a failure is reported and
// leaves the project marked unsaved.
bool Befehle::Schreiben(const std::filesystem::path& datei) {
    befehlsFenster_.GetBerechnung().ErklaerungBerechnen();
    OpenSave& openSave = befehlsFenster_.GetOpenSave();
    if (!openSave.Speichern(datei)) {
        fenster_.Dienste().messageBox("Die Datei \"" + datei.string() +
                                          "\" konnte nicht gespeichert werden.\n" + openSave.LetzterFehler(),
                                      kProgrammTitel, platform::Buttons::Ok, platform::Icon::Error);
        fenster_.GetProjekt().SetGespeichert(false);
        return false;
    }
    fenster_.GetProjekt().SetGespeichert(true);
    return true;
}

void Befehle::PasswortAnbieten() {
    if (!fenster_.Passwort().empty()) {
        return;
    }
    if (const std::optional<std::string> passwort = dialoge_.PasswortEingeben(fenster_.Passwort())) {
        PasswortAendern(*passwort);
    }
}

// The password decides how the project's file is written: a new one is a change of the project
// that the next save writes. The same password again changes nothing.
void Befehle::PasswortAendern(const std::string& passwort) {
    if (passwort == fenster_.Passwort()) {
        return;
    }
    befehlsFenster_.SetPasswort(passwort);
    fenster_.GetProjekt().SetGespeichert(false);
}

bool Befehle::FileSaveExecute() {
    befehlsFenster_.AktivesFeldSpeichern();
    if (!dateiname_.empty()) {
        return Schreiben(dateiname_);
    }
    return SpeichernUnterGewaehltemNamen(DateiDialogArt::Speichern);
}

bool Befehle::FileSaveAsExecute() {
    befehlsFenster_.AktivesFeldSpeichern();
    return SpeichernUnterGewaehltemNamen(DateiDialogArt::SpeichernUnter);
}

// Asks for the file name, offers a password and writes; the new name is kept only when the file
// was written.
bool Befehle::SpeichernUnterGewaehltemNamen(DateiDialogArt art) {
    const std::optional<std::filesystem::path> datei = dialoge_.DateiWaehlen(art, oeffnenVerzeichnis_);
    if (!datei) {
        return false;
    }
    PasswortAnbieten();
    if (!Schreiben(*datei)) {
        return false;
    }
    oeffnenVerzeichnis_ = datei->parent_path();
    dateiname_ = *datei;
    return true;
}

void Befehle::actPassworteingabeExecute() {
    if (const std::optional<std::string> passwort = dialoge_.PasswortEingeben(fenster_.Passwort())) {
        PasswortAendern(*passwort);
    }
}

bool Befehle::PasswortLoeschenMoeglich() const {
    return !fenster_.Passwort().empty();
}

void Befehle::actPasswortloeschenExecute() {
    if (fenster_.Passwort().empty()) {
        return;
    }
    if (fenster_.Dienste().messageBox("Wollen Sie das Passwort wirklich löschen?", kProgrammTitel,
                                      platform::Buttons::YesNo,
                                      platform::Icon::Question) == platform::Answer::Yes) {
        PasswortAendern("");
    }
}

void Befehle::PlausiExecute() {
    platform::WaitCursor sanduhr(fenster_.Dienste());
    befehlsFenster_.GetSchnittstelle().Plausi();
}

void Befehle::DruckvorschauExecute() {
    platform::WaitCursor sanduhr(fenster_.Dienste());
    befehlsFenster_.GetSchnittstelle().Druckvorschau();
}

void Befehle::SendenExecute() {
    if (!dialoge_.VersendenBestaetigen()) {
        return;
    }
    platform::WaitCursor sanduhr(fenster_.Dienste());
    befehlsFenster_.GetSchnittstelle().Senden();
}

void Befehle::actSignSendenExecute() {
    befehlsFenster_.GetSchnittstelle().SignierenSenden();
}

void Befehle::SteuerberechnungExecute() {
    platform::WaitCursor sanduhr(fenster_.Dienste());
    befehlsFenster_.GetSchnittstelle().Steuerberechnung();
}

void Befehle::UpdateExecute() {
    platform::WaitCursor sanduhr(fenster_.Dienste());
    befehlsFenster_.GetSchnittstelle().Update();
}

void Befehle::actDAOCheckExecute() {
    platform::WaitCursor sanduhr(fenster_.Dienste());
    befehlsFenster_.GetSchnittstelle().DAOCheck(true);
}

void Befehle::actHilfeBedienungExecute() {
    dialoge_.HilfeZeigen(kHilfeBedienung);
}

void Befehle::actHilfeFachlichExecute() {
    dialoge_.HilfeZeigen(kHilfeFachlich);
}

void Befehle::HelpAbout1Execute() {
    dialoge_.InfoZeigen();
}

} // namespace kalvo
