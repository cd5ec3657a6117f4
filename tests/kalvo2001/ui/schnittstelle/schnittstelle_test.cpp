/*
 * Runs the commands of Schnittstelle against four fake module functions, which give prepared
 * answers and record what they were handed in one global object. A test prepares that object and
 * the fake window, calls a command, and compares the project's fields, the messages, the recorded
 * calls and the state of "pit.vox". A processing run passes the page and declaration checks, the
 * database test, the writing of "pit.vox" and the library call in that order, and tests stop it at
 * several of these points. Program and user folder are temporary directories, and after each test
 * the working directory must be what it was before.
 */
#include "kalvo2001/ui/schnittstelle/modul_puffer.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "platform/core/directories.h"
#include "platform/core/safe_file.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "platform/core/transfer_file.h"
#include "tests/kalvo2001/ui/schnittstelle/fake_schnittstellen_fenster.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing_support::FakeSchnittstellenFenster;

// The entry points of a fake module: answers to give and what the calls saw.
struct FakeModul {
    int dialogCode = 0;
    // One answer for each buffer of the dialog. The second and third are not used when the caller
    // passes one buffer for both.
    std::array<std::string, 3> antwort;
    bool ueberschreiben = false; // writes over the whole buffer, its NUL included
    int aktion = 0;
    std::array<std::size_t, 3> kapazitaet{};
    bool puffer23Gleich = false;
    // Set by the dialog, the database test and the library call alike, so it holds the directory
    // of the latest of them.
    fs::path verzeichnisBeimAufruf;
    int dialoge = 0;

    std::int16_t daoCode = 0;
    std::vector<std::pair<int, int>> daoAufrufe;

    std::string beschreibung = "Beschreibung des Fehlers";
    std::vector<int> fehlertextCodes;

    int rekonCode = 0;
    std::string rekonText;
    std::vector<int> modi;
    std::string pfad;
    // What the library call saw of "pit.vox". It is recorded during the call because the file is
    // gone once the command returns.
    bool pitVoxVorhanden = false;
    bool pitVoxNurEigentuemer = false;
    std::string pitVoxKopf;
    std::string pitVoxInhalt;
    bool pitVoxUeberstehtProgrammstart = false;
};

// Global because the entry points are plain functions without an argument that could carry a
// context. It outlives a test, so SetUp resets it.
FakeModul modul;

// Writes over the blanks from the front and adds no NUL, so the rest of the buffer stays blank:
// "Schweiz" in 100000 blanks leaves 99993 behind it. The buffer must arrive with a closing NUL,
// because strlen sets the limit here.
void Antworten(char* puffer, const std::string& text) {
    if (modul.ueberschreiben) {
        std::memset(puffer, 'x', kalvo::ModulPuffer::kBlanks + 1);
        return;
    }
    std::memcpy(puffer, text.data(), std::min(text.size(), std::strlen(puffer)));
}

std::int32_t FakeDialog(char* p1, char* p2, char* p3, std::int32_t aktion) {
    ++modul.dialoge;
    modul.aktion = aktion;
    // Measured before the answers are written: with ueberschreiben set, no NUL would be left to
    // stop strlen.
    modul.kapazitaet = {std::strlen(p1), std::strlen(p2), std::strlen(p3)};
    modul.puffer23Gleich = p2 == p3;
    modul.verzeichnisBeimAufruf = fs::current_path();
    Antworten(p1, modul.antwort[0]);
    // With one shared buffer, the third answer would land on top of the second.
    if (p2 != p3) {
        Antworten(p2, modul.antwort[1]);
        Antworten(p3, modul.antwort[2]);
    }
    return modul.dialogCode;
}

std::int16_t FakeDao(std::int16_t a, std::int16_t b) {
    modul.daoAufrufe.emplace_back(a, b);
    modul.verzeichnisBeimAufruf = fs::current_path();
    return modul.daoCode;
}

void FakeFehlertext(std::int32_t code, char* puffer) {
    modul.fehlertextCodes.push_back(code);
    Antworten(puffer, modul.beschreibung);
}

std::int32_t FakeRekon(std::int32_t modus, const char* pfad, char* ergebnis) {
    modul.modi.push_back(modus);
    modul.pfad = pfad;
    modul.verzeichnisBeimAufruf = fs::current_path();
    struct stat info {};
    modul.pitVoxVorhanden = ::stat(pfad, &info) == 0;
    // The mask 077 covers the permission bits of group and others; none of them may be set.
    modul.pitVoxNurEigentuemer = modul.pitVoxVorhanden && (info.st_mode & 077) == 0;
    std::ifstream datei(pfad, std::ios::binary);
    // getline takes off the "\n" only, and binary mode keeps the "\r", so the recorded header ends
    // in "\r".
    std::getline(datei, modul.pitVoxKopf);
    modul.pitVoxInhalt = testing_support::readBytes(pfad);
    // A program that starts during the call takes the file for no leftover.
    platform::removeStaleTransferFile();
    modul.pitVoxUeberstehtProgrammstart = ::stat(pfad, &info) == 0;
    Antworten(ergebnis, modul.rekonText);
    return modul.rekonCode;
}

class SchnittstelleTest : public ::testing::Test {
protected:
    void SetUp() override {
        modul = FakeModul{};
        platform::setProgramDirectoryOverride(programm.path());
        platform::setUserDirectoryOverride(benutzer.path());
        fenster.programmverzeichnis = programm.path();
        // Commands switch to the program directory for a module call. TearDown compares against
        // this path and so catches one that does not switch back.
        vorher = fs::current_path();
    }
    void TearDown() override {
        EXPECT_EQ(fs::current_path(), vorher);
        // The overrides are cleared here, before the temporary directories disappear along with
        // the fixture.
        platform::setProgramDirectoryOverride(std::nullopt);
        platform::setUserDirectoryOverride(std::nullopt);
    }

    // Reads without creating the page, so that looking at a field does not change which pages the
    // project holds.
    std::string Feld(int formular, int exemplar, int seite, const std::string& id) {
        return fenster.projekt.GetFeldInhaltOhneErzeugen(formular, exemplar, seite, id);
    }
    std::string Fehlerbox(int code, const std::string& beschreibung, const std::string& hotline = "") {
        return "Es ist ein Fehler im VARNEK - Telemodul aufgetreten!\n\nFehlerbeschreibung:\n" +
               beschreibung + "\n\nVarnek Errorcode: " + std::to_string(code) +
               "\n\nBei Fragen wenden Sie sich bitte an unsere Support-Hotline" +
               (hotline.empty() ? "" : " unter " + hotline) + ".";
    }
    fs::path PitVox() const { return programm.file("pit.vox"); }
    // Records, at every message shown from now on, whether "pit.vox" was free then: not on the disk,
    // and another run's claim on it succeeds.
    void BeiJederMeldungPitVoxPruefen() {
        fenster.dienste.whileShown = [this](const testing_support::RecordingServices::Message&) {
            // The claim is a temporary that ends with this statement, so the probe does not hold
            // the file itself. One value is stored per message, which lets a test compare the
            // number of messages as well.
            const bool frei = !fs::exists(PitVox()) && platform::TransferFileClaim(PitVox()).claimed();
            pitVoxFrei.push_back(frei);
        };
    }

    std::vector<bool> pitVoxFrei;

    testing_support::TempDir programm;
    testing_support::TempDir benutzer;
    fs::path vorher;
    FakeSchnittstellenFenster fenster;
    kalvo::Einstiegspunkte punkte{FakeDialog, FakeDao, FakeFehlertext, FakeRekon};
    // Stands last because it is constructed from fenster and punkte.
    kalvo::Schnittstelle schnittstelle{fenster, fenster, punkte};
};

TEST_F(SchnittstelleTest, EveryBufferIs100000BlanksFollowedByANul) {
    schnittstelle.StNrDialog(fenster.projekt);
    EXPECT_EQ(modul.kapazitaet, (std::array<std::size_t, 3>{100000, 100000, 100000}));
    EXPECT_EQ(modul.aktion, kalvo::kAktionSteuernummer);
    EXPECT_FALSE(modul.puffer23Gleich);
}

// The third answer ends in the code, so the second round cannot pass on what the first one stored.
// The answers go to the number, the tax office and the "_" field in that order, without the blanks
// at their edges, and the page is refilled once.
TEST_F(SchnittstelleTest, TheTaxNumberDialogStoresItsThreeAnswersOnCode0And910) {
    for (int code : {0, 910}) {
        modul.dialogCode = code;
        modul.antwort = {"2181508150 ", " Finanzamt Musterstadt", "181/815/0815" + std::to_string(code)};
        fenster.protokoll.clear();
        EXPECT_TRUE(schnittstelle.StNrDialog(fenster.projekt));
        EXPECT_EQ(Feld(0, 0, 0, "1010000501"), "2181508150");
        EXPECT_EQ(Feld(0, 0, 0, "1010000401"), "Finanzamt Musterstadt");
        EXPECT_EQ(Feld(0, 0, 0, "_1010000501"), "181/815/0815" + std::to_string(code));
        EXPECT_EQ(fenster.protokoll, std::vector<std::string>{"Fuellen 0/0/0"});
    }
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

// Code 900 counts as success although nothing is stored, so a caller cannot tell a cancelled
// dialog by the return value. Code 5 returns false, and its description is fetched from the module
// under the same code.
TEST_F(SchnittstelleTest, CancellingADialogChangesNothingAndAnotherCodeShowsTheErrorBox) {
    modul.dialogCode = 900;
    modul.antwort = {"1", "2", "3"};
    EXPECT_TRUE(schnittstelle.StNrDialog(fenster.projekt));
    EXPECT_TRUE(schnittstelle.LandDialog(fenster.projekt, kalvo::kAnlageAUS, 0, 0, "1060030101"));
    EXPECT_EQ(Feld(0, 0, 0, "1010000501"), "");
    EXPECT_TRUE(fenster.dienste.messages.empty());
    modul.dialogCode = 5;
    EXPECT_FALSE(schnittstelle.StNrDialog(fenster.projekt));
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_EQ(fenster.dienste.messages[0].text, Fehlerbox(5, "Beschreibung des Fehlers"));
    EXPECT_EQ(fenster.dienste.messages[0].caption, "Kalventorianum 2001");
    EXPECT_EQ(fenster.dienste.messages[0].icon, platform::Icon::Error);
    EXPECT_EQ(modul.fehlertextCodes, std::vector<int>{5});
}

TEST_F(SchnittstelleTest, ControlCharactersOfAnAnswerBecomeBlanksAndTheEdgesAreTrimmed) {
    // The literals are split because a hex escape takes in every hex digit that follows: "\x01B"
    // would be one character, not \x01 and B.
    modul.antwort = {" \tA\x01"
                     "B\nC\r ",
                     "F\x7F"
                     "A",
                     "x"};
    schnittstelle.StNrDialog(fenster.projekt);
    EXPECT_EQ(Feld(0, 0, 0, "1010000501"), "A B C");
    EXPECT_EQ(Feld(0, 0, 0, "1010000401"), "F A");
}

// The fake leaves no NUL in the buffer, so reading has to end at the buffer's own size. The field
// then keeps 999 of the characters.
TEST_F(SchnittstelleTest, AnAnswerThatOverranTheNulIsReadWithinTheBufferAndCutForTheField) {
    modul.ueberschreiben = true;
    schnittstelle.StNrDialog(fenster.projekt);
    EXPECT_EQ(Feld(0, 0, 0, "1010000501"), std::string(999, 'x'));
}

// The single byte FC is ü in Windows-1252 and becomes the two bytes C3 BC.
TEST_F(SchnittstelleTest, AWindows1252AnswerArrivesAsUtf8) {
    modul.antwort = {"M\xFCnchen", "", ""};
    schnittstelle.LandDialog(fenster.projekt, kalvo::kMantelbogen, 0, 2, "1011070201");
    EXPECT_EQ(Feld(0, 0, 2, "1011070201"), "M\xC3\xBCnchen");
}

// The id with the leading "_" stores into the field without it. Both dialogs pass one buffer as
// second and third argument. The log names form, exemplar and page, so "1/1/0" is exemplar 1 of
// Anlage Kinder.
TEST_F(SchnittstelleTest, TheCountryDialogsStoreIntoTheirFieldAndRefillItsPage) {
    modul.antwort = {"Schweiz", "", ""};
    EXPECT_TRUE(schnittstelle.LandKinderDialog(fenster.projekt, 1, "_2050010401"));
    EXPECT_EQ(modul.aktion, kalvo::kAktionLandKinder);
    EXPECT_TRUE(modul.puffer23Gleich);
    EXPECT_EQ(Feld(kalvo::kAnlageKinder, 1, 0, "2050010401"), "Schweiz");
    EXPECT_TRUE(schnittstelle.LandDialog(fenster.projekt, kalvo::kAnlageAUS, 0, 1, "1060300101"));
    EXPECT_EQ(modul.aktion, kalvo::kAktionLand);
    EXPECT_EQ(Feld(kalvo::kAnlageAUS, 0, 1, "1060300101"), "Schweiz");
    EXPECT_EQ(fenster.protokoll, (std::vector<std::string>{"Fuellen 1/1/0", "Fuellen 8/0/1"}));
    modul.dialogCode = 910; // only the tax-number dialog accepts 910
    EXPECT_FALSE(schnittstelle.LandDialog(fenster.projekt, kalvo::kAnlageAUS, 0, 1, "1060300101"));
    EXPECT_EQ(fenster.dienste.messages.size(), 1u);
}

TEST_F(SchnittstelleTest, TheUpdateAsksFirstAndRunsInTheProgramDirectory) {
    struct Fall {
        platform::Answer antwort;
        int code;
        bool ergebnis;
        int dialoge;
        std::vector<std::string> meldungen; // after the question
        int updateDialoge;
    };
    const std::string warnung = "ACHTUNG!\nAbbruch des Update!\nMöglicherweise arbeiten Sie nicht mit der "
                                "aktuellen Programm-Version.";
    // Cancelling the question returns false without calling the module. Code 851 opens the update
    // dialog and closes the window. Code 900 returns true but shows the same warning as the
    // cancelled question. Code 910 is an error here, although the tax number dialog accepts it.
    const std::vector<Fall> faelle = {
        {platform::Answer::Cancel, 0, false, 0, {warnung}, 0},
        {platform::Answer::Ok, 0, true, 1, {}, 0},
        {platform::Answer::Ok, 851, true, 1, {}, 1},
        {platform::Answer::Ok, 900, true, 1, {warnung}, 0},
        {platform::Answer::Ok, 910, false, 1, {Fehlerbox(910, "Beschreibung des Fehlers")}, 0},
    };
    for (const Fall& fall : faelle) {
        modul = FakeModul{};
        modul.dialogCode = fall.code;
        fenster.dienste.messages.clear();
        fenster.updateDialoge = fenster.geschlossen = 0;
        fenster.dienste.queueAnswer(fall.antwort);
        EXPECT_EQ(schnittstelle.Update(), fall.ergebnis) << fall.code;
        EXPECT_EQ(modul.dialoge, fall.dialoge) << fall.code;
        // The extra one is the question itself, which is shown in every case.
        ASSERT_EQ(fenster.dienste.messages.size(), fall.meldungen.size() + 1) << fall.code;
        EXPECT_EQ(fenster.dienste.messages[0].buttons, platform::Buttons::OkCancel);
        for (std::size_t i = 0; i < fall.meldungen.size(); ++i) {
            EXPECT_EQ(fenster.dienste.messages[i + 1].text, fall.meldungen[i]) << fall.code;
        }
        EXPECT_EQ(fenster.updateDialoge, fall.updateDialoge);
        EXPECT_EQ(fenster.geschlossen, fall.updateDialoge);
        if (fall.dialoge > 0) {
            EXPECT_EQ(modul.aktion, kalvo::kAktionUpdate);
            // Both sides are made canonical because a symbolic link can give the same directory
            // two spellings.
            EXPECT_EQ(fs::canonical(modul.verzeichnisBeimAufruf), fs::canonical(programm.path()));
        }
        EXPECT_EQ(fs::current_path(), vorher);
    }
}

// The flag chooses the pair of arguments: true passes 1 and 3, false passes 0 and 0. A negative
// code also counts as a failure and keeps its sign in the box.
TEST_F(SchnittstelleTest, TheDatabaseTestPassesItsArgumentsAndReportsAFailure) {
    EXPECT_TRUE(schnittstelle.DAOCheck(true));
    EXPECT_TRUE(schnittstelle.DAOCheck(false));
    EXPECT_EQ(modul.daoAufrufe, (std::vector<std::pair<int, int>>{{1, 3}, {0, 0}}));
    EXPECT_EQ(fs::canonical(modul.verzeichnisBeimAufruf), fs::canonical(programm.path()));
    modul.daoCode = -3;
    EXPECT_FALSE(schnittstelle.DAOCheck(true));
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{Fehlerbox(-3, "Beschreibung des Fehlers")});
}

// The settings file is written after schnittstelle was constructed, so the hotline has to be read
// when the box is built. Line breaks in the description stay, unlike those in a dialog's answer.
TEST_F(SchnittstelleTest, TheErrorBoxNamesTheHotlineFromTheSettings) {
    std::ofstream(benutzer.file("kalventorianum.ini")) << "[Support]\nHotline=0800 123456\n";
    modul.beschreibung = "Zeile 1\nZeile 2";
    EXPECT_TRUE(schnittstelle.Fehlermeldung(42));
    EXPECT_EQ(fenster.dienste.texts(),
              std::vector<std::string>{Fehlerbox(42, "Zeile 1\nZeile 2", "0800 123456")});
}

TEST_F(SchnittstelleTest, WithTheChecksOffEveryModeOnlyEmptiesTheProjectErrors) {
    fenster.plausiAktiv = false;
    using Befehl = bool (kalvo::Schnittstelle::*)();
    for (Befehl befehl :
         {&kalvo::Schnittstelle::Plausi, &kalvo::Schnittstelle::Druckvorschau, &kalvo::Schnittstelle::Senden,
          &kalvo::Schnittstelle::Steuerberechnung, &kalvo::Schnittstelle::SignierenSenden}) {
        // Puts in an old error for each command, so that each one has to empty the list itself.
        fenster.anzeige.ProjektFehler(0, 0, 0, {"1010020101", "ENDE"}, "alt");
        EXPECT_FALSE((schnittstelle.*befehl)());
        EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
    }
    EXPECT_EQ(fenster.seitenPruefungen, 0);
    EXPECT_TRUE(modul.daoAufrufe.empty());
    EXPECT_TRUE(modul.modi.empty());
    EXPECT_EQ(fenster.dienste.cursorDepth, 0);
}

// The page gate stops the first call. The second passes it and stops at the emptied name field,
// which leaves an entry in the error list.
TEST_F(SchnittstelleTest, AFailedPageOrWholeDeclarationCheckStopsBeforeTheModules) {
    fenster.VollstaendigeErklaerung();
    fenster.seiteGut = false;
    EXPECT_FALSE(schnittstelle.Plausi());
    fenster.seiteGut = true;
    fenster.projekt.SetFeldInhalt(0, 0, 0, "1010020101", "");
    EXPECT_FALSE(schnittstelle.Plausi());
    EXPECT_TRUE(fenster.anzeige.HatProjektFehler());
    EXPECT_TRUE(modul.daoAufrufe.empty());
    EXPECT_TRUE(modul.modi.empty());
    EXPECT_FALSE(fs::exists(PitVox()));
}

// The database test runs before "pit.vox" is claimed: while its error box is shown, no other run is
// told to wait.
TEST_F(SchnittstelleTest, AFailedDatabaseTestStopsBeforePitVoxAndRestoresTheDirectory) {
    fenster.VollstaendigeErklaerung();
    modul.daoCode = 17;
    BeiJederMeldungPitVoxPruefen();
    EXPECT_FALSE(schnittstelle.Senden());
    EXPECT_TRUE(modul.modi.empty());
    EXPECT_FALSE(fs::exists(PitVox()));
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{Fehlerbox(17, "Beschreibung des Fehlers")});
    EXPECT_EQ(pitVoxFrei, std::vector<bool>{true});
}

TEST_F(SchnittstelleTest, AFailedWriteOfPitVoxStopsWithAMessageAndCallsNoLibrary) {
    fenster.VollstaendigeErklaerung();
    BeiJederMeldungPitVoxPruefen();
    {
        // The failure is in force for this block, so it hits the write made by Plausi.
        platform::InjectedWriteFailure fehler(platform::WriteStep::Write);
        EXPECT_FALSE(schnittstelle.Plausi());
    }
    EXPECT_TRUE(modul.modi.empty());
    EXPECT_FALSE(fs::exists(PitVox()));
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_NE(fenster.dienste.messages[0].text.find("konnte nicht geschrieben werden"), std::string::npos);
    EXPECT_EQ(pitVoxFrei, std::vector<bool>{true}); // the claim ended before the message
}

// With the program folder not writable and no per-user folder of the user's own (here one that
// everyone may write), "pit.vox" has no place: the command says why and calls no library.
TEST_F(SchnittstelleTest, WithoutAPrivatePlaceForPitVoxTheCommandSaysWhyAndCallsNoLibrary) {
    fenster.VollstaendigeErklaerung();
    fs::permissions(benutzer.path(), fs::perms::all);
    // This folder is never created, so writing there fails even for a user whom permission bits do
    // not hold back.
    platform::setProgramDirectoryOverride(programm.path() / "schreibgeschützt");
    EXPECT_FALSE(schnittstelle.Plausi());
    EXPECT_TRUE(modul.modi.empty());
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{"Die Übergabedatei pit.vox konnte nicht "
                                                                "geschrieben werden. Die Module wurden nicht "
                                                                "aufgerufen.\n" +
                                                                platform::noPrivateFolderMessage()});
    EXPECT_NE(fenster.dienste.texts()[0].find(benutzer.path().string()), std::string::npos);
    EXPECT_TRUE(fs::is_empty(benutzer.path()));
    EXPECT_TRUE(fs::is_empty(programm.path()));
}

// An old "pit.vox" that nobody has claimed does not stop the run. Writing the hand-over file must
// not count as saving the project: the password and the saved mark stay as they were.
TEST_F(SchnittstelleTest, ARunHandsOverAPlainOwnerOnlyPitVoxAndLeavesNothingBehind) {
    fenster.VollstaendigeErklaerung();
    fenster.passwort = "geheim1";
    fenster.projekt.SetGespeichert(true);
    std::ofstream(PitVox()) << "alt";
    EXPECT_TRUE(schnittstelle.Druckvorschau());
    EXPECT_EQ(modul.modi, std::vector<int>{kalvo::kModusDruckvorschau});
    EXPECT_EQ(modul.daoAufrufe, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(modul.pitVoxVorhanden);
    EXPECT_TRUE(modul.pitVoxNurEigentuemer);
    EXPECT_TRUE(modul.pitVoxUeberstehtProgrammstart);
    EXPECT_EQ(modul.pitVoxKopf, "Kalventorianum 2001\r");
    EXPECT_EQ(fs::path(modul.pfad), PitVox());
    EXPECT_EQ(fs::canonical(modul.verzeichnisBeimAufruf), fs::canonical(programm.path()));
    EXPECT_FALSE(fs::exists(PitVox()));
    EXPECT_EQ(fenster.passwort, "geheim1");
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
    EXPECT_GE(fenster.feldGespeichert, 1);
    // The hourglass was shown once and taken away again.
    EXPECT_EQ(fenster.dienste.maxCursorDepth, 1);
    EXPECT_EQ(fenster.dienste.cursorDepth, 0);
}

TEST_F(SchnittstelleTest, TheHandedOverDeclarationHoldsLine16AsLine15FromPage1GivesIt) {
    fenster.VollstaendigeErklaerung();
    // Entered on page 0, then on page 1; page 0 is not shown again.
    fenster.Arbeiten(kalvo::kAnlageV, 0, 0, "1070020301", "8700");
    fenster.Arbeiten(kalvo::kAnlageV, 0, 1, "1070340201", "3900");
    // Makes sure the old value is really there; otherwise the test would prove nothing.
    ASSERT_EQ(Feld(kalvo::kAnlageV, 0, 0, "1070160101"), "8700");
    EXPECT_TRUE(schnittstelle.Druckvorschau());
    EXPECT_EQ(modul.modi, std::vector<int>{kalvo::kModusDruckvorschau});
    // The line ends on both sides make the search match a whole line.
    EXPECT_NE(modul.pitVoxInhalt.find("\r\n1070160101 4800\r\n"), std::string::npos) << modul.pitVoxInhalt;
    EXPECT_NE(modul.pitVoxInhalt.find("\r\n1070150101 3900\r\n"), std::string::npos);
    EXPECT_NE(modul.pitVoxInhalt.find("\r\n1070140101 8700\r\n"), std::string::npos);
    EXPECT_EQ(modul.pitVoxInhalt.find("1070160101 8700"), std::string::npos);
    EXPECT_EQ(Feld(kalvo::kAnlageV, 0, 0, "1070160101"), "4800");
}

// The exemplars of KAP and SO decide the two boxes on Mantelbogen page 1. That page does not exist
// yet, so the check has to calculate it first or it would miss the boxes and report errors.
TEST_F(SchnittstelleTest, TheWholeDeclarationCheckCountsTheAnlagenBeforeMantelbogenPage1WasShown) {
    // As the take-over leaves it: Mantelbogen page 0 filled, the Anlagen KAP and SO it brought
    // filled by the user, Mantelbogen page 1 never shown.
    fenster.Personendaten();
    fenster.Arbeiten(kalvo::kAnlageKAP, 0, 0, "1030040101", "120");
    fenster.Arbeiten(kalvo::kAnlageSO, 0, 0, "1030510101", "300");
    ASSERT_FALSE(fenster.projekt.FormularSeiteVorhanden(kalvo::kMantelbogen, 0, 1));
    EXPECT_TRUE(schnittstelle.Plausi());
    EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
    EXPECT_EQ(modul.modi, std::vector<int>{kalvo::kModusPlausi});
    EXPECT_NE(modul.pitVoxInhalt.find("\r\n1010310101 1\r\n"), std::string::npos) << modul.pitVoxInhalt;
    EXPECT_NE(modul.pitVoxInhalt.find("\r\n1010320101 1\r\n"), std::string::npos);
}

TEST_F(SchnittstelleTest, APitVoxLeftBehindByACrashIsRemovedWhenTheProgramStarts) {
    std::ofstream(PitVox()) << "Kalventorianum 2001\r\n[Projekt]\r\n";
    const fs::path halb = programm.write(".pit.vox.kalventorianum-k3Xq9Z", "Kalventorianum 2001\r\n[Pro");
    fs::permissions(halb, fs::perms::owner_read | fs::perms::owner_write);
    // The constructor does the cleaning. The fixture's own object was constructed before these
    // files and the folder overrides were in place, so a second one is needed.
    const kalvo::Schnittstelle beimStart{fenster, fenster, punkte};
    EXPECT_FALSE(fs::exists(PitVox()));
    EXPECT_FALSE(fs::exists(halb));
}

// A run whose program folder was read-only wrote "pit.vox" in the per-user folder; the start removes
// a crash's leftover there too, while the program folder is writable now.
TEST_F(SchnittstelleTest, APitVoxLeftInThePerUserFolderIsRemovedWhenTheProgramStarts) {
    const fs::path imBenutzerordner = benutzer.write("pit.vox", "Kalventorianum 2001\r\n[Projekt]\r\n");
    const kalvo::Schnittstelle beimStart{fenster, fenster, punkte};
    EXPECT_FALSE(fs::exists(imBenutzerordner));
}

// Another run (of either program) holds "pit.vox" for its call: every mode tells the user to wait,
// calls no library and leaves that run's declaration as it is. (The database test comes before the
// claim, which spans only the write and the library's call.)
TEST_F(SchnittstelleTest, WhileAnotherRunUsesPitVoxEveryModeSaysWaitAndCallsNoModule) {
    fenster.VollstaendigeErklaerung();
    const std::string andere = "Kalventorianum 2000\r\n[Projekt]\r\nProjektname=eine andere Person\r\n";
    // Held until the end of the test, so each mode in the loop meets a file in use.
    platform::TransferFileClaim andererLauf(PitVox());
    ASSERT_TRUE(andererLauf.claimed());
    ASSERT_TRUE(andererLauf.write(andere));
    for (int modus : {kalvo::kModusPlausi, kalvo::kModusDruckvorschau, kalvo::kModusSenden,
                      kalvo::kModusSteuerberechnung, kalvo::kModusSignierenSenden}) {
        SCOPED_TRACE(modus);
        fenster.dienste.messages.clear();
        EXPECT_FALSE(schnittstelle.Verarbeiten(modus));
        ASSERT_EQ(fenster.dienste.texts(), std::vector<std::string>{platform::kTransferFileInUseMessage});
        EXPECT_EQ(fenster.dienste.messages[0].caption, "Kalventorianum 2001");
        EXPECT_EQ(testing_support::readBytes(PitVox()), andere);
    }
    EXPECT_TRUE(modul.modi.empty());
}

// The other modes bring the cursor depth to 1, as the print preview test shows; here it has to
// stay 0.
TEST_F(SchnittstelleTest, SignedSendingShowsNoHourglass) {
    fenster.VollstaendigeErklaerung();
    EXPECT_TRUE(schnittstelle.SignierenSenden());
    EXPECT_EQ(modul.modi, std::vector<int>{kalvo::kModusSignierenSenden});
    EXPECT_EQ(fenster.dienste.maxCursorDepth, 0);
}

// Verarbeiten returns true for each of these codes, because the run took place; the outcome shows
// in messages, beeps and the error list. Code 0 gives a message only in the checking mode. Codes
// -1 and 1010 read the text, 404 makes its entry without one, and 5 shows the error box with no
// entry.
TEST_F(SchnittstelleTest, TheResultOfEachCodeInEachMode) {
    fenster.VollstaendigeErklaerung();
    struct Fall {
        int modus;
        int code;
        const char* text;
        std::vector<std::string> meldungen;
        int beeps;
        std::size_t eintraege;
        bool panel;
    };
    const std::string erfolg = "Die Plausibilitätsprüfung wurde erfolgreich abgeschlossen.";
    const std::vector<Fall> faelle = {
        {kalvo::kModusPlausi, 0, "", {erfolg}, 0, 0, false},
        {kalvo::kModusDruckvorschau, 0, "", {}, 0, 0, false},
        {kalvo::kModusSteuerberechnung, 0, "", {}, 0, 0, false},
        {kalvo::kModusPlausi, -1, "a|b|1|1010020101|Name fehlt|", {}, 1, 1, true},
        {kalvo::kModusSenden, 1010, "a|b|1|1010020101|Name fehlt|", {}, 1, 1, true},
        {kalvo::kModusPlausi, 404, "", {}, 1, 1, true},
        {kalvo::kModusSenden, 5, "", {Fehlerbox(5, "Beschreibung des Fehlers")}, 1, 0, false},
    };
    BeiJederMeldungPitVoxPruefen();
    // The error list and the panel are not reset between the cases. The last one expects no entry
    // and a hidden panel after 404 left both, so a run has to clear the errors of the one before.
    for (const Fall& fall : faelle) {
        modul.rekonCode = fall.code;
        modul.rekonText = fall.text;
        pitVoxFrei.clear();
        fenster.dienste.messages.clear();
        fenster.dienste.beeps = 0;
        EXPECT_TRUE(schnittstelle.Verarbeiten(fall.modus));
        EXPECT_EQ(fenster.dienste.texts(), fall.meldungen) << fall.modus << " " << fall.code;
        EXPECT_EQ(fenster.dienste.beeps, fall.beeps) << fall.code;
        EXPECT_EQ(fenster.anzeige.GetProjektFehler().size(), fall.eintraege) << fall.code;
        EXPECT_EQ(fenster.panel.panelSichtbar, fall.panel) << fall.code;
        EXPECT_FALSE(fs::exists(PitVox()));
        // One true value per message: the file was already removed and its claim ended when each
        // box appeared.
        EXPECT_EQ(pitVoxFrei, std::vector<bool>(fall.meldungen.size(), true)) << fall.code;
    }
}

// The numbers the outside modules know: the five modes of REKON2001 and the actions of
// VarnekDialog that the program uses.
TEST(ModulNummern, ModesAndDialogActions) {
    // The numbers go to separately built modules. Renumbering a constant would still compile, but
    // it would ask the module for something else. The actions have gaps, so they cannot be
    // replaced by counting up.
    EXPECT_EQ(kalvo::kModusPlausi, 1);
    EXPECT_EQ(kalvo::kModusDruckvorschau, 2);
    EXPECT_EQ(kalvo::kModusSenden, 3);
    EXPECT_EQ(kalvo::kModusSteuerberechnung, 4);
    EXPECT_EQ(kalvo::kModusSignierenSenden, 5);
    EXPECT_EQ(kalvo::kAktionSteuernummer, 1);
    EXPECT_EQ(kalvo::kAktionLandKinder, 2);
    EXPECT_EQ(kalvo::kAktionLand, 5);
    EXPECT_EQ(kalvo::kAktionUpdate, 9);
}

} // namespace
