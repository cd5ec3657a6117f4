#include "platform/core/own_file.h"

#include "platform/core/file_read.h"
#include "platform/core/safe_file.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unistd.h>

using namespace platform;
using testing_support::readBytes;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

constexpr const char* kKaption = "Kalventorianum 2001";

std::set<std::string> NamenIn(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        namen.insert(eintrag.path().filename().string());
    }
    return namen;
}

// One run of a program on a file: what it knows of its own file, its message boxes, and its saves,
// each going the road the programs' saves go.
struct Lauf {
    void Oeffnen(const fs::path& datei) { eigene.remember(datei, readWholeFileWithStamp(datei).stamp); }
    SaveResult Speichern(const fs::path& datei, const std::string& bytes) {
        const SaveResult ergebnis =
            eigene.save(datei, dienste, kKaption, [&](const ExpectedTarget* erwartet) {
                ++schreibversuche;
                return writeFileSafely(datei, bytes, erwartet);
            });
        if (ergebnis.outcome == SaveOutcome::Written) {
            eigene.remember(datei, ergebnis.write.written);
        }
        return ergebnis;
    }

    OwnFile eigene;
    testing_support::RecordingServices dienste;
    int schreibversuche = 0;
};

struct ZweiSpeicherungen {
    SaveResult vonA;
    SaveResult vonB; // when it landed
    bool gelandet = false;
};

// Run A saves "A2"; the first time its write reaches `moment`, run B saves "B2" to the same file.
ZweiSpeicherungen SpeichernMitZwischenlauf(Lauf& a, Lauf& b, const fs::path& datei, WriteMoment moment) {
    ZweiSpeicherungen ergebnis;
    const WriteMomentHook zwischen([&](WriteMoment jetzt) {
        if (jetzt == moment && !ergebnis.gelandet) {
            ergebnis.gelandet = true;
            ergebnis.vonB = b.Speichern(datei, "B2");
        }
    });
    ergebnis.vonA = a.Speichern(datei, "A2");
    return ergebnis;
}

} // namespace

// The own file is the file this run opened or last saved, under whatever name the save reaches it:
// the same path (also through a link) or the same file (a second hard link); no other file, and
// none after New.
TEST(OwnFile, TheOwnFileIsTheSamePathOrTheSameFileUnderAnyName) {
    TempDir dir;
    const fs::path datei = dir.file("erklaerung.01");
    Lauf lauf;
    EXPECT_FALSE(lauf.eigene.isOwnFile(datei)); // nothing opened or saved yet
    ASSERT_EQ(lauf.Speichern(datei, "unsere").outcome, SaveOutcome::Written);
    fs::create_symlink(datei.filename(), dir.file("verweis.01"));
    fs::create_hard_link(datei, dir.file("zweiter-name.01"));
    for (const fs::path& name :
         {datei, dir.path() / "." / "erklaerung.01", dir.file("verweis.01"), dir.file("zweiter-name.01")}) {
        EXPECT_TRUE(lauf.eigene.isOwnFile(name)) << name;
    }
    EXPECT_FALSE(lauf.eigene.isOwnFile(dir.write("andere.01", "unsere")));
    EXPECT_FALSE(lauf.eigene.isOwnFile(dir.file("neu.01")));

    // Replaced by another run's save: still the own file, under its path.
    ASSERT_TRUE(writeFileSafely(datei, "fremde").ok());
    EXPECT_TRUE(lauf.eigene.isOwnFile(datei));

    lauf.eigene.forget();
    EXPECT_FALSE(lauf.eigene.isOwnFile(datei));
}

// A save onto the own file asks only when the file changed since this run opened or last saved
// it. Gone, it is written. A file that is not the own one is written without a look at it.
TEST(OwnFile, OnlyAChangedOwnFileIsAskedAbout) {
    TempDir dir;
    const fs::path datei = dir.file("erklaerung.00");
    Lauf lauf;
    ASSERT_EQ(lauf.Speichern(datei, "erste").outcome, SaveOutcome::Written);
    EXPECT_EQ(lauf.Speichern(datei, "zweite").outcome, SaveOutcome::Written);
    fs::remove(datei);
    EXPECT_EQ(lauf.Speichern(datei, "dritte").outcome, SaveOutcome::Written);
    EXPECT_EQ(readBytes(datei), "dritte");
    // Another file, whatever stands there: the save dialog asked about it.
    const fs::path andere = dir.write("andere.00", "fremd");
    EXPECT_EQ(lauf.Speichern(andere, "vierte").outcome, SaveOutcome::Written);
    EXPECT_EQ(readBytes(andere), "vierte");
    EXPECT_TRUE(lauf.dienste.messages.empty());

    // A file opened, then replaced by another run.
    Lauf geoeffnet;
    geoeffnet.Oeffnen(datei);
    EXPECT_EQ(geoeffnet.Speichern(datei, "fuenfte").outcome, SaveOutcome::Written);
    EXPECT_TRUE(geoeffnet.dienste.messages.empty());
    ASSERT_TRUE(writeFileSafely(datei, "fremde").ok());
    geoeffnet.dienste.queueAnswer(Answer::Cancel);
    EXPECT_EQ(geoeffnet.Speichern(datei, "sechste").outcome, SaveOutcome::Cancelled);
    EXPECT_EQ(geoeffnet.dienste.texts(), std::vector<std::string>{changedOnDiskQuestion(datei)});
    EXPECT_EQ(readBytes(datei), "fremde");
}

// The question names the file; Return answers Cancel. Yes overwrites, No leaves the choice of
// another name to the caller, Cancel writes nothing.
TEST(OwnFile, TheQuestionDefaultsToCancelAndEachAnswerDoesWhatItSays) {
    const struct {
        Answer antwort;
        SaveOutcome ausgang;
    } faelle[] = {{Answer::Cancel, SaveOutcome::Cancelled},
                  {Answer::No, SaveOutcome::OtherName},
                  {Answer::Yes, SaveOutcome::Written}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.antwort));
        TempDir dir;
        const fs::path datei = dir.file("erklaerung.01");
        Lauf lauf;
        ASSERT_EQ(lauf.Speichern(datei, "unsere").outcome, SaveOutcome::Written);
        ASSERT_TRUE(writeFileSafely(datei, "fremde").ok());
        lauf.dienste.queueAnswer(fall.antwort);
        EXPECT_EQ(lauf.Speichern(datei, "neue").outcome, fall.ausgang);
        ASSERT_EQ(lauf.dienste.messages.size(), 1u);
        const auto& frage = lauf.dienste.messages[0];
        EXPECT_EQ(frage.text, changedOnDiskQuestion(datei));
        EXPECT_EQ(frage.caption, kKaption);
        EXPECT_EQ(frage.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(frage.icon, Icon::Warning);
        EXPECT_EQ(frage.defaultAnswer, Answer::Cancel);
        EXPECT_EQ(readBytes(datei), fall.antwort == Answer::Yes ? "neue" : "fremde");
        EXPECT_EQ(lauf.schreibversuche, fall.antwort == Answer::Yes ? 2 : 1);
        // What was written is this run's; what was not stays the other run's.
        lauf.dienste.messages.clear();
        lauf.dienste.queueAnswer(Answer::Cancel);
        lauf.Speichern(datei, "noch einmal");
        EXPECT_EQ(lauf.dienste.messages.size(), fall.antwort == Answer::Yes ? 0u : 1u);
    }
    const std::string frage = changedOnDiskQuestion("/a/b.01");
    EXPECT_NE(frage.find("\"/a/b.01\""), std::string::npos);
    for (const char* teil : {"geändert, seit", "anderen Fenster", "überschreiben?",
                             "\nJa: ", "\nNein: ", "Speichern unter", "\nAbbrechen: "}) {
        EXPECT_NE(frage.find(teil), std::string::npos) << teil;
    }
}

// Two runs on one file: the second run's save lands at each moment of the first run's write, after
// the first run found its file unchanged and before its rename. The first run's write then finds
// another file there and gives up, leaving nothing behind, and the user is asked: Cancel keeps the
// second run's save, Yes overwrites it. Never is it replaced without the question.
TEST(OwnFile, ASaveOfAnotherRunBetweenTheLookAndTheRenameIsAskedAboutNeverReplaced) {
    const WriteMoment momente[] = {WriteMoment::TemporaryCreated, WriteMoment::HalfWritten,
                                   WriteMoment::Flushed, WriteMoment::Named, WriteMoment::BeforeRename};
    for (const WriteMoment moment : momente) {
        for (const Answer antwort : {Answer::Cancel, Answer::Yes}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(moment)) + " " +
                         std::to_string(static_cast<int>(antwort)));
            TempDir dir;
            const fs::path datei = dir.file("lang.01");
            Lauf a;
            Lauf b;
            ASSERT_EQ(a.Speichern(datei, "A1").outcome, SaveOutcome::Written);
            b.Oeffnen(datei);
            a.dienste.queueAnswer(antwort);
            const ZweiSpeicherungen beide = SpeichernMitZwischenlauf(a, b, datei, moment);
            ASSERT_TRUE(beide.gelandet);
            EXPECT_EQ(beide.vonB.outcome, SaveOutcome::Written);
            EXPECT_TRUE(b.dienste.messages.empty());
            EXPECT_EQ(a.dienste.texts(), std::vector<std::string>{changedOnDiskQuestion(datei)});
            EXPECT_EQ(beide.vonA.outcome,
                      antwort == Answer::Yes ? SaveOutcome::Written : SaveOutcome::Cancelled);
            EXPECT_EQ(readBytes(datei), antwort == Answer::Yes ? "A2" : "B2");
            EXPECT_EQ(NamenIn(dir.path()), std::set<std::string>{"lang.01"});
        }
    }
}

// While a save holds the folder's lock for its rename, another run's save of the file does not get
// it: after the wait (none here) it gives up with the message and writes nothing, and the first
// save renames as it would have.
TEST(OwnFile, WhileASaveRenamesUnderTheLockAnotherRunsSaveGivesUpWithAMessage) {
    TempDir dir;
    const fs::path datei = dir.file("lang.00");
    Lauf a;
    Lauf b;
    ASSERT_EQ(a.Speichern(datei, "A1").outcome, SaveOutcome::Written);
    b.Oeffnen(datei);
    const FolderLockWait keinWarten(std::chrono::milliseconds(0));
    const ZweiSpeicherungen beide = SpeichernMitZwischenlauf(a, b, datei, WriteMoment::RenameLocked);
    ASSERT_TRUE(beide.gelandet);
    EXPECT_EQ(beide.vonB.outcome, SaveOutcome::Failed);
    EXPECT_EQ(beide.vonB.write.failedAt, WriteStep::Lock);
    EXPECT_EQ(beide.vonB.write.message, folderLockedMessage(datei));
    EXPECT_EQ(beide.vonA.outcome, SaveOutcome::Written);
    EXPECT_EQ(readBytes(datei), "A2");
    EXPECT_EQ(NamenIn(dir.path()), std::set<std::string>{"lang.00"});
    EXPECT_TRUE(a.dienste.messages.empty());
    EXPECT_TRUE(b.dienste.messages.empty());
    // The message names the file and its folder and does not presume who holds the lock.
    const std::string meldung = folderLockedMessage(datei);
    for (const std::string& teil : std::vector<std::string>{
             "\"" + datei.string() + "\" wurde nicht gespeichert", "\"" + dir.path().string() + "\"",
             "gesperrt, etwa weil", "Kalventorianum oder von einem anderen Programm", "noch einmal"}) {
        EXPECT_NE(meldung.find(teil), std::string::npos) << teil;
    }
}

// Yes overwrites only the version the user was asked about: a save of another run that lands while
// the question stands, or after the answer while the file is written, is found by the write's
// compare and asked about again, and Cancel keeps it.
TEST(OwnFile, YesOverwritesOnlyTheVersionAskedAbout) {
    const struct {
        const char* wann;
        bool waehrendDerFrage; // else during the write after Yes
    } faelle[] = {{"while the question stands", true}, {"after the answer, during the write", false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wann);
        TempDir dir;
        const fs::path datei = dir.file("erklaerung.01");
        Lauf a;
        Lauf b;
        ASSERT_EQ(a.Speichern(datei, "A1").outcome, SaveOutcome::Written);
        b.Oeffnen(datei);
        ASSERT_EQ(b.Speichern(datei, "B1").outcome, SaveOutcome::Written);
        a.dienste.queueAnswer(Answer::Yes);
        a.dienste.queueAnswer(Answer::Cancel);
        bool gelandet = false;
        const auto zweiteVonB = [&] {
            if (!gelandet) {
                gelandet = true;
                ASSERT_EQ(b.Speichern(datei, "B2").outcome, SaveOutcome::Written);
            }
        };
        if (fall.waehrendDerFrage) {
            a.dienste.whileShown = [&](const testing_support::RecordingServices::Message&) { zweiteVonB(); };
        }
        const WriteMomentHook waehrendDesSchreibens([&](WriteMoment moment) {
            if (!fall.waehrendDerFrage && moment == WriteMoment::HalfWritten) {
                zweiteVonB();
            }
        });
        EXPECT_EQ(a.Speichern(datei, "A2").outcome, SaveOutcome::Cancelled);
        EXPECT_TRUE(gelandet);
        EXPECT_EQ(a.dienste.texts(),
                  std::vector<std::string>(2, changedOnDiskQuestion(datei))); // asked again, not overwritten
        EXPECT_EQ(readBytes(datei), "B2");
        EXPECT_EQ(NamenIn(dir.path()), std::set<std::string>{"erklaerung.01"});
    }
}

// A file opened through a linked folder is the own file under either path, also after another run
// has replaced it by a rename (it is then another file, with another inode): a save onto it through
// the real folder asks.
TEST(OwnFile, AFileOpenedThroughALinkedFolderStaysTheOwnFileAfterAnotherRunReplacedIt) {
    TempDir dir;
    fs::create_directory(dir.file("echt"));
    fs::create_directory_symlink("echt", dir.file("verweis"));
    const fs::path echt = dir.file("echt") / "erklaerung.00";
    const fs::path verlinkt = dir.file("verweis") / "erklaerung.00";
    ASSERT_TRUE(writeFileSafely(echt, "erste").ok());
    for (const bool ueberDenVerweis : {true, false}) {
        SCOPED_TRACE(ueberDenVerweis ? "opened through the link" : "opened in the real folder");
        Lauf lauf;
        lauf.Oeffnen(ueberDenVerweis ? verlinkt : echt);
        ASSERT_TRUE(writeFileSafely(echt, "eines anderen Laufs").ok());
        EXPECT_TRUE(lauf.eigene.isOwnFile(verlinkt));
        EXPECT_TRUE(lauf.eigene.isOwnFile(echt));
        lauf.dienste.queueAnswer(Answer::Cancel);
        EXPECT_EQ(lauf.Speichern(ueberDenVerweis ? echt : verlinkt, "unsere").outcome,
                  SaveOutcome::Cancelled);
        EXPECT_EQ(lauf.dienste.texts().size(), 1u);
        EXPECT_EQ(readBytes(echt), "eines anderen Laufs");
    }
}
