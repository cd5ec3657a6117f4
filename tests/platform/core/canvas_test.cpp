/*
 * Checks the recording canvas that other tests can draw on instead of a real surface. Setters
 * change its current state, and each drawing call adds an entry to calls with its arguments and a
 * copy of that state, which the tests read back. Text widths follow a simple fixed rule, so they
 * do not depend on installed fonts.
 */
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordingCanvas;

TEST(RecordingCanvas, LogsEveryCallWithTheStateItWasMadeIn) {
    RecordingCanvas c;
    c.setFont(platform::Font{"Arial", 282, true});
    c.setTextColor(platform::Color{0, 175, 63});
    c.setTextAlign(platform::TextAlign::CenterTop);
    c.setPen(platform::Pen{44, platform::Color{1, 2, 3}});
    c.setBrush(platform::Brush{platform::Color{220, 220, 220}});
    c.drawText(10, 20, "Zeile");
    c.drawLine(1, 2, 3, 4);
    c.drawRect(5, 6, 7, 8);
    c.drawPolygon({{0, 0}, {10, 0}, {5, 5}});
    c.drawTextInRect(platform::Rect{1, 2, 300, 400}, "x", platform::TextCenter);

    // Only the five drawing calls are logged; the five setters before them show up in the state of
    // the entries.
    ASSERT_EQ(c.calls.size(), 5u);
    const auto& t = c.calls[0];
    EXPECT_EQ(t.kind, RecordingCanvas::Kind::Text);
    EXPECT_EQ(t.text, "Zeile");
    EXPECT_EQ(t.x1, 10);
    EXPECT_EQ(t.y1, 20);
    EXPECT_EQ(t.font, (platform::Font{"Arial", 282, true}));
    EXPECT_EQ(t.textColor, (platform::Color{0, 175, 63}));
    EXPECT_EQ(t.align, platform::TextAlign::CenterTop);
    EXPECT_EQ(c.calls[1].kind, RecordingCanvas::Kind::Line);
    EXPECT_EQ(c.calls[1].pen.width, 44);
    EXPECT_EQ(c.calls[2].kind, RecordingCanvas::Kind::Rect);
    EXPECT_EQ(c.calls[2].brush.color, (platform::Color{220, 220, 220}));
    EXPECT_EQ(c.calls[2].x2, 7);
    EXPECT_EQ(c.calls[3].points.size(), 3u);
    EXPECT_EQ(c.calls[4].flags, platform::TextCenter);
    EXPECT_EQ(c.calls[4].y2, 400);
    EXPECT_EQ(c.of(RecordingCanvas::Kind::Rect).size(), 1u);
    // texts() lists what drawText wrote; the "x" from drawTextInRect is not in it.
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"Zeile"}));
}

TEST(RecordingCanvas, MeasuresCharactersNotBytes) {
    RecordingCanvas c;
    c.setFont(platform::Font{"Arial", 200, false});
    // ß takes two bytes in UTF-8, so the word has seven bytes but counts as six characters of 110.
    EXPECT_EQ(c.textWidth("Straße"), 6 * 110);
    c.setFont(platform::Font{"Arial", -13, false});
    // A negative font height still gives a positive width, 7 per character for -13.
    EXPECT_EQ(c.textWidth("ab"), 2 * 7);
    c.setCharWidth(100);
    // A set character width replaces the one taken from the font: five characters of 100 make 500.
    EXPECT_EQ(c.textWidth("Größe"), 500);
    EXPECT_EQ(c.textWidth(""), 0);
}

TEST(RecordingCanvas, StartsWithBlackLeftTopAndAWhiteBrush) {
    const RecordingCanvas c;
    EXPECT_EQ(c.textColor(), (platform::Color{0, 0, 0}));
    EXPECT_EQ(c.textAlign(), platform::TextAlign::LeftTop);
    EXPECT_EQ(c.brush().color, (platform::Color{255, 255, 255}));
    EXPECT_EQ(c.pen().width, 0);
}

} // namespace
