#include "platform/core/encoding.h"
#include "platform/core/project_file_end.h"
#include "platform/core/safe_file.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/formular_wnd.h"

#include <sys/stat.h>

#include <ctime>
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
    if (ProjektGespeichert) {
        SicherungMelden(*pfad);
    }
}

namespace {

// The modification time of the regular file under the name; nothing for anything else (a link, which
// is not followed, a folder) or where nothing stands.
std::optional<timespec> Geaendert(const std::filesystem::path& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return st.st_mtim;
}

bool Spaeter(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// "26.12.2026 um 14:05 Uhr", in local time.
std::string Zeitpunkt(const timespec& zeit) {
    std::tm teile{};
    char text[64] = "";
    if (::localtime_r(&zeit.tv_sec, &teile) != nullptr) {
        std::strftime(text, sizeof text, "%d.%m.%Y um %H:%M Uhr", &teile);
    }
    return text;
}

} // namespace

// A safety copy newer than the file it belongs to is left by a check, preview or send that did not
// end (the program or the machine stopped during the module call): it may hold entries the file
// lacks. The user is told where it lies, of when it is and how to open it; nothing is removed.
void FormularWnd::SicherungMelden(const std::filesystem::path& pfad) {
    const std::filesystem::path sicherung = pfad.string() + "~";
    const std::optional<timespec> kopie = Geaendert(sicherung);
    const std::optional<timespec> datei = Geaendert(pfad);
    if (!kopie || !datei || !Spaeter(*kopie, *datei)) {
        return;
    }
    dienste_.messageBox(
        "Neben der Datei\n" + pfad.string() + "\nliegt eine Sicherungskopie vom " + Zeitpunkt(*kopie) +
            ", die neuer ist als die Datei:\n" + sicherung.string() +
            "\n\nKalventorianum 2000 legt sie vor einer Plausibilitätsprüfung, einer Druckvorschau oder "
            "einem Senden an und entfernt sie danach wieder. Diese stammt von einem Aufruf, der nicht zu "
            "Ende geführt wurde, und kann Eingaben enthalten, die in der Datei fehlen.\n\nUm sie "
            "anzusehen, wählen Sie im Menü \"Datei\" den Befehl \"Öffnen...\" und geben als Dateinamen \"" +
            sicherung.filename().string() +
            "\" ein. Die Sicherungskopie bleibt erhalten, bis Sie sie selbst löschen.",
        kKaption, platform::Buttons::Ok, platform::Icon::Information);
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

namespace {

// Whether anything at all stands under the name (a link, whether or not it leads anywhere, a folder).
bool NameBelegt(const std::filesystem::path& pfad) {
    std::error_code fehler;
    return std::filesystem::symlink_status(pfad, fehler).type() != std::filesystem::file_type::not_found;
}

// Whether the name still leads to the very version of the file of that stamp: not a link, the
// same file with the same content (another file may have been given the number of a removed one).
bool NameFuehrtZu(const std::filesystem::path& pfad, const platform::FileStamp& stempel) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           platform::compareWithVersion(pfad, stempel) == platform::VersionState::Same;
}

} // namespace

std::string FormularWnd::SchreibeSicherung() {
    if (!projekt_->IsModified() || !HatEchtenDateinamen()) {
        return {};
    }
    const std::filesystem::path sicherung = dateiname_ + "~";
    if (NameBelegt(sicherung)) {
        return {}; // not this command's file: it stays, and the command goes on without a copy
    }
    // Nothing may stand there at the rename either: the compare under the folder's lock sees to it.
    const platform::ExpectedTarget nichtsDort{};
    const platform::WriteResult geschrieben = platform::writeFileSafely(
        sicherung, projekt_->DateiInhalt(sicherung), &nichtsDort, platform::TargetName::UsersOwnFileOnly);
    if (geschrieben.failedAt == platform::WriteStep::Compare) {
        return {}; // the name was taken meanwhile
    }
    ProjektGespeichert = geschrieben.ok();
    if (!geschrieben.ok()) {
        return SpeicherFehler(sicherung, geschrieben.message);
    }
    sicherung_ = Sicherung{sicherung, geschrieben.written};
    return {};
}

void FormularWnd::LoescheSicherung() {
    if (sicherung_ && NameFuehrtZu(sicherung_->pfad, sicherung_->stempel)) {
        std::error_code fehler;
        std::filesystem::remove(sicherung_->pfad, fehler);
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
