/*
 * Checks how form fields and check boxes are drawn and found by coordinates, using recording
 * canvases in place of a real page or screen. Page drawing goes to seite in page units. Screen
 * drawing goes to pixel after zoom and scroll offsets are applied. Tests define fields or boxes,
 * set their contents, call the form's drawing or hit-test methods, and compare the recorded calls
 * in order. The expected numbers depend on the default field rectangle 1000..5000 × 2000..2600,
 * and at zoom 1000 page position 1000 falls on pixel 47.
 */
#include "tests/quastor2000/engine/feld_test_form.h"

#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/feld_anzeige.h"

#include <gtest/gtest.h>

namespace {

using Kind = testing_support::RecordingCanvas::Kind;
using quastor::Tastendruck;
using testing_support::FeldTest;

const platform::Color kSchwarz{0, 0, 0};
const platform::Color kWeiss{255, 255, 255};
const platform::Color kRot{255, 0, 0};

// The height sets the base size: up to 300 gives 6 points, 301 to 499 gives 8, and from 500 it is
// 10. A long, well-filled field drops one step: at height 600, 39 of 50 characters keep 10 points,
// while 40 of 50 get 8. The 6-point field does not shrink further, and 25 of 25 characters still
// print at 10.
TEST_F(FeldTest, FontSizeByHeightAndFilling) {
    struct Fall {
        int hoehe;
        int kapazitaet;
        int zeichen;
        int punkte;
    };
    const Fall faelle[] = {
        {600, 50, 45, 8}, {600, 50, 39, 10}, {600, 50, 40, 8}, {300, 50, 45, 6},  {300, 9, 0, 6},
        {301, 9, 0, 8},   {499, 9, 9, 8},    {500, 9, 9, 10},  {600, 25, 25, 10},
    };
    for (const auto& f : faelle) {
        const int n = Feld("C", f.kapazitaet, 0, 0, 1000, 2000, 5000, 2000 + f.hoehe);
        Text(n, std::string(static_cast<std::size_t>(f.zeichen), 'x'));
        EXPECT_EQ(quastor::GetSchriftgroesse(form->Felder[n]), f.punkte) << f.hoehe << "/" << f.zeichen;
    }
    EXPECT_EQ(quastor::SeitenSchrifthoehe(6), 216);
    EXPECT_EQ(quastor::SeitenSchrifthoehe(8), 288);
    EXPECT_EQ(quastor::SeitenSchrifthoehe(10), 361);
}

// Walks through each two-digit code, so an entry added to or lost from the table changes the
// count. The code must be written with both digits: "3" finds nothing, although "03" has a text.
TEST_F(FeldTest, ReligionTableHasSixteenCodes) {
    int gefunden = 0;
    for (int code = 0; code <= 99; ++code) {
        char puffer[3];
        std::snprintf(puffer, sizeof puffer, "%02d", code);
        gefunden += quastor::ReligionsText(puffer).empty() ? 0 : 1;
    }
    EXPECT_EQ(gefunden, 16);
    EXPECT_EQ(quastor::ReligionsText("01"), "ev.-luth.");
    EXPECT_EQ(quastor::ReligionsText("16"), "unitarisch");
    EXPECT_EQ(quastor::ReligionsText("3"), "");
}

// Comb fields are drawn one character per cell with Text, the others as one string with
// TextInRect, which is why the two kinds of call are collected separately.
TEST_F(FeldTest, ContentsOnThePage) {
    const int kamm = Feld("U", 9, 508);
    const int links = Feld("C", 30, 0, 0);
    const int rechts = Feld("C", 30, 0, 2);
    const int mitte = Feld("C", 30, 0, 6);
    const int religion = Feld("C", 2);
    // The stored value is a two-digit code, but the page shows the text belonging to it. That text
    // is centred even though the alignment passed here is 0.
    form->Felder[religion].DefiniereMitHinweis("1010000901", "C", 0, 2, 0, 1000, 2000, 5000, 2600,
                                               "Religion");
    const int fremd = Feld("C", 2);
    form->Felder[fremd].DefiniereMitHinweis("1010001001", "C", 0, 2, 0, 1000, 2000, 5000, 2600, "Religion");
    Text(kamm, "47");
    Text(links, "erste\r\nzweite");
    Text(rechts, "r");
    Text(mitte, "m");
    Text(religion, "03");
    Text(fremd, "99");

    form->ZeichneInhalte(seite);
    const auto texte = seite.of(Kind::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "4");
    // Characters are centred in their cells: 1000 + 508 / 2 = 1254, and the next cell is 508
    // further on at 1762. The top is the field's bottom edge less 100 and the 361 line height of
    // 10 points.
    EXPECT_EQ(texte[0].x1, 1254);
    EXPECT_EQ(texte[0].y1, 2600 - 100 - 361);
    EXPECT_EQ(texte[0].align, platform::TextAlign::CenterTop);
    EXPECT_EQ(texte[1].text, "7");
    EXPECT_EQ(texte[1].x1, 1762);

    const auto rechtecke = seite.of(Kind::TextInRect);
    // Four visible texts plus the code 99, which is still drawn but as an empty string. The text
    // rectangle is the field moved in by 200 at the left and right, starting at 2600 - 100 - 361 =
    // 2139.
    ASSERT_EQ(rechtecke.size(), 5u);
    const platform::Rect erwartet{1200, 2139, 4800, 2600};
    // Only the first line of a multi-line text reaches the page, so "zweite" must not appear. The
    // alignments 0, 2 and 6 become left, right and centred.
    const std::pair<const char*, unsigned> inhalt[] = {
        {"erste", platform::TextLeft},       {"r", platform::TextRight}, {"m", platform::TextCenter},
        {"röm.kath.", platform::TextCenter}, {"", platform::TextCenter},
    };
    for (std::size_t i = 0; i < rechtecke.size(); ++i) {
        EXPECT_EQ(rechtecke[i].text, inhalt[i].first);
        EXPECT_EQ(rechtecke[i].flags, inhalt[i].second | platform::TextSingleLine) << i;
        EXPECT_EQ((platform::Rect{rechtecke[i].x1, rechtecke[i].y1, rechtecke[i].x2, rechtecke[i].y2}),
                  erwartet);
        EXPECT_EQ(rechtecke[i].font.height, 352) << i; // 10 points
    }
}

// A box is given by its left and bottom edge and is 508 square, so the one at (725, 5000) reaches
// up to 4492 and across to 1233. The cross stays 50 inside that square, while the error frame runs
// along its edge.
TEST_F(FeldTest, BoxCrossesAndErrorFramesOnThePage) {
    const int feld = Feld("C", 9);
    const int leer = Box(725, 5000);
    const int an = Box(725, 6000);
    form->SetBoxWert(an, 1);
    form->ZeichneInhalte(seite);
    auto linien = seite.of(Kind::Line);
    // Two lines in total, because the box with value 0 draws nothing. For the ticked box the cross
    // spans 725 + 50 to 1233 - 50, and 6000 - 508 + 50 to 6000 - 50.
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ((std::vector<int>{linien[0].x1, linien[0].y1, linien[0].x2, linien[0].y2}),
              (std::vector<int>{775, 5542, 1183, 5950}));
    EXPECT_EQ((std::vector<int>{linien[1].x1, linien[1].y1, linien[1].x2, linien[1].y2}),
              (std::vector<int>{775, 5950, 1183, 5542}));
    EXPECT_EQ(linien[0].pen, (platform::Pen{44, kSchwarz}));

    seite.calls.clear();
    form->ZeichneFehlerMarken(seite);
    EXPECT_TRUE(seite.calls.empty());
    form->SetFehlerMarke(feld, true);
    form->SetBoxFehlerMarke(leer, true);
    form->ZeichneFehlerMarken(seite);
    linien = seite.of(Kind::Line);
    // Four lines per frame, fields before boxes: 0 to 3 belong to the field and 4 to 7 to the box.
    // The frame is traced around the outline, so the bottom edge at index 2 runs from right to
    // left.
    ASSERT_EQ(linien.size(), 8u);
    EXPECT_EQ(linien[0].pen, (platform::Pen{110, kRot}));
    EXPECT_EQ((std::vector<int>{linien[0].x1, linien[0].y1, linien[0].x2, linien[0].y2}),
              (std::vector<int>{1000, 2000, 5000, 2000}));
    EXPECT_EQ((std::vector<int>{linien[2].x1, linien[2].y1, linien[2].x2, linien[2].y2}),
              (std::vector<int>{5000, 2600, 1000, 2600}));
    EXPECT_EQ((std::vector<int>{linien[4].x1, linien[4].y1, linien[4].x2, linien[4].y2}),
              (std::vector<int>{725, 4492, 1233, 4492}));
    EXPECT_EQ((std::vector<int>{linien[6].x1, linien[6].y1, linien[6].x2, linien[6].y2}),
              (std::vector<int>{1233, 5000, 725, 5000}));
}

// Fields without text get a yellow rectangle labelled with index and capacity. The loop fills
// fields 1 to 11, relying on indexes being handed out from 1 upward, so the next two are 12 and
// 13.
TEST_F(FeldTest, EmptyFieldMarkers) {
    for (int i = 1; i < 12; ++i) {
        Feld("C", 5);
        Text(i, "x");
    }
    const int zwoelf = Feld("N", 0);
    const int kamm = Feld("U", 3, 508);
    form->ZeichneLeereFelder(seite);
    const auto rechtecke = seite.of(Kind::Rect);
    ASSERT_EQ(rechtecke.size(), 2u);
    EXPECT_EQ(rechtecke[0].brush.color, quastor::PalettenFarbe(12));
    EXPECT_EQ(rechtecke[0].brush.color, (platform::Color{255, 255, 0}));
    EXPECT_EQ(rechtecke[0].pen, (platform::Pen{22, kSchwarz}));
    EXPECT_EQ((std::vector<int>{rechtecke[0].x1, rechtecke[0].y1, rechtecke[0].x2, rechtecke[0].y2}),
              (std::vector<int>{1000, 2000, 5000, 2600}));
    // The type N field was asked for capacity 0 and reports 9, giving "12:9". The label "13:3" of
    // the comb field is split into single characters, because it is drawn cell by cell like comb
    // contents.
    EXPECT_EQ(seite.texts(), (std::vector<std::string>{"12:9", "1", "3", ":", "3"}));
    const auto texte = seite.of(Kind::Text);
    EXPECT_EQ(texte[0].x1, 1200);
    EXPECT_EQ(texte[0].y1, 2139);
    EXPECT_EQ(texte[1].x1, 1254); // the comb label, one character per cell
    (void)zwoelf;
    (void)kamm;
}

TEST_F(FeldTest, OnlyTheCurrentPageIsDrawnAndHit) {
    const int a = Feld("C", 9);
    const int b = Feld("C", 9, 0, 0, 1000, 2000, 5000, 2600);
    const int boxA = Box(725, 5000);
    const int boxB = Box(725, 5000);
    // Each entry is the first index after its page: page 0 ends before b, and page 1 holds only b.
    // Fields and boxes on both pages share the same place, so only the page limits can tell them
    // apart.
    form->FeldEnde = {b, b + 1};
    form->BoxEnde = {boxB, boxB + 1};
    Text(a, "a");
    Text(b, "b");
    form->SetBoxWert(boxB, 1);
    form->AktuelleSeite = 1;
    form->ZeichneInhalte(seite);
    const auto texte = seite.of(Kind::TextInRect);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "b");
    EXPECT_EQ(seite.of(Kind::Line).size(), 2u);
    EXPECT_EQ(form->FindFeldByPoint(100, 100), b);
    EXPECT_EQ(form->FindBoxByPoint(40, 220), boxB);
    form->AktuelleSeite = 0;
    EXPECT_EQ(form->FindFeldByPoint(100, 100), a);
    EXPECT_EQ(form->FindBoxByPoint(40, 220), boxA);
}

TEST_F(FeldTest, HitTestsStrictlyInsideAtTheZoom) {
    const int n = Feld("C", 9);   // 1000..5000 × 2000..2600: pixels 47..235 × 94..122 at zoom 1000
    const int b = Box(725, 5000); // 775..1183 × 4542..4950: pixels 36..55 × 213..232
    struct Fall {
        int zoom;
        int x;
        int y;
        int feld;
        int box;
    };
    // The edge pixels themselves do not count: x 47 and 235 miss, 48 and 234 hit. A larger zoom
    // value shrinks the page, so at 2000 the field ends near y 61 and the point (48, 95) misses.
    // At 500 it covers about 94..470 × 188..244, which contains (200, 200).
    const Fall faelle[] = {
        {1000, 48, 95, n, 0},   {1000, 47, 95, 0, 0},  {1000, 234, 121, n, 0}, {1000, 235, 100, 0, 0},
        {1000, 100, 122, 0, 0}, {1000, 37, 214, 0, b}, {1000, 36, 214, 0, 0},  {1000, 54, 231, 0, b},
        {2000, 24, 48, n, 0},   {2000, 48, 55, n, 0},  {2000, 48, 95, 0, 0},   {2000, 120, 60, 0, 0},
        {500, 200, 200, n, 0},
    };
    for (const auto& f : faelle) {
        quastor::ZoomWerte.ZoomX = quastor::ZoomWerte.ZoomY = f.zoom;
        EXPECT_EQ(form->FindFeldByPoint(f.x, f.y), f.feld) << f.zoom << " " << f.x << "," << f.y;
        EXPECT_EQ(form->FindBoxByPoint(f.x, f.y), f.box) << f.zoom << " " << f.x << "," << f.y;
    }
}

TEST_F(FeldTest, FieldAndBoxPoints) {
    const int frei = Feld("C", 9);
    const int kamm = Feld("U", 9, 508);
    const int b = Box(725, 5000);
    // The point lies 200 right of the field's left edge and 100 above its bottom, at (1200, 2500).
    // The box point is the inner corner (775, 4542) where its cross begins. Index 0 is no field
    // and gives the origin.
    EXPECT_EQ(form->GetFeldPoint(frei), (platform::Point{56, 117}));
    EXPECT_EQ(form->GetFeldPoint(kamm), (platform::Point{56, 117})); // 1000 + 200
    EXPECT_EQ(form->GetBoxPoint(b), (platform::Point{36, 213}));
    EXPECT_EQ(form->GetFeldPoint(0), (platform::Point{0, 0}));
}

TEST_F(FeldTest, CaretPointOfFreeAndCombFields) {
    pixel.setCharWidth(9);
    const int links = Feld("C", 9);
    const int rechts = Feld("C", 9, 0, 2);
    const int kamm = Feld("U", 9, 508);
    Text(links, "abc");
    form->Felder[links].Caret = 2;
    Text(rechts, "abc");
    Text(kamm, "123");
    form->Felder[kamm].Caret = 1;
    // Origin (1200, 2500) → pixel (56, 118 rounded); 10 points are 17 pixels; the rectangle's
    // bottom is 101 + 17 + 1, the caret starts 17 pixels above it.
    EXPECT_EQ(form->GetCaretPunkt(pixel, links, 0, 0), (platform::Point{74, 102}));
    // The offsets are subtracted from the pixel position: 74 - 10 and 102 - 5.
    EXPECT_EQ(form->GetCaretPunkt(pixel, links, 10, 5), (platform::Point{64, 97}));
    // A right-aligned text ends at page position 4800, so the caret behind its last character is
    // at pixel 226 whatever the length of the text.
    EXPECT_EQ(form->GetCaretPunkt(pixel, rechts, 0, 0), (platform::Point{226, 102}));
    EXPECT_EQ(form->GetCaretPunkt(pixel, kamm, 0, 0), (platform::Point{75, 102}));

    platform::Point p;
    // End moves the caret from 2 to 3, and the new position comes back through p: one character
    // further, 74 + 9 = 83.
    form->Eingabe(pixel, links, 0, 0, Tastendruck::Taste(quastor::kTasteEnde), p);
    EXPECT_EQ(p, (platform::Point{83, 102}));
}

TEST_F(FeldTest, CaretByClickGoesToTheNearestBoundary) {
    pixel.setCharWidth(9);
    const int n = Feld("C", 9);
    const int kamm = Feld("U", 9, 508);
    Text(n, "abcd");
    Text(kamm, "1234");
    struct Fall {
        int feld;
        int x;
        int caret;
    };
    // Free text from pixel 56, 9 pixels per character; comb cells 23 pixels wide from 48.
    const Fall faelle[] = {
        {n, 40, 0},  {n, 56, 0},    {n, 60, 0},    {n, 61, 1},    {n, 69, 1},     {n, 70, 2},
        {n, 200, 4}, {kamm, 50, 0}, {kamm, 59, 0}, {kamm, 60, 1}, {kamm, 300, 4},
    };
    for (const auto& f : faelle) {
        form->SetCaretByPoint(pixel, f.feld, 0, 0, f.x);
        EXPECT_EQ(form->GetCaretIndex(f.feld), f.caret) << f.feld << " x " << f.x;
    }
}

TEST_F(FeldTest, SelectionIsDrawnAndReleased) {
    pixel.setCharWidth(9);
    const int n = Feld("C", 9);
    Text(n, "abc");
    form->KlickFeld(pixel, n, 0, 0);
    auto rechtecke = pixel.of(Kind::Rect);
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(rechtecke[0].brush.color, (platform::Color{0, 128, 128}));
    // The highlight covers just the text, not the field: three characters of 9 pixels from 56 to
    // 83.
    EXPECT_EQ((std::vector<int>{rechtecke[0].x1, rechtecke[0].y1, rechtecke[0].x2, rechtecke[0].y2}),
              (std::vector<int>{56, 101, 83, 119}));
    auto texte = pixel.of(Kind::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].textColor, kWeiss);
    EXPECT_EQ(texte[0].font.height, -17);
    // The canvas must get its black text colour back, or whatever is drawn next would appear in
    // white.
    EXPECT_EQ(pixel.textColor(), kSchwarz);

    pixel.calls.clear();
    // The second click releases the selection by painting the same area white and writing the text
    // in black again.
    form->KlickFeld(pixel, n, 0, 0);
    rechtecke = pixel.of(Kind::Rect);
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(rechtecke[0].brush.color, kWeiss);
    texte = pixel.of(Kind::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].textColor, kSchwarz);
}

TEST_F(FeldTest, TypingWipesAndRedrawsTheField) {
    const int n = Feld("C", 9);
    Text(n, "ab");
    pixel.calls.clear();
    Eingabe(n, Tastendruck::Zeichen(U'c'));
    const auto texte = pixel.of(Kind::Text);
    // The old text is first written over in white, then the new one in black. The order matters:
    // wiping afterwards would damage the characters both texts share.
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "ab");
    EXPECT_EQ(texte[0].textColor, kWeiss);
    EXPECT_EQ(texte[1].text, "abc");
    EXPECT_EQ(texte[1].textColor, kSchwarz);
    EXPECT_EQ(texte[1].x1, 56);
    EXPECT_EQ(texte[1].y1, 101);
}

TEST_F(FeldTest, ToggleBoxFlipsAndDrawsItsCross) {
    const int b = Box(725, 5000);
    form->ToggleBox(pixel, b, 0, 0);
    EXPECT_EQ(form->GetBoxWert(b), 1);
    auto linien = pixel.of(Kind::Line);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].pen, (platform::Pen{2, kSchwarz}));
    EXPECT_EQ((std::vector<int>{linien[0].x1, linien[0].y1, linien[0].x2, linien[0].y2}),
              (std::vector<int>{36, 213, 56, 233}));
    pixel.calls.clear();
    // Clearing draws the same cross in white, which only covers the black one if both use the same
    // geometry. The offsets 6 and 3 are subtracted, so the second line runs from (36 - 6, 233 - 3)
    // to (56 - 6, 213 - 3).
    form->ToggleBox(pixel, b, 6, 3);
    EXPECT_EQ(form->GetBoxWert(b), 0);
    linien = pixel.of(Kind::Line);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].pen, (platform::Pen{2, kWeiss}));
    EXPECT_EQ((std::vector<int>{linien[1].x1, linien[1].y1, linien[1].x2, linien[1].y2}),
              (std::vector<int>{30, 230, 50, 210}));
}

// The screen text pass leaves religion fields out, whereas ZeichneInhalte draws the text for their
// code on the page.
TEST_F(FeldTest, FieldTextsSkipReligionFields) {
    const int a = Feld("C", 9);
    const int r = Feld("C", 2);
    form->Felder[r].DefiniereMitHinweis("1010000901", "C", 0, 2, 0, 1000, 2000, 5000, 2600, "Religion");
    Text(a, "a");
    Text(r, "03");
    form->ZeichneFeldtexte(pixel, 0, 0);
    EXPECT_EQ(pixel.texts(), (std::vector<std::string>{"a"}));
}

} // namespace
