/*
 * Draws both pages of the form onto a canvas that records its calls, then compares the recorded
 * areas, lines, polygons and texts with expected positions, colours, pens and fonts. The fixture
 * defines the form's records once per test, and each drawing goes to a new canvas, so call numbers
 * start at 0 for the page under test. Some tests check a call by its place in the drawing order,
 * others find it by position or text. The later ones hold the field and box records against the
 * picture. Canvas y grows downward while the records store y negated, so the comparisons flip its
 * sign.
 */
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_v.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace {

using testing_support::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;
using quastor::Farbe;
using testing_support::FarbeUnter;

// GoogleTest builds a new fixture, and with it a new form, for each test, so entries or a page
// left behind by one test do not reach the next.
class AnlageVSeitenTest : public ::testing::Test {
protected:
    // The records have to exist before a test walks the fields and boxes of a page, because the
    // first and last record numbers of a page come from them.
    void SetUp() override {
        form.DefiniereFelder();
        form.DefiniereBoxen();
    }

    // Selects the page on the form, draws it and returns the recording by value. The form stays on
    // that page afterwards; the tests that ask it for the page's records rely on this and call
    // Zeichne first. The index starts at 0, so 1 is the second page.
    RecordingCanvas Zeichne(int seite) {
        form.AktuelleSeite = seite;
        RecordingCanvas dc;
        EXPECT_EQ(form.ZeichneSeite(dc), 0);
        return dc;
    }

    quastor::V_ZUV_V form;
};

// The kinds of the calls in drawing order, each run with its length.
std::vector<std::pair<Kind, int>> Folge(const RecordingCanvas& dc) {
    // Only neighbouring calls of one kind are joined. Rect, Rect, Line, Rect gives {Rect, 2},
    // {Line, 1}, {Rect, 1}, so a call drawn in the wrong layer splits a run or changes two
    // lengths.
    std::vector<std::pair<Kind, int>> folge;
    for (const Call& c : dc.calls) {
        if (folge.empty() || folge.back().first != c.kind) {
            folge.emplace_back(c.kind, 0);
        }
        ++folge.back().second;
    }
    return folge;
}

int Punkthoehe(double punkte) {
    // 2540 hundredths of a millimetre make an inch and 72 points do too. The cast truncates: 8
    // points are 282.2 and give 282, 9.5 points are 335.1 and give 335.
    return static_cast<int>(punkte * 2540 / 72);
}

// Every area, square, crossing line, arrow head, rule, text and number of a page, in the layers
// the page is drawn in: base areas, squares, crossing lines (and arrow heads), rules, areas laid
// over them, the rules drawn last, then the texts with the line numbers and the codes.
TEST_F(AnlageVSeitenTest, EveryPrimitiveOfThePageInItsLayer) {
    // Page 1: 14 base areas and 3 squares; 2 crossing lines and 48 rules; 4 top areas; 26 late rules;
    // 105 text rows of which 9 draw a second text and 7 are square metres (an "m" and a "2"), 27 line
    // numbers and 30 codes.
    using F = std::vector<std::pair<Kind, int>>;
    // The squares directly follow the base areas and are rectangles as well, so both fall into one
    // run of 17. The runs also fix the call numbers used in SampledAreasAndRules: 17 + 50 = 67 is
    // the first top area, 71 the first late rule, 96 the last one, and the texts begin at 97.
    EXPECT_EQ(Folge(Zeichne(0)), (F{{Kind::Rect, 14 + 3},
                                    {Kind::Line, 2 + 48},
                                    {Kind::Rect, 4},
                                    {Kind::Line, 26},
                                    {Kind::Text, 105 + 9 + 7 + 27 + 30}}));
    // Page 2: 15 base areas and 36 squares; 2 crossing lines; 2 arrow heads; 63 rules; 2 top areas;
    // 3 late rules; 117 text rows of which 4 draw a second text, and 33 line numbers.
    EXPECT_EQ(Folge(Zeichne(1)), (F{{Kind::Rect, 15 + 36},
                                    {Kind::Line, 2},
                                    {Kind::Polygon, 2},
                                    {Kind::Line, 63},
                                    {Kind::Rect, 2},
                                    {Kind::Line, 3},
                                    {Kind::Text, 117 + 4 + 33}}));
}

TEST_F(AnlageVSeitenTest, SampledAreasAndRules) {
    struct Fall {
        int seite;
        std::size_t index; // among the calls of the page
        Kind art;
        int x1, y1, x2, y2;
        // Pen widths in the table are 0 or multiples of 22: 22, 44, 66 and 88.
        int stift;
        platform::Color rahmen;
        platform::Color fuellung; // rectangles only
    };
    // Rows were chosen at the layer borders as well as inside the layers. On page 2, call 51 is
    // the first crossing line, 55 the first rule, 117 the last of the 63 rules, 119 the second top
    // area and 122 the last call before the texts. Adding or removing one primitive shifts the
    // later numbers of its page.
    const Fall faelle[] = {
        {0, 0, Kind::Rect, 725, -273, 19200, 26240, 0, Farbe(0), Farbe(2)},
        {0, 1, Kind::Rect, 1450, 0, 8450, 2460, 22, Farbe(1), Farbe(0)},
        {0, 8, Kind::Rect, 1450, 3690, 8450, 4100, 0, Farbe(1), Farbe(1)},
        {0, 13, Kind::Rect, 11590, 18860, 16660, 26240, 88, Farbe(1), Farbe(0)},
        {0, 14, Kind::Rect, 9055, 312, 9563, 820, 22, Farbe(1), Farbe(0)},
        {0, 17, Kind::Line, 9055, 820, 9555, 320, 66, Farbe(1), {}},
        {0, 19, Kind::Line, 1450, 1640, 8450, 1640, 22, Farbe(1), {}},
        {0, 67, Kind::Rect, 1450, 18040, 5250, 18450, 0, Farbe(1), Farbe(1)},
        {0, 69, Kind::Rect, 725, 3690, 1450, 26240, 22, Farbe(1), Farbe(2)},
        {0, 70, Kind::Rect, 16660, 15580, 19200, 26240, 88, Farbe(4), Farbe(3)},
        {0, 71, Kind::Line, 725, 3690, 19200, 3690, 44, Farbe(1), {}},
        {0, 73, Kind::Line, 16660, 16400, 18660, 16400, 88, Farbe(4), {}},
        {0, 96, Kind::Line, 17400, 25940, 17400, 26240, 22, Farbe(4), {}},
        {1, 0, Kind::Rect, 0, 0, 18500, 27060, 0, Farbe(0), Farbe(2)},
        {1, 13, Kind::Rect, 13400, 24600, 18500, 25420, 44, Farbe(1), Farbe(0)},
        {1, 14, Kind::Rect, 725, 0, 3825, 410, 0, Farbe(1), Farbe(1)},
        {1, 37, Kind::Rect, 10865, 11792, 11373, 12300, 22, Farbe(1), Farbe(0)},
        {1, 51, Kind::Line, 10865, 12300, 11365, 11800, 66, Farbe(1), {}},
        {1, 55, Kind::Line, 8330, 1066, 15935, 1066, 44, Farbe(1), {}},
        {1, 117, Kind::Line, 18500, 0, 18500, 27060, 44, Farbe(1), {}},
        {1, 119, Kind::Rect, 0, 0, 725, 27060, 22, Farbe(1), Farbe(2)},
        {1, 122, Kind::Line, 0, 0, 0, 27060, 44, Farbe(1), {}},
    };
    for (const Fall& f : faelle) {
        const RecordingCanvas dc = Zeichne(f.seite);
        // A fatal check, since the next line would otherwise index past the end of the recording.
        ASSERT_LT(f.index, dc.calls.size());
        const Call& c = dc.calls[f.index];
        const std::string wo = "page " + std::to_string(f.seite + 1) + " call " + std::to_string(f.index);
        EXPECT_EQ(c.kind, f.art) << wo;
        EXPECT_EQ(c.x1, f.x1) << wo;
        EXPECT_EQ(c.y1, f.y1) << wo;
        EXPECT_EQ(c.x2, f.x2) << wo;
        EXPECT_EQ(c.y2, f.y2) << wo;
        EXPECT_EQ(c.pen.width, f.stift) << wo;
        EXPECT_EQ(c.pen.color, f.rahmen) << wo;
        // Line rows carry an empty colour as their fill, so the brush is compared for rectangles
        // only.
        if (f.art == Kind::Rect) {
            EXPECT_EQ(c.brush.color, f.fuellung) << wo;
        }
    }
}

TEST_F(AnlageVSeitenTest, SampledTexts) {
    struct Fall {
        int seite;
        const char* text;
        int x, y;
        // Given in points; Punkthoehe turns it into the font height that the canvas records.
        double groesse;
        bool fett;
        platform::TextAlign ausrichtung;
        platform::Color farbe;
    };
    using A = platform::TextAlign;
    // Negative y values are valid and lie above the page's origin, as for the year at -400 or the
    // page number at -500.
    const Fall faelle[] = {
        {0, "Name(n)", 1650, 0, 8, false, A::LeftTop, Farbe(1)},
        {0, "Anlage V", 9055, -300, 16, true, A::LeftTop, Farbe(1)},
        {0, "2000", 16700, -400, 30, true, A::LeftTop, Farbe(1)},
        {0, "Einkünfte aus dem bebauten Grundstück", 1650, 3690, 9.5, true, A::LeftTop, Farbe(0)},
        {0, "Fertiggestellt am", 15392, 3690, 8, false, A::CenterTop, Farbe(1)},
        {0, "Wohnfläche", 15492, 8250, 5.5, false, A::LeftTop, Farbe(1)},
        {0, "auf Wohnungen It. Zeile 2", 10422, 12800, 6.5, false, A::LeftTop, Farbe(1)},
        {0, "auf die Zeilen 6 entfallen", 1950, 10260, 8, false, A::LeftTop, Farbe(1)},
        {0, "geschlossenen Immobilienfonds", 1650, 19730, 6, false, A::LeftTop, Farbe(1)},
        {0, "Summe der Beträge aus Zeile 14 aller weiteren Anlagen V", 1650, 17640, 8, false, A::LeftTop,
         Farbe(1)},
        {0, "Andere Einkünfte", 1650, 23780, 9.5, true, A::LeftTop, Farbe(0)},
        {0, "=", 16760, 15180, 10, false, A::LeftTop, Farbe(1)},
        {0, "Aug. 2000", 8325, 27260, 6, false, A::LeftTop, Farbe(1)},
        {0, "99", 17160, 15780, 14, true, A::CenterTop, Farbe(4)},
        {0, "25", 18160, 15780, 14, true, A::CenterTop, Farbe(4)},
        {1, "- 2 -", 9250, -500, 8, false, A::CenterTop, Farbe(1)},
        {1, "Werbungskosten", 925, 0, 9.5, true, A::LeftTop, Farbe(0)},
        {1, "(siehe Anleitung zu Zeilen 30 bis 56).", 12132, 700, 7, false, A::CenterTop, Farbe(1)},
        {1, "Absetzung für Abnutzung nach den §§ 7, 7b Abs. 1 S. 2 EStG", 925, 4100, 7, false, A::LeftTop,
         Farbe(1)},
        {1, "degressiv", 2542, 4620, 5, false, A::LeftTop, Farbe(1)},
        {1, "davon 2000 abzuziehen", 5895, 13943, 5.5, false, A::LeftTop, Farbe(1)},
        {1, "Zusätzliche Angaben", 925, 23780, 9.5, true, A::LeftTop, Farbe(0)},
        {1, "In Fällen des § 7 k EStG (Zeile 36)", 925, 25520, 6, true, A::LeftTop, Farbe(1)},
        {1, "Abs. 3 EStG ist beigefügt.", 14000, 26660, 8, false, A::LeftTop, Farbe(1)},
        {1, "Zeile", 362, 100, 6, false, A::CenterTop, Farbe(1)},
    };
    for (const Fall& f : faelle) {
        const RecordingCanvas dc = Zeichne(f.seite);
        int gefunden = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            // The text alone does not identify a call: \"m\" is drawn seven times on page 1 and
            // the code 20 stands in two columns. Text and origin together must match exactly one
            // call, so a doubled or shifted text fails at the count below.
            if (c.text == f.text && c.x1 == f.x && c.y1 == f.y) {
                ++gefunden;
                EXPECT_EQ(c.font.height, Punkthoehe(f.groesse)) << f.text;
                EXPECT_EQ(c.font.bold, f.fett) << f.text;
                EXPECT_EQ(c.font.family, "Arial") << f.text;
                EXPECT_EQ(c.align, f.ausrichtung) << f.text;
                EXPECT_EQ(c.textColor, f.farbe) << f.text;
            }
        }
        EXPECT_EQ(gefunden, 1) << f.text;
    }
}

// Texts drawn behind another start where it ended; a smaller second text of a pair moves down by
// 22 units per point.
TEST_F(AnlageVSeitenTest, TextsBehindOthersContinueWhereTheyEnded) {
    struct Fall {
        int seite;
        const char* erster;
        const char* zweiter;
        // Distance the second text is set lower than the first. At 22 units per point, 44 belongs
        // to a text 2 points smaller and 55 to one 2.5 points smaller; 0 keeps both on one height.
        int tiefer;
    };
    const Fall faelle[] = {
        {0, "Lage des Grundstücks / der Eigentumswohnung ", "(Ort, Straße, Hausnummer)", 44},
        {0, "Umlagen, verrechnet mit Erstattungen ",
         "(z.B. Wassergeld, Flur- und Kellerbeleuchtung, Müllabfuhr, Zentralheizung usw.)", 0},
        {0, "Summe der Werbungskosten", " (Übertrag aus Zeile 57)", 0},
        {0, "Überschuss ", "(zu übertragen nach Zeile 16 oder nach Zeile 17 der zusammenfassenden Anlage V)",
         0},
        {0, "Einkünfte aus Untervermietung von gemieteten Räumen ", "(Berechnung auf bes. Blatt)", 44},
        {0, "von anderem ", "unbeweglichem Vermögen,", 0},
        {0, "von ", "Sachinbegriffen ", 0},
        {0, "Sachinbegriffen ", " sowie aus", 0},
        {0, " sowie aus", " Überlassung von Rechten", 0},
        {0, "Anlage V ", "für Einkünfte aus Vermietung und Verpachtung - ", 44},
        {1, "Geldbeschaffungskosten ", "(z. B. Schätz-, Notar-, Grundbuchgebühren)", 55},
        {1, "Renten, dauernde Lasten ", "(Einzelangaben auf besonderem Blatt)", 55},
        {1, "Summe der Werbungskosten", " (zu übertragen nach Zeile 13)", 0},
        {1, "aus öffentlichen Mitteln zu den Anschaffungs-/Herstellungskosten ",
         "(Erläuterungen auf besonderem Blatt)", 44},
    };
    for (const Fall& f : faelle) {
        const std::vector<Call> texte = Zeichne(f.seite).of(Kind::Text);
        int gefunden = 0;
        // Starts at 1 because each text is compared with the one before it. The two parts must be
        // neighbours in drawing order, since the second takes its start from the end of the first.
        for (std::size_t i = 1; i < texte.size(); ++i) {
            if (texte[i - 1].text != f.erster || texte[i].text != f.zweiter) {
                continue;
            }
            ++gefunden;
            // A separate canvas serves only for measuring. It gets the font recorded with the
            // first text, because the width depends on that font and not on the one the second
            // text uses.
            RecordingCanvas mass;
            mass.setFont(texte[i - 1].font);
            // The measured string includes its trailing blank, so the gap between the two parts
            // comes from the text itself. Where the first part has none, the second begins with a
            // blank.
            EXPECT_EQ(texte[i].x1, texte[i - 1].x1 + mass.textWidth(f.erster)) << f.zweiter;
            EXPECT_EQ(texte[i].y1, texte[i - 1].y1 + f.tiefer) << f.zweiter;
            EXPECT_EQ(texte[i].textColor, Farbe(1)) << f.zweiter;
        }
        EXPECT_EQ(gefunden, 1) << f.erster << f.zweiter;
    }
    // The chain of line 27 starts at the left margin and runs through four texts, bold and normal
    // by turns.
    const std::vector<Call> texte = Zeichne(0).of(Kind::Text);
    // Written as i + 3 < size instead of i < size - 3, which would wrap around for fewer than
    // three texts because the size is unsigned.
    for (std::size_t i = 0; i + 3 < texte.size(); ++i) {
        // The short word is tied to the height of its line, so that another text with the same
        // wording elsewhere would not start the check.
        if (texte[i].text == "von " && texte[i].y1 == 25500) {
            EXPECT_EQ(texte[i].x1, 1650);
            EXPECT_FALSE(texte[i].font.bold);
            EXPECT_TRUE(texte[i + 1].font.bold);
            EXPECT_FALSE(texte[i + 2].font.bold);
            EXPECT_TRUE(texte[i + 3].font.bold);
            EXPECT_GT(texte[i + 3].x1, texte[i + 2].x1);
        }
    }
}

TEST_F(AnlageVSeitenTest, SquareMetresRaiseTheirTwo) {
    const std::vector<Call> texte = Zeichne(0).of(Kind::Text);
    std::vector<std::pair<int, int>> orte;
    // The last text is left out as a starting point because the body reads the one after it.
    for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i].text != "m") {
            continue;
        }
        // Collected in drawing order and compared as a whole after the loop, which also catches a
        // missing or an additional unit.
        orte.emplace_back(texte[i].x1, texte[i].y1);
        RecordingCanvas mass;
        mass.setFont(texte[i].font);
        EXPECT_EQ(texte[i].font.height, Punkthoehe(8));
        EXPECT_EQ(texte[i + 1].text, "2");
        EXPECT_EQ(texte[i + 1].x1, texte[i].x1 + mass.textWidth("m"));
        // The raised digit starts only one unit higher than the letter. Both are aligned by their
        // top, so the smaller font, 6 points against 8, does the rest.
        EXPECT_EQ(texte[i + 1].y1, texte[i].y1 - 1);
        EXPECT_EQ(texte[i + 1].font.height, Punkthoehe(6));
    }
    // The five units of the middle row stand 2535 apart, from 6120 to 16260. The single ones above
    // and below share the last column and lie two form lines, 2 x 820 = 1640, away from it.
    EXPECT_EQ(orte, (std::vector<std::pair<int, int>>{{16260, 5340},
                                                      {6120, 6980},
                                                      {8655, 6980},
                                                      {11190, 6980},
                                                      {13725, 6980},
                                                      {16260, 6980},
                                                      {16260, 8620}}));
}

// Green and white texts set black again behind them: every text is black but the section bars'
// white titles and the office's green codes, and the page leaves the canvas black, left and top.
TEST_F(AnlageVSeitenTest, OnlyTheBarsAreWhiteAndTheOfficeCodesGreen) {
    const std::set<std::string> weiss[2] = {
        {"Einkünfte aus dem bebauten Grundstück", "Anteile an Einkünften", "Andere Einkünfte"},
        {"Werbungskosten", "Zusätzliche Angaben"}};
    // The 2 are the large numbers 99 and 25 above the office column, the 30 are the codes drawn at
    // the end of page 1.
    const int gruen[2] = {2 + 30, 0};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        // White titles are compared by wording, green texts by number. A set would merge the codes
        // that occur twice, such as 20, so it could not count them.
        std::set<std::string> weisse;
        int gruene = 0;
        for (const Call& c : dc.of(Kind::Text)) {
            if (c.textColor == Farbe(0)) {
                weisse.insert(c.text);
                EXPECT_TRUE(c.font.bold) << c.text;
            } else if (c.textColor == Farbe(4)) {
                ++gruene;
                EXPECT_TRUE(c.font.bold) << c.text;
            } else {
                EXPECT_EQ(c.textColor, Farbe(1)) << c.text;
            }
        }
        EXPECT_EQ(weisse, weiss[seite]);
        EXPECT_EQ(gruene, gruen[seite]);
        // These ask for the state the canvas is left in after the last call, not for a recorded
        // text. A page that ended in green or with centred text would pass that setting on to
        // whatever is drawn next.
        EXPECT_EQ(dc.textColor(), Farbe(1));
        EXPECT_EQ(dc.textAlign(), platform::TextAlign::LeftTop);
    }
}

TEST_F(AnlageVSeitenTest, LineNumbersAndOfficeCodes) {
    struct Fall {
        int seite, von, bis, x, y;
    };
    for (const Fall& f : {Fall{0, 1, 27, 966, 4510}, Fall{1, 30, 62, 241, 410}}) {
        const RecordingCanvas dc = Zeichne(f.seite);
        for (int n = f.von; n <= f.bis; ++n) {
            char text[8];
            std::snprintf(text, sizeof text, "%2d", n);
            int gefunden = 0;
            for (const Call& c : dc.of(Kind::Text)) {
                if (c.text == text && c.x1 == f.x && c.y1 == f.y + 820 * (n - f.von)) {
                    ++gefunden;
                    EXPECT_EQ(c.font.height, Punkthoehe(8));
                    EXPECT_FALSE(c.font.bold);
                }
            }
            EXPECT_EQ(gefunden, 1) << "page " << f.seite + 1 << " line " << n;
        }
    }
    const std::vector<Call> texte = Zeichne(0).of(Kind::Text);
    // The codes are the last texts of the page, as the layer test states, so they can be cut off
    // from the end without knowing how many texts come before.
    const std::vector<Call> codes(texte.end() - 30, texte.end());
    struct Code {
        std::size_t i;
        int x, y;
        const char* text;
    };
    // The index counts within these 30. Entries 0 and 18 have the same wording but stand in
    // different columns, at 11740 and 16810, so the sample also fixes the order of the columns.
    for (const Code& c :
         {Code{0, 11740, 16500, "20"}, Code{7, 14275, 19780, "75"}, Code{17, 14275, 25520, "53"},
          Code{18, 16810, 16482, "20"}, Code{29, 16810, 23247, "59"}}) {
        EXPECT_EQ(codes[c.i].text, c.text) << c.i;
        EXPECT_EQ(codes[c.i].x1, c.x) << c.i;
        EXPECT_EQ(codes[c.i].y1, c.y) << c.i;
    }
    for (const Call& c : codes) {
        EXPECT_EQ(c.textColor, Farbe(4)) << c.text;
        EXPECT_EQ(c.font.height, Punkthoehe(9)) << c.text;
        EXPECT_TRUE(c.font.bold) << c.text;
    }
}

// The crossing lines and the arrow heads.
TEST_F(AnlageVSeitenTest, PrintedCrossesAndArrowHeads) {
    const RecordingCanvas eins = Zeichne(0);
    const RecordingCanvas zwei = Zeichne(1);
    const std::vector<Call> pfeile = zwei.of(Kind::Polygon);
    // Fatal, because the two elements are read directly below.
    ASSERT_EQ(pfeile.size(), 2u);
    using P = std::vector<platform::Point>;
    // A triangle pointing right: the tip lies 100 units right of the base, halfway down its height
    // of 200. The second head is the same shape one form line, 820 units, lower.
    EXPECT_EQ(pfeile[0].points, (P{{8180, 15230}, {8280, 15330}, {8180, 15430}}));
    EXPECT_EQ(pfeile[1].points, (P{{8180, 16050}, {8280, 16150}, {8180, 16250}}));
    for (const Call& p : pfeile) {
        EXPECT_EQ(p.brush.color, Farbe(1));
        EXPECT_EQ(p.pen.width, 22);
    }
    // The first square beside the title and column 2 of line 44 are printed crossed: two lines of
    // width code 3 across their upper left 500 units.
    for (const auto& [dc, x, y] : {std::tuple{&eins, 9055, 820}, std::tuple{&zwei, 10865, 12300}}) {
        // The pair x, y names the left and the lower edge of the square. For 9055, 820 the cross
        // covers 9055 to 9555 and 320 to 820, while the square itself reaches to 9563 and up to
        // 312.
        int kreuz = 0;
        for (const Call& c : dc->of(Kind::Line)) {
            // The pen width is enough to pick out the crossing lines. The count after the loop
            // confirms that no other line of these pages uses it.
            if (c.pen.width == 66) {
                ++kreuz;
                // The two diagonals run in different directions, so minimum and maximum are
                // compared instead of start and end point.
                EXPECT_EQ(std::min(c.x1, c.x2), x);
                EXPECT_EQ(std::max(c.x1, c.x2), x + 500);
                EXPECT_EQ(std::min(c.y1, c.y2), y - 500);
                EXPECT_EQ(std::max(c.y1, c.y2), y);
            }
        }
        EXPECT_EQ(kreuz, 2);
    }
}

TEST_F(AnlageVSeitenTest, EveryBoxStandsOnItsSquare) {
    // Page 1 has 3 squares and no box records. Page 2 has 36 squares for 35 boxes, the spare one
    // being the square printed with a cross at 10865, 12300.
    const int quadrate[2] = {3, 36};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        std::vector<Call> gefunden;
        for (const Call& c : dc.of(Kind::Rect)) {
            // Squares are recognised by their side length of 508 units alone, which no other
            // rectangle of the two pages may share if the counts below are to hold.
            if (c.x2 - c.x1 == 508 && c.y2 - c.y1 == 508) {
                gefunden.push_back(c);
                EXPECT_EQ(c.brush.color, Farbe(0));
                EXPECT_EQ(c.pen.color, Farbe(1));
                EXPECT_EQ(c.pen.width, 22);
            }
        }
        EXPECT_EQ(static_cast<int>(gefunden.size()), quadrate[seite]) << "page " << seite + 1;
        EXPECT_EQ(testing_support::BoxenOhneQuadrat(form, dc), std::vector<std::string>{});
        int boxen = 0;
        // The test for n > 0 keeps the loop from running on a page without boxes, where the last
        // number is 0.
        for (int n = form.GetErsteBoxDerSeite(); n > 0 && n <= form.GetLetzteBoxDerSeite(); ++n) {
            const quastor::STRUCT_BOX* b = form.Box(n);
            ++boxen;
            int unter = 0;
            for (const Call& q : gefunden) {
                // A box record is inset by 50 units on each side of its square and has its y
                // negated. Box 1 holds 10915 to 11323 and -3642 to -4050; widened and flipped this
                // gives 10865 to 11373 and 3592 to 4100.
                if (q.x1 == b->Links - 50 && q.x2 == b->Rechts + 50 && q.y1 == -b->Oben - 50 &&
                    q.y2 == -b->Unten + 50) {
                    ++unter;
                }
            }
            EXPECT_EQ(unter, 1) << "box " << n << " " << b->Kenn;
            // The centre of box 1 is (10915 + 11323) / 2 = 11119 and (3642 + 4050) / 2 = 3846.
            // White there means that no area drawn later covers the square.
            const int mitteX = (b->Links + b->Rechts) / 2;
            const int mitteY = -(b->Oben + b->Unten) / 2;
            EXPECT_EQ(FarbeUnter(dc, mitteX, mitteY), Farbe(0)) << b->Kenn;
        }
        EXPECT_EQ(boxen, seite == 0 ? 0 : 35);
    }
}

// A field's text is written on white. Most fields lie wholly on a white cell; the percent pairs
// start 253 units left of their white column (at 11879, the column at 12132), and the rate pair of
// line 35 and the floor area of line 2 reach onto the grey as well.
TEST_F(AnlageVSeitenTest, EveryFieldIsWrittenOnWhite) {
    std::set<std::string> teilweiseGrau;
    // Starts with the three fields that cannot be recognised by their left edge; the loop adds the
    // percent fields.
    std::set<std::string> erwartet = {"1070010401", "1070350311", "1070350312"};
    for (int seite = 0; seite < 2; ++seite) {
        const RecordingCanvas dc = Zeichne(seite);
        for (const std::string& kenn : testing_support::FelderNichtAufWeiss(form, dc)) {
            teilweiseGrau.insert(kenn);
        }
        // The range follows the form's current page, which Zeichne has just set.
        for (int n = form.GetErstesFeldDerSeite(); n <= form.GetLetztesFeldDerSeite(); ++n) {
            const quastor::STRUCT_FELD* f = form.Feld(n);
            if (f->Links == 11879) {
                erwartet.insert(f->Kenn);
            }
            // Where the display writes the text: beside its origin, on the side the text runs to,
            // from the base line to the top of its 10-point letters.
            const int richtung = f->Ausrichtung == 2 ? -40 : f->Ausrichtung == 6 ? 0 : 40;
            // Two heights are probed, 40 units inside either end of the letters. Field 4 has its
            // base line at 4820, giving 4780 and 4499, and being left-aligned is probed at 1650 +
            // 40 = 1690.
            for (const int y : {-f->y - 40, -f->y - 361 + 40}) {
                EXPECT_EQ(FarbeUnter(dc, f->x + richtung, y), Farbe(0)) << "field " << n << " " << f->Kenn;
            }
        }
    }
    EXPECT_EQ(erwartet.size(), 3u + 42u); // 21 of the 22 pairs start at 11879
    // Compared as whole sets, so both a new field on grey and a listed field that has become
    // entirely white are reported.
    EXPECT_EQ(teilweiseGrau, erwartet);
}

TEST_F(AnlageVSeitenTest, ThePublisherLineEndsTheFooter) {
    // Looks up the text at the footer's right end by position only, because its wording is what
    // the test wants to know. The marker returned at the end tells a page without a text there
    // from one that draws something.
    auto verlag = [&](const RecordingCanvas& dc) {
        const std::vector<Call> texte = dc.of(Kind::Text);
        for (const Call& c : texte) {
            if (c.x1 == 19195 && c.y1 == 27160) {
                EXPECT_EQ(c.align, platform::TextAlign::RightTop);
                EXPECT_EQ(c.font.height, Punkthoehe(6));
                return c.text;
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(verlag(Zeichne(0)), "");
    // The line is set through a free function and not on the form, so it would outlast this test.
    // Both pages are recorded first and the line is set back before the results are compared.
    quastor::SetzeVerlagszeile("Verlag Beispiel");
    const RecordingCanvas dc = Zeichne(0);
    const RecordingCanvas zwei = Zeichne(1);
    quastor::SetzeVerlagszeile("");
    EXPECT_EQ(verlag(dc), "Verlag Beispiel");
    EXPECT_EQ(verlag(zwei), "(none)"); // page 2 has no footer
}

TEST_F(AnlageVSeitenTest, TheCurrentPageChoosesTheDrawing) {
    RecordingCanvas eins;
    // The page functions are called directly to get reference recordings, against which the form's
    // own choice is compared by complete log.
    quastor::Draw_V_Seite1(eins, 0);
    RecordingCanvas zwei;
    quastor::Draw_V_Seite2(zwei, 0);
    EXPECT_EQ(Zeichne(1).log(), zwei.log());
    // Index 1 alone leads to the second page. The first page is drawn for 0 and equally for values
    // outside the form's range, below and above.
    for (int seite : {0, 2, -1, 99}) {
        EXPECT_EQ(Zeichne(seite).log(), eins.log()) << seite;
    }
    // Contents never change the printed page.
    form.SetFeldText(4, "Bonn");
    form.SetBoxWert(1, 1);
    // Box 1 belongs to this page, yet its changed value leaves no trace in the recording.
    EXPECT_EQ(Zeichne(1).log(), zwei.log());
}

} // namespace
