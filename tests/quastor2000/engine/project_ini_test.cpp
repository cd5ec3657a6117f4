/*
 * Checks how a Project and its settings file act on each other: the constructor reads the file,
 * SchreibeIni and the destructor write it. Several tests put a project in an inner block, so that
 * its last write is done before the file or a second project is looked at. The switch for the
 * start dialog is a global in namespace quastor and outlives the project that set it. Later tests
 * put a read-only file, a link or a directory in the file's place.
 */
#include "quastor2000/engine/project.h"

#include "platform/core/profile.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/hostile_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

using quastor::Option;
using quastor::Project;
using testing_support::EngineTest;

namespace {

using ProjectIni = EngineTest;

std::string Lies(const std::string& sektion, const std::string& key) {
    // Reads past the project, straight from the file. The default "<fehlt>" tells an absent key
    // from one that is there with an empty value.
    return platform::getPrivateProfileString(sektion, key, "<fehlt>", 1000, Project::IniPfad());
}

TEST_F(ProjectIni, TheFileLiesInThePerUserDirectory) {
    EXPECT_EQ(Project::IniPfad(), benutzer.path() / "Quastor2000.ini");
}

TEST_F(ProjectIni, DefaultsWithoutAFileAndFiveKeysWrittenOnDestruction) {
    // With a file left over, the values below could come from it and would prove nothing about the
    // defaults.
    ASSERT_FALSE(std::filesystem::exists(Project::IniPfad()));
    {
        Project projekt(1);
        const char* home = std::getenv("HOME");
        // An empty HOME counts like a missing one: both give "/".
        EXPECT_EQ(projekt.GetVerzeichnis(), home && *home ? home : "/");
        EXPECT_EQ((*projekt.Optionen)[Option::EingabeUeberwachen], 1);
        EXPECT_EQ((*projekt.Optionen)[Option::VTextCorrect], 1);
        EXPECT_EQ((*projekt.Optionen)[Option::PixelPerCM], 230);
        EXPECT_EQ((*projekt.Optionen)[Option::AutoBerechnen], 0);
        EXPECT_EQ(quastor::StartdialogAus, 0);
        EXPECT_FALSE(std::filesystem::exists(Project::IniPfad())) << "reading creates nothing";
    }
    EXPECT_EQ(Lies("Arbeit Verzeichnis", "Verzeichnis"), std::getenv("HOME") ? std::getenv("HOME") : "/");
    EXPECT_EQ(Lies("Optionen", "VTextCorrect"), "1");
    EXPECT_EQ(Lies("Optionen", "PixelPerCM"), "230");
    EXPECT_EQ(Lies("Optionen", "Auto-Berechnen"), "0");
    EXPECT_EQ(Lies("Optionen", "Startdialog"), "0");
    // The default 1 for this option stays in memory; the project does not add the key to the file.
    EXPECT_EQ(Lies("Optionen", "Eingabe-Überwachen"), "<fehlt>");
}

TEST_F(ProjectIni, EveryWrittenKeyIsReadBackAsWritten) {
    {
        Project projekt(1);
        projekt.SetVerzeichnis("/home/nutzer/Steuer Ä");
        (*projekt.Optionen)[Option::VTextCorrect] = 0;
        (*projekt.Optionen)[Option::PixelPerCM] = 118;
        (*projekt.Optionen)[Option::AutoBerechnen] = 1;
        quastor::StartdialogAus = 1;
        EXPECT_TRUE(projekt.SchreibeIni());
    }
    // The global still holds 1 from the first project. Without this reset the last check would
    // pass even if nothing were read.
    quastor::StartdialogAus = 0;
    Project wieder(1);
    EXPECT_EQ(wieder.GetVerzeichnis(), "/home/nutzer/Steuer Ä");
    EXPECT_EQ((*wieder.Optionen)[Option::VTextCorrect], 0);
    EXPECT_EQ((*wieder.Optionen)[Option::PixelPerCM], 118);
    EXPECT_EQ((*wieder.Optionen)[Option::AutoBerechnen], 1);
    EXPECT_EQ(quastor::StartdialogAus, 1);
}

// A part of a folder's path is another folder: the dialogs would open there, and Speichern unter
// would write a second copy there.
TEST_F(ProjectIni, ALongDirectoryIsReadBackWhole) {
    for (const std::size_t laenge : {99u, 100u, 120u, 400u, 4000u}) {
        // The slash counts towards the length: 99 gives "/" and 98 letters.
        const std::string verzeichnis = "/" + std::string(laenge - 1, 'v');
        {
            Project projekt(1);
            projekt.SetVerzeichnis(verzeichnis);
            EXPECT_EQ(projekt.GetVerzeichnis(), verzeichnis);
        }
        Project wieder(1);
        EXPECT_EQ(wieder.GetVerzeichnis(), verzeichnis) << laenge;
        // Asked of the class, without an object, the path must be just as whole as the one from
        // the getter.
        EXPECT_EQ(Project::IniVerzeichnis(), verzeichnis) << laenge;
    }
}

TEST_F(ProjectIni, InputCheckingSwitchedOffByHandStaysOff) {
    // Written in lower case but found by the project and by Lies under "Eingabe-Überwachen":
    // section and key match regardless of case, the Ü included.
    ASSERT_TRUE(
        platform::writePrivateProfileString("optionen", "eingabe-überwachen", "0", Project::IniPfad()));
    // The first project writes the file when it goes, so the second round shows that the 0
    // survives this rewriting.
    for (int i = 0; i < 2; ++i) {
        Project projekt(1);
        EXPECT_EQ((*projekt.Optionen)[Option::EingabeUeberwachen], 0);
    }
    EXPECT_EQ(Lies("Optionen", "Eingabe-Überwachen"), "0");
}

TEST_F(ProjectIni, AReadOnlySettingsFileStaysAsItWasWhenTheProjectCloses) {
    using std::filesystem::perms;
    const std::string text = "[Optionen]\r\nPixelPerCM=118\r\n";
    std::filesystem::copy_file(benutzer.write("vorlage", text), Project::IniPfad());
    const auto nurLesen = perms::owner_read | perms::group_read | perms::others_read;
    // The rights are taken away after the copy, when the text is already in place.
    std::filesystem::permissions(Project::IniPfad(), nurLesen);
    {
        Project projekt(1);
        EXPECT_EQ((*projekt.Optionen)[Option::PixelPerCM], 118);
        // Gives the project a changed value, so that SchreibeIni and the destructor both have
        // something new to write.
        projekt.SetVerzeichnis("/anderswo");
        EXPECT_FALSE(projekt.SchreibeIni());
    }
    EXPECT_EQ(testing_support::readBytes(Project::IniPfad()), text);
    // Catches a writer that lifts the read-only rights or puts a new file in place of the old one.
    EXPECT_EQ(std::filesystem::status(Project::IniPfad()).permissions(), nurLesen);
}

} // namespace

// "Quastor2000.ini" may be a link to a file of the user elsewhere (his notes), a second name of such
// a file, or another user's file: its settings are not taken, and the project writes nothing
// through it or over it.
TEST_F(ProjectIni, ANameThatIsNotTheUsersOwnFileIsNeitherReadNorWritten) {
    // Both values differ from the defaults (118 against 230, 1 against 0), so a setting taken from
    // this file would show.
    const std::string inhalt = "[Optionen]\r\nPixelPerCM=118\r\nStartdialog=1\r\n";
    for (const auto& fremd : testing_support::foreignNames(ordner, quastor::kIniDatei, inhalt)) {
        SCOPED_TRACE(fremd.what);
        // Moves the per-user directory to the folder of this case, so that IniPfad names the
        // foreign entry.
        platform::setUserDirectoryOverride(fremd.folder);
        ASSERT_EQ(Project::IniPfad(), fremd.name);
        {
            Project projekt(1);
            EXPECT_EQ((*projekt.Optionen)[Option::PixelPerCM], 230);
            EXPECT_EQ(quastor::StartdialogAus, 0);
            projekt.SetVerzeichnis("/anderswo");
            EXPECT_FALSE(projekt.SchreibeIni());
        }
        EXPECT_TRUE(fremd.untouched());
        // One entry is the foreign name itself. A second would be a file the project left there,
        // such as a temporary one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fremd.folder),
                                std::filesystem::directory_iterator()),
                  1)
            << "nothing beside it";
    }
}

TEST_F(ProjectIni, ASettingsFileThatIsNoRegularFileGivesTheDefaults) {
    const testing_support::Watchdog watchdog(30);
    // The project writes the settings back when it goes: no device behind the link.
    for (const auto& hostile : testing_support::hostilePaths(ordner, "", false)) {
        SCOPED_TRACE(hostile.what);
        // create_symlink fails if the name exists, so the link of the previous round goes first.
        // In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(Project::IniPfad());
        std::filesystem::create_symlink(hostile.path, Project::IniPfad());
        // Lives until the end of the round, so its closing write meets this link and not the next
        // one.
        Project projekt(1);
        EXPECT_EQ((*projekt.Optionen)[Option::PixelPerCM], 230);
        EXPECT_EQ(quastor::StartdialogAus, 0);
    }
    // In place of the link itself.
    std::filesystem::remove(Project::IniPfad());
    std::filesystem::create_directory(Project::IniPfad());
    Project projekt(1);
    EXPECT_EQ((*projekt.Optionen)[Option::PixelPerCM], 230);
}
