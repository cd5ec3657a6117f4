#pragma once

#include <QCheckBox>
#include <QLabel>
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

// Fits `window` to its screen each time it is shown (see `fitToScreen`), and again while it is
// shown when it, or what its content needs at least, becomes larger than the screen's room. Calling
// it again does nothing more.
void keepOnScreen(QWidget& window);

// For a window that calls `fitToScreen` itself once it has sized itself at its show: `keepOnScreen`
// leaves it to that.
void fitsItself(QWidget& window);

// Fits `window`, shown or about to be shown, to the available area of its screen now: its minimum
// size and size are capped to the area; it grows, within the area, until its scrolling bodies show
// their content whole where they can; its frame is placed inside the area, centred on the window it
// belongs to unless it was placed already. A maximised, full-screen or minimised window keeps the
// size and place the window manager gives it; only its minimum size is capped.
void fitToScreen(QWidget& window);

// For a main window, before its first show: gives it its preferred size, or the room of its screen
// where that is smaller, and keeps it on the screen at each show (see `fitToScreen`). Shown
// maximised, it comes back to that size when it is restored.
void openOnScreen(QWidget& window, const QSize& preferred);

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

// A label of one line of plain text that may be narrower than its text: the text is then cut at
// the end with "…", and its whole text is the label's tool tip. It wants the room of its text, or of
// `preferredLength` average characters of its font where that is more.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(const QString& text = QString(), QWidget* parent = nullptr);

    void setPreferredLength(int characters);
    // Whether the text is cut at the label's present width.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The text without the blanks at its end, which show nothing.
    QString shownText() const;
    QRect textArea() const;

    int preferredLength_ = 0;
};

} // namespace platform
