#pragma once

#include "platform/core/file_stamp.h"
#include "platform/core/own_file.h"
#include "platform/core/services.h"
#include "platform/core/transfer_file.h"
#include "platform/qt/help_viewer.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/ui/clip_board.h"
#include "quastor2000/ui/dialoge.h"
#include "quastor2000/ui/einf_dialog.h"
#include "quastor2000/ui/fehler_balken.h"
#include "quastor2000/ui/module_aufruf.h"
#include "quastor2000/ui/pruefung/fehlertool.h"
#include "quastor2000/ui/pruefung/pruefung.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QScrollBar>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QMenu;

namespace quastor {

inline constexpr const char* kUnbenannt = "Unbenannt.00";
inline constexpr const char* kSpeicherFrage = "Wollen Sie das aktuelle Projekt speichern?";
inline constexpr int kCaretHoehe = 17;
inline constexpr const char* kAnfangDesFormulars = "Anfang des Formulars erreicht.";
// The hint of the three tax-number fields of the Mantelbogen.
inline constexpr const char* kSteuernummerHinweis = "<QZ_Steuernummer>";

// The main window of the 2000 program: shows the current page of the current form of the one open
// project, takes field entries with mouse and keyboard and carries the program's commands.
class FormularWnd : public QAbstractScrollArea, public PruefungsFenster, public FormularAuswahlFenster {
    Q_OBJECT
public:
    FormularWnd(platform::Services& dienste, std::string programmverzeichnis, QWidget* parent = nullptr);
    ~FormularWnd() override;

    // The dialogs the window runs (the window does not own them).
    void SetzeDialoge(FensterDialoge* dialoge) { dialoge_ = dialoge; }
    // The popups of the frame's menu the window changes (forms) and opens (context menu).
    void SetzeMenues(QMenu* bearbeiten, QMenu* formulare);
    // The error bar of the frame (the window does not own it).
    void SetzeFehlerBalken(FehlerBalkenAnzeige* balken) { fehlerBalken_ = balken; }

    // Set-up once the frame exists: caret, the first project, focus.
    void SetupWindow();
    bool CanClose();
    void CmExit();

    // The command hook: the gate, then the handlers.
    void EvCommand(int id);
    // Whether the enabler of a command lets it run now.
    bool IstAktiv(int id) const;

    // File commands.
    void CmFileNew();
    void CmFileOpen();
    void CmFileSave();
    void CmFileSaveAs();
    bool Speichern();
    bool SpeichernUnter();
    bool VorAktionSpeichern();
    // The safety copy "<name>~" of a modified named project, for the span of one module call; the
    // message of a copy that could not be written (empty when it was, or none was needed). It is
    // only ever a new file: where the name holds anything (an editor's backup, the safety copy of a
    // run that ended during its module call, which holds that run's entries), that stays as it is
    // and the command goes on without a safety copy.
    std::string SchreibeSicherung();
    // After a file was opened: tells of a safety copy "<name>~" newer than the file.
    void SicherungMelden(const std::filesystem::path& pfad);
    // Deletes the safety copy that `SchreibeSicherung` of this command wrote, while the name still
    // leads to it (also when the project has been saved under another name since).
    void LoescheSicherung();
    std::string GetIniVerzeichnis();
    void SetVerzeichnisAusPfad(const std::filesystem::path& pfad);
    bool HatEchtenDateinamen() const;
    const std::string& Dateiname() const { return dateiname_; }

    // Display.
    void CmZoomIn();
    void CmZoomOut();
    void ZeigeStatusText();
    QPoint GetSeitenOffset() const;
    void ZeigePunkt(QPoint punkt);
    void CmLeereFelder();
    int ScrollEinheitX() const { return einheitX_; }
    int ScrollEinheitY() const { return einheitY_; }
    int ScrollBereichX() const { return bereichX_; }
    int ScrollBereichY() const { return bereichY_; }

    // Navigation.
    int ErstesFeld(int n) const;
    bool NaechstesFeld(int n, QPoint& caret);
    bool VorherigesFeld(int n, QPoint& caret);
    void CmVorherigesFormular();
    void CmNaechstesFormular();
    void CmVorherigeSeite();
    void CmNaechsteSeite();
    void EntferneFormularMenue();
    void BaueFormularMenue();
    void ScrolleZuPunkt(int x, int y);

    // Field entry.
    void EvKeyDown(int taste, unsigned flags);
    void EvChar(int taste, unsigned flags);
    void CmVorherigesFeld();
    bool FeldEingabe(int n, int taste, unsigned flags, QPoint& caret);
    void EvLButtonDown(QPoint punkt);
    void EvRButtonDown(QPoint punkt);
    // Recalculates and checks the field (mode 1) or box (mode 2) being left; false keeps the user there.
    bool Plausi(int modus, int ziel, int ox, int oy);
    // What the check asks of the window.
    void NeuZeichnen() override;
    void CaretAnsFeldende(int n) override;

    // Edit commands on the whole text of the current field, and their enablers.
    void CmEditUndo();
    void CmEditCut();
    void CmEditCopy();
    void CmEditPaste();
    void CmEditDelete();
    bool CeEditUndo() const;
    bool CeEditCut() const;
    bool CeEditCopy() const;
    bool CeEditPaste() const;
    bool CeEditDelete() const;
    // The enabler of one of the five edit commands.
    bool BearbeitenAktiv(int id) const;
    // Removes the highlight and the shown text of the current field; its index.
    int LoescheFeldAnzeige();
    // Marks the project modified and shows the current field anew with the caret at its caret.
    void ZeichneFeldNeu();
    // The left double click: selects the whole text of the field under the point.
    void EvLButtonDblClk(QPoint punkt);
    ClipBoard& Zwischenspeicher() { return *clipBoard_; }

    // Help: the instructions at the current field's topic (F1), the instructions, the manual, and
    // the manual's part on the help itself.
    void CmFeldHilfe();
    void CmHilfeAnleitung();
    void CmHilfeBedienung();
    void CmHilfeWindows();
    const platform::HelpViewer& Hilfe() const { return *hilfe_; }

    // Dialog commands.
    void CmStartdialog();
    void CmInfo();
    void CmPassworteingabe();
    void CmPasswortloeschen();
    void CmStammdatenSammeln();
    void CmStammdatenUebernehmen();
    void CmStammdatenAusDatei();

    // Form selection and the annex boxes and count fields of the Mantelbogen.
    void CmFormularAuswahl();
    void AnlagenAbgleichen();
    // The one road by which a form leaves the project: the shown errors follow it.
    void FormularEntfernen(STRUCT_TABLE& form) override;
    void FormularMenueAbgleichen() override;

    // The transmission module's dialog for a special field (actions 1 to 5) or the update (9).
    void DialogeQZ(int aktion, int ziel);
    // The program update through the transmission module's dialog.
    void CmUpdate();
    // Check, preview and send through the calculation library.
    void CmPlausi();
    void CmDruckvorschau();
    void CmSenden();

    // The program's own whole-declaration check; true when it found errors (now in the error bar).
    bool PlausiProjekt();
    // The error bar: the list from the library's result, the moves through it, closing it.
    void ZeigeFehlerliste(int code, const std::string& text);
    void CmNaechsterFehler();
    void CmVorherigerFehler();
    void FehleranzeigeSchliessen();
    // Makes field n (0: the first input field) current with the caret in it.
    void SetzeCaretInFeld(int n);
    // The shown error list, or nullptr while the error bar is closed.
    const FEHLERTOOL* AngezeigteFehler() const { return angezeigteFehler_.get(); }
    int FehlerZeilen() const { return fehlerZeilen_; }

    // Caret: created, destroyed, shown and hidden as one window caret.
    void ErzeugeCaret();
    void ZerstoereCaret();
    void ZeigeCaret();
    void VersteckeCaret();
    void SetzeCaretPos(QPoint punkt);
    bool CaretErzeugt() const { return caretErzeugt_; }
    bool CaretSichtbar() const { return caretErzeugt_ && caretSichtbar_; }
    // The caret's top-left corner in window pixels. The caret is kept in page pixels, so that it
    // moves with the page when the view scrolls; a zoom puts it back at its field's caret.
    QPoint CaretPos() const { return caretSeite_ - GetSeitenOffset(); }

    // The flags of the error display.
    bool NaechsterFehlerMoeglich = false;
    bool VorherigerFehlerMoeglich = false;
    bool FehleranzeigeOffen = false;

    // Times the page was painted (for tests).
    int Zeichnungen() const { return zeichnungen_; }

signals:
    // A command's enabler may have changed (menus and tool bar follow).
    void ZustandGeaendert();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    STRUCT_TABLE* Formular() const;
    void NachAktion();
    void AuswahlAbgleichen();
    void AuswahlAufheben(const STRUCT_TABLE* ausser = nullptr);
    bool ZumRueckgaengigFeld(int ziel);
    void Invalidiere();
    void SetzeScroller();
    void StartAktionNachZeichnen();
    static int Beschleuniger(const QKeyEvent& event);
    bool Beschleunigertaste(const QKeyEvent& event);
    void FuehreAus(int id);
    void FormularWechselAbschliessen();
    void CaretInErstesFeld();
    bool SpeichereUnter(const std::filesystem::path& pfad, bool passwortAnbieten);
    bool SpeichereMitDialog(const std::string& titel, const std::string& verzeichnis,
                            const std::string& vorschlag, bool passwortAnbieten);
    std::optional<std::filesystem::path> WaehleDateiZumSpeichern(const std::string& titel,
                                                                 const std::string& verzeichnis,
                                                                 const std::string& vorschlag);
    void ZeigeCaretAn(QPoint punkt);
    void FeldBetreten(int n, QPoint& caret);
    void AmFeldanfangBetreten(int k, QPoint& caret);
    QPoint FeldanfangsCaret(int k) const;
    void NeuesProjekt();
    bool SpeicherFrage(bool versteckeBeiNein);
    bool HatHinweis(int n) const;
    bool NimmtEingabe(int n) const;
    void RueckwaertsUeberSonderfelder(int n);
    int SonderfeldOeffnen(int k);
    void SonderfeldGeklickt(int f);
    void ZeichneCaret(QPainter& painter);
    void CaretZumAktuellenFeld();
    void NichtsBetreten();
    void ScrolleSeite(QScrollBar* leiste, QAbstractSlider::SliderAction aktion);
    void ZeigeFehlerEintrag(int e);
    void ZeigeErstenFehler();
    FehlerZeilenTexte ZeilenVon(int e) const;
    void FehlerSchritt(bool vorwaerts);
    void FehlerNachEntferntemFormular(int art, int fach);
    void ZumAktuellenFehler();
    void ZumMarkiertenFehler(int n);
    void CaretNachFehler(int n);
    // What the hand-over of a check, preview or send came to: how far "pit.vox" came, why the
    // safety copy could not be written, and the library's call (its code, or why it was not loaded).
    struct ModulUebergabe {
        platform::TransferOutcome ausgang;
        std::string sicherungsFehler;
        ModulAufruf aufruf;
    };
    void ModulBefehl(int modus);
    ModulUebergabe Uebergeben(int modus, const std::filesystem::path& datei, ModulPuffer& ergebnis);
    void ModulErgebnis(int code, ModulPuffer& ergebnis, int modus, bool warGeaendert);
    void CaretZurueck();
    void UebergabeFehler(const std::filesystem::path& datei, const std::string& grund);
    void UpdateDatenPfad(bool geaendert);
    void UpdateEingabenSpeichern();
    void SchliessenAnfordern();
    void NachModulBefehl(bool warGeaendert);

    platform::Services& dienste_;
    FensterDialoge* dialoge_ = nullptr;
    std::string programmverzeichnis_;
    std::string dateiname_ = kUnbenannt;
    platform::OwnFile eigeneDatei_; // the project's file as this run opened or last saved it
    std::string startVerzeichnis_;
    std::string iniVerzeichnis_;
    std::unique_ptr<Project> projekt_;
    QMenu* bearbeitenMenue_ = nullptr;
    QMenu* formularMenue_ = nullptr;
    int einheitX_ = 10;
    int einheitY_ = 10;
    int bereichX_ = 90;
    int bereichY_ = 112;
    bool caretErzeugt_ = false;
    bool caretSichtbar_ = false;
    bool caretPhase_ = true;
    QPoint caretSeite_;
    std::unique_ptr<Zwischenablage> ablage_;
    std::unique_ptr<ClipBoard> clipBoard_;
    std::unique_ptr<platform::HelpViewer> hilfe_;
    QTimer blinken_;
    bool startAktionGeplant_ = false;
    int zeichnungen_ = 0;
    // The safety copy the running command wrote, and which file it is.
    struct Sicherung {
        std::filesystem::path pfad;
        platform::FileStamp stempel;
    };
    std::optional<Sicherung> sicherung_;
    FehlerBalkenAnzeige* fehlerBalken_ = nullptr;
    std::unique_ptr<FEHLERTOOL> angezeigteFehler_;
    int fehlerZeilen_ = 1;
    bool gezeigterFehlerEntfernt_ = false; // the form selection removed the form of the entry shown
};

} // namespace quastor
