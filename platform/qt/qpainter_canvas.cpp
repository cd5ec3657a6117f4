#include "platform/qt/qpainter_canvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kDefaultPixelHeight = 13;

QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    return static_cast<int>(static_cast<long long>(value) * 47 / zoom_);
}

QPoint QPainterCanvas::toDevice(int x, int y) const {
    return QPoint(toPixels(x), toPixels(y)) + origin_;
}

QFont QPainterCanvas::deviceFont() const {
    QFont f(familyFor(font_.family));
    int pixels = kDefaultPixelHeight;
    if (font_.height > 0) {
        pixels = std::max(1, static_cast<int>(std::lround(font_.height * 47.0 / zoom_)));
    } else if (font_.height < 0) {
        pixels = -font_.height;
    }
    f.setPixelSize(pixels);
    f.setBold(font_.bold);
    return f;
}

QFont QPainterCanvas::measureFont() const {
    if (font_.height > 0) {
        QFont f(familyFor(font_.family));
        f.setPixelSize(font_.height);
        f.setBold(font_.bold);
        return f;
    }
    return deviceFont();
}

int QPainterCanvas::textWidth(const std::string& text) const {
    const double width = QFontMetricsF(measureFont()).horizontalAdvance(toQString(text));
    if (font_.height > 0) {
        return static_cast<int>(std::lround(width));
    }
    return static_cast<int>(std::lround(width * zoom_ / 47.0));
}

void QPainterCanvas::drawText(int x, int y, const std::string& text) {
    const int width = textWidth(text);
    int left = x;
    if (align_ == TextAlign::CenterTop) {
        left = x - width / 2;
    } else if (align_ == TextAlign::RightTop) {
        left = x - width;
    }
    painter_.setPen(toQColor(textColor_));
    const QPoint topLeft = toDevice(left, y);
    if (font_.height > 0) {
        // Drawn in page units and scaled down (never mirrored), so that the text is as wide on
        // the device as the layout measured it and chained texts meet without gaps.
        const QFont f = measureFont();
        const double scale = 47.0 / zoom_;
        painter_.save();
        painter_.translate(topLeft);
        painter_.scale(scale, scale);
        painter_.setFont(f);
        painter_.drawText(QPointF(0, QFontMetricsF(f).ascent()), toQString(text));
        painter_.restore();
        return;
    }
    const QFont f = deviceFont();
    painter_.setFont(f);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(f).ascent()), toQString(text));
}

void QPainterCanvas::drawTextInRect(const Rect& rect, const std::string& text, unsigned flags) {
    painter_.setFont(deviceFont());
    painter_.setPen(toQColor(textColor_));
    const QRect r = QRect(toDevice(rect.left, rect.top), toDevice(rect.right, rect.bottom)).normalized();
    painter_.drawText(r, qtFlags(flags), toQString(text));
}

void QPainterCanvas::applyPenAndBrush() {
    QPen pen(toQColor(pen_.color));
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
    painter_.drawRect(QRect(a, QSize(b.x() - a.x(), b.y() - a.y())));
}

void QPainterCanvas::drawPolygon(const std::vector<Point>& points) {
    applyPenAndBrush();
    QPolygon polygon;
    for (const Point& p : points) {
        polygon << toDevice(p.x, p.y);
    }
    painter_.drawPolygon(polygon);
}

} // namespace platform
