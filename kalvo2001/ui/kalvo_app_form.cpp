// The main window: its objects, its layout, program start and end, page display and zoom.
#include "kalvo2001/ui/kalvo_app_form.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/dialoge/befehle.h"
#include "kalvo2001/ui/dialoge/formular_auswahl_dialog.h"
#include "kalvo2001/ui/dialoge/formular_uebersicht.h"
#include "kalvo2001/ui/dialoge/qt_befehls_dialoge.h"
#include "kalvo2001/ui/fehler_panel.h"
#include "kalvo2001/ui/ini_datei.h"
#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"
#include "kalvo2001/ui/programmstart.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "kalvo2001/ui/seitenformular.h"
#include "platform/core/directories.h"
#include "platform/qt/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kalvo {

TKalvoAppForm* KalvoAppForm = nullptr;

namespace {

constexpr int kReiterAnzahl = 4;
constexpr int kZoomGrenzeGross = 300;
constexpr int kZoomGrenzeKlein = 40;
constexpr int kSeitenbreiteAbzug = 16;

QTreeWidget* Baum(const char* name) {
    auto* baum = new UebersichtBaum;
    baum->setObjectName(QString::fromLatin1(name));
    baum->setContextMenuPolicy(Qt::CustomContextMenu);
    return baum;
}

} // namespace

// --- Tab bar with the page gate -------------------------------------------------------------

void ReiterLeiste::mousePressEvent(QMouseEvent* ereignis) {
    const int index = tabAt(ereignis->position().toPoint());
    if (index >= 0 && index != currentIndex() && wechselErlaubt && !wechselErlaubt()) {
        ereignis->accept();
        return;
    }
    QTabBar::mousePressEvent(ereignis);
}

void ReiterLeiste::keyPressEvent(QKeyEvent* ereignis) {
    const bool wechsel = ereignis->key() == Qt::Key_Left || ereignis->key() == Qt::Key_Right ||
                         ereignis->key() == Qt::Key_Home || ereignis->key() == Qt::Key_End;
    if (wechsel && wechselErlaubt && !wechselErlaubt()) {
        ereignis->accept();
        return;
    }
    QTabBar::keyPressEvent(ereignis);
}

void ReiterLeiste::wheelEvent(QWheelEvent* ereignis) {
    // The wheel scrolls the page, it does not leave it.
    ereignis->accept();
}

Seitenreiter::Seitenreiter(QWidget* parent) : QTabWidget(parent), leiste_(new ReiterLeiste(this)) {
    setTabBar(leiste_);
}

void Seitenreiter::keyPressEvent(QKeyEvent* ereignis) {
    const bool wechsel = (ereignis->modifiers() & Qt::ControlModifier) &&
                         (ereignis->key() == Qt::Key_Tab || ereignis->key() == Qt::Key_Backtab ||
                          ereignis->key() == Qt::Key_PageUp || ereignis->key() == Qt::Key_PageDown);
    if (wechsel && leiste_->wechselErlaubt && !leiste_->wechselErlaubt()) {
        ereignis->accept();
        return;
    }
    QTabWidget::keyPressEvent(ereignis);
}

// --- Creation and end -----------------------------------------------------------------------

TKalvoAppForm::TKalvoAppForm(platform::Services& dienste, const Einstiegspunkte& module,
                             const QStringList& argumente, QWidget* parent)
    : QMainWindow(parent), dienste_(dienste), module_(module) {
    KalvoAppForm = this;
    setObjectName(QStringLiteral("KalvoAppForm"));
    setWindowTitle(QStringLiteral("Kalventorianum 2001"));
    OberflaecheAufbauen();
    FormCreate(argumente);
}

TKalvoAppForm::~TKalvoAppForm() {
    FormDestroy();
    if (KalvoAppForm == this) {
        KalvoAppForm = nullptr;
    }
}

void TKalvoAppForm::FormCreate(const QStringList& argumente) {
    pDefine = std::make_unique<Define>();
    pProjekt = std::make_unique<Projekt>(*pDefine, *this);
    pFehlerAnzeige = std::make_unique<FehlerAnzeige>(*this);
    pOpenSave = std::make_unique<OpenSave>(*pProjekt);
    pSchnittstelle = std::make_unique<Schnittstelle>(*this, *this, module_);
    pBerechnung = std::make_unique<Berechnung>(*pProjekt, *this);
    pPlausi = std::make_unique<TKalvoPlausi>(*this);
    pIniDatei = std::make_unique<TIniDatei>();

    asPasswort.clear();

    FormularWechsel(kMantelbogen, 0, 0);
    FormularUebersichtAktualisieren();
    // The keyboard starts on the first page's first field, not in the overview tree.
    FokusZurGezeigtenSeite(nullptr);

    bPlausiAktiv = true;
    bFeldFehler = false;
    iZoomModus = 0;
    Zoom();

    QAction* actSignSenden = leisten_[aktion::actSignSenden];
    actSignSenden->setVisible(false);
    bFTasten = false;
    for (const QString& argument : argumente) {
        const QString klein = argument.toLower();
        if (klein == QLatin1String("sign")) {
            actSignSenden->setVisible(true);
        } else if (klein == QLatin1String("ftasten")) {
            bFTasten = true;
        }
    }

    // The program directory is the directory of the running executable; the help lies beside it.
    asProgrammverzeichnis = platform::programDirectory();
    asHilfedatei = (asProgrammverzeichnis / "KALVO2001.html").string();
}

void TKalvoAppForm::FokusEntfernen() {
    QWidget* fokus = focusWidget();
    if (fokus == nullptr) {
        return;
    }
    // Taking the focus off the field being left stores it (with its check). While another window
    // is the active one (the help, say, when the window is closed from its frame) the field gets no
    // leave, so it is stored here.
    if (!fokus->hasFocus()) {
        AktivesFeldSpeichernErgebnis();
    }
    fokus->clearFocus();
}

GezeigteSeitePosition TKalvoAppForm::GezeigteSeite() const {
    if (TKalvoFormular* container = AktiverContainer()) {
        return {container->GetFormularPage(), container->GetExemplarNum(), container->FormularSeite()};
    }
    return {};
}

// A close the user cancels (at the save question, or at a question or the file dialog of the save)
// leaves the window as it was: the focus goes back to the shown page.
void TKalvoAppForm::closeEvent(QCloseEvent* ereignis) {
    const QPointer<QWidget> vorher = focusWidget();
    if (geschlossen_ || FormClose()) {
        geschlossen_ = true;
        ereignis->accept();
    } else {
        ereignis->ignore();
        FokusZurGezeigtenSeite(vorher);
    }
}

bool TKalvoAppForm::FormClose() {
    FokusEntfernen();
    pIniDatei->Schreiben();
    if (pProjekt->GetGespeichert()) {
        return true;
    }
    switch (dienste_.messageBox("Wollen Sie das aktuelle Projekt speichern?", kProgrammTitel,
                                platform::Buttons::YesNoCancel, platform::Icon::Question)) {
    case platform::Answer::Yes:
        FileSaveExecute();
        return pProjekt->GetGespeichert();
    case platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void TKalvoAppForm::FormDestroy() {
    // The page forms go quiet first: their fields must not reach the window's objects any more.
    // Those objects go after this, in the reverse order of their creation (see the members).
    for (auto& [schluessel, formular] : seitenformulare_) {
        if (formular) {
            formular->disconnect(this);
            for (QWidget* komponente : formular->Container()->Komponenten()) {
                komponente->disconnect(this);
            }
        }
    }
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        for (QWidget* komponente : container->Komponenten()) {
            komponente->disconnect(this);
        }
    }
    // The overview trees' popups call the window (the overview takes back its own handlers).
    for (QTreeWidget* baum : {trvFormularAuswahl, trvFormularWeitere}) {
        baum->disconnect(this);
    }
    qApp->removeEventFilter(this);
    // The edit commands follow the focus and the clipboard of the whole application.
    qApp->disconnect(this);
    QApplication::clipboard()->disconnect(this);
    QObject::disconnect(auswahlVerbindung_);
}

bool TKalvoAppForm::HilfeZeigen(const std::string& thema) {
    return dialoge_->Hilfe().show(kHilfeDatei, thema);
}

bool TKalvoAppForm::FileSaveExecute() {
    return befehle_->FileSaveExecute();
}

void TKalvoAppForm::FormularAuswahlAufrufen() {
    actFormularAuswahlDialogExecute();
}

void TKalvoAppForm::FormularUebersichtAktualisieren() {
    if (uebersicht_ && pProjekt) {
        uebersicht_->Aktualisieren();
    }
}

void TKalvoAppForm::UpdateDialogZeigen() {
    dialoge_->UpdateDialogZeigen();
}

// --- Commands of the view and the form overview ------------------------------------------------

void TKalvoAppForm::actSymbolleisteAnzWechselExecute() {
    const bool zeigen = leisten_.symbolleiste->isHidden();
    leisten_.symbolleiste->setVisible(zeigen);
    leisten_[aktion::actSymbolleisteAnzWechsel]->setChecked(zeigen);
}

void TKalvoAppForm::FormularUebersichtAnzWechselExecute() {
    const bool zeigen = panFormularUebersicht->isHidden();
    panFormularUebersicht->setVisible(zeigen);
    leisten_[aktion::FormularUebersichtAnzWechsel]->setChecked(zeigen);
    Zoom();
}

bool TKalvoAppForm::FormularUebersichtSichtbar() const {
    return !panFormularUebersicht->isHidden();
}

// However the dialog was opened, the Anlage boxes of Mantelbogen page 1 then follow the forms it
// left, and the overview shows what that made of the Mantelbogen's entries. The focus goes back
// to the page the user works on.
void TKalvoAppForm::miFormularauswahlClick() {
    MitFokusZurSeite([this] {
        {
            TdlgFormularAuswahl dialog(*this, *this, this);
            dialog.exec();
        }
        pBerechnung->Berechne(kMantelbogen, 0, 1);
        FormularUebersichtAktualisieren();
    });
}

// The item selects the exemplar's node in the overview, whose change handler shows its page; the
// keyboard stays with the page, not with the tree, so that typing goes into a field.
void TKalvoAppForm::miFormularDynamischClick(const std::string& name) {
    MitFokusZurSeite([this, &name] { uebersicht_->MenueGewaehlt(name); });
}

// A command after which the focus would stand nowhere or in the overview tree (the page it was on
// rebuilt, or the fields left for a question or a file dialog) gives it back to the shown page.
void TKalvoAppForm::MitFokusZurSeite(const std::function<void()>& befehl) {
    const QPointer<QWidget> vorher = focusWidget();
    befehl();
    FokusZurGezeigtenSeite(vorher);
}

// To the field of the shown page that had the focus, else to the first field Tab reaches there.
// The window takes it when it is active again, as it gives back the focus of a field the user left
// for another window: no field is entered anew, so no field's dialog opens.
void TKalvoAppForm::FokusZurGezeigtenSeite(QWidget* vorher) {
    TKalvoFormular* container = AktiverContainer();
    if (container == nullptr) {
        return;
    }
    QWidget* ziel =
        vorher != nullptr && ContainerVon(vorher) == container ? vorher : container->ErstesFeldInTabFolge();
    FeldFokussieren(ziel, Qt::ActiveWindowFocusReason);
}

void TKalvoAppForm::actFormularAuswahlDialogExecute() {
    miFormularauswahlClick();
}

void TKalvoAppForm::mitStartDialogAnzeigenClick() {
    StartdialogFlag() = StartdialogFlag() == 1 ? 0 : 1;
    leisten_.mitStartDialogAnzeigen->setChecked(StartdialogFlag() == 1);
}

void TKalvoAppForm::Ansicht1Click() {
    leisten_.mitStartDialogAnzeigen->setChecked(StartdialogFlag() == 1);
}

void TKalvoAppForm::ExtrasClick() {
    leisten_[aktion::actPasswortloeschen]->setEnabled(befehle_->PasswortLoeschenMoeglich());
}

// --- Layout -----------------------------------------------------------------------------------

void TKalvoAppForm::OberflaecheAufbauen() {
    pctFormulare = new Seitenreiter;
    pctFormulare->setObjectName(QStringLiteral("pctFormulare"));
    pctFormulare->setDocumentMode(true);
    for (int i = 0; i < kReiterAnzahl; ++i) {
        auto* reiter = new QWidget;
        reiter->setObjectName(QStringLiteral("tbsSeite%1").arg(i + 1));
        auto* anordnung = new QVBoxLayout(reiter);
        anordnung->setContentsMargins(0, 0, 0, 0);
        pctFormulare->addTab(reiter, QStringLiteral("Seite %1").arg(i + 1));
        tbsSeiten.push_back(reiter);
    }
    pctFormulare->Leiste()->wechselErlaubt = [this] { return ReiterWechselErlaubt(); };
    connect(pctFormulare, &QTabWidget::currentChanged, this, &TKalvoAppForm::ReiterGewechselt);
    for (QWidget* reiter : tbsSeiten) {
        reiter->installEventFilter(this);
    }

    MenuesAufbauen();

    Splitter2 = new QSplitter(Qt::Vertical);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->addWidget(pctFormulare);
    Splitter2->addWidget(FehlerPanelAufbauen());
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setChildrenCollapsible(false);

    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(FormularUebersichtAufbauen());
    Splitter1->addWidget(Splitter2);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({200, 1000});
    setCentralWidget(Splitter1);

    fehlerPanel_ = std::make_unique<FehlerPanel>(FehlerPanel::Teile{
        panHinweisAnzeige, Splitter2, mitBearbHinw, livHinweisAnzeige, pctFormulare, this});
    uebersicht_ = std::make_unique<FormularUebersicht>(*this, *this, trvFormularAuswahl, trvFormularWeitere,
                                                       FormularUebersicht::Ort::Hauptfenster);
    uebersicht_->SetMenue(
        leisten_.formularMenue, [this] { miFormularauswahlClick(); },
        [this](const std::string& name) { miFormularDynamischClick(name); });
    UebersichtVerbinden();
    qApp->installEventFilter(this);
    resize(1200, 860);
}

void TKalvoAppForm::MenuesAufbauen() {
    dialoge_ = std::make_unique<QtBefehlsDialoge>(dienste_, this);
    befehle_ = std::make_unique<Befehle>(*this, *this, *dialoge_);
    leisten_ = BefehlsleistenAufbauen(*this);
    mitBearbHinw = leisten_.mitBearbHinw;
    mitBearbHinw->setCheckable(true);

    const std::pair<std::string_view, void (TKalvoAppForm::*)()> eigene[] = {
        {aktion::FileExit1, &TKalvoAppForm::Schliessen},
        {aktion::EditCut1, &TKalvoAppForm::EditCut1Execute},
        {aktion::EditCopy1, &TKalvoAppForm::EditCopy1Execute},
        {aktion::EditPaste1, &TKalvoAppForm::EditPaste1Execute},
        {aktion::ZoomIn, &TKalvoAppForm::ZoomInExecute},
        {aktion::ZoomOut, &TKalvoAppForm::ZoomOutExecute},
        {aktion::ZoomSeitenbreite, &TKalvoAppForm::ZoomSeitenbreiteExecute},
        {aktion::ZoomSeitenhoehe, &TKalvoAppForm::ZoomSeitenhoeheExecute},
        {aktion::actSymbolleisteAnzWechsel, &TKalvoAppForm::actSymbolleisteAnzWechselExecute},
        {aktion::FormularUebersichtAnzWechsel, &TKalvoAppForm::FormularUebersichtAnzWechselExecute},
        {aktion::FormularUebersichtAusblenden, &TKalvoAppForm::FormularUebersichtAnzWechselExecute},
        {aktion::actFormularAuswahlDialog, &TKalvoAppForm::actFormularAuswahlDialogExecute},
        {aktion::ToolButton22, &TKalvoAppForm::ToolButton22Click},
    };
    for (const auto& [name, handler] : eigene) {
        QAction* aktion = leisten_[name];
        connect(aktion, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
    // New, Open and the take-over take the focus off the fields: however they end (done, or
    // cancelled at the save question or in the file dialog), it goes back to the shown page.
    const std::pair<std::string_view, void (Befehle::*)()> dateiBefehle[] = {
        {aktion::FileNew1, &Befehle::FileNew1Execute},
        {aktion::FileOpen1, &Befehle::FileOpen1Execute},
        {aktion::actDatenuebernahme, &Befehle::actDatenuebernahmeExecute},
    };
    for (const auto& [name, befehl] : dateiBefehle) {
        connect(leisten_[name], &QAction::triggered, this,
                [this, befehl] { MitFokusZurSeite([this, befehl] { (befehle_.get()->*befehl)(); }); });
    }
    const std::pair<std::string_view, void (Befehle::*)()> befehle[] = {
        {aktion::Plausi, &Befehle::PlausiExecute},
        {aktion::Druckvorschau, &Befehle::DruckvorschauExecute},
        {aktion::actSignSenden, &Befehle::actSignSendenExecute},
        {aktion::Senden, &Befehle::SendenExecute},
        {aktion::Steuerberechnung, &Befehle::SteuerberechnungExecute},
        {aktion::Update, &Befehle::UpdateExecute},
        {aktion::actPassworteingabe, &Befehle::actPassworteingabeExecute},
        {aktion::actPasswortloeschen, &Befehle::actPasswortloeschenExecute},
        {aktion::actHilfeBedienung, &Befehle::actHilfeBedienungExecute},
        {aktion::actHilfeFachlich, &Befehle::actHilfeFachlichExecute},
        {aktion::actDAOCheck, &Befehle::actDAOCheckExecute},
        {aktion::HelpAbout1, &Befehle::HelpAbout1Execute},
    };
    for (const auto& [name, befehl] : befehle) {
        connect(leisten_[name], &QAction::triggered, this, [this, befehl] { (befehle_.get()->*befehl)(); });
    }
    connect(leisten_[aktion::FileSave], &QAction::triggered, this, [this] { befehle_->FileSaveExecute(); });
    connect(leisten_[aktion::FileSaveAs], &QAction::triggered, this,
            [this] { befehle_->FileSaveAsExecute(); });
    connect(mitBearbHinw, &QAction::triggered, this, &TKalvoAppForm::mitBearbHinwClick);
    connect(leisten_.mitStartDialogAnzeigen, &QAction::triggered, this,
            &TKalvoAppForm::mitStartDialogAnzeigenClick);
    connect(leisten_.ansichtMenue, &QMenu::aboutToShow, this, &TKalvoAppForm::Ansicht1Click);
    connect(leisten_.extrasMenue, &QMenu::aboutToShow, this, &TKalvoAppForm::ExtrasClick);
    BearbeitenBefehleVerfolgen();
}

void TKalvoAppForm::UebersichtVerbinden() {
    connect(leisten_[aktion::FormHinzufuegen], &QAction::triggered, this,
            [this] { uebersicht_->Hinzufuegen(); });
    connect(leisten_[aktion::FormEntfernen], &QAction::triggered, this, [this] { uebersicht_->Entfernen(); });
    connect(trvFormularAuswahl, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        leisten_.popupVerwendet->popup(trvFormularAuswahl->viewport()->mapToGlobal(punkt));
    });
    connect(trvFormularWeitere, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        leisten_.popupWeitere->popup(trvFormularWeitere->viewport()->mapToGlobal(punkt));
    });
}

QWidget* TKalvoAppForm::FehlerPanelAufbauen() {
    panHinweisAnzeige = new QWidget;
    panHinweisAnzeige->setObjectName(QStringLiteral("panHinweisAnzeige"));
    livHinweisAnzeige = new QTreeWidget;
    livHinweisAnzeige->setObjectName(QStringLiteral("livHinweisAnzeige"));
    livHinweisAnzeige->setColumnCount(2);
    livHinweisAnzeige->setHeaderHidden(true);
    livHinweisAnzeige->setRootIsDecorated(false);
    livHinweisAnzeige->setSelectionBehavior(QAbstractItemView::SelectRows);
    livHinweisAnzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    livHinweisAnzeige->setEditTriggers(QAbstractItemView::NoEditTriggers);
    livHinweisAnzeige->header()->setStretchLastSection(false);
    connect(livHinweisAnzeige, &QTreeWidget::itemClicked, this, &TKalvoAppForm::livHinweisAnzeigeClick);

    auto* ToolBar3 = new QToolBar;
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    ToolBar3->setOrientation(Qt::Vertical);
    ToolBar3->addAction(leisten_[aktion::ToolButton22]);

    auto* anordnung = new QHBoxLayout(panHinweisAnzeige);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(livHinweisAnzeige, 1);
    anordnung->addWidget(ToolBar3);
    panHinweisAnzeige->hide();
    return panHinweisAnzeige;
}

QWidget* TKalvoAppForm::FormularUebersichtAufbauen() {
    panFormularUebersicht = new QWidget;
    panFormularUebersicht->setObjectName(QStringLiteral("panFormularUebersicht"));
    panFormularUebersicht->setMinimumSize(20, 50);
    trvFormularAuswahl = Baum("trvFormularAuswahl");
    trvFormularWeitere = Baum("trvFormularWeitere");

    Panel2 = new QWidget;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* unten = new QVBoxLayout(Panel2);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addWidget(new QLabel(QStringLiteral("  weitere Formulare:")));
    unten->addWidget(trvFormularWeitere, 1);

    Splitter3 = new QSplitter(Qt::Vertical);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
    Splitter3->addWidget(trvFormularAuswahl);
    Splitter3->addWidget(Panel2);
    trvFormularAuswahl->setMinimumHeight(80);

    auto* Panel3 = new QWidget;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* kopf = new QHBoxLayout(Panel3);
    kopf->setContentsMargins(0, 0, 0, 0);
    kopf->addWidget(new QLabel(QStringLiteral("  verwendete Formulare:")), 1);
    auto* ToolBar2 = new QToolBar;
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setIconSize(QSize(12, 12));
    ToolBar2->addAction(leisten_[aktion::FormularUebersichtAusblenden]);
    kopf->addWidget(ToolBar2);

    auto* anordnung = new QVBoxLayout(panFormularUebersicht);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(Panel3);
    anordnung->addWidget(Splitter3, 1);
    panFormularUebersicht->installEventFilter(this);
    return panFormularUebersicht;
}

void TKalvoAppForm::panFormularUebersichtResize() {
    const int haelfte = panFormularUebersicht->height() / 2;
    const QList<int> groessen = Splitter3->sizes();
    int gesamt = 0;
    for (int g : groessen) {
        gesamt += g;
    }
    if (gesamt > 0) {
        Splitter3->setSizes({std::max(0, gesamt - haelfte), haelfte});
    }
    panHinweisAnzeige->setMaximumHeight(std::max(1, height() / 3));
}

// --- Error panel commands ---------------------------------------------------------------------

FehlerPanelAnsicht& TKalvoAppForm::GetFehlerPanel() {
    return *fehlerPanel_;
}

void TKalvoAppForm::mitBearbHinwClick() {
    if (panHinweisAnzeige->isHidden()) {
        pFehlerAnzeige->Anzeigen();
        fehlerPanel_->SetPanelSichtbar(true);
        fehlerPanel_->SetSplitterSichtbar(true);
        mitBearbHinw->setChecked(true);
    } else {
        pFehlerAnzeige->Verbergen();
    }
    Zoom();
}

void TKalvoAppForm::ToolButton22Click() {
    pFehlerAnzeige->Verbergen();
    Zoom();
}

void TKalvoAppForm::livHinweisAnzeigeClick() {
    platform::WaitCursor sanduhr(dienste_);
    pFehlerAnzeige->ZumFehler();
}

// --- Page display -----------------------------------------------------------------------------

std::vector<SeitenContainer> TKalvoAppForm::GezeigteSeiten() const {
    std::vector<SeitenContainer> seiten;
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        seiten.push_back(container->AlsSeitenContainer());
    }
    return seiten;
}

TKalvoSeitenformular* TKalvoAppForm::Seitenformular(int formular, int seite) const {
    const auto it = seitenformulare_.find({formular, seite});
    return it != seitenformulare_.end() ? it->second.data() : nullptr;
}

int TKalvoAppForm::AktiverReiter() const {
    return pctFormulare->currentIndex();
}

TKalvoFormular* TKalvoAppForm::AktiverContainer() const {
    QWidget* reiter = pctFormulare->currentWidget();
    if (reiter == nullptr) {
        return nullptr;
    }
    const QList<TKalvoFormular*> container =
        reiter->findChildren<TKalvoFormular*>(QString(), Qt::FindDirectChildrenOnly);
    return container.isEmpty() ? nullptr : container.front();
}

TKalvoFormular* TKalvoAppForm::KalvoFormularErzeugen(int formular, int exemplar, int seite) {
    (void)exemplar;
    if (formular < 0 || formular >= kAnzahlFormulare) {
        Meldung(dienste_,
                "Interner Fehler: Formular in Methode KalvoFormularErzeugen unbekannt, FormularID: " +
                    std::to_string(formular));
        return nullptr;
    }
    std::unique_ptr<TKalvoSeitenformular> neu = SeitenformularErzeugen(formular, seite, this);
    if (!neu) {
        Meldung(dienste_, "Interner Fehler: Unbekannte Seite in Methode KalvoFormularErzeugen, FormularID: " +
                              std::to_string(formular));
        return nullptr;
    }
    // Owned by the main window, never shown as a window of its own: its container goes onto a tab.
    TKalvoSeitenformular* seitenformular = neu.release();
    seitenformular->setWindowFlags(Qt::Widget);
    seitenformular->hide();
    connect(seitenformular, &TKalvoSeitenformular::AufrufFormularAuswahl, this,
            &TKalvoAppForm::FormularAuswahlAufrufen, Qt::QueuedConnection);
    seitenformulare_[{formular, seite}] = seitenformular;
    TKalvoFormular* container = seitenformular->Container();
    ContainerAdapter::Von(container, pctFormulare);
    Zoom(container);
    return container;
}

void TKalvoAppForm::SeitenformularEntfernen(TKalvoSeitenformular* formular) {
    // No field of a page form that goes may store itself any more (taking it off the tab would
    // otherwise report it as left). The form itself is deleted from the event loop: this may run
    // inside a handler of one of its own fields.
    formular->disconnect(this);
    TKalvoFormular* container = formular->Container();
    for (QWidget* komponente : container->Komponenten()) {
        komponente->disconnect(this);
    }
    container->hide();
    container->setParent(formular);
    formular->deleteLater();
}

void TKalvoAppForm::AlleFormulareLoeschen() {
    for (auto& [schluessel, formular] : seitenformulare_) {
        if (formular) {
            SeitenformularEntfernen(formular);
        }
    }
    seitenformulare_.clear();
}

QWidget* TKalvoAppForm::SeitenReiterSetzen(int formular, int exemplar, int seite) {
    (void)formular;
    (void)exemplar;
    for (int i = 0; i < kReiterAnzahl; ++i) {
        pctFormulare->setTabText(i, QStringLiteral("Seite %1").arg(i + 1));
    }
    if (seite < 0 || seite >= kReiterAnzahl) {
        return nullptr;
    }
    reiterSetzen_ = true;
    pctFormulare->setCurrentIndex(seite);
    reiterSetzen_ = false;
    aktiverReiter_ = seite;
    return tbsSeiten[static_cast<std::size_t>(seite)];
}

void TKalvoAppForm::FormularWechsel(int formular, int exemplar, int seite) {
    if (pProjekt->FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite) == nullptr) {
        return;
    }
    uebersicht_->AuswahlSetzen(formular, exemplar);

    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        if (container->GetFormularPage() == formular && container->FormularSeite() == seite) {
            ExemplarZuweisen(container, exemplar);
            pProjekt->FeldFormateAnmelden(formular, exemplar, seite);
            pBerechnung->Berechne(formular, exemplar, seite);
            FormularFelderFuellen(formular, exemplar, seite);
            if (!(formular == kAnlageKinder && seite == 1 && bPlausiAktiv)) {
                return;
            }
            break;
        }
    }

    // A hidden child page of Anlage Kinder stands beside Kinder page 1: show that page first.
    if (formular == kAnlageKinder && seite >= 2) {
        FormularWechsel(formular, exemplar, 1);
        AnzeigeVersteckteAnlage(formular, exemplar, seite);
        return;
    }

    AlleFormulareLoeschen();
    const int letzteSeite = formular == kAnlageKinder ? 1 : pDefine->GetLetzteSeite(formular);
    reiterSetzen_ = true;
    for (int i = 0; i < kReiterAnzahl; ++i) {
        pctFormulare->setTabVisible(i, i <= letzteSeite);
    }
    reiterSetzen_ = false;

    QWidget* reiter = SeitenReiterSetzen(formular, exemplar, seite);
    if (reiter != nullptr) {
        if (TKalvoFormular* container = KalvoFormularErzeugen(formular, exemplar, seite)) {
            reiter->layout()->addWidget(container);
            container->show();
            container->SetExemplarNum(exemplar);
            FeldEreignisseBinden(container);
        }
    }
    pProjekt->FeldFormateAnmelden(formular, exemplar, seite);
    pBerechnung->Berechne(formular, exemplar, seite);
    FormularFelderFuellen(formular, exemplar, seite);
    FormularUebersichtAktualisieren();
}

void TKalvoAppForm::FormularFelderFuellen(int formular, int exemplar, int seite) {
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        if (container->GetFormularPage() != formular || container->FormularSeite() != seite) {
            continue;
        }
        ExemplarZuweisen(container, exemplar);
        for (QWidget* komponente : container->Komponenten()) {
            FeldInhaltZeigen(komponente, formular, exemplar, seite);
        }
    }
}

// A page form that goes on to show another exemplar drops the error marks it has: they marked the
// fields of the exemplar it showed.
void TKalvoAppForm::ExemplarZuweisen(TKalvoFormular* container, int exemplar) {
    if (container->GetExemplarNum() != exemplar) {
        RoteRahmenZuruecksetzen(*ContainerAdapter::Von(container, pctFormulare));
    }
    container->SetExemplarNum(exemplar);
}

void TKalvoAppForm::FeldInhaltZeigen(QWidget* komponente, int formular, int exemplar, int seite) {
    const std::string name = komponente->objectName().toStdString();
    if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente)) {
        box->SetChecked(pProjekt->GetFeldInhalt(formular, exemplar, seite, name.substr(1)) == "1");
        return;
    }
    auto* feld = qobject_cast<TKalvoEingabe*>(komponente);
    if (feld == nullptr) {
        return;
    }
    const std::string inhalt = pProjekt->GetFeldInhalt(formular, exemplar, seite, FeldIdDerKomponente(name));
    // Content the field cannot hold (a file written by hand) is shown as an empty field; the project
    // keeps it until the user types into the field.
    const bool gezeigt = feld->SetText(inhalt);
    if (!gezeigt) {
        feld->SetText(std::string());
    }
    feld->setProperty("inhaltVerborgen", !gezeigt);
    if (name.rfind("__", 0) == 0) {
        // The value under the ten digits: the tax number as the dialog wrote it, the code of a
        // religion. Leaving the field keeps it unless the user chose another entry.
        feld->SetItemNumber(pProjekt->GetFeldInhalt(formular, exemplar, seite, name.substr(2)));
    }
}

void TKalvoAppForm::AlleFormulareFuellen() {
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        const int formular = container->GetFormularPage();
        FormularFelderFuellen(formular, container->GetExemplarNum(), container->FormularSeite());
        pProjekt->FeldFormateAnmelden(formular, container->GetExemplarNum(), container->FormularSeite());
    }
}

int TKalvoAppForm::GetFeldFormat(int formular, int exemplar, int seite, const std::string& id) {
    const int format = pProjekt->GetFeldFormat(formular, exemplar, seite, id);
    if (format < 0) {
        Meldung(dienste_, "interner Fehler in 'TKalvoAppForm::GetFeldFormat', Feld wurde nicht gefunden");
    }
    return format;
}

// --- Page gate and tabs -----------------------------------------------------------------------

bool TKalvoAppForm::SeitePruefen() {
    if (!AktivesFeldSpeichernErgebnis()) {
        return false;
    }
    bool ergebnis = true;
    QWidget* reiter = pctFormulare->currentWidget();
    if (reiter != nullptr) {
        for (TKalvoFormular* container :
             reiter->findChildren<TKalvoFormular*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (bPlausiAktiv) {
                ergebnis = pPlausi->PlausiBereich(container->GetFormularPage(), container->GetExemplarNum(),
                                                  container->FormularSeite());
            }
        }
    }
    if (!ergebnis) {
        dienste_.beep();
    }
    return ergebnis;
}

bool TKalvoAppForm::ReiterWechselErlaubt() {
    return SeitePruefen();
}

void TKalvoAppForm::ReiterGewechselt(int index) {
    if (reiterSetzen_ || index < 0 || index == aktiverReiter_) {
        return;
    }
    aktiverReiter_ = index;
    pctFormulareChange();
}

void TKalvoAppForm::pctFormulareChange() {
    int formular = 0;
    int exemplar = 0;
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        formular = container->GetFormularPage();
        exemplar = container->GetExemplarNum();
    }
    QWidget* reiter = pctFormulare->currentWidget();
    const QString name = reiter != nullptr ? reiter->objectName() : QString();
    int seite = 0;
    bool bekannt = false;
    for (int i = 0; i < kReiterAnzahl; ++i) {
        if (name == QStringLiteral("tbsSeite%1").arg(i + 1)) {
            seite = i;
            bekannt = true;
        }
    }
    // A tab that already holds a page (the child page of Anlage Kinder) shows that page.
    if (reiter != nullptr) {
        const QList<TKalvoFormular*> aufReiter =
            reiter->findChildren<TKalvoFormular*>(QString(), Qt::FindDirectChildrenOnly);
        if (!aufReiter.isEmpty()) {
            seite = aufReiter.front()->FormularSeite();
        }
    }
    if (!bekannt) {
        Meldung(dienste_,
                "interner Fehler in Methode TKalvoAppForm::pctFormulareChange, tbs->Caption unbekannt: " +
                    pctFormulare->tabText(pctFormulare->currentIndex()).toStdString());
    }
    FormularWechsel(formular, exemplar, seite);
}

// --- Zoom and scrolling -----------------------------------------------------------------------

void TKalvoAppForm::Zoom() {
    platform::WaitCursor sanduhr(dienste_);
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        Zoom(container);
    }
}

void TKalvoAppForm::Zoom(TKalvoFormular* container) {
    QWidget* reiter = container->parentWidget();
    if (reiter == nullptr || !pctFormulare->isAncestorOf(reiter)) {
        reiter = tbsSeiten.front();
    }
    const QRect flaeche = reiter->contentsRect();
    if (iZoomModus == -1) {
        container->SetHeight(flaeche.height());
    } else if (iZoomModus == 0) {
        container->SetWidth(flaeche.width() - kSeitenbreiteAbzug);
    } else {
        container->SetZoomFactor(iZoomModus);
    }
}

void TKalvoAppForm::ZoomSeitenbreiteExecute() {
    iZoomModus = 0;
    Zoom();
}

void TKalvoAppForm::ZoomSeitenhoeheExecute() {
    iZoomModus = -1;
    Zoom();
}

void TKalvoAppForm::ZoomInExecute() {
    if (TKalvoFormular* container = AktiverContainer()) {
        iZoomModus = container->GetZoomFactor();
        if (iZoomModus < kZoomGrenzeGross) {
            iZoomModus += iZoomModus / 10;
        }
    }
    Zoom();
}

void TKalvoAppForm::ZoomOutExecute() {
    if (TKalvoFormular* container = AktiverContainer()) {
        iZoomModus = container->GetZoomFactor();
        if (iZoomModus > kZoomGrenzeKlein) {
            iZoomModus -= iZoomModus / 10;
        }
    }
    Zoom();
}

void TKalvoAppForm::SeiteBlaettern(bool aufwaerts) {
    if (TKalvoFormular* container = AktiverContainer()) {
        if (aufwaerts) {
            container->PageUp();
        } else {
            container->PageDown();
        }
    }
}

bool TKalvoAppForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    const bool reiter = std::find(tbsSeiten.begin(), tbsSeiten.end(), objekt) != tbsSeiten.end();
    if (reiter && ereignis->type() == QEvent::Resize && iZoomModus <= 0 &&
        objekt == pctFormulare->currentWidget()) {
        Zoom();
    } else if (objekt == panFormularUebersicht && ereignis->type() == QEvent::Resize) {
        panFormularUebersichtResize();
    }
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(objekt, ereignis);
    }
    const bool inListe = livHinweisAnzeige->isAncestorOf(widget) || widget == livHinweisAnzeige ||
                         panFormularUebersicht->isAncestorOf(widget);
    if (ereignis->type() == QEvent::KeyPress && !inListe) {
        // Only once per key: for the control that receives it first.
        const QWidget* ziel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (widget == ziel && bFTasten && FormShortCut(taste->key())) {
            return true;
        }
        // Up and Down choose the entries of a list field; they scroll the page elsewhere.
        const auto* liste = qobject_cast<const TKalvoEingabe*>(ziel);
        const bool pfeilFrei = liste == nullptr || !liste->NimmtPfeiltasten();
        if (widget == ziel && (taste->key() == Qt::Key_PageUp || (taste->key() == Qt::Key_Up && pfeilFrei))) {
            SeiteBlaettern(true);
        } else if (widget == ziel &&
                   (taste->key() == Qt::Key_PageDown || (taste->key() == Qt::Key_Down && pfeilFrei))) {
            SeiteBlaettern(false);
        }
    } else if (ereignis->type() == QEvent::Wheel && !inListe && pctFormulare->isAncestorOf(widget)) {
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        if (rad->angleDelta().y() != 0) {
            SeiteBlaettern(rad->angleDelta().y() > 0);
        }
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

} // namespace kalvo
