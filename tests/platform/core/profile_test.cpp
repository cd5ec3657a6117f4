/*
 * Runs the reading and writing of INI settings against real files in a temporary folder. The reads
 * look up a section and key and fall back to the caller's default; the writes change one key and
 * are checked by the file's exact bytes, by reading the value back, or both. The later tests cover
 * input that could damage a settings file: line breaks in names and values, paths that are no
 * regular file, and files that cannot be read whole or written.
 */
#include "platform/core/file_read.h"
#include "platform/core/profile.h"

#include "tests/support/hostile_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
using testing_support::readBytes;
using testing_support::TempDir;

TEST(Profile, MissingFileSectionOrKeyGivesTheDefault) {
    TempDir dir;
    const auto file = dir.write("a.ini", "[Optionen]\nStartdialog=1\n");
    EXPECT_EQ(getPrivateProfileString("Optionen", "x", "def", 100, dir.file("missing.ini")), "def");
    EXPECT_EQ(getPrivateProfileString("Andere", "Startdialog", "def", 100, file), "def");
    EXPECT_EQ(getPrivateProfileInt("Optionen", "PixelPerCM", 38, file), 38);
    EXPECT_EQ(getPrivateProfileInt("Optionen", "Startdialog", 7, file), 1);
}

TEST(Profile, SectionsAndKeysAreCaseInsensitive) {
    TempDir dir;
    const auto file = dir.write("a.ini", "[Arbeit Verzeichnis]\r\nVerzeichnis = /home/ö \r\n[Optionen]\r\n"
                                         "Eingabe-Überwachen=1\r\n");
    EXPECT_EQ(getPrivateProfileString("arbeit verzeichnis", "VERZEICHNIS", "", 260, file), "/home/ö");
    EXPECT_EQ(getPrivateProfileInt("OPTIONEN", "eingabe-überwachen", 0, file), 1);
}

TEST(Profile, ResultIsCutToTheBufferInCharacters) {
    TempDir dir;
    const auto file = dir.write("a.ini", "[S]\nk=ÄÖÜäöü\n");
    // The size counts characters and includes one for the terminator, as in a C buffer: 4 leaves
    // room for three umlauts, which are six bytes. The default is cut in the same way, so "abcdef"
    // with size 3 gives "ab".
    EXPECT_EQ(getPrivateProfileString("S", "k", "", 4, file), "ÄÖÜ");
    EXPECT_EQ(getPrivateProfileString("S", "missing", "abcdef", 3, file), "ab");
}

TEST(Profile, IntegersParseLeadingDigits) {
    TempDir dir;
    const auto file = dir.write("a.ini", "[S]\na=-12\nb=42px\nc=abc\nd=99999999999\n");
    EXPECT_EQ(getPrivateProfileInt("S", "a", 5, file), -12);
    EXPECT_EQ(getPrivateProfileInt("S", "b", 5, file), 42);
    // The key exists, so text without leading digits counts as 0 and not as the default 5. Only a
    // missing key gives the default.
    EXPECT_EQ(getPrivateProfileInt("S", "c", 5, file), 0);
    // A number too large for an int is held at the largest int instead of wrapping round.
    EXPECT_EQ(getPrivateProfileInt("S", "d", 5, file), 2147483647);
}

TEST(Profile, WritingCreatesReplacesAndKeepsTheRest) {
    TempDir dir;
    const auto file = dir.file("Quastor2000.ini");
    ASSERT_TRUE(writePrivateProfileString("Optionen", "Startdialog", "1", file));
    ASSERT_TRUE(writePrivateProfileString("Arbeit Verzeichnis", "Verzeichnis", "/tmp/x", file));
    // Finds the existing line in spite of the different case and replaces it, taking over the
    // spelling of this call. The next write adds its key at the end of its own section, not at the
    // end of the file.
    ASSERT_TRUE(writePrivateProfileString("optionen", "startdialog", "0", file));
    ASSERT_TRUE(writePrivateProfileString("Optionen", "PixelPerCM", "38", file));
    EXPECT_EQ(readBytes(file),
              "[Optionen]\nstartdialog=0\nPixelPerCM=38\n[Arbeit Verzeichnis]\nVerzeichnis=/tmp/x\n");
    EXPECT_EQ(getPrivateProfileInt("Optionen", "Startdialog", 9, file), 0);
}

// What the writer wrote reads back as it was: whole, with the blanks and quotes at its ends.
TEST(Profile, AWrittenValueReadsBackAsItWasWritten) {
    TempDir dir;
    const auto file = dir.file("a.ini");
    const std::string lang = "/" + std::string(300, 'x') + "/ÄÖÜ" + std::string(3000, 'y');
    // Reading trims blanks around a value and takes off one pair of enclosing quotes, so values
    // that begin or end with either are the ones that could come back changed.
    for (const std::string& wert :
         {lang, std::string(" /a b "), std::string("\t/a"), std::string("/a\t"), std::string("\"/a\""),
          std::string("\"\""), std::string("\""), std::string("/a\"b\""), std::string(" "), std::string()}) {
        ASSERT_TRUE(writePrivateProfileString("S", "k", wert, file));
        // This overload takes no size, so the value of more than 3000 characters must come back
        // uncut. The default "fehlt" tells a stored empty value from a missing key.
        EXPECT_EQ(getPrivateProfileString("S", "k", "fehlt", file), wert) << readBytes(file);
    }
    // A value the user put in quotes by hand is read without them.
    dir.write("b.ini", "[S]\nk = \" mit Blanks \" \n");
    EXPECT_EQ(getPrivateProfileString("S", "k", "", dir.file("b.ini")), " mit Blanks ");
}

TEST(Profile, WritingIntoAMissingFolderFails) {
    TempDir dir;
    EXPECT_FALSE(writePrivateProfileString("S", "k", "v", dir.file("no/such/a.ini")));
}

TEST(Profile, ALineBreakInAValueNeverWritesALineOfItsOwn) {
    TempDir dir;
    const auto file = dir.write("a.ini", "[Optionen]\nStartdialog=0\n");
    ASSERT_TRUE(writePrivateProfileString("Arbeit Verzeichnis", "Verzeichnis",
                                          "/home/a\n[Optionen]\r\nStartdialog=1\rX", file));
    // Each CR and each LF becomes one underscore, so "\r\n" leaves two. Without this the value
    // would open a second "[Optionen]" section with its own Startdialog.
    EXPECT_EQ(
        readBytes(file),
        "[Optionen]\nStartdialog=0\n[Arbeit Verzeichnis]\nVerzeichnis=/home/a_[Optionen]__Startdialog=1_X\n");
    EXPECT_EQ(getPrivateProfileInt("Optionen", "Startdialog", 7, file), 0);
    // Section and key names get the same replacement, and the entry is then found under the
    // replaced names.
    ASSERT_TRUE(writePrivateProfileString("Neu\n[Optionen]", "k\nStartdialog", "1", file));
    EXPECT_EQ(getPrivateProfileInt("Optionen", "Startdialog", 7, file), 0);
    EXPECT_EQ(getPrivateProfileString("Neu_[Optionen]", "k_Startdialog", "", 100, file), "1");
}

TEST(Profile, ASettingsFileThatIsNoRegularFileGivesTheDefaults) {
    TempDir dir;
    // Set up before the first read, because opening something like a pipe can block without end.
    const testing_support::Watchdog watchdog(20);
    for (const auto& hostile : testing_support::hostilePaths(dir)) {
        EXPECT_EQ(getPrivateProfileString("Optionen", "k", "def", 100, hostile.path), "def") << hostile.what;
        EXPECT_EQ(getPrivateProfileInt("Optionen", "k", 7, hostile.path), 7) << hostile.what;
    }
}

TEST(Profile, WritingAKeyNeverReplacesAFileThatCannotBeReadOrWritten) {
    using std::filesystem::perms;
    struct Case {
        const char* what;
        std::uintmax_t size; // the file is extended to this size when it is larger than its text
        perms mode;
        bool alsoForRoot;
    };
    const std::string text = "[Optionen]\nStartdialog=1\n[Eigene]\nNotiz=bleibt\n";
    const Case cases[] = {
        {"above the reading limit", kMaxReadBytes + 1, perms::owner_read | perms::owner_write, true},
        {"read-only", 0, perms::owner_read | perms::group_read | perms::others_read, true},
        {"no read permission", 0, perms::owner_write, false}, // root may read it, so nothing is lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.alsoForRoot && testing_support::runningAsRoot()) {
            continue;
        }
        TempDir dir;
        const auto file = dir.write("Quastor2000.ini", text);
        if (c.size > 0) {
            std::filesystem::resize_file(file, c.size);
        }
        // Set after the resize, which needs write permission on the file.
        std::filesystem::permissions(file, c.mode);
        const std::uintmax_t size = std::filesystem::file_size(file);
        EXPECT_FALSE(writePrivateProfileString("Optionen", "Startdialog", "0", file));
        EXPECT_EQ(std::filesystem::file_size(file), size);
        EXPECT_EQ(std::filesystem::status(file).permissions(), c.mode);
        // Makes the file without read permission readable again for the comparison. It must follow
        // the check of the mode, which it overwrites.
        std::filesystem::permissions(file, perms::owner_read);
        std::ifstream in(file, std::ios::binary);
        // Reads only as many bytes as the original text has, since the extended file is larger
        // than the reading limit.
        std::string start(text.size(), '\0');
        in.read(start.data(), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, text);
    }
}
