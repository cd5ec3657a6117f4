/*
 * Checks the two-page form V_ZUV_VA from its field table to the drawn page. The fixture points the
 * global AktuelleStammDaten at its own record and lets the form define its fields. The tests then
 * either read the field records and texts directly or draw a page onto a RecordingCanvas and
 * examine the logged calls. Counts, coordinates and order are compared as exact numbers, so a
 * deliberate change to the form's layout needs the tables here changed with it.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/v_zuv_va.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testing_support::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// Each test gets its own stamm and form. The previous global pointer is kept in altStamm_ and put
// back in TearDown, while stamm still exists, so no later test sees a pointer to a destroyed
// record.
class VATest : public ::testing::Test {
protected:
    void SetUp() override {
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form.DefiniereFelder();
        form.DefiniereBoxen();
    }
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    // The page number counts from 0 and has to be set before ZeichneSeite. A new canvas for each
    // call keeps the counts of one page free of calls from another.
    RecordingCanvas Zeichne(int seite) {
        form.AktuelleSeite = seite;
        RecordingCanvas dc;
        form.ZeichneSeite(dc);
        return dc;
    }

    quastor::StammDaten stamm;
    quastor::V_ZUV_VA form;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

TEST_F(VATest, SixtyFiveFieldsOnTwoPagesAndNoBoxes) {
    EXPECT_EQ(form.Art, 12);
    // Each entry is one past the last field of its page: fields 1 to 31 lie on the first page, 32
    // to 65 on the second. By the same rule, {1, 1} for the boxes means none on either page.
    EXPECT_EQ(form.FeldEnde, (std::vector<int>{32, 66}));
    EXPECT_EQ(form.BoxEnde, (std::vector<int>{1, 1}));
    EXPECT_EQ(form.GetLetztesFeld(), 65);
    EXPECT_EQ(form.GetLetzteBox(), 0);
    EXPECT_EQ(form.AktuelleSeite, 0);
    std::set<std::string> ids;
    for (int n = 1; n <= 65; ++n) {
        EXPECT_TRUE(ids.insert(form.GetFeldKenn(n)).second) << n;
        // Fields 1 to 3 are the header fields that FuelleKopfdaten fills, so the prefix is
        // required from field 4 on.
        if (n > 3) {
            EXPECT_EQ(form.GetFeldKenn(n).substr(0, 3), "112") << n;
        }
    }
}

TEST_F(VATest, SampledRecordsAndCapacitiesInEffect) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet; // in effect
        int ausrichtung;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {1, "VA__NaName", "C", 999, 0, 1450, 200, 9055, 1020, "#Ergebnisfeld#"},
        {2, "VA__VoName", "C", 999, 0, 1450, 1020, 9055, 1640, "#Ergebnisfeld#"},
        {4, "1120010101", "N", 9, 2, 11590, 10660, 14125, 11480, ""},
        {25, "1120130201", "N", 9, 2, 14125, 20500, 16660, 21320, ""},
        {26, "1120141101", "C", 999, 0, 1450, 23780, 11590, 24600, "Objekt, Finanzamt, Steuernummer"},
        {28, "1120141301", "U", 9, 2, 14125, 23780, 16660, 24600, ""},
        {31, "1120151301", "U", 9, 2, 14125, 24600, 16660, 25420, ""},
        {32, "1120140101", "C", 50, 0, 3260, 3280, 15935, 4100, ""},
        {35, "1120150201", "D", 10, 0, 15935, 4100, 18500, 4920, ""},
        {58, "1120320101", "C", 999, 0, 5795, 18040, 10865, 18860, "Einkunftsart, Objekt"},
        {63, "1120330301", "N", 9, 2, 13400, 18860, 15935, 19680, ""},
        {65, "1120300201", "U", 9, 2, 13400, 20500, 15935, 21320, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form.Feld(f.n);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << f.n;
        EXPECT_EQ(feld->Ausrichtung, f.ausrichtung) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        // Vertical positions are stored as negative numbers, while the table lists them as
        // positive distances down the page. Field 4 has 10660 in the table and -10660 in its
        // record.
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << f.n;
    }
    // In every amount line the husband's column stands left of the wife's.
    for (int n = 4; n <= 25; n += 2) {
        // The pairs run from (4, 5) to (24, 25). The two fields share an edge: field 4 ends at
        // 14125, so field 5 has to begin there.
        EXPECT_EQ(form.Feld(n)->Rechts, form.Feld(n + 1)->Links) << n;
        EXPECT_EQ(form.Feld(n)->Oben, form.Feld(n + 1)->Oben) << n;
    }
}

TEST_F(VATest, HeaderHoldsBothSurnamesAndTheTaxNumber) {
    stamm.Set(quastor::Stamm::Nachname, "Muster");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Beispiel");
    stamm.Set(quastor::Stamm::Steuernummer, "12/345/67890");
    form.FuelleKopfdaten();
    EXPECT_EQ(form.GetFeldText(1), "Muster");
    EXPECT_EQ(form.GetFeldText(2), "Beispiel");
    EXPECT_EQ(form.GetFeldText(3), "12/345/67890");
    EXPECT_TRUE(form.KopfdatenGefuellt);
    // The second filling has to overwrite the "Beispiel" left by the first one, and an empty
    // surname stays empty instead of taking over the husband's.
    stamm.Set(quastor::Stamm::EhefrauNachname, "");
    form.FuelleKopfdaten();
    EXPECT_EQ(form.GetFeldText(2), "");
}

TEST_F(VATest, NothingIsCalculated) {
    for (int n = 1; n <= 65; ++n) {
        form.SetFeldText(n, "5");
        EXPECT_EQ(form.Berechne(form.GetFeldKenn(n)), 0) << n;
    }
    // Read after all 65 calls, so it also shows that no later Berechne call changed an amount
    // entered earlier.
    EXPECT_EQ(form.GetFeldText(4), "5");
}

// Counts of each primitive per page, and the drawing order: base areas, rules, the code column with
// its green rules, texts, line numbers and codes.
TEST_F(VATest, PagesHaveEveryAreaRuleTextAndNumber) {
    struct Fall {
        int seite;
        std::size_t flaechen, linien, gruen, texte, zeilennummern, codes;
    };
    // The line count includes the green rules: 53 on the first page, 24 of them green. Texts, line
    // numbers and codes are logged as the same kind, so their counts are added: 50 + 15 + 20 = 85
    // on the first page and 40 + 20 + 20 = 80 on the second.
    for (const Fall f : {Fall{0, 11, 53, 24, 50, 15, 20}, Fall{1, 10, 75, 39, 40, 20, 20}}) {
        const RecordingCanvas dc = Zeichne(f.seite);
        EXPECT_EQ(dc.of(Kind::Rect).size(), f.flaechen) << f.seite;
        EXPECT_EQ(dc.of(Kind::Line).size(), f.linien) << f.seite;
        EXPECT_EQ(dc.of(Kind::Text).size(), f.texte + f.zeilennummern + f.codes) << f.seite;
        std::size_t gruen = 0;
        for (const auto& c : dc.of(Kind::Line)) {
            gruen += c.pen.color == quastor::Farbe(4);
        }
        EXPECT_EQ(gruen, f.gruen) << f.seite;
        // The code column is the last area, pale green with a green frame, before its green rules.
        const auto flaechen = dc.of(Kind::Rect);
        EXPECT_EQ(flaechen.back().brush.color, quastor::Farbe(3));
        EXPECT_EQ(flaechen.back().pen.color, quastor::Farbe(4));
        // The first green index starts at the number of calls, a value no call can have, so that
        // std::min takes the first real hit.
        std::size_t letzteFlaeche = 0, ersteGruene = dc.calls.size();
        for (std::size_t i = 0; i < dc.calls.size(); ++i) {
            if (dc.calls[i].kind == Kind::Rect) {
                letzteFlaeche = i;
            }
            if (dc.calls[i].kind == Kind::Line && dc.calls[i].pen.color == quastor::Farbe(4)) {
                ersteGruene = std::min(ersteGruene, i);
            }
        }
        // The first green rule must be the very next call after the last area. A green rule drawn
        // earlier would be covered by the filled code column.
        EXPECT_EQ(ersteGruene, letzteFlaeche + 1) << f.seite;
        EXPECT_EQ(testing_support::FelderNichtAufWeiss(form, dc), std::vector<std::string>{}) << f.seite;
        // The page has to leave the canvas with the normal text colour and alignment, whatever it
        // used for the codes.
        EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
        EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
    }
}

TEST_F(VATest, LineNumbersAndCodesStandInTheirColumns) {
    struct Fall {
        int seite;
        int x;
        int nummer;
        int y;
    };
    for (const Fall f : {Fall{0, 966, 1, 11070}, Fall{0, 966, 13, 20910}, Fall{0, 966, 14, 24190},
                         Fall{1, 241, 16, 3690}, Fall{1, 241, 35, 20910}}) {
        const RecordingCanvas dc = Zeichne(f.seite);
        char text[8];
        std::snprintf(text, sizeof text, "%2d", f.nummer);
        bool gefunden = false;
        for (const auto& c : dc.of(Kind::Text)) {
            gefunden = gefunden || (c.text == text && c.x1 == f.x && c.y1 == f.y && !c.font.bold &&
                                    c.textColor == quastor::Farbe(1));
        }
        EXPECT_TRUE(gefunden) << f.seite << " " << f.nummer;
    }
    const RecordingCanvas dc = Zeichne(1);
    bool code73 = false;
    for (const auto& c : dc.of(Kind::Text)) {
        // The position is 130 to the right of and 50 below the upper left corner of field 65,
        // which is at (13400, 20500).
        code73 = code73 || (c.text == "73" && c.x1 == 13530 && c.y1 == 20550 && c.font.bold &&
                            c.textColor == quastor::Farbe(4));
    }
    EXPECT_TRUE(code73);
}

TEST_F(VATest, OnlyThePageOneFooterNamesTheForm) {
    const auto erste = Zeichne(0).texts();
    const auto zweite = Zeichne(1).texts();
    // Whole texts are compared, so the blanks around " - Verlustabzug - " count as well.
    EXPECT_EQ(std::count(erste.begin(), erste.end(), "Aug. 2000"), 1);
    EXPECT_EQ(std::count(erste.begin(), erste.end(), " - Verlustabzug - "), 1);
    EXPECT_EQ(std::count(zweite.begin(), zweite.end(), "Aug. 2000"), 0);
}

} // namespace
