#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_fw.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/quastor2000/forms/seiten_vergleich.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace testing_support::seiten;
using testing_support::BoxenOhneQuadrat;
using testing_support::FarbeUnter;
using testing_support::FelderNichtAufWeiss;
using testing_support::RecordingCanvas;

class FwSeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.DefiniereFelder();
        form.DefiniereBoxen();
    }
    RecordingCanvas Zeichne(int seite) {
        form.AktuelleSeite = seite;
        RecordingCanvas dc;
        EXPECT_EQ(form.ZeichneSeite(dc), 0);
        return dc;
    }

    quastor::V_ZUV_FW form;
};

TEST_F(FwSeitenTest, PrimitiveCountsOfEveryStep) {
    // Page 1. Rectangles: background, name box, 2 declaration boxes, the year's area, 8 white
    // areas, 9 boxes, a white and a framed area, 2 boxes, 2 white and 2 framed areas with a bar, 2
    // boxes, the line-number column, the office's two blocks.
    const int rechtecke1 = 1 + 1 + 2 + 1 + 8 + 9 + 2 + 2 + (4 + 1) + 2 + 1 + 2;
    // Lines: the name box's, the printed cross, 7 + 7 of the object, 3 + 1 + 1 + 5 of the accession
    // area, 12 of the older relief, 4 of the frame; the office's first block 3 + 2 + 3 x 2, its
    // second 7 + 3.
    const int linien1 = 1 + 2 + 14 + 10 + 12 + 4 + (3 + 2 + 6) + (7 + 3);
    // Texts: 2 captions, the title with its 2 kinds, the year, the heading; 50 rows of the first
    // table (2 paired, 3 square-metre marks of 2 texts); the accession area's heading; 21 rows;
    // 2 headings; the bar's title; 24 rows; the footer; "Zeile" and 25 numbers; "99", "46", "89"
    // and 14 codes.
    const int texte1 = 2 + 3 + 1 + 1 + (50 + 2 + 3) + 1 + 21 + 2 + 1 + 24 + 3 + (1 + 25) + (3 + 14);
    // Page 2. Rectangles: background, 24 entry areas, 6 bars, 6 + 1 + 3 boxes, the line-number
    // column, the office's column.
    const int rechtecke2 = 1 + 24 + 6 + (6 + 1 + 3) + 1 + 1;
    // Lines: 4 + 4 + 7 + 7 + 8 of the deduction, 8 + 9 of the building work, 7 + 4 of the costs,
    // 4 of the frame; the office's 2 + 5 + 17 rules, 2 short rules and 14 + 3 ticks.
    const int linien2 = (4 + 4 + 7 + 7 + 8) + (8 + 9) + (7 + 4) + 4 + (2 + 5 + 17 + 2 + 14 + 3);
    // Texts: the page number, 6 bar titles, 62 rows of the first table (one paired), 30 and 20
    // rows of the second and third, "Zeile" and 30 numbers, 23 codes, 24 green notes.
    const int texte2 = 1 + 6 + (62 + 1) + 30 + 20 + (1 + 30) + 23 + 24;
    EXPECT_EQ(
        Zaehle(Zeichne(0)),
        (std::map<Kind, int>{
            {Kind::Rect, rechtecke1}, {Kind::Line, linien1}, {Kind::Text, texte1}, {Kind::Polygon, 0}}));
    EXPECT_EQ(
        Zaehle(Zeichne(1)),
        (std::map<Kind, int>{
            {Kind::Rect, rechtecke2}, {Kind::Line, linien2}, {Kind::Text, texte2}, {Kind::Polygon, 4}}));
}

TEST_F(FwSeitenTest, EveryFieldLiesOnWhiteAndEveryBoxOnItsSquare) {
    // Where the form's records reach past their printed cells, as the form defines them: the header
    // fields run 105 units past the name box (x 8450); field 13 reaches 50 units below its row into
    // line 5; the tops of the amounts of line 32 and of the percentage of line 38 reach into the
    // captions above their cells; the two-digit fields of lines 39 and 45 are centred over a cell of
    // one character pair. Their middles, and the middles of their bottom edges, lie on white.
    const std::vector<std::vector<std::string>> ueberstehend = {
        {"FW__NaName", "FW__VoName", "FW__St.Nr.", "1040310601"},
        {"1040360101", "1040360201", "1040360301", "1040420311", "1040420312", "1040430201", "1040490201"}};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        EXPECT_EQ(FelderNichtAufWeiss(form, dc), ueberstehend[static_cast<std::size_t>(seite)]) << seite;
        EXPECT_EQ(BoxenOhneQuadrat(form, dc), std::vector<std::string>{}) << seite;
        for (const std::string& kenn : ueberstehend[static_cast<std::size_t>(seite)]) {
            const quastor::STRUCT_FELD& f = *form.Feld(form.FindFeldNummerByKenn(kenn, form.AnzahlFelder));
            const int mitte = (f.Links + f.Rechts) / 2;
            const int unten = kenn == "1040310601" ? 7380 : -f.Unten;
            EXPECT_EQ(FarbeUnter(dc, mitte, (-f.Oben + unten) / 2), quastor::Farbe(0)) << kenn;
            EXPECT_EQ(FarbeUnter(dc, mitte, unten - 40), quastor::Farbe(0)) << kenn;
        }
    }
    EXPECT_EQ(FarbeUnter(Zeichne(0), 16000, 7410), quastor::Farbe(2)) << "field 13 below its row";
}

TEST_F(FwSeitenTest, FramedAreasArrowsAndBars) {
    const RecordingCanvas seite1 = Zeichne(0);
    const RecordingCanvas seite2 = Zeichne(1);
    auto gerahmt = [](const RecordingCanvas& dc) {
        std::vector<std::pair<int, int>> ecken;
        for (const Call& c : dc.of(Kind::Rect)) {
            if (c.brush.color == quastor::Farbe(0) && c.pen.color == quastor::Farbe(1) && c.pen.width == 88) {
                ecken.emplace_back(c.x1, c.y1);
            }
        }
        return ecken;
    };
    EXPECT_EQ(gerahmt(seite1),
              (std::vector<std::pair<int, int>>{{14125, 12300}, {14125, 18040}, {14125, 23780}}));
    EXPECT_EQ(
        gerahmt(seite2),
        (std::vector<std::pair<int, int>>{
            {13400, 1640}, {13400, 10660}, {13400, 13120}, {13400, 17220}, {13400, 21320}, {13400, 25420}}));
    const std::vector<Call> pfeile = seite2.of(Kind::Polygon);
    ASSERT_EQ(pfeile.size(), 4u);
    const int ys[4] = {5390, 10310, 13590, 17690};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pfeile[i].points,
                  (std::vector<platform::Point>{{13200, ys[i]}, {13300, ys[i] + 100}, {13200, ys[i] + 200}}));
        EXPECT_EQ(pfeile[i].brush.color, quastor::Farbe(1));
    }
    int balken = 0;
    for (const Call& c : seite2.of(Kind::Text)) {
        if (c.textColor == quastor::Farbe(0)) {
            EXPECT_EQ(c.x1, 925) << c.text;
            EXPECT_TRUE(c.font.bold);
            ++balken;
        }
    }
    EXPECT_EQ(balken, 6);
}

TEST_F(FwSeitenTest, TextsAreBlackGreenOrWhiteAndTheCanvasEndsBlackLeftTop) {
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        int gruen = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            EXPECT_TRUE(c.textColor == quastor::Farbe(1) || c.textColor == quastor::Farbe(4) ||
                        c.textColor == quastor::Farbe(0))
                << c.text;
            gruen += c.textColor == quastor::Farbe(4);
        }
        EXPECT_EQ(gruen, seite == 0 ? 3 + 14 : 23 + 24);
        EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
        EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
    }
}

TEST_F(FwSeitenTest, TheTextRightAfterVorBezugAndTheColumnNumbers) {
    const std::vector<Call> texte = Zeichne(1).of(Kind::Text);
    RecordingCanvas mass;
    bool vorBezug = false;
    std::vector<std::string> spalten;
    for (std::size_t i = 1; i < texte.size(); ++i) {
        if (texte[i - 1].text == "Vor Bezug") {
            mass.setFont(texte[i - 1].font);
            EXPECT_EQ(texte[i].x1, 925 + mass.textWidth("Vor Bezug"));
            EXPECT_EQ(texte[i].y1, 15680);
            EXPECT_FALSE(texte[i].font.bold);
            vorBezug = true;
        }
        if (texte[i].y1 == 3280 && texte[i].font.height == 211 && texte[i].x1 < 13000) {
            spalten.push_back(texte[i].text);
        }
    }
    EXPECT_TRUE(vorBezug);
    EXPECT_EQ(spalten, (std::vector<std::string>{" 1", " 2", " 3"}));
}

TEST_F(FwSeitenTest, FooterOnPageOneOnlyAndPagesByIndex) {
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas seite1 = Zeichne(0);
    const RecordingCanvas seite2 = Zeichne(1);
    quastor::SetzeVerlagszeile("");
    auto fuss = [](const RecordingCanvas& dc) {
        int n = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            n += c.y1 >= 27160;
        }
        return n;
    };
    EXPECT_EQ(fuss(seite1), 4); // form, subtitle, edition, publisher line
    EXPECT_EQ(fuss(seite2), 0);
    EXPECT_EQ(fuss(Zeichne(0)), 3);
    bool strich = false;
    for (const Call& c : seite2.of(Kind::Text)) {
        strich = strich || (c.text == "- 2 -" && c.x1 == 9250 && c.y1 == -410);
    }
    EXPECT_TRUE(strich) << "hyphens, not dashes";
    EXPECT_EQ(Zeichne(5).log(), Zeichne(0).log());
}

} // namespace
