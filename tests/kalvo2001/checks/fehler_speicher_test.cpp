/*
 * Pins how a field id becomes a component name: one underscore in front, two for 1010040201 and
 * 1010100201, a second for an already prefixed id.
 */
#include "kalvo2001/checks/fehler_anzeige.h"

#include <gtest/gtest.h>

using namespace kalvo;

namespace {

TEST(FehlerSpeicher, KomponentenNamen) {
    EXPECT_EQ(FehlerSpeicher::KomponentenName("1020000201"), "_1020000201");
    EXPECT_EQ(FehlerSpeicher::KomponentenName("1010040201"), "__1010040201");
    EXPECT_EQ(FehlerSpeicher::KomponentenName("1010100201"), "__1010100201");
    EXPECT_EQ(FehlerSpeicher::KomponentenName("_1010000501"), "__1010000501");
}

} // namespace
