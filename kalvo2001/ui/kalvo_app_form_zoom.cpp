// The main window's zoom and the page scrolling by keys and wheel, with the window's event filter
// that serves them and the designer function keys.
#include "kalvo2001/ui/kalvo_app_form.h"

#include "kalvo2001/ui/fehler_panel.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>

namespace kalvo {

namespace {

constexpr int kZoomGrenzeGross = 300;
constexpr int kZoomGrenzeKlein = 40;
constexpr int kSeitenbreiteAbzug = 16;

} // namespace

// The wait cursor lives until the function returns, so it covers the resizing of all the
// containers. Each one is fitted by itself, since their pages may differ in size.
void TKalvoAppForm::Zoom() {
    platform::WaitCursor sanduhr(dienste_);
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        Zoom(container);
    }
}

void TKalvoAppForm::Zoom(TKalvoFormular* container) {
    QWidget* reiter = container->parentWidget();
    // A container whose parent is not inside pctFormulare is measured against the first page
    // instead, so tbsSeiten must not be empty here.
    if (reiter == nullptr || !pctFormulare->isAncestorOf(reiter)) {
        reiter = tbsSeiten.front();
    }
    const QRect flaeche = reiter->contentsRect();
    // iZoomModus holds either a fit or a factor: -1 fits the height, 0 fits the width less
    // kSeitenbreiteAbzug (816 pixels give 800), and other values are passed on as the factor
    // itself.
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
        // Starting from the factor in effect lets a step continue smoothly from a fitted page. It
        // also ends the fit, so resizing the page no longer zooms.
        iZoomModus = container->GetZoomFactor();
        // The limit is tested before the step, so the result can pass it: 299 becomes 328, and
        // only then do further steps stop. Integer division drops the remainder, as in 121 to 133.
        if (iZoomModus < kZoomGrenzeGross) {
            iZoomModus += iZoomModus / 10;
        }
    }
    Zoom();
}

void TKalvoAppForm::ZoomOutExecute() {
    if (TKalvoFormular* container = AktiverContainer()) {
        iZoomModus = container->GetZoomFactor();
        // Here too the last step may pass the limit: 41 becomes 37. Steps in and out do not cancel
        // out, since 100 goes to 110 and then back to 99.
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
    // Only the fitted modes depend on the page size; a fixed factor needs no new zoom. The event
    // is not consumed, so the page still handles its own resize.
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
    // Inside these lists the keys and the wheel stay with the list, function keys included.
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
        // Scrolling does not consume the key: it falls through to the base class, and the control
        // still receives it.
        if (widget == ziel && (taste->key() == Qt::Key_PageUp || (taste->key() == Qt::Key_Up && pfeilFrei))) {
            SeiteBlaettern(true);
        } else if (widget == ziel &&
                   (taste->key() == Qt::Key_PageDown || (taste->key() == Qt::Key_Down && pfeilFrei))) {
            SeiteBlaettern(false);
        }
    } else if (ereignis->type() == QEvent::Wheel && !inListe && pctFormulare->isAncestorOf(widget)) {
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        // One event turns one page step whatever the size of its delta. Purely horizontal movement
        // scrolls nothing but is swallowed as well.
        if (rad->angleDelta().y() != 0) {
            SeiteBlaettern(rad->angleDelta().y() > 0);
        }
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

} // namespace kalvo
