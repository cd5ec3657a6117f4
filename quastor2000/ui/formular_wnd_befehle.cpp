#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/feld_zugang.h"
#include "quastor2000/ui/formular_wnd.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace quastor {

namespace {

// First input field of the first and the second page by form kind (0: the given index).
constexpr std::array<std::array<int, 2>, kAnzahlFormularArten> kErsteFelder = {{
    {6, 42}, // ESt 1 A
    {12, 55},
    {12, 55}, // AUS
    {6, 0},   // FW
    {5, 0},   // GSE
    {4, 0},   // KAP
    {3, 0},   // Kinder
    {3, 0},
    {3, 0}, // N
    {6, 0},
    {6, 0}, // SO
    {5, 0}, // V
    {4, 0}, // VA
    {6, 0},
    {6, 0}, // VL
}};

// The password decides how the project file is written: a new one is a change of the project
// that the next save writes. The same password again changes nothing.
void PasswortAenderungMerken(Project* projekt, bool geaendert) {
    if (projekt && geaendert) {
        projekt->SetModified(true);
    }
}

} // namespace

// --- the command gate and the response table

void FormularWnd::EvCommand(int id) {
    if (!projekt_) {
        return;
    }
    if (IstGesperrterBefehl(id)) {
        const QPoint o = GetSeitenOffset();
        if (!Plausi(kPruefeFeld, kKeinZielfeld, o.x(), o.y())) {
            return;
        }
        if (projekt_->SelectFormularByKommando(id)) {
            FormularWechselAbschliessen();
            return;
        }
    }
    FuehreAus(id);
}

void FormularWnd::FormularWechselAbschliessen() {
    CmStammdatenSammeln();
    CmStammdatenUebernehmen();
    ZeigeCaret();
    CaretInErstesFeld();
    ScrolleZuPunkt(0, 0);
    Invalidiere();
}

void FormularWnd::FuehreAus(int id) {
    switch (id) {
    case befehl::Neu:
        CmFileNew();
        break;
    case befehl::Oeffnen:
        CmFileOpen();
        break;
    case befehl::Speichern:
        CmFileSave();
        break;
    case befehl::SpeichernUnter:
        CmFileSaveAs();
        break;
    case befehl::Beenden:
        CmExit();
        break;
    case befehl::Rueckgaengig:
        CmEditUndo();
        break;
    case befehl::Ausschneiden:
        CmEditCut();
        break;
    case befehl::Kopieren:
        CmEditCopy();
        break;
    case befehl::Einfuegen:
        CmEditPaste();
        break;
    case befehl::Loeschen:
        CmEditDelete();
        break;
    case befehl::FeldHilfe:
        CmFeldHilfe();
        break;
    case befehl::HilfeAnleitung:
        CmHilfeAnleitung();
        break;
    case befehl::HilfeBedienung:
        CmHilfeBedienung();
        break;
    case befehl::HilfeWindows:
        CmHilfeWindows();
        break;
    case befehl::FormularAuswahl:
        CmFormularAuswahl();
        break;
    case befehl::VorherigesFormular:
        CmVorherigesFormular();
        break;
    case befehl::NaechstesFormular:
        CmNaechstesFormular();
        break;
    case befehl::VorherigeSeite:
        CmVorherigeSeite();
        break;
    case befehl::NaechsteSeite:
        CmNaechsteSeite();
        break;
    case befehl::ZoomIn:
        CmZoomIn();
        break;
    case befehl::ZoomOut:
        CmZoomOut();
        break;
    case befehl::Plausi:
        CmPlausi();
        break;
    case befehl::Druckvorschau:
        CmDruckvorschau();
        break;
    case befehl::Senden:
        CmSenden();
        break;
    case befehl::NaechsterFehler:
        if (IstAktiv(id)) {
            CmNaechsterFehler();
        }
        break;
    case befehl::VorherigerFehler:
        if (IstAktiv(id)) {
            CmVorherigerFehler();
        }
        break;
    case befehl::FehleranzeigeSchliessen:
        FehleranzeigeSchliessen();
        break;
    case befehl::Startdialog:
        CmStartdialog();
        break;
    case befehl::Passworteingabe:
        CmPassworteingabe();
        break;
    case befehl::Passwortloeschen:
        if (IstAktiv(id)) {
            CmPasswortloeschen();
        }
        break;
    case befehl::Info:
        CmInfo();
        break;
    case befehl::LeereFelder:
        CmLeereFelder();
        break;
    case befehl::VorherigesFeld:
        CmVorherigesFeld();
        break;
    case befehl::StammdatenSammeln:
        CmStammdatenSammeln();
        break;
    case befehl::StammdatenUebernehmen:
        CmStammdatenUebernehmen();
        break;
    case befehl::StammdatenAusDatei:
        CmStammdatenAusDatei();
        break;
    case befehl::Update:
        CmUpdate();
        break;
    default:
        break;
    }
    emit ZustandGeaendert();
}

bool FormularWnd::IstAktiv(int id) const {
    if (Project::IsFormularKommando(id)) {
        return true;
    }
    const BefehlsEintrag* e = FindeBefehl(id);
    if (!e) {
        return false;
    }
    switch (e->freigabe) {
    case Freigabe::Immer:
        return true;
    case Freigabe::ProjektGeaendert:
        return projekt_ && projekt_->IsModified();
    case Freigabe::Bearbeiten:
        return BearbeitenAktiv(id);
    case Freigabe::VorherigerFehler:
        return VorherigerFehlerMoeglich;
    case Freigabe::NaechsterFehler:
        return NaechsterFehlerMoeglich;
    case Freigabe::FehleranzeigeOffen:
        return FehleranzeigeOffen;
    case Freigabe::PasswortGesetzt:
        return !AktuellesPasswort.empty();
    }
    return false;
}

// --- forms and pages

int FormularWnd::ErstesFeld(int n) const {
    const STRUCT_TABLE* form = Formular();
    if (!form || form->Art < 0 || form->Art >= kAnzahlFormularArten || form->AktuelleSeite > 1 ||
        form->AktuelleSeite < 0) {
        return n;
    }
    const int erstes =
        kErsteFelder[static_cast<std::size_t>(form->Art)][static_cast<std::size_t>(form->AktuelleSeite)];
    return erstes != 0 ? erstes : n;
}

void FormularWnd::CaretInErstesFeld() {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return;
    }
    QPoint caret;
    VorherigesFeld(ErstesFeld(form->GetErstesFeldDerSeite()) + 1, caret);
}

void FormularWnd::CmVorherigesFormular() {
    if (CaretAktiv) {
        VersteckeCaret();
    }
    projekt_->PrevFormular();
    CmStammdatenUebernehmen();
    ZeigeCaret();
    CaretInErstesFeld();
    Invalidiere();
    ScrolleZuPunkt(0, 0);
}

void FormularWnd::CmNaechstesFormular() {
    if (CaretAktiv) {
        VersteckeCaret();
    }
    projekt_->NextFormular();
    CmStammdatenUebernehmen();
    ZeigeCaret();
    CaretInErstesFeld();
    Invalidiere();
    ScrolleZuPunkt(0, 0);
}

void FormularWnd::CmVorherigeSeite() {
    if (CaretAktiv) {
        VersteckeCaret();
    }
    projekt_->PrevSeite();
    ZeigeCaret();
    CaretInErstesFeld();
    ScrolleZuPunkt(0, 0);
    Invalidiere();
}

void FormularWnd::CmNaechsteSeite() {
    if (CaretAktiv) {
        VersteckeCaret();
    }
    projekt_->NextSeite();
    ZeigeCaret();
    CaretInErstesFeld();
    ScrolleZuPunkt(0, 0);
    Invalidiere();
}

// Every move into a field (a key, a page or form change, a dialog, an error, an undo) ends here:
// the field is entered anew with the caret at the end of its text. The End key that puts it there
// ends a selection on the field itself, also when it is the field that was double-clicked; the end
// of the action (`NachAktion`) lets go of every other selection and of the mark.
void FormularWnd::FeldBetreten(int k, QPoint& caret) {
    Formular()->AktuellesFeld = k;
    caret = FeldanfangsCaret(k);
    FeldEingabe(k, 35, feld::kCursorTaste, caret);
    SetzeCaretPos(caret);
    ZeigeCaret();
}

// Field k becomes current with the caret at the start of its text: the end of the form reached.
void FormularWnd::AmFeldanfangBetreten(int k, QPoint& caret) {
    Formular()->AktuellesFeld = k;
    caret = FeldanfangsCaret(k);
    ZeigeCaretAn(caret);
}

// The caret's top-left corner at the start of field k, in window pixels.
QPoint FormularWnd::FeldanfangsCaret(int k) const {
    return feld::FeldPunkt(*Formular(), k) - GetSeitenOffset() - QPoint(0, kCaretHoehe);
}

// Puts the caret there and shows it, unless no field is current (a click on a field that takes
// no typing left none): the caret then stays hidden, also after a dialog.
void FormularWnd::ZeigeCaretAn(QPoint punkt) {
    SetzeCaretPos(punkt);
    const STRUCT_TABLE* form = Formular();
    if (form && form->Feld(form->AktuellesFeld)) {
        ZeigeCaret();
    }
}

bool FormularWnd::NaechstesFeld(int n, QPoint& caret) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return false;
    }
    if (form->IsLetztesFeld(n)) {
        dienste_.messageBox("Ende des Formulars erreicht.", form->Name);
        int k = n;
        // Back to the nearest field without a hint, never below the first field.
        while (k > 1 && !form->GetFeldHinweis(k).empty()) {
            --k;
        }
        AmFeldanfangBetreten(k, caret);
        return true;
    }
    if (form->IsLetztesFeldDerSeite(n)) {
        CmNaechsteSeite();
        verticalScrollBar()->setValue(0);
    }
    if ((*projekt_->Optionen)[Option::AutoBerechnen] != 0) {
        form->AutoBerechnen();
        viewport()->update();
    }
    const int k = n + 1;
    FeldBetreten(k, caret);
    return form->HatFeldPlatz(k);
}

bool FormularWnd::VorherigesFeld(int n, QPoint& caret) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return false;
    }
    if (n <= 1) {
        dienste_.messageBox(kAnfangDesFormulars, form->Name);
        AmFeldanfangBetreten(ErstesFeld(1), caret);
        return true;
    }
    if (form->IsErstesFeldDerSeite(n)) {
        CmVorherigeSeite();
        verticalScrollBar()->setValue(bereichX_);
    }
    if ((*projekt_->Optionen)[Option::AutoBerechnen] != 0) {
        form->AutoBerechnen();
        viewport()->update();
    }
    const int k = n - 1;
    FeldBetreten(k, caret);
    return form->HatFeldPlatz(k);
}

// --- the forms menu

void FormularWnd::EntferneFormularMenue() {
    if (!formularMenue_) {
        return;
    }
    const QList<QAction*> aktionen = formularMenue_->actions();
    for (qsizetype i = kFormularMenueKopf; i < aktionen.size(); ++i) {
        formularMenue_->removeAction(aktionen[i]);
        delete aktionen[i];
    }
}

void FormularWnd::BaueFormularMenue() {
    if (!formularMenue_ || !projekt_) {
        return;
    }
    for (STRUCT_TABLE* form : projekt_->Formulare()) {
        QString text = QString::fromUtf8(form->Name.c_str());
        if (form->Exemplar > 0) {
            text += QStringLiteral(":%1").arg(form->Exemplar + 1);
        }
        const int id = Project::GetFormularKommando(form->Art, form->Exemplar, 0);
        QAction* aktion = formularMenue_->addAction(text);
        aktion->setData(id);
        connect(aktion, &QAction::triggered, this, [this, id] { EvCommand(id); });
    }
}

// --- dialog commands

// The choice of the dialog's check box is written as the dialog closes, before the action it
// chose: opening a project reads the settings file again.
void FormularWnd::CmStartdialog() {
    if (!dialoge_) {
        return;
    }
    const int vorher = StartdialogAus;
    dialoge_->Start();
    if (StartdialogAus != vorher) {
        Project::SchreibeStartdialog();
    }
    switch (StartAktion) {
    case 1:
        EvCommand(befehl::Update);
        break;
    case 2:
        CmHilfeBedienung();
        break;
    case 3:
        CmHilfeAnleitung();
        break;
    case 4:
        CmFileOpen();
        break;
    default:
        break;
    }
}

void FormularWnd::CmInfo() {
    if (dialoge_) {
        dialoge_->Info();
    }
}

void FormularWnd::CmPassworteingabe() {
    const QPoint pos = CaretPos();
    ZerstoereCaret();
    const std::string vorher = AktuellesPasswort;
    if (dialoge_) {
        dialoge_->Passwort();
    }
    PasswortAenderungMerken(projekt_.get(), AktuellesPasswort != vorher);
    ErzeugeCaret();
    ZeigeCaretAn(pos);
    emit ZustandGeaendert();
}

void FormularWnd::CmPasswortloeschen() {
    if (dienste_.messageBox("Passwort löschen?", kKaption, platform::Buttons::OkCancel,
                            platform::Icon::Question) != platform::Answer::Ok) {
        return;
    }
    const bool warGesetzt = !AktuellesPasswort.empty();
    AktuellesPasswort.assign(AktuellesPasswort.size(), '\0');
    AktuellesPasswort.clear();
    PasswortAenderungMerken(projekt_.get(), warGesetzt);
    dienste_.messageBox("Das Passwort wurde gelöscht!", kKaption, platform::Buttons::Ok,
                        platform::Icon::Information);
    emit ZustandGeaendert();
}

void FormularWnd::CmStammdatenSammeln() {
    if (projekt_ && projekt_->Kopf) {
        projekt_->Kopf->SichereStammdaten();
    }
}

void FormularWnd::CmStammdatenUebernehmen() {
    if (STRUCT_TABLE* form = Formular()) {
        form->FuelleKopfdaten();
    }
    Invalidiere();
}

} // namespace quastor
