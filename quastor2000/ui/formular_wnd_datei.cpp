#include "platform/core/encoding.h"
#include "platform/core/project_file_end.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/formular_wnd.h"

#include <system_error>

namespace quastor {

namespace {

constexpr const char* kSpeichernTitel = "Datei speichern";
constexpr const char* kVorAktionFrage = "Diese Funktion kann ohne vorheriges Speichern der Daten nicht "
                                        "durchgeführt werden.\nMöchten Sie Ihre Daten jetzt speichern?";

std::string SpeicherFehler(const std::filesystem::path& pfad, const std::string& grund) {
    return "Das Projekt konnte nicht gespeichert werden:\n" + pfad.string() + "\n" + grund;
}

} // namespace

bool FormularWnd::HatEchtenDateinamen() const {
    return platform::utf8Length(dateiname_) > 3 && dateiname_ != kUnbenannt;
}

std::string FormularWnd::GetIniVerzeichnis() {
    iniVerzeichnis_ = Project::IniVerzeichnis();
    return iniVerzeichnis_;
}

void FormularWnd::SetVerzeichnisAusPfad(const std::filesystem::path& pfad) {
    const std::string verzeichnis = pfad.parent_path().string();
    startVerzeichnis_ = verzeichnis;
    if (projekt_) {
        projekt_->SetVerzeichnis(verzeichnis);
    }
}

// Asks whether to save a modified project. False when the caller must stop: Cancel, a cancelled
// save dialog, or a save that did not write the file.
bool FormularWnd::SpeicherFrage(bool versteckeBeiNein) {
    if (!projekt_ || !projekt_->IsModified()) {
        return true;
    }
    const platform::Answer antwort = dienste_.messageBox(
        kSpeicherFrage, kKaption, platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (antwort == platform::Answer::Cancel) {
        return false;
    }
    if (antwort == platform::Answer::Yes) {
        return Speichern() && ProjektGespeichert;
    }
    if (versteckeBeiNein) {
        VersteckeCaret();
    }
    return true;
}

void FormularWnd::CmFileNew() {
    if (FehleranzeigeOffen) {
        FehleranzeigeSchliessen();
        Invalidiere();
    }
    if (projekt_) {
        if (!SpeicherFrage(true)) {
            return;
        }
        EntferneFormularMenue();
        projekt_.reset();
    }
    ProjektZustandZuruecksetzen();
    eigeneDatei_.forget();
    projekt_ = std::make_unique<Project>(1);
    AktuellesProjekt = projekt_.get();
    BaueFormularMenue();
    startVerzeichnis_ = projekt_->GetVerzeichnis();
    dateiname_ = kUnbenannt;
    if (!caretErzeugt_) {
        ErzeugeCaret();
    }
    ZeigeCaret();
    CaretInErstesFeld();
    Invalidiere();
}

void FormularWnd::CmFileOpen() {
    if (!SpeicherFrage(false)) {
        return;
    }
    startVerzeichnis_ = GetIniVerzeichnis();
    const QPoint pos = CaretPos();
    ZerstoereCaret();
    const std::optional<std::filesystem::path> pfad =
        dialoge_ ? dialoge_->Oeffnen(startVerzeichnis_) : std::nullopt;
    if (!pfad) {
        ErzeugeCaret();
        ZeigeCaretAn(pos);
        return;
    }
    EntferneFormularMenue();
    Project::ResetExemplarZaehler();
    ProjektGespeichert = projekt_->Oeffne(*pfad);
    if (ProjektGespeichert) {
        // What a cut-off file held is no saved declaration: it gets no name, so that saving asks
        // for one.
        dateiname_ = projekt_->Unvollstaendig() ? kUnbenannt : pfad->string();
        eigeneDatei_.remember(*pfad, projekt_->GelesenerStempel());
    }
    SetVerzeichnisAusPfad(*pfad);
    projekt_->SchreibeIni();
    if (FehleranzeigeOffen) {
        FehleranzeigeSchliessen();
    }
    BaueFormularMenue();
    Invalidiere();
    ErzeugeCaret();
    ZeigeCaret();
    CaretInErstesFeld();
    // A file that was not read is named with what it is; one read but not whole, with what may be
    // missing and why.
    std::string meldung;
    if (!ProjektGespeichert) {
        meldung = projekt_->LesefehlerMeldung(*pfad);
    } else if (projekt_->Unvollstaendig()) {
        meldung =
            platform::notWholeFileMessage(*pfad, platform::ProjectFileUse::Open, projekt_->NachEndzeile());
    }
    if (!meldung.empty()) {
        dienste_.messageBox(meldung, kKaption, platform::Buttons::Ok, platform::Icon::Warning);
    }
}

void FormularWnd::CmFileSave() {
    Speichern();
}

void FormularWnd::CmFileSaveAs() {
    SpeichernUnter();
}

// Writes the project to `pfad`, which is the project's file from then on (`platform::saveProject`:
// the question when the own file changed, then, with `passwortAnbieten` and no password set, the
// password dialog, then the write; No at the question is Save as in the file's folder, no name
// chosen). A failed write is reported and keeps the project's name. True when a write was made
// (`ProjektGespeichert` tells whether it succeeded), false when the user saved nothing.
bool FormularWnd::SpeichereUnter(const std::filesystem::path& pfad, bool passwortAnbieten) {
    platform::ProjectSaveRoad weg;
    weg.caption = kKaption;
    weg.offerPassword = [this] {
        if (AktuellesPasswort.empty()) {
            CmPassworteingabe();
        }
    };
    weg.write = [this](const std::filesystem::path& ziel, const platform::ExpectedTarget* erwartet) {
        projekt_->Speichere(ziel, erwartet);
        return projekt_->LetztesSchreiben();
    };
    weg.chooseOtherFile = [this](const std::filesystem::path& ordner) {
        return WaehleDateiZumSpeichern("", ordner.string(), "");
    };
    weg.offerPasswordForOtherFile = passwortAnbieten;
    weg.written = [this](const std::filesystem::path& ziel) {
        dateiname_ = ziel.string();
        ProjektGespeichert = true;
        emit ZustandGeaendert();
    };
    weg.failed = [this] {
        ProjektGespeichert = false;
        emit ZustandGeaendert();
    };
    return platform::saveProject(pfad, passwortAnbieten, eigeneDatei_, dienste_, weg) !=
           platform::SaveOutcome::Cancelled;
}

// The save dialog in `verzeichnis`, proposing the name `vorschlag`; a name chosen there makes its
// folder the working directory.
std::optional<std::filesystem::path> FormularWnd::WaehleDateiZumSpeichern(const std::string& titel,
                                                                          const std::string& verzeichnis,
                                                                          const std::string& vorschlag) {
    std::optional<std::filesystem::path> pfad =
        dialoge_ ? dialoge_->Speichern(verzeichnis, vorschlag, titel) : std::nullopt;
    if (pfad) {
        SetVerzeichnisAusPfad(*pfad);
    }
    return pfad;
}

// The save dialog in `verzeichnis`, proposing the name `vorschlag`; on a chosen name the project is
// written there (the write collects the master data and fills every header from them).
bool FormularWnd::SpeichereMitDialog(const std::string& titel, const std::string& verzeichnis,
                                     const std::string& vorschlag, bool passwortAnbieten) {
    const std::optional<std::filesystem::path> pfad = WaehleDateiZumSpeichern(titel, verzeichnis, vorschlag);
    return pfad && SpeichereUnter(*pfad, passwortAnbieten);
}

bool FormularWnd::Speichern() {
    const QPoint pos = CaretPos();
    ZerstoereCaret();
    const bool ergebnis = HatEchtenDateinamen()
                              ? SpeichereUnter(dateiname_, true)
                              : SpeichereMitDialog(kSpeichernTitel, startVerzeichnis_, dateiname_, true);
    ErzeugeCaret();
    ZeigeCaretAn(pos);
    return ergebnis;
}

bool FormularWnd::SpeichernUnter() {
    ProjektGespeichert = false;
    const QPoint pos = CaretPos();
    ZerstoereCaret();
    const bool ergebnis = SpeichereMitDialog("", startVerzeichnis_, dateiname_, true);
    ErzeugeCaret();
    ZeigeCaretAn(pos);
    return ergebnis;
}

// Before a command hands the declaration over: a modified project without a real name is saved
// under one first, when the user wants to; false when the command must stop. The safety copy of a
// named project is written later, while the command holds "pit.vox" (`SchreibeSicherung`).
bool FormularWnd::VorAktionSpeichern() {
    if (!projekt_->IsModified() || HatEchtenDateinamen()) {
        return true;
    }
    const QPoint pos = CaretPos();
    ZerstoereCaret();
    const bool ergebnis = dienste_.messageBox(kVorAktionFrage, kKaption, platform::Buttons::YesNo,
                                              platform::Icon::Question) == platform::Answer::Yes &&
                          SpeichereMitDialog(kSpeichernTitel, startVerzeichnis_, dateiname_, false) &&
                          ProjektGespeichert;
    ErzeugeCaret();
    ZeigeCaretAn(pos);
    return ergebnis;
}

std::string FormularWnd::SchreibeSicherung() {
    if (!projekt_->IsModified() || !HatEchtenDateinamen()) {
        return {};
    }
    const std::filesystem::path sicherung = dateiname_ + "~";
    ProjektGespeichert = projekt_->Speichere(sicherung);
    projekt_->SetModified(true); // the write clears it, but the project's own file was not written
    if (!ProjektGespeichert) {
        return SpeicherFehler(sicherung, projekt_->LetzterFehler());
    }
    sicherung_ = sicherung;
    return {};
}

// Deletes the safety copy, and only the one that `SchreibeSicherung` of this command wrote (also
// when the project has been saved under another name since).
void FormularWnd::LoescheSicherung() {
    if (sicherung_) {
        std::error_code fehler;
        std::filesystem::remove(*sicherung_, fehler);
    }
    sicherung_.reset();
}

bool FormularWnd::CanClose() {
    if (!projekt_ || !projekt_->IsModified()) {
        return true;
    }
    const platform::Answer antwort = dienste_.messageBox(
        kSpeicherFrage, kKaption, platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (antwort == platform::Answer::Yes) {
        return Speichern() && ProjektGespeichert;
    }
    return antwort == platform::Answer::No;
}

void FormularWnd::CmExit() {
    if (window()) {
        window()->close();
    }
}

} // namespace quastor
