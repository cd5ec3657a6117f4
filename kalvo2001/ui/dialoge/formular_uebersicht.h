#pragma once

#include <QIcon>
#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace kalvo {

class BefehlsHauptfenster;
class Define;
class PlausiHauptfenster;

// The name a form exemplar shows in the overview and the menu: the kind's name, and for a higher
// exemplar its number counted from 1 in parentheses ("Anlage V (2)").
std::string FormularAnzeigeName(const Define& define, int formular, int exemplar);
// The kind and exemplar of a display name. The kind is left unchanged when no kind has the name.
void FormularAusAnzeigeName(const Define& define, const std::string& text, int& formular, int& exemplar);
// The kind and exemplar of a "&Formulare" item named "ID<kind>EX<exemplar>"; false for another name.
bool FormularAusMenueName(const std::string& name, int& formular, int& exemplar);

// Images of the used-forms tree: an exemplar without and with content.
inline constexpr int kBildLeer = 0;
inline constexpr int kBildMitInhalt = 1;

// A tree of the form overview: read-only, its nodes dragged between the trees; dropping and the
// keys are handed to the overview.
class UebersichtBaum : public QTreeWidget {
    Q_OBJECT
public:
    explicit UebersichtBaum(QWidget* parent = nullptr);

    // A drop of the source tree's selection onto `ziel` (the node under the mouse, or null).
    std::function<void(QTreeWidget* quelle, QTreeWidgetItem* ziel)> beimAblegen;
    // A key pressed in the tree (Qt key code).
    std::function<void(int taste)> beiTaste;

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
};

// The two trees of the form overview (the forms in use and the further forms that can be added)
// over the project, in the main window or in the form-selection dialog.
class FormularUebersicht {
public:
    enum class Ort { Hauptfenster, Dialog };

    FormularUebersicht(PlausiHauptfenster& fenster, BefehlsHauptfenster& befehlsFenster,
                       QTreeWidget* verwendet, QTreeWidget* weitere, Ort ort);
    // The trees and the menu belong to the window and outlive the overview there: it takes back
    // what it wired into them, so that they never call it once it is gone.
    ~FormularUebersicht();
    FormularUebersicht(const FormularUebersicht&) = delete;
    FormularUebersicht& operator=(const FormularUebersicht&) = delete;

    // The "&Formulare" menu that the main window's rebuild fills, what its first item opens, and
    // what an exemplar's item runs with its name (without one: `MenueGewaehlt`).
    void SetMenue(QMenu* menue, std::function<void()> formularauswahl,
                  std::function<void(const std::string&)> exemplarwahl = {});

    // Rebuilds both trees (and in the main window the menu).
    void Aktualisieren();
    void FormularMenueAufbauen();
    static int UebersichtPosition(const Define& define, const QTreeWidget* baum, int formular, int exemplar);

    // Adds an exemplar of the kind of `text` (source: further forms) or removes the exemplar
    // `text` names (source: used forms), as the main window does; then Mantelbogen page 1 is
    // recalculated and the zoom applied.
    void FormularHinzufuegenEntfernen(QTreeWidget* quelle, QTreeWidget* ziel, const std::string& text);

    // The handlers of the trees and the menu. In the main window each first runs the page gate; in
    // the dialog each first stores the entry being typed in the main window.
    void AuswahlGeaendert();
    void Hinzufuegen();
    void Entfernen();
    void Taste(QTreeWidget* baum, int taste);
    void Ablegen(QTreeWidget* quelle, QTreeWidget* ziel, QTreeWidgetItem* zielKnoten);
    void MenueGewaehlt(const std::string& name);
    // Selects the nodes of (kind, exemplar) without running the change handler.
    void AuswahlSetzen(int formular, int exemplar);

    QTreeWidget* Verwendet() const { return verwendet_; }
    QTreeWidget* Weitere() const { return weitere_; }

private:
    bool Tor();
    const Define& GetDefine() const;
    std::vector<QTreeWidgetItem*> Knoten(QTreeWidget* baum, const std::string& text) const;
    QTreeWidgetItem* Einfuegen(QTreeWidget* baum, int formular, int exemplar);
    void BildSetzen(QTreeWidgetItem* knoten, int bild) const;
    void BaumAufbauen();
    void VeralteteEntfernen();
    void ImDialogHinzufuegen(const std::string& text);
    void ImDialogEntfernen(const std::string& text);
    bool EntfernenBestaetigt(const std::string& text, int formular, int exemplar);
    void EntfernenNachFrage(const std::string& text, int formular, int exemplar);
    void ExemplarEntfernen(int formular, int exemplar);
    void MantelbogenZeigenWennBetroffen(int formular, int exemplar);
    static void AuswahlAufheben(QTreeWidget* baum);
    const QIcon& Bild(int bild) const;

    PlausiHauptfenster& fenster_;
    BefehlsHauptfenster& befehlsFenster_;
    QPointer<QTreeWidget> verwendet_;
    QPointer<QTreeWidget> weitere_;
    Ort ort_;
    QPointer<QMenu> menue_;
    // The overview's handlers on the trees' signals.
    std::vector<QMetaObject::Connection> verbindungen_;
    std::function<void()> formularauswahl_;
    std::function<void(const std::string&)> exemplarwahl_;
    bool imWechsel_ = false;
    // The two node icons, made once: a fresh icon per node would leave another set of rendered
    // images in the pixmap cache at every rebuild, that is at every page change.
    QIcon bildLeer_;
    QIcon bildMitInhalt_;
};

} // namespace kalvo
