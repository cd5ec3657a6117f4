/*
 * Checks a byte-wise text scrambling that undoes itself when it is run again with the same
 * password. The first bytes are mixed with a repeating key made of the password followed by a
 * fixed key string. The bytes after them are merely complemented, so they come back under a
 * different password too.
 */
#include "platform/core/scrambling.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const std::string kPlain = "Kalventorianum 2001\n[Projekt]\nProjektname=/a/b.01\n";
}

TEST(Scrambling, EmptyPasswordGivesEmptyResult) {
    EXPECT_EQ(scramble(kPlain, ""), "");
}

TEST(Scrambling, KeyStringIsSevenLowercaseLetters) {
    const auto key = scramblingKeyString();
    ASSERT_EQ(key.size(), 7u);
    for (char c : key) {
        EXPECT_TRUE(c >= 'a' && c <= 'z');
    }
}

TEST(Scrambling, SameKeyRestoresTheTextAnotherKeyBreaksOnlyTheHeader) {
    const std::string scrambled = scramble(kPlain, "geheim1");
    ASSERT_EQ(scrambled.size(), kPlain.size());
    EXPECT_NE(scrambled, kPlain);
    EXPECT_EQ(scramble(scrambled, "geheim1"), kPlain);
    const std::string wrong = scramble(scrambled, "geheim2");
    // The passwords differ only in key byte 6, so only the 't' there is lost: 0x74 becomes 0xBA
    // under '1', then 0x77 ('w') under '2'.
    EXPECT_NE(wrong.substr(0, kKeyedLength), kPlain.substr(0, kKeyedLength));
    EXPECT_EQ(wrong.substr(kKeyedLength), kPlain.substr(kKeyedLength));
}

TEST(Scrambling, KeyedBytesFollowTheRule) {
    // key "abcdef" + key string; byte 0 of "Kal..." is 'K' (0x4B), key byte 'a' (0x61).
    const std::string out = scramble("Kab", "abcdef");
    // 0x9E ^ 0x4B = 0xD5; the cast drops the high bits that ~ sets in the unsigned int.
    EXPECT_EQ(static_cast<unsigned char>(out[0]), static_cast<unsigned char>(~0x61u ^ 0x4Bu));
    EXPECT_EQ(out[1], static_cast<char>(static_cast<unsigned char>(~'b') ^ 'a'));
    // A byte equal to its key byte stays as it is.
    EXPECT_EQ(scramble("abc", "abcdef"), "abc");
    // The key repeats after password and key string.
    const std::string key = std::string("abcdef") + std::string(scramblingKeyString());
    // Six password letters and seven key string letters make 13, so index 13 is the first to wrap,
    // back to 'a'.
    const std::string at13(14, 'x');
    const auto k = static_cast<unsigned char>(key[13 % key.size()]);
    EXPECT_EQ(static_cast<unsigned char>(scramble(at13, "abcdef")[13]),
              static_cast<unsigned char>('x') == k ? k : static_cast<unsigned char>(~k ^ 'x'));
}

TEST(Scrambling, ShortAndEmptyTextsKeepTheirLength) {
    EXPECT_EQ(scramble("", "pw1234"), "");
    const std::string shortText = "Kalvo";
    EXPECT_EQ(scramble(shortText, "pw1234").size(), shortText.size());
    EXPECT_EQ(scramble(scramble(shortText, "pw1234"), "pw1234"), shortText);
}

TEST(Scrambling, BytesAfterTheHeaderAreComplemented) {
    const std::string text = std::string(19, 'K') + "\n\xFF\xE5\xF2";
    const std::string out = scramble(text, "pw1234");
    // The explicit length is needed because the expected bytes contain a zero, where a plain C
    // string would end.
    EXPECT_EQ(out.substr(19), std::string("\xF5\x00\x1A\x0D", 4));
    EXPECT_EQ(scramble(out, "pw1234"), text);
}
