/*
 * Draws both pages of the two persons' forms onto a recording canvas and compares the recorded
 * calls with expected counts, order, coordinates, pens, fonts and colours. The fixture defines the
 * fields and boxes; a test then calls Zeichne, which sets the page on the form and returns the
 * recording. Calls filtered by kind are indexed in drawing order, so a call added in the middle
 * shifts the samples behind it. Canvas heights grow down the page, while the field and box records
 * hold them negated, so comparisons flip the sign.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_aus.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing_support::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;
using testing_support::FarbeUnter;

class AusSeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two members have different types, so both pointers are cast to the common base to
        // give the braced list one element type. gtest builds a new fixture for each test, so
        // nothing filled in by one test reaches the next.
        for (quastor::TabellenFormular* f :
             {static_cast<quastor::TabellenFormular*>(&m), static_cast<quastor::TabellenFormular*>(&w)}) {
            f->DefiniereFelder();
            f->DefiniereBoxen();
        }
    }

    static RecordingCanvas Zeichne(quastor::STRUCT_TABLE& form, int seite) {
        // The page stays set after the call. EveryFieldLiesOnAWhiteArea relies on this when it
        // asks for the first and last field of the page just drawn.
        form.AktuelleSeite = seite;
        RecordingCanvas dc;
        // An ASSERT returns without a value and can't be used in a function that returns a canvas.
        // Pages out of range pass through here too and must also return 0.
        EXPECT_EQ(form.ZeichneSeite(dc), 0);
        return dc;
    }

    quastor::V_ZUV_AUS_M m;
    quastor::V_ZUV_AUS_F w;
};

// The kinds of the calls with the length of each run ("Rect 18, Polygon 2, ..."); the check-box
// squares count as a kind of their own.
std::string Abfolge(const RecordingCanvas& dc) {
    auto art = [](const Call& c) -> std::string {
        // The enum value is the index, so the names must stand in the order of
        // RecordingCanvas::Kind; a kind added or moved there needs the same change here.
        const char* namen[] = {"Text", "TextInRect", "Line", "Rect", "Polygon"};
        // A square is known by its size alone. It is still a Rect for the canvas, so
        // of(Kind::Rect) on page 2 returns 9 + 6 + 2 = 17 calls.
        const bool quadrat = c.kind == Kind::Rect && c.x2 - c.x1 == 508 && c.y2 - c.y1 == 508;
        return quadrat ? "Square" : namen[static_cast<int>(c.kind)];
    };
    std::string text;
    // The loop has no step of its own: j always moves past call i, which has the same kind as
    // itself, so i = j makes progress. With 18 areas first, i = 0 gives j = 18 and "Rect 18", and
    // the next run starts at 18.
    for (std::size_t i = 0; i < dc.calls.size();) {
        std::size_t j = i;
        while (j < dc.calls.size() && art(dc.calls[j]) == art(dc.calls[i])) {
            ++j;
        }
        text += (i > 0 ? ", " : "") + art(dc.calls[i]) + " " + std::to_string(j - i);
        i = j;
    }
    return text;
}

// Order matters as well as number, because an area drawn later covers what lies beneath it. The
// text figures add up the groups: 123 + 29 + 50 = 202 on page 1 and 116 + 36 + 22 = 174 on page 2.
TEST_F(AusSeitenTest, EachPageDrawsItsPrimitivesInTheFormsOrder) {
    // Page 1: 18 base areas, 2 arrow heads, 36 rules, 10 areas on top, 95 late rules, then 123
    // texts (118 rows, five of them pairs), 29 line numbers and 50 numbers.
    EXPECT_EQ(Abfolge(Zeichne(m, 0)), "Rect 18, Polygon 2, Line 36, Rect 10, Line 95, Text 202");
    EXPECT_EQ(Abfolge(Zeichne(w, 0)), "Rect 18, Polygon 2, Line 36, Rect 10, Line 95, Text 202");
    // Page 2: 9 base areas, 6 squares, 39 rules, 2 areas on top, 16 late rules, 116 texts, 36 line
    // numbers and 22 numbers.
    EXPECT_EQ(Abfolge(Zeichne(m, 1)), "Rect 9, Square 6, Line 39, Rect 2, Line 16, Text 174");
    EXPECT_EQ(Abfolge(Zeichne(w, 1)), "Rect 9, Square 6, Line 39, Rect 2, Line 16, Text 174");
}

// The indexes follow from the runs in the test above: on page 1 areas 0 to 17 are the base and 18
// to 27 lie on top, rules 0 to 35 come early and 36 to 130 late. On page 2 the late rules are 39
// to 54.
TEST_F(AusSeitenTest, SampledAreasRulesAndArrows) {
    const RecordingCanvas eins = Zeichne(m, 0);
    const std::vector<Call> flaechen = eins.of(Kind::Rect);
    ASSERT_EQ(flaechen.size(), 28u);
    // The grey page, the framed name box, the last base area and the code column on top.
    EXPECT_EQ(std::tie(flaechen[0].x1, flaechen[0].y1, flaechen[0].x2, flaechen[0].y2),
              std::make_tuple(725, -273, 19200, 27060));
    EXPECT_EQ(flaechen[0].brush.color, quastor::Farbe(2));
    EXPECT_EQ(flaechen[1].pen.width, 22);
    EXPECT_EQ(flaechen[1].pen.color, quastor::Farbe(1));
    EXPECT_EQ(std::tie(flaechen[17].x1, flaechen[17].y1), std::make_tuple(1450, 25420)); // area 20
    EXPECT_EQ(flaechen[17].brush.color, quastor::Farbe(1));
    EXPECT_EQ(std::tie(flaechen[27].x1, flaechen[27].y1, flaechen[27].x2, flaechen[27].y2),
              std::make_tuple(16660, 4100, 19200, 27060));
    EXPECT_EQ(flaechen[27].brush.color, quastor::Farbe(3));
    // The extra parentheses keep the preprocessor from reading the comma inside the braces as a
    // separator between macro arguments.
    EXPECT_EQ(flaechen[27].pen, (platform::Pen{88, quastor::Farbe(4)}));

    const std::vector<Call> pfeile = eins.of(Kind::Polygon);
    ASSERT_EQ(pfeile.size(), 2u);
    EXPECT_EQ(pfeile[1].points,
              (std::vector<platform::Point>{{13725, 12770}, {13825, 12870}, {13725, 12970}}));

    const std::vector<Call> linien = eins.of(Kind::Line);
    ASSERT_EQ(linien.size(), 131u);
    EXPECT_EQ(std::tie(linien[0].x1, linien[0].y1, linien[0].x2, linien[0].y2),
              std::make_tuple(1450, 1640, 8555, 1640));
    // The first late rule is the thin line 20 under the area laid over column 5.
    EXPECT_EQ(std::tie(linien[36].x1, linien[36].y1, linien[36].x2), std::make_tuple(1450, 18860, 14125));
    // The last: the green tick of the bottom code row.
    EXPECT_EQ(std::tie(linien[130].x1, linien[130].y1, linien[130].x2, linien[130].y2),
              std::make_tuple(17260, 26680, 17260, 27080));
    EXPECT_EQ(linien[130].pen, (platform::Pen{22, quastor::Farbe(4)}));
    int gruen = 0;
    for (const Call& l : linien) {
        gruen += l.pen.color == quastor::Farbe(4) ? 1 : 0;
    }
    EXPECT_EQ(gruen, 38 + 3 + 1 + 2 + 4 + 39 + 1);

    const std::vector<Call> linien2 = Zeichne(m, 1).of(Kind::Line);
    ASSERT_EQ(linien2.size(), 55u);
    EXPECT_EQ(std::tie(linien2[38].x1, linien2[38].y1, linien2[38].x2, linien2[38].y2),
              std::make_tuple(18500, 820, 18500, 27060)); // the last rule drawn before the top areas
    EXPECT_EQ(std::tie(linien2[54].x1, linien2[54].y1), std::make_tuple(16635, 13440));
}

TEST_F(AusSeitenTest, EveryFieldLiesOnAWhiteArea) {
    for (quastor::STRUCT_TABLE* form :
         {static_cast<quastor::STRUCT_TABLE*>(&m), static_cast<quastor::STRUCT_TABLE*>(&w)}) {
        for (int seite = 0; seite < 2; ++seite) {
            const RecordingCanvas dc = Zeichne(*form, seite);
            // Both ends are included, hence the + 1: fields 1 to 53 give 53, fields 54 to 135 give
            // 82.
            EXPECT_EQ(form->GetLetztesFeldDerSeite() - form->GetErstesFeldDerSeite() + 1,
                      seite == 0 ? 53 : 82);
            EXPECT_EQ(testing_support::FelderNichtAufWeiss(*form, dc), std::vector<std::string>{})
                << "page " << seite + 1;
        }
    }
}

TEST_F(AusSeitenTest, EveryBoxStandsOnItsSquare) {
    EXPECT_EQ(Zeichne(m, 0).of(Kind::Rect).size(), 28u) << "page 1 has no square";
    const RecordingCanvas dc = Zeichne(m, 1);
    std::vector<Call> quadrate;
    for (const Call& c : dc.of(Kind::Rect)) {
        if (c.x2 - c.x1 == 508 && c.y2 - c.y1 == 508) {
            EXPECT_EQ(c.brush.color, quastor::Farbe(0));
            EXPECT_EQ(c.pen, (platform::Pen{22, quastor::Farbe(1)}));
            quadrate.push_back(c);
        }
    }
    ASSERT_EQ(quadrate.size(), 6u);
    EXPECT_EQ(testing_support::BoxenOhneQuadrat(m, dc), std::vector<std::string>{});
    for (int n = 1; n <= 6; ++n) {
        const quastor::STRUCT_BOX* b = m.Box(n);
        // Box n is matched with square n - 1, so the squares must be drawn in the order of the box
        // numbers.
        const Call& q = quadrate[static_cast<std::size_t>(n) - 1];
        // The record is the square shrunk by 50 on each side. Box 1 has Links 775, Rechts 1183,
        // Oben -24142 and Unten -24550, so its square must run from 725 to 1233 across and from
        // 24092 to 24600 down.
        EXPECT_EQ(std::tie(q.x1, q.y1, q.x2, q.y2),
                  std::make_tuple(b->Links - 50, -b->Oben - 50, b->Rechts + 50, -b->Unten + 50))
            << "box " << n << " " << b->Kenn;
        EXPECT_EQ(FarbeUnter(dc, (b->Links + b->Rechts) / 2, -(b->Oben + b->Unten) / 2), quastor::Farbe(0));
    }
}

TEST_F(AusSeitenTest, TextsAreBlackGreenOrWhiteAndTheCanvasEndsBlackLeftTop) {
    const std::size_t weisse[2] = {8, 3};
    const std::size_t gruene[2] = {8 + 50, 14};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(m, seite);
        std::size_t weiss = 0, gruen = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            EXPECT_EQ(c.font.family, "Arial");
            if (c.textColor == quastor::Farbe(0)) {
                ++weiss;
                EXPECT_TRUE(c.font.bold) << c.text;
                // White text would vanish on the white areas, so black is required at a point 50
                // units right of and below its anchor.
                EXPECT_EQ(FarbeUnter(dc, c.x1 + 50, c.y1 + 50), quastor::Farbe(1)) << c.text << " on black";
            } else if (c.textColor == quastor::Farbe(4)) {
                ++gruen;
            } else {
                EXPECT_EQ(c.textColor, quastor::Farbe(1)) << c.text;
            }
        }
        EXPECT_EQ(weiss, weisse[seite]) << seite;
        EXPECT_EQ(gruen, gruene[seite]) << seite;
        // A coloured or aligned text puts black and left-top back: plain texts drawn right after
        // one (a column's "Staat" after a centred "DM", "Nr." after a centred head, the pair after
        // the white "Kapitalvermögen", the line numbers after the green texts) are black left-top.
        const std::vector<Call> texte = dc.of(Kind::Text);
        int geprueft = 0;
        for (std::size_t i = 1; i < texte.size(); ++i) {
            // Only a text that follows a coloured or aligned one can show whether the state was
            // put back, so occurrences after a plain neighbour are passed over.
            const bool farbigDavor = texte[i - 1].textColor != quastor::Farbe(1) ||
                                     texte[i - 1].align != platform::TextAlign::LeftTop;
            const bool schlicht =
                (seite == 0 && (texte[i].text == "Staat" || texte[i].text == " 1" ||
                                texte[i].text == "Steuerpflichtige ausländische Einkünfte, ")) ||
                (seite == 1 && (texte[i].text == "Nr." || texte[i].text == " 1"));
            if (farbigDavor && schlicht) {
                EXPECT_EQ(texte[i].textColor, quastor::Farbe(1)) << texte[i].text;
                EXPECT_EQ(texte[i].align, platform::TextAlign::LeftTop) << texte[i].text;
                ++geprueft;
            }
        }
        // The exact count keeps the check from passing without having compared anything, for
        // instance when a caption is reworded and no longer matches.
        EXPECT_EQ(geprueft, seite == 0 ? 5 : 3);
        EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
        EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
    }
}

// Text alone is no key, since the same words are printed in several places ("Einnahmen" stands at
// 8200 and 10710), so the anchor must match too. The result points into the caller's vector, which
// has to be kept in a variable while the pointer is used. Null means no such call.
const Call* Finde(const std::vector<Call>& texte, const std::string& text, int x, int y) {
    for (const Call& c : texte) {
        if (c.text == text && c.x1 == x && c.y1 == y) {
            return &c;
        }
    }
    return nullptr;
}

// The last column is a colour number: 0 is white, 1 black, 4 green. For centred texts x is the
// middle, not the left end: "DM" stands at 15392, halfway between the column edges 14125 and
// 16660, with the half unit cut off.
TEST_F(AusSeitenTest, SampledTexts) {
    struct Fall {
        int seite;
        const char* text;
        int x, y, hoehe;
        bool fett;
        platform::TextAlign ausrichtung;
        int farbe;
    };
    using platform::TextAlign;
    const Fall faelle[] = {
        {0, "Anlage AUS", 9055, 200, 564, true, TextAlign::LeftTop, 1},
        {0, "2000", 16700, -400, 1058, true, TextAlign::LeftTop, 1},
        {0, "– Anrechnung und Abzug ausländischer Steuern –", 1650, 3700, 282, true, TextAlign::LeftTop, 1},
        {0, "Kapitalvermögen", 1550, 5740, 282, true, TextAlign::LeftTop, 0},
        {0, "(einschließlich", 1650, 6260, 194, false, TextAlign::LeftTop, 1},
        {0, "DM", 15392, 11530, 246, false, TextAlign::CenterTop, 1},
        {0, "Zeile", 1087, 3330, 211, false, TextAlign::CenterTop, 1},
        {0, "99", 16960, 2660, 493, true, TextAlign::CenterTop, 4},
        {0, "Ehefr. = 2", 18460, 3010, 176, false, TextAlign::LeftTop, 4},
        {0, "7. Staat", 17860, 11580, 194, false, TextAlign::LeftTop, 4},
        {0, "Aug. 2000", 6025, 27260, 211, false, TextAlign::LeftTop, 1},
        {0, "31", 5353, 4200, 388, true, TextAlign::LeftTop, 4},
        {0, "49", 14275, 26290, 317, true, TextAlign::LeftTop, 4},
        {1, "- 2 -", 9250, 0, 282, false, TextAlign::CenterTop, 1},
        {1, "Nicht nach DBA steuerfreie negative Einkünfte i.S.d. § 2 a Abs. 1 EStG", 825, 820, 335, true,
         TextAlign::LeftTop, 0},
        {1, "Spalten 3, 4 und 6", 17202, 2410, 229, false, TextAlign::CenterTop, 1},
        {1, "Spalten 3, 4 und 5", 15935, 17990, 229, false, TextAlign::CenterTop, 1},
        {1, "lt. Spalte 6", 17836, 17940, 176, false, TextAlign::CenterTop, 1},
        {1,
         " erworben, mit denen unmittelbar eine Beteiligung von mindestens 10% oder mittelbar eine "
         "Beteiligung von mindestens 25% an deren",
         1325, 25320, 282, false, TextAlign::LeftTop, 1},
        {1, "Vordrucken (BfF 2).", 14000, 26660, 282, false, TextAlign::LeftTop, 1},
        {1, "Zeile", 362, 870, 211, false, TextAlign::CenterTop, 1},
        {1, " 4", 727, 21370, 282, false, TextAlign::LeftTop, 1},
        {1, "67", 13550, 14810, 317, true, TextAlign::LeftTop, 4},
    };
    for (const Fall& f : faelle) {
        const std::vector<Call> texte = Zeichne(m, f.seite).of(Kind::Text);
        const Call* c = Finde(texte, f.text, f.x, f.y);
        ASSERT_NE(c, nullptr) << f.text;
        EXPECT_EQ(c->font.height, f.hoehe) << f.text;
        EXPECT_EQ(c->font.bold, f.fett) << f.text;
        EXPECT_EQ(c->align, f.ausrichtung) << f.text;
        EXPECT_EQ(c->textColor, quastor::Farbe(f.farbe)) << f.text;
    }
}

// A pair is two consecutive text calls, the second starting at the first one's x plus its width.
// That width has to be measured in the first text's font, which is why the measuring canvas gets
// this font before each textWidth call.
TEST_F(AusSeitenTest, PairedTextsContinueBehindTheFirst) {
    RecordingCanvas mass;
    struct Fall {
        const char* erster;
        const char* zweiter;
        int y;
        int y2;
        bool zweiterFett;
    };
    // Two texts move the second down to the first one's base line; bold-normal pairs keep y.
    const Fall faelle[] = {
        {"Steuerpflichtige ausländische Einkünfte, ",
         "die in den Anlagen GSE, KAP, SO, L und / oder V enthalten sind", 3280, 3280 + 44, true},
        {"Anlage AUS ", "- Ausländische Einkünfte -", 27160, 27160 + 44, false},
        {"Einnahmen", " (aus", 8200, 8200, false},
        {"Einnahmen", " aus", 10710, 10710, false},
        {"Werbungskosten", " zu", 12300, 12300, false},
    };
    const std::vector<Call> texte = Zeichne(m, 0).of(Kind::Text);
    for (const Fall& f : faelle) {
        bool gefunden = false;
        for (std::size_t i = 1; i < texte.size(); ++i) {
            // The height tells apart pairs that share their first word. Requiring neighbours in
            // the list also checks that no other text is written between the two parts.
            if (texte[i].text == f.zweiter && texte[i - 1].text == f.erster && texte[i - 1].y1 == f.y) {
                mass.setFont(texte[i - 1].font);
                EXPECT_EQ(texte[i].x1, texte[i - 1].x1 + mass.textWidth(f.erster)) << f.zweiter;
                EXPECT_EQ(texte[i].y1, f.y2) << f.zweiter;
                EXPECT_TRUE(texte[i - 1].font.bold) << f.erster;
                EXPECT_EQ(texte[i].font.bold, f.zweiterFett) << f.zweiter;
                gefunden = true;
            }
        }
        EXPECT_TRUE(gefunden) << f.zweiter;
    }
}

TEST_F(AusSeitenTest, LineNumbersStandInTheirColumns) {
    struct Fall {
        int seite, von, bis, x, y;
    };
    const Fall faelle[] = {
        {0, 1, 9, 966, 3690}, {0, 10, 29, 963, 11070}, {1, 1, 5, 727, 9070}, {1, 30, 60, 241, 2050}};
    for (const Fall& f : faelle) {
        const std::vector<Call> texte = Zeichne(m, f.seite).of(Kind::Text);
        for (int n = f.von; n <= f.bis; ++n) {
            char text[8];
            // Numbers below 10 get a leading blank, " 7" for 7, and must be searched for in that
            // form.
            std::snprintf(text, sizeof text, "%2d", n);
            const Call* c = Finde(texte, text, f.x, f.y + 820 * (n - f.von));
            ASSERT_NE(c, nullptr) << "page " << f.seite + 1 << " line " << n;
            EXPECT_EQ(c->font.height, 282);
            EXPECT_FALSE(c->font.bold);
        }
    }
}

// A line end at the very end of the text adds no empty entry, so the number of entries is the
// number of lines.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

TEST_F(AusSeitenTest, ThePersonChangesOnlyTheLabelOfTheNameBox) {
    const RecordingCanvas ehemannSeite = Zeichne(m, 0);
    const RecordingCanvas ehefrauSeite = Zeichne(w, 0);
    const std::vector<std::string> a = Zeilen(ehemannSeite.log());
    const std::vector<std::string> b = Zeilen(ehefrauSeite.log());
    ASSERT_EQ(a.size(), b.size());
    std::vector<std::size_t> anders;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            anders.push_back(i);
        }
    }
    ASSERT_EQ(anders.size(), 1u);
    // The number of the differing log line serves as index of the call, which holds only while the
    // log writes one line for each call in drawing order.
    const Call& ehemann = ehemannSeite.calls[anders[0]];
    const Call& ehefrau = ehefrauSeite.calls[anders[0]];
    EXPECT_EQ(ehemann.text, "Name und Vorname (Steuerpflichtige Person)");
    EXPECT_EQ(ehefrau.text, "Name und Vorname (Ehefrau)");
    for (const Call* c : {&ehemann, &ehefrau}) {
        EXPECT_EQ(std::tie(c->x1, c->y1), std::make_tuple(1650, 0));
        EXPECT_EQ(c->font.height, 282);
        EXPECT_FALSE(c->font.bold);
    }
    EXPECT_EQ(Zeichne(m, 1).log(), Zeichne(w, 1).log()) << "page 2 is the same for both";
}

TEST_F(AusSeitenTest, PagesFollowTheCurrentPage) {
    auto hat = [](const RecordingCanvas& dc, const std::string& text) {
        const std::vector<std::string> texte = dc.texts();
        return std::find(texte.begin(), texte.end(), text) != texte.end();
    };
    EXPECT_TRUE(hat(Zeichne(m, 0), "Anlage AUS"));
    EXPECT_FALSE(hat(Zeichne(m, 0), "- 2 -"));
    EXPECT_TRUE(hat(Zeichne(m, 1), "- 2 -"));
    EXPECT_FALSE(hat(Zeichne(m, 1), "Anlage AUS"));
    // A page number outside 0 and 1 must draw the first page, not fail or leave the canvas empty.
    for (int seite : {2, -1, 99}) {
        EXPECT_EQ(Zeichne(m, seite).log(), Zeichne(m, 0).log()) << seite;
    }
    // Drawing leaves contents and the page alone.
    m.SetFeldText(5, "Frankreich");
    // Field contents are not part of what ZeichneSeite records: the log must be the same with a
    // text in field 5 and after clearing it.
    const std::string mitInhalt = Zeichne(m, 0).log();
    m.LoescheFeldText(5);
    EXPECT_EQ(mitInhalt, Zeichne(m, 0).log());
}

TEST_F(AusSeitenTest, ThePublisherLineClosesPageOneOnly) {
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas eins = Zeichne(m, 0);
    const RecordingCanvas zwei = Zeichne(m, 1);
    // The publisher line lives outside the fixture, so it is put back after both drawings and
    // before the first ASSERT; an early return would otherwise carry it into the tests that
    // follow.
    quastor::SetzeVerlagszeile("");
    const std::vector<Call> texteEins = eins.of(Kind::Text);
    const Call* verlag = Finde(texteEins, "Verlag Beispiel", 19195, 27160);
    ASSERT_NE(verlag, nullptr);
    EXPECT_EQ(verlag->align, platform::TextAlign::RightTop);
    EXPECT_EQ(verlag->font.height, 211);
    const std::vector<std::string> texte = zwei.texts();
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "Verlag Beispiel"), texte.end());
    // Empty by default: the call stays, with nothing to show.
    const std::vector<Call> ohneVerlag = Zeichne(m, 0).of(Kind::Text);
    EXPECT_NE(Finde(ohneVerlag, "", 19195, 27160), nullptr);
}

} // namespace
