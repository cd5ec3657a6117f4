/*
 * Keeps two trees, and in the main window also the form menu, in step with the exemplars the
 * project holds. Adding, removing and dropping first pass a gate that stores the entry being
 * typed, then change the project, and then `Aktualisieren` brings the trees up to date. The nodes
 * carry no form or exemplar number: their display text is the key, written by
 * `FormularAnzeigeName` and read back by `FormularAusAnzeigeName`, so the two must stay inverse to
 * each other. `Ort` decides whether the overview serves the main window, where a selection changes
 * the page, or the dialog, where it does not.
 */
#include "kalvo2001/ui/dialoge/formular_uebersicht.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi_hauptfenster.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/dialoge/befehls_hauptfenster.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>

#include <cstdio>

namespace kalvo {

namespace {

// A whole number from the leading digits of `text` (at most six of them); -1 without a digit.
int FuehrendeZahl(const std::string& text, std::size_t ab) {
    // Starting at -1 tells "no digit" from the number 0. Six digits give at most 999999, so the
    // int cannot overflow. For "12)" read from 0 the value goes from -1 to 1 to 12.
    int zahl = -1;
    for (std::size_t i = ab; i < text.size() && i < ab + 6 && text[i] >= '0' && text[i] <= '9'; ++i) {
        zahl = (zahl < 0 ? 0 : zahl * 10) + (text[i] - '0');
    }
    return zahl;
}

std::string Text(const QTreeWidgetItem* knoten) {
    return knoten->text(0).toStdString();
}

} // namespace

// The first exemplar shows the bare form name; later ones add their number counted from 1, so
// exemplar 2 of a form "X" reads "X (3)".
std::string FormularAnzeigeName(const Define& define, int formular, int exemplar) {
    if (exemplar == 0) {
        return define.GetName(formular);
    }
    return define.GetName(formular) + " (" + std::to_string(exemplar + 1) + ")";
}

// Reverses `FormularAnzeigeName`: in "X (3)" the bracket is at 2, the name is the one character
// before the blank, and the exemplar is 3 - 1 = 2. `exemplar` is written in every case, but
// `formular` keeps its old value when the name is unknown, which is why callers preset it to -1.
void FormularAusAnzeigeName(const Define& define, const std::string& text, int& formular, int& exemplar) {
    std::string name = text;
    exemplar = 0;
    const std::size_t auf = text.find('(');
    // Only a bracket followed by a digit from 1 to 9 counts as an exemplar number; with other text
    // behind it the first bracket stays part of the form name.
    if (auf != std::string::npos && auf + 1 < text.size() && text[auf + 1] >= '1' && text[auf + 1] <= '9') {
        name = text.substr(0, auf >= 1 ? auf - 1 : 0);
        exemplar = FuehrendeZahl(text, auf + 1) - 1;
    }
    const int index = define.GetIndex(name);
    if (index >= 0) {
        formular = index;
    }
}

// Reads the object names that `FormularMenueAufbauen` gives its entries: "ID12EX3" yields form 12
// and exemplar 3. Both outputs stay untouched unless the whole name can be read.
bool FormularAusMenueName(const std::string& name, int& formular, int& exemplar) {
    if (name.rfind("ID", 0) != 0) {
        return false;
    }
    const int art = FuehrendeZahl(name, 2);
    const std::size_t ex = name.find("EX");
    if (art < 0 || ex == std::string::npos) {
        return false;
    }
    const int nummer = FuehrendeZahl(name, ex + 2);
    if (nummer < 0) {
        return false;
    }
    formular = art;
    exemplar = nummer;
    return true;
}

UebersichtBaum::UebersichtBaum(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

void UebersichtBaum::dragEnterEvent(QDragEnterEvent* ereignis) {
    // The source is null for a drag that comes from another application, so only rows of tree
    // widgets in this program are taken.
    if (qobject_cast<QTreeWidget*>(ereignis->source())) {
        ereignis->setDropAction(Qt::CopyAction);
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

// Accepts every position over the tree, including the empty area below the rows, which `dropEvent`
// reports as a null target.
void UebersichtBaum::dragMoveEvent(QDragMoveEvent* ereignis) {
    if (qobject_cast<QTreeWidget*>(ereignis->source())) {
        ereignis->setDropAction(Qt::CopyAction);
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

// The drop is the overview's business: the tree itself moves and copies nothing (a copy action
// keeps the view from deleting the dragged row).
void UebersichtBaum::dropEvent(QDropEvent* ereignis) {
    auto* quelle = qobject_cast<QTreeWidget*>(ereignis->source());
    if (!quelle) {
        ereignis->ignore();
        return;
    }
    ereignis->setDropAction(Qt::CopyAction);
    ereignis->accept();
    // The handler is empty when no overview is attached, or after its destructor has cleared it.
    if (beimAblegen) {
        beimAblegen(quelle, itemAt(ereignis->position().toPoint()));
    }
}

// The overview sees the key first; the tree then handles it as usual, so the arrow keys still move
// the selection.
void UebersichtBaum::keyPressEvent(QKeyEvent* ereignis) {
    if (beiTaste) {
        beiTaste(ereignis->key());
    }
    QTreeWidget::keyPressEvent(ereignis);
}

FormularUebersicht::FormularUebersicht(PlausiHauptfenster& fenster, BefehlsHauptfenster& befehlsFenster,
                                       QTreeWidget* verwendet, QTreeWidget* weitere, Ort ort)
    : fenster_(fenster), befehlsFenster_(befehlsFenster), verwendet_(verwendet), weitere_(weitere), ort_(ort),
      bildLeer_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
      bildMitInhalt_(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView)) {
    // The connections are kept because their lambdas hold `this` while the trees may outlive the
    // overview; the destructor cuts them.
    verbindungen_.push_back(QObject::connect(verwendet, &QTreeWidget::itemSelectionChanged, verwendet,
                                             [this] { AuswahlGeaendert(); }));
    verbindungen_.push_back(QObject::connect(weitere, &QTreeWidget::itemDoubleClicked, weitere,
                                             [this](QTreeWidgetItem*, int) { Hinzufuegen(); }));
    for (QTreeWidget* baum : {verwendet, weitere}) {
        // A plain QTreeWidget works too, but then has only the signals above and no reaction to
        // drops or keys.
        if (auto* uebersichtBaum = qobject_cast<UebersichtBaum*>(baum)) {
            uebersichtBaum->beimAblegen = [this, baum](QTreeWidget* quelle, QTreeWidgetItem* ziel) {
                Ablegen(quelle, baum, ziel);
            };
            uebersichtBaum->beiTaste = [this, baum](int taste) { Taste(baum, taste); };
        }
    }
}

FormularUebersicht::~FormularUebersicht() {
    for (const QMetaObject::Connection& verbindung : verbindungen_) {
        QObject::disconnect(verbindung);
    }
    for (QTreeWidget* baum : {verwendet_.data(), weitere_.data()}) {
        // A tree that is already null fails the cast and is skipped.
        if (auto* uebersichtBaum = qobject_cast<UebersichtBaum*>(baum)) {
            uebersichtBaum->beimAblegen = nullptr;
            uebersichtBaum->beiTaste = nullptr;
        }
    }
    // The exemplar items of the menu call the overview.
    if (menue_) {
        menue_->clear();
    }
}

// In the main window the menu must be set before the first `Aktualisieren`, which otherwise
// reports it as missing. Both callbacks may be empty: without `exemplarwahl` a chosen entry goes
// to `MenueGewaehlt`.
void FormularUebersicht::SetMenue(QMenu* menue, std::function<void()> formularauswahl,
                                  std::function<void(const std::string&)> exemplarwahl) {
    menue_ = menue;
    formularauswahl_ = std::move(formularauswahl);
    exemplarwahl_ = std::move(exemplarwahl);
}

const Define& FormularUebersicht::GetDefine() const {
    return fenster_.GetProjekt().GetDefine();
}

// Returns all nodes with this text, in tree order. The pointers hold only as long as these nodes
// are not deleted.
std::vector<QTreeWidgetItem*> FormularUebersicht::Knoten(QTreeWidget* baum, const std::string& text) const {
    std::vector<QTreeWidgetItem*> gefunden;
    // Compared as the tree's own text: the overview is rebuilt at every page change and asks here
    // once per exemplar.
    const QString gesucht = QString::fromStdString(text);
    for (int i = 0; i < baum->topLevelItemCount(); ++i) {
        if (baum->topLevelItem(i)->text(0) == gesucht) {
            gefunden.push_back(baum->topLevelItem(i));
        }
    }
    return gefunden;
}

// Finds the index for a new node by walking back through its possible predecessors, first the
// lower exemplars, then the lower forms from their last allowed exemplar down. The slot behind the
// nearest one present is the result. For form 3, exemplar 0, with form 2 absent and form 1 at
// index 1, the walk passes form 2 and returns 2.
int FormularUebersicht::UebersichtPosition(const Define& define, const QTreeWidget* baum, int formular,
                                           int exemplar) {
    int art = formular;
    int ex = exemplar;
    while (art > 0 || ex > 0) {
        if (ex > 0) {
            --ex;
        } else {
            --art;
            ex = define.GetLetztesExemplar(art);
        }
        int position = -1;
        // The search runs on after a match, so that among several equal nodes the last one counts.
        for (int i = 0; i < baum->topLevelItemCount(); ++i) {
            int a = -1;
            int e = 0;
            FormularAusAnzeigeName(define, Text(baum->topLevelItem(i)), a, e);
            if (a == art && e == ex) {
                position = i + 1;
            }
        }
        if (position >= 0) {
            return position;
        }
    }
    // Without a predecessor in the tree the answer is 1: `Einfuegen` then places the node behind
    // the first one, or appends it when the tree is empty.
    return 1;
}

const QIcon& FormularUebersicht::Bild(int bild) const {
    return bild == kBildMitInhalt ? bildMitInhalt_ : bildLeer_;
}

void FormularUebersicht::BildSetzen(QTreeWidgetItem* knoten, int bild) const {
    // The kind of picture is also stored as a number, because an icon cannot be compared to learn
    // which one is set.
    knoten->setData(0, Qt::UserRole, bild);
    knoten->setIcon(0, Bild(bild));
}

// Does not look for an existing node of the same text; callers test with `Knoten` first. The node
// is made without a parent and belongs to the tree once inserted.
QTreeWidgetItem* FormularUebersicht::Einfuegen(QTreeWidget* baum, int formular, int exemplar) {
    const Define& define = GetDefine();
    const int position = UebersichtPosition(define, baum, formular, exemplar);
    auto* knoten = new QTreeWidgetItem(
        QStringList{QString::fromStdString(FormularAnzeigeName(define, formular, exemplar))});
    BildSetzen(knoten, kBildLeer);
    if (position < baum->topLevelItemCount()) {
        baum->insertTopLevelItem(position, knoten);
    } else {
        baum->addTopLevelItem(knoten);
    }
    return knoten;
}

// Adds what is missing and leaves existing nodes in place, so an order the user made by dragging
// survives the rebuild. Outdated nodes of the used tree are left to `VeralteteEntfernen`.
void FormularUebersicht::BaumAufbauen() {
    const Define& define = GetDefine();
    Projekt& projekt = fenster_.GetProjekt();
    for (int art = 0; art < kAnzahlFormulare; ++art) {
        const int letztes = projekt.LetztesExemplar(art);
        const std::string name = FormularAnzeigeName(define, art, 0);
        // Both values are indexes of a last exemplar. With a limit of 2, a form whose last
        // exemplar is 1 can still be added and stays in the further tree; at 2 it is full and its
        // node goes.
        if (define.GetLetztesExemplar(art) <= letztes) {
            // Deleting an item also takes it out of its tree; this is fine here because the loop
            // runs over a separate vector, not over the tree.
            for (QTreeWidgetItem* knoten : Knoten(weitere_, name)) {
                delete knoten;
            }
        } else if (Knoten(weitere_, name).empty()) {
            Einfuegen(weitere_, art, 0);
        }
        for (int ex = 0; ex <= letztes; ++ex) {
            std::vector<QTreeWidgetItem*> knoten = Knoten(verwendet_, FormularAnzeigeName(define, art, ex));
            if (knoten.empty()) {
                knoten.push_back(Einfuegen(verwendet_, art, ex));
            }
            // A node made here (after Open or the take-over every node is new) shows at once
            // whether its exemplar holds entries.
            const int bild = projekt.FormularHatInhalt(art, ex) ? kBildMitInhalt : kBildLeer;
            for (QTreeWidgetItem* k : knoten) {
                BildSetzen(k, bild);
            }
        }
    }
}

// Nodes of exemplars the project no longer holds go; in the dialog an exemplar counts only with
// its first page.
void FormularUebersicht::VeralteteEntfernen() {
    const Define& define = GetDefine();
    Projekt& projekt = fenster_.GetProjekt();
    // Runs from the end, so that taking a node out does not shift the indexes still to be visited.
    for (int i = verwendet_->topLevelItemCount() - 1; i >= 0; --i) {
        int art = -1;
        int ex = 0;
        FormularAusAnzeigeName(define, Text(verwendet_->topLevelItem(i)), art, ex);
        bool vorhanden = false;
        const int letzteSeite = ort_ == Ort::Dialog ? 0 : define.GetLetzteSeite(art);
        // In the main window a single existing page is enough to keep the node.
        for (int seite = 0; seite <= letzteSeite; ++seite) {
            vorhanden = vorhanden || projekt.FormularSeiteVorhanden(art, ex, seite);
        }
        if (!vorhanden) {
            // `takeTopLevelItem` hands the node over to the caller, hence the delete.
            delete verwendet_->takeTopLevelItem(i);
        }
    }
}

// Safe to repeat, as it only levels the differences to the project. After exemplar 1 of three is
// removed, the project holds 0 and 1: the node ending in "(2)" stays and gets the picture of the
// exemplar that moved up, and the one ending in "(3)" goes.
void FormularUebersicht::Aktualisieren() {
    {
        // Adding and deleting nodes can change the selection. Without the blocked signals
        // `AuswahlGeaendert` would take that for a choice of the user and change the page.
        const QSignalBlocker sperreVerwendet(verwendet_);
        const QSignalBlocker sperreWeitere(weitere_);
        BaumAufbauen();
        VeralteteEntfernen();
    }
    if (ort_ == Ort::Hauptfenster) {
        FormularMenueAufbauen();
    } else {
        // The dialog has no menu of its own; it asks the window to renew its overview instead.
        fenster_.FormularUebersichtAktualisieren();
    }
}

void FormularUebersicht::FormularMenueAufbauen() {
    if (!menue_) {
        Meldung(fenster_.Dienste(), "Fehler: Menüeintrag Formulare nicht gefunden");
        return;
    }
    // Clearing deletes the old entries the menu owns together with their connections, so nothing
    // fires twice after a rebuild.
    menue_->clear();
    QAction* auswahl = menue_->addAction(QStringLiteral("&Formularauswahl"));
    auswahl->setObjectName(QStringLiteral("Item0"));
    QObject::connect(auswahl, &QAction::triggered, menue_.data(), [this] {
        if (formularauswahl_) {
            formularauswahl_();
        }
    });
    menue_->addSeparator()->setObjectName(QStringLiteral("Trenner"));
    const Define& define = GetDefine();
    Projekt& projekt = fenster_.GetProjekt();
    for (int art = 0; art < kAnzahlFormulare; ++art) {
        for (int ex = 0; ex <= projekt.LetztesExemplar(art); ++ex) {
            QAction* eintrag =
                menue_->addAction(QString::fromStdString(FormularAnzeigeName(define, art, ex)));
            // The longest result of two ints takes 26 characters and the end byte, which fits.
            // `FormularAusMenueName` depends on this format.
            char name[32];
            std::snprintf(name, sizeof name, "ID%dEX%d", art, ex);
            eintrag->setObjectName(QString::fromLatin1(name));
            const std::string eintragName = name;
            // The name is captured as a copy, because the buffer ends with the loop pass. The
            // callback is tested at the click, so one set after the menu was built still counts.
            QObject::connect(eintrag, &QAction::triggered, menue_.data(), [this, eintragName] {
                if (exemplarwahl_) {
                    exemplarwahl_(eintragName);
                } else {
                    MenueGewaehlt(eintragName);
                }
            });
        }
    }
}

// The main window's handlers pass the page gate. The dialog's run no page check, but they store
// the entry being typed first (its page may be the one that goes), and a failed field check stops
// them as it stops the gate, with its error shown above the dialog.
bool FormularUebersicht::Tor() {
    if (ort_ == Ort::Dialog) {
        return befehlsFenster_.AktivesFeldFuerDialogSpeichern();
    }
    return befehlsFenster_.SeitePruefen();
}

// Removing an exemplar also moves the higher ones down, so they are affected too: with exemplar 2
// shown, removing 1 changes the page, while removing 3 leaves it.
void FormularUebersicht::MantelbogenZeigenWennBetroffen(int formular, int exemplar) {
    const GezeigteSeitePosition gezeigt = befehlsFenster_.GezeigteSeite();
    if (gezeigt.formular == formular && gezeigt.exemplar >= exemplar) {
        fenster_.FormularWechsel(kMantelbogen, 0, 0);
    }
}

// An exemplar without entries goes at once; one with entries only when the user says Yes.
bool FormularUebersicht::EntfernenBestaetigt(const std::string& text, int formular, int exemplar) {
    return !fenster_.GetProjekt().FormularHatInhalt(formular, exemplar) ||
           fenster_.Dienste().messageBox("Möchten Sie " + text + " wirklich löschen?", kProgrammTitel,
                                         platform::Buttons::YesNo,
                                         platform::Icon::Question) == platform::Answer::Yes;
}

void FormularUebersicht::EntfernenNachFrage(const std::string& text, int formular, int exemplar) {
    if (!EntfernenBestaetigt(text, formular, exemplar)) {
        return;
    }
    // The shown page changes before the exemplar goes, so that the window is not left on a page
    // whose data has just vanished. Unlike the dialog, this road does so whichever page is shown.
    fenster_.FormularWechsel(kMantelbogen, 0, 0);
    ExemplarEntfernen(formular, exemplar);
}

// Every road by which an exemplar leaves the project ends here: the listed errors follow the
// exemplars' new numbers.
void FormularUebersicht::ExemplarEntfernen(int formular, int exemplar) {
    // The error list is renumbered only when the project did remove the exemplar; otherwise its
    // entries would point to wrong numbers.
    if (fenster_.GetProjekt().FormularEntfernen(formular, exemplar)) {
        fenster_.GetFehlerAnzeige().ExemplarEntfernt(formular, exemplar);
    }
}

// The source tree decides the direction: a form from the further tree is added, an exemplar from
// the used tree is removed. Text that names no known form changes nothing.
void FormularUebersicht::FormularHinzufuegenEntfernen(QTreeWidget* quelle, QTreeWidget* ziel,
                                                      const std::string& text) {
    if (quelle == ziel) {
        return;
    }
    int art = -1;
    int ex = 0;
    FormularAusAnzeigeName(GetDefine(), text, art, ex);
    if (art < 0) {
        return;
    }
    if (quelle == weitere_) {
        // The exemplar read from the text plays no part in adding; the new one follows the
        // project's last. With 1 as the last index the new exemplar is 2 and shows as "(3)".
        const int neu = fenster_.GetProjekt().LetztesExemplar(art) + 1;
        if (fenster_.GetProjekt().FormularSeiteVorhandenUndErzeugen(art, neu, 0)) {
            // The rebuild comes before the page change, so that the tree already has the new
            // exemplar's node by then.
            Aktualisieren();
            fenster_.FormularWechsel(art, neu, 0);
        }
    } else if (quelle == verwendet_) {
        EntfernenNachFrage(text, art, ex);
    }
    // Both directions end here, even when the user declined the removal or no page could be
    // created.
    befehlsFenster_.GetBerechnung().Berechne(kMantelbogen, 0, 1);
    fenster_.Zoom();
}

// The dialog adds the next exemplar's first page and nothing more.
void FormularUebersicht::ImDialogHinzufuegen(const std::string& text) {
    int art = -1;
    int ex = 0;
    FormularAusAnzeigeName(GetDefine(), text, art, ex);
    // Stays -1 when the text names no known form, and then nothing is added.
    if (art >= 0) {
        fenster_.GetProjekt().FormularSeiteVorhandenUndErzeugen(
            art, fenster_.GetProjekt().LetztesExemplar(art) + 1, 0);
    }
}

// The dialog asks as the main window does before an exemplar with entries goes (its box stands
// over the dialog, which is the modal window then). A removed or renumbered exemplar whose page is
// shown makes way for Mantelbogen page 0 first, so that no field is stored into a wrong exemplar.
void FormularUebersicht::ImDialogEntfernen(const std::string& text) {
    int art = -1;
    int ex = 0;
    FormularAusAnzeigeName(GetDefine(), text, art, ex);
    if (art < 0 || !EntfernenBestaetigt(text, art, ex)) {
        return;
    }
    if (art != kMantelbogen) {
        MantelbogenZeigenWennBetroffen(art, ex);
    }
    ExemplarEntfernen(art, ex);
}

// Turns a selection in the used tree into a page change to the first page of that exemplar. In the
// dialog a selection only marks what "Entfernen" will act on.
void FormularUebersicht::AuswahlGeaendert() {
    if (ort_ != Ort::Hauptfenster || imWechsel_) {
        return;
    }
    const QList<QTreeWidgetItem*> auswahl = verwendet_->selectedItems();
    if (auswahl.isEmpty()) {
        return;
    }
    // The page check and the page change can themselves alter the selection; the flag keeps such
    // changes from starting another page change.
    imWechsel_ = true;
    if (befehlsFenster_.SeitePruefen()) {
        int art = -1;
        int ex = 0;
        FormularAusAnzeigeName(GetDefine(), Text(auswahl.front()), art, ex);
        if (art >= 0) {
            fenster_.FormularWechsel(art, ex, 0);
        }
    } else {
        // The page may not be left, so the selection returns to the exemplar still shown.
        const GezeigteSeitePosition gezeigt = befehlsFenster_.GezeigteSeite();
        AuswahlSetzen(gezeigt.formular, gezeigt.exemplar);
    }
    imWechsel_ = false;
}

// Marks a node without the effect of a user's choice: the tree's signals are blocked, so no page
// change follows. Without a matching node the selection stays empty.
void FormularUebersicht::AuswahlSetzen(int formular, int exemplar) {
    const QSignalBlocker sperre(verwendet_);
    verwendet_->clearSelection();
    for (QTreeWidgetItem* knoten : Knoten(verwendet_, FormularAnzeigeName(GetDefine(), formular, exemplar))) {
        knoten->setSelected(true);
        verwendet_->setCurrentItem(knoten);
    }
}

void FormularUebersicht::Hinzufuegen() {
    // The gate comes before the selection is read, because storing the field or checking the page
    // may still change the trees.
    if (!Tor()) {
        return;
    }
    const QList<QTreeWidgetItem*> auswahl = weitere_->selectedItems();
    if (auswahl.isEmpty()) {
        return;
    }
    // The text is copied out of the node, since the rebuild may delete the node itself.
    const std::string text = Text(auswahl.front());
    if (ort_ == Ort::Dialog) {
        ImDialogHinzufuegen(text);
        Aktualisieren();
        AuswahlAufheben(weitere_);
        return;
    }
    FormularHinzufuegenEntfernen(weitere_, verwendet_, text);
    Aktualisieren();
}

void FormularUebersicht::Entfernen() {
    if (!Tor()) {
        return;
    }
    const QList<QTreeWidgetItem*> auswahl = verwendet_->selectedItems();
    if (auswahl.isEmpty()) {
        return;
    }
    const std::string text = Text(auswahl.front());
    if (ort_ == Ort::Dialog) {
        ImDialogEntfernen(text);
        Aktualisieren();
        AuswahlAufheben(verwendet_);
        return;
    }
    FormularHinzufuegenEntfernen(verwendet_, weitere_, text);
    // The removal itself does not touch the trees; this rebuild takes the node out and offers the
    // form again if it was at its limit.
    Aktualisieren();
}

// In the dialog each addition or removal is a choice of its own: after the rebuild the source tree
// has neither a selected nor a current node. (Deleting the removed node lets the tree make its
// neighbour current and selected, so that the next "Entfernen >>" would remove that one.)
void FormularUebersicht::AuswahlAufheben(QTreeWidget* baum) {
    // The cleared selection must not reach the handlers as a user's choice.
    const QSignalBlocker sperre(baum);
    baum->selectionModel()->clear();
}

// In the main window any key pressed in a tree first runs the page check, and a failed one drops
// the command. In the dialog the check happens only inside `Entfernen` and `Hinzufuegen`, through
// their gate.
void FormularUebersicht::Taste(QTreeWidget* baum, int taste) {
    if (ort_ == Ort::Hauptfenster && !befehlsFenster_.SeitePruefen()) {
        return;
    }
    if (taste == Qt::Key_Delete && baum == verwendet_) {
        Entfernen();
    } else if (taste == Qt::Key_Insert && baum == weitere_) {
        Hinzufuegen();
    }
}

// Handles a drop in three ways: within one tree it moves the row, between the trees of the dialog
// it adds or removes there, and in the main window it takes the same road as the buttons.
// `zielKnoten` is null when the drop hit no row.
void FormularUebersicht::Ablegen(QTreeWidget* quelle, QTreeWidget* ziel, QTreeWidgetItem* zielKnoten) {
    if (!quelle || !Tor()) {
        return;
    }
    const QList<QTreeWidgetItem*> auswahl = quelle->selectedItems();
    if (auswahl.isEmpty()) {
        return;
    }
    QTreeWidgetItem* knoten = auswahl.front();
    const std::string text = Text(knoten);
    // The first exemplar of Mantelbogen, which shows the bare name, can be neither moved nor
    // removed by dragging.
    if (text == GetDefine().GetName(kMantelbogen)) {
        return;
    }
    if (quelle == ziel) {
        if (knoten == zielKnoten) {
            return;
        }
        // Inserting and deleting rows would otherwise signal a new selection and change the page.
        const QSignalBlocker sperre(ziel);
        auto* kopie = knoten->clone();
        // The index is taken while the old row is still in place, and that row is deleted only
        // after the insertion. Dragging A onto C in A, B, C, D gives 2 + 1 = 3, so the copy lands
        // before D, and the result is B, C, A, D.
        const int folgend =
            zielKnoten ? ziel->indexOfTopLevelItem(zielKnoten) + 1 : ziel->topLevelItemCount();
        ziel->insertTopLevelItem(folgend, kopie);
        delete knoten;
    } else if (ort_ == Ort::Dialog) {
        if (quelle == weitere_) {
            ImDialogHinzufuegen(text);
        } else {
            ImDialogEntfernen(text);
        }
    } else {
        FormularHinzufuegenEntfernen(quelle, ziel, text);
    }
    // The rebuild finds nodes by their text, so a row just moved keeps its new place.
    Aktualisieren();
}

// Changes the page by way of the tree: making the node current selects it, which runs
// `AuswahlGeaendert` with its page check. Names that are not exemplar entries are ignored.
void FormularUebersicht::MenueGewaehlt(const std::string& name) {
    int art = -1;
    int ex = 0;
    if (!FormularAusMenueName(name, art, ex)) {
        return;
    }
    for (QTreeWidgetItem* knoten : Knoten(verwendet_, FormularAnzeigeName(GetDefine(), art, ex))) {
        // A node already selected is left alone.
        if (!knoten->isSelected()) {
            verwendet_->setCurrentItem(knoten);
        }
    }
}

} // namespace kalvo
