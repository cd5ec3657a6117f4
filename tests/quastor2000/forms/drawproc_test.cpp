/*
 * Checks the drawing helpers by letting them draw on a canvas that records each call with the
 * font, pen, brush, colour and alignment in force at that moment. The tests then compare the
 * recorded coordinates and the returned positions with worked-out numbers, and look at the canvas
 * afterwards, because a helper has to leave its state as it found it. A fixed character width
 * makes text widths predictable: with 100, four characters are 400 units wide. Zoom values and
 * services are global to the program, so the fixture resets the program state before and after
 * each test.
 */
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_services.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace {

using quastor::Farbe;
using testing_support::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

class DrawprocTest : public ::testing::Test {
protected:
    void SetUp() override { quastor::ProgrammZustandZuruecksetzen(); }
    void TearDown() override { quastor::ProgrammZustandZuruecksetzen(); }
    RecordingCanvas dc;
};

TEST(FarbTabelle, HoldsTheThirteenDisplayColours) {
    const platform::Color farben[] = {
        {0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}, {0xDC, 0xDC, 0xDC}, {0xE0, 0xFF, 0xF0}, {0x00, 0xAF, 0x3F},
        {0xCF, 0xCF, 0xCF}, {0xF7, 0xF7, 0xF7}, {0xDF, 0xDF, 0xDF}, {0x7F, 0x7F, 0x7F}, {0x80, 0x80, 0x80},
        {0xFF, 0xDF, 0xDF}, {0xFF, 0x00, 0x00}, {0xFF, 0xFF, 0x00},
    };
    static_assert(std::size(farben) == 13);
    ASSERT_EQ(quastor::FarbTabelle.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(Farbe(i), farben[i]) << i;
    }
    EXPECT_EQ(Farbe(13), Farbe(1)); // outside the table: black, never out of bounds
    EXPECT_EQ(Farbe(-1), Farbe(1));
    // Palette 0 has an order of its own, where entry 2 is colour 6 and entry 5 is colour 9. In
    // palette 1, entry 2 is table colour 2.
    EXPECT_EQ(quastor::PalettenFarben(0)[2], Farbe(6));
    EXPECT_EQ(quastor::PalettenFarben(0)[5], Farbe(9));
    EXPECT_EQ(quastor::PalettenFarben(1)[2], Farbe(2));
}

TEST(ZoomWerte, StartAtOneThousandAndMapPageUnitsToPixels) {
    const quastor::ZoomWerteTyp z;
    EXPECT_EQ(z.ZoomX, 1000);
    EXPECT_EQ(z.ViewportY, -47);
    EXPECT_EQ(z.OriginY, 1000);
    // The results match units × 47 / zoom, cut to a whole number: 19200 × 47 / 1000 = 902.4 gives
    // 902, and 1000 × 47 / 250 = 188. A larger zoom value therefore means a smaller picture, and
    // zoom 0 gives 0 instead of a division by zero.
    EXPECT_EQ(quastor::SeitenPixel(19200, 1000), 902);
    EXPECT_EQ(quastor::SeitenPixel(1000, 250), 188);
    EXPECT_EQ(quastor::SeitenPixel(1000, 0), 0);
}

TEST_F(DrawprocTest, FontHeightsFollowThePointAndPixelRules) {
    struct Fall {
        double groesse;
        int zoom;
        int hoehe;
    };
    // Positive sizes are points, converted with 2540 / 72 and cut: 10 gives 352.8 and so 352.
    // Negative sizes give negative heights that depend on the zoom value: -8 is -13 at 1000, about
    // half of that at 2000 and about four times as much at 250.
    const Fall faelle[] = {{8, 1000, 282}, {10, 1000, 352}, {30, 1000, 1058}, {5.5, 1000, 194},
                           {0, 1000, 0},   {-8, 1000, -13}, {-10, 1000, -17}, {-8, 2000, -6},
                           {-8, 250, -54}, {-10, 250, -68}};
    for (const Fall& f : faelle) {
        quastor::ZoomWerte.ZoomX = f.zoom;
        EXPECT_EQ(quastor::Draw_Schrift('N', f.groesse).height, f.hoehe) << f.groesse << " at " << f.zoom;
    }
    EXPECT_TRUE(quastor::Draw_Schrift('F', 8).bold);
    EXPECT_FALSE(quastor::Draw_Schrift('N', 8).bold);
    // The style letter is case-sensitive: only the capital F gives bold type here.
    EXPECT_FALSE(quastor::Draw_Schrift('f', 8).bold);
    EXPECT_EQ(quastor::Draw_Schrift('N', 8).family, "Arial");
}

TEST_F(DrawprocTest, TextIsDrawnInItsFontAndTheFontIsRestored) {
    dc.setCharWidth(100);
    const platform::Font vorher = dc.font();
    // The return value is the right edge, 1000 + 4 × 100 = 1400, so a caller can put the next text
    // directly behind it.
    EXPECT_EQ(quastor::Draw_Text(dc, 1000, 2000, 'F', 8, "Name"), 1400);
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].kind, Kind::Text);
    EXPECT_EQ(dc.calls[0].x1, 1000);
    EXPECT_EQ(dc.calls[0].y1, 2000);
    EXPECT_EQ(dc.calls[0].font.height, 282);
    EXPECT_TRUE(dc.calls[0].font.bold);
    EXPECT_EQ(dc.font(), vorher);
}

TEST_F(DrawprocTest, AlignmentAndColourAreResetAfterEveryCall) {
    using Fn = int (*)(platform::Canvas&, int, int, char, double, const std::string&);
    struct Fall {
        const char* name;
        Fn fn;
        platform::TextAlign ausrichtung;
        int farbe;
    };
    // The number in each row is the expected index in the colour table: 1 black, 4 green, 0 white,
    // 11 red. The helpers share one signature, which lets a single loop call them through a
    // function pointer.
    const Fall faelle[] = {
        {"Text", quastor::Draw_Text, platform::TextAlign::LeftTop, 1},
        {"Zentriert", quastor::Draw_TextZentriert, platform::TextAlign::CenterTop, 1},
        {"Rechts", quastor::Draw_TextRechts, platform::TextAlign::RightTop, 1},
        {"Gruen", quastor::Draw_TextGruen, platform::TextAlign::LeftTop, 4},
        {"ZentriertGruen", quastor::Draw_TextZentriertGruen, platform::TextAlign::CenterTop, 4},
        {"Weiss", quastor::Draw_TextWeiss, platform::TextAlign::LeftTop, 0},
        {"Rot", quastor::Draw_TextRot, platform::TextAlign::LeftTop, 11},
        {"ZeichenZentriert", quastor::Draw_ZeichenZentriert, platform::TextAlign::CenterTop, 1},
    };
    for (const Fall& f : faelle) {
        RecordingCanvas c;
        // A known starting state, so that the last two checks can tell whether the helper put
        // colour and alignment back. A leftover would carry over into whatever is drawn next.
        c.setTextColor(Farbe(1));
        c.setTextAlign(platform::TextAlign::LeftTop);
        f.fn(c, 100, 200, 'N', 8, "Abc");
        ASSERT_EQ(c.calls.size(), 1u) << f.name;
        EXPECT_EQ(c.calls[0].align, f.ausrichtung) << f.name;
        EXPECT_EQ(c.calls[0].textColor, Farbe(f.farbe)) << f.name;
        EXPECT_EQ(c.textAlign(), platform::TextAlign::LeftTop) << f.name;
        EXPECT_EQ(c.textColor(), Farbe(1)) << f.name;
    }
}

TEST_F(DrawprocTest, ZeichenZentriertDrawsOnlyTheFirstCharacter) {
    // The first letter takes two bytes in UTF-8, so the cut has to follow characters. Unlike the
    // other text helpers, whose results are positions, this one returns 0.
    EXPECT_EQ(quastor::Draw_ZeichenZentriert(dc, 10, 20, 'N', 8, "Übung"), 0);
    EXPECT_EQ(dc.texts(), (std::vector<std::string>{"Ü"}));
}

TEST_F(DrawprocTest, RightAlignedTextReturnsItsLeftEdge) {
    dc.setCharWidth(100);
    // The anchor is the right edge, so the text is recorded at 5000 while the result is the left
    // edge: 5000 - 8 × 100 = 4200.
    EXPECT_EQ(quastor::Draw_TextRechts(dc, 5000, 300, 'N', 8, "12345678"), 4200);
    EXPECT_EQ(dc.calls[0].x1, 5000);
}

TEST_F(DrawprocTest, NumbersAreWrittenWithTwoPlaces) {
    quastor::Draw_Zahl(dc, 0, 0, 'N', 8, 7);
    quastor::Draw_Zahl(dc, 0, 0, 'N', 8, 123);
    quastor::Draw_ZahlGruen(dc, 0, 0, 'F', 9, 56);
    // Two places are a minimum width filled with a blank: 7 becomes " 7", and 123 keeps its three
    // digits.
    EXPECT_EQ(dc.texts(), (std::vector<std::string>{" 7", "123", "56"}));
    EXPECT_EQ(dc.calls[2].textColor, Farbe(4));
    EXPECT_EQ(dc.textColor(), Farbe(1));
}

TEST_F(DrawprocTest, PairedTextsChainAndTheSmallerOneMovesDown) {
    dc.setCharWidth(100);
    // The second text starts where the first ends, 1000 + 4 × 100 = 1400, and its five characters
    // bring the result to 1900. With sizes 8 and 6 the second text stands 44 units lower.
    EXPECT_EQ(quastor::Draw_ZweiTexte(dc, 1000, 2000, 'N', 8, 'N', 6, "Lage", "(Ort)"), 1900);
    EXPECT_EQ(dc.calls[1].x1, 1400);
    EXPECT_EQ(dc.calls[1].y1, 2044);
    EXPECT_EQ(dc.calls[1].font.height, 211);
    // The recording goes on, so these texts are calls 2 and 3 and the next pair 4 and 5. Here the
    // smaller text is not moved down: it stays at 50.
    EXPECT_EQ(quastor::Draw_TextFettNormal(dc, 0, 50, 8, 6, "Ab", "cd"), 400);
    EXPECT_TRUE(dc.calls[2].font.bold);
    EXPECT_FALSE(dc.calls[3].font.bold);
    EXPECT_EQ(dc.calls[3].y1, 50);
    quastor::Draw_TextNormalFett(dc, 0, 50, 8, 8, "Ab", "cd");
    EXPECT_FALSE(dc.calls[4].font.bold);
    EXPECT_TRUE(dc.calls[5].font.bold);
}

TEST_F(DrawprocTest, SquareMetresRaiseTheTwo) {
    dc.setCharWidth(100);
    // Two characters of 100 units each lead from 100 to 300. The raised 2 is set smaller, with
    // height 211, the height of a 6-point font.
    EXPECT_EQ(quastor::Draw_Quadratmeter(dc, 100, 1000, 8), 300);
    EXPECT_EQ(dc.calls[1].text, "2");
    EXPECT_EQ(dc.calls[1].y1, 999); // trunc(8 × 0.2) = 1
    EXPECT_EQ(dc.calls[1].font.height, 211);
}

TEST_F(DrawprocTest, FillTextReachesTheWidth) {
    dc.setCharWidth(10);
    // A width of zero or less still records a call, with an empty text. At 10 units per character,
    // 95 needs 10 characters, the first length that reaches it. For very large widths the text
    // ends at 252 characters.
    quastor::Draw_Fuelltext(dc, 0, 0, 'N', 8, " . ", 0);
    quastor::Draw_Fuelltext(dc, 0, 0, 'N', 8, " . ", -50);
    quastor::Draw_Fuelltext(dc, 0, 0, 'N', 8, " . ", 95);
    quastor::Draw_Fuelltext(dc, 0, 0, 'N', 8, " . ", 100000);
    const std::vector<std::string> t = dc.texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2].size(), 10u);
    EXPECT_EQ(t[3].size(), 252u);
}

TEST_F(DrawprocTest, DottedLeaderIsGreenBetweenTheTwoTexts) {
    dc.setCharWidth(100);
    // The result is the right edge of the left text, 1000 + 2 × 100 = 1200. The right text ends at
    // 5000 and so begins at 4800. The leader is drawn last because it needs both of these edges.
    EXPECT_EQ(quastor::Draw_TextMitPunktlinie(dc, 1000, 500, 'N', 6.5, "KM", 5000, 500, 'N', 6.5, "ja"),
              1200);
    const std::vector<RecordingCanvas::Call> texte = dc.of(Kind::Text);
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[1].align, platform::TextAlign::RightTop);
    EXPECT_EQ(texte[2].x1, 1200);
    EXPECT_EQ(texte[2].text.size(), 36u); // reaches 4800 − 1200 = 3600
    for (const auto& t : texte) {
        EXPECT_EQ(t.textColor, Farbe(4));
    }
    EXPECT_EQ(dc.textColor(), Farbe(1));
}

TEST_F(DrawprocTest, PensAreTwentyTwoUnitsPerWidthCode) {
    for (int code = 0; code <= 5; ++code) {
        RecordingCanvas c;
        const platform::Pen vorher = c.pen();
        quastor::Draw_Linie(c, 4, code, 10, 20, 30, 40);
        ASSERT_EQ(c.calls.size(), 1u);
        // Code 0 gives width 0 and code 5 gives 110. The pen in use before the call has to be back
        // afterwards.
        EXPECT_EQ(c.calls[0].pen.width, code * 22);
        EXPECT_EQ(c.calls[0].pen.color, Farbe(4));
        EXPECT_EQ(c.calls[0].x2, 30);
        EXPECT_EQ(c.calls[0].y2, 40);
        EXPECT_EQ(c.pen(), vorher);
    }
}

TEST_F(DrawprocTest, RectanglesFillFromTableOrPalette) {
    // The three codes before the coordinates are fill, line colour and line width. In the third
    // call, 4 and 4 mean table colour 4 and 4 × 22 = 88 units. Fill 0 is table colour 0, while
    // fill 2 comes from the current palette.
    quastor::Draw_Rechteck(dc, 0, 0, 0, 0, 0, 100, 100);
    quastor::Draw_Rechteck(dc, 2, 1, 2, 0, 0, 100, 100);
    quastor::Draw_Rechteck(dc, 3, 4, 4, 0, 0, 100, 100);
    ASSERT_EQ(dc.calls.size(), 3u);
    EXPECT_EQ(dc.calls[0].brush.color, Farbe(0));
    EXPECT_EQ(dc.calls[0].pen.width, 0);
    EXPECT_EQ(dc.calls[1].brush.color, quastor::PalettenFarbe(2));
    EXPECT_EQ(dc.calls[1].pen, (platform::Pen{44, Farbe(1)}));
    EXPECT_EQ(dc.calls[2].pen, (platform::Pen{88, Farbe(4)}));
    EXPECT_EQ(dc.brush(), platform::Brush{});
}

TEST_F(DrawprocTest, CheckBoxSquaresStandOnTheirPoint) {
    // The point is the lower left corner, so a box grows up and to the right. The sides are 508,
    // 406 and 203 units: the first box runs from 1450 to 1958 and from 2460 up to 1952.
    quastor::Draw_Kaestchen(dc, 0, 1450, 2460);
    quastor::Draw_KaestchenMittel(dc, 0, 10865, 920);
    quastor::Draw_KaestchenKleinGruen(dc, 3, 500, 23940);
    ASSERT_EQ(dc.calls.size(), 3u);
    EXPECT_EQ((platform::Rect{dc.calls[0].x1, dc.calls[0].y1, dc.calls[0].x2, dc.calls[0].y2}),
              (platform::Rect{1450, 1952, 1958, 2460}));
    EXPECT_EQ(dc.calls[0].pen, (platform::Pen{22, Farbe(1)}));
    EXPECT_EQ(dc.calls[1].y1, 920 - 406);
    EXPECT_EQ(dc.calls[2].x2, 703);
    EXPECT_EQ(dc.calls[2].pen.color, Farbe(4));
}

TEST_F(DrawprocTest, TrianglesPointDownRightAndLeft) {
    // The numbers after the point are direction, length of the base and fill colour. The tip lies
    // half a base away, in whole units: 201 / 2 gives 100, so the first tip is at (200, 300). In
    // direction 2 the tip lies to the left, at 100 - 100 = 0.
    quastor::Draw_Dreieck(dc, 100, 200, 0, 201, 1);
    quastor::Draw_Dreieck(dc, 100, 200, 1, 200, 1);
    quastor::Draw_Dreieck(dc, 100, 200, 2, 200, 4);
    quastor::Draw_Dreieck(dc, 100, 200, 7, 200, 1);
    const auto p = dc.of(Kind::Polygon);
    ASSERT_EQ(p.size(), 3u); // an unknown direction draws nothing
    EXPECT_EQ(p[0].points, (std::vector<platform::Point>{{100, 200}, {301, 200}, {200, 300}}));
    EXPECT_EQ(p[1].points, (std::vector<platform::Point>{{100, 200}, {200, 300}, {100, 400}}));
    EXPECT_EQ(p[2].points, (std::vector<platform::Point>{{100, 200}, {0, 300}, {100, 400}}));
    EXPECT_EQ(p[2].brush.color, Farbe(4));
    EXPECT_EQ(p[2].pen.width, 22);
}

TEST_F(DrawprocTest, TextInRectangleIsSingleLineAndWidthCountsCharacters) {
    dc.setCharWidth(100);
    quastor::Draw_TextImRechteck(dc, platform::Rect{0, 0, 1000, 400}, 'N', 8, "abc", platform::TextRight);
    ASSERT_EQ(dc.calls.size(), 1u);
    // The caller's flags are kept and the single-line flag is added.
    EXPECT_EQ(dc.calls[0].flags, platform::TextRight | platform::TextSingleLine);
    // The count is in characters: the first three here take four bytes but measure 3 × 100. A
    // negative count gives width 0.
    EXPECT_EQ(quastor::Draw_TextBreite(dc, 'N', 8, "Größe", 3), 300);
    EXPECT_EQ(quastor::Draw_TextBreite(dc, 'N', 8, "ab", -1), 0);
}

// Lines of a comb as (x1, y1, x2, y2, pen width).
std::set<std::tuple<int, int, int, int, int>> Linien(const RecordingCanvas& c) {
    std::set<std::tuple<int, int, int, int, int>> s;
    for (const auto& l : c.of(Kind::Line)) {
        s.insert({l.x1, l.y1, l.x2, l.y2, l.pen.width});
    }
    return s;
}

TEST_F(DrawprocTest, CombOfTheChildrenPageWithCaptionsAndLetters) {
    // Four rows of eight lines: a base line, four short ticks, two longer ones and the thick
    // middle line. The base lines stand at multiples of 820; row position 10 puts the first at 11
    // × 820 = 9020.
    quastor::Draw_TTMM(dc, 201, 2.5f, 10.0f, 1);
    const auto linien = Linien(dc);
    EXPECT_EQ(dc.of(Kind::Line).size(), 4u * 8u);
    for (int y : {9020, 9840, 10660, 11480}) {
        EXPECT_TRUE(linien.count({7787, y, 10322, y, 22})) << y;
        // The eight cells are about 317 units wide. Ticks of 200 part the two digits of a day or
        // month, ticks of 500 part day from month, and the line of 600 in double width parts the
        // two dates.
        for (int x : {8104, 8738, 9371, 10005}) {
            EXPECT_TRUE(linien.count({x, y - 200, x, y, 22})) << x;
        }
        for (int x : {8421, 9688}) {
            EXPECT_TRUE(linien.count({x, y - 500, x, y, 22})) << x;
        }
        EXPECT_TRUE(linien.count({9055, y - 600, 9055, y, 44}));
    }
    const auto texte = dc.of(Kind::Text);
    ASSERT_EQ(texte.size(), 10u);
    EXPECT_EQ(texte[0].text, "vom");
    // Each caption is centred over its half of the comb, on the x of the tick between day and
    // month.
    EXPECT_EQ(std::make_pair(texte[0].x1, texte[0].y1), std::make_pair(8421, 7600));
    EXPECT_EQ(texte[1].text, "bis");
    EXPECT_EQ(std::make_pair(texte[1].x1, texte[1].y1), std::make_pair(9688, 7600));
    // The letters stand in the middle of their cells, about 158 units right of each cell's left
    // edge: 7787 + 158 = 7945.
    const int xs[8] = {7945, 8262, 8579, 8896, 9213, 9530, 9847, 10164};
    const char* buchstaben[8] = {"T", "T", "M", "M", "T", "T", "M", "M"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(texte[2 + k].text, buchstaben[k]);
        EXPECT_EQ(texte[2 + k].x1, xs[k]);
        EXPECT_EQ(texte[2 + k].y1, 7900);
        EXPECT_EQ(texte[2 + k].align, platform::TextAlign::CenterTop);
        EXPECT_EQ(texte[2 + k].font.height, 211);
    }
    EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
}

TEST_F(DrawprocTest, CombOfAnlageNWithoutLetters) {
    // The last argument 0 leaves out the letters. This code has a single row, with its base line
    // at (4 + 1) × 820 = 4100.
    quastor::Draw_TTMM(dc, 302, 3.0f, 4.0f, 0);
    const std::set<std::tuple<int, int, int, int, int>> erwartet{
        {8330, 4100, 10865, 4100, 22},  {8646, 3900, 8646, 4100, 22},   {9280, 3900, 9280, 4100, 22},
        {9914, 3900, 9914, 4100, 22},   {10548, 3900, 10548, 4100, 22}, {8963, 3600, 8963, 4100, 22},
        {10231, 3600, 10231, 4100, 22}, {9597, 3500, 9597, 4100, 44}};
    EXPECT_EQ(Linien(dc), erwartet);
    EXPECT_TRUE(dc.of(Kind::Text).empty());
}

TEST_F(DrawprocTest, CombCodesShareOrShiftTheirDrawing) {
    RecordingCanvas a, b, c;
    quastor::Draw_TTMM(a, 102, 1.5f, 7.0f, 1);
    quastor::Draw_TTMM(b, 104, 1.5f, 7.0f, 1);
    quastor::Draw_TTMM(c, 103, 1.5f, 7.0f, 1);
    EXPECT_EQ(Linien(a), Linien(b));
    std::set<std::tuple<int, int, int, int, int>> verschoben;
    // Code 103 is the drawing of 102 moved 725 units to the right, with heights and pens
    // unchanged. Codes 102 and 104 give the same lines.
    for (auto [x1, y1, x2, y2, w] : Linien(a)) {
        verschoben.insert({x1 + 725, y1, x2 + 725, y2, w});
    }
    EXPECT_EQ(Linien(c), verschoben);
    RecordingCanvas d;
    quastor::Draw_TTMM(d, 202, 0.5f, 28.0f, 1);
    // Again four rows of eight lines, but the eight texts are just the letters, without captions.
    // They stand at 28 × 820 + 100 = 23060.
    EXPECT_EQ(d.of(Kind::Line).size(), 32u);
    EXPECT_EQ(d.of(Kind::Text).size(), 8u);
    EXPECT_EQ(d.of(Kind::Text)[0].y1, 28 * 820 + 100);
    RecordingCanvas e;
    quastor::Draw_TTMM(e, 103, 0.0f, 17.0f, 1);
    EXPECT_EQ(e.of(Kind::Line)[0].x1, 1450);
}

TEST_F(DrawprocTest, UnknownCombCodeShowsTheMessageAndDrawsNothing) {
    testing_support::RecordingServices dienste;
    quastor::SetzeDienste(&dienste);
    quastor::Draw_TTMM(dc, 105, 1.0f, 2.0f, 1);
    // Taken back before the checks: the recorder is local to this test, and a failing ASSERT
    // returns at once, which would leave the global pointer on a destroyed object.
    quastor::SetzeDienste(nullptr);
    EXPECT_TRUE(dc.calls.empty());
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Interner Fehler bei Funktion Draw_TTMM!");
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
    EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Error);
    EXPECT_EQ(dienste.messages[0].buttons, platform::Buttons::Ok);
}

} // namespace
