#include "platform/qt/message_box.h"

#include "platform/qt/screen_fit.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>

namespace platform {

FittingMessageBox::FittingMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(icon, caption, text, QMessageBox::NoButton, parent) {
    setTextFormat(Qt::PlainText);
    // A QMessageBox sizes itself to show its whole text at once. Its label and its icon go into a
    // scrolling body instead, its buttons below.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* symbol = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    auto* knoepfe = findChild<QDialogButtonBox*>(QStringLiteral("qt_msgbox_buttonbox"));
    if (label == nullptr || symbol == nullptr || knoepfe == nullptr) {
        return;
    }
    delete layout();
    auto* body = new QWidget;
    auto* zeile = new QHBoxLayout(body);
    zeile->setContentsMargins(QMargins());
    zeile->addWidget(symbol, 0, Qt::AlignTop);
    zeile->addWidget(label, 1);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layOutFitting(*this, body, knoepfe);
    fitsItself(*this);
    text_ = label;
}

bool FittingMessageBox::event(QEvent* event) {
    // A QMessageBox gives itself a fixed size again at every new layout.
    if (text_ != nullptr && event->type() == QEvent::LayoutRequest) {
        return QDialog::event(event);
    }
    return QMessageBox::event(event);
}

void FittingMessageBox::changeEvent(QEvent* event) {
    // A QMessageBox lays itself out anew when the style changes, taking its label back.
    if (text_ != nullptr && event->type() == QEvent::StyleChange) {
        QDialog::changeEvent(event);
        return;
    }
    QMessageBox::changeEvent(event);
}

void FittingMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (text_ == nullptr) {
        return;
    }
    // The size the QMessageBox fixed for itself gives way to the fitting.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    text_->setWordWrap(true);
    fitToScreen(*this);
}

} // namespace platform
