// The main window: its objects, its layout and menus, program start and end, the commands of the
// view and the error panel. The tab bar, the page display, the zoom and the focus have files of
// their own (kalvo_app_form_*.cpp).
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
#include "kalvo2001/ui/komponenten/kalvo_formular.h"
#include "kalvo2001/ui/programmstart.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "kalvo2001/ui/seitenformular.h"
#include "platform/core/directories.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kalvo {

// Builds the application's main window in two steps and ties its menus, toolbars, overview trees
// and hint panel to the objects that do the work. The constructor first lays out the widgets and
// connects the commands, then creates the project, calculation, check and settings objects and
// shows the first page. From then on control comes in through Qt signals, which go to the window's
// own handlers or on to the command object. Closing writes the settings and asks about an unsaved
// project. The destructor cuts the connections before the members go. The pointer below holds the
// window for code without a reference to it.
TKalvoAppForm* KalvoAppForm = nullptr;

namespace {

// Makes one overview tree without a parent; the layout or splitter that takes it in later becomes
// responsible for deleting it. The custom context menu policy is what makes Qt emit
// customContextMenuRequested, on which the popups connected in UebersichtVerbinden depend.
QTreeWidget* Baum(const char* name) {
    auto* baum = new UebersichtBaum;
    baum->setObjectName(QString::fromLatin1(name));
    baum->setContextMenuPolicy(Qt::CustomContextMenu);
    return baum;
}

} // namespace

// --- Creation and end -----------------------------------------------------------------------

TKalvoAppForm::TKalvoAppForm(platform::Services& dienste, const Einstiegspunkte& module,
                             const QStringList& argumente, QWidget* parent)
    : QMainWindow(parent), dienste_(dienste), module_(module) {
    // Set before anything is built, so that code reached during construction already finds the
    // window through the global pointer.
    KalvoAppForm = this;
    setObjectName(QStringLiteral("KalvoAppForm"));
    setWindowTitle(QStringLiteral("Kalventorianum 2001"));
    // The layout must come first: FormCreate takes an action out of leisten_, shows a page in the
    // tabs and refreshes the overview, and all of these are made here.
    OberflaecheAufbauen();
    FormCreate(argumente);
}

// The disconnecting runs in the destructor body, while the members are still alive. The global
// pointer is cleared only if it still names this window, so a window that has since taken its
// place stays registered.
TKalvoAppForm::~TKalvoAppForm() {
    FormDestroy();
    if (KalvoAppForm == this) {
        KalvoAppForm = nullptr;
    }
}

// Creates the working objects in the order of their dependencies: Projekt takes a reference to
// Define, and OpenSave and Berechnung take one to Projekt, so neither of the two may be created
// earlier or replaced on its own later. TIniDatei only works out its path here; this method does
// not read the file.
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

    // The keyboard starts on the first page's first field, not in the overview tree.
    FormularWechsel(kMantelbogen, 0, 0);
    FormularUebersichtAktualisieren();

    bPlausiAktiv = true;
    bFeldFehler = false;
    iZoomModus = 0;
    Zoom();

    // The send action starts hidden and the function key flag starts off; only the matching start
    // argument changes either.
    QAction* actSignSenden = leisten_[aktion::actSignSenden];
    actSignSenden->setVisible(false);
    bFTasten = false;
    for (const QString& argument : argumente) {
        // Upper and lower case do not matter, but the whole argument has to match: "SIGN" and
        // "Sign" show the action, "-sign" does not. Both words may be given in either order, and
        // other arguments are passed over here.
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

GezeigteSeitePosition TKalvoAppForm::GezeigteSeite() const {
    if (TKalvoFormular* container = AktiverContainer()) {
        return {container->GetFormularPage(), container->GetExemplarNum(), container->FormularSeite()};
    }
    // With no active container the caller gets a value-initialised position, not an error.
    return {};
}

// A close the user cancels (at the save question, or at a question or the file dialog of the save)
// leaves the window as it was: the focus goes back to the shown page.
void TKalvoAppForm::closeEvent(QCloseEvent* ereignis) {
    // Remembered before FormClose is called, because FormClose takes the focus away as its first
    // step and the old position would then be lost.
    const FokusStand vorher = FokusMerken();
    // Once a close has been accepted, geschlossen_ lets a further close event through without
    // writing the settings or asking the question a second time.
    if (geschlossen_ || FormClose()) {
        geschlossen_ = true;
        ereignis->accept();
    } else {
        ereignis->ignore();
        FokusZurGezeigtenSeite(vorher);
    }
}

// Returns whether the window may close. The focus leaves the field before the saved state is asked
// for, so what a field does on losing it comes ahead of that check. The settings are written
// before the question, so the start-dialog flag and current directory are stored even when the
// user then cancels.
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
        // The project's own state decides, not the result of the save command: if the save was
        // cancelled or failed and the project still counts as unsaved, the window stays open.
        return pProjekt->GetGespeichert();
    case platform::Answer::No:
        return true;
    // Cancel and every answer other than Yes or No keep the window open.
    default:
        return false;
    }
}

void TKalvoAppForm::FormDestroy() {
    // The page forms go quiet first: their fields must not reach the window's objects any more.
    // Those objects go after this, in the reverse order of their creation (see the members).
    for (auto& [schluessel, formular] : seitenformulare_) {
        // An entry of the map may hold no form, so the pointer is tested before its container is
        // used.
        if (formular) {
            formular->disconnect(this);
            for (QWidget* komponente : formular->Container()->Komponenten()) {
                komponente->disconnect(this);
            }
        }
    }
    // Goes over the containers sitting on the tabs as well. A field already handled in the loop
    // above may turn up again; disconnecting it twice does no harm.
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        for (QWidget* komponente : container->Komponenten()) {
            komponente->disconnect(this);
        }
    }
    // The overview trees' popups call the window (the overview takes back its own handlers).
    for (QTreeWidget* baum : {trvFormularAuswahl, trvFormularWeitere}) {
        baum->disconnect(this);
    }
    // As a filter on the application object, the window is offered the events of all widgets. It
    // has to be taken out before the members are destroyed, or a late event would reach a
    // half-destroyed window.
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

// Does nothing until both the overview and the project exist. The layout creates the overview
// before FormCreate creates the project, so a refresh asked for in between is skipped; FormCreate
// calls this itself once the first page is shown.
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
    // isHidden reports whether the bar itself was hidden, whereas isVisible would also be false
    // while the window is not on screen. A hidden bar gives true, so it is shown and the action is
    // checked. setChecked does not emit triggered, so this handler is not entered again.
    const bool zeigen = leisten_.symbolleiste->isHidden();
    leisten_.symbolleiste->setVisible(zeigen);
    leisten_[aktion::actSymbolleisteAnzWechsel]->setChecked(zeigen);
}

void TKalvoAppForm::FormularUebersichtAnzWechselExecute() {
    // Serves two actions, the view command and the button in the panel's own header. That button
    // can be clicked only while the panel is showing, so from there the toggle always hides. The
    // width left for the page changes either way, hence the Zoom at the end.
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
            // The result of exec is not looked at, so the calculation and the refresh follow
            // however the dialog ends. The inner block destroys the dialog before they start.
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
void TKalvoAppForm::actFormularAuswahlDialogExecute() {
    miFormularauswahlClick();
}

void TKalvoAppForm::mitStartDialogAnzeigenClick() {
    // Switches 1 to 0 and any other value to 1. Only the flag in memory changes here; FormClose
    // writes it to the settings file. With 0 the second line becomes "StartdialogAnzeigen=0", the
    // one text that TIniDatei reads back as 0.
    StartdialogFlag() = StartdialogFlag() == 1 ? 0 : 1;
    leisten_.mitStartDialogAnzeigen->setChecked(StartdialogFlag() == 1);
}

void TKalvoAppForm::Ansicht1Click() {
    // The flag is shared by the whole program and can change without this menu entry, so the check
    // mark is taken from it afresh whenever the menu opens.
    leisten_.mitStartDialogAnzeigen->setChecked(StartdialogFlag() == 1);
}

void TKalvoAppForm::ExtrasClick() {
    // Whether a password can be deleted may change between two openings of the menu, so it is
    // asked each time just before the menu appears.
    leisten_[aktion::actPasswortloeschen]->setEnabled(befehle_->PasswortLoeschenMoeglich());
}

// --- Layout -----------------------------------------------------------------------------------

void TKalvoAppForm::OberflaecheAufbauen() {
    // The widgets built here start without a parent. Adding them to a tab, layout or splitter and
    // finally setting Splitter1 as the central widget hands them to the window, which is why
    // FormDestroy deletes none of them.
    pctFormulare = new Seitenreiter;
    pctFormulare->setObjectName(QStringLiteral("pctFormulare"));
    pctFormulare->setDocumentMode(true);
    for (int i = 0; i < kReiterAnzahl; ++i) {
        auto* reiter = new QWidget;
        // Object names and captions count from 1, the vector from 0: tbsSeiten[0] is "tbsSeite1"
        // with the caption "Seite 1".
        reiter->setObjectName(QStringLiteral("tbsSeite%1").arg(i + 1));
        auto* anordnung = new QVBoxLayout(reiter);
        anordnung->setContentsMargins(0, 0, 0, 0);
        pctFormulare->addTab(reiter, QStringLiteral("Seite %1").arg(i + 1));
        tbsSeiten.push_back(reiter);
    }
    pctFormulare->Leiste()->wechselErlaubt = [this] { return ReiterWechselErlaubt(); };
    // Connected only after the tabs are added: QTabWidget emits currentChanged when the first tab
    // goes in, and ReiterGewechselt would then run before the menus, the overview and the project
    // exist.
    connect(pctFormulare, &QTabWidget::currentChanged, this, &TKalvoAppForm::ReiterGewechselt);
    for (QWidget* reiter : tbsSeiten) {
        reiter->installEventFilter(this);
    }

    // Has to precede the two panel builders below, as both put actions from leisten_ into their
    // toolbars.
    MenuesAufbauen();

    Splitter2 = new QSplitter(Qt::Vertical);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->addWidget(pctFormulare);
    Splitter2->addWidget(FehlerPanelAufbauen());
    // Extra height goes to the pages, while the hint panel keeps its own; with collapsing switched
    // off, neither can be dragged down to nothing.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setChildrenCollapsible(false);

    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(FormularUebersichtAufbauen());
    Splitter1->addWidget(Splitter2);
    Splitter1->setStretchFactor(1, 1);
    // The two widths add up to 1200, the window width requested at the end of this method. When
    // the window grows, the stretch factor gives the gain to the pages and the overview stays at
    // its width.
    Splitter1->setSizes({200, 1000});
    setCentralWidget(Splitter1);

    // Takes plain pointers to widgets, so the panel, its list, the splitter and the menu entry
    // must all have been created by now.
    fehlerPanel_ = std::make_unique<FehlerPanel>(FehlerPanel::Teile{
        panHinweisAnzeige, Splitter2, mitBearbHinw, livHinweisAnzeige, pctFormulare, this});
    uebersicht_ = std::make_unique<FormularUebersicht>(*this, *this, trvFormularAuswahl, trvFormularWeitere,
                                                       FormularUebersicht::Ort::Hauptfenster);
    uebersicht_->SetMenue(
        leisten_.formularMenue, [this] { miFormularauswahlClick(); },
        [this](const std::string& name) { miFormularDynamischClick(name); });
    UebersichtVerbinden();
    qApp->installEventFilter(this);
    platform::openOnScreen(*this, QSize(1200, 860));
}

void TKalvoAppForm::MenuesAufbauen() {
    // Befehle is given a reference to the dialogs, so these come first and have to live at least
    // as long as it does.
    dialoge_ = std::make_unique<QtBefehlsDialoge>(dienste_, this);
    befehle_ = std::make_unique<Befehle>(*this, *this, *dialoge_);
    leisten_ = BefehlsleistenAufbauen(*this);
    mitBearbHinw = leisten_.mitBearbHinw;
    mitBearbHinw->setCheckable(true);

    // Commands the window carries out itself, as pairs of action name and method. A new entry
    // needs a method without parameters that returns void, and an action of that name in leisten_.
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
        // The lambda copies the method pointer, so it stays valid after this local table is gone,
        // and it leaves out the checked value that triggered passes along.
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
        // unique_ptr has no ->* operator, hence the get(). It is called when the action fires, so
        // the command object held at that moment is used.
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
    // FileSaveExecute returns a result and so does not fit the tables of void methods; the lambda
    // drops that result.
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
        // A scroll area such as the tree reports the point in coordinates of its viewport, so the
        // viewport has to translate it. Using the tree itself would shift the popup by the frame.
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
    // itemClicked comes from the mouse only, so moving through the list with the arrow keys does
    // not jump to an error.
    connect(livHinweisAnzeige, &QTreeWidget::itemClicked, this, &TKalvoAppForm::livHinweisAnzeigeClick);

    auto* ToolBar3 = new QToolBar;
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    ToolBar3->setOrientation(Qt::Vertical);
    ToolBar3->addAction(leisten_[aktion::ToolButton22]);

    auto* anordnung = new QHBoxLayout(panHinweisAnzeige);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(livHinweisAnzeige, 1);
    anordnung->addWidget(ToolBar3);
    // Starts hidden, so the first use of the menu entry takes the showing branch in
    // mitBearbHinwClick.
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
    unten->addWidget(new platform::ElidingLabel(QStringLiteral("  weitere Formulare:")));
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
    kopf->addWidget(new platform::ElidingLabel(QStringLiteral("  verwendete Formulare:")), 1);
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

// Gives the lower tree half of the panel's height and the upper one the rest. With a panel 600
// high and splitter parts of 400 and 170, the total is 570 and the parts become 270 and 300. Each
// call overrides a division the user has dragged.
void TKalvoAppForm::panFormularUebersichtResize() {
    const int haelfte = panFormularUebersicht->height() / 2;
    const QList<int> groessen = Splitter3->sizes();
    int gesamt = 0;
    for (int g : groessen) {
        gesamt += g;
    }
    // Before the splitter has been laid out its sizes can add up to 0, and there is nothing to
    // divide. The lower bound of 0 covers a total smaller than half the panel, since the header
    // takes part of the height.
    if (gesamt > 0) {
        Splitter3->setSizes({std::max(0, gesamt - haelfte), haelfte});
    }
    // Measured on the window, not on the overview panel: at a height of 860 the hint panel may
    // reach 286. The minimum of 1 keeps a very low window from setting the limit to 0.
    panHinweisAnzeige->setMaximumHeight(std::max(1, height() / 3));
}

// --- Error panel commands ---------------------------------------------------------------------

FehlerPanelAnsicht& TKalvoAppForm::GetFehlerPanel() {
    return *fehlerPanel_;
}

void TKalvoAppForm::mitBearbHinwClick() {
    // The panel's real state decides, not the check mark, because Qt has already flipped the mark
    // of a checkable action before triggered arrives. The showing branch therefore sets the mark
    // explicitly.
    if (panHinweisAnzeige->isHidden()) {
        pFehlerAnzeige->Anzeigen();
        fehlerPanel_->SetPanelSichtbar(true);
        fehlerPanel_->SetSplitterSichtbar(true);
        mitBearbHinw->setChecked(true);
    } else {
        pFehlerAnzeige->Verbergen();
    }
    // Showing or hiding the panel changes the height left for the page, so the zoom is worked out
    // again in both cases.
    Zoom();
}

void TKalvoAppForm::ToolButton22Click() {
    pFehlerAnzeige->Verbergen();
    Zoom();
}

void TKalvoAppForm::livHinweisAnzeigeClick() {
    // The wait cursor object lives until the end of the method and so spans the whole jump to the
    // error.
    platform::WaitCursor sanduhr(dienste_);
    pFehlerAnzeige->ZumFehler();
}

} // namespace kalvo
