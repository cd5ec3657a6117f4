#pragma once

#include <QMessageBox>

class QLabel;

namespace platform {

// A message box that fits its screen: its text wraps, and scrolls where it is longer than the
// screen is high, while the buttons stay in view below it. In all else it is a QMessageBox (its
// buttons, default and escape button, access keys and answer).
class FittingMessageBox : public QMessageBox {
    Q_OBJECT
public:
    // The text is plain text.
    FittingMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The box's text label, once it stands in the scrolling body; null: the box keeps the layout
    // and the sizing of a QMessageBox.
    QLabel* text_ = nullptr;
};

} // namespace platform
