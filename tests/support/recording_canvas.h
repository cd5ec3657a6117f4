#pragma once

#include "platform/core/canvas.h"

#include <string>
#include <vector>

namespace testing_support {

// Logs every drawing call with the state it was made in. Text widths are measured as
// characters × a fixed width per character (by default 55 % of the font height), so layout
// results are exact and predictable.
class RecordingCanvas : public platform::Canvas {
public:
    enum class Kind { Text, TextInRect, Line, Rect, Polygon };

    struct Call {
        Kind kind = Kind::Text;
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        std::string text;
        unsigned flags = 0;
        std::vector<platform::Point> points;
        platform::Font font;
        platform::Color textColor;
        platform::Pen pen;
        platform::Brush brush;
        platform::TextAlign align = platform::TextAlign::LeftTop;
    };

    void setFont(const platform::Font& font) override { font_ = font; }
    platform::Font font() const override { return font_; }
    void setPen(const platform::Pen& pen) override { pen_ = pen; }
    platform::Pen pen() const override { return pen_; }
    void setBrush(const platform::Brush& brush) override { brush_ = brush; }
    platform::Brush brush() const override { return brush_; }
    void setTextColor(platform::Color color) override { textColor_ = color; }
    platform::Color textColor() const override { return textColor_; }
    void setTextAlign(platform::TextAlign align) override { align_ = align; }
    platform::TextAlign textAlign() const override { return align_; }

    void drawText(int x, int y, const std::string& text) override;
    void drawTextInRect(const platform::Rect& rect, const std::string& text, unsigned flags) override;
    int textWidth(const std::string& text) const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x1, int y1, int x2, int y2) override;
    void drawPolygon(const std::vector<platform::Point>& points) override;

    // A fixed width per character in place of the height rule; 0 goes back to the rule.
    void setCharWidth(int width) { charWidth_ = width; }

    std::vector<Call> calls;

    // The calls of one kind, in order.
    std::vector<Call> of(Kind kind) const;
    // The texts drawn, in order.
    std::vector<std::string> texts() const;
    // Every call on a line of its own, with the state it was drawn in: the log that the stored
    // drawings of the form pages are compared with.
    std::string log() const;

private:
    Call make(Kind kind) const;

    platform::Font font_;
    platform::Pen pen_;
    platform::Brush brush_;
    platform::Color textColor_{};
    platform::TextAlign align_ = platform::TextAlign::LeftTop;
    int charWidth_ = 0;
};

} // namespace testing_support
