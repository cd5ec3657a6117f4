#pragma once

#include "kalvo2001/checks/plausi_hauptfenster.h"
#include "kalvo2001/ui/dialoge/befehls_hauptfenster.h"
#include "kalvo2001/ui/dialoge/befehlsleisten.h"
#include "kalvo2001/ui/schnittstelle/modul_bindung.h"
#include "kalvo2001/ui/schnittstelle/schnittstellen_hauptfenster.h"
#include "kalvo2001/ui/seitenformulare_daten.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QSplitter;
class QToolBar;
class QTreeWidget;

namespace kalvo {

class Befehle;
class Berechnung;
class Define;
class FehlerAnzeige;
class FehlerPanel;
class FormularUebersicht;
class OpenSave;
class QtBefehlsDialoge;
class Projekt;
class Schnittstelle;
class TIniDatei;
class TKalvoEingabe;
class TKalvoFormular;
class TKalvoPlausi;
class TKalvoSeitenformular;

// The tab bar of the page control: a tab the user chooses is taken only when the gate lets the
// shown page go.
class ReiterLeiste : public QTabBar {
    Q_OBJECT

public:
    explicit ReiterLeiste(QWidget* parent = nullptr) : QTabBar(parent) {}
    std::function<bool()> wechselErlaubt;

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
};

// The page control: four tab sheets "Seite 1" to "Seite 4".
class Seitenreiter : public QTabWidget {
    Q_OBJECT

public:
    explicit Seitenreiter(QWidget* parent = nullptr);
    ReiterLeiste* Leiste() const { return leiste_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    ReiterLeiste* leiste_;
};

// The main window of Kalvo2001: it owns the declaration, the checks and the outside-module
// interface, shows one page of one exemplar of one form kind at a time (and, beside Anlage Kinder
// page 1, one of its hidden child pages), and stores, checks and recalculates what the user enters.
class TKalvoAppForm : public QMainWindow,
                      public PlausiHauptfenster,
                      public SchnittstellenHauptfenster,
                      public BefehlsHauptfenster {
    Q_OBJECT

public:
    // `argumente`: the command line, the program's own path first.
    TKalvoAppForm(platform::Services& dienste, const Einstiegspunkte& module, const QStringList& argumente,
                  QWidget* parent = nullptr);
    ~TKalvoAppForm() override;

    // The declaration code's view.
    platform::Services& Dienste() override { return dienste_; }
    const std::string& Passwort() const override { return asPasswort; }
    std::vector<SeitenContainer> GezeigteSeiten() const override;
    int SeitenformFeldFormat(int formular, int seite, const std::string& id) const override {
        return FeldFormatDerSeitenform(formular, seite, id);
    }
    void FormularFelderFuellen(int formular, int exemplar, int seite) override;

    // The checks' view.
    Projekt& GetProjekt() override { return *pProjekt; }
    FehlerAnzeige& GetFehlerAnzeige() override { return *pFehlerAnzeige; }
    FehlerPanelAnsicht& GetFehlerPanel() override;
    int GetFeldFormat(int formular, int exemplar, int seite, const std::string& id) override;
    bool GetPlausiAktiv() const override { return bPlausiAktiv; }
    void SetPlausiAktiv(bool aktiv) override { bPlausiAktiv = aktiv; }
    bool GetFeldFehler() const override { return bFeldFehler; }
    void Zoom() override;
    void FormularWechsel(int formular, int exemplar, int seite) override;
    void FormularUebersichtAktualisieren() override;

    // The outside-module interface's view.
    TKalvoPlausi& GetPlausi() override { return *pPlausi; }
    bool SeitePruefen() override;
    // Stores the field the window's focus is on, also while a dialog of the window (the form
    // selection) is the active window; false when its field check failed.
    bool AktivesFeldSpeichern() override;
    std::filesystem::path Programmverzeichnis() const override { return asProgrammverzeichnis; }
    void UpdateDialogZeigen() override;
    void Schliessen() override { close(); }

    // The commands' view.
    OpenSave& GetOpenSave() override { return *pOpenSave; }
    Schnittstelle& GetSchnittstelle() override { return *pSchnittstelle; }
    Berechnung& GetBerechnung() override { return *pBerechnung; }
    void SetPasswort(const std::string& passwort) override { asPasswort = passwort; }
    void FeldFehlerLoeschen() override { bFeldFehler = false; }
    void FokusEntfernen() override;
    bool AktivesFeldFuerDialogSpeichern() override;
    GezeigteSeitePosition GezeigteSeite() const override;

    // Commands, menus and the form overview.
    Befehle& GetBefehle() { return *befehle_; }
    FormularUebersicht& Uebersicht() { return *uebersicht_; }
    const Befehlsleisten& Leisten() const { return leisten_; }
    QtBefehlsDialoge& Dialoge() { return *dialoge_; }
    void actSymbolleisteAnzWechselExecute();
    void FormularUebersichtAnzWechselExecute();
    void miFormularauswahlClick();
    // An exemplar's item of the "&Formulare" menu, by its name.
    void miFormularDynamischClick(const std::string& name);
    void actFormularAuswahlDialogExecute();
    void mitStartDialogAnzeigenClick();
    void Ansicht1Click();
    void ExtrasClick();

    // Page display.
    TKalvoFormular* KalvoFormularErzeugen(int formular, int exemplar, int seite);
    void Zoom(TKalvoFormular* container);
    void AlleFormulareLoeschen();
    void AlleFormulareFuellen() override;
    QWidget* SeitenReiterSetzen(int formular, int exemplar, int seite);
    void ZoomSeitenbreiteExecute();
    void ZoomSeitenhoeheExecute();
    void ZoomInExecute();
    void ZoomOutExecute();
    void pctFormulareChange();
    void panFormularUebersichtResize();

    // Field entry.
    bool FeldSpeichern(int formular, int exemplar, int seite, const std::string& id, int format,
                       const std::string& wert);
    bool NormalFeldVerlassenExecute(QWidget* sender);
    void NormalBoxVerlassenExecute(QWidget* sender);
    // The dialog fields that open on entering; `grund` tells how the field was entered.
    void actStNrDialogExecute(TKalvoEingabe* sender, Qt::FocusReason grund);
    void actLandKinderDialogExecute(TKalvoEingabe* sender, Qt::FocusReason grund);
    void actLandDialogExecute(TKalvoEingabe* sender);
    void actAnzeigeVersteckteAnlageExecute(TKalvoEingabe* sender);
    void AnzeigeVersteckteAnlage(int formular, int exemplar, int seite);
    void actVerbergenVersteckteAnlagenExecute(TKalvoEingabe* sender);
    void EditCut1Execute();
    void EditCopy1Execute();
    void EditPaste1Execute();
    void EditCut1Update();
    void EditCopy1Update();
    void EditPaste1Update();
    // Runs the three updates above.
    void BearbeitenBefehleAktualisieren();
    // The designer function keys F2 to F11; true when the key was taken.
    bool FormShortCut(int taste);

    // The save command (also the "Yes" of the question at closing) and the form selection that the
    // page forms ask for.
    bool FileSaveExecute();
    void FormularAuswahlAufrufen();
    // Opens the help file "KALVO2001.html" beside the program at a topic (empty: its top).
    bool HilfeZeigen(const std::string& thema);

    // The page forms that exist, by form kind and page.
    TKalvoSeitenformular* Seitenformular(int formular, int seite) const;
    // The container on the active tab sheet, or null.
    TKalvoFormular* AktiverContainer() const;

    // What the window shows and holds, for a look from outside.
    const Seitenreiter& Reiter() const { return *pctFormulare; }
    QTreeWidget* HinweisListe() const { return livHinweisAnzeige; }
    bool FormularUebersichtSichtbar() const;
    int ZoomModus() const { return iZoomModus; }
    void SetZoomModus(int modus) { iZoomModus = modus; }
    void SetFeldFehler(bool fehler) { bFeldFehler = fehler; }
    bool FTasten() const { return bFTasten; }
    const std::string& Hilfedatei() const { return asHilfedatei; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate(const QStringList& argumente);
    bool FormClose();
    void FormDestroy();
    void OberflaecheAufbauen();
    void MenuesAufbauen();
    void BearbeitenBefehleVerfolgen();
    void AuswahlVerfolgen(QWidget* fokus);
    void UebersichtVerbinden();
    QWidget* FehlerPanelAufbauen();
    QWidget* FormularUebersichtAufbauen();

    void SeitenformularEntfernen(TKalvoSeitenformular* formular);
    void FeldEreignisseBinden(TKalvoFormular* container);
    void KindSeitenEreignisseBinden(TKalvoFormular* container);
    void ExemplarZuweisen(TKalvoFormular* container, int exemplar);
    void FeldInhaltZeigen(QWidget* komponente, int formular, int exemplar, int seite);
    bool KomponenteSpeichern(QWidget* komponente);
    void FokusNachFeld(TKalvoFormular* container, const QString& name);
    void FokusNachFolgendem(TKalvoFormular* container, QWidget* komponente);
    void FokusNachEingangsdialog(TKalvoFormular* container, TKalvoEingabe* feld, Qt::FocusReason grund,
                                 const QString& vorwaerts);
    // Where the keyboard was: the control, whether it was on the page control (a field or the tab
    // bar), and the page its container showed then.
    struct FokusStand {
        QPointer<QWidget> feld;
        bool aufDenSeiten = false;
        GezeigteSeitePosition seite;
    };
    FokusStand FokusMerken() const;
    void FokusZurGezeigtenSeite(const FokusStand& vorher);
    void MitFokusZurSeite(const std::function<void()>& befehl);
    void MitFokusZurNeuenSeite(const std::function<void()>& wechsel);
    void SeiteWechseln(int formular, int exemplar, int seite);
    void KindSeiteZeigen(int formular, int exemplar, int seite);
    int AktiverReiter() const;
    void SeiteBlaettern(bool aufwaerts);
    bool ReiterWechselErlaubt();
    void ReiterGewechselt(int index);
    void mitBearbHinwClick();
    void ToolButton22Click();
    void livHinweisAnzeigeClick();

    // The tab sheets "Seite 1" to "Seite 4".
    static constexpr int kReiterAnzahl = 4;

    platform::Services& dienste_;
    Einstiegspunkte module_;

    // Controls; the window owns them as their parent.
    Seitenreiter* pctFormulare = nullptr;
    std::vector<QWidget*> tbsSeiten; // tbsSeite1 .. tbsSeite4
    QWidget* panFormularUebersicht = nullptr;
    QWidget* Panel2 = nullptr;
    QTreeWidget* trvFormularAuswahl = nullptr;
    QTreeWidget* trvFormularWeitere = nullptr;
    QSplitter* Splitter1 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QSplitter* Splitter3 = nullptr;
    QWidget* panHinweisAnzeige = nullptr;
    QTreeWidget* livHinweisAnzeige = nullptr;
    QAction* mitBearbHinw = nullptr;

    // The commands, menus, error panel and overview, made while the window is laid out.
    std::unique_ptr<QtBefehlsDialoge> dialoge_;
    std::unique_ptr<Befehle> befehle_;
    Befehlsleisten leisten_;
    std::unique_ptr<FehlerPanel> fehlerPanel_;
    std::unique_ptr<FormularUebersicht> uebersicht_;

    // The objects of the declaration, the checks and the outside-module interface, made by
    // `FormCreate` in this order. Each may refer to those made before it (the project to the
    // form-kind table, the file handler and the calculation to the project), so they go in the
    // reverse order, and all of them before the commands, panel and overview above.
    std::unique_ptr<Define> pDefine;
    std::unique_ptr<Projekt> pProjekt;
    std::unique_ptr<FehlerAnzeige> pFehlerAnzeige;
    std::unique_ptr<OpenSave> pOpenSave;
    std::unique_ptr<Schnittstelle> pSchnittstelle;
    std::unique_ptr<Berechnung> pBerechnung;
    std::unique_ptr<TKalvoPlausi> pPlausi;
    std::unique_ptr<TIniDatei> pIniDatei;

    // State.
    int iZoomModus = 0;
    std::string asPasswort;
    bool bPlausiAktiv = false;
    bool bFeldFehler = false;
    bool bFTasten = false;
    std::filesystem::path asProgrammverzeichnis;
    std::string asHilfedatei;
    // The page forms that exist ("their globals"), by form kind and page.
    std::map<std::pair<int, int>, QPointer<TKalvoSeitenformular>> seitenformulare_;
    int aktiverReiter_ = 0;
    bool reiterSetzen_ = false;
    bool geschlossen_ = false;
    // The selection of the focused edit control, which the edit commands follow.
    QMetaObject::Connection auswahlVerbindung_;
};

// The one main window; null while none exists.
extern TKalvoAppForm* KalvoAppForm;

} // namespace kalvo
