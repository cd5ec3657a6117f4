/*
 * Lets the checks mark fields and list errors without knowing the widgets, by translating their
 * calls into Qt operations. Asking the panel for its containers walks the tab sheets and gives
 * each page form an adapter, which in turn holds an adapter for each of its components. These
 * adapters are QObject children of the widgets they stand for, so they are reused between calls
 * and die with the widgets. Frame colours cross this border as integers, and white means taking a
 * mark back. The panel's height is remembered separately from the splitter, because it can only be
 * applied while the panel is showing.
 */
#include "kalvo2001/ui/fehler_panel.h"

#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace kalvo {

std::vector<TKalvoFormular*> ContainerAufSeiten(const QTabWidget* seiten) {
    std::vector<TKalvoFormular*> container;
    if (seiten == nullptr) {
        return container;
    }
    for (int i = 0; i < seiten->count(); ++i) {
        // Only direct children of the sheet count, so a form nested deeper inside another widget
        // is not found.
        const QList<TKalvoFormular*> aufSeite =
            seiten->widget(i)->findChildren<TKalvoFormular*>(QString(), Qt::FindDirectChildrenOnly);
        container.insert(container.end(), aufSeite.begin(), aufSeite.end());
    }
    return container;
}

// Red sits in the lowest byte: pure red gives 255, pure blue 255 << 16 = 16711680. Alpha is
// dropped.
int FarbWert(const QColor& farbe) {
    return farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
}

// Inverse of `FarbWert` for opaque colours; bits above the lowest 24 are ignored, so the result is
// always a valid colour.
QColor FarbeAusWert(int wert) {
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

KomponentenAdapter::KomponentenAdapter(QWidget* komponente) : QObject(komponente), komponente_(komponente) {}

std::string KomponentenAdapter::Name() const {
    return komponente_ ? komponente_->objectName().toStdString() : std::string();
}

// qobject_cast of a null pointer gives null, so once the component is gone the answer is false;
// the frame methods below rely on the same and then do nothing or return their default.
bool KomponentenAdapter::IstCheckbox() const {
    return qobject_cast<TKalvoCheckbox*>(komponente_.data()) != nullptr;
}

int KomponentenAdapter::RahmenFarbe() const {
    if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente_.data())) {
        return FarbWert(feld->BorderColor());
    }
    if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente_.data())) {
        return FarbWert(box->BorderColor());
    }
    return kRahmenWeiss;
}

// The checks reset a mark with white. A component then takes back the frame of its page form,
// width included: a check box's frame is blue, and a white one would leave the box invisible on the
// white page.
void KomponentenAdapter::SetRahmenFarbe(int farbe) {
    if (farbe == kRahmenWeiss) {
        RahmenDerSeiteZeigen();
        return;
    }
    if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente_.data())) {
        feld->SetBorderColor(FarbeAusWert(farbe));
    } else if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente_.data())) {
        box->SetBorderColor(FarbeAusWert(farbe));
    }
}

void KomponentenAdapter::RahmenDerSeiteZeigen() {
    if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente_.data())) {
        feld->EigenenRahmenZeigen();
    } else if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente_.data())) {
        box->EigenenRahmenZeigen();
    }
}

int KomponentenAdapter::RahmenBreite() const {
    if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente_.data())) {
        return feld->BorderWidth();
    }
    if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente_.data())) {
        return box->BorderWidth();
    }
    return 0;
}

// A width set before a reset to white is lost, since that reset brings back the page form's own
// width.
void KomponentenAdapter::SetRahmenBreite(int breite) {
    if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente_.data())) {
        feld->SetBorderWidth(breite);
    } else if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente_.data())) {
        box->SetBorderWidth(breite);
    }
}

void KomponentenAdapter::Zeigen() {
    if (komponente_) {
        komponente_->show();
    }
}

void KomponentenAdapter::FokusSetzen() {
    if (komponente_) {
        FeldFokussieren(komponente_, Qt::OtherFocusReason);
    }
}

// The list is taken once, so components added to the container later get no view. Each component
// view belongs to its component, not to this object; the pointers here are not owning.
ContainerAdapter::ContainerAdapter(TKalvoFormular* container, QTabWidget* seiten)
    : QObject(container), container_(container), seiten_(seiten) {
    for (QWidget* komponente : container->Komponenten()) {
        komponenten_.push_back(new KomponentenAdapter(komponente));
    }
}

ContainerAdapter* ContainerAdapter::Von(TKalvoFormular* container, QTabWidget* seiten) {
    // Reusing the existing view keeps the frame colour stored in it. `seiten` therefore matters
    // only on the first call for a container.
    auto* adapter = container->findChild<ContainerAdapter*>(QString(), Qt::FindDirectChildrenOnly);
    return adapter != nullptr ? adapter : new ContainerAdapter(container, seiten);
}

int ContainerAdapter::Formular() const {
    return container_ ? container_->GetFormularPage() : -1;
}

int ContainerAdapter::Exemplar() const {
    return container_ ? container_->GetExemplarNum() : -1;
}

bool ContainerAdapter::AufGezeigtemTab() const {
    // The container sits directly on its tab sheet, so comparing its parent with the current sheet
    // is enough.
    return container_ && seiten_ && seiten_->currentWidget() != nullptr &&
           container_->parentWidget() == seiten_->currentWidget();
}

std::vector<KomponentenAnsicht*> ContainerAdapter::Komponenten() {
    return {komponenten_.begin(), komponenten_.end()};
}

FehlerPanel::FehlerPanel(Teile teile)
    : teile_(teile), warnung_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) {}

bool FehlerPanel::PanelSichtbar() const {
    // isHidden() asks for the panel's own state, so a panel switched on still counts as visible
    // while the window around it is not on screen.
    return !teile_.panel->isHidden();
}

void FehlerPanel::SetPanelSichtbar(bool sichtbar) {
    teile_.panel->setVisible(sichtbar);
    if (sichtbar) {
        // A height set while the panel was hidden takes effect only here.
        HoeheAnwenden();
    }
}

void FehlerPanel::SetSplitterSichtbar(bool sichtbar) {
    // The handle above the panel follows the panel; a hidden panel has no handle.
    if (teile_.splitter->count() > 1) {
        // Handle 1 lies between the first and second widget, hence the check for at least two.
        teile_.splitter->handle(1)->setVisible(sichtbar);
    }
}

void FehlerPanel::SetMenuHaken(bool haken) {
    teile_.menuPunkt->setChecked(haken);
}

void FehlerPanel::SetPanelHoehe(int pixel) {
    hoehe_ = pixel;
    HoeheAnwenden();
}

void FehlerPanel::HoeheAnwenden() {
    if (teile_.panel->isHidden()) {
        return;
    }
    const QList<int> groessen = teile_.splitter->sizes();
    int gesamt = 0;
    for (int g : groessen) {
        gesamt += g;
    }
    // Before the first layout the sizes can all be 0; the splitter's own height then serves as the
    // total.
    if (gesamt <= 0) {
        gesamt = teile_.splitter->height();
    }
    // With sizes 500 and 100 and a wanted height of 60, the page control gets 540 and the panel
    // 60; a panel limited to 40 gets 40, leaving 560.
    const int unten = std::min(hoehe_, std::max(0, teile_.panel->maximumHeight()));
    teile_.splitter->setSizes({std::max(0, gesamt - unten), unten});
}

void FehlerPanel::ZeilenEntfernen() {
    teile_.liste->clear();
}

int FehlerPanel::ZeileAnhaengen(int bild, const std::string& spalte1, const std::string& spalte2) {
    // The constructor appends the row to the list, which owns it from then on; clear() deletes it.
    auto* zeile = new QTreeWidgetItem(teile_.liste);
    zeile->setText(0, QString::fromStdString(spalte1));
    zeile->setText(1, QString::fromStdString(spalte2));
    // The image number is only kept as data of the row; the icon shown does not depend on it.
    zeile->setData(0, Qt::UserRole, bild);
    zeile->setIcon(0, warnung_);
    teile_.liste->resizeColumnToContents(0);
    return teile_.liste->indexOfTopLevelItem(zeile);
}

void FehlerPanel::SpaltenbreiteAnpassen(int spalte) {
    teile_.liste->resizeColumnToContents(spalte);
}

int FehlerPanel::GewaehlteZeile() const {
    const QList<QTreeWidgetItem*> gewaehlt = teile_.liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : teile_.liste->indexOfTopLevelItem(gewaehlt.front());
}

void FehlerPanel::ZeileWaehlen(int zeile) {
    // topLevelItem() gives null for an index out of range, so -1 from `GewaehlteZeile` leaves the
    // selection as it is.
    if (QTreeWidgetItem* eintrag = teile_.liste->topLevelItem(zeile)) {
        teile_.liste->setCurrentItem(eintrag);
        eintrag->setSelected(true);
    }
}

std::string FehlerPanel::ErsteSpalte(int zeile) const {
    const QTreeWidgetItem* eintrag = teile_.liste->topLevelItem(zeile);
    return eintrag != nullptr ? eintrag->text(0).toStdString() : std::string();
}

std::vector<ContainerAnsicht*> FehlerPanel::Container() {
    std::vector<ContainerAnsicht*> ansichten;
    for (TKalvoFormular* container : ContainerAufSeiten(teile_.seiten)) {
        // The pointers stay owned by their containers, so callers should fetch them anew rather
        // than keep them.
        ansichten.push_back(ContainerAdapter::Von(container, teile_.seiten));
    }
    return ansichten;
}

void FehlerPanel::AktivesSteuerelementLoeschen() {
    // The window's focus widget is found even when another window is active, unlike the
    // application's.
    if (QWidget* fokus = teile_.fenster->focusWidget()) {
        fokus->clearFocus();
    }
}

} // namespace kalvo
