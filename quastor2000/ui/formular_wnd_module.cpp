#include "platform/core/transfer_file.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/ui/formular_wnd.h"
#include "quastor2000/ui/module_aufruf.h"

#include <QMetaObject>
#include <QWidget>

#include <optional>

// The outside modules from the main window: the transmission module's dialog for the special fields,
// the update-data path, and the check, preview and send commands through the calculation library.
namespace quastor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kZubraFehlt =
    "Die Datei zubra98.dll, ein Bestandteil des Varnek Telemoduls wurde nicht gefunden.";
constexpr const char* kRekonFehlt = "Die Datei rekon2000.dll wurde nicht gefunden.";
constexpr const char* kZubraBeschaedigt = "Die Datei zubra98.dll, ein Bestandteil des Varnek Telemoduls, ist "
                                          "beschädigt und kann nicht geladen werden.";
constexpr const char* kRekonBeschaedigt =
    "Die Datei rekon2000.dll ist beschädigt und kann nicht geladen werden.";
constexpr const char* kPlausiFehler =
    "Es wurden Plausibilitäts-Fehler festgestellt!\nEine Beschreibung finden Sie unterhalb der Menüleiste.";
constexpr const char* kKeinePlausiFehler = "Es wurden keine Plausibilitäts-Fehler festgestellt!";
constexpr const char* kNichtGespeichert =
    "Sie haben Ihre Daten nicht gespeichert!\nMöchten Sie trotzdem fortfahren?";

constexpr const char* kUpdateFrage =
    "Es erfolgt eine Aktualisierung des Programms Kalventorianum 2000.\nDies geschieht mittels Download über "
    "das Internet.";
constexpr const char* kUpdateKaption = "Kalventorianum 2000  - Update -";
constexpr const char* kUpdateAbbruch =
    "ACHTUNG!\nAbbruch des Update!\nMöglicherweise arbeiten Sie nicht mit der "
    "aktuellen Programm-Version.";
constexpr int kAktionUpdate = 9;

constexpr int kModusPlausi = 1;
constexpr int kModusDruckvorschau = 2;
constexpr int kModusSenden = 3;

// Why a module was not called: it is missing, or it is there but damaged (with the loader's reason).
std::string NichtGeladen(const ModulAufruf& aufruf, const char* fehlt, const char* beschaedigt) {
    return aufruf.schaden.empty() ? std::string(fehlt) : std::string(beschaedigt) + "\n" + aufruf.schaden;
}

// The wait cursor over the main window while an outside module works; the module's own windows keep
// theirs. Afterwards the window's cursor follows the mouse again.
class FensterWarteCursor {
public:
    explicit FensterWarteCursor(QWidget* fenster) : fenster_(fenster) { fenster_->setCursor(Qt::WaitCursor); }
    ~FensterWarteCursor() { fenster_->setCursor(Qt::ArrowCursor); }
    FensterWarteCursor(const FensterWarteCursor&) = delete;
    FensterWarteCursor& operator=(const FensterWarteCursor&) = delete;

private:
    QWidget* fenster_;
};

} // namespace

// --- the transmission module's dialog

void FormularWnd::DialogeQZ(int aktion, int ziel) {
    ModulPuffer erster(kDialogPuffer);
    ModulPuffer zweiter(kDialogPuffer);
    ModulPuffer dritter(kDialogPuffer);
    ModulAufruf aufruf;
    {
        FensterWarteCursor warten(viewport());
        aufruf = RufeVarnekDialog(programmverzeichnis_, erster, zweiter, dritter, aktion);
    }
    if (!aufruf.Aufgerufen()) {
        FEHLERTOOL::ZeigeFehler(NichtGeladen(aufruf, kZubraFehlt, kZubraBeschaedigt));
        return;
    }
    const std::optional<int>& code = aufruf.code;
    if (*code == 0) {
        STRUCT_TABLE* form = Formular();
        switch (aktion) {
        case 1:
            SchreibeSteuernummer(*form, {zweiter.FeldText(), erster.FeldText(), dritter.FeldText()});
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            form->SetFeldTextLang(ziel, erster.FeldText());
            break;
        case 9:
            break;
        default:
            FEHLERTOOL::ZeigeFehler("ungültige Aktion im Aufruf DialogeQZ - interner Fehler");
            break;
        }
        projekt_->SetModified(true);
        Invalidiere();
        return;
    }
    if (erster.Leer() && *code != kCodeAbbruch) {
        ModulPuffer fehlertext(kFehlertextPuffer);
        if (!RufeVarnekErrorMessage(programmverzeichnis_, *code, fehlertext).Aufgerufen()) {
            return;
        }
        if (!FEHLERTOOL::ZeigeFehlercode(*code, fehlertext.Text(true))) {
            UpdateDatenPfad(projekt_->IsModified());
        }
        return;
    }
    if (*code == kCodeUpdateDaten) {
        UpdateDatenPfad(projekt_->IsModified());
    } else {
        FEHLERTOOL::ZeigeFehlercode(*code, erster.Text(true));
    }
}

// --- the program update

// The transmission module's update dialog. The module is loaded by its absolute path in the program
// directory; the process's current directory and the user's working directory, where the file
// dialogs start, stay as they are. Nothing is downloaded or run here: the module reports what it has.
void FormularWnd::CmUpdate() {
    if (!projekt_) {
        return;
    }
    if (dienste_.messageBox(kUpdateFrage, kUpdateKaption, platform::Buttons::OkCancel,
                            platform::Icon::Information) != platform::Answer::Ok) {
        dienste_.messageBox(kUpdateAbbruch, kKaption, platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    DialogeQZ(kAktionUpdate, 1);
}

// --- the update-data path

// Update data were received: the user saves or drops the entries, then the window closes. The
// close is requested for after the running command, which may still use the window and the project.
// Backing out of the question (Esc, the title bar's close) drops nothing: the project stays
// modified, so that the closing asks its own save question and may still be cancelled there.
void FormularWnd::UpdateDatenPfad(bool geaendert) {
    if (!geaendert) {
        if (dialoge_) {
            dialoge_->UpdateHinweis();
        }
        SchliessenAnfordern();
        return;
    }
    switch (dialoge_ ? dialoge_->UpdateMitEingaben() : UpdateWahl::OhneSpeichern) {
    case UpdateWahl::OhneSpeichern:
        projekt_->SetModified(false);
        break;
    case UpdateWahl::Abgebrochen:
        projekt_->SetModified(true); // closing asks its own save question
        break;
    case UpdateWahl::Speichern:
        UpdateEingabenSpeichern();
        break;
    }
    SchliessenAnfordern();
}

// Speichern unter until the entries are saved or the user goes on without them; then the project
// stays modified, and closing asks its own save question.
void FormularWnd::UpdateEingabenSpeichern() {
    bool gespeichert = SpeichernUnter() && ProjektGespeichert;
    while (!gespeichert) {
        if (dienste_.messageBox(kNichtGespeichert, "Kalventorianum2000", platform::Buttons::YesNo,
                                platform::Icon::Question) == platform::Answer::Yes) {
            projekt_->SetModified(true);
            return;
        }
        gespeichert = SpeichernUnter() && ProjektGespeichert;
    }
}

void FormularWnd::SchliessenAnfordern() {
    QWidget* fenster = window();
    QMetaObject::invokeMethod(
        fenster, [fenster] { fenster->close(); }, Qt::QueuedConnection);
}

// --- check, preview and send

void FormularWnd::CmPlausi() {
    ModulBefehl(kModusPlausi);
}

void FormularWnd::CmDruckvorschau() {
    ModulBefehl(kModusDruckvorschau);
}

void FormularWnd::CmSenden() {
    ModulBefehl(kModusSenden);
}

// "pit.vox" could not be claimed or written: no module was called.
void FormularWnd::UebergabeFehler(const std::filesystem::path& datei, const std::string& grund) {
    dienste_.messageBox(platform::transferFileNotWrittenMessage(datei, grund), kKaption,
                        platform::Buttons::Ok, platform::Icon::Warning);
    CaretZurueck();
}

// The caret back where it stood.
void FormularWnd::CaretZurueck() {
    ErzeugeCaret();
    ZeigeCaret();
}

// Once the call is over, before anything of the command is shown: the modified flag as before, the
// safety copy of this command gone, the working directory again that of the settings file.
void FormularWnd::NachModulBefehl(bool warGeaendert) {
    if (warGeaendert) {
        projekt_->SetModified(true);
    }
    LoescheSicherung();
    const std::string verzeichnis = GetIniVerzeichnis();
    projekt_->SetVerzeichnis(verzeichnis);
    startVerzeichnis_ = verzeichnis;
    emit ZustandGeaendert();
}

// "pit.vox" is claimed right before the call and held only for it: the settings file, the safety
// copy of a changed project and "pit.vox" are written, rekon2000 is called, and the end of the
// claim removes "pit.vox" again; nothing is shown meanwhile. A run told to wait (another run holds
// "pit.vox") writes nothing, not even the safety copy, which another run on the same file may be
// relying on.
FormularWnd::ModulUebergabe FormularWnd::Uebergeben(int modus, const std::filesystem::path& datei,
                                                    ModulPuffer& ergebnis) {
    FensterWarteCursor warten(viewport());
    ZerstoereCaret();
    Invalidiere();
    ModulUebergabe uebergabe;
    uebergabe.ausgang = platform::callWithTransferFile(
        datei,
        [&] {
            projekt_->SchreibeIni();
            uebergabe.sicherungsFehler = SchreibeSicherung();
        },
        [&] { return projekt_->KlartextInhalt(datei); },
        // The modules are found by their absolute path; the process's current directory and the
        // user's working directory stay.
        [&] { uebergabe.aufruf = RufeRekon2000(programmverzeichnis_, modus, datei, ergebnis); });
    return uebergabe;
}

void FormularWnd::ModulBefehl(int modus) {
    if (!projekt_) {
        return;
    }
    if (modus == kModusSenden && !(dialoge_ && dialoge_->SendenBestaetigen())) {
        return;
    }
    const fs::path datei = platform::transferFile();
    ModulPuffer ergebnis(kErgebnisPuffer);
    bool warGeaendert = false;
    ModulUebergabe uebergabe;
    {
        // The declaration brought up to date once for the whole command: the own check, the
        // safety copy and "pit.vox" all see that state. A result it changes leaves the project
        // changed.
        const Project::Schreibstand stand(*projekt_);
        bool eigeneFehler = false;
        {
            FensterWarteCursor warten(viewport());
            FehleranzeigeSchliessen();
            ZerstoereCaret();
            Invalidiere();
            eigeneFehler = PlausiProjekt();
        }
        if (eigeneFehler) { // in the error bar now; nothing was written
            dienste_.messageBox(kPlausiFehler, kKaption, platform::Buttons::Ok, platform::Icon::Warning);
            return;
        }
        if (!VorAktionSpeichern()) {
            return;
        }
        warGeaendert = projekt_->IsModified();
        uebergabe = Uebergeben(modus, datei, ergebnis);
    }
    if (uebergabe.ausgang.step == platform::TransferOutcome::InUse) {
        dienste_.messageBox(platform::kTransferFileInUseMessage, kKaption, platform::Buttons::Ok,
                            platform::Icon::Information);
        CaretZurueck();
        return;
    }
    if (uebergabe.ausgang.step == platform::TransferOutcome::NotClaimed) {
        UebergabeFehler(datei, uebergabe.ausgang.message);
        return;
    }
    NachModulBefehl(warGeaendert);
    if (!uebergabe.sicherungsFehler.empty()) {
        dienste_.messageBox(uebergabe.sicherungsFehler, kKaption, platform::Buttons::Ok,
                            platform::Icon::Warning);
    }
    if (uebergabe.ausgang.step == platform::TransferOutcome::NotWritten) {
        UebergabeFehler(datei, uebergabe.ausgang.message);
        return;
    }
    if (!uebergabe.aufruf.Aufgerufen()) {
        FEHLERTOOL::ZeigeFehler(NichtGeladen(uebergabe.aufruf, kRekonFehlt, kRekonBeschaedigt));
        CaretZurueck();
        return;
    }
    ModulErgebnis(*uebergabe.aufruf.code, ergebnis, modus, warGeaendert);
}

void FormularWnd::ModulErgebnis(int code, ModulPuffer& ergebnis, int modus, bool warGeaendert) {
    if (code == 0) {
        if (modus == kModusPlausi) {
            dienste_.messageBox(kKeinePlausiFehler, kKaption, platform::Buttons::Ok,
                                platform::Icon::Information);
        }
        ErzeugeCaret();
        const STRUCT_TABLE* form = Formular();
        QPoint caret;
        if (form && form->AktuellesFeld > 0) {
            NaechstesFeld(form->AktuellesFeld - 1, caret);
        } else {
            CaretInErstesFeld();
        }
        Invalidiere();
        return;
    }
    if (code == kCodeSteuernummer || code == kCodeFehlerliste || code == kCodeZuVieleFehler) {
        dienste_.messageBox(kPlausiFehler, kKaption, platform::Buttons::Ok, platform::Icon::Warning);
        FEHLERTOOL::ZumMantelbogen();
        ScrolleZuPunkt(FehlerPunkt.x, FehlerPunkt.y);
        while (ZoomWerte.ZoomX < 1000) {
            CmZoomOut();
        }
        ZeigeFehlerliste(code, ergebnis.Text());
        return;
    }
    ModulPuffer fehlertext(kFehlertextPuffer);
    if (const ModulAufruf aufruf = RufeVarnekErrorMessage(programmverzeichnis_, code, fehlertext);
        !aufruf.Aufgerufen()) {
        FEHLERTOOL::ZeigeFehler(NichtGeladen(aufruf, kZubraFehlt, kZubraBeschaedigt));
    }
    const bool weiter = FEHLERTOOL::ZeigeFehlercode(code, fehlertext.Text(true));
    if (modus == kModusSenden && !weiter) {
        UpdateDatenPfad(warGeaendert);
        return;
    }
    CaretZurueck();
}

} // namespace quastor
