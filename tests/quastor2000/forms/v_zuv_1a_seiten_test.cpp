/*
 * Draws the four pages of the main form onto a recording canvas and checks the recorded calls
 * instead of pixels: squares, combs, white cells, colours, line numbers and footer. The fixture
 * defines the records first, because the shared checks compare the drawing with the fields and
 * boxes of the form's current page. Drawing and checking therefore have to use the same page,
 * which Zeichne selects and leaves selected. Coordinates are page units that grow downwards.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_1a.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;
using testing_support::BoxenOhneQuadrat;
using testing_support::FelderNichtAufWeiss;
using testing_support::IstKaestchen;

class MantelSeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.DefiniereFelder();
        form.DefiniereBoxen();
    }

    // Leaves AktuelleSeite on the drawn page, which the checks that take the form rely on. The
    // expectation is a non-fatal one because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value.
    RecordingCanvas Zeichne(int seite) {
        form.AktuelleSeite = seite;
        RecordingCanvas dc;
        EXPECT_EQ(form.ZeichneSeite(dc), 0);
        return dc;
    }

    quastor::V_ZUV_1A form;
};

TEST_F(MantelSeitenTest, EveryBoxHasItsSquare) {
    // Adds up to 58 squares. The count catches a surplus square, the id list below catches a box
    // whose square is missing or misplaced.
    const int erwartet[4] = {10, 19, 3, 26};
    for (int seite = 0; seite < 4; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        std::vector<Call> quadrate;
        for (const Call& c : dc.calls) {
            if (IstKaestchen(c)) {
                quadrate.push_back(c);
            }
        }
        EXPECT_EQ(static_cast<int>(quadrate.size()), erwartet[seite]) << "page " << seite + 1;
        EXPECT_EQ(BoxenOhneQuadrat(form, dc), std::vector<std::string>{}) << "page " << seite + 1;
    }
}

TEST_F(MantelSeitenTest, DayMonthCombsAndCellCombs) {
    const int kaemme[4] = {0, 1, 1, 3};
    for (int seite = 0; seite < 4; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        int mitten = 0;
        std::map<int, int> zacken; // thin black 200-unit ticks per base line
        for (const Call& c : dc.of(Kind::Line)) {
            // Counts only lines drawn downwards, since y2 - y1 must be positive; reversing the end
            // points in the drawing code would make them vanish from this count.
            if (c.x1 == c.x2 && c.y2 - c.y1 == 600 && c.pen.width == 44) {
                ++mitten;
            }
            if (c.x1 == c.x2 && c.y2 - c.y1 == 200 && c.pen.width == 22 && c.pen.color == quastor::Farbe(1)) {
                // Keyed by the lower end, so ticks of separate combs on one base line add up.
                ++zacken[c.y2];
            }
        }
        EXPECT_EQ(mitten, kaemme[seite]) << "page " << seite + 1;
        if (seite == 0) {
            for (int y : {6560, 7380, 9020, 9840, 11480, 12300, 13940, 17220, 19680, 20500, 21320, 22140}) {
                // A comb has one tick fewer than cells, as its outer edges are not ticks.
                EXPECT_EQ(zacken[y], 24) << y; // 25 cells
            }
            EXPECT_EQ(zacken[8200], 7);      // birth date TT MM JJJJ
            EXPECT_EQ(zacken[13120], 7);     // the wife's
            // Ten cells and eight cells share this base line, giving 9 + 7 ticks.
            EXPECT_EQ(zacken[16400], 9 + 7); // account number and bank code
            EXPECT_EQ(zacken[18040], 20);    // account holder
        }
    }
}

TEST_F(MantelSeitenTest, EveryFieldLiesOnAWhiteCell) {
    for (int seite = 0; seite < 4; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        EXPECT_EQ(FelderNichtAufWeiss(form, dc), std::vector<std::string>{}) << "page " << seite + 1;
    }
}

// Page indexes outside 0 to 3 must give the first page. The second half draws a page before and
// after setting a field text, which shows that field contents are no part of the page drawing.
TEST_F(MantelSeitenTest, PagesFollowTheCurrentPageAndAreAlwaysTheSame) {
    const RecordingCanvas erste = Zeichne(0);
    for (int seite : {4, -1, 99}) {
        const RecordingCanvas andere = Zeichne(seite);
        EXPECT_EQ(andere.texts(), erste.texts()) << seite;
        EXPECT_EQ(andere.calls.size(), erste.calls.size()) << seite;
    }
    for (int seite = 0; seite < 4; ++seite) {
        const RecordingCanvas a = Zeichne(seite);
        form.SetFeldText(1, "Finanzamt Musterstadt");
        const RecordingCanvas b = Zeichne(seite);
        // Has to be fatal, because the loop below indexes both lists with the size of the first.
        ASSERT_EQ(a.calls.size(), b.calls.size());
        for (std::size_t i = 0; i < a.calls.size(); ++i) {
            EXPECT_EQ(a.calls[i].text, b.calls[i].text);
            EXPECT_EQ(a.calls[i].x1, b.calls[i].x1);
            EXPECT_EQ(a.calls[i].y2, b.calls[i].y2);
        }
        // Drawing must not move the current page.
        EXPECT_EQ(form.AktuelleSeite, seite);
    }
    EXPECT_EQ(form.GetFeldText(1), "Finanzamt Musterstadt");
}

TEST_F(MantelSeitenTest, TextsAreBlackGreenOrWhiteAndTheCanvasEndsBlackLeftTop) {
    const std::pair<int, const char*> balken[] = {{0, "Allgemeine Angaben"},
                                                  {1, "Angaben zu Kindern"},
                                                  {2, "Verlustabzug"},
                                                  {3, "Außergewöhnliche Belastungen"}};
    for (int seite = 0; seite < 4; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        // Keeps the colour loop below from passing on a page with hardly any text.
        EXPECT_GT(dc.texts().size(), 100u);
        for (const Call& c : dc.of(Kind::Text)) {
            EXPECT_TRUE(c.textColor == quastor::Farbe(1) || c.textColor == quastor::Farbe(4) ||
                        c.textColor == quastor::Farbe(0))
                << c.text;
            EXPECT_EQ(c.font.family, "Arial");
        }
        // Whoever draws on the canvas next finds black and left-top alignment, whatever the page
        // used last.
        EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
        EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
        bool weiss = false;
        for (const Call& c : dc.of(Kind::Text)) {
            // The section heading must occur at least once in bold white; the same words in
            // another style do not count.
            weiss =
                weiss || (c.text == balken[seite].second && c.textColor == quastor::Farbe(0) && c.font.bold);
        }
        EXPECT_TRUE(weiss) << balken[seite].second;
    }
}

TEST_F(MantelSeitenTest, LineNumbersStandInTheirColumn) {
    struct Fall {
        int seite, von, bis, ersteZeile, versatz;
    };
    const Fall faelle[] = {
        {0, 2, 27, 7, 410}, {1, 29, 61, 0, 420}, {2, 62, 94, 0, 420}, {3, 95, 119, 0, 420}};
    for (const Fall& f : faelle) {
        const RecordingCanvas dc = Zeichne(f.seite);
        for (int n = f.von; n <= f.bis; ++n) {
            char text[8];
            std::snprintf(text, sizeof text, "%2d", n);
            const int y = 820 * (f.ersteZeile + n - f.von) + f.versatz;
            bool gefunden = false;
            for (const Call& c : dc.of(Kind::Text)) {
                // The limit on x and the font height keep an equal number elsewhere on the page
                // from being taken for the line number.
                gefunden = gefunden || (c.text == text && c.y1 == y && c.x1 < 1450 && c.font.height == 282);
            }
            EXPECT_TRUE(gefunden) << "page " << f.seite + 1 << " line " << n;
        }
    }
}

TEST_F(MantelSeitenTest, PairedTextsContinueWhereThePreviousEnded) {
    const RecordingCanvas dc = Zeichne(0);
    const std::vector<Call> texte = dc.of(Kind::Text);
    // A separate canvas measures the first text in its own bold font; the drawn canvas has moved
    // on to other fonts by then.
    RecordingCanvas mass;
    bool geprueft = false;
    for (std::size_t i = 1; i < texte.size(); ++i) {
        if (texte[i].text == " Vorname" && texte[i - 1].text == "Ehefrau:") {
            mass.setFont(texte[i - 1].font);
            EXPECT_EQ(texte[i].x1, texte[i - 1].x1 + mass.textWidth("Ehefrau:"));
            EXPECT_EQ(texte[i].y1, texte[i - 1].y1);
            EXPECT_TRUE(texte[i - 1].font.bold);
            EXPECT_FALSE(texte[i].font.bold);
            geprueft = true;
        }
    }
    // Without this the test would pass when the pair of texts is not found at all.
    EXPECT_TRUE(geprueft);
}

TEST_F(MantelSeitenTest, FooterNamesTheFormAndThePublisherLine) {
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas dc = Zeichne(0);
    // The publisher line is global, so it is emptied right after drawing and does not reach other
    // tests.
    quastor::SetzeVerlagszeile("");
    bool form1A = false, verlag = false;
    for (const Call& c : dc.of(Kind::Text)) {
        form1A = form1A || (c.text == "ESt 1 A" && c.y1 == 27160 && c.font.bold && c.font.height == 352);
        // With right alignment x1 is the right edge of the text.
        verlag = verlag ||
                 (c.text == "Verlag Beispiel" && c.x1 == 19195 && c.align == platform::TextAlign::RightTop);
    }
    EXPECT_TRUE(form1A);
    EXPECT_TRUE(verlag);
}

} // namespace
