/*
 * Turns drawing calls into a list that tests can query or compare as text. The setters only change
 * the current state; each draw method takes a snapshot of it through `make`, adds its own
 * coordinates or text and appends the result to `calls`. A later change of font or pen therefore
 * leaves earlier entries as they were. `of` and `texts` filter that list, while `log` renders it
 * line by line with the helpers in the unnamed namespace.
 */
#include "tests/support/recording_canvas.h"

#include "platform/core/encoding.h"

#include <cstdio>
#include <cstdlib>

namespace testing_support {

// Copies the whole drawing state whatever the kind, so an entry also holds values its shape does
// not use; `Zeile` picks those that matter. Coordinates stay 0 until the caller sets them.
RecordingCanvas::Call RecordingCanvas::make(Kind kind) const {
    Call c;
    c.kind = kind;
    c.font = font_;
    c.textColor = textColor_;
    c.pen = pen_;
    c.brush = brush_;
    c.align = align_;
    return c;
}

void RecordingCanvas::drawText(int x, int y, const std::string& text) {
    Call c = make(Kind::Text);
    c.x1 = x;
    c.y1 = y;
    c.text = text;
    calls.push_back(c);
}

// The corners take the fields as a line does: left and top in `x1` and `y1`, right and bottom in
// `x2` and `y2`.
void RecordingCanvas::drawTextInRect(const platform::Rect& rect, const std::string& text, unsigned flags) {
    Call c = make(Kind::TextInRect);
    c.x1 = rect.left;
    c.y1 = rect.top;
    c.x2 = rect.right;
    c.y2 = rect.bottom;
    c.text = text;
    c.flags = flags;
    calls.push_back(c);
}

int RecordingCanvas::textWidth(const std::string& text) const {
    // The height may be negative, hence `abs`. The division cuts off: height -13 gives 13 * 55 /
    // 100 = 7 per character, so three characters measure 21.
    const int proZeichen = charWidth_ > 0 ? charWidth_ : std::abs(font_.height) * 55 / 100;
    return static_cast<int>(platform::utf8Length(text)) * proZeichen;
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2) {
    Call c = make(Kind::Line);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    calls.push_back(c);
}

void RecordingCanvas::drawRect(int x1, int y1, int x2, int y2) {
    Call c = make(Kind::Rect);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    calls.push_back(c);
}

void RecordingCanvas::drawPolygon(const std::vector<platform::Point>& points) {
    Call c = make(Kind::Polygon);
    c.points = points;
    calls.push_back(c);
}

std::vector<RecordingCanvas::Call> RecordingCanvas::of(Kind kind) const {
    std::vector<Call> result;
    for (const Call& c : calls) {
        if (c.kind == kind) {
            result.push_back(c);
        }
    }
    return result;
}

// Takes `drawText` calls only; text drawn into a rectangle is found through
// `of(Kind::TextInRect)`.
std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> result;
    for (const Call& c : calls) {
        if (c.kind == Kind::Text) {
            result.push_back(c.text);
        }
    }
    return result;
}

namespace {

// Red 255, green 128, blue 0 gives "FF8000".
std::string Hex(platform::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Zahlen(std::initializer_list<int> werte) {
    std::string text;
    for (const int w : werte) {
        text += " " + std::to_string(w);
    }
    return text;
}

std::string Schrift(const RecordingCanvas::Call& c) {
    // Alignments other than these two are logged as "L".
    const char* ausrichtung = c.align == platform::TextAlign::CenterTop  ? "C"
                              : c.align == platform::TextAlign::RightTop ? "R"
                                                                         : "L";
    return " font=" + c.font.family + "/" + std::to_string(c.font.height) + (c.font.bold ? "/b" : "/n") +
           " color=" + Hex(c.textColor) + " align=" + ausrichtung;
}

std::string Stift(const RecordingCanvas::Call& c) {
    return " pen=" + std::to_string(c.pen.width) + "/" + Hex(c.pen.color);
}

// Logs only the state that belongs to the shape: font, colour and alignment for text, the pen for
// lines, pen and brush for filled shapes. Stored logs are compared with this text, so a change of
// wording or order here changes them all.
std::string Zeile(const RecordingCanvas::Call& c) {
    switch (c.kind) {
    case RecordingCanvas::Kind::Text:
        return "text" + Zahlen({c.x1, c.y1}) + " \"" + c.text + "\"" + Schrift(c);
    case RecordingCanvas::Kind::TextInRect:
        return "textrect" + Zahlen({c.x1, c.y1, c.x2, c.y2}) + " flags=" + std::to_string(c.flags) + " \"" +
               c.text + "\"" + Schrift(c);
    case RecordingCanvas::Kind::Line:
        return "line" + Zahlen({c.x1, c.y1, c.x2, c.y2}) + Stift(c);
    case RecordingCanvas::Kind::Rect:
        return "rect" + Zahlen({c.x1, c.y1, c.x2, c.y2}) + Stift(c) + " brush=" + Hex(c.brush.color);
    case RecordingCanvas::Kind::Polygon: {
        std::string text = "polygon";
        for (const platform::Point& p : c.points) {
            text += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        }
        return text + Stift(c) + " brush=" + Hex(c.brush.color);
    }
    }
    // Reached only with a value outside the enumeration, as each case returns.
    return "?";
}

} // namespace

std::string RecordingCanvas::log() const {
    std::string text;
    for (const Call& c : calls) {
        text += Zeile(c) + "\n";
    }
    return text;
}

} // namespace testing_support
