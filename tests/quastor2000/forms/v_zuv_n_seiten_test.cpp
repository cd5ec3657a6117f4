/*
 * Draws both pages of the two Anlage N copies, kinds 7 and 8, onto a recording canvas and checks
 * the recorded calls for position, size, colour and text. The fixture creates the form and defines
 * its fields and boxes; each test then draws a page and searches the calls in the order they were
 * made. Where a test also walks the form's records, it takes the record range after drawing,
 * because that range belongs to the page the drawing made current. The publisher line is state
 * shared beyond the form, so the test that sets it also resets it.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_n.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <span>
#include <string>

namespace {

using testing_support::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;
using testing_support::FarbeUnter;
using testing_support::IstKennzahl;
using testing_support::ZeichneSeite;

// Here seite is the edge length of the square, not a page number. Pen and both edges must match
// exactly; the fill is left to the caller, so a grey square would still count here.
bool IstKaestchenDerSeite(const Call& c, int seite) {
    return c.kind == Kind::Rect && c.pen.width == 22 && c.pen.color == quastor::Farbe(1) &&
           c.x2 - c.x1 == seite && c.y2 - c.y1 == seite;
}

class AnlageNSeitenTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        form = quastor::ErzeugeFormularKlasse(GetParam());
        form->DefiniereFelder();
        form->DefiniereBoxen();
    }
    std::unique_ptr<quastor::STRUCT_TABLE> form;
};

// Every test runs twice, once for each copy, so the expected numbers must hold for both unless a
// test asks GetParam().
INSTANTIATE_TEST_SUITE_P(BeideExemplare, AnlageNSeitenTest, ::testing::Values(7, 8));

TEST_P(AnlageNSeitenTest, CheckSquaresStandUnderEveryBox) {
    struct Fall {
        int seite, gross, mittel;
    };
    // Page 1 has 9 boxes, all of them large. Page 2 has 30, which is 9 large and 21 medium
    // squares, so the two counts together cover the boxes walked below.
    for (const Fall& f : {Fall{0, 9, 0}, Fall{1, 9, 21}}) {
        const RecordingCanvas dc = ZeichneSeite(*form, f.seite);
        int gross = 0;
        int mittel = 0;
        for (const Call& c : dc.calls) {
            gross += IstKaestchenDerSeite(c, 508) ? 1 : 0;
            mittel += IstKaestchenDerSeite(c, 406) ? 1 : 0;
        }
        EXPECT_EQ(gross, f.gross) << "page " << f.seite + 1;
        EXPECT_EQ(mittel, f.mittel) << "page " << f.seite + 1;
        for (int n = form->GetErsteBoxDerSeite(); n <= form->GetLetzteBoxDerSeite(); ++n) {
            const quastor::STRUCT_BOX* b = form->Box(n);
            bool getroffen = false;
            for (const Call& q : dc.calls) {
                // Records hold y as negative values, so -Oben is the upper edge in canvas units.
                // The square must enclose the whole record and be filled white: a 508 square at
                // 1450 to 1958 encloses a record from 1500 to 1908.
                getroffen = getroffen || ((IstKaestchenDerSeite(q, 508) || IstKaestchenDerSeite(q, 406)) &&
                                          q.x1 <= b->Links && q.x2 >= b->Rechts && q.y1 <= -b->Oben &&
                                          q.y2 >= -b->Unten && q.brush.color == quastor::Farbe(0));
            }
            EXPECT_TRUE(getroffen) << "box " << n << " " << b->Kenn;
        }
    }
}

// Where the form's records reach past their printed cells, as the form defines both: the distance of
// line 56 into the label strip of line 57, the amount of line 56 into the strip of its heading, and
// the four entries of line 57 into line 58. Their middles lie on white, and so does every other
// field.
TEST_P(AnlageNSeitenTest, EveryFieldLiesOnWhite) {
    const std::set<std::string> ueberstehend = {"1020560301", "1020560501", "1020570301",
                                                "1020570411", "1020570412", "1020570501"};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = ZeichneSeite(*form, seite);
        int felder = 0;
        for (int n = form->GetErstesFeldDerSeite(); n <= form->GetLetztesFeldDerSeite(); ++n) {
            const quastor::STRUCT_FELD* f = form->Feld(n);
            const int x1 = f->Links, y1 = -f->Oben, x2 = f->Rechts, y2 = -f->Unten;
            // The middle has to stay first: for the protruding fields only the first point is
            // taken from this array. The four others lie 40 units inside the corners, clear of the
            // border lines.
            const int punkte[5][2] = {{(x1 + x2) / 2, (y1 + y2) / 2},
                                      {x1 + 40, y1 + 40},
                                      {x2 - 40, y1 + 40},
                                      {x1 + 40, y2 - 40},
                                      {x2 - 40, y2 - 40}};
            const bool nurMitte = ueberstehend.count(f->Kenn) > 0;
            if (nurMitte) {
                // An exempted field must really touch something that is not white. An id whose
                // field comes to lie wholly on white therefore fails here and has to leave the
                // list.
                bool grau = false;
                for (const auto& p : punkte) {
                    grau = grau || !(FarbeUnter(dc, p[0], p[1]) == quastor::Farbe(0));
                }
                EXPECT_TRUE(grau) << "field " << f->Kenn << " lies wholly on white";
            }
            for (const auto& p : nurMitte ? std::span(punkte, 1) : std::span(punkte)) {
                EXPECT_EQ(FarbeUnter(dc, p[0], p[1]), quastor::Farbe(0))
                    << "field " << n << " " << f->Kenn << " at " << p[0] << "," << p[1];
            }
            ++felder;
        }
        // The counts prove that the loop ran over the right page; with an empty range all checks
        // above would pass unseen. Together they make the 126 records of the form.
        EXPECT_EQ(felder, seite == 0 ? 50 : 76);
    }
}

TEST_P(AnlageNSeitenTest, DayMonthCombsOnlyOnPage2) {
    const int kaemme[2] = {0, 3};
    const int buchstaben[2] = {0, 16};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = ZeichneSeite(*form, seite);
        int mitten = 0;
        for (const Call& c : dc.of(Kind::Line)) {
            // The comb's middle line is told from other vertical lines by its height of 600 and
            // pen width of 44. All three on page 2 stand at the same x.
            if (c.x1 == c.x2 && c.y2 - c.y1 == 600 && c.pen.width == 44) {
                EXPECT_EQ(c.x1, 9597);
                ++mitten;
            }
        }
        int zellen = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            zellen += (c.text == "T" || c.text == "M") && c.font.height == 211 ? 1 : 0;
        }
        EXPECT_EQ(mitten, kaemme[seite]) << "page " << seite + 1;
        EXPECT_EQ(zellen, buchstaben[seite]) << "page " << seite + 1;
    }
}

TEST_P(AnlageNSeitenTest, CodeNumbersBesideTheEntriesAndInTheOfficeColumn) {
    struct Fall {
        int seite;
        int neben; // beside the entry areas
        int amt;   // in the tax office's column
        int amtAb;
    };
    for (const Fall& f : {Fall{0, 26, 23, 16660}, Fall{1, 13, 21, 15935}}) {
        const RecordingCanvas dc = ZeichneSeite(*form, f.seite);
        int neben = 0;
        int amt = 0;
        for (const Call& c : dc.calls) {
            if (IstKennzahl(c)) {
                // The conditional yields one of the two counters itself, not a copy, so each code
                // number raises exactly one of them. The column's left edge differs by page, hence
                // amtAb.
                ++(c.x1 >= f.amtAb ? amt : neben);
            }
        }
        EXPECT_EQ(neben, f.neben) << "page " << f.seite + 1;
        EXPECT_EQ(amt, f.amt) << "page " << f.seite + 1;
    }
    const RecordingCanvas seite1 = ZeichneSeite(*form, 0);
    // The totals would not notice a shifted number, so one code is also pinned to its exact place.
    bool lohnsteuer = false;
    for (const Call& c : seite1.calls) {
        lohnsteuer = lohnsteuer || (IstKennzahl(c) && c.text == "40" && c.x1 == 9205 && c.y1 == 4150);
    }
    EXPECT_TRUE(lohnsteuer);
}

TEST_P(AnlageNSeitenTest, LineNumbersStandInTheirColumn) {
    struct Fall {
        int seite, von, bis, x, y0;
    };
    for (const Fall& f : {Fall{0, 1, 30, 966, 2870}, Fall{1, 31, 62, 241, 410}}) {
        const RecordingCanvas dc = ZeichneSeite(*form, f.seite);
        for (int n = f.von; n <= f.bis; ++n) {
            char text[8];
            std::snprintf(text, sizeof text, "%2d", n);
            int gefunden = 0;
            for (const Call& c : dc.of(Kind::Text)) {
                gefunden += c.text == text && c.x1 == f.x && c.y1 == f.y0 + 820 * (n - f.von) &&
                                    c.font.height == 282 && c.textColor == quastor::Farbe(1)
                                ? 1
                                : 0;
            }
            EXPECT_EQ(gefunden, 1) << "page " << f.seite + 1 << " line " << n;
        }
    }
}

TEST_P(AnlageNSeitenTest, ColoursAndAlignmentGoBackAfterEveryText) {
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = ZeichneSeite(*form, seite);
        const int amt = seite == 0 ? 16660 : 15935;
        for (const Call& c : dc.of(Kind::Text)) {
            if (c.text.empty()) {
                continue; // the publisher line, empty by default
            }
            EXPECT_EQ(c.font.family, "Arial");
            if (c.textColor == quastor::Farbe(4)) {
                EXPECT_TRUE(c.x1 >= amt || IstKennzahl(c)) << c.text;
            } else if (c.textColor == quastor::Farbe(0)) {
                EXPECT_TRUE(c.font.bold && c.font.height == 335) << c.text; // the section bars
            } else {
                EXPECT_EQ(c.textColor, quastor::Farbe(1)) << c.text;
                // Text in Farbe(1) may not enter the office's column, whose own texts are in
                // Farbe(4).
                EXPECT_TRUE(c.x1 < amt || c.y1 < 0) << c.text; // the year stands above the column
            }
            EXPECT_NE(c.align, platform::TextAlign::RightTop) << c.text;
        }
        // These two read the canvas state after the last call, not a recorded text: the page must
        // hand back colour and alignment as it found them.
        EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
        EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
    }
}

TEST_P(AnlageNSeitenTest, TheCopiesDifferOnlyInTheCaptionOverTheName) {
    // The fixture prepares only its own copy, so the other one needs both definition calls before
    // it can be drawn.
    const auto andere = quastor::ErzeugeFormularKlasse(GetParam() == 7 ? 8 : 7);
    andere->DefiniereFelder();
    andere->DefiniereBoxen();
    const char* const eigene =
        GetParam() == 7 ? "Name und Vorname (Steuerpflichtige Person)" : "Name und Vorname (Ehefrau)";
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas a = ZeichneSeite(*form, seite);
        const RecordingCanvas b = ZeichneSeite(*andere, seite);
        // The loop indexes both lists with the same i, so unequal lengths must end the test here.
        ASSERT_EQ(a.calls.size(), b.calls.size());
        int unterschiede = 0;
        for (std::size_t i = 0; i < a.calls.size(); ++i) {
            if (a.calls[i].text != b.calls[i].text) {
                ++unterschiede;
                // Only this copy's caption is compared; the other caption gets its turn when the
                // suite runs with the other parameter.
                EXPECT_EQ(a.calls[i].text, eigene);
                EXPECT_EQ(a.calls[i].x1, 1650);
                EXPECT_EQ(a.calls[i].y1, 0);
            }
            EXPECT_EQ(a.calls[i].x1, b.calls[i].x1);
            EXPECT_EQ(a.calls[i].y1, b.calls[i].y1);
        }
        EXPECT_EQ(unterschiede, seite == 0 ? 1 : 0);
    }
}

TEST_P(AnlageNSeitenTest, PageIndexOneDrawsPage2AndAnyOtherPage1) {
    const RecordingCanvas erste = ZeichneSeite(*form, 0);
    const RecordingCanvas zweite = ZeichneSeite(*form, 1);
    EXPECT_NE(erste.texts(), zweite.texts());
    EXPECT_EQ(zweite.texts().front(), "- 2 -");
    // Only index 1 selects page 2. Negative and too large indexes fall back to page 1 and are not
    // refused.
    for (int seite : {2, -1, 99}) {
        EXPECT_EQ(ZeichneSeite(*form, seite).texts(), erste.texts()) << seite;
    }
}

TEST_P(AnlageNSeitenTest, TitleFooterAndPublisherLine) {
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas dc = ZeichneSeite(*form, 0);
    // The line is reset right after drawing and before any check, so that it cannot appear in the
    // pages of later tests.
    quastor::SetzeVerlagszeile("");
    int gefunden = 0;
    for (const Call& c : dc.of(Kind::Text)) {
        // Each comparison adds 0 or 1. The title "Anlage N" and the footer's "Anlage N " differ by
        // the trailing blank, so neither is counted for the other.
        gefunden += c.text == "Anlage N" && c.x1 == 9450 && c.y1 == 0 && c.font.bold && c.font.height == 564;
        gefunden += c.text == "2000" && c.x1 == 16700 && c.y1 == -400 && c.font.height == 1058;
        gefunden += c.text == "Anlage N " && c.x1 == 725 && c.y1 == 27160 && c.font.bold;
        gefunden += c.text == "Aug. 2000" && c.x1 == 7925 && c.y1 == 27260;
        gefunden += c.text == "Verlag Beispiel" && c.x1 == 19195 && c.align == platform::TextAlign::RightTop;
    }
    EXPECT_EQ(gefunden, 5);
    const RecordingCanvas seite2 = ZeichneSeite(*form, 1);
    for (const Call& c : seite2.of(Kind::Text)) {
        EXPECT_NE(c.text, "Verlag Beispiel"); // page 2 has no footer
        EXPECT_LT(c.y1, 26240);
    }
}

} // namespace
