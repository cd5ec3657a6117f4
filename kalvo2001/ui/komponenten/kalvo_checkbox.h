#pragma once

#include <QColor>
#include <QWidget>

namespace kalvo {

// Check box of a page form: a square with a frame of its own colour and width, crossed when ticked.
// A read-only box keeps its state but still reports clicks.
class TKalvoCheckbox : public QWidget {
    Q_OBJECT

public:
    static constexpr Qt::GlobalColor kEigeneRahmenFarbe = Qt::blue;
    static constexpr int kEigeneRahmenBreite = 3;

    explicit TKalvoCheckbox(QWidget* parent = nullptr);

    bool Checked() const { return checked_; }
    void SetChecked(bool angekreuzt);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool nurLesen) { readOnly_ = nurLesen; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int kontext) { helpContext_ = kontext; }
    QColor Color() const { return color_; }
    void SetColor(const QColor& farbe);

    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& farbe);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int breite);
    // Back to the frame of the page form: blue, 3 pixels wide.
    void EigenenRahmenZeigen();

signals:
    void verlassen(); // as the entry field: focus moved to another control or taken off by code
    void betreten();
    void geklickt();
    void umgeschaltet(bool angekreuzt);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void Klick();

    bool checked_ = false;
    bool readOnly_ = false;
    bool tabStop_ = true;
    int helpContext_ = 0;
    QColor color_ = Qt::white;
    QColor borderColor_ = kEigeneRahmenFarbe;
    int borderWidth_ = kEigeneRahmenBreite;
};

} // namespace kalvo
