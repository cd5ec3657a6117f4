// Project files on disk: the golden file, round trips, protection, failing saves, hostile files.
// Files are read as Open reads them (`testing_support::KalvoLaden`).
#include "kalvo2001/data/open_save.h"

#include "platform/core/encoding.h"
#include "platform/core/file_read.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/hostile_files.h"
#include "tests/support/kalvo_lesen.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

using namespace kalvo;
using platform::ProjectFileClass;
using platform::ProjectFileKind;
using platform::ProjectFileProgram;
using testing_support::KalvoLaden;
using testing_support::readBytes;
using testing_support::TempDir;

namespace {

// What a file is, as Open asks before it reads it.
ProjectFileClass Art(const std::filesystem::path& pfad) {
    return platform::classifyProjectFile(platform::readWholeFileWithStamp(pfad));
}

using Inhalte = std::map<std::tuple<int, int, int, std::string>, std::string>;

// Every non-empty content of a project, keyed by page and id.
Inhalte NichtLeereInhalte(const Projekt& projekt) {
    Inhalte inhalte;
    for (const auto& seite : projekt.Seiten()) {
        for (const Feld& feld : seite->Felder()) {
            // Empty fields are skipped, so a page that was created but never filled does not show
            // in a comparison of two such maps.
            if (!feld.GetInhalt().empty()) {
                inhalte[{seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite(), feld.GetId()}] =
                    feld.GetInhalt();
            }
        }
    }
    return inhalte;
}

// The golden file with the path it was saved to in its "Projektname=" line (Windows-1252).
std::string Golden(const std::filesystem::path& pfad) {
    std::string text = readBytes(std::filesystem::path(FIXTURES_DIR) / "golden.01");
    const std::string platzhalter = "@PFAD@";
    // The placeholder must occur in the fixture: if find returned npos, replace would throw
    // std::out_of_range. The path is converted because the result is compared with file bytes,
    // where an ä takes one byte and not the two of UTF-8.
    text.replace(text.find(platzhalter), platzhalter.size(), platform::utf8ToCp1252(pfad.string()));
    return text;
}

// Lists a folder so that a test can show that a save left nothing behind but the project file. The
// names are sorted because directory_iterator promises no order.
std::vector<std::string> DateienIn(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Gives each test its own folder, window, project and OpenSave. The order of the members matters:
// projekt is built from define and fenster, and openSave from projekt, so each has to stand below
// what it uses. Tests choose between plain and protected files by setting fenster.passwort before
// they save or load.
class OpenSaveTest : public ::testing::Test {
protected:
    // The project the golden file holds, built the way the program builds it.
    void BaueGoldenesProjekt() {
        projekt.SetFeldInhalt(0, 0, 0, "1010000401", "Müller");
        projekt.SetFeldInhalt(0, 0, 0, "1010000501", "Hans");
        projekt.SetFeldInhalt(0, 0, 0, "_1010040201", "ev.");
        projekt.SetFeldInhalt(0, 0, 1, "1010200111", "1234");
        projekt.SetFeldInhalt(0, 0, 1, "1010200112", "50");
        // This page gets no content. NichtLeereInhalte passes over it, so a round trip compared
        // through that map cannot notice its loss; only the byte comparison with the golden file
        // can.
        projekt.FormularSeiteVorhandenUndErzeugen(0, 0, 2);
        projekt.SetFeldInhalt(kAnlageKinder, 0, 0, "1050100101", "Anna");
        projekt.SetFeldInhalt(kAnlageKinder, 0, 0, "_x00jump_tbsKINDER_S21", "<Inhalt>");
        projekt.SetFeldInhalt(kAnlageNEhefrau, 0, 0, "5020050111", "30000");
        projekt.SetFeldInhalt(kAnlageNEhefrau, 0, 0, "5020050112", "00");
        projekt.SetFeldInhalt(kAnlageV, 0, 0, "_xV_Name___N", "Müller"); // header only: not written
        projekt.FormularSeiteVorhandenUndErzeugen(kAnlageV, 1, 0);
        projekt.SetFeldInhalt(kAnlageV, 1, 1, "1070400101", "X");
    }

    // Loads a file into a second project with its own window, so that nothing held by the
    // fixture's project can slip into the result. A non-empty password also tells KalvoLaden to
    // treat the file as protected. Use it only for files that should load whole and without a
    // message, since it expects both.
    Inhalte GeladenAus(const std::filesystem::path& pfad, const std::string& passwort) {
        testing_support::FakeHauptfenster andererFenster;
        andererFenster.passwort = passwort;
        Projekt geladen(define, andererFenster);
        OpenSave leser(geladen);
        const auto text = KalvoLaden(leser, pfad, !passwort.empty());
        EXPECT_TRUE(text && !text->unvollstaendig);
        EXPECT_TRUE(andererFenster.dienste.messages.empty());
        return NichtLeereInhalte(geladen);
    }

    TempDir ordner;
    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt{define, fenster};
    OpenSave openSave{projekt};
};

} // namespace

TEST_F(OpenSaveTest, PlainFileEqualsTheGoldenFile) {
    BaueGoldenesProjekt();
    // The ä in the name makes the path inside the file part of the test: it has to be written as
    // the single Windows-1252 byte 0xE4.
    const auto pfad = ordner.file("Erklärung.01");
    ASSERT_TRUE(openSave.Speichern(pfad));
    EXPECT_EQ(readBytes(pfad), Golden(pfad));
}

TEST_F(OpenSaveTest, GoldenFileLoadsIntoTheProject) {
    BaueGoldenesProjekt();
    // The path inside the file says /p/golden.01 although the file lies in the test folder.
    // Loading must not depend on the two being equal.
    const auto pfad = ordner.write("golden.01", Golden("/p/golden.01"));
    ASSERT_EQ(Art(pfad), (ProjectFileClass{ProjectFileKind::Plain, ProjectFileProgram::Kalvo2001}));
    Inhalte erwartet = NichtLeereInhalte(projekt);
    // Saving leaves this entry out, so it exists in the built project but cannot come back from
    // the file. The maps would differ by it alone.
    erwartet.erase({kAnlageV, 0, 0, "_xV_Name___N"});
    EXPECT_EQ(GeladenAus(pfad, ""), erwartet);
    // The file holds the ü as the single byte 0xFC, and the project has to hand it back as UTF-8.
    EXPECT_EQ(GeladenAus(pfad, "").at({0, 0, 0, "1010000401"}), "Müller");
}

TEST_F(OpenSaveTest, RoundTripPlainAndProtected) {
    BaueGoldenesProjekt();
    for (int e = 0; e < 3; ++e) {
        // Exemplars 0, 1 and 2 land on pages 0, 1 and 0, so mixing up exemplar and page on the way
        // through the file would change the keys.
        projekt.SetFeldInhalt(kAnlageFW, e, e % 2, "1040100101", "FW " + std::to_string(e));
    }
    projekt.SetFeldInhalt(kAnlageSOEhefrau, 0, 1, "7030400111", "-12");
    // The first three characters scramble to the bytes 0x00, 0x1A and 0x0D, which a reader working
    // in text mode could cut off or change. The euro sign is in Windows-1252 but not in Latin-1.
    projekt.SetFeldInhalt(kAnlageVLEhefrau, 0, 0, "8020100101", "ÿåò€ und ein langer Text");
    Inhalte erwartet = NichtLeereInhalte(projekt);
    erwartet.erase({kAnlageV, 0, 0, "_xV_Name___N"});

    // All passes save to the same name, so the first one creates the file and the later ones
    // replace it, a plain file by a protected one included. The last password has 15 characters
    // but 16 bytes in UTF-8, because of the ß.
    for (const std::string passwort : {"", "geheim", "Paßwort15Zeich!"}) {
        SCOPED_TRACE(passwort);
        fenster.passwort = passwort;
        const auto pfad = ordner.file("runde.01");
        ASSERT_TRUE(openSave.Speichern(pfad));
        EXPECT_EQ(Art(pfad),
                  (ProjectFileClass{passwort.empty() ? ProjectFileKind::Plain : ProjectFileKind::Protected,
                                    ProjectFileProgram::Kalvo2001}));
        // A program is reported only for the protected file opened with its password; for the
        // plain file, with no password set, the answer is nullopt.
        EXPECT_EQ(openSave.ProgrammMitPasswort(readBytes(pfad)),
                  passwort.empty() ? std::nullopt : std::optional(ProjectFileProgram::Kalvo2001));
        EXPECT_EQ(GeladenAus(pfad, passwort), erwartet);
        EXPECT_EQ(DateienIn(ordner.path()), std::vector<std::string>{"runde.01"});
    }
}

TEST_F(OpenSaveTest, ProtectedFileIsTheScrambledPlainTextWithLineFeeds) {
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "ÿåò");
    fenster.passwort = "geheim";
    const auto pfad = ordner.file("a.01");
    ASSERT_TRUE(openSave.Speichern(pfad));
    const std::string gespeichert = readBytes(pfad);
    // ProjektText returns UTF-8 with bare line feeds, while scrambling works on the Windows-1252
    // bytes, so the conversion has to come first. The header "Kalventorianum 2001" is 14 + 1 + 4 =
    // 19 bytes long, which makes index 19 the line feed after it.
    const std::string klar = platform::utf8ToCp1252(openSave.ProjektText(pfad));
    EXPECT_EQ(gespeichert, platform::scramble(klar, "geheim"));
    // After the header every byte is complemented: the line feed is 0xF5, "ÿåò" are 0x00 0x1A 0x0D.
    EXPECT_EQ(static_cast<unsigned char>(gespeichert[19]), 0xF5);
    // Scrambling keeps every byte at its place, so an offset found in the plain text can be used
    // in the scrambled file.
    const auto stelle = klar.find("\xFF\xE5\xF2");
    ASSERT_NE(stelle, std::string::npos);
    // The explicit length is needed because the expected bytes begin with NUL: built from the
    // literal alone, the string would be empty.
    EXPECT_EQ(gespeichert.substr(stelle, 3), std::string("\x00\x1A\x0D", 3));
    EXPECT_EQ(gespeichert.find("Kalventorianum"), std::string::npos);
}

TEST_F(OpenSaveTest, WrongPasswordShowsThroughTheHeaderAndLoadsNothing) {
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "Meier");
    fenster.passwort = "richtig";
    const auto pfad = ordner.file("a.01");
    ASSERT_TRUE(openSave.Speichern(pfad));

    testing_support::FakeHauptfenster andererFenster;
    Projekt anderes(define, andererFenster);
    // This project starts with a value of its own. A failed load that cleared the project or
    // filled part of it would show in the comparison at the end.
    anderes.SetFeldInhalt(0, 0, 0, "1010000401", "bleibt");
    OpenSave leser(anderes);
    EXPECT_EQ(leser.ProgrammMitPasswort(readBytes(pfad)), std::nullopt); // no password set
    EXPECT_FALSE(KalvoLaden(leser, pfad, true));
    andererFenster.passwort = "falsch";
    EXPECT_EQ(leser.ProgrammMitPasswort(readBytes(pfad)), std::nullopt);
    EXPECT_FALSE(KalvoLaden(leser, pfad, true));
    // Read as a plain file, the scrambled bytes show no header, so this way in has to fail as
    // well.
    EXPECT_FALSE(KalvoLaden(leser, pfad, false));
    EXPECT_EQ(NichtLeereInhalte(anderes), (Inhalte{{{0, 0, 0, "1010000401"}, "bleibt"}}));
    EXPECT_EQ(DateienIn(ordner.path()), std::vector<std::string>{"a.01"});
}

TEST_F(OpenSaveTest, FailedSaveReportsAndKeepsThePreviousFile) {
    const auto pfad = ordner.write("a.01", "vorher");
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "neu");
    for (const std::string passwort : {"", "geheim"}) {
        fenster.passwort = passwort;
        // Each step of writing fails once, for a plain and for a protected file. The old content
        // has to survive even a failure in Rename, so the new bytes must not touch a.01 before
        // that step, and whatever was written elsewhere has to be removed again.
        for (const auto schritt : {platform::WriteStep::Open, platform::WriteStep::Write,
                                   platform::WriteStep::Flush, platform::WriteStep::Rename}) {
            platform::InjectedWriteFailure fehler(schritt);
            EXPECT_FALSE(openSave.Speichern(pfad));
            EXPECT_FALSE(openSave.LetzterFehler().empty());
            EXPECT_EQ(readBytes(pfad), "vorher");
            EXPECT_EQ(DateienIn(ordner.path()), std::vector<std::string>{"a.01"});
        }
    }
    // None of the eight failed attempts, two passwords times four steps, may mark the project as
    // saved.
    EXPECT_FALSE(projekt.GetGespeichert());
    // Here nothing is injected: the folder does not exist, and saving reports that instead of
    // creating it.
    EXPECT_FALSE(openSave.Speichern(ordner.file("fehlt/a.01")));
}

// A saved project file, plain or protected, keeps the mode of the file it replaces (a shared one
// stays readable for the group); a new one is owner-only.
TEST_F(OpenSaveTest, SavingKeepsTheModeOfTheFileItReplaces) {
    using std::filesystem::perms;
    // This is mode 0660. It differs from the 0600 expected of a new file, so a save that fell back
    // to the default would be noticed.
    const auto geteilt = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write;
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "neu");
    for (const std::string passwort : {"", "geheim"}) {
        fenster.passwort = passwort;
        // The password is part of the name, so that the second pass also meets a file that does
        // not exist yet: neu.01 first, then neugeheim.01.
        const auto neu = ordner.file("neu" + passwort + ".01");
        ASSERT_TRUE(openSave.Speichern(neu));
        EXPECT_EQ(std::filesystem::status(neu).permissions(), perms::owner_read | perms::owner_write);
        // The old content is put back in each pass. Only then does the inequality below prove that
        // the file was replaced; without it, the mode check would also pass on a file nobody
        // touched.
        const auto pfad = ordner.write("a.01", "vorher");
        std::filesystem::permissions(pfad, geteilt);
        ASSERT_TRUE(openSave.Speichern(pfad));
        EXPECT_NE(readBytes(pfad), "vorher");
        EXPECT_EQ(std::filesystem::status(pfad).permissions(), geteilt);
    }
}

// What Open makes of a plain file: it refuses what is no plain project file of this program, or
// what fails the test of its project block; it opens the rest, as whole or not.
TEST_F(OpenSaveTest, ProjectFileTest) {
    // Abgelehnt means that no text came back, Ganz that it did, and NichtGanz that it came back
    // but is marked unvollstaendig.
    enum Ergebnis { Abgelehnt, Ganz, NichtGanz };
    struct Fall {
        const char* name;
        std::string text;
        Ergebnis erwartet;
    };
    const std::string gut =
        "Kalventorianum 2001\r\n[Projekt]\r\n[Optionen]\r\n[Ende Optionen]\r\n[Ende Projekt]\r\n";
    // In the case "header with more after it" the good text follows with its own header, so a line
    // between the first one and [Projekt] is accepted too. The binary case passes its length, 6,
    // because its text begins with a NUL byte.
    const Fall faelle[] = {
        {"minimal", gut, Ganz},
        {"bare line feeds", "Kalventorianum 2001\n[Projekt]\n[Optionen]\n[Ende Optionen]\n[Ende Projekt]",
         Ganz},
        {"no options end", "Kalventorianum 2001\n[Projekt]\n[Optionen]\n[Ende Projekt]\n", Abgelehnt},
        {"wrong order", "Kalventorianum 2001\n[Optionen]\n[Projekt]\n[Ende Optionen]\n[Ende Projekt]\n",
         Abgelehnt},
        {"previous year", "Kalventorianum 2000\n[Projekt]\n[Optionen]\n[Ende Optionen]\n[Ende Projekt]\n",
         Abgelehnt},
        {"header with more after it", "Kalventorianum 2001 x\n" + gut, Ganz},
        {"a section after the end line", gut + "[Vordruck]\r\nName=Mantelbogen\r\n[Ende Vordruck]\r\n",
         NichtGanz},
        {"the end line in the middle of a cut file", gut + "[Vordruck]\r\nName=Mant", NichtGanz},
        {"two whole files joined", gut + gut, NichtGanz},
        {"empty lines after the end line", gut + "\r\n\n", Ganz},
        {"header only", "Kalventorianum 2001", Abgelehnt},
        {"empty", "", Abgelehnt},
        {"binary", std::string("\0\xFF\xFE\r\n\n", 6), Abgelehnt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto pfad = ordner.write("t.01", fall.text);
        projekt.Neu();
        // The file is classified first and read only if it is a plain file of this program.
        // Abgelehnt can therefore come from either stage: from the classification, or from the
        // test of the project block in KalvoLaden.
        const bool klartext =
            Art(pfad) == ProjectFileClass{ProjectFileKind::Plain, ProjectFileProgram::Kalvo2001};
        const auto text = klartext ? KalvoLaden(openSave, pfad, false) : std::nullopt;
        EXPECT_EQ(!text ? Abgelehnt : text->unvollstaendig ? NichtGanz : Ganz, fall.erwartet);
    }
    EXPECT_EQ(Art(ordner.file("fehlt.01")).kind, ProjectFileKind::Unreadable);
    EXPECT_FALSE(KalvoLaden(openSave, ordner.file("fehlt.01"), false));
}

TEST_F(OpenSaveTest, FileThatFailsTheTestLeavesTheProjectUntouched) {
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "bleibt");
    const Inhalte vorher = NichtLeereInhalte(projekt);
    // The header is right but there is no [Projekt] block. A reader that emptied the project
    // before testing the text would lose the value set above.
    EXPECT_FALSE(KalvoLaden(
        openSave, ordner.write("kaputt.01", "Kalventorianum 2001\n[Vordruck]\nName=Mantelbogen\n"), false));
    EXPECT_FALSE(KalvoLaden(openSave, ordner.file("fehlt.01"), false));
    EXPECT_EQ(NichtLeereInhalte(projekt), vorher);
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

// A file is whole when nothing but line ends follows its first end line, and the reader reads
// nothing after that line: a section behind it does not take its values over those of the same
// exemplar, also when another end line follows it or a whole file was joined to it; a cut file with
// an end line in its middle is read as the file it is. None of them is whole.
TEST_F(OpenSaveTest, TheReaderStopsAtTheEndLineAndOnlyAFileWithNothingAfterItIsWhole) {
    const std::string gut = Golden("/a/golden.01");
    const std::size_t ende = gut.find("[Ende Projekt]\r\n");
    ASSERT_NE(ende, std::string::npos);
    // The untouched golden file is loaded first, and its contents are the reference that every
    // damaged variant below has to reproduce.
    const auto ganzerText = KalvoLaden(openSave, ordner.write("ganz.01", gut), false);
    ASSERT_TRUE(ganzerText);
    EXPECT_FALSE(ganzerText->unvollstaendig);
    const Inhalte ganz = NichtLeereInhalte(projekt);
    ASSERT_EQ(ganz.at({kMantelbogen, 0, 0, "1010000401"}), "Müller");
    // The trailing section changes a field that the golden file already holds and brings in
    // another one, so both an overwritten and an added value would show in the map.
    const std::string dahinter =
        "[Vordruck]\r\nName=Mantelbogen\r\nFach=0\r\n_Seite=0\r\n1010000401 Fremd\r\n"
        "1010000601 dazu\r\n[Ende Vordruck]\r\n";
    std::string anderes = Golden("/a/anderes.01");
    // Without another name in the second file, reading on into it would give the same contents and
    // go unnoticed. The replacement has 6 bytes like the original, where the ü is one byte.
    anderes.replace(anderes.find("M\xFCller"), 6, "Fremde");
    // The cut in the last case takes off 20 bytes: the 17 of "[Ende Vordruck]" with its line end,
    // and "u" with the line end before that. The file then breaks off inside a field line, at
    // "1010000601 daz".
    const struct {
        const char* name;
        std::string text;
        bool hinterEndzeile; // else cut off before its end line
    } faelle[] = {
        {"a section after the end line", gut + dahinter, true},
        {"a section after the end line, and another end line", gut + dahinter + "[Ende Projekt]\r\n", true},
        {"two whole files joined", gut + anderes, true},
        {"the end line in the middle of a cut file", gut + dahinter.substr(0, dahinter.size() - 20), true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Neu comes before each load so that no case can lean on what the previous one left in the
        // project.
        projekt.Neu();
        const auto text = KalvoLaden(openSave, ordner.write("t.01", fall.text), false);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->unvollstaendig);
        EXPECT_EQ(text->hinterEndzeile, fall.hinterEndzeile);
        EXPECT_EQ(NichtLeereInhalte(projekt), ganz);
    }
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(OpenSaveTest, LargeFileLoadsWithoutTrouble) {
    std::string text = "Kalventorianum 2001\r\n[Projekt]\r\n[Optionen]\r\n[Ende Optionen]\r\n"
                       "[Vordruck]\r\nName=Anlage V\r\nFach=0\r\n_Seite=0\r\n";
    // Every field has an id of its own. A line has at most 10 + 8 + 6 + 2 = 26 bytes, so ten
    // million bytes hold about 384,000 fields or more, well above the 300,000 asked for below.
    for (int i = 0; text.size() < 10'000'000; ++i) {
        text += std::to_string(1000000000 + i) + " Inhalt " + std::to_string(i) + "\r\n";
    }
    text += "[Ende Vordruck]\r\n[Ende Projekt]\r\n";
    const auto pfad = ordner.write("gross.01", text);
    ASSERT_EQ(Art(pfad), (ProjectFileClass{ProjectFileKind::Plain, ProjectFileProgram::Kalvo2001}));
    const auto gelesen = KalvoLaden(openSave, pfad, false);
    ASSERT_TRUE(gelesen);
    EXPECT_FALSE(gelesen->unvollstaendig);
    // The line reads "1000000007 Inhalt 7": the first space ends the id, and the second belongs to
    // the content.
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageV, 0, 0, "1000000007"), "Inhalt 7");
    EXPECT_GT(projekt.Seiten().back()->Felder().size(), 300'000u);
}

// A damaged file of a thousand bad sections: every good section before, between and after them
// arrives, and so does the field after a line with a malformed id. One open shows the bad-line
// message once, for the first bad line; the next open of the file shows it again.
TEST_F(OpenSaveTest, AFileOfManyBadSectionsShowsTheBadLineMessageOncePerOpen) {
    const std::string schlechteAbschnitte[] = {
        "Name=Anlage XY\nFach=0\n_Seite=0\n1030100101 weg\n",     // no such form
        "Name=Anlage Kinder\nFach=3\n_Seite=0\n1050100101 weg\n", // exemplar too high
        "Name=Anlage KAP\nFach=0\n_Seite=7\n1030100101 weg\n",    // page too high
        "Name=Anlage KAP\nFach=0\n_Seite=1\n12345 kurz\n",        // an id of no shape: its line only
    };
    std::string text = "Kalventorianum 2001\n[Projekt]\n[Optionen]\n[Ende Optionen]\n";
    Inhalte erwartet;
    // A field of Anlage KAP page `seite` whose id holds the number of its section.
    auto feld = [&](int seite, int nummer, const std::string& inhalt) {
        // The last two digits stay 01 while the section number moves the ones before: section 203
        // gives 1030020301. The highest number, 1000, gives 1030100001, so none of these ids
        // equals the 1030100101 of the bad sections.
        const std::string id = std::to_string(1030000001 + 100 * nummer);
        // Writing a field also records it as expected, so this helper may be called only for
        // fields that have to arrive.
        erwartet[{kAnlageKAP, 0, seite, id}] = inhalt;
        return id + " " + inhalt + "\n";
    };
    // The loop runs to 1000 inclusive so that a good section also follows the last bad one, number
    // 999.
    for (int i = 0; i <= 1000; ++i) {
        if (i % 100 == 0) {
            text +=
                "[Vordruck]\nName=Anlage KAP\nFach=0\n_Seite=0\n" + feld(0, i, "gut") + "[Ende Vordruck]\n";
        }
        if (i < 1000) {
            text += "[Vordruck]\n" + schlechteAbschnitte[i % 4];
            // The fourth kind of bad section names a valid form, exemplar and page. Only its
            // malformed line is dropped, and the field written here after it has to arrive.
            text += i % 4 == 3 ? feld(1, i, "danach") : "";
            text += "[Ende Vordruck]\n";
        }
    }
    text += "[Ende Projekt]\n";
    // Good sections stand at 0, 100 and so on up to 1000, which makes 11. Every fourth of the 1000
    // bad ones adds a field, which makes 250, and together 261.
    ASSERT_EQ(erwartet.size(), 261u);

    for (const std::string passwort : {"", "geheim"}) {
        SCOPED_TRACE(passwort);
        fenster.passwort = passwort;
        // The plain file gets CR LF and the scrambled one keeps bare line feeds, as in the files
        // that saving produces. The text is pure ASCII, so it needs no conversion to Windows-1252.
        const auto pfad = ordner.write("beschaedigt.01",
                                       passwort.empty() ? MitCrLf(text) : platform::scramble(text, passwort));
        for (int oeffnen = 1; oeffnen <= 2; ++oeffnen) {
            SCOPED_TRACE(oeffnen);
            projekt.Neu();
            // The messages are cleared before each open, so the single message expected below has
            // to come from this open and not from the one before.
            fenster.dienste.messages.clear();
            ASSERT_TRUE(KalvoLaden(openSave, pfad, !passwort.empty()));
            EXPECT_EQ(fenster.dienste.texts(),
                      std::vector<std::string>{
                          "Zeile: \nName=Anlage XY\nkonnte nicht korrekt ausgewertet werden!"});
            EXPECT_EQ(NichtLeereInhalte(projekt), erwartet);
            // The content map cannot show an empty page. This loop makes sure that a refused
            // exemplar or page number did not leave one behind; Anlage Kinder occurs only in
            // refused sections, so it must have no page at all.
            for (const auto& seite : projekt.Seiten()) {
                EXPECT_TRUE(
                    define.IstGueltig(seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()));
                EXPECT_NE(seite->GetFormularId(), kAnlageKinder);
            }
        }
    }
}

TEST_F(OpenSaveTest, FileScramblingNeedsAReadableSource) {
    fenster.passwort = "geheim";
    const auto klar = ordner.write("klar.01", "Kalventorianum 2001\r\n[Projekt]\r\nmehr\r\n");
    const auto verschluesselt = ordner.file("v.01");
    // The last argument chooses the direction: true scrambles, false restores. Scrambling turns CR
    // LF into bare line feeds and restoring puts the carriage returns back, so the result equals
    // the source byte for byte.
    ASSERT_TRUE(openSave.DateiVerschluesseln(klar, verschluesselt, true));
    EXPECT_EQ(readBytes(verschluesselt),
              platform::scramble("Kalventorianum 2001\n[Projekt]\nmehr\n", "geheim"));
    const auto zurueck = ordner.file("zurueck.01");
    ASSERT_TRUE(openSave.DateiVerschluesseln(verschluesselt, zurueck, false));
    EXPECT_EQ(readBytes(zurueck), readBytes(klar));

    ordner.write("ziel.01", "bleibt");
    // The source has to be read before the target is touched, otherwise a missing source would
    // cost the user the existing target.
    EXPECT_FALSE(openSave.DateiVerschluesseln(ordner.file("fehlt.01"), ordner.file("ziel.01"), true));
    EXPECT_EQ(readBytes(ordner.file("ziel.01")), "bleibt");
}

TEST_F(OpenSaveTest, PathCharactersOutsideWindows1252BecomeQuestionMarks) {
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "Meier");
    const auto pfad = ordner.file("年.01");
    ASSERT_TRUE(openSave.Speichern(pfad));
    // Only the path inside the file loses the character; the file itself keeps its name on disk,
    // or readBytes would not find it. The folder is compared without conversion, which holds as
    // long as its path is ASCII.
    EXPECT_NE(readBytes(pfad).find("Projektname=" + ordner.path().string() + "/?.01\r\n"), std::string::npos);
}

TEST_F(OpenSaveTest, EveryReaderTakesWhatIsNoRegularFileForUnreadable) {
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "bleibt");
    const Inhalte vorher = NichtLeereInhalte(projekt);
    // Opening or reading something that is no regular file can block for good, so the watchdog is
    // set up before the loop and covers all of it.
    const testing_support::Watchdog watchdog(30);
    for (const auto& hostile : testing_support::hostilePaths(ordner, ".01")) {
        SCOPED_TRACE(hostile.what);
        EXPECT_EQ(Art(hostile.path).kind, ProjectFileKind::Unreadable);
        for (const char* passwort : {"", "geheim1"}) {
            fenster.passwort = passwort;
            // Each path is tried in all four combinations of password and protected flag, since
            // each has to refuse it without changing the project or showing a message.
            for (const bool verschluesselt : {false, true}) {
                EXPECT_FALSE(KalvoLaden(openSave, hostile.path, verschluesselt));
                EXPECT_FALSE(testing_support::KalvoUebernehmen(openSave, hostile.path, verschluesselt));
            }
            EXPECT_FALSE(openSave.DateiVerschluesseln(hostile.path, ordner.file("ziel.01"), true));
        }
    }
    EXPECT_EQ(NichtLeereInhalte(projekt), vorher);
    EXPECT_TRUE(fenster.dienste.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(ordner.file("ziel.01")));
}

TEST_F(OpenSaveTest, SavingThroughALinkKeepsTheLink) {
    BaueGoldenesProjekt();
    std::filesystem::create_directory(ordner.file("echt"));
    // The target is relative, so it is resolved from the folder of the link. It does not exist
    // yet: the first save goes through a dangling link, the second replaces a file that is there.
    std::filesystem::create_symlink("echt/a.01", ordner.file("verweis.01"));
    for (const char* passwort : {"", "geheim1"}) {
        fenster.passwort = passwort;
        ASSERT_TRUE(openSave.Speichern(ordner.file("verweis.01")));
        ASSERT_TRUE(openSave.Speichern(ordner.file("direkt.01")));
        EXPECT_TRUE(std::filesystem::is_symlink(ordner.file("verweis.01")));
        // Loaded contents are compared and not bytes, because each file carries the path it was
        // saved to in its Projektname line.
        EXPECT_EQ(GeladenAus(ordner.file("echt/a.01"), passwort),
                  GeladenAus(ordner.file("direkt.01"), passwort));
    }
    // The folder of the real file must not keep a temporary file either.
    EXPECT_EQ(DateienIn(ordner.file("echt")), std::vector<std::string>{"a.01"});
}

TEST(Zeilenenden, EveryLineFeedGetsItsCarriageReturnAndBack) {
    // The cases cover a line feed alone, inside, doubled, at the end and at the front. The doubled
    // one catches a replacement that skips a character after each insertion.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", ""},           {"ohne Zeilenende", "ohne Zeilenende"}, {"\n", "\r\n"},
        {"a\nb", "a\r\nb"}, {"a\n\nb\n", "a\r\n\r\nb\r\n"},         {"\nvorn", "\r\nvorn"},
    };
    for (const auto& [lf, crlf] : faelle) {
        EXPECT_EQ(MitCrLf(lf), crlf) << lf;
        // The same pair is run backwards, so MitLf has to undo exactly what MitCrLf added.
        EXPECT_EQ(MitLf(crlf), lf) << lf;
    }
}
