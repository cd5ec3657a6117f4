/*
 * Keeps one drawn page and the widgets on it at a common zoom. Places are stored in page units,
 * and a change of zoom or layout runs through Anordnen, which computes the pixel geometry afresh
 * from those units, so rounding errors do not add up over several zooms. The surface reads layout
 * and zoom by reference from the form, so it needs no notice beyond a repaint. Widgets and places
 * lie in two parallel vectors that must grow together, since one index serves both.
 */
#include "kalvo2001/ui/komponenten/kalvo_formular.h"

#include "kalvo2001/data/feld.h"
#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/seiten_zeichnung.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace kalvo {

namespace {

constexpr int kPapierRand = 8; // grey margin round the page, in pixels

constexpr int kSichtRand = 50; // room kept round a field scrolled into view, where there is room

int Skaliere(int wert, int zoom) {
    return static_cast<int>(std::lround(static_cast<double>(wert) * zoom / 100.0));
}

// Scrolls along one axis as little as needed to show the stretch from `anfang` of `laenge` pixels
// in the visible `sichtbar` pixels, with a margin where it fits; a longer stretch shows its start.
void StreckeZeigen(QScrollBar& leiste, int anfang, int laenge, int sichtbar) {
    // The margin shrinks to the free room: 400 visible pixels and a field of 340 leave 30 on
    // either side, and a field longer than the view gets 0.
    const int rand = std::clamp((sichtbar - laenge) / 2, 0, kSichtRand);
    const int wert = leiste.value();
    // True for a stretch longer than the view as well as for one that begins before it; both are
    // aligned at their start. A target below 0, as for a field at the page's edge, is brought into
    // range by setValue.
    if (laenge + 2 * rand > sichtbar || anfang - rand < wert) {
        leiste.setValue(anfang - rand);
    } else if (anfang + laenge + rand > wert + sichtbar) {
        // Moves just far enough for the end and its margin: with 400 visible at value 0, a field
        // from 500 of length 20 gives 500 + 20 + 50 - 400 = 170.
        leiste.setValue(anfang + laenge + rand - sichtbar);
    }
}

} // namespace

// Carries the drawn page and, as its children, the field components.
class SeitenFlaeche : public QWidget {
public:
    // Both arguments must outlive the surface. The form passes its own members, which are declared
    // before flaeche_ and so are initialised by the time it is built.
    SeitenFlaeche(const SeitenLayout& layout, const int& zoom) : layout_(layout), zoom_(zoom) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0));
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.translate(kPapierRand, kPapierRand);
        SeiteZeichnen(maler, layout_, zoom_ / 100.0);
    }

private:
    const SeitenLayout& layout_;
    const int& zoom_;
};

TKalvoFormular::TKalvoFormular(QWidget* parent)
    : QScrollArea(parent), flaeche_(new SeitenFlaeche(layout_, zoom_)) {
    setWidget(flaeche_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Anordnen();
}

void TKalvoFormular::SetZoomFactor(int zoom) {
    zoom_ = std::clamp(zoom, kKleinsterZoom, kGroessterZoom);
    Anordnen();
}

void TKalvoFormular::SetWidth(int breite) {
    // The border is taken off first because it does not scale. The division rounds down: for a
    // page 800 wide, 900 pixels give 884 * 100 / 800 = 110, and the result still fits. std::max
    // keeps a layout of width 0 from dividing by zero.
    SetZoomFactor((breite - 2 * kPapierRand) * 100 / std::max(1, layout_.breite));
}

void TKalvoFormular::SetHeight(int hoehe) {
    SetZoomFactor((hoehe - 2 * kPapierRand) * 100 / std::max(1, layout_.hoehe));
}

void TKalvoFormular::PageUp() {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void TKalvoFormular::PageDown() {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void TKalvoFormular::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        ereignis->ignore(); // the window has scrolled the page for this key already
        return;
    default:
        QScrollArea::keyPressEvent(ereignis);
    }
}

void TKalvoFormular::FeldZeigen(QWidget* komponente) {
    // mapTo below works only towards an ancestor, so a widget from elsewhere is left alone.
    if (komponente == nullptr || !flaeche_->isAncestorOf(komponente)) {
        return;
    }
    const QRect platz(komponente->mapTo(flaeche_, QPoint(0, 0)), komponente->size());
    StreckeZeigen(*horizontalScrollBar(), platz.left(), platz.width(), viewport()->width());
    StreckeZeigen(*verticalScrollBar(), platz.top(), platz.height(), viewport()->height());
}

void TKalvoFormular::SetLayout(SeitenLayout layout) {
    layout_ = std::move(layout);
    Anordnen();
}

void TKalvoFormular::KomponenteHinzufuegen(QWidget* komponente, const Rechteck& platz) {
    // The surface takes ownership. setParent also hides the widget, so one added to a page already
    // on screen needs a show() afterwards.
    komponente->setParent(flaeche_);
    komponenten_.push_back(komponente);
    plaetze_.push_back(platz);
    Platzieren(komponenten_.size() - 1, Schrift());
}

void TKalvoFormular::TabFolgeNachSeite() {
    // Works on the components present now, so it has to run again after more are added. Linking
    // the pairs front to back makes one chain, as setTabOrder puts the second widget behind the
    // first.
    const std::vector<std::size_t> folge = Lesereihenfolge(plaetze_);
    for (std::size_t i = 1; i < folge.size(); ++i) {
        QWidget::setTabOrder(komponenten_[folge[i - 1]], komponenten_[folge[i]]);
    }
}

QWidget* TKalvoFormular::ErstesFeldInTabFolge() const {
    for (std::size_t i : Lesereihenfolge(plaetze_)) {
        QWidget* komponente = komponenten_[i];
        // The mask is compared whole, so Qt::StrongFocus passes while Qt::ClickFocus does not.
        if ((komponente->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && komponente->isEnabled()) {
            return komponente;
        }
    }
    return nullptr;
}

QWidget* TKalvoFormular::Seite() const {
    return flaeche_;
}

QFont TKalvoFormular::Schrift() const {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // 13 pixels at zoom 100 become 20 at zoom 150 (19.5 rounded up). setPixelSize accepts no size
    // below 1.
    schrift.setPixelSize(std::max(1, Skaliere(13, zoom_)));
    return schrift;
}

void TKalvoFormular::Platzieren(std::size_t i, const QFont& schrift) {
    const Rechteck& r = plaetze_[i];
    // Only the page units scale, not the border: x = 100 at zoom 150 lands at 8 + 150 = 158.
    komponenten_[i]->setGeometry(kPapierRand + Skaliere(r.x, zoom_), kPapierRand + Skaliere(r.y, zoom_),
                                 std::max(1, Skaliere(r.breite, zoom_)),
                                 std::max(1, Skaliere(r.hoehe, zoom_)));
    komponenten_[i]->setFont(schrift);
}

void TKalvoFormular::Anordnen() {
    flaeche_->setFixedSize(Skaliere(layout_.breite, zoom_) + 2 * kPapierRand,
                           Skaliere(layout_.hoehe, zoom_) + 2 * kPapierRand);
    const QFont schrift = Schrift();
    for (std::size_t i = 0; i < komponenten_.size(); ++i) {
        Platzieren(i, schrift);
    }
    // A new layout of the same size changes no geometry, so the repaint has to be asked for.
    flaeche_->update();
}

SeitenContainer TKalvoFormular::AlsSeitenContainer() const {
    SeitenContainer container;
    container.formular = GetFormularPage();
    container.seite = seite_;
    container.exemplar = GetExemplarNum();
    // The entries keep the order in which the components were added, not the Tab order. Widgets of
    // other types are left out.
    for (QWidget* komponente : komponenten_) {
        if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente)) {
            container.komponenten.push_back({feld->objectName().toStdString(), false, feld->EditFormat()});
        } else if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente)) {
            container.komponenten.push_back({box->objectName().toStdString(), true, kFormatCheckbox});
        }
    }
    return container;
}

TKalvoFormular* ContainerVon(QWidget* komponente) {
    for (QWidget* w = komponente != nullptr ? komponente->parentWidget() : nullptr; w != nullptr;
         w = w->parentWidget()) {
        if (auto* container = qobject_cast<TKalvoFormular*>(w)) {
            return container;
        }
    }
    return nullptr;
}

void FeldFokussieren(QWidget* komponente, Qt::FocusReason grund) {
    if (komponente == nullptr) {
        return;
    }
    // A component that stands on no form still gets the focus; only the scrolling is skipped.
    komponente->setFocus(grund);
    if (TKalvoFormular* container = ContainerVon(komponente)) {
        container->FeldZeigen(komponente);
    }
}

} // namespace kalvo
