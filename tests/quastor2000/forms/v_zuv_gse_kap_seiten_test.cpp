/*
 * Draws the pages of two forms on a recording canvas and checks the recorded calls by count,
 * position, colour, font and alignment. The parameterised tests take one table row per page: the
 * fixture builds the form and draws the page once, and the tests compare the record with the
 * figures of the row. The plain tests draw their own pages and cover page indexes outside the
 * form, sampled positions, texts chained to one another and the publisher line. Two pieces of
 * global state are touched, the current master data and the publisher line, and the tests that
 * change them restore or clear them before they end.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

// The printed pages of the Anlagen GSE (two pages) and KAP (one page) on the recording canvas.
namespace {

using testing_support::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;
using platform::TextAlign;
using testing_support::BoxenOhneQuadrat;
using testing_support::FelderNichtAufWeiss;
using testing_support::IstKaestchen;

// Fields and boxes are defined before the form is handed out, because the page checks read these
// records. In the tests here art 4 gives the GSE and art 5 the KAP.
std::unique_ptr<quastor::STRUCT_TABLE> NeuesFormular(int art) {
    std::unique_ptr<quastor::STRUCT_TABLE> form = quastor::ErzeugeFormularKlasse(art);
    form->DefiniereFelder();
    form->DefiniereBoxen();
    return form;
}

// Leading blanks are skipped because line numbers are padded to two places, so " 6" counts as a
// number. An empty or all-blank text does not, and neither does one with a blank after the digits.
bool NurZiffern(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    return anfang != std::string::npos && text.find_first_not_of("0123456789", anfang) == std::string::npos;
}

// Green bold 9 pt numbers: the office's key numbers.
std::vector<Call> Codezahlen(const RecordingCanvas& dc) {
    std::vector<Call> codes;
    for (const Call& c : dc.of(Kind::Text)) {
        if (c.textColor == quastor::Farbe(4) && c.font.bold && c.font.height == 317 && NurZiffern(c.text)) {
            codes.push_back(c);
        }
    }
    // The result keeps the order of the recorded calls, and the check of the KAP office list
    // relies on that.
    return codes;
}

bool HatText(const RecordingCanvas& dc, const std::string& text, int x, int y) {
    for (const Call& c : dc.of(Kind::Text)) {
        if (c.text == text && c.x1 == x && c.y1 == y) {
            return true;
        }
    }
    return false;
}

// Expected figures of one page. On page 1 of the GSE kaestchen is 7, the two title squares plus
// box records 1 to 5; on page 2 it is 3, box records 6 to 8 alone. The six counts from schwarz to
// rechts together cover every text of the page, because the colour test rejects any combination
// left over: 161 + 16 + 26 + 4 + 3 + 1 = 211 texts on page 1 of the GSE.
struct Seite {
    const char* name;
    int art;
    int seite;
    int kaestchen; // check squares: the title block's two and the box records'
    int codes;     // key numbers of the office
    int zeileVon;  // line numbers
    int zeileBis;
    int zeilenX;
    int zeilenY;   // top of the first line number
    int schwarz;   // texts black, left and top
    int zentriert; // black, centred
    int gruen;     // green, left and top
    int gruenZentriert;
    int weiss;
    int rechts; // the publisher line
    int dreiecke;
    int felder; // field records of the page
};

const Seite kGseKapSeiten[] = {
    {"GSE_page_1", 4, 0, 7, 26, 1, 29, 966, 3690, 161, 16, 26, 4, 3, 1, 1, 56},
    {"GSE_page_2", 4, 1, 3, 36, 30, 57, 239, 2050, 111, 10, 36, 2, 3, 0, 1, 47},
    {"KAP_page_1", 5, 0, 2, 23, 1, 29, 966, 3690, 102, 36, 23, 4, 4, 1, 0, 99},
};

class GseKapSeite : public ::testing::TestWithParam<Seite> {
protected:
    // Runs anew for each test and row, so a test may fill the form without touching the next one.
    // dc holds the drawing of the still empty form, which the content test uses as its reference.
    void SetUp() override {
        form = NeuesFormular(GetParam().art);
        dc = testing_support::ZeichneSeite(*form, GetParam().seite);
    }

    std::unique_ptr<quastor::STRUCT_TABLE> form;
    RecordingCanvas dc;
};

TEST_P(GseKapSeite, SquaresFieldsOnWhiteAndBoxesOnTheirSquares) {
    int quadrate = 0;
    for (const Call& c : dc.calls) {
        quadrate += IstKaestchen(c) ? 1 : 0;
    }
    EXPECT_EQ(quadrate, GetParam().kaestchen);
    // Both helpers return their findings as a list of strings, so an empty list is the pass and a
    // failure prints what was found.
    EXPECT_EQ(FelderNichtAufWeiss(*form, dc), std::vector<std::string>{});
    EXPECT_EQ(BoxenOhneQuadrat(*form, dc), std::vector<std::string>{});
    // First and last field depend on the current page of the form. Nothing in this test turns the
    // page, so the expected 47 for page 2 of the GSE relies on ZeichneSeite leaving the form on
    // the page it drew.
    EXPECT_EQ(form->GetLetztesFeldDerSeite() - form->GetErstesFeldDerSeite() + 1, GetParam().felder);
}

TEST_P(GseKapSeite, CodeNumbersAndLineNumbers) {
    EXPECT_EQ(static_cast<int>(Codezahlen(dc).size()), GetParam().codes);
    int zeilennummern = 0;
    for (const Call& c : dc.of(Kind::Text)) {
        // Position, weight and size together single out the line numbers from other digits on the
        // page. On the scale where 317 is 9 pt, a height of 282 is 8 pt.
        if (c.x1 == GetParam().zeilenX && !c.font.bold && c.font.height == 282 && NurZiffern(c.text)) {
            // The n-th match in drawing order must be the n-th line. On page 2 of the GSE the
            // third match has to be 30 + 2 = 32, with its top at 2050 + 2 * 820 = 3690.
            const int zeile = GetParam().zeileVon + zeilennummern;
            char text[8];
            std::snprintf(text, sizeof text, "%2d", zeile);
            EXPECT_EQ(c.text, text);
            EXPECT_EQ(c.y1, GetParam().zeilenY + 820 * zeilennummern) << zeile;
            EXPECT_EQ(c.textColor, quastor::Farbe(1));
            ++zeilennummern;
        }
    }
    EXPECT_EQ(zeilennummern, GetParam().zeileBis - GetParam().zeileVon + 1);
}

// Every text is drawn with the colour and alignment its table row gives, and every coloured or
// aligned call leaves the canvas black, left and top for the next one.
TEST_P(GseKapSeite, ColoursAndAlignmentsAndTheirReset) {
    std::map<std::pair<std::string, TextAlign>, int> anzahl;
    // A colour outside the three known ones is counted as "other". No expected entry has that
    // name, so such a text fails in the loop over the leftovers.
    auto farbe = [](const platform::Color& c) {
        return c == quastor::Farbe(0)   ? "white"
               : c == quastor::Farbe(1) ? "black"
               : c == quastor::Farbe(4) ? "green"
                                        : "other";
    };
    for (const Call& c : dc.of(Kind::Text)) {
        ++anzahl[{farbe(c.textColor), c.align}];
        EXPECT_EQ(c.font.family, "Arial");
    }
    const Seite& s = GetParam();
    const std::map<std::pair<std::string, TextAlign>, int> erwartet{
        {{"black", TextAlign::LeftTop}, s.schwarz}, {{"black", TextAlign::CenterTop}, s.zentriert},
        {{"green", TextAlign::LeftTop}, s.gruen},   {{"green", TextAlign::CenterTop}, s.gruenZentriert},
        {{"white", TextAlign::LeftTop}, s.weiss},   {{"black", TextAlign::RightTop}, s.rechts}};
    // The index operator adds a zero for a combination the page lacks, so an expected count of 0
    // passes, as for rechts on page 2 of the GSE. Erasing each expected entry leaves the
    // unexpected combinations in the map.
    for (const auto& [art, n] : erwartet) {
        EXPECT_EQ(anzahl[art], n) << art.first << " " << static_cast<int>(art.second);
        anzahl.erase(art);
    }
    // An entry still here was counted at least once, so it fails, and the message names its colour
    // and alignment.
    for (const auto& [art, n] : anzahl) {
        EXPECT_EQ(n, 0) << art.first << " " << static_cast<int>(art.second);
    }
    EXPECT_EQ(dc.textColor(), quastor::Farbe(1));
    EXPECT_EQ(dc.textAlign(), TextAlign::LeftTop);
    EXPECT_EQ(static_cast<int>(dc.of(Kind::Polygon).size()), s.dreiecke);
}

// The drawing reads nothing of the form or the project.
TEST_P(GseKapSeite, TheSameForEveryContent) {
    quastor::StammDaten stamm;
    stamm.Set(quastor::Stamm::Nachname, "Müller");
    quastor::StammDaten* alt = quastor::AktuelleStammDaten;
    quastor::AktuelleStammDaten = &stamm;
    // Records are numbered from 1 and AnzahlFelder is one past the last, 104 for the 103 fields of
    // the GSE, so the loop has to stop below it. The boxes count the same way.
    for (int n = 1; n < form->AnzahlFelder; ++n) {
        form->SetFeldText(n, "12");
    }
    for (int b = 1; b < form->AnzahlBoxen; ++b) {
        form->SetBoxWert(b, 1);
    }
    form->FuelleKopfdaten();
    EXPECT_EQ(testing_support::ZeichneSeite(*form, GetParam().seite).log(), dc.log());
    // This line must be reached even when the comparison fails. An ASSERT above would return first
    // and leave the global pointer on the local stamm after its lifetime has ended.
    quastor::AktuelleStammDaten = alt;
}

// The row's name becomes part of the test name, so it has to be unique and free of blanks and
// punctuation other than the underscore.
INSTANTIATE_TEST_SUITE_P(Seiten, GseKapSeite, ::testing::ValuesIn(kGseKapSeiten),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GseKapSeiten, PageIndexesOutsideTheFormDrawItsFirstPage) {
    const auto gse = NeuesFormular(4);
    const std::string erste = testing_support::ZeichneSeite(*gse, 0).log();
    const std::string zweite = testing_support::ZeichneSeite(*gse, 1).log();
    // The comparisons below need this one: a form that drew the same page for every index would
    // pass them too.
    EXPECT_NE(erste, zweite);
    for (int seite : {-1, 2, 99}) {
        EXPECT_EQ(testing_support::ZeichneSeite(*gse, seite).log(), erste) << seite;
    }
    const auto kap = NeuesFormular(5);
    const std::string kapSeite = testing_support::ZeichneSeite(*kap, 0).log();
    // Page indexes count from 0, so 1 is already outside the one-page KAP, while the first index
    // too high for the GSE is 2.
    for (int seite : {1, -1, 7}) {
        EXPECT_EQ(testing_support::ZeichneSeite(*kap, seite).log(), kapSeite) << seite;
    }
}

TEST(GseKapSeiten, SampledTextsStandWhereTheFormPrintsThem) {
    const auto gse = NeuesFormular(4);
    const auto kap = NeuesFormular(5);
    const RecordingCanvas g1 = testing_support::ZeichneSeite(*gse, 0);
    const RecordingCanvas g2 = testing_support::ZeichneSeite(*gse, 1);
    const RecordingCanvas k = testing_support::ZeichneSeite(*kap, 0);
    struct Fall {
        const RecordingCanvas* dc;
        const char* text;
        int x, y;
    };
    // The texts must match byte for byte, including odd spellings and the padding in " 6". y grows
    // down the page, and the two texts with a negative y stand above the origin.
    const Fall faelle[] = {
        {&g1, "Einkünfte aus Gewerbebetrieb", 1450, 2560},
        {&g1, "für private Farten", 10422, 26660}, // as the printed form spells it
        {&g1, "Kfz.-Kosten", 1650, 26240},
        {&g1, "Aug. 2000", 10425, 27260},
        {&g1, "– eines", 1650, 13320},
        {&g1, "Zeile", 1087, 3330},
        {&g1, "10", 11740, 4970},
        {&g1, "11", 14275, 4970},
        {&g1, "67", 14275, 18910},
        {&g2, "– 2 –", 9250, -510},
        {&g2, "für private Fahrten", 9697, 24200},
        {&g2, "Gesamtbetrag", 8430, 21320},
        {&g2, "12", 16085, 2510},
        {&g2, "50", 11015, 18910},
        {&g2, "22", 17456, 1020},
        {&k, "Bitte Steuerbescheinigung(en)", 14100, -750},
        {&k, "Summe der Zeilen 4 bis 21", 8050, 20920},
        {&k, "88", 9205, 23010},
        {&k, "34", 16810, 20550},
        {&k, "30", 16815, 21390},
        {&k, "19", 16815, 26520},
        {&k, " 6", 17827, 5390},
        {&k, "Aug. 2000", 7425, 27260},
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(HatText(*f.dc, f.text, f.x, f.y)) << f.text << " at " << f.x << "," << f.y;
    }
    // Page 1 of the GSE shows the amount-column headings twice, page 2 once.
    auto anzahl = [](const RecordingCanvas& dc, const std::string& text) {
        int n = 0;
        for (const std::string& t : dc.texts()) {
            n += t == text ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(anzahl(g1, "Steuerpfl. Person"), 2);
    EXPECT_EQ(anzahl(g2, "Steuerpfl. Person"), 1);
    EXPECT_EQ(anzahl(g2, "Aug. 2000"), 0) << "page 2 has no footer";
    // The office list of the KAP, top to bottom.
    std::vector<std::string> amtsliste;
    for (const Call& c : Codezahlen(k)) {
        // The exact x matters: the text "34" sampled above at 16810 stands 5 units further left
        // and is not taken into this list. The list is compared in drawing order, where 35 comes
        // before 34 and 40 before 39, so it must not be sorted.
        if (c.x1 == 16815) {
            amtsliste.push_back(c.text);
        }
    }
    EXPECT_EQ(amtsliste,
              (std::vector<std::string>{"30", "31", "35", "34", "40", "39", "12", "13", "18", "19"}));
}

// A text that follows another starts where that one ended, on the y of its own row.
TEST(GseKapSeiten, FollowingTextsStartWhereThePreviousEnded) {
    const auto gse = NeuesFormular(4);
    const auto kap = NeuesFormular(5);
    const RecordingCanvas g1 = testing_support::ZeichneSeite(*gse, 0);
    const RecordingCanvas k = testing_support::ZeichneSeite(*kap, 0);
    struct Fall {
        const RecordingCanvas* dc;
        const char* vorher;
        const char* text;
        int abstand;
        int y;
    };
    const Fall faelle[] = {
        {&g1, "(in den Zeilen 3 bis 9 und 20 enthalten).", " Berechnung auf besonderem Blatt.", 0, 11950},
        {&g1, "– eines", " ganzen Betriebs,", 0, 13070},
        {&g1, "Anlage GSE ", " für Einkünfte aus Gewerbebetrieb und selbständiger Arbeit -", 0, 27204},
        {&k, "Einkünfte aus Kapitalvermögen,", "Anrechnung von Steuern", 300, 2760},
        {&k, "aus Beteiligung ", "(Gemeinschaft, Finanzamt, St.Nr.)", 0, 13142},
    };
    for (const Fall& f : faelle) {
        const std::vector<Call> texte = f.dc->of(Kind::Text);
        bool gefunden = false;
        // Starts at 1 because each step looks back at the call before it. The two texts must be
        // neighbours in drawing order; another text drawn between them would break the pair.
        for (std::size_t i = 1; i < texte.size(); ++i) {
            if (texte[i].text == f.text && texte[i - 1].text == f.vorher) {
                // A fresh canvas measures the earlier text in the font recorded for it. The
                // expected start is therefore computed, as the start of that text plus its width
                // plus abstand, which is 300 for "Anrechnung von Steuern" and 0 in the other rows.
                RecordingCanvas mass;
                mass.setFont(texte[i - 1].font);
                EXPECT_EQ(texte[i].x1, texte[i - 1].x1 + mass.textWidth(f.vorher) + f.abstand) << f.text;
                EXPECT_EQ(texte[i].y1, f.y) << f.text;
                gefunden = true;
            }
        }
        // Without this check a pair that is not drawn side by side would pass unnoticed, since the
        // comparisons above would not run.
        EXPECT_TRUE(gefunden) << f.text;
    }
}

TEST(GseKapSeiten, TheFirstTitleSquareIsCrossedAndThePublisherLineIsASetting) {
    // The setting is not tied to a form and outlives the test, so it is made before the pages are
    // drawn and cleared at the end.
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    for (int art : {4, 5}) {
        const auto form = NeuesFormular(art);
        const RecordingCanvas dc = testing_support::ZeichneSeite(*form, 0);
        int kreuz = 0;
        bool verlag = false;
        for (const Call& c : dc.calls) {
            // The cross consists of two diagonals of the same square, 500 units wide and high.
            // Taking the smaller and larger coordinate makes the drawing direction irrelevant, so
            // both diagonals match and the count must be 2.
            kreuz += c.kind == Kind::Line && c.pen.width == 66 && std::min(c.x1, c.x2) == 9055 &&
                             std::max(c.x1, c.x2) == 9555 && std::min(c.y1, c.y2) == 1140 &&
                             std::max(c.y1, c.y2) == 1640
                         ? 1
                         : 0;
            verlag = verlag || (c.kind == Kind::Text && c.text == "Verlag Beispiel" && c.x1 == 19195 &&
                                c.align == TextAlign::RightTop);
        }
        EXPECT_EQ(kreuz, 2) << art;
        EXPECT_TRUE(verlag) << art;
    }
    quastor::SetzeVerlagszeile("");
}

} // namespace
