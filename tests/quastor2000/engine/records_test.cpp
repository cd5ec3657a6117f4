/*
 * Checks the plain records of a form, text fields and check boxes, and the two functions that read
 * numbers from text. Definiere turns a printed rectangle into stored geometry: vertical values are
 * negated, and the text origin or the shrunken box is worked out at once. The tables hold input
 * and expected result side by side, so a new rule needs just another row.
 */
#include "quastor2000/engine/records.h"

#include <gtest/gtest.h>

using quastor::STRUCT_BOX;
using quastor::STRUCT_FELD;

namespace {

struct KapazitaetsFall {
    const char* typ;
    int gegeben;
    bool mitHinweis;
    int erwartet;
};

TEST(STRUCT_FELD, CapacityByTypeAndHint) {
    // Without a hint the type can set the capacity itself: "D" gives 10 even for 4, "N" gives 9
    // for 0 but keeps 5. With a hint the given number stands, except that "C" with 300 becomes
    // 999.
    const KapazitaetsFall faelle[] = {
        {"D", 4, false, 10},   {"E", 0, false, 8}, {"G", 9, false, 4},   {"N", 0, false, 9},
        {"N", 5, false, 5},    {"U", 0, false, 9}, {"C", 25, false, 25}, {"N", 0, true, 0},
        {"C", 300, true, 999}, {"D", 4, true, 4},  {"X", 3, false, 3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + std::to_string(fall.gegeben));
        STRUCT_FELD f;
        if (fall.mitHinweis) {
            f.DefiniereMitHinweis("1010000101", fall.typ, 0, fall.gegeben, 0, 0, 0, 100, 100,
                                  "#Ergebnisfeld#");
        } else {
            f.Definiere("1010000101", fall.typ, 0, fall.gegeben, 0, 0, 0, 100, 100);
        }
        EXPECT_EQ(f.Kapazitaet, fall.erwartet);
        EXPECT_EQ(f.Laenge, 0);
        EXPECT_TRUE(f.Text.empty());
    }
}

TEST(STRUCT_FELD, TextOriginByAlignmentAndComb) {
    struct Fall {
        int raster, ausrichtung, x;
    };
    // From 1000 to 5000, alignment 2 starts 200 before the right edge (4800), 6 in the middle
    // (3000) and 0 at 200 after the left edge (1200). With a comb of 508 the alignment no longer
    // counts and the text starts at the left edge itself.
    for (const Fall& fall : {Fall{0, 2, 4800}, Fall{0, 6, 3000}, Fall{0, 0, 1200}, Fall{508, 2, 1000}}) {
        STRUCT_FELD f;
        f.Definiere("1010000101", "C", fall.raster, 20, fall.ausrichtung, 1000, 2000, 5000, 2820);
        EXPECT_EQ(f.x, fall.x);
        EXPECT_EQ(f.y, -(2820 - 100));
        EXPECT_EQ(f.Links, 1000);
        EXPECT_EQ(f.Oben, -2000);
        EXPECT_EQ(f.Rechts, 5000);
        EXPECT_EQ(f.Unten, -2820);
    }
}

TEST(STRUCT_FELD, CentreTruncatesTowardZero) {
    STRUCT_FELD f;
    f.Definiere("1", "C", 0, 5, 6, -1001, 0, 0, 0);
    // (-1001 + 0) / 2 is -500 in C++ integer division; rounding down would give -501.
    EXPECT_EQ(f.x, -500);
}

TEST(STRUCT_FELD, HintIsHiddenForCombFields) {
    STRUCT_FELD frei;
    frei.DefiniereMitHinweis("1", "C", 0, 5, 0, 0, 0, 1, 1, "Religion");
    STRUCT_FELD kamm;
    kamm.DefiniereMitHinweis("1", "C", 316, 5, 0, 0, 0, 1, 1, "Religion");
    EXPECT_EQ(frei.GetHinweis(), "Religion");
    EXPECT_EQ(kamm.GetHinweis(), "");
}

TEST(STRUCT_FELD, RedefiningReplacesTheText) {
    STRUCT_FELD f;
    f.DefiniereMitHinweis("1010000401", "C", 0, 0, 0, 1450, 3280, 14150, 4100, "<QZ_Steuernummer>");
    // Filled by hand, so that old content is there for the second Definiere to clear along with
    // the hint.
    f.Text = "alt";
    f.Laenge = 3;
    f.Definiere("1010000401", "C", 0, 25, 0, 1450, 3280, 14150, 4100);
    EXPECT_EQ(f.Text, "");
    EXPECT_EQ(f.Kapazitaet, 25);
    EXPECT_EQ(f.Hinweis, "");
}

TEST(STRUCT_BOX, SquareShrunkByHalfAMillimetre) {
    STRUCT_BOX b;
    b.Definiere("1010160101", 725, 5000, 5);
    // Size 5 is a square of 508 units. With 50 off each side, 725 becomes 775 and 508 - 100 = 408
    // leads to 1183; upwards, 5000 becomes 4950 and then 4542.
    EXPECT_EQ(b.Links, 775);
    EXPECT_EQ(b.Rechts, 1183);
    EXPECT_EQ(-b.Oben, 4542);
    EXPECT_EQ(-b.Unten, 4950);
    EXPECT_EQ(b.Zustand, 0);
    STRUCT_BOX klein;
    klein.Definiere("1", 0, 1000, 4);
    EXPECT_EQ(klein.Rechts - klein.Links, 406 - 100);
}

TEST(WertAusZiffern, DigitsAndSignsInTheirOrder) {
    struct Fall {
        const char* text;
        std::int64_t wert;
    };
    // A dot between digits is skipped, a sign after a digit ends the number ("5-3" is 5), and a
    // second sign before the first digit gives 0. Too many digits stop at INT64_MAX instead of
    // wrapping round.
    const Fall faelle[] = {
        {"1.234", 1234},
        {"12 DM", 12},
        {"-500", -500},
        {"5-3", 5},
        {"", 0},
        {"abc", 0},
        {"+7", 7},
        {"--5", 0},
        {"- ", 0},
        {"0012", 12},
        {"99999999999999999999999", INT64_MAX},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(quastor::WertAusZiffern(fall.text), fall.wert);
    }
}

TEST(LeseGanzzahl, LeadingBlanksSignDigits) {
    // Unlike a leading letter, leading blanks are passed over; the "x" then ends the number before
    // the 3.
    EXPECT_EQ(quastor::LeseGanzzahl("  -12x3"), -12);
    EXPECT_EQ(quastor::LeseGanzzahl("x12"), 0);
    EXPECT_EQ(quastor::LeseGanzzahl("158"), 158);
}

} // namespace
