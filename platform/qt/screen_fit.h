#pragma once

#include <QCheckBox>
#include <QMargins>
#include <QRect>
#include <QScrollArea>

class QBoxLayout;
class QWidget;

namespace platform {

// How every window of the programs fits a small screen (or a large font): it opens inside the
// available area of its screen (without panels and docks, less the window frame), its minimum size
// never exceeds that area, the part of it that may be long scrolls, and its buttons stay in view.

// Where a dialog's controls (its buttons, and the entries that must stay in view) stand beside its
// scrolling body: below it, or to its right. Controls to the right move below it on a screen too
// narrow for both side by side; a row of controls too wide for the screen becomes a column.
enum class ControlsPlace { Below, Beside };

// The part of a dialog that may be longer than the screen: its content scrolls once the dialog
// cannot grow any more, and grows with the dialog. Texts in it wrap to its width.
class ScrollingBody : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollingBody(QWidget* content, QWidget* parent = nullptr);
};

// Lays `dialog` out as `body` (in a `ScrollingBody`; none: no body) with `controls` below or beside
// it, and keeps the dialog on its screen. `controls` is a button box or a widget with a box layout;
// its layout margins are set to nothing, the dialog's own margins frame both. The answer is the
// dialog's layout: what is added to it stands below both, across the dialog, always in view.
QBoxLayout* layOutFitting(QWidget& dialog, QWidget* body, QWidget* controls,
                          ControlsPlace place = ControlsPlace::Below);

// Fits `window` to its screen each time it is shown (see `fitToScreen`). Calling it again does
// nothing more.
void keepOnScreen(QWidget& window);

// For a window that calls `fitToScreen` itself once it has sized itself at its show: `keepOnScreen`
// leaves it to that.
void fitsItself(QWidget& window);

// Fits `window`, shown or about to be shown, to the available area of its screen now: its minimum
// size and size are capped to the area; it grows, within the area, until its scrolling bodies show
// their content whole where they can; its frame is placed inside the area, centred on the window it
// belongs to unless it was placed already.
void fitToScreen(QWidget& window);

// The room a top-level window has: the available area of its screen, and the frame the window
// manager puts around it (as measured when known, else as the style draws one).
struct ScreenRoom {
    QRect area;
    QMargins frame;
    QSize clientSize() const { return area.size().shrunkBy(frame); }
};
ScreenRoom roomFor(const QWidget& window);

// A check box whose text wraps to its width, as a label's does.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // The indicator and the room between it and the text.
    int indicatorWidth() const;
    QRect textRect(const QRect& whole) const;
};

} // namespace platform
