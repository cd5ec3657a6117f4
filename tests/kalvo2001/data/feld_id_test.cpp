/*
 * Checks that field ids convert by their first digit in both directions, and which form kinds are
 * the wife's.
 */
#include "kalvo2001/data/feld_id.h"

#include <gtest/gtest.h>

TEST(FeldId, PersonDigitConversionBothWays) {
    struct Fall {
        const char* intern;
        const char* extern_;
    };
    // Ids that begin with 1..4 inside become 5..8; others stay the same both ways.
    for (const Fall& f : {Fall{"5060030101", "1060030101"}, Fall{"8020010101", "4020010101"},
                          Fall{"6021230111", "2021230111"}}) {
        // The internal first digit is the external one plus 4: external 4020010101 is internal
        // 8020010101.
        EXPECT_EQ(kalvo::ErmittleExterneFeldId(f.intern), f.extern_);
        EXPECT_EQ(kalvo::ErmittleInterneFeldId(f.extern_), f.intern);
    }
    // A leading underscore, 9 or 0 and the empty id must pass through both functions unchanged.
    for (const char* gleich : {"_x00jump_tbsKINDER_S21", "_1010000501", "", "9010000101", "0010000101"}) {
        EXPECT_EQ(kalvo::ErmittleExterneFeldId(gleich), gleich);
        EXPECT_EQ(kalvo::ErmittleInterneFeldId(gleich), gleich);
    }
}

TEST(FeldId, WifesFormKinds) {
    for (int art = 0; art < 16; ++art) {
        EXPECT_EQ(kalvo::IstEhefrauFormular(art), art == 4 || art == 6 || art == 9 || art == 12) << art;
    }
}
