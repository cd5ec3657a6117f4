/*
 * Draws a check box and turns mouse and keyboard input into state changes and signals. A left
 * click and the space bar both end in Klick, the one place where the user changes the state. The
 * setters only store values and, where the look depends on them, ask for a repaint, which
 * paintEvent then serves from the stored fields.
 */
#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"

#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kalvo {

TKalvoCheckbox::TKalvoCheckbox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
}

// Emits no signal, so receivers of umgeschaltet hear only of the user's changes.
void TKalvoCheckbox::SetChecked(bool angekreuzt) {
    if (checked_ != angekreuzt) {
        checked_ = angekreuzt;
        update();
    }
}

void TKalvoCheckbox::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    // Without a tab stop the box is skipped by Tab but still takes the focus from a mouse click.
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TKalvoCheckbox::SetColor(const QColor& farbe) {
    color_ = farbe;
    update();
}

void TKalvoCheckbox::SetBorderColor(const QColor& farbe) {
    borderColor_ = farbe;
    update();
}

void TKalvoCheckbox::SetBorderWidth(int breite) {
    borderWidth_ = breite < 0 ? 0 : breite;
    update();
}

void TKalvoCheckbox::EigenenRahmenZeigen() {
    borderColor_ = kEigeneRahmenFarbe;
    borderWidth_ = kEigeneRahmenBreite;
    update();
}

void TKalvoCheckbox::Klick() {
    if (!readOnly_) {
        checked_ = !checked_;
        update();
        // The new state is already stored when receivers run, and umgeschaltet comes before
        // geklickt.
        emit umgeschaltet(checked_);
    }
    emit geklickt();
}

void TKalvoCheckbox::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), hasFocus() ? QColor(0xFF, 0xF6, 0xC8) : color_);
    if (borderWidth_ > 0) {
        QPen stift(borderColor_);
        stift.setWidth(borderWidth_);
        stift.setJoinStyle(Qt::MiterJoin);
        maler.setPen(stift);
        // The pen is centred on its line, so the rectangle moves inwards to keep the whole frame
        // visible. Width 3 gives halb 1 and insets of 1 at the left and top, 2 at the right and
        // bottom.
        const int halb = borderWidth_ / 2;
        maler.drawRect(rect().adjusted(halb, halb, -(borderWidth_ - halb), -(borderWidth_ - halb)));
    }
    if (checked_) {
        // A box 24 pixels wide with a frame of 3 gets an inset of 6 and a pen of 3; narrow boxes
        // keep a pen of at least 2.
        const int innen = borderWidth_ + std::max(2, width() / 8);
        QPen kreuz(Qt::blue);
        kreuz.setWidth(std::max(2, width() / 8));
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(kreuz);
        const QRect feld = rect().adjusted(innen, innen, -innen, -innen);
        maler.drawLine(feld.topLeft(), feld.bottomRight());
        maler.drawLine(feld.topRight(), feld.bottomLeft());
    }
}

void TKalvoCheckbox::mouseReleaseEvent(QMouseEvent* ereignis) {
    // Releasing the button outside the box cancels the click.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint())) {
        Klick();
    }
}

void TKalvoCheckbox::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Space) {
        Klick();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void TKalvoCheckbox::focusInEvent(QFocusEvent* ereignis) {
    QWidget::focusInEvent(ereignis);
    update();
    // The repaint above is needed on every focus change because the background shows the focus;
    // the signal is kept for real moves between fields, not window activation.
    if (IstFeldwechsel(ereignis->reason())) {
        emit betreten();
    }
}

void TKalvoCheckbox::focusOutEvent(QFocusEvent* ereignis) {
    QWidget::focusOutEvent(ereignis);
    update();
    if (IstFeldwechsel(ereignis->reason())) {
        emit verlassen();
    }
}

} // namespace kalvo
