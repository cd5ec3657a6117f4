/*
 * Draws page content given in page units through a QPainter, using the font, pen, brush, colour
 * and alignment last set. Shapes and text positions go through one conversion to whole device
 * pixels. Text with a positive font height is measured and drawn in page units under a scaled
 * transform, while other heights are taken directly as device pixels. Measurements pass through a
 * store shared by the canvases of a thread, so its key must hold whatever changes a result.
 */
#include "platform/qt/qpainter_canvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

constexpr int kDefaultPixelHeight = 13;

QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Centre wins over right, and vertical centre over bottom, when both bits are set; with neither,
// the text goes left and top.
int qtFlags(unsigned flags) {
    int q = 0;
    q |= (flags & TextCenter) ? Qt::AlignHCenter : ((flags & TextRight) ? Qt::AlignRight : Qt::AlignLeft);
    q |= (flags & TextVCenter) ? Qt::AlignVCenter : ((flags & TextBottom) ? Qt::AlignBottom : Qt::AlignTop);
    if (flags & TextSingleLine) {
        q |= Qt::TextSingleLine;
    }
    if (flags & TextNoClip) {
        q |= Qt::TextDontClip;
    }
    return q;
}

} // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, int zoom, QPoint origin)
    : painter_(painter), zoom_(zoom > 0 ? zoom : 1000), origin_(origin) {}

QString QPainterCanvas::familyFor(const std::string& family) {
    if (family == "Arial" || family.empty()) {
        return QStringLiteral("Liberation Sans");
    }
    return toQString(family);
}

int QPainterCanvas::toPixels(int value) const {
    // The product is formed in 64 bits so that large page values do not overflow before the
    // division. The result is cut towards zero: at zoom 1000, 100 gives 4 (4700 / 1000) and -10
    // gives 0.
    return static_cast<int>(static_cast<long long>(value) * 47 / zoom_);
}

QPoint QPainterCanvas::toDevice(int x, int y) const {
    return QPoint(toPixels(x), toPixels(y)) + origin_;
}

QFont QPainterCanvas::deviceFont() const {
    QFont f(familyFor(font_.family));
    f.setPixelSize(devicePixelSize());
    f.setBold(font_.bold);
    return f;
}

// A positive height is used unscaled as the pixel size, which keeps measurements independent of
// the zoom; otherwise measuring and drawing share the device font.
QFont QPainterCanvas::measureFont() const {
    if (font_.height > 0) {
        QFont f(familyFor(font_.family));
        f.setPixelSize(font_.height);
        f.setBold(font_.bold);
        return f;
    }
    return deviceFont();
}

// At zoom 1000 a height of 200 gives 9 pixels (9.4 rounded), and tiny heights still give 1. A
// height of -12 means 12 pixels at any zoom, and 0 takes the default.
int QPainterCanvas::devicePixelSize() const {
    if (font_.height > 0) {
        return std::max(1, static_cast<int>(std::lround(font_.height * 47.0 / zoom_)));
    }
    return font_.height < 0 ? -font_.height : kDefaultPixelHeight;
}

// Measuring a text shapes it, which costs more than drawing it, and a page measures the same texts
// in the same fonts on every paint: measurements are kept, per thread, keyed by what decides them
// (family, size in measuring pixels, weight, what is measured and the text). The store is emptied
// when it grows large.
double QPainterCanvas::keptMeasure(char what, const std::string& text,
                                   const std::function<double(const QFontMetricsF&)>& measure) const {
    constexpr std::size_t kMaxKeptMeasures = 20000;
    thread_local std::unordered_map<std::string, double> kept;
    // This must match the pixel size measureFont() sets, or sizes would share entries wrongly. The
    // zoom needs no place in the key, as it matters only through this size.
    const int pixels = font_.height > 0 ? font_.height : devicePixelSize();
    std::string key = font_.family;
    // The zero byte ends the family name, so that digits at its end cannot run into the size.
    key += '\0';
    key += std::to_string(pixels);
    key += font_.bold ? 'b' : 'n';
    key += what;
    key += text;
    if (const auto it = kept.find(key); it != kept.end()) {
        return it->second;
    }
    if (kept.size() >= kMaxKeptMeasures) {
        kept.clear();
    }
    const double value = measure(QFontMetricsF(measureFont()));
    kept.emplace(std::move(key), value);
    return value;
}

double QPainterCanvas::measuredAdvance(const std::string& text) const {
    return keptMeasure('w', text,
                       [&text](const QFontMetricsF& m) { return m.horizontalAdvance(toQString(text)); });
}

double QPainterCanvas::measuredAscent() const {
    return keptMeasure('a', std::string(), [](const QFontMetricsF& m) { return m.ascent(); });
}

// The answer is in page units for either kind of height. With a height of zero or less the advance
// is in device pixels and is converted back: 47 pixels at zoom 1000 become 1000 units.
int QPainterCanvas::textWidth(const std::string& text) const {
    const double width = measuredAdvance(text);
    if (font_.height > 0) {
        return static_cast<int>(std::lround(width));
    }
    return static_cast<int>(std::lround(width * zoom_ / 47.0));
}

void QPainterCanvas::drawText(int x, int y, const std::string& text) {
    int left = x;
    if (align_ == TextAlign::CenterTop) {
        left = x - textWidth(text) / 2;
    } else if (align_ == TextAlign::RightTop) {
        left = x - textWidth(text);
    }
    painter_.setPen(toQColor(textColor_));
    const QPoint topLeft = toDevice(left, y);
    if (font_.height > 0) {
        // Drawn in page units and scaled down (never mirrored), so that the text is as wide on
        // the device as the layout measured it and chained texts meet without gaps. Only the
        // transform is put back afterwards: every drawing sets its own font and pen.
        const double scale = 47.0 / zoom_;
        const QTransform vorher = painter_.worldTransform();
        painter_.translate(topLeft);
        painter_.scale(scale, scale);
        painter_.setFont(measureFont());
        // QPainter places text by its baseline, so the ascent is added to make the given y the top
        // of the text. Under the scaled transform it is in page units, like the font.
        painter_.drawText(QPointF(0, measuredAscent()), toQString(text));
        painter_.setWorldTransform(vorher);
        return;
    }
    painter_.setFont(deviceFont());
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + measuredAscent()), toQString(text));
}

void QPainterCanvas::drawTextInRect(const Rect& rect, const std::string& text, unsigned flags) {
    painter_.setFont(deviceFont());
    painter_.setPen(toQColor(textColor_));
    // Corners given in reverse order are swapped, so the rectangle has no negative size.
    const QRect r = QRect(toDevice(rect.left, rect.top), toDevice(rect.right, rect.bottom)).normalized();
    painter_.drawText(r, qtFlags(flags), toQString(text));
}

void QPainterCanvas::applyPenAndBrush() {
    QPen pen(toQColor(pen_.color));
    // A positive width never falls below one pixel: 10 at zoom 1000 converts to 0 and becomes 1.
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    pen.setWidth(pen_.width > 0 ? std::max(1, toPixels(pen_.width)) : 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(toQColor(brush_.color));
}

void QPainterCanvas::drawLine(int x1, int y1, int x2, int y2) {
    applyPenAndBrush();
    painter_.drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void QPainterCanvas::drawRect(int x1, int y1, int x2, int y2) {
    applyPenAndBrush();
    const QPoint a = toDevice(std::min(x1, x2), std::min(y1, y2));
    const QPoint b = toDevice(std::max(x1, x2), std::max(y1, y2));
    // The size is the plain difference of the corners because QPainter's outline reaches one pixel
    // further: from 4 to 9 the width is 5, and a one-pixel pen draws its right edge at 9.
    painter_.drawRect(QRect(a, QSize(b.x() - a.x(), b.y() - a.y())));
}

void QPainterCanvas::drawPolygon(const std::vector<Point>& points) {
    applyPenAndBrush();
    QPolygon polygon;
    for (const Point& p : points) {
        polygon << toDevice(p.x, p.y);
    }
    // QPainter joins the last point to the first, so callers need not repeat the starting point.
    painter_.drawPolygon(polygon);
}

} // namespace platform
