/*
 * Passes each drawing call on to a log and to the real QPainter canvas, and measures the texts on
 * the way. State getters answer from the log while widths come from the real canvas, so both must
 * receive every change of state.
 */
#include "tests/quastor2000/seiten_qt/mess_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include <cmath>

namespace testing_support {

namespace {

QFont SeitenSchrift(const platform::Font& font) {
    QFont f(platform::QPainterCanvas::familyFor(font.family));
    // Qt accepts only pixel sizes above zero.
    f.setPixelSize(font.height > 0 ? font.height : 1);
    f.setBold(font.bold);
    return f;
}

int Gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
}

} // namespace

void MessCanvas::setFont(const platform::Font& font) {
    protokoll.setFont(font);
    echt_.setFont(font);
}

void MessCanvas::setPen(const platform::Pen& pen) {
    protokoll.setPen(pen);
    echt_.setPen(pen);
}

void MessCanvas::setBrush(const platform::Brush& brush) {
    protokoll.setBrush(brush);
    echt_.setBrush(brush);
}

void MessCanvas::setTextColor(platform::Color color) {
    protokoll.setTextColor(color);
    echt_.setTextColor(color);
}

void MessCanvas::setTextAlign(platform::TextAlign align) {
    protokoll.setTextAlign(align);
    echt_.setTextAlign(align);
}

void MessCanvas::drawText(int x, int y, const std::string& text) {
    // Taken before the call is logged, so it is the index this text will get.
    const std::size_t aufruf = protokoll.calls.size();
    protokoll.drawText(x, y, text);
    echt_.drawText(x, y, text);
    const platform::Font font = protokoll.font();
    const QString ganz = QString::fromStdString(text);
    const QString kern = ganz.trimmed();
    // The left edge as the canvas places the text.
    const int breite = echt_.textWidth(text);
    int links = x;
    if (protokoll.textAlign() == platform::TextAlign::CenterTop) {
        links = x - breite / 2;
    } else if (protokoll.textAlign() == platform::TextAlign::RightTop) {
        links = x - breite;
    }
    // A text continues the last one if no logged call lies between them and it starts where that
    // one ended. After call 81 from 1000 to 1300, call 82 must start at 1300.
    const bool weiter = letzterText_ == aufruf && links == letztesEnde_;
    letzterText_ = aufruf + 1;
    letztesEnde_ = links + breite;
    // A blank text leaves no box, but its end is already stored, so the next text can still
    // continue it.
    if (font.height <= 0 || kern.isEmpty()) {
        return;
    }
    const QFontMetricsF m(SeitenSchrift(font));
    // The number of leading blanks, whose width moves the box to the right.
    const qsizetype vorne = ganz.indexOf(kern);
    const double anfang = m.horizontalAdvance(ganz.left(vorne));
    const QRectF tinte = m.tightBoundingRect(kern);
    // y is the top of the line and the outline is relative to the baseline, hence the ascent: with
    // y 1000, ascent 90 and top -70, oben is 1020.
    kaesten.push_back(TextKasten{
        aufruf, text, links + Gerundet(anfang), y + Gerundet(m.ascent() + tinte.top()),
        links + Gerundet(anfang + m.horizontalAdvance(kern)), y + Gerundet(m.ascent() + tinte.bottom()),
        weiter, protokoll.textColor() == platform::Color{255, 255, 255}});
}

void MessCanvas::drawTextInRect(const platform::Rect& rect, const std::string& text, unsigned flags) {
    protokoll.drawTextInRect(rect, text, flags);
    echt_.drawTextInRect(rect, text, flags);
}

void MessCanvas::drawLine(int x1, int y1, int x2, int y2) {
    protokoll.drawLine(x1, y1, x2, y2);
    echt_.drawLine(x1, y1, x2, y2);
}

void MessCanvas::drawRect(int x1, int y1, int x2, int y2) {
    protokoll.drawRect(x1, y1, x2, y2);
    echt_.drawRect(x1, y1, x2, y2);
}

void MessCanvas::drawPolygon(const std::vector<platform::Point>& points) {
    protokoll.drawPolygon(points);
    echt_.drawPolygon(points);
}

} // namespace testing_support
