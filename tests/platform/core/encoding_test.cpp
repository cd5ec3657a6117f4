/*
 * Checks conversion between UTF-8 and Windows-1252 in both directions, and the helpers that
 * measure and cut UTF-8 text by characters.
 */
#include "platform/core/encoding.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Encoding, EveryWindows1252ByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    // Starts as the opposite of the expected result, so the check below passes only if the call
    // sets it.
    bool representable = false;
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all), &representable), all);
    EXPECT_TRUE(representable);
}

TEST(Encoding, ConvertsGermanTextAndTheEuroSign) {
    // The literal is split because a hex escape takes every hex digit after it: "\xDFe" would be
    // one escape.
    EXPECT_EQ(cp1252ToUtf8("Gr\xFC\xDF"
                           "e \x80"),
              "Grüße €");
    EXPECT_EQ(utf8ToCp1252("Straße Ä"), "Stra\xDF"
                                        "e \xC4");
}

TEST(Encoding, ReplacesWhatWindows1252CannotHold) {
    bool representable = true;
    EXPECT_EQ(utf8ToCp1252("a\xE2\x82\xBD"
                           "b",
                           &representable),
              "a?b"); // rouble sign
    EXPECT_FALSE(representable);
    // C3 opens a two-byte sequence that "y" cannot continue, so only C3 becomes "?".
    EXPECT_EQ(utf8ToCp1252("x\xC3"
                           "y"),
              "x?y"); // broken UTF-8
    EXPECT_FALSE(isCp1252Representable("日本"));
    EXPECT_TRUE(isCp1252Representable("Müller-Lüdenscheidt"));
}

TEST(Encoding, CountsAndCutsCharactersNotBytes) {
    EXPECT_EQ(utf8Length("Öl€"), 3u);
    EXPECT_EQ(utf8Left("Öl€x", 3), "Öl€");
    EXPECT_EQ(utf8Left("ÄÖÜ", 1), "Ä");
    EXPECT_EQ(utf8Left("ab", 5), "ab");
    EXPECT_EQ(utf8Left("", 2), "");
    EXPECT_EQ(utf8Offset("äb", 1), 2u);
}
