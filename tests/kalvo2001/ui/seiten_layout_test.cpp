/*
 * Checks the computed page layouts: a page description goes into LayoutBerechnen, and rectangles
 * and label texts come out. Rectangles are matched to the described components by index, so a test
 * that starts from a name first finds its position in the description. The labels are separate
 * texts with their own rectangles; BeschriftungVon works out from the geometry which of them
 * belong to a component, and the tests about printed lines rest on it. Lesereihenfolge turns
 * rectangles into a list of indices and is tried both on small hand-made rows and on the described
 * pages. Each test computes its layouts anew, so the tests share no state.
 */
#include "kalvo2001/ui/seiten_layout.h"

#include "kalvo2001/checks/gedruckte_zeilen.h"
#include "kalvo2001/data/define.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace kalvo {
namespace {

// Edges that only touch do not count as overlapping, because all four comparisons are strict. A
// box at x 88 with width 20 ends at 108, and a neighbour starting at 108 is still clear of it.
bool Ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

TEST(SeitenLayout, EveryComponentHasItsOwnPlaceOnAnA4Page) {
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        const SeitenLayout layout = LayoutBerechnen(s);
        EXPECT_EQ(layout.breite, kSeitenBreite);
        EXPECT_EQ(layout.hoehe, kSeitenHoehe);
        // One index reads both lists in the loop, so the sizes must agree first. ASSERT ends the
        // test here, where EXPECT would go on and read past the end of the shorter list.
        ASSERT_EQ(layout.komponenten.size(), s.komponenten.size());
        for (std::size_t i = 0; i < layout.komponenten.size(); ++i) {
            const Rechteck& r = layout.komponenten[i];
            EXPECT_GT(r.breite, 0) << s.komponenten[i].name;
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.breite, layout.breite) << s.komponenten[i].name;
            EXPECT_LE(r.y + r.hoehe, layout.hoehe) << s.komponenten[i].name;
            // Looking only at earlier components meets each pair once and never compares a
            // component with itself.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Ueberlappen(r, layout.komponenten[j]))
                    << s.komponenten[i].name << " / " << s.komponenten[j].name;
            }
        }
    }
}

// The row label and the caption a component stands under.
struct Beschriftung {
    std::string zeile;
    std::string feld;
};

// Finds both labels by position alone. The row label is the lowest Zeile text that starts no more
// than one pixel below the component's top. The caption is a Feld text with the same x that starts
// above the component and ends at most one pixel short of it: for a component at y 111, a caption
// at y 97 with height 13 ends at 110 and counts, one ending at 109 does not. Whatever is not found
// stays an empty string, also when no component has the name.
Beschriftung BeschriftungVon(const SeitenformularBeschreibung& s, const SeitenLayout& layout,
                             const std::string& name) {
    Beschriftung b;
    for (std::size_t i = 0; i < s.komponenten.size(); ++i) {
        if (s.komponenten[i].name != name) {
            continue;
        }
        const Rechteck& platz = layout.komponenten[i];
        // Starting at -1 lets a label at y 0 still be taken. The comparison with zeilenY is
        // strict, so of two labels at the same height the first one is kept.
        int zeilenY = -1;
        for (const SeitenText& text : layout.texte) {
            // The label of a row stands at the height of its first components, above its later ones.
            if (text.art == TextArt::Zeile && text.rechteck.y <= platz.y + 1 && text.rechteck.y > zeilenY) {
                zeilenY = text.rechteck.y;
                b.zeile = text.text;
            }
            // The left edges must be equal, which keeps the captions of neighbours in the same row
            // apart.
            if (text.art == TextArt::Feld && text.rechteck.x == platz.x && text.rechteck.y < platz.y &&
                text.rechteck.y + text.rechteck.hoehe >= platz.y - 1) {
                b.feld = text.text;
            }
        }
    }
    return b;
}

TEST(SeitenLayout, RowsAreCalledLinesOnlyWhereTheChecksNameThePrintedLine) {
    struct Fall {
        int formular;
        int seite;
        const char* name;
        const char* zeile;
        const char* feld;
    };
    const Fall faelle[] = {
        // The whole-declaration check names lines 29 and 30 for the boxes of code 031.
        {kMantelbogen, 1, "_1010310101", "Zeilen 29/30", "01"},
        {kMantelbogen, 1, "_1010320301", "Zeilen 31/32", "03"},
        {kMantelbogen, 1, "_1010330101", "Code 033", "01"},
        {kMantelbogen, 0, "_1010020101", "Code 002", "01"},
        {kMantelbogen, 2, "_1010790111", "Code 079", "Z. 78"},
        // "Anlage V, Zeile 4" marks the fields of code 003, "Zeile 3" those of code 002.
        {kAnlageV, 0, "_1070030101", "Zeile 4", "01"},
        {kAnlageV, 0, "_1070020101", "Code 002", "Z. 3"},
        {kAnlageV, 0, "_1070020601", "Code 002", "06"},
        {kAnlageV, 1, "_1070340411", "Code 034", "Z. 40"},
        {kAnlageV, 1, "_1070340101", "Code 034", "01"},
        {kAnlageKAP, 0, "_1030080911", "Code 008", "Z. 8"},
        {kAnlageKAP, 0, "_1030080511", "Code 008", "Z. 9"},
        {kAnlageNEhefrau, 0, "_5020030111", "Zeile 3", "01"},
        {kAnlageFW, 1, "_1040340101", "Zeile 30", "01"},
        {kAnlageKinder, 0, "_3050070101", "Code 007", "01"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const SeitenformularBeschreibung* s = FindeSeitenformular(fall.formular, fall.seite);
        // The pointer is dereferenced on the next line. A failing ASSERT leaves the whole test, so
        // the cases after it are not run.
        ASSERT_NE(s, nullptr);
        const Beschriftung b = BeschriftungVon(*s, LayoutBerechnen(*s), fall.name);
        EXPECT_EQ(b.zeile, fall.zeile);
        EXPECT_EQ(b.feld, fall.feld);
    }
}

// No page claims a printed line that the checks do not give for every field under it.
TEST(SeitenLayout, NoRowClaimsALineItsFieldsAreNotOn) {
    int zeilen = 0;
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        const SeitenLayout layout = LayoutBerechnen(s);
        std::set<std::string> codes;
        for (const auto& k : s.komponenten) {
            // Components whose name yields no ten digits have no line code, so they take no part
            // in the comparison or in the count of codes.
            const std::string zehn = ZehnStellen(k.name);
            if (zehn.empty()) {
                continue;
            }
            // Characters 3 to 5 of the ten digits are the line code: 1010310101 gives 031. The set
            // holds a code once however many fields share it, which the count of row labels below
            // needs.
            codes.insert(zehn.substr(3, 3));
            const Beschriftung b = BeschriftungVon(s, layout, k.name);
            const std::string gedruckt = GedruckteZeile(s.formular, zehn);
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. It also accepts "Zeilen 29/30", which begins with the same letters.
            if (b.zeile.rfind("Zeile", 0) == 0) {
                EXPECT_EQ(b.zeile, gedruckt) << k.name;
                ++zeilen;
            } else {
                EXPECT_EQ(b.zeile, "Code " + zehn.substr(3, 3)) << k.name;
            }
            if (b.feld.rfind("Z. ", 0) == 0) {
                // Reduces both texts to the number: "Zeile 40" and "Z. 40" both become "40".
                // Without a space in gedruckt, find returns npos, adding 1 wraps to 0, and the
                // whole text is compared.
                EXPECT_EQ(gedruckt.substr(gedruckt.find(' ') + 1), b.feld.substr(3)) << k.name;
            }
        }
        // Each line code has one row label.
        int beschriftet = 0;
        // The label "Zusätze" is left out because it stands for no line code and would make the
        // count one too high.
        for (const auto& text : layout.texte) {
            beschriftet += text.art == TextArt::Zeile && text.text != "Zusätze" ? 1 : 0;
        }
        EXPECT_EQ(beschriftet, static_cast<int>(codes.size()));
        ASSERT_FALSE(layout.texte.empty());
        EXPECT_EQ(layout.texte.front().art, TextArt::Titel);
        EXPECT_EQ(layout.texte.front().text, SeitenTitel(s));
    }
    // Guards against a pass without content: if no row were labelled with a line, the comparison
    // above would never have run.
    EXPECT_GT(zeilen, 0);
}

TEST(SeitenLayout, RowsFollowTheLinesAndFieldsTheirNumbers) {
    const auto* s = FindeSeitenformular(0, 0);
    const SeitenLayout layout = LayoutBerechnen(*s);
    // Looks the rectangle up by name and returns a copy. The index found in the description is
    // valid in the layout because both lists run in parallel.
    auto platz = [&](const std::string& name) {
        for (std::size_t i = 0; i < s->komponenten.size(); ++i) {
            if (s->komponenten[i].name == name) {
                return layout.komponenten[i];
            }
        }
        return Rechteck{};
    };
    // Line 8 is listed 02, 03, 01 but drawn 01, 02, 03.
    EXPECT_LT(platz("_1010080101").x, platz("_1010080201").x);
    EXPECT_LT(platz("_1010080201").x, platz("_1010080301").x);
    EXPECT_EQ(platz("_1010080101").y, platz("_1010080201").y);
    EXPECT_LT(platz("_1010070101").y, platz("_1010080101").y);
    // Line 24 is listed after line 28, but drawn above it.
    EXPECT_LT(platz("_1010240101").y, platz("_1010280101").y);
}

// Where fields stand on a few drawn pages: the first, a middle and the last component. A moved
// row, a changed gap or field width shows here.
TEST(SeitenLayout, SampledPlaces) {
    struct Fall {
        int formular;
        int seite;
        const char* name;
        Rechteck platz;
    };
    // The y values follow a row step of 36: the places 20 high lie at 75 plus a multiple of 36,
    // those 18 high one pixel lower. So 435 is 75 + 10 * 36, and 940 is 76 + 24 * 36. A change to
    // the step moves the lower rows by a multiple of it.
    const Fall faelle[] = {
        {0, 0, "_1010000101", {88, 76, 20, 18}},
        {0, 0, "_1010100101", {88, 435, 80, 20}},
        {0, 0, "_1010270101", {88, 903, 240, 20}},
        {0, 3, "_1010950101", {88, 76, 20, 18}},
        {0, 3, "_1011060201", {336, 435, 240, 20}},
        {0, 3, "_1011180301", {428, 831, 84, 20}},
        {1, 2, "_1051000111", {88, 111, 46, 20}},
        {1, 2, "_1051020111", {88, 255, 46, 20}},
        {1, 2, "_x00back_tbsKINDER_S21", {88, 75, 200, 20}},
        {7, 0, "_1030040101", {88, 111, 76, 20}},
        {7, 0, "_1030150312", {378, 435, 108, 20}},
        {7, 0, "_xKAP______S", {504, 75, 200, 20}},
        {10, 1, "_1070350101", {88, 112, 20, 18}},
        {10, 1, "_1070470101", {88, 471, 68, 20}},
        {10, 1, "_1070620101", {88, 940, 20, 18}},
        {13, 1, "_1040340101", {88, 76, 20, 18}},
        {13, 1, "_1040440101", {88, 435, 76, 20}},
        {13, 1, "_1040610301", {428, 831, 84, 20}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto* s = FindeSeitenformular(f.formular, f.seite);
        ASSERT_NE(s, nullptr);
        const SeitenLayout layout = LayoutBerechnen(*s);
        EXPECT_EQ(layout.hoehe, kSeitenHoehe);
        const auto k = std::find_if(s->komponenten.begin(), s->komponenten.end(),
                                    [&f](const KomponentenBeschreibung& b) { return b.name == f.name; });
        ASSERT_NE(k, s->komponenten.end());
        // The distance from the start of the list is the component's index, and with it the index
        // of its rectangle.
        const Rechteck& r = layout.komponenten[static_cast<std::size_t>(k - s->komponenten.begin())];
        // The extra parentheses are needed because the preprocessor would split the macro
        // arguments at the commas inside the braces.
        EXPECT_EQ((std::array{r.x, r.y, r.breite, r.hoehe}),
                  (std::array{f.platz.x, f.platz.y, f.platz.breite, f.platz.hoehe}));
    }
}

// The second part of a pair (the cents of an amount, the end of a period, the place after the
// postcode) stands on the row of its first part, right beside it, as on the printed form: a reader
// (and the Tab key) meets the two one after the other.
TEST(SeitenLayout, TheSecondPartOfAPairStandsBesideItsFirst) {
    int paare = 0;
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        const SeitenLayout layout = LayoutBerechnen(s);
        const std::vector<std::size_t> folge = Lesereihenfolge(layout.komponenten);
        for (std::size_t i = 0; i < s.komponenten.size(); ++i) {
            const std::string& name = s.komponenten[i].name;
            const std::string zehn = ZehnStellen(name);
            // The last two of the ten digits mark the part of a pair: 12 is the second, 11 the
            // first. For _1030150312 the partner looked for is therefore _1030150311.
            if (zehn.empty() || zehn.substr(8) != "12") {
                continue;
            }
            const std::string partnerName = name.substr(0, name.size() - 2) + "11";
            const auto partner =
                std::find_if(s.komponenten.begin(), s.komponenten.end(),
                             [&](const KomponentenBeschreibung& k) { return k.name == partnerName; });
            ASSERT_NE(partner, s.komponenten.end()) << name;
            const std::size_t j = static_cast<std::size_t>(partner - s.komponenten.begin());
            const Rechteck& zweiter = layout.komponenten[i];
            const Rechteck& erster = layout.komponenten[j];
            EXPECT_EQ(zweiter.y, erster.y) << name;
            // Strictly greater, so at least one pixel must lie between the two parts.
            EXPECT_GT(zweiter.x, erster.x + erster.breite) << name;
            const auto stelle = std::find(folge.begin(), folge.end(), j);
            ASSERT_NE(stelle, folge.end());
            // The first part must not be the last entry in the reading order, or the next line
            // would dereference the end iterator.
            ASSERT_NE(stelle + 1, folge.end()) << name;
            EXPECT_EQ(*(stelle + 1), i) << name << " does not follow " << partnerName;
            ++paare;
        }
    }
    EXPECT_GT(paare, 0);
}

TEST(Lesereihenfolge, RowByRowFromTheTopLeftToRightWithinARow) {
    struct Fall {
        const char* name;
        std::vector<Rechteck> plaetze;
        std::vector<std::size_t> folge;
    };
    // The expected values are indices into plaetze, not coordinates. Sorting by y and then x would
    // not do: for the check box at y 51 it gives 2, 0, 1, although the box at x 88 is the leftmost
    // of its row and has to come first. In the case of close rows, the upper one ends at 70 and
    // the next starts at 82, and they must not be merged.
    const Fall faelle[] = {
        {"listed right to left", {{300, 50, 80, 20}, {100, 50, 80, 20}, {200, 50, 80, 20}}, {1, 2, 0}},
        {"a later row listed first", {{100, 86, 80, 20}, {100, 50, 80, 20}, {400, 50, 80, 20}}, {1, 2, 0}},
        // A check box a pixel lower and two pixels shorter than the entry fields beside it.
        {"a check box a pixel lower", {{300, 50, 80, 20}, {88, 51, 20, 18}, {200, 50, 80, 20}}, {1, 2, 0}},
        {"a field a pixel higher", {{300, 49, 80, 20}, {88, 50, 80, 20}}, {1, 0}},
        // Rows only a little more than a field apart stay apart.
        {"rows packed close", {{400, 50, 80, 20}, {88, 82, 80, 20}, {88, 50, 80, 20}}, {2, 0, 1}},
        // A row wrapped onto a second one: the wrapped part comes after the whole first row.
        {"a wrapped row",
         {{88, 50, 320, 20}, {416, 50, 320, 20}, {88, 86, 76, 20}, {172, 86, 76, 20}, {256, 86, 28, 20}},
         {0, 1, 2, 3, 4}},
        {"nothing", {}, {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Lesereihenfolge(fall.plaetze), fall.folge) << fall.name;
    }
}

// Pages are counted from 0 but titled from 1, so page 0 reads "Seite 1". The Anlage Kinder pages
// sampled here are titled by the child's line and a subject instead.
TEST(SeitenLayout, Titles) {
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(0, 0)), "Mantelbogen - Seite 1");
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(4, 1)), "Anlage N (Ehefrau) - Seite 2");
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(1, 2)), "Anlage Kinder - Kind in Zeile 1: Bruttoarbeitslohn");
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(1, 25)),
              "Anlage Kinder - Kind in Zeile 4: besondere Ausbildungskosten");
}

} // namespace
} // namespace kalvo
