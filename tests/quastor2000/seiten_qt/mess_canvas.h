#pragma once

#include "platform/core/canvas.h"
#include "platform/qt/qpainter_canvas.h"
#include "tests/support/recording_canvas.h"

#include <string>
#include <vector>

// A page drawn on the program's QPainter canvas, which measures every text with the real metrics
// of the font it is drawn in, while a recording canvas logs the calls. Every text drawn leaves its
// box: where its letters stand on the page.
namespace testing_support {

struct TextKasten {
    std::size_t aufruf; // index of the text call in the log
    std::string text;
    // From the left edge of the first letter to the right edge of the last one, by the advance
    // widths of the font (blanks at either end do not count); from the top of the highest letter to
    // the bottom of the lowest one, by the glyphs' outlines.
    int links;
    int oben;
    int rechts;
    int unten;
    // Whether the text continues the text drawn just before it, starting where that one ended.
    bool weiter;
    bool weiss; // drawn in white (a title on a black bar)
};

class MessCanvas : public platform::Canvas {
public:
    explicit MessCanvas(platform::QPainterCanvas& echt) : echt_(echt) {}

    void setFont(const platform::Font& font) override;
    platform::Font font() const override { return protokoll.font(); }
    void setPen(const platform::Pen& pen) override;
    platform::Pen pen() const override { return protokoll.pen(); }
    void setBrush(const platform::Brush& brush) override;
    platform::Brush brush() const override { return protokoll.brush(); }
    void setTextColor(platform::Color color) override;
    platform::Color textColor() const override { return protokoll.textColor(); }
    void setTextAlign(platform::TextAlign align) override;
    platform::TextAlign textAlign() const override { return protokoll.textAlign(); }

    void drawText(int x, int y, const std::string& text) override;
    void drawTextInRect(const platform::Rect& rect, const std::string& text, unsigned flags) override;
    int textWidth(const std::string& text) const override { return echt_.textWidth(text); }
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x1, int y1, int x2, int y2) override;
    void drawPolygon(const std::vector<platform::Point>& points) override;

    RecordingCanvas protokoll;
    std::vector<TextKasten> kaesten;

private:
    platform::QPainterCanvas& echt_;
    int letztesEnde_ = -1;        // where the last text drawn ended (its reference x plus its width)
    std::size_t letzterText_ = 0; // the index of its call plus 1; 0 before any text
};

} // namespace testing_support
