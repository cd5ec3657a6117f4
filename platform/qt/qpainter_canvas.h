#pragma once

#include "platform/core/canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPoint>

#include <functional>
#include <string>

class QPainter;

namespace platform {

// The page canvas over a QPainter. A page value v lies at the pixel v × 47 / zoom (integer
// division), shifted by the origin in pixels; y keeps pointing down, so text is never mirrored.
// Arial is drawn with Liberation Sans, which has its metrics. Text widths are measured in page
// units at full resolution, so a layout does not depend on the zoom.
class QPainterCanvas : public Canvas {
public:
    QPainterCanvas(QPainter& painter, int zoom, QPoint origin = QPoint());

    void setFont(const Font& font) override { font_ = font; }
    Font font() const override { return font_; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    Pen pen() const override { return pen_; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
    Brush brush() const override { return brush_; }
    void setTextColor(Color color) override { textColor_ = color; }
    Color textColor() const override { return textColor_; }
    void setTextAlign(TextAlign align) override { align_ = align; }
    TextAlign textAlign() const override { return align_; }

    void drawText(int x, int y, const std::string& text) override;
    void drawTextInRect(const Rect& rect, const std::string& text, unsigned flags) override;
    int textWidth(const std::string& text) const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x1, int y1, int x2, int y2) override;
    void drawPolygon(const std::vector<Point>& points) override;

    // A page value in pixels (without the origin).
    int toPixels(int value) const;
    QPoint toDevice(int x, int y) const;

    // The family a font family is drawn with ("Arial" becomes "Liberation Sans").
    static QString familyFor(const std::string& family);

private:
    // The font as drawn on the device, and as measured in page units.
    QFont deviceFont() const;
    QFont measureFont() const;
    int devicePixelSize() const;
    // The advance of the text and the ascent in the measuring font (page units for a positive
    // height, device pixels otherwise).
    double measuredAdvance(const std::string& text) const;
    double measuredAscent() const;
    double keptMeasure(char what, const std::string& text,
                       const std::function<double(const QFontMetricsF&)>& measure) const;
    void applyPenAndBrush();

    QPainter& painter_;
    int zoom_;
    QPoint origin_;
    Font font_;
    Pen pen_;
    Brush brush_;
    Color textColor_{};
    TextAlign align_ = TextAlign::LeftTop;
};

} // namespace platform
