/*
 * Pins the fixed table of form kinds: each kind's name, last exemplar and last page, the lookup
 * from name back to index, and the range check. The first test walks the table by index, so the
 * order of its rows is under test too. The others try names and numbers without an entry.
 */
#include "kalvo2001/data/define.h"

#include <gtest/gtest.h>

using kalvo::Define;

TEST(Define, HoldsTheSixteenFormKinds) {
    struct Zeile {
        const char* name;
        int letztesExemplar;
        int letzteSeite;
    };
    // Both numbers are last values counted from zero: Anlage Kinder with 2 and 25 takes exemplars
    // 0 to 2 and pages 0 to 25.
    const Zeile erwartet[] = {
        {"Mantelbogen", 0, 3},
        {"Anlage Kinder", 2, 25},
        {"Anlage GSE", 0, 1},
        {"Anlage N (Stpfl./Ehemann)", 0, 1},
        {"Anlage N (Ehefrau)", 0, 1},
        {"Anlage VL (Stpfl./Ehemann)", 0, 0},
        {"Anlage VL (Ehefrau)", 0, 0},
        {"Anlage KAP", 0, 1},
        {"Anlage AUS (Stpfl./Ehemann)", 0, 1},
        {"Anlage AUS (Ehefrau)", 0, 1},
        {"Anlage V", 24, 1},
        {"Anlage SO (Stpfl./Ehemann)", 0, 1},
        {"Anlage SO (Ehefrau)", 0, 1},
        {"Anlage FW", 8, 1},
        {"Anlage VA", 0, 1},
        {"Anlage St", 0, 1},
    };
    static_assert(std::size(erwartet) == kalvo::kAnzahlFormulare);
    const Define define;
    for (int i = 0; i < kalvo::kAnzahlFormulare; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(define.GetName(i), erwartet[i].name);
        EXPECT_EQ(define.GetLetztesExemplar(i), erwartet[i].letztesExemplar);
        EXPECT_EQ(define.GetLetzteSeite(i), erwartet[i].letzteSeite);
        EXPECT_EQ(define.GetIndex(erwartet[i].name), i);
    }
}

TEST(Define, GetIndexComparesWholeNamesCaseSensitively) {
    const Define define;
    EXPECT_EQ(define.GetIndex("ESt 1 A"), -1);
    EXPECT_EQ(define.GetIndex("anlage v"), -1);
    EXPECT_EQ(define.GetIndex("Anlage V "), -1);
    EXPECT_EQ(define.GetIndex(""), -1);
}

TEST(Define, KindsOutsideTheTableHaveNoValues) {
    const Define define;
    EXPECT_EQ(define.GetName(16), "");
    EXPECT_EQ(define.GetLetztesExemplar(-1), -1);
    EXPECT_FALSE(define.IstGueltig(16, 0, 0));
    // One past the last value fails, here exemplar 25 of Anlage V, while 2 and 25 below are still
    // inside.
    EXPECT_FALSE(define.IstGueltig(kalvo::kAnlageV, 25, 0));
    EXPECT_FALSE(define.IstGueltig(kalvo::kAnlageVL, 0, 1));
    EXPECT_TRUE(define.IstGueltig(kalvo::kAnlageKinder, 2, 25));
}
