// The tab bar of the main window's page control: a tab is left only when the page gate lets the
// shown page go.
#include "kalvo2001/ui/kalvo_app_form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace kalvo {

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

} // namespace kalvo
