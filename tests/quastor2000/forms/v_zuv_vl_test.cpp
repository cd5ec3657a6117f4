/*
 * Checks the one-page forms V_ZUV_VL_M and V_ZUV_VL_F, which share one layout for husband and
 * wife. Both are set up against the same record in the fixture. Field ids are compared between the
 * two, and the headers show which names each form takes from the record. Most geometry is checked
 * on the husband's form alone; a comparison of both page logs then shows that the wife's differs
 * in a single line. Drawing is examined through the calls logged by a RecordingCanvas.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_vl.h"
#include "tests/quastor2000/forms/seiten_protokoll.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using testing_support::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// The global pointer is set to the fixture's record before either form defines its fields, and the
// old one is restored in TearDown. Beide() hands out pointers to the two members, so they are
// valid only as long as the fixture.
class VLTest : public ::testing::Test {
protected:
    void SetUp() override {
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        for (quastor::STRUCT_TABLE* f : Beide()) {
            f->DefiniereFelder();
            f->DefiniereBoxen();
        }
    }
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }
    std::vector<quastor::STRUCT_TABLE*> Beide() { return {&m, &f_}; }

    quastor::StammDaten stamm;
    quastor::V_ZUV_VL_M m;
    quastor::V_ZUV_VL_F f_;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

TEST_F(VLTest, TwentyNineFieldsOnOnePageAndNoBoxes) {
    for (const quastor::STRUCT_TABLE* form : Beide()) {
        // The entry is one past the last field, so 30 stands for fields 1 to 29 on the only page.
        EXPECT_EQ(form->FeldEnde, std::vector<int>{30});
        EXPECT_EQ(form->BoxEnde, std::vector<int>{1});
        EXPECT_EQ(form->GetLetztesFeld(), 29);
        EXPECT_EQ(form->GetLetzteBox(), 0);
        // Asking for the number just past the last field gives an empty id.
        EXPECT_EQ(form->GetFeldKenn(30), "");
        std::set<std::string> ids;
        for (int n = 1; n <= 29; ++n) {
            EXPECT_TRUE(ids.insert(form->GetFeldKenn(n)).second) << n;
        }
    }
    EXPECT_EQ(m.Art, 13);
    EXPECT_EQ(f_.Art, 14);
    // Both persons' copies keep the same ids.
    for (int n = 1; n <= 29; ++n) {
        EXPECT_EQ(m.GetFeldKenn(n), f_.GetFeldKenn(n)) << n;
    }
}

TEST_F(VLTest, SampledRecordsAndCapacitiesInEffect) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet; // in effect
        int raster;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    // Raster is the width of one character cell. The date fields hold 8 characters in cells of 396
    // units, 8 * 396 = 3168, which fits the 3169 units between 4618 and 7787. The other sampled
    // fields have no cells and a Raster of 0.
    const Fall faelle[] = {
        {1, "VL__NaName", "C", 999, 0, 978, 0, 11590, 820, "#Ergebnisfeld#"},
        {2, "VL__St.Nr.", "C", 999, 0, 11843, 0, 15392, 820, "#Ergebnisfeld#"},
        {4, "1020231501", "U", 5, 0, 6773, 1230, 9055, 2050, ""},
        {6, "1020230501", "C", 50, 0, 978, 8200, 14125, 9020, ""},
        {7, "1020230601", "D", 10, 0, 14378, 8200, 19200, 9020, ""},
        {10, "1020230901", "U", 1, 0, 4618, 16400, 7787, 17220, ""},
        {12, "1020231101", "C", 999, 0, 4618, 18040, 7787, 18860, "1.Vertrag: Vertrags-Nummer"},
        {13, "1020231201", "N", 9, 0, 4618, 18860, 7787, 19680, ""},
        {14, "1020231301", "E", 8, 396, 4618, 19680, 7787, 20500, ""},
        {22, "3020231101", "C", 999, 0, 12223, 18040, 15392, 18860, "3.Vertrag: Vertrags-Nummer"},
        {26, "4020231001", "U", 7, 0, 16026, 17220, 19200, 18040, ""},
        {29, "4020231301", "E", 8, 396, 16026, 19680, 19200, 20500, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = m.Feld(f.n);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << f.n;
        EXPECT_EQ(feld->Raster, f.raster) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        // The record keeps vertical positions as negative numbers, so the sign is turned before
        // comparing with the table: 8200 there is -8200 in field 6.
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << f.n;
    }
    // The contract number of contract c is row 3 of its column; the first digit names the contract.
    for (int c = 1; c <= 4; ++c) {
        // Each contract has five consecutive fields, the first contract beginning at field 10. Row
        // 3 of contract c is therefore 10 + 5 * (c - 1) + 2 = 7 + 5 * c, which gives fields 12,
        // 17, 22 and 27.
        EXPECT_EQ(m.GetFeldKenn(7 + 5 * c), std::to_string(c) + "020231101") << c;
    }
}

TEST_F(VLTest, HeadersOfBothPersons) {
    struct Fall {
        const char* name;
        const char* nachname;
        const char* vorname;
        const char* ehefrauNachname;
        const char* ehefrauVorname;
        const char* kopfM;
        const char* kopfF;
    };
    // The comma appears only when a first name follows. A wife without a surname of her own gets
    // the husband's, but his first name is not taken over: with both of her names empty, her
    // header is just "Muster".
    const Fall faelle[] = {
        {"all names", "Muster", "Hans", "Beispiel", "Erika", "Muster, Hans", "Beispiel, Erika"},
        {"wife without own surname", "Muster", "Hans", "", "Erika", "Muster, Hans", "Muster, Erika"},
        {"wife without names", "Muster", "Hans", "", "", "Muster, Hans", "Muster"},
        {"no first names", "Muster", "", "Beispiel", "", "Muster", "Beispiel"},
    };
    for (const Fall& f : faelle) {
        // The record is kept from case to case, so every name is set each time, the empty ones
        // too; otherwise a name of the case before would remain.
        stamm.Set(quastor::Stamm::Nachname, f.nachname);
        stamm.Set(quastor::Stamm::Vorname, f.vorname);
        stamm.Set(quastor::Stamm::EhefrauNachname, f.ehefrauNachname);
        stamm.Set(quastor::Stamm::EhefrauVorname, f.ehefrauVorname);
        stamm.Set(quastor::Stamm::Steuernummer, "12/345/67890");
        m.FuelleKopfdaten();
        f_.FuelleKopfdaten();
        EXPECT_EQ(m.GetFeldText(1), f.kopfM) << f.name;
        EXPECT_EQ(f_.GetFeldText(1), f.kopfF) << f.name;
        EXPECT_EQ(m.GetFeldText(2), "12/345/67890");
        EXPECT_EQ(f_.GetFeldText(2), "12/345/67890");
    }
    EXPECT_TRUE(m.KopfdatenGefuellt);
    EXPECT_TRUE(f_.KopfdatenGefuellt);
}

TEST_F(VLTest, NothingIsCalculated) {
    for (int n = 1; n <= 29; ++n) {
        m.SetFeldText(n, "7");
        EXPECT_EQ(m.Berechne(m.GetFeldKenn(n)), 0) << n;
        // The wife's form is asked with its fields left unfilled, the husband's with a "7"
        // entered, so both situations have to yield 0.
        EXPECT_EQ(f_.Berechne(f_.GetFeldKenn(n)), 0) << n;
    }
    EXPECT_EQ(m.GetFeldText(13), "7");
}

// AktuelleSeite is left as it is, since either form has just one page.
RecordingCanvas Zeichne(quastor::STRUCT_TABLE& form) {
    RecordingCanvas dc;
    form.ZeichneSeite(dc);
    return dc;
}

TEST_F(VLTest, ThePageHasEveryAreaRuleAndText) {
    const RecordingCanvas dc = Zeichne(m);
    EXPECT_EQ(dc.of(Kind::Rect).size(), 8u);
    EXPECT_EQ(dc.of(Kind::Line).size(), 73u);
    EXPECT_EQ(dc.of(Kind::Text).size(), 59u);
    // The total equals the sum of the three kinds, so the page uses no other drawing call.
    EXPECT_EQ(dc.calls.size(), 8u + 73u + 59u);
    // Areas first, then the rules, then the texts.
    EXPECT_EQ(dc.calls[7].kind, Kind::Rect);
    // The indices follow from the counts: areas take 0 to 7, rules 8 to 80 (8 + 73 - 1), and the
    // texts begin at 81.
    EXPECT_EQ(dc.calls[8].kind, Kind::Line);
    EXPECT_EQ(dc.calls[80].kind, Kind::Line);
    EXPECT_EQ(dc.calls[81].kind, Kind::Text);
    EXPECT_EQ(dc.calls[81].text, "2000");
    EXPECT_EQ(dc.calls[81].align, platform::TextAlign::CenterTop);
    EXPECT_EQ(testing_support::FelderNichtAufWeiss(m, dc), std::vector<std::string>{});
    // The date combs: 28 short ticks and 8 longer ones after day and month.
    int kurz = 0, lang = 0;
    for (const auto& c : dc.of(Kind::Line)) {
        // Both kinds of tick end at 20500, the lower edge of the date fields; the short ones are
        // 328 units high, the longer ones 492. Eight cells have seven dividers, which makes 28 for
        // the four contracts, and two longer ticks for each make 8.
        kurz += c.x1 == c.x2 && c.y1 == 20172 && c.y2 == 20500;
        lang += c.x1 == c.x2 && c.y1 == 20008 && c.y2 == 20500;
    }
    EXPECT_EQ(kurz, 28);
    EXPECT_EQ(lang, 8);
}

TEST_F(VLTest, TheRedOriginalFollowsItsSentenceAndTheColourIsReset) {
    const RecordingCanvas dc = Zeichne(m);
    const auto texte = dc.of(Kind::Text);
    bool gefunden = false;
    for (std::size_t i = 1; i < texte.size(); ++i) {
        if (texte[i].text == "Original-Bescheinigung") {
            // A separate canvas measures the sentence in the font it was drawn in. The blank at
            // its end is part of the width, so the red word must start exactly where the sentence
            // ends, with the gap already included.
            RecordingCanvas mass;
            mass.setFont(texte[i - 1].font);
            EXPECT_EQ(texte[i - 1].text, "Fall fügen Sie bitte auch die ");
            EXPECT_EQ(texte[i].x1, texte[i - 1].x1 + mass.textWidth(texte[i - 1].text));
            EXPECT_EQ(texte[i].y1, 5330);
            EXPECT_EQ(texte[i].textColor, quastor::Farbe(11));
            // The next text has to be back in the normal colour, so the red must not reach beyond
            // the one word.
            EXPECT_EQ(texte[i + 1].textColor, quastor::Farbe(1));
            gefunden = true;
        }
    }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
    EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
}

TEST_F(VLTest, TheWifesPageDiffersInTheNameLabelOnly) {
    // 13 and 14 are the Art values of the two forms, and 0 is the first page. The logs are then
    // compared line by line at equal positions.
    const std::string logM = testing_support::SeitenProtokoll(13, 0);
    const std::string logF = testing_support::SeitenProtokoll(14, 0);
    std::istringstream a(logM), b(logF);
    std::string zeileM, zeileF;
    std::vector<std::pair<std::string, std::string>> unterschiede;
    while (std::getline(a, zeileM) && std::getline(b, zeileF)) {
        if (zeileM != zeileF) {
            unterschiede.emplace_back(zeileM, zeileF);
        }
    }
    // This has to stop the test on failure, because the lines below read the first entry.
    ASSERT_EQ(unterschiede.size(), 1u);
    EXPECT_NE(unterschiede[0].first.find("text 978 0 \"Name und Vorname (Steuerpflichtige Person)\""),
              std::string::npos);
    EXPECT_NE(unterschiede[0].second.find("text 978 0 \"Name und Vorname (Ehefrau)\""), std::string::npos);
}

TEST_F(VLTest, FooterNamesTheFormAndThePublisherLine) {
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas dc = Zeichne(f_);
    // The publisher line is global, so it is cleared straight after drawing, before any ASSERT can
    // leave the test early and carry it into the next one.
    quastor::SetzeVerlagszeile("");
    const auto texte = dc.of(Kind::Text);
    // The footer is read backwards from the end of the list. With fewer than three texts the
    // unsigned subtraction below would wrap round.
    ASSERT_GE(texte.size(), 3u);
    const auto& form = texte[texte.size() - 3];
    const auto& ausgabe = texte[texte.size() - 2];
    const auto& verlag = texte.back();
    EXPECT_EQ(form.text, "Anlage VL   ");
    EXPECT_TRUE(form.font.bold);
    EXPECT_EQ(ausgabe.text, " Sept. 2000");
    EXPECT_EQ(ausgabe.y1, 27160 + 4 * 22); // 10 pt then 6 pt: 88 units lower
    EXPECT_EQ(verlag.text, "Verlag Beispiel");
    // With right alignment x is the right edge, so the line ends at 19195 however long it is.
    EXPECT_EQ(verlag.x1, 19195);
    EXPECT_EQ(verlag.align, platform::TextAlign::RightTop);
}

} // namespace
