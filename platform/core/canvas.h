#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The abstract page canvas: everything a printed form page is drawn with. All positions and sizes
// are page units (hundredths of a millimetre) with the origin at the top-left corner of the page,
// x to the right and y downwards. The programs draw on a QPainter through it; tests record the
// calls.
namespace platform {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A font: family, character height and weight. A positive height is the character height in page
// units; a negative one is a character height of -height device pixels (the field display on a
// pixel canvas); 0 is the canvas's default height.
struct Font {
    std::string family = "Arial";
    int height = 0;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// A solid pen; width 0 is the thinnest line the device can draw.
struct Pen {
    int width = 0;
    Color color{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A solid brush.
struct Brush {
    Color color{255, 255, 255};
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Where the reference point of a text lies: always at its top, on the left edge, the middle or
// the right edge.
enum class TextAlign { LeftTop, CenterTop, RightTop };

// Layout flags of `drawTextInRect`, to be or-ed.
enum TextFlags : unsigned {
    TextLeft = 0,
    TextCenter = 1u << 0,
    TextRight = 1u << 1,
    TextVCenter = 1u << 2,
    TextBottom = 1u << 3,
    TextSingleLine = 1u << 4,
    TextNoClip = 1u << 5,
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFont(const Font& font) = 0;
    virtual Font font() const = 0;
    virtual void setPen(const Pen& pen) = 0;
    virtual Pen pen() const = 0;
    virtual void setBrush(const Brush& brush) = 0;
    virtual Brush brush() const = 0;
    virtual void setTextColor(Color color) = 0;
    virtual Color textColor() const = 0;
    virtual void setTextAlign(TextAlign align) = 0;
    virtual TextAlign textAlign() const = 0;

    // The text in the current font and colour, its reference point at (x, y) by the alignment.
    virtual void drawText(int x, int y, const std::string& text) = 0;
    // The text laid out in the rectangle by the flags.
    virtual void drawTextInRect(const Rect& rect, const std::string& text, unsigned flags) = 0;
    // The width of the text in the current font, in page units.
    virtual int textWidth(const std::string& text) const = 0;

    // A line in the current pen; the end point is left out.
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // A rectangle between two corners, outlined with the pen and filled with the brush.
    virtual void drawRect(int x1, int y1, int x2, int y2) = 0;
    // A closed polygon, outlined with the pen and filled with the brush.
    virtual void drawPolygon(const std::vector<Point>& points) = 0;
};

} // namespace platform
