#include "kalvo2001/ui/dialoge/befehle.h"
#include "platform/core/directories.h"
#include "platform/core/file_read.h"
#include "platform/core/own_file.h"
#include "platform/core/project_file_end.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "tests/kalvo2001/ui/dialoge/fake_befehls_fenster.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

// The file, password and module commands against a fake main window and scripted dialogs.
namespace {

namespace fs = std::filesystem;
using kalvo::DateiDialogArt;
using platform::Answer;
using testing_support::FakeBefehlsFenster;
using testing_support::SkriptDialoge;

const std::string kFrage = "Wollen Sie das aktuelle Projekt speichern?";

fs::path Fixture(const char* name) {
    return fs::path(FIXTURES_DIR) / name;
}

class BefehleTest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster.projekt.Neu();
        fenster.gezeigt = {0, 0, 0};
    }

    // A project with one field of the Mantelbogen, unsaved.
    void Eingeben(const std::string& name = "Muster") {
        fenster.projekt.SetFeldInhalt(kalvo::kMantelbogen, 0, 0, "1010020101", name);
        ASSERT_FALSE(fenster.projekt.GetGespeichert());
    }
    std::string Name() { return fenster.projekt.GetFeldInhalt(kalvo::kMantelbogen, 0, 0, "1010020101"); }
    // Whether the file on disk is a plain project file of this program, as Open tells it; and
    // whether its header comes out with the project password.
    static bool Klartext(const fs::path& datei) {
        return platform::classifyProjectFile(platform::readWholeFileWithStamp(datei)) ==
               platform::ProjectFileClass{platform::ProjectFileKind::Plain,
                                          platform::ProjectFileProgram::Kalvo2001};
    }
    bool PasswortPasst(const fs::path& datei) {
        return fenster.openSave.ProgrammMitPasswort(testing_support::readBytes(datei)) ==
               platform::ProjectFileProgram::Kalvo2001;
    }
    bool Enthaelt(const std::string& eintrag) const {
        return std::find(fenster.protokoll.begin(), fenster.protokoll.end(), eintrag) !=
               fenster.protokoll.end();
    }
    // Saves the current project as `name` in the folder, without the password dialog.
    fs::path Speichern(const std::string& name) {
        const fs::path datei = ordner.file(name);
        dialoge.dateien.push_back(datei);
        if (fenster.passwort.empty()) {
            dialoge.eingaben.push_back(std::nullopt);
        }
        EXPECT_TRUE(befehle.FileSaveAsExecute());
        return datei;
    }

    // The file's bytes up to the middle of the line that holds `text`, as a full disk or an
    // interrupted copy leaves them, written as `name`. A protected file is cut where its plain text
    // holds `text`.
    fs::path Abgeschnitten(const fs::path& datei, const std::string& passwort, const std::string& text,
                           const std::string& name) {
        const std::string bytes = testing_support::readBytes(datei);
        const std::string klar = passwort.empty() ? bytes : platform::scramble(bytes, passwort);
        const std::size_t stelle = klar.find(text);
        EXPECT_NE(stelle, std::string::npos) << text;
        return ordner.write(name, bytes.substr(0, stelle + text.size() / 2));
    }

    testing_support::TempDir ordner;
    FakeBefehlsFenster fenster;
    SkriptDialoge dialoge;
    kalvo::Befehle befehle{fenster, fenster, dialoge};
};

TEST_F(BefehleTest, TheFirstSaveAsksForAFileAndOffersThePasswordWhoseCancelStillSavesPlain) {
    Eingeben();
    const fs::path datei = ordner.file("erklaerung.01");
    dialoge.dateien.push_back(datei);
    dialoge.eingaben.push_back(std::nullopt);
    EXPECT_TRUE(befehle.FileSaveExecute());
    EXPECT_EQ(dialoge.dateiDialoge, std::vector<DateiDialogArt>{DateiDialogArt::Speichern});
    EXPECT_EQ(dialoge.eingabeGezeigtMit, std::vector<std::string>{""});
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
    EXPECT_TRUE(Klartext(datei));
    EXPECT_EQ(befehle.Dateiname(), datei);
    EXPECT_EQ(befehle.OeffnenVerzeichnis(), ordner.path());
    EXPECT_EQ(fenster.feldGespeichert, 1);

    // The second save writes to the same file without a dialog.
    Eingeben("Anders");
    EXPECT_TRUE(befehle.FileSaveExecute());
    EXPECT_EQ(dialoge.dateiDialoge.size(), 1u);
    EXPECT_EQ(dialoge.eingabeGezeigtMit.size(), 1u);
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
}

TEST_F(BefehleTest, APasswordGivenAtTheFirstSaveProtectsTheFile) {
    Eingeben();
    dialoge.dateien.push_back(ordner.file("geheim.01"));
    dialoge.eingaben.push_back(std::string("geheim1"));
    EXPECT_TRUE(befehle.FileSaveExecute());
    EXPECT_EQ(fenster.passwort, "geheim1");
    EXPECT_FALSE(Klartext(ordner.file("geheim.01")));
    EXPECT_TRUE(PasswortPasst(ordner.file("geheim.01")));
    // With a password set, Save as offers no password dialog.
    dialoge.dateien.push_back(ordner.file("zweite.01"));
    EXPECT_TRUE(befehle.FileSaveAsExecute());
    EXPECT_EQ(dialoge.eingabeGezeigtMit.size(), 1u);
    EXPECT_EQ(befehle.Dateiname(), ordner.file("zweite.01"));
}

TEST_F(BefehleTest, AFailedSaveIsReportedAndLeavesTheProjectUnsaved) {
    Eingeben();
    const fs::path datei = ordner.file("fehlt") / "erklaerung.01";
    dialoge.dateien.push_back(datei);
    dialoge.eingaben.push_back(std::nullopt);
    EXPECT_FALSE(befehle.FileSaveExecute());
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_EQ(fenster.dienste.messages[0].text.rfind(
                  "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden.", 0),
              0u);
    EXPECT_TRUE(befehle.Dateiname().empty());

    // An existing file is left untouched when writing it fails.
    const fs::path alt = Speichern("alt.01");
    const std::string vorher = testing_support::readBytes(alt);
    Eingeben("Neu");
    platform::InjectedWriteFailure fehler(platform::WriteStep::Rename);
    EXPECT_FALSE(befehle.FileSaveExecute());
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    EXPECT_EQ(testing_support::readBytes(alt), vorher);
}

TEST_F(BefehleTest, AReadOnlyFileIsNotReplacedAndTheMessageNamesIt) {
    for (const char* passwort : {"", "geheim1"}) {
        SCOPED_TRACE(passwort);
        fenster.passwort = passwort;
        Eingeben();
        const fs::path datei = Speichern(std::string("schreibgeschuetzt") + passwort + ".01");
        const std::string vorher = testing_support::readBytes(datei);
        fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        Eingeben("Neu");
        fenster.dienste.messages.clear();
        EXPECT_FALSE(befehle.FileSaveExecute());
        EXPECT_FALSE(fenster.projekt.GetGespeichert());
        ASSERT_EQ(fenster.dienste.messages.size(), 1u);
        EXPECT_EQ(fenster.dienste.messages[0].text,
                  "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden.\nDie Datei " +
                      datei.string() + " kann nicht ersetzt werden: Permission denied");
        EXPECT_EQ(testing_support::readBytes(datei), vorher);
        EXPECT_EQ(fs::status(datei).permissions(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
}

TEST_F(BefehleTest, TheSaveQuestionCancelYesAndNo) {
    Eingeben();
    // Cancel ends New; the project stays.
    fenster.dienste.queueAnswer(Answer::Cancel);
    befehle.FileNew1Execute();
    EXPECT_EQ(Name(), "Muster");
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{kFrage});
    // Yes with a cancelled file dialog leaves it unsaved, so New ends too.
    fenster.dienste.queueAnswer(Answer::Yes);
    befehle.FileNew1Execute();
    EXPECT_EQ(Name(), "Muster");
    // Yes with a failed save ends New as well (nothing is lost).
    fenster.dienste.queueAnswer(Answer::Yes);
    dialoge.dateien.push_back(ordner.file("fehlt") / "x.01");
    dialoge.eingaben.push_back(std::nullopt);
    befehle.FileNew1Execute();
    EXPECT_EQ(Name(), "Muster");
    // No goes on without saving.
    fenster.dienste.queueAnswer(Answer::No);
    befehle.FileNew1Execute();
    EXPECT_EQ(Name(), "");
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
}

TEST_F(BefehleTest, NewResetsTheProjectTheErrorListsAndTheFieldErrorFlagButKeepsThePassword) {
    Speichern("alt.01");
    fenster.passwort = "geheim1";
    fenster.feldFehler = true;
    fenster.anzeige.FeldFehler(0, 0, 0, {"1010020101"}, "falsch");
    fenster.protokoll.clear();
    befehle.FileNew1Execute();
    EXPECT_FALSE(fenster.feldFehler);
    EXPECT_FALSE(fenster.anzeige.HatFeldFehler());
    EXPECT_EQ(fenster.passwort, "geheim1");
    EXPECT_TRUE(befehle.Dateiname().empty());
    EXPECT_EQ(fenster.protokoll, (std::vector<std::string>{"Fokus", "AlleFuellen", "Wechsel 0/0/0",
                                                           "Fuellen 0/0/0", "Zoom", "Uebersicht"}));
}

TEST_F(BefehleTest, OpenOfAPlainFile) {
    Eingeben("Gespeichert");
    const fs::path datei = Speichern("plain.01");
    befehle.FileNew1Execute();
    fenster.plausiAktiv = true;
    fenster.feldFehler = true;
    dialoge.dateien.push_back(datei);
    befehle.SetOeffnenVerzeichnis("/anderswo");
    befehle.FileOpen1Execute();
    EXPECT_EQ(dialoge.verzeichnisse.back(), fs::path("/anderswo"));
    EXPECT_EQ(Name(), "Gespeichert");
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
    EXPECT_EQ(befehle.Dateiname(), datei);
    EXPECT_EQ(befehle.OeffnenVerzeichnis(), ordner.path());
    EXPECT_FALSE(fenster.feldFehler);
    EXPECT_TRUE(fenster.plausiAktiv);
    // The checks were off while the file was read.
    EXPECT_EQ(fenster.plausiAktivBeiWechsel.back(), false);
    EXPECT_EQ(dialoge.nachfragenErzeugt, 0);
}

TEST_F(BefehleTest, OpenCancelledAnywhereLeavesProjectAndChecksAsTheyWere) {
    Eingeben();
    const fs::path datei = Speichern("p.01");
    fenster.passwort = "geheim1";
    Speichern("geschuetzt.01");
    fenster.passwort.clear();
    Eingeben("Offen");
    // At the save question, in the file dialog, in the password dialog.
    fenster.dienste.queueAnswer(Answer::Cancel);
    befehle.FileOpen1Execute();
    fenster.dienste.queueAnswer(Answer::No);
    befehle.FileOpen1Execute();
    fenster.dienste.queueAnswer(Answer::No);
    dialoge.dateien.push_back(ordner.file("geschuetzt.01"));
    befehle.FileOpen1Execute();
    EXPECT_EQ(Name(), "Offen");
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    EXPECT_TRUE(fenster.plausiAktiv);
    EXPECT_EQ(dialoge.nachfrageGezeigtMit, std::vector<std::string>{""});
    (void)datei;
}

TEST_F(BefehleTest, TheWrongPasswordLoopTriesUntilTheRightOneAndCancelRestoresThePassword) {
    Eingeben("Geschützt");
    fenster.passwort = "geheim1";
    const fs::path datei = Speichern("geschuetzt.01");
    fenster.passwort = "anderes";
    befehle.FileNew1Execute();

    // Wrong, refused (unchanged), right.
    dialoge.dateien.push_back(datei);
    dialoge.nachfragen = {std::string("falsch1"), std::string("falsch1"), std::string("geheim1")};
    befehle.FileOpen1Execute();
    EXPECT_EQ(dialoge.nachfrageGezeigtMit, (std::vector<std::string>{"anderes", "falsch1", "falsch1"}));
    EXPECT_EQ(dialoge.nachfragenErzeugt, 1);
    EXPECT_EQ(Name(), "Geschützt");
    EXPECT_EQ(fenster.passwort, "geheim1");
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
    EXPECT_EQ(befehle.Dateiname(), datei);

    // Giving up restores the password the open project had; the project stays.
    Eingeben("Offen");
    fenster.passwort = "meins99";
    fenster.dienste.queueAnswer(Answer::No);
    dialoge.dateien.push_back(datei);
    dialoge.nachfragen = {std::string("falsch2")};
    befehle.FileOpen1Execute();
    EXPECT_EQ(fenster.passwort, "meins99");
    EXPECT_EQ(Name(), "Offen");
    EXPECT_TRUE(fenster.plausiAktiv);

    // The right password already set opens without a question.
    fenster.passwort = "geheim1";
    fenster.dienste.queueAnswer(Answer::No);
    dialoge.dateien.push_back(datei);
    const std::size_t gezeigt = dialoge.nachfrageGezeigtMit.size();
    befehle.FileOpen1Execute();
    EXPECT_EQ(dialoge.nachfrageGezeigtMit.size(), gezeigt);
    EXPECT_EQ(Name(), "Geschützt");
}

TEST_F(BefehleTest, TakeOverOfAPlainAndAProtectedPreviousYearFile) {
    Speichern("alt.01");
    fenster.feldFehler = true;
    dialoge.dateien.push_back(Fixture("vorjahr_klartext.00"));
    befehle.actDatenuebernahmeExecute();
    EXPECT_EQ(dialoge.dateiDialoge.back(), DateiDialogArt::Datenuebernahme);
    EXPECT_FALSE(Name().empty());
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    EXPECT_FALSE(fenster.feldFehler);
    EXPECT_TRUE(befehle.Dateiname().empty());
    EXPECT_EQ(befehle.OeffnenVerzeichnis(), ordner.path());

    // A protected file asks for its password; after the take-over Save asks for a file.
    fenster.dienste.queueAnswer(Answer::No);
    dialoge.dateien.push_back(Fixture("vorjahr_geschuetzt.00"));
    dialoge.nachfragen = {std::string("geheim1")};
    befehle.actDatenuebernahmeExecute();
    EXPECT_EQ(dialoge.nachfrageGezeigtMit, std::vector<std::string>{""});
    EXPECT_EQ(fenster.passwort, "geheim1");
    EXPECT_FALSE(Name().empty());
    dialoge.dateien.push_back(std::nullopt);
    EXPECT_FALSE(befehle.FileSaveExecute());
    EXPECT_EQ(dialoge.dateiDialoge.back(), DateiDialogArt::Speichern);
}

// A password with a character that Quastor2000 never stores (an umlaut, "ß", a blank) can only fail
// on its file: the take-over's password question says so after such a try, and says nothing after
// a wrong password of letters and digits. The open of a Kalvo2001 file, whose passwords may hold
// such characters, never says it.
TEST_F(BefehleTest, AfterAPasswordNoQuastor2000FileCanHaveTheTakeOverSaysWhatItsPasswordsHold) {
    const std::string hinweis = std::string("Das eingegebene Passwort enthält Zeichen, die ein Passwort von "
                                            "Kalventorianum 2000 nicht enthalten kann. ") +
                                platform::kQuastorPasswordCharacters;
    EXPECT_EQ(std::string(platform::kQuastorPasswordCharacters),
              "Ein Passwort besteht aus den Buchstaben A bis Z und a bis z und den Ziffern 0 bis 9, ohne "
              "Umlaute, ß, Leer- und Satzzeichen.");
    fenster.passwort = "";
    dialoge.dateien.push_back(Fixture("vorjahr_geschuetzt.00"));
    dialoge.nachfragen = {std::string("Größe1"), std::string("falsch1"), std::string("geheim 1"),
                          std::string("geheim1")};
    befehle.actDatenuebernahmeExecute();
    EXPECT_EQ(dialoge.nachfrageGezeigtMit, (std::vector<std::string>{"", "Größe1", "falsch1", "geheim 1"}));
    EXPECT_EQ(dialoge.nachfrageHinweise, (std::vector<std::string>{"", hinweis, "", hinweis}));
    EXPECT_EQ(fenster.passwort, "geheim1");
    EXPECT_FALSE(Name().empty());

    Eingeben("Geschützt");
    fenster.passwort = "geheim1";
    const fs::path datei = Speichern("geschuetzt.01");
    fenster.passwort = "Größe1";
    dialoge.nachfrageHinweise.clear();
    dialoge.dateien.push_back(datei);
    dialoge.nachfragen = {std::string("Straße 1"), std::string("geheim1")};
    befehle.FileOpen1Execute();
    EXPECT_EQ(dialoge.nachfrageHinweise, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Name(), "Geschützt");
}

const std::string kAbgeschnitten = "\" endet vorzeitig und ist unvollständig: Formulare und Eingaben "
                                   "können fehlen.\nAngezeigt wird, was gelesen werden konnte. Beim "
                                   "Speichern werden Sie nach einem Dateinamen gefragt.";

// A project file cut off part way, plain or protected, opens with a message naming it: what it held
// up to its last whole line is shown, the project is unsaved and has no file, so that Save asks for
// one. So does the cut file with the whole file joined after it, as an interrupted copy followed by a
// complete one leaves it. The whole file opens as ever, without a message; no plain file is met with
// a password question.
TEST_F(BefehleTest, ACutOffProjectFileOpensWhatItHoldsUnsavedAndWithoutAName) {
    for (const std::string passwort : {"", "geheim1"}) {
        SCOPED_TRACE(passwort);
        fenster.passwort = passwort;
        Eingeben("Muster");
        fenster.projekt.SetFeldInhalt(kalvo::kAnlageV, 0, 0, "1070020101", "Erstes Haus");
        fenster.projekt.SetFeldInhalt(kalvo::kAnlageV, 1, 0, "1070020101", "Zweites Haus");
        const fs::path ganz = Speichern("ganz.01");
        const fs::path abgeschnitten = Abgeschnitten(ganz, passwort, "Zweites Haus", "abgeschnitten.01");
        const fs::path zusammen = ordner.write("zusammen.01", testing_support::readBytes(abgeschnitten) +
                                                                  testing_support::readBytes(ganz));
        const std::size_t gefragt = dialoge.nachfrageGezeigtMit.size();

        fenster.dienste.messages.clear();
        dialoge.dateien.push_back(ganz);
        befehle.FileOpen1Execute();
        EXPECT_TRUE(fenster.dienste.messages.empty());
        EXPECT_TRUE(fenster.projekt.GetGespeichert());
        EXPECT_EQ(befehle.Dateiname(), ganz);

        for (const fs::path& datei : {abgeschnitten, zusammen}) {
            SCOPED_TRACE(datei.filename().string());
            fenster.dienste.messages.clear();
            dialoge.dateien.push_back(datei);
            befehle.FileOpen1Execute();
            EXPECT_EQ(dialoge.nachfrageGezeigtMit.size(), gefragt) << "the password was right all along";
            ASSERT_EQ(fenster.dienste.messages.size(), 1u);
            EXPECT_EQ(fenster.dienste.messages[0].text, "Die Datei \"" + datei.string() + kAbgeschnitten);
            EXPECT_EQ(fenster.dienste.messages[0].caption, "Kalventorianum 2001");
            EXPECT_EQ(Name(), "Muster");
            EXPECT_EQ(fenster.projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageV, 0, 0, "1070020101"),
                      "Erstes Haus");
            EXPECT_FALSE(fenster.projekt.FormularVorhanden(kalvo::kAnlageV, 1)) << "its line was cut";
            EXPECT_FALSE(fenster.projekt.GetGespeichert());
            EXPECT_TRUE(befehle.Dateiname().empty());
            EXPECT_EQ(befehle.OeffnenVerzeichnis(), ordner.path());
            dialoge.dateien.push_back(std::nullopt);
            EXPECT_FALSE(befehle.FileSaveExecute());
            EXPECT_EQ(dialoge.dateiDialoge.back(), DateiDialogArt::Speichern);
            fenster.dienste.queueAnswer(Answer::No);
            befehle.FileNew1Execute();
        }
    }

    // Cut right after its header: nothing to show but the message, and no password question.
    fenster.passwort.clear();
    const int nachfragen = dialoge.nachfragenErzeugt;
    dialoge.dateien.push_back(ordner.write("kopf.01", "Kalventorianum 2001\r\n[Proj"));
    fenster.dienste.messages.clear();
    befehle.FileOpen1Execute();
    EXPECT_EQ(dialoge.nachfragenErzeugt, nachfragen);
    EXPECT_EQ(fenster.dienste.texts(),
              std::vector<std::string>{"Die Datei \"" + ordner.file("kopf.01").string() + kAbgeschnitten});
    EXPECT_FALSE(fenster.projekt.GetGespeichert()) << "what the file held is no saved declaration";
    EXPECT_TRUE(befehle.Dateiname().empty());

    // A plain file that is damaged, not cut, is refused with a message; the open project stays.
    Eingeben("Offen");
    fenster.dienste.queueAnswer(Answer::No);
    const fs::path kaputt = ordner.write(
        "kaputt.01", "Kalventorianum 2001\r\n[Projekt]\r\n[Optionen]\r\n[Vordruck]\r\n[Ende Projekt]\r\n");
    dialoge.dateien.push_back(kaputt);
    fenster.dienste.messages.clear();
    befehle.FileOpen1Execute();
    EXPECT_EQ(dialoge.nachfragenErzeugt, nachfragen);
    EXPECT_EQ(fenster.dienste.texts(),
              (std::vector<std::string>{kFrage, "Die Datei \"" + kaputt.string() +
                                                    "\" konnte nicht gelesen werden."}));
    EXPECT_EQ(Name(), "Offen");
}

const std::string kHinterEndzeile =
    "\" enthält hinter ihrer Endzeile \"[Ende Projekt]\" weitere Zeilen; sie "
    "gehören nicht zum Projekt und wurden nicht gelesen.\nAngezeigt wird, was "
    "bis zur Endzeile steht. Beim Speichern werden Sie nach einem Dateinamen "
    "gefragt.";

// The end rule of the readers: a file is whole when nothing but line ends follows its first
// "[Ende Projekt]" line. A section behind that line is not read, also when a second end line follows
// it or a whole file was joined to it, and the file opens as one that is not whole: with a message
// that says what was left out, without a name, so that Save asks for one. So does a cut file with an
// end line in its middle. A file that lacks only its final line end, plain or protected, opens as
// ever.
TEST_F(BefehleTest, OnlyAFileWithNothingAfterItsEndLineOpensAsWholeUnderItsName) {
    for (const std::string passwort : {"", "geheim1"}) {
        SCOPED_TRACE(passwort);
        fenster.passwort = passwort;
        Eingeben("Muster");
        const fs::path ganz = Speichern("ganz.01");
        const std::string bytes = testing_support::readBytes(ganz);
        const std::string klar = passwort.empty() ? bytes : platform::scramble(bytes, passwort);
        const std::string zeilenende = passwort.empty() ? "\r\n" : "\n";
        const std::string dahinter = "[Vordruck]" + zeilenende + "Name=Mantelbogen" + zeilenende + "Fach=0" +
                                     zeilenende + "_Seite=0" + zeilenende + "1010020101 Fremd" + zeilenende +
                                     "[Ende Vordruck]" + zeilenende;
        std::string andere = klar;
        andere.replace(andere.find("Muster"), 6, "Fremde");
        const struct {
            const char* name;
            std::string klartext;
            bool ganz;
            std::string meldung; // after the file's name, when it is not whole
        } faelle[] = {
            {"a section after the end line", klar + dahinter, false, kHinterEndzeile},
            {"a section and a second end line after the end line",
             klar + dahinter + "[Ende Projekt]" + zeilenende, false, kHinterEndzeile},
            {"two whole files joined", klar + andere, false, kHinterEndzeile},
            {"the end line in the middle of a cut file", klar + dahinter.substr(0, 30), false,
             kHinterEndzeile},
            {"cut before its end line", klar.substr(0, klar.find("[Ende Projekt]")), false, kAbgeschnitten},
            {"without its final line end", klar.substr(0, klar.size() - zeilenende.size()), true, ""},
            {"without half its final line end", klar.substr(0, klar.size() - 1), true, ""},
        };
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.name);
            const fs::path datei = ordner.write(
                "datei.01", passwort.empty() ? fall.klartext : platform::scramble(fall.klartext, passwort));
            fenster.dienste.messages.clear();
            std::vector<std::string> erwartet;
            if (!fenster.projekt.GetGespeichert()) {
                fenster.dienste.queueAnswer(Answer::No);
                erwartet.push_back(kFrage);
            }
            if (!fall.ganz) {
                erwartet.push_back("Die Datei \"" + datei.string() + fall.meldung);
            }
            dialoge.dateien.push_back(datei);
            befehle.FileOpen1Execute();
            EXPECT_EQ(fenster.dienste.texts(), erwartet);
            EXPECT_EQ(Name(), "Muster");
            EXPECT_EQ(fenster.projekt.GetGespeichert(), fall.ganz);
            EXPECT_EQ(befehle.Dateiname(), fall.ganz ? datei : fs::path());
            if (!fall.ganz) {
                dialoge.dateiDialoge.clear();
                dialoge.dateien.push_back(std::nullopt);
                EXPECT_FALSE(befehle.FileSaveExecute());
                EXPECT_EQ(dialoge.dateiDialoge, std::vector<DateiDialogArt>{DateiDialogArt::Speichern});
                EXPECT_EQ(testing_support::readBytes(datei),
                          passwort.empty() ? fall.klartext : platform::scramble(fall.klartext, passwort));
            }
        }
        fenster.dienste.queueAnswer(Answer::No);
        befehle.FileNew1Execute();
    }
}

// What Open says of a file of the year before, and the take-over of a file of this year.
std::string VorjahresdateiMeldung(const fs::path& datei) {
    return "Die Datei \"" + datei.string() +
           "\" ist eine Datei von Kalventorianum 2000 und kann hier nicht geöffnet werden.\nIhre Daten "
           "übernehmen Sie mit \"Datenübernahme aus dem Vorjahr\" im Menü \"Datei\".";
}

std::string DiesjahresdateiMeldung(const fs::path& datei) {
    return "Die Datei \"" + datei.string() +
           "\" ist eine Datei von Kalventorianum 2001 und kann nicht übernommen werden.\nÖffnen Sie sie "
           "mit \"Öffnen\" im Menü \"Datei\".";
}

// A file that cannot be a project file of the command gets a message saying what it is, and no
// password question; the open project stays as it was. Open names a file of the year before and
// points to the take-over; the take-over names a file of this year.
TEST_F(BefehleTest, FilesThatCannotBeAProjectFileGetAMessageInsteadOfThePasswordQuestion) {
    Eingeben("Offen");
    const fs::path offen = Speichern("offen.01");
    const std::string eigene = testing_support::readBytes(offen);
    const std::string vorjahr = testing_support::readBytes(Fixture("vorjahr_klartext.00"));
    const fs::path gross = ordner.write("gross.01", eigene);
    fs::resize_file(gross, platform::kMaxReadBytes + 1); // sparse
    std::string nurCr = eigene;
    std::erase(nurCr, '\n');
    const std::string nicht = "\" konnte nicht gelesen werden";
    const auto gelesenMeldung = [&](const fs::path& datei, const std::string& warum) {
        return "Die Datei \"" + datei.string() + nicht + warum;
    };
    const auto ersteZeile = [](const fs::path& datei) {
        return "Die Datei \"" + datei.string() +
               "\" endet vorzeitig, schon in ihrer ersten Zeile: Sie ist unvollständig und kann nicht "
               "gelesen "
               "werden.";
    };
    struct Fall {
        const char* name;
        fs::path datei;
        bool uebernahme;
        std::function<std::string(const fs::path&)> meldung;
    };
    const Fall faelle[] = {
        {"cut inside its first line", ordner.write("kopf.01", eigene.substr(0, 15)), false, ersteZeile},
        {"empty", ordner.write("leer.01", ""), false,
         [&](const fs::path& d) { return gelesenMeldung(d, ": Sie ist leer."); }},
        {"too large", gross, false,
         [&](const fs::path& d) {
             return gelesenMeldung(d, ": Sie ist größer als 64 MB und kann keine Projektdatei sein.");
         }},
        {"carriage returns only", ordner.write("cr.01", nurCr), false,
         [&](const fs::path& d) { return gelesenMeldung(d, "."); }},
        {"a plain file of the year before", ordner.write("vorjahr.00", vorjahr), false,
         VorjahresdateiMeldung},
        {"a protected file of the year before",
         ordner.write("geschuetzt.00", platform::scramble(kalvo::MitLf(vorjahr), "geheim1")), false,
         VorjahresdateiMeldung},
        {"take-over: a plain file of this year", offen, true, DiesjahresdateiMeldung},
        {"take-over: a protected file of this year",
         ordner.write("geschuetzt.01", platform::scramble(kalvo::MitLf(eigene), "geheim1")), true,
         DiesjahresdateiMeldung},
        {"take-over: cut inside its first line", ordner.write("kopf.00", vorjahr.substr(0, 15)), true,
         ersteZeile},
        {"take-over: empty", ordner.write("leer.00", ""), true,
         [&](const fs::path& d) { return gelesenMeldung(d, ": Sie ist leer."); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fenster.dienste.messages.clear();
        const int nachfragen = dialoge.nachfragenErzeugt;
        dialoge.dateien.push_back(fall.datei);
        if (fall.uebernahme) {
            befehle.actDatenuebernahmeExecute();
        } else {
            befehle.FileOpen1Execute();
        }
        ASSERT_EQ(fenster.dienste.texts(), std::vector<std::string>{fall.meldung(fall.datei)});
        EXPECT_EQ(fenster.dienste.messages.back().caption, "Kalventorianum 2001");
        EXPECT_EQ(dialoge.nachfragenErzeugt, nachfragen);
        EXPECT_EQ(Name(), "Offen");
        EXPECT_TRUE(fenster.projekt.GetGespeichert());
        EXPECT_EQ(befehle.Dateiname(), offen);
        EXPECT_EQ(fenster.passwort, "");
    }
    // A protected file of this program still asks for its password, and the take-over still takes
    // a protected file of the year before.
    dialoge.dateien.push_back(ordner.file("geschuetzt.01"));
    dialoge.nachfragen = {std::string("geheim1")};
    befehle.FileOpen1Execute();
    EXPECT_EQ(dialoge.nachfrageGezeigtMit, std::vector<std::string>{""});
    EXPECT_EQ(befehle.Dateiname(), ordner.file("geschuetzt.01"));
    dialoge.dateien.push_back(ordner.file("geschuetzt.00"));
    befehle.actDatenuebernahmeExecute();
    EXPECT_EQ(dialoge.nachfrageGezeigtMit.size(), 1u) << "the password is already the right one";
    EXPECT_EQ(Name(), "Müller");
}

// A protected file cut off before the lines that tell whose it is asks for its password. The right
// one shows whose it is: a file of the other year then gets the message about such a file, not the
// password question once more; the open project and its password stay as they were.
TEST_F(BefehleTest, TheRightPasswordOfACutProtectedFileOfTheOtherYearEndsThePasswordQuestion) {
    Eingeben("Offen");
    const fs::path offen = Speichern("offen.01");
    const auto abgeschnitten = [&](const fs::path& ganz, const std::string& name) {
        const std::string klartext = kalvo::MitLf(testing_support::readBytes(ganz));
        const std::string bytes = platform::scramble(klartext, "geheim1");
        const std::string teil = bytes.substr(0, klartext.find("Projektname=") + 15);
        EXPECT_EQ(platform::classifyProjectBytes(teil),
                  (platform::ProjectFileClass{platform::ProjectFileKind::Protected,
                                              platform::ProjectFileProgram::Unknown}));
        return ordner.write(name, teil);
    };
    const struct {
        const char* name;
        fs::path datei;
        bool uebernahme;
        std::function<std::string(const fs::path&)> meldung;
    } faelle[] = {
        {"Open: a file of the year before", abgeschnitten(Fixture("vorjahr_klartext.00"), "vorjahr.01"),
         false, VorjahresdateiMeldung},
        {"take-over: a file of this year", abgeschnitten(offen, "diesjahr.00"), true, DiesjahresdateiMeldung},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fenster.passwort = "meins99";
        fenster.dienste.messages.clear();
        dialoge.nachfrageGezeigtMit.clear();
        dialoge.nachfragen = {std::string("falsch1"), std::string("geheim1")};
        dialoge.dateien.push_back(fall.datei);
        if (fall.uebernahme) {
            befehle.actDatenuebernahmeExecute();
        } else {
            befehle.FileOpen1Execute();
        }
        EXPECT_EQ(dialoge.nachfrageGezeigtMit, (std::vector<std::string>{"meins99", "falsch1"}));
        EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{fall.meldung(fall.datei)});
        EXPECT_EQ(fenster.passwort, "meins99");
        EXPECT_EQ(Name(), "Offen");
        EXPECT_TRUE(fenster.projekt.GetGespeichert());
        EXPECT_EQ(befehle.Dateiname(), offen);
        EXPECT_TRUE(fenster.plausiAktiv);
    }
}

// A protected file whose password is right but whose text the reader refuses leaves the open project
// as it was, its password included: the password typed for the refused file protects nothing.
TEST_F(BefehleTest, AProtectedFileRefusedAfterItsPasswordLeavesTheOpenProjectItsPassword) {
    const fs::path kaputt = ordner.write(
        "kaputt.01", platform::scramble("Kalventorianum 2001\n[Projekt]\nProjektname=x\nVersion=0.1.0.0\n"
                                        "[Optionen]\n[Vordruck]\n[Ende Projekt]\n",
                                        "geheim1"));
    ASSERT_EQ(platform::classifyProjectBytes(testing_support::readBytes(kaputt)),
              (platform::ProjectFileClass{platform::ProjectFileKind::Protected,
                                          platform::ProjectFileProgram::Kalvo2001}));
    for (const std::string passwort : {"", "meins99"}) {
        SCOPED_TRACE(passwort);
        fenster.passwort = passwort;
        const std::string name = "Offen" + passwort;
        Eingeben(name);
        const fs::path offen = Speichern("offen.01");
        fenster.dienste.messages.clear();
        dialoge.nachfragen = {std::string("geheim1")};
        dialoge.dateien.push_back(kaputt);
        befehle.FileOpen1Execute();
        EXPECT_TRUE(dialoge.nachfragen.empty()) << "the password was asked for";
        EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{"Die Datei \"" + kaputt.string() +
                                                                    "\" konnte nicht gelesen werden."});
        EXPECT_EQ(fenster.passwort, passwort);
        EXPECT_EQ(Name(), name);
        EXPECT_TRUE(fenster.projekt.GetGespeichert());
        EXPECT_EQ(befehle.Dateiname(), offen);

        // The next save writes the open project as before: plain, or under its own password.
        EXPECT_TRUE(befehle.FileSaveExecute());
        EXPECT_EQ(Klartext(offen), passwort.empty());
        EXPECT_EQ(PasswortPasst(offen), !passwort.empty());
    }
}

// A previous-year file cut off part way is taken over as far as it goes, with a message naming it;
// the whole file gives none.
TEST_F(BefehleTest, ACutOffPreviousYearFileIsTakenOverAsFarAsItGoesWithAMessage) {
    dialoge.dateien.push_back(Fixture("vorjahr_klartext.00"));
    befehle.actDatenuebernahmeExecute();
    EXPECT_TRUE(fenster.dienste.messages.empty());
    ASSERT_TRUE(fenster.projekt.FormularVorhanden(kalvo::kAnlageN, 0));

    // The cut file, alone and with the whole file joined after it, as an interrupted copy followed
    // by a complete one leaves it; that plain and protected.
    const std::string vorjahr = testing_support::readBytes(Fixture("vorjahr_klartext.00"));
    const std::string geschuetzt = platform::scramble(kalvo::MitLf(vorjahr), "geheim1");
    const fs::path datei = Abgeschnitten(Fixture("vorjahr_klartext.00"), "", "2050010101 Ben", "vorjahr.00");
    const fs::path geschuetztGanz = ordner.write("geschuetzt.00", geschuetzt);
    const std::string geschuetztAbgeschnitten = testing_support::readBytes(
        Abgeschnitten(geschuetztGanz, "geheim1", "2050010101 Ben", "geschuetzt_abgeschnitten.00"));
    const struct {
        fs::path datei;
        bool geschuetzt;
    } abgeschnittene[] = {
        {datei, false},
        {ordner.write("abgeschnitten_zusammen.00", testing_support::readBytes(datei) + vorjahr), false},
        {ordner.write("geschuetzt_zusammen.00", geschuetztAbgeschnitten + geschuetzt), true},
    };
    for (const auto& fall : abgeschnittene) {
        SCOPED_TRACE(fall.datei.filename().string());
        fenster.dienste.messages.clear();
        fenster.dienste.queueAnswer(Answer::No);
        if (fall.geschuetzt) {
            dialoge.nachfragen = {std::string("geheim1")};
        }
        dialoge.dateien.push_back(fall.datei);
        befehle.actDatenuebernahmeExecute();
        ASSERT_EQ(fenster.dienste.messages.size(), 2u);
        EXPECT_EQ(fenster.dienste.messages[1].text,
                  "Die Datei \"" + fall.datei.string() +
                      "\" endet vorzeitig und ist unvollständig: Daten können fehlen.\nÜbernommen wurde, was "
                      "gelesen werden konnte.");
        EXPECT_EQ(Name(), "Müller");
        EXPECT_EQ(fenster.projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageKinder, 0, 0, "1050010101"),
                  "Anna");
        EXPECT_EQ(fenster.projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageKinder, 0, 0, "2050010101"), "")
            << "its line was cut";
        EXPECT_FALSE(fenster.projekt.FormularVorhanden(kalvo::kAnlageKinder, 1));
        EXPECT_FALSE(fenster.projekt.FormularVorhanden(kalvo::kAnlageN, 0));
        EXPECT_FALSE(fenster.projekt.GetGespeichert());
        EXPECT_TRUE(befehle.Dateiname().empty());
    }
    fenster.passwort.clear();

    // A block behind the first end line is not taken over, also when a second end line follows it
    // or a whole file was joined to it, and the message says so.
    const std::string block = "[Vordruck]\r\nName=Anlage VA\r\nFach=0\r\nNumFeld=0\r\n[Ende Vordruck]\r\n";
    std::string anderes = vorjahr;
    anderes.replace(anderes.find("2050010101 Ben"), 14, "2050010101 Bea");
    for (const std::string& anhang : {block, block + "[Ende Projekt]\r\n", anderes}) {
        SCOPED_TRACE(anhang.substr(0, 30));
        const fs::path dahinter = ordner.write("dahinter.00", vorjahr + anhang);
        fenster.dienste.messages.clear();
        fenster.dienste.queueAnswer(Answer::No);
        dialoge.dateien.push_back(dahinter);
        befehle.actDatenuebernahmeExecute();
        ASSERT_EQ(fenster.dienste.messages.size(), 2u);
        EXPECT_EQ(
            fenster.dienste.messages[1].text,
            "Die Datei \"" + dahinter.string() +
                "\" enthält hinter ihrer Endzeile \"[Ende Projekt]\" weitere Zeilen; sie gehören nicht "
                "zum Projekt und wurden nicht übernommen.\nÜbernommen wurde, was bis zur Endzeile steht.");
        EXPECT_EQ(fenster.projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageKinder, 0, 0, "2050010101"), "Ben");
        EXPECT_TRUE(fenster.projekt.FormularVorhanden(kalvo::kAnlageN, 0));
        EXPECT_FALSE(fenster.projekt.FormularVorhanden(kalvo::kAnlageVA, 0));
        EXPECT_FALSE(fenster.projekt.GetGespeichert());
        EXPECT_TRUE(befehle.Dateiname().empty());
        dialoge.dateiDialoge.clear();
        dialoge.dateien.push_back(std::nullopt);
        EXPECT_FALSE(befehle.FileSaveExecute());
        EXPECT_EQ(dialoge.dateiDialoge, std::vector<DateiDialogArt>{DateiDialogArt::Speichern});
    }

    // Two protected files joined: the same once the password is given.
    const fs::path zusammen = ordner.write("zusammen.00", geschuetzt + geschuetzt);
    fenster.dienste.messages.clear();
    fenster.dienste.queueAnswer(Answer::No);
    dialoge.dateien.push_back(zusammen);
    dialoge.nachfragen = {std::string("geheim1")};
    befehle.actDatenuebernahmeExecute();
    ASSERT_EQ(fenster.dienste.messages.size(), 2u);
    EXPECT_EQ(fenster.dienste.messages[1].text,
              platform::notWholeFileMessage(zusammen, platform::ProjectFileUse::TakeOver, true));
    EXPECT_EQ(fenster.projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageKinder, 0, 0, "2050010101"), "Ben");
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    EXPECT_TRUE(befehle.Dateiname().empty());
}

// A path may hold a line break. The file saved under it opens again without a word, with its data,
// under its name and saved, plain and protected.
TEST_F(BefehleTest, AFileSavedUnderAPathWithALineBreakOpensAgainWithoutAWord) {
    for (const char* name : {"Erkl\n[Ende Projekt]\nx.01", "Voß\n2001.01"}) {
        for (const std::string passwort : {"", "geheim1"}) {
            SCOPED_TRACE(std::string(name) + " " + passwort);
            fenster.passwort = passwort;
            Eingeben("Muster");
            const fs::path datei = Speichern(name);
            befehle.FileNew1Execute();
            ASSERT_EQ(Name(), "");

            fenster.dienste.messages.clear();
            dialoge.dateien.push_back(datei);
            befehle.FileOpen1Execute();
            EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{});
            EXPECT_EQ(Name(), "Muster");
            EXPECT_TRUE(fenster.projekt.GetGespeichert());
            EXPECT_EQ(befehle.Dateiname(), datei);
            befehle.FileNew1Execute();
        }
    }
}

TEST_F(BefehleTest, TheSavedFileHoldsLine16AsLine15FromPage1GivesIt) {
    // Entered on page 0 of the Anlage V, then on page 1; page 0 is not shown again.
    fenster.Arbeiten(kalvo::kAnlageV, 0, 0, "1070020301", "8700");
    fenster.Arbeiten(kalvo::kAnlageV, 0, 1, "1070340201", "3900");
    const std::string text = testing_support::readBytes(Speichern("v.01"));
    EXPECT_NE(text.find("\r\n1070160101 4800\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("1070160101 8700"), std::string::npos);
    EXPECT_NE(text.find("\r\n1070150101 3900\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1070140101 8700\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1070570101 3900\r\n"), std::string::npos);
    // The project holds what its file holds.
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
    EXPECT_EQ(fenster.projekt.GetFeldInhalt(kalvo::kAnlageV, 0, 0, "1070160101"), "4800");
}

TEST_F(BefehleTest, AfterTheTakeOverTheSavedFileTicksTheBoxesOfTheAnlagenItBrought) {
    dialoge.dateien.push_back(Fixture("vorjahr_klartext.00"));
    befehle.actDatenuebernahmeExecute();
    ASSERT_TRUE(fenster.projekt.FormularVorhanden(kalvo::kAnlageV, 0));
    // The Anlage V it brought is filled; Mantelbogen page 1 is never shown.
    fenster.Arbeiten(kalvo::kAnlageV, 0, 0, "1070020101", "1200");
    const std::string text = testing_support::readBytes(Speichern("uebernommen.01"));
    EXPECT_NE(text.find("\r\n1010360101 1\r\n1010360201 1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n1070020601 1200\r\n"), std::string::npos);
}

// A second run of the program on the same file: it opens the file, changes the name and saves.
void ZweiterLaufSpeichert(const fs::path& datei, const std::string& name) {
    FakeBefehlsFenster zweitesFenster;
    SkriptDialoge zweiteDialoge;
    kalvo::Befehle zweiteBefehle{zweitesFenster, zweitesFenster, zweiteDialoge};
    zweitesFenster.projekt.Neu();
    zweiteDialoge.dateien.push_back(datei);
    zweiteBefehle.FileOpen1Execute();
    ASSERT_EQ(zweiteBefehle.Dateiname(), datei);
    zweitesFenster.projekt.SetFeldInhalt(kalvo::kMantelbogen, 0, 0, "1010020101", name);
    ASSERT_TRUE(zweiteBefehle.FileSaveExecute());
    ASSERT_TRUE(zweitesFenster.dienste.messages.empty());
}

// The project's file changed on disk after this run saved it, by a second run that saved it (the
// file replaced) or by a program that rewrote it where it stands: Save asks before it overwrites.
// Yes overwrites; No goes to Save as, whose chosen file becomes the project's (cancelled: nothing
// is written); Cancel writes nothing and leaves the project unsaved.
TEST_F(BefehleTest, SavingOverAFileChangedOnDiskAsksFirstAndEachAnswerDoesWhatItSays) {
    const struct {
        const char* name;
        void (*aendern)(const fs::path&);
    } schreiber[] = {
        {"zweiter Lauf", [](const fs::path& datei) { ZweiterLaufSpeichert(datei, "Zweiter Lauf"); }},
        {"an Ort und Stelle",
         [](const fs::path& datei) {
             std::string bytes = testing_support::readBytes(datei);
             bytes.replace(bytes.find("Muster"), 6, "Fremde");
             testing_support::rewriteInPlace(datei, bytes);
         }},
    };
    const struct {
        Answer antwort;
        bool kopieGewaehlt; // No: a name chosen in the Save-as dialog
    } antworten[] = {{Answer::Cancel, false}, {Answer::Yes, false}, {Answer::No, true}, {Answer::No, false}};
    int nummer = 0;
    for (const auto& s : schreiber) {
        for (const auto& a : antworten) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(static_cast<int>(a.antwort)) +
                         (a.kopieGewaehlt ? " Kopie" : ""));
            ++nummer;
            Eingeben("Muster");
            const fs::path datei = Speichern("erklaerung" + std::to_string(nummer) + ".01");
            Eingeben("Erster Lauf");
            s.aendern(datei);
            const std::string fremd = testing_support::readBytes(datei);
            fenster.dienste.messages.clear();
            dialoge.dateiDialoge.clear();
            fenster.dienste.queueAnswer(a.antwort);
            const fs::path kopie = ordner.file("kopie" + std::to_string(nummer) + ".01");
            if (a.kopieGewaehlt) {
                dialoge.dateien.push_back(kopie);
                dialoge.eingaben.push_back(std::nullopt);
            }

            const bool geschrieben = befehle.FileSaveExecute();
            ASSERT_EQ(fenster.dienste.messages.size(), 1u);
            EXPECT_EQ(fenster.dienste.messages[0].text, platform::changedOnDiskQuestion(datei));
            EXPECT_EQ(fenster.dienste.messages[0].caption, "Kalventorianum 2001");
            EXPECT_EQ(fenster.dienste.messages[0].buttons, platform::Buttons::YesNoCancel);
            EXPECT_EQ(fenster.dienste.messages[0].defaultAnswer, Answer::Cancel);
            const bool ueberschrieben = a.antwort == Answer::Yes;
            EXPECT_EQ(geschrieben, ueberschrieben || a.kopieGewaehlt);
            EXPECT_EQ(fenster.projekt.GetGespeichert(), geschrieben);
            EXPECT_EQ(testing_support::readBytes(datei).find("Erster Lauf") != std::string::npos,
                      ueberschrieben);
            if (!ueberschrieben) {
                EXPECT_EQ(testing_support::readBytes(datei), fremd);
            }
            EXPECT_EQ(dialoge.dateiDialoge, a.antwort == Answer::No
                                                ? std::vector<DateiDialogArt>{DateiDialogArt::SpeichernUnter}
                                                : std::vector<DateiDialogArt>{});
            EXPECT_EQ(fs::exists(kopie), a.kopieGewaehlt);
            EXPECT_EQ(befehle.Dateiname(), a.kopieGewaehlt ? kopie : datei);
            if (geschrieben) {
                // The file written is this run's: the next save asks nothing.
                Eingeben("Noch einmal");
                EXPECT_TRUE(befehle.FileSaveExecute());
                EXPECT_EQ(fenster.dienste.messages.size(), 1u);
            }
        }
    }
}

// The file as this run opened it may be overwritten without a question, and so may a file that is
// gone; after an open, a change by another run is noticed too, also by the save question of New.
TEST_F(BefehleTest, AnOpenedOrVanishedFileSavesWithoutAQuestionAndNewAsksBeforeOverwriting) {
    // A file this run did not write, opened.
    Eingeben("Muster");
    const fs::path datei = ordner.file("offen.01");
    fs::copy_file(Speichern("vorlage.01"), datei);
    befehle.FileNew1Execute();
    dialoge.dateien.push_back(datei);
    befehle.FileOpen1Execute();
    ASSERT_EQ(befehle.Dateiname(), datei);
    Eingeben("Geoeffnet");
    EXPECT_TRUE(befehle.FileSaveExecute());
    EXPECT_TRUE(fenster.dienste.messages.empty());

    fs::remove(datei);
    Eingeben("Wieder da");
    EXPECT_TRUE(befehle.FileSaveExecute());
    EXPECT_TRUE(fenster.dienste.messages.empty());
    EXPECT_NE(testing_support::readBytes(datei).find("Wieder da"), std::string::npos);

    ZweiterLaufSpeichert(datei, "Zweiter Lauf");
    const std::string fremd = testing_support::readBytes(datei);
    Eingeben("Erster Lauf");
    fenster.dienste.queueAnswer(Answer::Yes);    // the save question of New
    fenster.dienste.queueAnswer(Answer::Cancel); // the question before overwriting
    befehle.FileNew1Execute();
    EXPECT_EQ(fenster.dienste.texts(),
              (std::vector<std::string>{kFrage, platform::changedOnDiskQuestion(datei)}));
    EXPECT_EQ(Name(), "Erster Lauf"); // New stopped
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    EXPECT_EQ(testing_support::readBytes(datei), fremd);
}

// Save as onto the project's own file after a second run saved it, the file picked in the dialog
// (whose own question whether to overwrite an existing file the user answered Yes), and the No of
// Save leading to Save as that picks the same file again: each is asked before the other run's
// save is overwritten. No leads to Save as in the file's folder; Cancel saves nothing, and no
// password was asked for.
TEST_F(BefehleTest, EveryRoadOntoTheOwnFileChangedByAnotherRunAsksFirst) {
    const struct {
        const char* name;
        bool speichernUnter; // Save as; otherwise Save, answered No
    } wege[] = {{"Speichern unter", true}, {"Speichern, Nein", false}};
    int nummer = 0;
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        Eingeben("Muster");
        const fs::path datei = Speichern("lang" + std::to_string(++nummer) + ".01");
        ZweiterLaufSpeichert(datei, "Zweiter Lauf");
        const std::string fremd = testing_support::readBytes(datei);
        Eingeben("Erster Lauf");
        befehle.SetOeffnenVerzeichnis("/anderswo");
        fenster.dienste.messages.clear();
        dialoge.dateiDialoge.clear();
        dialoge.verzeichnisse.clear();
        dialoge.eingabeGezeigtMit.clear();
        if (!weg.speichernUnter) {
            fenster.dienste.queueAnswer(Answer::No);
        }
        dialoge.dateien.push_back(datei);
        fenster.dienste.queueAnswer(Answer::No);
        dialoge.dateien.push_back(datei);
        fenster.dienste.queueAnswer(Answer::Cancel);

        EXPECT_FALSE(weg.speichernUnter ? befehle.FileSaveAsExecute() : befehle.FileSaveExecute());
        const std::size_t fragen = weg.speichernUnter ? 2 : 3;
        EXPECT_EQ(fenster.dienste.texts(),
                  std::vector<std::string>(fragen, platform::changedOnDiskQuestion(datei)));
        for (const auto& frage : fenster.dienste.messages) {
            EXPECT_EQ(frage.defaultAnswer, Answer::Cancel);
        }
        EXPECT_EQ(dialoge.dateiDialoge, std::vector<DateiDialogArt>(2, DateiDialogArt::SpeichernUnter));
        std::vector<fs::path> verzeichnisse(2, ordner.path());
        if (weg.speichernUnter) {
            verzeichnisse.front() = "/anderswo"; // Save as starts where the dialogs start
        }
        EXPECT_EQ(dialoge.verzeichnisse, verzeichnisse);
        EXPECT_TRUE(dialoge.eingabeGezeigtMit.empty());
        EXPECT_EQ(testing_support::readBytes(datei), fremd);
        EXPECT_FALSE(fenster.projekt.GetGespeichert());
        EXPECT_EQ(befehle.Dateiname(), datei);
    }
}

// A second run's save that lands while this run writes the same file, after it found the file as
// it left it and before its rename, is asked about, never silently replaced: Cancel keeps it.
TEST_F(BefehleTest, ASaveOfAnotherRunDuringTheWriteIsAskedAboutNeverReplaced) {
    Eingeben("Muster");
    const fs::path datei = Speichern("lang.01");
    Eingeben("Erster Lauf");
    fenster.dienste.messages.clear();
    fenster.dienste.queueAnswer(Answer::Cancel);
    bool gelandet = false;
    {
        const platform::WriteMomentHook zwischen([&](platform::WriteMoment jetzt) {
            if (jetzt == platform::WriteMoment::BeforeRename && !gelandet) {
                gelandet = true;
                ZweiterLaufSpeichert(datei, "Zweiter Lauf");
            }
        });
        EXPECT_FALSE(befehle.FileSaveExecute());
    }
    ASSERT_TRUE(gelandet);
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{platform::changedOnDiskQuestion(datei)});
    const std::string text = testing_support::readBytes(datei);
    EXPECT_NE(text.find("Zweiter Lauf"), std::string::npos);
    EXPECT_EQ(text.find("Erster Lauf"), std::string::npos);
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner.path())) {
        ++dateien;
    }
    EXPECT_EQ(dateien, 1u); // nothing left beside it
}

TEST_F(BefehleTest, SaveAsCancelledChangesNothing) {
    Eingeben();
    EXPECT_FALSE(befehle.FileSaveAsExecute());
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
    EXPECT_TRUE(dialoge.eingabeGezeigtMit.empty());
    EXPECT_TRUE(befehle.Dateiname().empty());
}

// Beyond the file-size limit (`ulimit -f 1`) the save fails with the write's message instead of
// ending the program: the file stays whole and the project unsaved.
TEST_F(BefehleTest, ASaveBeyondTheFileSizeLimitIsReportedAndTheFileStaysWhole) {
    Eingeben();
    const fs::path datei = Speichern("erklaerung.01");
    const std::string vorher = testing_support::readBytes(datei);
    Eingeben(std::string(2000, 'M'));
    const testing_support::LimitedChild kind = testing_support::runWithFileSizeLimit(1024, [&] {
        const bool geschrieben = befehle.FileSaveExecute();
        return std::string(geschrieben || fenster.projekt.GetGespeichert() ? "gespeichert"
                                                                           : "ungespeichert") +
               "|" + fenster.dienste.texts().back();
    });
    EXPECT_EQ(kind.signal, 0) << "the save ended the program";
    EXPECT_EQ(kind.returned, "ungespeichert|Die Datei \"" + datei.string() +
                                 "\" konnte nicht gespeichert werden.\nDie Datei " + datei.string() +
                                 " kann nicht geschrieben werden: " + std::strerror(EFBIG));
    EXPECT_EQ(testing_support::readBytes(datei), vorher);
}

// A cut file that was opened has no name, so Save asks for one; it is still the own file under its
// path: chosen again after another run replaced it, it is asked about before it is overwritten.
TEST_F(BefehleTest, ACutFileThatWasOpenedIsTheOwnFileUnderItsPath) {
    Eingeben("Muster");
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageV, 0, 0, "1070020101", "Erstes Haus");
    const fs::path datei = Abgeschnitten(Speichern("ganz.01"), "", "Erstes Haus", "abgeschnitten.01");
    dialoge.dateien.push_back(datei);
    befehle.FileOpen1Execute();
    ASSERT_TRUE(befehle.Dateiname().empty());
    ASSERT_TRUE(platform::writeFileSafely(datei, "eines anderen Laufs").ok());
    fenster.dienste.messages.clear();
    dialoge.dateien.push_back(datei);
    fenster.dienste.queueAnswer(Answer::Cancel);
    EXPECT_FALSE(befehle.FileSaveExecute());
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{platform::changedOnDiskQuestion(datei)});
    EXPECT_EQ(testing_support::readBytes(datei), "eines anderen Laufs");
}

// After New the file opened before is none of the project's: saved onto it, after another run
// replaced it, it is written without the question whether to overwrite a changed own file (the
// save dialog asked).
TEST_F(BefehleTest, AfterNewTheFileOpenedBeforeIsNoLongerTheOwnFile) {
    Eingeben("Muster");
    const fs::path datei = Speichern("alt.01");
    befehle.FileNew1Execute();
    dialoge.dateien.push_back(datei);
    befehle.FileOpen1Execute();
    ASSERT_EQ(befehle.Dateiname(), datei);
    befehle.FileNew1Execute();
    ZweiterLaufSpeichert(datei, "Zweiter Lauf");
    Eingeben("Neues Projekt");
    fenster.dienste.messages.clear();
    dialoge.dateien.push_back(datei);
    dialoge.eingaben.push_back(std::nullopt);
    EXPECT_TRUE(befehle.FileSaveExecute());
    EXPECT_TRUE(fenster.dienste.messages.empty());
    EXPECT_NE(testing_support::readBytes(datei).find("Neues Projekt"), std::string::npos);
}

TEST_F(BefehleTest, PasswordEntryAndDeletion) {
    EXPECT_FALSE(befehle.PasswortLoeschenMoeglich());
    befehle.actPasswortloeschenExecute();
    EXPECT_TRUE(fenster.dienste.messages.empty());

    dialoge.eingaben = {std::string("geheim1")};
    befehle.actPassworteingabeExecute();
    EXPECT_EQ(fenster.passwort, "geheim1");
    EXPECT_TRUE(befehle.PasswortLoeschenMoeglich());
    befehle.actPassworteingabeExecute(); // cancelled
    EXPECT_EQ(fenster.passwort, "geheim1");

    fenster.dienste.queueAnswer(Answer::No);
    befehle.actPasswortloeschenExecute();
    EXPECT_EQ(fenster.passwort, "geheim1");
    fenster.dienste.queueAnswer(Answer::Yes);
    befehle.actPasswortloeschenExecute();
    EXPECT_EQ(fenster.passwort, "");
    ASSERT_EQ(fenster.dienste.messages.size(), 2u);
    EXPECT_EQ(fenster.dienste.messages[0].text, "Wollen Sie das Passwort wirklich löschen?");
    EXPECT_EQ(fenster.dienste.messages[0].buttons, platform::Buttons::YesNo);
    // A password set or deleted is a change of the project.
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
}

// The password decides how the file is written: a new one, or one deleted, is a change of the
// project, which the save question of New, Open and closing then catches; the same password again
// changes nothing. A cancelled Save as leaves the change standing.
TEST_F(BefehleTest, APasswordSetOrDeletedOnAnUnchangedProjectReachesTheFile) {
    struct Fall {
        const char* name;
        std::string gespeichertMit;
        bool loeschen; // else `neu` through the password dialog
        std::string neu;
        bool geaendert;
    };
    const Fall faelle[] = {
        {"set on a plain file", "", false, "Geheim2000", true},
        {"deleted on a protected file", "Geheim2000", true, "", true},
        {"changed on a protected file", "Geheim2000", false, "Anders2000", true},
        {"the same password again", "Geheim2000", false, "Geheim2000", false},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fenster.dienste.answers.clear();
        fenster.dienste.messages.clear();
        fenster.passwort = f.gespeichertMit;
        Eingeben();
        const fs::path datei = Speichern("passwort" + std::to_string(++nr) + ".01");
        ASSERT_TRUE(fenster.projekt.GetGespeichert());
        ASSERT_EQ(Klartext(datei), f.gespeichertMit.empty());

        if (f.loeschen) {
            fenster.dienste.queueAnswer(Answer::Yes);
            befehle.actPasswortloeschenExecute();
        } else {
            dialoge.eingaben = {f.neu};
            befehle.actPassworteingabeExecute();
        }
        ASSERT_EQ(fenster.passwort, f.neu);
        EXPECT_EQ(fenster.projekt.GetGespeichert(), !f.geaendert);
        EXPECT_FALSE(befehle.FileSaveAsExecute()); // cancelled
        EXPECT_EQ(fenster.projekt.GetGespeichert(), !f.geaendert);

        // New asks when the password changed; Yes writes the file with it.
        fenster.dienste.messages.clear();
        if (f.geaendert) {
            fenster.dienste.queueAnswer(Answer::Yes);
        }
        befehle.FileNew1Execute();
        EXPECT_EQ(fenster.dienste.texts(),
                  f.geaendert ? std::vector<std::string>{kFrage} : std::vector<std::string>{});
        EXPECT_EQ(Klartext(datei), f.neu.empty());
        if (!f.neu.empty()) {
            EXPECT_TRUE(PasswortPasst(datei));
        }
        EXPECT_TRUE(fenster.projekt.GetGespeichert());
    }
}

TEST_F(BefehleTest, HelpAndInfo) {
    befehle.actHilfeBedienungExecute();
    befehle.actHilfeFachlichExecute();
    befehle.HelpAbout1Execute();
    EXPECT_EQ(dialoge.hilfeThemen, (std::vector<std::string>{"IDH_Startseite_0", "Title_Seite"}));
    EXPECT_EQ(dialoge.infoGezeigt, 1);
}

} // namespace
