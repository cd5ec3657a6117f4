/*
 * Draws both pages of V_ZUV_SO_M and V_ZUV_SO_F onto recording canvases and checks the calls,
 * partly by comparing the two copies call by call. The fixture holds both forms at once; a letter
 * chooses the form, and Zeichne sets the page before it draws and returns a fresh canvas. Several
 * tests rely on the order of the calls, for instance that a bar's title directly follows its
 * rectangle. The publisher line lives outside the forms, so the test that sets it clears it again.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_so.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/quastor2000/forms/seiten_vergleich.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace testing_support::seiten;
using testing_support::BoxenOhneQuadrat;
using testing_support::FarbeUnter;
using testing_support::FelderNichtAufWeiss;
using testing_support::IstKaestchen;
using testing_support::RecordingCanvas;

class SoSeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The casts give both pointers the common base type; the list could not deduce one element
        // type from two different classes.
        for (quastor::STRUCT_TABLE* f :
             {static_cast<quastor::STRUCT_TABLE*>(&m), static_cast<quastor::STRUCT_TABLE*>(&f_)}) {
            f->DefiniereFelder();
            f->DefiniereBoxen();
        }
    }
    // Any letter other than 'F' selects the M form. The casts are needed because the conditional
    // must yield one common type.
    quastor::STRUCT_TABLE& Form(char person) {
        return person == 'F' ? static_cast<quastor::STRUCT_TABLE&>(f_)
                             : static_cast<quastor::STRUCT_TABLE&>(m);
    }
    // The page is set on the form itself and stays set after the call. EXPECT_EQ is used because
    // ASSERT_EQ cannot stand in a function that returns a value.
    RecordingCanvas Zeichne(char person, int seite) {
        quastor::STRUCT_TABLE& form = Form(person);
        form.AktuelleSeite = seite;
        RecordingCanvas dc;
        EXPECT_EQ(form.ZeichneSeite(dc), 0);
        return dc;
    }

    quastor::V_ZUV_SO_M m;
    quastor::V_ZUV_SO_F f_;
};

TEST_F(SoSeitenTest, PrimitiveCountsOfEveryStep) {
    // Page 1. Rectangles: background, name box, 2 declaration boxes, the year's area, 3 + 6 white
    // areas, 28 pension-kind boxes and the box of line 24, 5 section bars, the line-number column,
    // the tax office's column.
    const int rechtecke1 = 1 + 1 + 2 + 1 + (3 + 6) + (28 + 1) + 5 + 1 + 1;
    // Lines: the name box's, the printed cross, 36 of the grid, 4 columns x 2 combs x 8 ticks, 14
    // of the lower grid, 3 of the frame, the office's 3 + 37 green lines and 6 short ones.
    const int linien1 = 1 + 2 + 36 + 64 + 14 + 3 + (3 + 37 + 6);
    // Texts: 2 captions, the heading, the title with its 2 kinds, the year, 47 rows of the first
    // table (2 of them paired), a bar's title, 24 comb captions, 14 units, 4 bar titles, 24 rows of
    // the second table (2 paired), "Zeile" and 29 numbers, the footer's 3 (no publisher line), the
    // office's "99", "55", 4 "%", 2 notes and 32 codes, 30 codes in the entry columns.
    const int texte1 = 2 + 1 + 3 + 1 + (47 + 2) + 1 + 24 + 14 + 4 + (24 + 2) + 30 + 3 + (2 + 4 + 2 + 32) + 30;
    // Page 2. Rectangles: background, the bar, 12 + 4 white areas, 3 boxes, the office's strip.
    const int rechtecke2 = 1 + 1 + 16 + 3 + 1;
    // Lines: the line-number column's edge, 64 of the grid, 5 of the frame, 7 x 2 in the strip.
    const int linien2 = 1 + 64 + 5 + 14;
    // Texts: the page number, "Zeile" and 31 numbers, the bar's title, 88 rows of the table (8
    // paired, 2 square-metre marks of 2 texts each), 14 codes.
    const int texte2 = 1 + 32 + 1 + (88 + 8 + 2) + 14;
    // The sums come to 50 rectangles, 166 lines and 228 texts on page 1, and 22, 84 and 146 on
    // page 2. Both copies must reach the same totals, since the person changes contents and
    // positions but not the number of calls.
    for (const char person : {'M', 'F'}) {
        EXPECT_EQ(
            Zaehle(Zeichne(person, 0)),
            (std::map<Kind, int>{
                {Kind::Rect, rechtecke1}, {Kind::Line, linien1}, {Kind::Text, texte1}, {Kind::Polygon, 0}}))
            << person;
        // Maps are equal only if their keys agree too, so Zaehle has to report polygons with a 0
        // and may not leave the kind out.
        EXPECT_EQ(
            Zaehle(Zeichne(person, 1)),
            (std::map<Kind, int>{
                {Kind::Rect, rechtecke2}, {Kind::Line, linien2}, {Kind::Text, texte2}, {Kind::Polygon, 0}}))
            << person;
    }
}

TEST_F(SoSeitenTest, EveryFieldLiesOnWhiteAndEveryBoxOnItsSquare) {
    for (const char person : {'M', 'F'}) {
        for (int seite = 0; seite < 2; ++seite) {
            const RecordingCanvas dc = Zeichne(person, seite);
            // The helpers return the offending records, so comparing with an empty list makes a
            // failure print which ones they are.
            EXPECT_EQ(FelderNichtAufWeiss(Form(person), dc), std::vector<std::string>{}) << person << seite;
            EXPECT_EQ(BoxenOhneQuadrat(Form(person), dc), std::vector<std::string>{}) << person << seite;
        }
    }
}

TEST_F(SoSeitenTest, ThePersonChangesOnlyTheCaptionTheAreasAndTheBoxFills) {
    const RecordingCanvas m1 = Zeichne('M', 0);
    const RecordingCanvas f1 = Zeichne('F', 0);
    ASSERT_EQ(m1.calls.size(), f1.calls.size());
    const std::vector<std::size_t> anders = Unterschiede(m1, f1);
    // The differences come in drawing order, and the indexes below depend on it: first the
    // caption, then 6 white areas, then 28 boxes.
    ASSERT_EQ(anders.size(), 1u + 6u + 28u);
    EXPECT_EQ(m1.calls[anders[0]].text, "Name und Vorname (Steuerpflichtige Person)");
    EXPECT_EQ(f1.calls[anders[0]].text, "Name und Vorname (Ehefrau)");
    for (std::size_t i = 1; i <= 6; ++i) {
        const Call& a = m1.calls[anders[i]];
        const Call& b = f1.calls[anders[i]];
        EXPECT_EQ(a.kind, Kind::Rect);
        EXPECT_EQ(a.brush.color, quastor::Farbe(0));
        EXPECT_EQ(b.brush.color, quastor::Farbe(0));
        EXPECT_GT(b.x1, a.x1) << "her area lies right of his";
    }
    int grauBeiIhm = 0;
    for (std::size_t i = 7; i < anders.size(); ++i) {
        const Call& a = m1.calls[anders[i]];
        const Call& b = f1.calls[anders[i]];
        ASSERT_TRUE(IstKaestchen(a) && IstKaestchen(b));
        EXPECT_EQ(a.x1, b.x1);
        // The boxes stand in the same places in both copies, and 10750 divides them: his are to
        // the left, hers to the right. Each copy fills its own person's boxes white and the
        // other's with Farbe(2).
        const bool seine = a.x1 < 10750;
        EXPECT_EQ(a.brush.color, quastor::Farbe(seine ? 0 : 2)) << a.x1 << "," << a.y2;
        EXPECT_EQ(b.brush.color, quastor::Farbe(seine ? 2 : 0)) << a.x1 << "," << a.y2;
        // Counts the boxes of the right half, so 14 also means that the 28 split evenly.
        grauBeiIhm += !seine;
    }
    EXPECT_EQ(grauBeiIhm, 14);
    // Her amount column of lines 17 to 29 is white only in her copy, his only in his.
    EXPECT_EQ(FarbeUnter(m1, 15000, 20000), quastor::Farbe(2));
    EXPECT_EQ(FarbeUnter(f1, 12000, 20000), quastor::Farbe(2));
    EXPECT_EQ(FarbeUnter(f1, 15000, 20000), quastor::Farbe(0));

    const RecordingCanvas m2 = Zeichne('M', 1);
    const RecordingCanvas f2 = Zeichne('F', 1);
    ASSERT_EQ(m2.calls.size(), f2.calls.size());
    const std::vector<std::size_t> anders2 = Unterschiede(m2, f2);
    // On page 2 only 4 white areas move. His end at 15935, exactly where hers begin.
    ASSERT_EQ(anders2.size(), 4u);
    for (const std::size_t i : anders2) {
        EXPECT_EQ(m2.calls[i].x1, 13400);
        EXPECT_EQ(m2.calls[i].x2, 15935);
        EXPECT_EQ(f2.calls[i].x1, 15935);
        EXPECT_EQ(f2.calls[i].x2, 18500);
    }
}

TEST_F(SoSeitenTest, DateCombsTickEvery362AndAHalfUnits) {
    const RecordingCanvas dc = Zeichne('M', 0);
    std::map<int, std::vector<std::pair<int, int>>> zacken; // base line -> (x, height)
    for (const Call& c : dc.of(Kind::Line)) {
        // The limit of 500 keeps out taller vertical grid lines that end on the same base line.
        if (c.x1 == c.x2 && (c.y2 == 10660 || c.y2 == 12300) && c.y2 - c.y1 <= 500 && c.pen.width == 22 &&
            c.pen.color == quastor::Farbe(1)) {
            zacken[c.y2].emplace_back(c.x1, c.y2 - c.y1);
        }
    }
    for (const int y : {10660, 12300}) {
        // 4 columns with 8 ticks each. This must hold before the slice below, which would
        // otherwise run past the end of a shorter list.
        ASSERT_EQ(zacken[y].size(), 32u) << y;
        // The third column, x0 = 10750: 10750, 11112.5, 11475, 11837.5, ... cut to whole units.
        const std::vector<std::pair<int, int>> erwartet = {{10750, 300}, {11112, 300}, {11475, 500},
                                                           {11837, 300}, {12200, 500}, {12562, 300},
                                                           {12925, 300}, {13287, 300}};
        // Ticks are recorded column by column, so the third column holds entries 16 to 23. Its
        // tall ticks, 2 and 4 cells in, part day from month and month from year.
        const std::vector<std::pair<int, int>> dritte(zacken[y].begin() + 16, zacken[y].begin() + 24);
        EXPECT_EQ(dritte, erwartet) << y;
    }
    struct Beschriftung {
        const char* text;
        int x, y;
    };
    // Captions are centred on their group of cells and cut like the ticks. In a comb starting at
    // 7850, "Tag" is centred at 7850 + 362.5 = 8212.5, so 8212, "Monat" at 8937.5, so 8937, and
    // "Jahr" at 7850 + 6 * 362.5 = 10025.
    for (const Beschriftung& b : {Beschriftung{"Tag", 8212, 9890}, Beschriftung{"Monat", 8937, 9890},
                                  Beschriftung{"Jahr", 10025, 11530}, Beschriftung{"Tag", 14012, 11530}}) {
        bool gefunden = false;
        for (const Call& c : dc.of(Kind::Text)) {
            gefunden = gefunden || (c.text == b.text && c.x1 == b.x && c.y1 == b.y &&
                                    c.align == platform::TextAlign::CenterTop && c.font.height == 211);
        }
        EXPECT_TRUE(gefunden) << b.text << " " << b.x << "," << b.y;
    }
}

TEST_F(SoSeitenTest, OfficeCodesAndSectionBars) {
    const RecordingCanvas dc = Zeichne('F', 0);
    // The codes are listed from top to bottom as drawn, not in ascending order.
    const int codes[32] = {50, 52, 54, 56, 48, 51, 53, 55, 57, 49, 40, 41, 42, 44, 43, 45,
                           58, 59, 46, 47, 60, 61, 64, 65, 70, 71, 72, 73, 74, 75, 66, 67};
    std::vector<Call> spalte;
    for (const Call& c : dc.of(Kind::Text)) {
        // The x position alone picks out the column, so no other text on the page may start at
        // 16815.
        if (c.x1 == 16815) {
            spalte.push_back(c);
        }
    }
    ASSERT_EQ(spalte.size(), 32u);
    for (int k = 0; k < 32; ++k) {
        char text[8];
        std::snprintf(text, sizeof text, "%2d", codes[k]);
        EXPECT_EQ(spalte[k].text, text) << k;
        // The rows are 670 apart: the last code, k = 31, stands at 4220 + 20770 = 24990.
        EXPECT_EQ(spalte[k].y1, 4220 + 670 * k);
        EXPECT_EQ(spalte[k].textColor, quastor::Farbe(4));
        EXPECT_TRUE(spalte[k].font.bold);
        EXPECT_EQ(spalte[k].font.height, 317); // 9 pt
    }
    const std::pair<std::pair<int, int>, const char*> balken[] = {
        {{1450, 3280}, "Leibrenten"},  {{1450, 15580}, "Andere wiederkehrende Bezüge / Unterhaltsleistungen"},
        {{1450, 18860}, "Leistungen"}, {{1450, 22960}, "Abgeordnetenbezüge"},
        {{1450, 26240}, "Sonstiges"},
    };
    for (const auto& [ecke, titel] : balken) {
        bool gefunden = false;
        // Looks at neighbouring calls, starting at 1 so that i - 1 exists. The title has to come
        // right after its bar, 200 units in from the left edge; drawn any earlier it would be
        // covered by the filled rectangle.
        for (std::size_t i = 1; i < dc.calls.size(); ++i) {
            const Call& r = dc.calls[i - 1];
            const Call& t = dc.calls[i];
            gefunden = gefunden || (r.kind == Kind::Rect && r.x1 == ecke.first && r.y1 == ecke.second &&
                                    r.brush.color == quastor::Farbe(1) && t.text == titel &&
                                    t.x1 == ecke.first + 200 && t.y1 == ecke.second &&
                                    t.textColor == quastor::Farbe(0) && t.font.bold && t.font.height == 335);
        }
        EXPECT_TRUE(gefunden) << titel;
    }
}

TEST_F(SoSeitenTest, TextsAreBlackGreenOrWhiteAndTheCanvasEndsBlackLeftTop) {
    for (const char person : {'M', 'F'}) {
        for (int seite = 0; seite < 2; ++seite) {
            const RecordingCanvas dc = Zeichne(person, seite);
            int gruen = 0;
            for (const Call& c : dc.of(Kind::Text)) {
                EXPECT_TRUE(c.textColor == quastor::Farbe(1) || c.textColor == quastor::Farbe(4) ||
                            c.textColor == quastor::Farbe(0))
                    << c.text;
                EXPECT_EQ(c.font.family, "Arial");
                gruen += c.textColor == quastor::Farbe(4);
                if (c.textColor == quastor::Farbe(1)) {
                    EXPECT_TRUE(c.align == platform::TextAlign::LeftTop ||
                                c.align == platform::TextAlign::CenterTop)
                        << c.text;
                }
            }
            // That is 70 texts on page 1: 40 in the office's column and 30 codes in the entry
            // columns. Page 2 has only its 14 codes.
            EXPECT_EQ(gruen, seite == 0 ? 2 + 4 + 2 + 32 + 30 : 14);
            EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
            EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
        }
    }
}

TEST_F(SoSeitenTest, PairedTextsAndTheTextRightAfterThem) {
    const RecordingCanvas dc = Zeichne('M', 0);
    const std::vector<Call> texte = dc.of(Kind::Text);
    // This canvas is only used to measure text; nothing is drawn on it.
    RecordingCanvas mass;
    int geprueft = 0;
    for (std::size_t i = 2; i < texte.size(); ++i) {
        if (texte[i].text == "begrenzt werden") {
            EXPECT_EQ(texte[i - 1].text, "Anlage VA ");
            EXPECT_TRUE(texte[i - 1].font.bold);
            // The font must be set before measuring, since the bold first part decides where the
            // second part starts.
            mass.setFont(texte[i - 1].font);
            EXPECT_EQ(texte[i].x1, texte[i - 1].x1 + mass.textWidth("Anlage VA "));
            EXPECT_EQ(texte[i].y1, 22560);
            ++geprueft;
        }
        if (texte[i].text == "(zum Antrag auf ermäßigte Besteuerung vgl. Zeile 45 des Hauptvordrucks)") {
            // The smaller second text is lowered by 22 units for each point of difference, so that
            // both appear on one line: 8 - 5 = 3 points give 66, hence 25086.
            EXPECT_EQ(texte[i].y1, 25020 + 3 * 22) << "8 pt followed by 5 pt";
            EXPECT_TRUE(texte[i].font.bold);
            ++geprueft;
        }
    }
    // Without this count the test would also pass if neither text were drawn.
    EXPECT_EQ(geprueft, 2);
}

TEST_F(SoSeitenTest, FooterWithThePublisherLineOnlyWhenSetAndPagesByIndex) {
    // Counts the right-aligned texts at the publisher line's place, whatever they say.
    auto verlag = [](const RecordingCanvas& dc) {
        int n = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            n += c.x1 == 19195 && c.y1 == 27160 && c.align == platform::TextAlign::RightTop;
        }
        return n;
    };
    EXPECT_EQ(verlag(Zeichne('M', 0)), 0);
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas mit = Zeichne('M', 0);
    // Page 2 is drawn while the line is still set, so the 0 expected below shows that this page
    // leaves it out, not that there was nothing to print.
    const RecordingCanvas seite2 = Zeichne('M', 1);
    quastor::SetzeVerlagszeile("");
    EXPECT_EQ(verlag(mit), 1);
    EXPECT_EQ(verlag(seite2), 0);
    bool fuss = false;
    for (const Call& c : mit.of(Kind::Text)) {
        fuss = fuss || (c.text == "Anlage SO " && c.x1 == 725 && c.y1 == 27160 && c.font.bold &&
                        c.font.height == 352);
    }
    EXPECT_TRUE(fuss);
    // Taken after the reset, like the pages it is compared with; a publisher line in only one of
    // them would make the logs differ.
    const std::string seite1 = Zeichne('F', 0).log();
    // Only index 1 leads to page 2; every index tried here must give the log of page 1, call for
    // call.
    for (const int seite : {-1, 2, 7}) {
        EXPECT_EQ(Zeichne('F', seite).log(), seite1) << seite;
    }
    EXPECT_NE(Zeichne('F', 1).log(), seite1);
}

} // namespace
