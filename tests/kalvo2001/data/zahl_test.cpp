/*
 * Checks that a text is read as a whole number only if all of it fits the format and range, and
 * that outer blanks are stripped.
 */
#include "kalvo2001/data/zahl.h"

#include <gtest/gtest.h>

using kalvo::GanzeZahl;

TEST(GanzeZahl, ReadsSignAndDigitsOnlyWithinTheRange) {
    struct Fall {
        const char* text;
        std::optional<std::int64_t> wert;
    };
    // Without explicit bounds the 32-bit limits apply, though the result is 64-bit: 2147483647
    // passes, 2147483648 gives nullopt.
    const Fall faelle[] = {
        {"12", 12},
        {"-1", -1},
        {"+5", 5},
        {"007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1a", std::nullopt},
        {" 1", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(GanzeZahl(fall.text), fall.wert) << fall.text;
    }
    // The lower bound itself is accepted.
    EXPECT_EQ(GanzeZahl("-9999", -9999, 9999), -9999);
    EXPECT_EQ(GanzeZahl("10000", -9999, 9999), std::nullopt);
    EXPECT_EQ(kalvo::OhneBlanks("  a b  "), "a b");
    EXPECT_EQ(kalvo::OhneBlanks("   "), "");
}
