/*
 * Shows the current form of the project as a scrollable, zoomable page and turns keys and mouse
 * actions into commands, field input or scrolling. Painting goes in layers: page, optional markers
 * for empty fields, contents, error frames, selection and finally a caret that the window draws
 * and blinks itself. Scroll bar steps, window pixels and page pixels are different units, and
 * GetSeitenOffset links them. A change of zoom therefore has to recompute the scroll units first
 * and then the caret. Keys are tried as accelerators, then as navigation keys, and what remains
 * goes to EvChar as character codes.
 */
#include "quastor2000/ui/formular_wnd.h"

#include "platform/qt/qpainter_canvas.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/feld_zugang.h"
#include "quastor2000/ui/pixel_kontext.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace quastor {

namespace {

// The codes of the keys the window hands on, numbered like the field editor's keys (`kTasteEnde`).
constexpr int kBildAuf = 33;
constexpr int kBildAb = 34;
constexpr int kEnde = 35;
constexpr int kPos1 = 36;
// These codes are also those of ordinary characters: 37 is '%' and 39 the apostrophe. Only the
// flag kCursorTaste, passed along with them, tells the two apart.
constexpr int kLinks = 37;
constexpr int kHoch = 38;
constexpr int kRechts = 39;
constexpr int kRunter = 40;

// Cuts toward zero instead of rounding: 33.3 becomes 33 and -2.7 becomes -2.
int Abgeschnitten(double wert) {
    return static_cast<int>(std::trunc(wert));
}

} // namespace

FormularWnd::FormularWnd(platform::Services& dienste, std::string programmverzeichnis, QWidget* parent)
    : QAbstractScrollArea(parent), dienste_(dienste), programmverzeichnis_(std::move(programmverzeichnis)) {
    setFocusPolicy(Qt::StrongFocus);
    // With both bars always present, the size of the viewport does not depend on the scroll range.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, mouseMoveEvent would come only while a button is held, and the cursor
    // shape would not follow the mouse.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole viewport; its first
    // fillRect does.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    SetzeScroller();
    blinken_.setInterval(530);
    connect(&blinken_, &QTimer::timeout, this, [this] {
        // Only the caret's small rectangle is repainted on each tick, not the whole page.
        caretPhase_ = !caretPhase_;
        viewport()->update(QRect(CaretPos(), QSize(2, kCaretHoehe)));
    });
    blinken_.start();
    // Has to exist before the ClipBoard, which is built on it.
    ablage_ = std::make_unique<QtZwischenablage>();
    clipBoard_ = std::make_unique<ClipBoard>(*ablage_);
    hilfe_ = std::make_unique<platform::HelpViewer>(dienste_, kKaption);
    hilfe_->setClosesOnEscape(true);
    // Every command and every mouse or key action ends by announcing a possible change of state:
    // the time to let go of a selection whose field was left and of an undo that no longer holds.
    connect(this, &FormularWnd::ZustandGeaendert, this, &FormularWnd::NachAktion);
}

FormularWnd::~FormularWnd() {
    projekt_.reset(); // the project's destructor resets the program's project state
}

void FormularWnd::SetzeMenues(QMenu* bearbeiten, QMenu* formulare) {
    bearbeitenMenue_ = bearbeiten;
    formularMenue_ = formulare;
}

STRUCT_TABLE* FormularWnd::Formular() const {
    return projekt_ ? projekt_->Aktuell : nullptr;
}

// update() only schedules the paint, so NachAktion, reached through the signal, runs before the
// page is drawn again.
void FormularWnd::Invalidiere() {
    viewport()->update();
    emit ZustandGeaendert();
}

void FormularWnd::SetupWindow() {
    ErzeugeCaret();
    CmFileNew();
    setFocus();
}

// --- painting

void FormularWnd::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    if (STRUCT_TABLE* form = Formular()) {
        const QPoint offset = GetSeitenOffset();
        // The offset is negated because the page moves against the scrolling: scrolled down by 100
        // pixels, it is drawn 100 pixels higher.
        platform::QPainterCanvas dc(painter, ZoomWerte.ZoomX, -offset);
        form->ZeichneSeite(dc);
        ZeigeStatusText();
        if ((*projekt_->Optionen)[Option::LeereFelder] != 0) {
            feld::ZeichneLeereFelder(*form, dc);
        }
        feld::ZeichneInhalte(*form, dc);
        feld::ZeichneFehlerMarken(*form, dc);
        // The highlight gets a canvas of its own without the page shift, so here the offset is
        // passed as an argument instead.
        platform::QPainterCanvas pixel(painter, 47);
        feld::ZeichneAuswahl(*form, pixel, offset);
    }
    // Last, so that no layer covers the caret.
    ZeichneCaret(painter);
    ++zeichnungen_;
    StartAktionNachZeichnen();
}

// The start dialog opens after the first paint, queued, never inside the paint itself.
void FormularWnd::StartAktionNachZeichnen() {
    // After the first paint StartAktion is 99 in either case, so later paints end here. A value
    // other than 0 set before the first paint keeps the start dialog from opening.
    if (StartAktion != 0) {
        StartAktion = 99;
        return;
    }
    StartAktion = 99;
    // The flag keeps a second dialog from being queued should StartAktion be 0 again at a later
    // paint.
    if (StartdialogAus == 0 && !startAktionGeplant_) {
        startAktionGeplant_ = true;
        QMetaObject::invokeMethod(
            this, [this] { CmStartdialog(); }, Qt::QueuedConnection);
    }
}

void FormularWnd::ZeichneCaret(QPainter& painter) {
    if (CaretSichtbar() && caretPhase_) {
        painter.fillRect(QRect(CaretPos(), QSize(2, kCaretHoehe)), Qt::black);
    }
}

void FormularWnd::ZeigeStatusText() {
    if (projekt_ && window()) {
        window()->setWindowTitle(QString::fromUtf8(projekt_->GetStatusText().c_str()));
    }
}

// --- zoom and scrolling

void FormularWnd::SetzeScroller() {
    // Pixels per scroll bar step. The zoom values are divisors, so a larger one means a smaller
    // page. With ZoomX and ZoomY at 1000, a step is 10 pixels, the horizontal range 90 steps and
    // the vertical one 12 + 100 = 112. The lower limit of 1 keeps the divisions for the page steps
    // below from dividing by zero.
    einheitX_ = std::max(1, Abgeschnitten(10000.0 / ZoomWerte.ZoomX));
    einheitY_ = std::max(1, Abgeschnitten(10000.0 / ZoomWerte.ZoomY));
    bereichX_ = Abgeschnitten(90000.0 / ZoomWerte.ZoomX);
    bereichY_ = Abgeschnitten(12000.0 / ZoomWerte.ZoomY) + 100;
    horizontalScrollBar()->setRange(0, bereichX_);
    verticalScrollBar()->setRange(0, bereichY_);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    // A page step is one viewport, counted in steps: 800 pixels at 10 pixels per step give 80.
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() / einheitX_));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / einheitY_));
}

void FormularWnd::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The page steps depend on the size of the viewport.
    SetzeScroller();
}

void FormularWnd::scrollContentsBy(int, int) {
    // The deltas are scroll bar steps, not pixels, so they cannot shift the picture directly; the
    // repaint takes the new position from GetSeitenOffset.
    viewport()->update();
}

void FormularWnd::CmZoomIn() {
    if (ZoomWerte.ZoomX > kZoomMinimum) {
        // Smaller values enlarge, since the zoom is a divisor. The limit is tested on ZoomX alone,
        // and ZoomY moves along by its own step.
        ZoomWerte.ZoomX -= ZoomWerte.SchrittX;
        ZoomWerte.ZoomY -= ZoomWerte.SchrittY;
        // Before the caret, whose position is computed with the new scroll units.
        SetzeScroller();
        CaretZumAktuellenFeld();
    }
    Invalidiere();
}

void FormularWnd::CmZoomOut() {
    if (ZoomWerte.ZoomX < kZoomMaximum) {
        ZoomWerte.ZoomX += ZoomWerte.SchrittX;
        ZoomWerte.ZoomY += ZoomWerte.SchrittY;
        SetzeScroller();
        CaretZumAktuellenFeld();
    }
    Invalidiere();
}

// The page pixel at the window's top left corner: window point plus offset gives page point, page
// point minus offset gives window point. With ZoomY at 1000 and the bar at 0, y is -47, so the
// page begins 47 pixels below the upper edge; at bar value 5 it is 5 * 10 - 47 = 3.
QPoint FormularWnd::GetSeitenOffset() const {
    const int ox = Abgeschnitten(horizontalScrollBar()->value() * einheitX_ - 0.0 * 1000 / ZoomWerte.ZoomX);
    const int oy = Abgeschnitten(verticalScrollBar()->value() * einheitY_ - 47.0 * 1000 / ZoomWerte.ZoomY);
    return QPoint(ox, oy);
}

void FormularWnd::ScrolleSeite(QScrollBar* leiste, QAbstractSlider::SliderAction aktion) {
    leiste->triggerAction(aktion);
}

// Does nothing for a visible point. Otherwise one call makes at most one page step in one
// direction, and vertical comes before horizontal.
void FormularWnd::ZeigePunkt(QPoint punkt) {
    const QRect sichtbar = viewport()->rect();
    const bool innen = punkt.x() >= sichtbar.left() && punkt.x() < sichtbar.left() + sichtbar.width() &&
                       punkt.y() >= sichtbar.top() && punkt.y() < sichtbar.top() + sichtbar.height();
    if (innen) {
        return;
    }
    const int unten = sichtbar.top() + sichtbar.height();
    const int rechts = sichtbar.left() + sichtbar.width();
    if (punkt.y() > unten) {
        ScrolleSeite(verticalScrollBar(), QAbstractSlider::SliderPageStepAdd);
    } else if (punkt.y() < sichtbar.top()) {
        ScrolleSeite(verticalScrollBar(), QAbstractSlider::SliderPageStepSub);
    } else if (punkt.x() > rechts) {
        ScrolleSeite(horizontalScrollBar(), QAbstractSlider::SliderPageStepAdd);
    } else if (punkt.x() < sichtbar.left()) {
        ScrolleSeite(horizontalScrollBar(), QAbstractSlider::SliderPageStepSub);
    }
}

// Scrolls vertically to a page point in page pixels (the field or box of an error); the view goes
// to its left edge.
void FormularWnd::ScrolleZuPunkt(int, int y) {
    horizontalScrollBar()->setValue(0);
    // setValue limits the value to the range, so a point far down stops at the last step.
    verticalScrollBar()->setValue(y / 15);
}

void FormularWnd::CmLeereFelder() {
    if (!projekt_) {
        return;
    }
    // A reference into the project's options, so the switch changes the option that paintEvent
    // reads. Any value other than 0 counts as on and becomes 0.
    int& schalter = (*projekt_->Optionen)[Option::LeereFelder];
    schalter = schalter == 0 ? 1 : 0;
    Invalidiere();
}

// --- caret

void FormularWnd::ErzeugeCaret() {
    // A created caret stays hidden until ZeigeCaret is called.
    caretErzeugt_ = true;
    caretSichtbar_ = false;
}

void FormularWnd::ZerstoereCaret() {
    caretErzeugt_ = false;
    caretSichtbar_ = false;
    // With CaretAktiv off, EvKeyDown uses End, Home, Left and Right for scrolling again.
    CaretAktiv = false;
    viewport()->update();
}

void FormularWnd::ZeigeCaret() {
    caretSichtbar_ = true;
    // Starts in the visible phase, so the caret appears at once and not only after the next tick.
    caretPhase_ = true;
    CaretAktiv = true;
    viewport()->update();
}

void FormularWnd::VersteckeCaret() {
    caretSichtbar_ = false;
    CaretAktiv = false;
    viewport()->update();
}

// After a zoom the page pixels of every field change: the caret goes back to the caret position
// of the current field.
void FormularWnd::CaretZumAktuellenFeld() {
    STRUCT_TABLE* form = Formular();
    if (!form || !form->Feld(form->AktuellesFeld)) {
        return;
    }
    // GetCaretPunkt needs a canvas, and outside a paint event there is no painter at hand; this
    // object supplies one.
    PixelKontext kontext;
    const QPoint o = GetSeitenOffset();
    const platform::Point punkt = form->GetCaretPunkt(kontext.dc(), form->AktuellesFeld, o.x(), o.y());
    SetzeCaretPos(QPoint(punkt.x, punkt.y));
}

void FormularWnd::SetzeCaretPos(QPoint punkt) {
    // Kept in page pixels, so scrolling does not make it stale: window y 100 at an offset of -47
    // is stored as 53. A zoom does, which is why CaretZumAktuellenFeld sets it anew.
    caretSeite_ = punkt + GetSeitenOffset();
    caretPhase_ = true;
    viewport()->update();
}

// --- keyboard

// The command of an accelerator key; 0 for other keys.
int FormularWnd::Beschleuniger(const QKeyEvent& event) {
    // Other modifiers, such as the one Qt sets for keypad keys, are dropped so that they do not
    // spoil the comparison.
    const int mods =
        static_cast<int>(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    int taste = event.key();
    // Shift+Tab can arrive as Tab with Shift or as Backtab; from here on it is Backtab in both
    // cases.
    if (taste == Qt::Key_Tab && (mods & Qt::ShiftModifier)) {
        taste = Qt::Key_Backtab;
    }
    for (const Tastenkuerzel& k : quastor::Beschleuniger()) {
        // Backtab matches its entry whether or not the table lists Shift with it, but not together
        // with Ctrl or Alt.
        const bool backtab = taste == Qt::Key_Backtab && (mods & ~Qt::ShiftModifier) == 0;
        if (k.taste == taste && (k.modifikatoren == mods || backtab)) {
            return k.befehl;
        }
    }
    return 0;
}

bool FormularWnd::Beschleunigertaste(const QKeyEvent& event) {
    const int befehl = Beschleuniger(event);
    if (befehl != 0) {
        EvCommand(befehl);
    }
    return befehl != 0;
}

bool FormularWnd::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The window takes its accelerators and every key without Alt itself; Alt with a letter
        // stays free for the menu bar.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting makes Qt deliver the key as a normal key press instead of triggering a
        // shortcut with it.
        if (Beschleuniger(*key) != 0 || !(key->modifiers() & Qt::AltModifier)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Handed over directly, because the base class would use Tab to change the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool FormularWnd::focusNextPrevChild(bool) {
    // Refuses focus changes by Tab, so the key stays with the form.
    return false;
}

void FormularWnd::keyPressEvent(QKeyEvent* event) {
    if (Beschleunigertaste(*event)) {
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool strgAlt = mods & (Qt::ControlModifier | Qt::AltModifier);
    // Navigation keys, from the main block and the keypad alike, always count as cursor keys.
    const struct {
        int qt;
        int vk;
    } navigation[] = {{Qt::Key_PageUp, kBildAuf}, {Qt::Key_PageDown, kBildAb}, {Qt::Key_End, kEnde},
                      {Qt::Key_Home, kPos1},      {Qt::Key_Left, kLinks},      {Qt::Key_Up, kHoch},
                      {Qt::Key_Right, kRechts},   {Qt::Key_Down, kRunter}};
    for (const auto& n : navigation) {
        if (event->key() == n.qt) {
            // With Ctrl or Alt, a navigation key that is no accelerator is swallowed and does not
            // scroll.
            if (!strgAlt) {
                EvKeyDown(n.vk, feld::kCursorTaste);
            }
            return;
        }
    }
    // These keys are sent as fixed control codes without the cursor flag, so they count as
    // characters. They come before the test for Ctrl and thus also work with it held.
    switch (event->key()) {
    case Qt::Key_Tab:
        EvChar(9, 0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EvChar(13, 0);
        return;
    case Qt::Key_Escape:
        EvChar(27, 0);
        return;
    case Qt::Key_Backspace:
        EvChar(8, 0);
        return;
    default:
        break;
    }
    if (mods & Qt::ControlModifier) {
        // Ctrl with a letter is its control code, as the keyboard gives it; the field refuses it.
        if (!(mods & Qt::AltModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
            // Ctrl+A gives 1 and Ctrl+Z gives 26.
            EvChar(event->key() - Qt::Key_A + 1, 0);
        }
        return;
    }
    if (mods & Qt::AltModifier) {
        return;
    }
    // One event can carry several characters, each passed on its own. Characters above U+FFFF
    // arrive as two surrogate halves, which mean nothing singly and are dropped.
    for (const QChar c : event->text()) {
        if (!c.isSurrogate()) {
            EvChar(c.unicode(), 0);
        }
    }
}

void FormularWnd::EvKeyDown(int taste, unsigned flags) {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // Paging and the vertical arrows always scroll. End, Home, Left and Right go to the field
    // while the caret is active, with the flags that mark them as cursor keys, and scroll sideways
    // otherwise.
    switch (taste) {
    case kBildAuf:
        v->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case kBildAb:
        v->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case kHoch:
        v->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case kRunter:
        v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case kEnde:
        CaretAktiv ? EvChar(taste, flags) : h->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case kPos1:
        CaretAktiv ? EvChar(taste, flags) : h->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case kLinks:
        CaretAktiv ? EvChar(taste, flags) : h->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case kRechts:
        CaretAktiv ? EvChar(taste, flags) : h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        break;
    }
}

// --- mouse

void FormularWnd::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->button() == Qt::LeftButton) {
        EvLButtonDown(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        EvRButtonDown(event->position().toPoint());
    }
}

// The second press of a double click comes as a double click, not as another press.
void FormularWnd::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus();
        EvLButtonDblClk(event->position().toPoint());
    } else {
        // A quick second click with another button counts as a normal press, so the right button
        // opens its menu again.
        mousePressEvent(event);
    }
}

void FormularWnd::mouseMoveEvent(QMouseEvent* event) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return;
    }
    const QPoint punkt = event->position().toPoint() + GetSeitenOffset();
    // A hit of 0 means nothing was found. Fields are asked first, so where a field and a box
    // overlap, the field decides the cursor.
    if (feld::FeldBeiPunkt(*form, punkt) != 0) {
        viewport()->setCursor(Qt::IBeamCursor);
    } else if (feld::BoxBeiPunkt(*form, punkt) != 0) {
        viewport()->setCursor(Qt::CrossCursor);
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void FormularWnd::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void FormularWnd::EvRButtonDown(QPoint punkt) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return;
    }
    QMenu* menue =
        feld::FeldBeiPunkt(*form, punkt + GetSeitenOffset()) != 0 ? bearbeitenMenue_ : formularMenue_;
    if (menue) {
        // popup() returns at once and needs screen coordinates, hence the mapping from the
        // viewport.
        menue->popup(viewport()->mapToGlobal(punkt));
    }
}

} // namespace quastor
