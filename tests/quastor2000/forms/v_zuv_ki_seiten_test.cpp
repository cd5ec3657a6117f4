/*
 * Draws both pages of V_ZUV_KI onto a recording canvas and compares the recorded calls with the
 * records of the same form. The fixture defines the records, then Zeichne selects a page, draws it
 * and returns the recording, so page getters asked afterwards refer to the page just drawn. Canvas
 * coordinates grow downwards while records store Oben and Unten negated, hence the minus signs in
 * the comparisons. Counts and positions are spelled out as numbers, so a layout change has to be
 * repeated here.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_ki.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using testing_support::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;
using testing_support::FarbeUnter;
using testing_support::IstKennzahl;

// A check-box square of the large kind, side 508.
bool IstGrossesKaestchen(const Call& c) {
    // The brush is left out on purpose of the match: the box test checks the fill separately.
    return c.kind == Kind::Rect && c.pen.width == 22 && c.pen.color == quastor::Farbe(1) &&
           c.x2 - c.x1 == 508 && c.y2 - c.y1 == 508;
}

struct Rechteck {
    int x1, y1, x2, y2;
    // Edges count as inside: with x1 = 16660 a text anchored at 16660 is in, one at 16659 is out.
    bool Enthaelt(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The areas the tax office fills in, per page.
const std::vector<Rechteck> kAmtsflaechen[2] = {
    {{16660, 820, 19200, 16400}, {12857, 6560, 19200, 11480}},
    {{15935, 7380, 18470, 11480}, {15935, 21320, 18470, 22632}},
};

class AnlageKinderSeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.DefiniereFelder();
        form.DefiniereBoxen();
    }
    // Leaves AktuelleSeite on the drawn page. Callers rely on it, because the getters for first
    // and last records take no page argument and must be called after the matching Zeichne.
    RecordingCanvas Zeichne(int seite) {
        form.AktuelleSeite = seite;
        RecordingCanvas dc;
        EXPECT_EQ(form.ZeichneSeite(dc), 0);
        return dc;
    }
    quastor::V_ZUV_KI form;
};

TEST_F(AnlageKinderSeitenTest, CheckSquaresStandUnderEveryBox) {
    // 56 squares for boxes 1 to 56 on page 1, 33 for boxes 57 to 89 on page 2.
    const int erwartet[2] = {24 + 32, 4 + 16 + 12 + 1};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        std::vector<Call> quadrate;
        for (const Call& c : dc.calls) {
            if (IstGrossesKaestchen(c)) {
                quadrate.push_back(c);
            }
        }
        EXPECT_EQ(static_cast<int>(quadrate.size()), erwartet[seite]) << "page " << seite + 1;
        for (int n = form.GetErsteBoxDerSeite(); n <= form.GetLetzteBoxDerSeite(); ++n) {
            const quastor::STRUCT_BOX* b = form.Box(n);
            int getroffen = 0;
            for (const Call& q : quadrate) {
                // The whole && chain is the condition of the ?:, so a square adds 1 if it encloses
                // the box and is filled with Farbe(0). Expecting exactly 1 catches a missing
                // square as well as one drawn twice.
                getroffen += q.x1 <= b->Links && q.x2 >= b->Rechts && q.y1 <= -b->Oben && q.y2 >= -b->Unten &&
                                     q.brush.color == quastor::Farbe(0)
                                 ? 1
                                 : 0;
            }
            EXPECT_EQ(getroffen, 1) << "box " << n << " " << b->Kenn;
        }
    }
}

TEST_F(AnlageKinderSeitenTest, EveryFieldLiesOnWhite) {
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        for (int n = form.GetErstesFeldDerSeite(); n <= form.GetLetztesFeldDerSeite(); ++n) {
            const quastor::STRUCT_FELD* f = form.Feld(n);
            const int x1 = f->Links, y1 = -f->Oben, x2 = f->Rechts, y2 = -f->Unten;
            // The centre alone would miss a bar that overlaps just a corner, hence four more
            // points 40 units inside. Field 3 (1450 to 5252, 3280 to 4100) is probed at 3351,3690
            // and at 1490,3320, among others.
            const int punkte[5][2] = {{(x1 + x2) / 2, (y1 + y2) / 2},
                                      {x1 + 40, y1 + 40},
                                      {x2 - 40, y1 + 40},
                                      {x1 + 40, y2 - 40},
                                      {x2 - 40, y2 - 40}};
            for (const auto& p : punkte) {
                EXPECT_EQ(FarbeUnter(dc, p[0], p[1]), quastor::Farbe(0))
                    << "field " << n << " " << f->Kenn << " at " << p[0] << "," << p[1];
            }
        }
    }
}

TEST_F(AnlageKinderSeitenTest, DayMonthCombsLieUnderTheirFields) {
    const int kammZeilen[2] = {4 * 4, 3 * 4};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        std::vector<Call> mitten;
        for (const Call& c : dc.of(Kind::Line)) {
            // Length 600 and pen width 44 together single out the middle ticks among the vertical
            // lines.
            if (c.x1 == c.x2 && c.y2 - c.y1 == 600 && c.pen.width == 44) {
                mitten.push_back(c);
            }
        }
        EXPECT_EQ(static_cast<int>(mitten.size()), kammZeilen[seite]) << "page " << seite + 1;
        // Every from/to pair of day-month fields meets at the heavier middle tick of a comb line.
        for (int n = form.GetErstesFeldDerSeite(); n <= form.GetLetztesFeldDerSeite(); ++n) {
            const quastor::STRUCT_FELD* f = form.Feld(n);
            // Ids have ten characters, so substr(8) yields the last two: 11 for the first field of
            // a pair, 12 for the second. Typ is tested first, which keeps substr from throwing on
            // a short id of another type.
            if (f->Typ != "G" || f->Kenn.substr(8) != "11") {
                continue;
            }
            int getroffen = 0;
            for (const Call& m : mitten) {
                // One unit of play in x, because half columns come out uneven: field 46 is 1267
                // wide, field 131 is 1268. The bottom edge must match exactly.
                getroffen += std::abs(m.x1 - f->Rechts) <= 1 && m.y2 == -f->Unten ? 1 : 0;
            }
            EXPECT_EQ(getroffen, 1) << "field " << n << " " << f->Kenn;
        }
    }
    // "vom" and "bis" of the layout of page 1 stand over its four combs.
    int vomBis = 0;
    for (const Call& c : Zeichne(0).of(Kind::Text)) {
        vomBis += (c.text == "vom" || c.text == "bis") && c.font.height == 282 ? 1 : 0;
    }
    EXPECT_EQ(vomBis, 8);
}

TEST_F(AnlageKinderSeitenTest, CodeNumbersOfTheOffice) {
    const int erwartet[2] = {28, 6};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        int codes = 0;
        for (const Call& c : dc.calls) {
            codes += IstKennzahl(c) ? 1 : 0;
        }
        EXPECT_EQ(codes, erwartet[seite]) << "page " << seite + 1;
    }
    int kind4 = 0;
    for (const Call& c : Zeichne(0).calls) {
        // Child rows lie 820 apart, so the fourth child is three rows below the first, at y 11080
        // and 10710. The heights differ, so no call is counted twice.
        kind4 += IstKennzahl(c) && c.y1 == 8620 + 820 * 3 && c.text[0] == '4' ? 1 : 0;
        kind4 += IstKennzahl(c) && c.y1 == 8250 + 820 * 3 && c.text[0] == '4' ? 1 : 0;
    }
    EXPECT_EQ(kind4, 7); // 40 to 46
}

TEST_F(AnlageKinderSeitenTest, LineNumbersStandInTheirColumn) {
    for (int n = 1; n <= 62; ++n) {
        const int seite = n <= 29 ? 0 : 1;
        const RecordingCanvas dc = Zeichne(seite);
        const int x = seite == 0 ? (n < 10 ? 966 : 963) : 239;
        const int y = seite == 0 ? (n + 3) * 820 + 410 : (n - 30) * 820 + 410;
        char text[8];
        // Single digits are padded with a blank, and the comparison below includes that blank.
        std::snprintf(text, sizeof text, "%2d", n);
        int gefunden = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            gefunden += c.text == text && c.x1 == x && c.y1 == y && c.font.height == 282 ? 1 : 0;
        }
        EXPECT_EQ(gefunden, 1) << "line " << n;
    }
}

TEST_F(AnlageKinderSeitenTest, ColoursAndAlignmentGoBackAfterEveryText) {
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        for (const Call& c : dc.of(Kind::Text)) {
            if (c.text.empty()) {
                continue; // the publisher line, empty by default
            }
            bool amt = false;
            for (const Rechteck& r : kAmtsflaechen[seite]) {
                // The anchor point decides, not the extent of the text.
                amt = amt || r.Enthaelt(c.x1, c.y1);
            }
            if (c.textColor == quastor::Farbe(4)) {
                EXPECT_TRUE(amt || IstKennzahl(c)) << c.text;
            } else if (c.textColor == quastor::Farbe(0)) {
                EXPECT_TRUE(c.font.bold && c.font.height == 335) << c.text;
            } else {
                EXPECT_EQ(c.textColor, quastor::Farbe(1)) << c.text;
                EXPECT_FALSE(amt) << c.text;
            }
            // RightTop is the alignment of the publisher line; on another text it would mean that
            // the alignment was not put back.
            EXPECT_NE(c.align, platform::TextAlign::RightTop) << c.text;
        }
        EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
        EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
    }
}

TEST_F(AnlageKinderSeitenTest, SectionBarsCarryTheirTitles) {
    struct Balken {
        int seite, x1, y1, x2, y2;
        const char* titel;
    };
    const Balken balken[] = {
        {0, 1450, 2260, 5150, 2660, "Angaben zu Kindern"},
        {0, 1450, 11480, 5350, 11890, "Kindschaftsverhältnis"},
        {0, 1450, 16400, 8950, 16810, "Kindschaftsverhältnis zu weiteren Personen"},
        {0, 1450, 21320, 5050, 21730, "Kinder ab 18 Jahren"},
        {1, 725, 0, 8625, 410, "Einkünfte und Bezüge der Kinder ab 18 Jahren"},
        {1, 725, 7380, 4625, 7790, "Betreuungsfreibetrag"},
        {1, 725, 11480, 10725, 11890, "Übertragung des Kinderfreibetrags/ Betreuungsfreibetrags"},
        {1, 725, 16400, 4425, 16810, "Haushaltsfreibetrag"},
        {1, 725, 21320, 4625, 21730, "Ausbildungsfreibetrag"},
    };
    for (const Balken& b : balken) {
        const RecordingCanvas dc = Zeichne(b.seite);
        bool flaeche = false;
        bool titel = false;
        for (const Call& c : dc.calls) {
            // All four corners must match, and the title starts 200 to the right of the bar: a bar
            // at x 1450 has its text at 1650.
            flaeche = flaeche || (c.kind == Kind::Rect && c.x1 == b.x1 && c.y1 == b.y1 && c.x2 == b.x2 &&
                                  c.y2 == b.y2 && c.brush.color == quastor::Farbe(1));
            titel = titel || (c.kind == Kind::Text && c.text == b.titel && c.x1 == b.x1 + 200 &&
                              c.y1 == b.y1 && c.textColor == quastor::Farbe(0));
        }
        EXPECT_TRUE(flaeche && titel) << b.titel;
    }
}

TEST_F(AnlageKinderSeitenTest, PageIndexOneDrawsPage2AndAnyOtherPage1) {
    const RecordingCanvas erste = Zeichne(0);
    EXPECT_EQ(Zeichne(1).texts().front(), "– 2 –");
    // An index past the end or below zero falls back to page 1. The texts are compared in drawing
    // order.
    for (int seite : {2, -1, 7}) {
        EXPECT_EQ(Zeichne(seite).texts(), erste.texts()) << seite;
    }
}

TEST_F(AnlageKinderSeitenTest, TitleFooterAndPublisherLine) {
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas dc = Zeichne(0);
    // The publisher line outlives this form, so it is emptied right after drawing; otherwise the
    // colour and alignment test could meet a right-aligned text. The recording keeps what was
    // drawn.
    quastor::SetzeVerlagszeile("");
    int gefunden = 0;
    for (const Call& c : dc.of(Kind::Text)) {
        gefunden += c.text == "Anlage Kinder" && c.x1 == 10071 && c.y1 == 300 && c.font.height == 564;
        gefunden += c.text == "Anlage Kinder" && c.x1 == 725 && c.y1 == 27160 && c.font.height == 352;
        gefunden += c.text == " – Aug. 2000" && c.y1 == 27160 + 88;
        gefunden += c.text == "Verlag Beispiel" && c.x1 == 19195 && c.align == platform::TextAlign::RightTop;
    }
    EXPECT_EQ(gefunden, 4);
    for (const Call& c : Zeichne(1).of(Kind::Text)) {
        EXPECT_NE(c.text, "Verlag Beispiel");
    }
}

} // namespace
