#include "kalvo2001/ui/dialoge/befehle.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi_hauptfenster.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "platform/core/file_read.h"
#include "platform/core/project_file_end.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"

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
void Befehle::ProjektZuruecksetzen() {
    fenster_.GetProjekt().Neu();
    fenster_.GetFehlerAnzeige().Loeschen();
    befehlsFenster_.FeldFehlerLoeschen();
}

// The reset with every page form refilled from the empty project and Mantelbogen page 0 shown.
void Befehle::Zuruecksetzen() {
    ProjektZuruecksetzen();
    befehlsFenster_.AlleFormulareFuellen();
    fenster_.FormularWechsel(kMantelbogen, 0, 0);
}

// What follows the reading of a file into the reset project: every page form refilled from it,
// Mantelbogen page 0 shown (its fields registered and calculated), the overview rebuilt, zoom. The
// reading comes first, so that the project holds the file's fields in the file's order.
void Befehle::NeuAnzeigen() {
    befehlsFenster_.AlleFormulareFuellen();
    fenster_.FormularWechsel(kMantelbogen, 0, 0);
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
    eigeneDatei_.forget();
    fenster_.FormularUebersichtAktualisieren();
}

namespace {

// After a password that no file of Quastor2000 can have failed on one: why, and what it holds.
std::string VorjahresPasswortHinweis(const std::string& versucht, platform::ProjectFileProgram programm) {
    if (programm != platform::ProjectFileProgram::Quastor2000 || platform::isQuastorPassword(versucht)) {
        return {};
    }
    return std::string("Das eingegebene Passwort enthält Zeichen, die ein Passwort von Kalventorianum 2000 "
                       "nicht enthalten kann. ") +
           platform::kQuastorPasswordCharacters;
}

} // namespace

// Shows the wrong-password dialog until a protected file's header comes out with the current
// password, whichever program's header it is: that program, or nothing when the user gives up. A
// file of `programm` is expected; for one of Quastor2000 the dialog says after a password it can
// never have that it holds only letters and digits.
std::optional<platform::ProjectFileProgram> Befehle::PasswortSchleife(std::string_view bytes,
                                                                      platform::ProjectFileProgram programm) {
    std::unique_ptr<PasswortNachfrage> nachfrage = dialoge_.PasswortNachfrageErzeugen();
    for (;;) {
        if (const auto gefunden = befehlsFenster_.GetOpenSave().ProgrammMitPasswort(bytes)) {
            return gefunden;
        }
        const std::optional<std::string> passwort =
            nachfrage->Fragen(fenster_.Passwort(), VorjahresPasswortHinweis(fenster_.Passwort(), programm));
        if (!passwort) {
            return std::nullopt;
        }
        befehlsFenster_.SetPasswort(*passwort);
    }
}

void Befehle::Warnen(const std::string& text) {
    fenster_.Dienste().messageBox(text, kProgrammTitel, platform::Buttons::Ok, platform::Icon::Warning);
}

void Befehle::LesefehlerMelden(const std::filesystem::path& datei, platform::ProjectFileKind art) {
    Warnen(platform::unreadableProjectFileMessage(datei, art));
}

namespace {

using platform::ProjectFileKind;
using platform::ProjectFileProgram;

bool IstDateiVon(const platform::ProjectFileClass& art, ProjectFileProgram programm) {
    return (art.kind == ProjectFileKind::Plain || art.kind == ProjectFileKind::Protected) &&
           art.program == programm;
}

// A protected file that does not show whose it is may be of either program: its password tells.
bool IstGeschuetzteDateiVonOderUnbekannt(const platform::ProjectFileClass& art, ProjectFileProgram programm) {
    return art.kind == ProjectFileKind::Protected &&
           (art.program == programm || art.program == ProjectFileProgram::Unknown);
}

std::string DateiDesVorjahrsMeldung(const std::filesystem::path& datei) {
    return "Die Datei \"" + datei.string() +
           "\" ist eine Datei von Kalventorianum 2000 und kann hier nicht geöffnet werden.\nIhre Daten "
           "übernehmen Sie mit \"Datenübernahme aus dem Vorjahr\" im Menü \"Datei\".";
}

std::string DateiDiesesJahrsMeldung(const std::filesystem::path& datei) {
    return "Die Datei \"" + datei.string() +
           "\" ist eine Datei von Kalventorianum 2001 und kann nicht übernommen werden.\nÖffnen Sie sie "
           "mit \"Öffnen\" im Menü \"Datei\".";
}

} // namespace

void Befehle::NichtLesbarMelden(const std::filesystem::path& datei, const platform::ProjectFileClass& art,
                                bool uebernahme) {
    if (!uebernahme && IstDateiVon(art, ProjectFileProgram::Quastor2000)) {
        Warnen(DateiDesVorjahrsMeldung(datei));
    } else if (uebernahme && IstDateiVon(art, ProjectFileProgram::Kalvo2001)) {
        Warnen(DateiDiesesJahrsMeldung(datei));
    } else {
        LesefehlerMelden(datei, art.kind);
    }
}

// The file is read once. What it is decides before a password is asked for; the caller tests its
// text before the open project is given up, so that a file refused leaves the project as it was.
// A protected file that does not show whose it is tells it by the header its password gives.
// When the user gives up, or the file is another program's, the password the open project had is
// restored.
std::optional<Befehle::GewaehlteDatei> Befehle::DateiLesen(const std::filesystem::path& datei,
                                                           ProjectFileProgram programm, bool uebernahme) {
    GewaehlteDatei gelesen{platform::readWholeFileWithStamp(datei), false, fenster_.Passwort()};
    const platform::ProjectFileClass art = platform::classifyProjectFile(gelesen.inhalt);
    const bool klartext = art == platform::ProjectFileClass{ProjectFileKind::Plain, programm};
    gelesen.verschluesselt = IstGeschuetzteDateiVonOderUnbekannt(art, programm);
    if (!klartext && !gelesen.verschluesselt) {
        NichtLesbarMelden(datei, art, uebernahme);
        return std::nullopt;
    }
    if (gelesen.verschluesselt) {
        const std::optional<ProjectFileProgram> programmDerDatei =
            PasswortSchleife(*gelesen.inhalt.bytes, programm);
        if (programmDerDatei != programm) {
            befehlsFenster_.SetPasswort(gelesen.passwortVorher);
            if (programmDerDatei) {
                NichtLesbarMelden(datei, {ProjectFileKind::Protected, *programmDerDatei}, uebernahme);
            }
            return std::nullopt;
        }
    }
    return gelesen;
}

// The file is reported as damaged, and the open project keeps the password it had: the one typed
// for the refused file protects nothing.
void Befehle::TextAbgelehnt(const std::filesystem::path& datei, const GewaehlteDatei& gelesen) {
    befehlsFenster_.SetPasswort(gelesen.passwortVorher);
    LesefehlerMelden(datei, ProjectFileKind::Damaged);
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
    const std::optional<GewaehlteDatei> gelesen = DateiLesen(*datei, ProjectFileProgram::Kalvo2001, false);
    if (!gelesen) {
        return;
    }
    const std::optional<OpenSave::LesbarerText> text =
        openSave.ProjektTextLesbar(gelesen->inhalt, gelesen->verschluesselt);
    if (!text) {
        TextAbgelehnt(*datei, *gelesen);
        return;
    }
    ProjektZuruecksetzen();
    openSave.LadenAusText(*text);
    NeuAnzeigen();
    oeffnenVerzeichnis_ = datei->parent_path();
    eigeneDatei_.remember(*datei, openSave.GelesenerStempel());
    if (text->unvollstaendig) {
        // What a cut-off file held is no saved declaration: it gets no name, so that saving asks
        // for one, and closing asks whether to save it.
        dateiname_.clear();
        fenster_.GetProjekt().SetGespeichert(false);
        Warnen(platform::notWholeFileMessage(*datei, platform::ProjectFileUse::Open, text->hinterEndzeile));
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
    const std::optional<GewaehlteDatei> gelesen = DateiLesen(*datei, ProjectFileProgram::Quastor2000, true);
    if (!gelesen) {
        return;
    }
    const std::optional<OpenSave::LesbarerText> text =
        openSave.VorjahresTextAusBytes(*gelesen->inhalt.bytes, gelesen->verschluesselt);
    if (!text) {
        TextAbgelehnt(*datei, *gelesen);
        return;
    }
    ProjektZuruecksetzen();
    openSave.UebernehmenAusText(*text);
    NeuAnzeigen();
    fenster_.GetProjekt().SetGespeichert(false);
    dateiname_.clear();
    eigeneDatei_.forget();
    if (text->unvollstaendig) {
        Warnen(
            platform::notWholeFileMessage(*datei, platform::ProjectFileUse::TakeOver, text->hinterEndzeile));
    }
}

// Writes the project to `datei`, every derived field brought up to date first; the file written is
// the project's file from now on (`platform::saveProject`: the question when the own file changed,
// then, with `passwortAnbieten`, the password dialog, then the write; No at the question is Save as
// in the file's folder). A failure is reported and leaves the project marked unsaved.
bool Befehle::Schreiben(const std::filesystem::path& datei, bool passwortAnbieten) {
    OpenSave& openSave = befehlsFenster_.GetOpenSave();
    platform::ProjectSaveRoad weg;
    weg.caption = kProgrammTitel;
    weg.offerPassword = [this] { PasswortAnbieten(); };
    weg.write = [&](const std::filesystem::path& ziel, const platform::ExpectedTarget* erwartet) {
        befehlsFenster_.GetBerechnung().ErklaerungBerechnen();
        openSave.Speichern(ziel, erwartet);
        return openSave.LetztesSchreiben();
    };
    weg.chooseOtherFile = [this](const std::filesystem::path& ordner) {
        return dialoge_.DateiWaehlen(DateiDialogArt::SpeichernUnter, ordner);
    };
    weg.written = [this](const std::filesystem::path& ziel) {
        oeffnenVerzeichnis_ = ziel.parent_path();
        dateiname_ = ziel;
        fenster_.GetProjekt().SetGespeichert(true);
    };
    weg.failed = [this] { fenster_.GetProjekt().SetGespeichert(false); };
    return platform::saveProject(datei, passwortAnbieten, eigeneDatei_, fenster_.Dienste(), weg) ==
           platform::SaveOutcome::Written;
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
    if (dateiname_.empty()) {
        return SpeichernUnterGewaehltemNamen(DateiDialogArt::Speichern, oeffnenVerzeichnis_);
    }
    return Schreiben(dateiname_, false);
}

bool Befehle::FileSaveAsExecute() {
    befehlsFenster_.AktivesFeldSpeichern();
    return SpeichernUnterGewaehltemNamen(DateiDialogArt::SpeichernUnter, oeffnenVerzeichnis_);
}

// Asks for the file name in `verzeichnis`, offers a password and writes; the new name is kept only
// when the file was written.
bool Befehle::SpeichernUnterGewaehltemNamen(DateiDialogArt art, const std::filesystem::path& verzeichnis) {
    const std::optional<std::filesystem::path> datei = dialoge_.DateiWaehlen(art, verzeichnis);
    return datei && Schreiben(*datei, true);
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
