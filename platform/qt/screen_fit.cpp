#include "platform/qt/screen_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// The names by which the fitting finds the parts `layOutFitting` made.
constexpr const char* kRowName = "fittingRow";
constexpr const char* kBesideProperty = "fittingControlsBeside";
constexpr const char* kHorizontalProperty = "fittingControlsHorizontal";
constexpr const char* kFitsItselfProperty = "fitsItselfToScreen";
constexpr const char* kKeeperName = "screenKeeper";
// Set while the minimum of a maximised window is pinned to its size.
constexpr const char* kPinnedProperty = "fittingMinimumPinned";

// Whether the window, or what its layout needs at least, is larger than the room of its screen.
bool LargerThanRoom(const QWidget& window) {
    const QSize client = roomFor(window).clientSize();
    const QSize least =
        window.layout() != nullptr ? window.layout()->totalMinimumSize() : window.minimumSizeHint();
    const auto within = [&client](const QSize& size) {
        return size.width() <= client.width() && size.height() <= client.height();
    };
    return !within(window.size()) || !within(least);
}

// Fits its window each time the window is shown, before it appears, and again when the window
// shown grows, or comes to need, more room than its screen has (bars shown in it, a longer text).
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window) {
        setObjectName(QString::fromLatin1(kKeeperName));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || fitting_ || watched->property(kFitsItselfProperty).toBool()) {
            return false;
        }
        auto& window = *static_cast<QWidget*>(watched);
        const bool grown = (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) &&
                           window.isVisible() && LargerThanRoom(window);
        // Maximised or restored, it is fitted for its new state.
        const bool newState = event->type() == QEvent::WindowStateChange && window.isVisible();
        if (event->type() == QEvent::Show || grown || newState) {
            // The fitting resizes the window: it is not fitted again for that.
            fitting_ = true;
            fitToScreen(window);
            fitting_ = false;
        }
        return false;
    }

private:
    bool fitting_ = false;
};

QScreen* ScreenOf(const QWidget& window) {
    if (const QWidget* owner = window.parentWidget()) {
        if (QScreen* screen = owner->window()->screen()) {
            return screen;
        }
    }
    if (QScreen* screen = window.screen()) {
        return screen;
    }
    return QGuiApplication::primaryScreen();
}

QMargins MeasuredFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The frame of the window, as the window manager drew it on this window or on another window of
// the program; before any was drawn, the frame the style draws around a window.
QMargins FrameOf(const QWidget& window) {
    QMargins frame = MeasuredFrame(window);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.begin(); frame.isNull() && it != windows.end(); ++it) {
        if (*it != &window && (*it)->isVisible()) {
            frame = MeasuredFrame(**it);
        }
    }
    if (frame.isNull()) {
        const QStyle* style = window.style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
        const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
        frame = QMargins(border, title + border, border, border);
    }
    return frame;
}

// The least size a layout gives the widget: its own minimum where it has one, else its hint.
QSize Least(const QWidget& w) {
    return w.minimumSizeHint().expandedTo(w.minimumSize());
}

bool IsHorizontal(const QWidget& controls) {
    if (const auto* box = qobject_cast<const QDialogButtonBox*>(&controls)) {
        return box->orientation() == Qt::Horizontal;
    }
    const auto* layout = qobject_cast<const QBoxLayout*>(controls.layout());
    return layout != nullptr &&
           (layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft);
}

void SetHorizontal(QWidget& controls, bool horizontal) {
    if (auto* box = qobject_cast<QDialogButtonBox*>(&controls)) {
        box->setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical);
    } else if (auto* layout = qobject_cast<QBoxLayout*>(controls.layout())) {
        layout->setDirection(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
}

int HorizontalMargins(const QLayout& layout) {
    return layout.contentsMargins().left() + layout.contentsMargins().right();
}

// Sets the controls of a layout made by `layOutFitting` as the width allows: a row of them that
// does not fit becomes a column, and controls asked for beside the body go below it when the body's
// narrowest reading width and the controls do not fit side by side.
void ArrangeControls(QWidget& window, int width) {
    auto* row = window.findChild<QBoxLayout*>(QString::fromLatin1(kRowName));
    if (row == nullptr || window.layout() == nullptr) {
        return;
    }
    ScrollingBody* body = nullptr;
    QWidget* controls = nullptr;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* item = row->itemAt(i)->widget();
        if (auto* scrolling = qobject_cast<ScrollingBody*>(item)) {
            body = scrolling;
        } else if (item != nullptr) {
            controls = item;
        }
    }
    if (controls == nullptr) {
        return;
    }
    const int room = width - HorizontalMargins(*window.layout());
    if (controls->property(kHorizontalProperty).toBool()) {
        SetHorizontal(*controls, true);
        SetHorizontal(*controls, Least(*controls).width() <= room);
    }
    if (window.property(kBesideProperty).toBool()) {
        const int reading = body != nullptr ? Least(*body->widget()).width() : 0;
        const bool side = reading + row->spacing() + Least(*controls).width() <= room;
        row->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
}

// What the scrolling bodies of the window lack to show their content whole: in width (the widest
// lack) and, at their width, in height (the lacks together). Measured as if they had no scroll
// bars, or as they are laid out now (`asNow`), a scroll bar taking its room.
QSize LackOfBodies(const QWidget& window, bool asNow) {
    QSize lack(0, 0);
    for (const ScrollingBody* body : window.findChildren<ScrollingBody*>()) {
        const QWidget* content = body->widget();
        if (content == nullptr || !body->isVisibleTo(&window)) {
            continue;
        }
        const QSize room = asNow ? body->viewport()->size() : body->maximumViewportSize();
        const QSize wanted = content->sizeHint().expandedTo(Least(*content));
        lack.setWidth(std::max(lack.width(), wanted.width() - room.width()));
        const int tall =
            content->hasHeightForWidth() ? content->heightForWidth(room.width()) : wanted.height();
        lack.rheight() += std::max(0, std::max(tall, Least(*content).height()) - room.height());
    }
    return lack;
}

// Sets the window's minimum as its own where a size is given (0: none, its layout sets it there).
// Qt takes a minimum as set only when it changes, so it is cleared first.
void SetOwnMinimum(QWidget& window, const QSize& minimum) {
    window.setMinimumSize(0, 0);
    window.setMinimumSize(minimum);
}

bool SizedByWindowManager(const QWidget& window) {
    return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0;
}

// Caps the window's minimum size to the room. A maximised, full-screen or minimised window keeps the
// size the window manager gives it: its minimum is set within that size, so that no growth of its content
// resizes it. Otherwise, where what its layout needs at least fits, the layout goes on setting the
// minimum as the window's content changes (the window grows with bars shown in it); where it does
// not, or the window has no layout, the minimum is set, at most the room.
void CapMinimum(QWidget& window, const QSize& client) {
    QLayout* layout = window.layout();
    if (layout == nullptr) {
        window.setMinimumSize(window.minimumSizeHint().expandedTo(QSize(0, 0)).boundedTo(client));
        return;
    }
    const QSize least = layout->totalMinimumSize().boundedTo(client);
    if (SizedByWindowManager(window)) {
        const QSize pinned = least.boundedTo(window.size());
        if (window.minimumSize() != pinned || !window.property(kPinnedProperty).toBool()) {
            SetOwnMinimum(window, pinned);
            window.setProperty(kPinnedProperty, true);
        }
        return;
    }
    if (window.minimumSize() == least && !window.property(kPinnedProperty).toBool()) {
        return;
    }
    window.setProperty(kPinnedProperty, false);
    SetOwnMinimum(window, QSize(least.width() == client.width() ? client.width() : 0,
                                least.height() == client.height() ? client.height() : 0));
    layout->invalidate();
    layout->activate();
}

void ResizeLaidOut(QWidget& window, const QSize& size) {
    window.resize(size);
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
}

// The frame rectangle moved inside the area, its top left corner kept in it when it is larger.
QRect Inside(QRect frame, const QRect& area) {
    if (frame.right() > area.right()) {
        frame.moveRight(area.right());
    }
    if (frame.bottom() > area.bottom()) {
        frame.moveBottom(area.bottom());
    }
    if (frame.left() < area.left()) {
        frame.moveLeft(area.left());
    }
    if (frame.top() < area.top()) {
        frame.moveTop(area.top());
    }
    return frame;
}

void Place(QWidget& window, const ScreenRoom& room) {
    QRect frame = window.geometry().marginsAdded(room.frame);
    if (!window.testAttribute(Qt::WA_Moved)) {
        // Over the part of the window it belongs to that is on the screen, else in the middle.
        const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
        const QRect seen =
            owner != nullptr && owner->isVisible() ? owner->frameGeometry() & room.area : QRect();
        frame.moveCenter(seen.isEmpty() ? room.area.center() : seen.center());
    }
    window.setGeometry(Inside(frame, room.area).marginsRemoved(room.frame));
}

} // namespace

ScrollingBody::ScrollingBody(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("scrollingBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The controls in the body take the focus, not the area around them.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
}

QBoxLayout* layOutFitting(QWidget& dialog, QWidget* body, QWidget* controls, ControlsPlace place) {
    auto* whole = new QVBoxLayout(&dialog);
    auto* row =
        new QBoxLayout(place == ControlsPlace::Beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    row->setObjectName(QString::fromLatin1(kRowName));
    whole->addLayout(row, 1);
    if (body != nullptr) {
        row->addWidget(new ScrollingBody(body, &dialog), 1);
    }
    if (controls != nullptr) {
        if (QLayout* layout = controls->layout()) {
            layout->setContentsMargins(QMargins());
        }
        controls->setProperty(kHorizontalProperty, IsHorizontal(*controls));
        row->addWidget(controls);
    }
    dialog.setProperty(kBesideProperty, place == ControlsPlace::Beside);
    keepOnScreen(dialog);
    return whole;
}

void fitsItself(QWidget& window) {
    window.setProperty(kFitsItselfProperty, true);
}

void keepOnScreen(QWidget& window) {
    if (window.findChild<QObject*>(QString::fromLatin1(kKeeperName), Qt::FindDirectChildrenOnly) == nullptr) {
        new ScreenKeeper(window);
    }
}

ScreenRoom roomFor(const QWidget& window) {
    return ScreenRoom{ScreenOf(window)->availableGeometry(), FrameOf(window)};
}

void fitToScreen(QWidget& window) {
    const ScreenRoom room = roomFor(window);
    const QSize client = room.clientSize();
    ArrangeControls(window, client.width());
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    CapMinimum(window, client);
    if (SizedByWindowManager(window)) {
        return;
    }
    QSize size = window.size().boundedTo(client).expandedTo(window.minimumSize());
    ResizeLaidOut(window, size);
    // Wider first, so that wrapped texts need less height; then as high as they need at that width:
    // without scroll bars, and once more for a body that still needs its scroll bar.
    size.setWidth(std::min(client.width(), size.width() + std::max(0, LackOfBodies(window, false).width())));
    ResizeLaidOut(window, size);
    for (const bool asNow : {false, true}) {
        size.setHeight(std::min(client.height(), size.height() + LackOfBodies(window, asNow).height()));
        ResizeLaidOut(window, size);
    }
    Place(window, room);
}

void openOnScreen(QWidget& window, const QSize& preferred) {
    // Sized now, before the first show: a window shown maximised keeps this size to come back to.
    // Where it stands is settled at the show, when the window manager's frame may be known.
    window.resize(preferred.boundedTo(roomFor(window).clientSize()));
    keepOnScreen(window);
}

// --- WrappingCheckBox

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::indicatorWidth() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, 0), this).width();
}

QRect WrappingCheckBox::textRect(const QRect& whole) const {
    return whole.adjusted(indicatorWidth(), 0, 0, 0);
}

QSize WrappingCheckBox::minimumSizeHint() const {
    // As narrow as the longest word.
    const QRect words = fontMetrics().boundingRect(QRect(0, 0, 1, QWIDGETSIZE_MAX),
                                                   Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    const int width = indicatorWidth() + words.width();
    return QSize(width, heightForWidth(width));
}

int WrappingCheckBox::heightForWidth(int width) const {
    const int textWidth = std::max(1, width - indicatorWidth());
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX),
                                                   Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(textWidth, lines.height()), this)
        .height();
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    const bool focus = option.state & QStyle::State_HasFocus;
    // The indicator stands beside the first line.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    option.rect.setHeight(
        style()
            ->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, fontMetrics().height()), this)
            .height());
    painter.drawControl(QStyle::CE_CheckBox, option);
    const int firstLine = (option.rect.height() - fontMetrics().height()) / 2;
    const QRect area = textRect(rect()).adjusted(0, firstLine, 0, 0);
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
        flags |= Qt::TextHideMnemonic;
    }
    painter.drawItemText(area, flags, palette(), isEnabled(), text, QPalette::WindowText);
    if (focus) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = painter.fontMetrics().boundingRect(area, flags, text).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}

// --- ElidingLabel

ElidingLabel::ElidingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

void ElidingLabel::setPreferredLength(int characters) {
    preferredLength_ = characters;
    updateGeometry();
}

QString ElidingLabel::shownText() const {
    QString shown = text();
    while (!shown.isEmpty() && shown.back().isSpace()) {
        shown.chop(1);
    }
    return shown;
}

QRect ElidingLabel::textArea() const {
    return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

bool ElidingLabel::isElided() const {
    return fontMetrics().horizontalAdvance(shownText()) > textArea().width();
}

QSize ElidingLabel::sizeHint() const {
    const int preferred = fontMetrics().averageCharWidth() * preferredLength_ + width() - textArea().width();
    return QLabel::sizeHint().expandedTo(QSize(preferred, 0));
}

QSize ElidingLabel::minimumSizeHint() const {
    // Room for the ellipsis alone.
    const int least = fontMetrics().horizontalAdvance(QChar(0x2026)) + width() - textArea().width();
    return QSize(least, QLabel::minimumSizeHint().height());
}

bool ElidingLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownText().trimmed(), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    const QString cut = fontMetrics().elidedText(shownText(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), cut, foregroundRole());
}

} // namespace platform
