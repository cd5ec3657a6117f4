#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "platform/core/safe_file.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "platform/core/testing/transfer_file_test_switches.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TempDir;

namespace {

class TransferFile : public ::testing::Test {
protected:
    void SetUp() override {
        setProgramDirectoryOverride(programm.path());
        setUserDirectoryOverride(benutzer.path());
    }
    void TearDown() override {
        setProgramDirectoryOverride(std::nullopt);
        setUserDirectoryOverride(std::nullopt);
    }

    std::string Inhalt() const { return testing_support::readBytes(transferFile()); }

    TempDir programm;
    TempDir benutzer;
};

} // namespace

TEST_F(TransferFile, LiesInTheWritableProgramDirectory) {
    EXPECT_EQ(transferFile(), programm.file("pit.vox"));
}

TEST_F(TransferFile, AClaimWritesAnOwnerOnlyFileAndItsEndRemovesIt) {
    {
        TransferFileClaim claim(transferFile());
        ASSERT_TRUE(claim.claimed());
        EXPECT_FALSE(claim.inUse());
        EXPECT_EQ(claim.file(), transferFile());
        ASSERT_TRUE(claim.write("Kalventorianum 2001\r\n[Projekt]\r\n"));
        EXPECT_EQ(Inhalt(), "Kalventorianum 2001\r\n[Projekt]\r\n");
        struct stat st {};
        ASSERT_EQ(::lstat(transferFile().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
}

// Another run's claim: a second one gives up at once, writes nothing and removes nothing, and
// neither does the clean-up of a program that starts meanwhile.
TEST_F(TransferFile, WhileOneRunHoldsItNoOtherOverwritesOrRemovesIt) {
    TransferFileClaim erster(transferFile());
    ASSERT_TRUE(erster.claimed());
    ASSERT_TRUE(erster.write("Erklaerung der ersten Person"));
    {
        TransferFileClaim zweiter(transferFile());
        EXPECT_FALSE(zweiter.claimed());
        EXPECT_TRUE(zweiter.inUse());
        EXPECT_FALSE(zweiter.write("Erklaerung der zweiten Person"));
    }
    removeStaleTransferFile();
    EXPECT_EQ(Inhalt(), "Erklaerung der ersten Person");
}

TEST_F(TransferFile, ALeftoverWhoseLockIsFreeGoesAtStartAndBeforeAClaim) {
    programm.write("pit.vox", "Klartext");
    removeStaleTransferFile();
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
    removeStaleTransferFile(); // nothing there: nothing happens

    // The leftover still open shows what becomes of it: it is not written into.
    programm.write("pit.vox", "alter Klartext");
    std::ifstream alt(transferFile(), std::ios::binary);
    {
        TransferFileClaim claim(transferFile());
        ASSERT_TRUE(claim.claimed());
        ASSERT_TRUE(claim.write("neu"));
        EXPECT_EQ(Inhalt(), "neu");
    }
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(alt), {}), "alter Klartext");
}

// A file that has another name besides "pit.vox" (a hard link someone made) is no run's leftover:
// neither the clean-up at start nor a claim removes or writes it, and the claim names the file.
TEST_F(TransferFile, AFileWithAnotherNameIsNoLeftover) {
    const auto datei = programm.write("pit.vox", "eine Datei des Benutzers");
    std::filesystem::create_hard_link(datei, programm.file("anderer Name"));
    removeStaleTransferFile();
    {
        TransferFileClaim claim(transferFile());
        EXPECT_FALSE(claim.claimed());
        EXPECT_FALSE(claim.inUse());
        EXPECT_FALSE(claim.write("Klartext"));
        EXPECT_NE(claim.message().find(transferFile().string()), std::string::npos) << claim.message();
        EXPECT_NE(claim.message().find("harte Verknüpfung"), std::string::npos) << claim.message();
    }
    EXPECT_EQ(Inhalt(), "eine Datei des Benutzers");
    EXPECT_EQ(std::filesystem::hard_link_count(datei), 2u);
}

// A leftover this user may not remove (the folder is not theirs to write) is reported; it is not
// taken for a file another run uses.
TEST_F(TransferFile, ALeftoverThatCannotBeRemovedIsReportedNotTakenForOneInUse) {
    // Named at once: the program directory would no longer count as the writable one.
    const auto alt = programm.write("pit.vox", "alter Klartext");
    const auto versuch = [alt] {
        const TransferFileClaim claim(alt);
        return !claim.claimed() && !claim.inUse() && claim.message().find(alt.string()) != std::string::npos;
    };
    bool gemeldet = false;
    if (testing_support::runningAsRoot()) {
        std::filesystem::permissions(programm.path(), std::filesystem::perms(0755));
        const std::optional<bool> ergebnis = testing_support::runAsUser(
            testing_support::kOtherUser, testing_support::kOtherUsersGroup, {}, versuch);
        if (!ergebnis) {
            GTEST_SKIP() << "no other user to run as";
        }
        gemeldet = *ergebnis;
    } else {
        std::filesystem::permissions(programm.path(), std::filesystem::perms(0555));
        gemeldet = versuch();
        std::filesystem::permissions(programm.path(), std::filesystem::perms(0700));
    }
    EXPECT_TRUE(gemeldet);
    EXPECT_EQ(testing_support::readBytes(alt), "alter Klartext");
}

// The end of a claim removes the file only while its name leads to the claimed one.
TEST_F(TransferFile, TheEndOfAClaimLeavesAnotherFileUnderTheName) {
    {
        TransferFileClaim claim(transferFile());
        ASSERT_TRUE(claim.claimed());
        std::filesystem::remove(transferFile());
        programm.write("pit.vox", "eine andere Datei");
    }
    EXPECT_EQ(Inhalt(), "eine andere Datei");
}

// A link is never followed: neither the clean-up nor a claim opens, writes or removes what it
// points to, and the link stays. Nor is a folder in its place replaced.
TEST_F(TransferFile, ALinkOrAFolderInItsPlaceIsNeverFollowedNorRemoved) {
    const auto ziel = programm.write("andere.txt", "bleibt");
    std::filesystem::create_symlink(ziel, transferFile());
    removeStaleTransferFile();
    {
        TransferFileClaim claim(transferFile());
        EXPECT_FALSE(claim.claimed());
        EXPECT_FALSE(claim.inUse());
        EXPECT_EQ(claim.message(), "Die Datei " + transferFile().string() +
                                       " kann nicht angelegt werden: An ihrer Stelle steht keine gewöhnliche "
                                       "Datei, sondern etwa eine Verknüpfung oder ein Ordner. Sie bleibt "
                                       "unberührt. Bitte entfernen Sie sie und versuchen Sie es dann noch "
                                       "einmal.");
        EXPECT_FALSE(claim.write("Klartext"));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(transferFile()));
    EXPECT_EQ(testing_support::readBytes(ziel), "bleibt");

    std::filesystem::remove(transferFile());
    std::filesystem::create_directory(transferFile());
    removeStaleTransferFile();
    {
        TransferFileClaim claim(transferFile());
        EXPECT_FALSE(claim.claimed());
        EXPECT_FALSE(claim.message().empty());
    }
    EXPECT_TRUE(std::filesystem::is_directory(transferFile()));
}

TEST_F(TransferFile, AFailedWriteIsReportedAndTheFileStillGoes) {
    {
        TransferFileClaim claim(transferFile());
        ASSERT_TRUE(claim.claimed());
        const InjectedWriteFailure fehler(WriteStep::Write);
        EXPECT_FALSE(claim.write("Klartext"));
        EXPECT_NE(claim.message().find("kann nicht geschrieben werden"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
}

// In a program folder several users write, the file of another user is owner-only, so this user
// cannot open it to test its lock. While a run of that user holds it, this user is told to wait;
// a leftover of theirs (its lock free) gets a message that names the file and who may remove it,
// unless this user may open and remove it. In a sticky folder only its owner may remove it.
TEST_F(TransferFile, AnotherUsersFileInASharedFolder) {
    if (!testing_support::runningAsRoot()) {
        GTEST_SKIP() << "only root can play another user";
    }
    struct Fall {
        const char* name;
        std::filesystem::perms ordner;
        std::filesystem::perms datei;
        bool gehalten;       // a run of its owner holds it
        std::string ausgang; // what the other user's claim gives
    };
    using std::filesystem::perms;
    const perms geteilt = perms::all;
    const perms klebend = perms::all | perms::sticky_bit;
    const perms nurEigentuemer = perms::owner_read | perms::owner_write;
    const perms lesbar = nurEigentuemer | perms::group_read | perms::others_read;
    const std::vector<Fall> faelle = {
        {"gehalten", geteilt, nurEigentuemer, true, "warten"},
        {"gehalten, klebend", klebend, nurEigentuemer, true, "warten"},
        {"rest", geteilt, nurEigentuemer, false, "fremder Rest"},
        {"rest, klebend", klebend, nurEigentuemer, false, "fremder Rest"},
        {"lesbarer rest, klebend", klebend, lesbar, false, "fremder Rest"},
        {"lesbarer rest", geteilt, lesbar, false, "belegt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TempDir ordner;
        const TempDir befund;
        std::filesystem::permissions(befund.path(), perms::all);
        const auto pitVox = ordner.file("pit.vox");
        std::optional<TransferFileClaim> lauf;
        if (fall.gehalten) {
            lauf.emplace(pitVox);
            ASSERT_TRUE(lauf->claimed());
            ASSERT_TRUE(lauf->write("Erklaerung des anderen Benutzers"));
        } else {
            ordner.write("pit.vox", "Erklaerung des anderen Benutzers");
        }
        std::filesystem::permissions(pitVox, fall.datei);
        std::filesystem::permissions(ordner.path(), fall.ordner);
        const std::optional<bool> gelaufen = testing_support::runAsUser(
            testing_support::kOtherUser, testing_support::kOtherUsersGroup, {}, [&] {
                const TransferFileClaim claim(pitVox);
                const std::string& m = claim.message();
                const bool rest =
                    !claim.claimed() && !claim.inUse() && m.find(pitVox.string()) != std::string::npos &&
                    m.find("\"root\"") != std::string::npos && m.find("Administrator") != std::string::npos;
                const std::string ausgang = claim.claimed() ? "belegt"
                                            : claim.inUse() ? "warten"
                                            : rest          ? "fremder Rest"
                                                            : "Meldung: " + m;
                std::ofstream(befund.file("ausgang")) << ausgang;
                return true;
            });
        if (!gelaufen) {
            GTEST_SKIP() << "no other user to run as";
        }
        EXPECT_EQ(testing_support::readBytes(befund.file("ausgang")), fall.ausgang);
        if (fall.ausgang != "belegt") {
            EXPECT_EQ(testing_support::readBytes(pitVox), "Erklaerung des anderen Benutzers");
        }
        std::filesystem::permissions(ordner.path(), perms::owner_all);
    }
}

// A run that could not write its program folder wrote "pit.vox" in the per-user folder: a crash
// there leaves it behind as it does beside the program. The start looks at both places, with the
// same rules: a file another run holds stays, in either.
TEST_F(TransferFile, AtTheStartALeftoverGoesInEveryPlaceARunMayHaveWrittenIt) {
    programm.write("pit.vox", "Klartext beim Programm");
    benutzer.write("pit.vox", "Klartext im eigenen Ordner");
    removeStaleTransferFile();
    EXPECT_FALSE(std::filesystem::exists(programm.file("pit.vox")));
    EXPECT_FALSE(std::filesystem::exists(benutzer.file("pit.vox")));

    TransferFileClaim lauf(benutzer.file("pit.vox"));
    ASSERT_TRUE(lauf.claimed());
    ASSERT_TRUE(lauf.write("Erklaerung eines laufenden Aufrufs"));
    removeStaleTransferFile();
    EXPECT_EQ(testing_support::readBytes(benutzer.file("pit.vox")), "Erklaerung eines laufenden Aufrufs");
}

// A file is a leftover only when it is still there, and unlocked, at a second look a few
// milliseconds after the first: one whose run ended its claim meanwhile (gone, or gone while it
// was held open for the look: no name left) is looked for again, and the claim gets the name; one
// its run had created and locks meanwhile is in use, and stays.
TEST_F(TransferFile, ALeftoverIsOneOnlyWhenItIsStillThereAndUnlockedAtTheSecondLook) {
    struct Fall {
        const char* name;
        std::function<void(int& gehalten)> zwischen; // what happens between the two looks
        bool beansprucht;
        bool inUse;
    };
    const std::vector<Fall> faelle = {
        {"its run ends its claim", [&](int&) { std::filesystem::remove(transferFile()); }, true, false},
        {"its run locks it",
         [&](int& gehalten) {
             gehalten = ::open(transferFile().c_str(), O_RDONLY | O_CLOEXEC);
             ASSERT_EQ(::flock(gehalten, LOCK_EX | LOCK_NB), 0);
         },
         false, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        programm.write("pit.vox", "Erklaerung eines anderen Laufs");
        int gehalten = -1;
        bool einmal = false;
        {
            const BetweenLeftoverLooks zwischen([&] {
                if (!std::exchange(einmal, true)) {
                    fall.zwischen(gehalten);
                }
            });
            TransferFileClaim claim(transferFile());
            EXPECT_TRUE(einmal);
            EXPECT_EQ(claim.claimed(), fall.beansprucht) << claim.message();
            EXPECT_EQ(claim.inUse(), fall.inUse);
            EXPECT_TRUE(claim.message().empty()) << claim.message();
            if (fall.inUse) {
                EXPECT_EQ(Inhalt(), "Erklaerung eines anderen Laufs");
                removeStaleTransferFile(); // nor does the start take it for a leftover
                EXPECT_EQ(Inhalt(), "Erklaerung eines anderen Laufs");
            }
        }
        if (gehalten >= 0) {
            ::close(gehalten);
        }
        std::filesystem::remove(transferFile());
    }
}

// Another user's file that this user cannot open: met between that user's create and its lock
// (free at the first look, held at the second), it is in use, not a leftover of that user.
TEST_F(TransferFile, AnotherUsersFileLockedBetweenTheLooksIsInUse) {
    if (!testing_support::runningAsRoot()) {
        GTEST_SKIP() << "only root can play another user";
    }
    using std::filesystem::perms;
    const TempDir ordner;
    const TempDir befund;
    std::filesystem::permissions(befund.path(), perms::all);
    const auto pitVox = ordner.write("pit.vox", "Erklaerung des anderen Benutzers");
    std::filesystem::permissions(pitVox, perms::owner_read | perms::owner_write);
    std::filesystem::permissions(ordner.path(), perms::all | perms::sticky_bit);
    // The other user's run: its file, open before it is locked (the child takes it along).
    const int lauf = ::open(pitVox.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lauf, 0);
    const std::optional<bool> gelaufen =
        testing_support::runAsUser(testing_support::kOtherUser, testing_support::kOtherUsersGroup, {}, [&] {
            const BetweenLeftoverLooks zwischen([lauf] { ::flock(lauf, LOCK_EX | LOCK_NB); });
            const TransferFileClaim claim(pitVox);
            std::ofstream(befund.file("ausgang"))
                << (claim.inUse() ? "warten" : "Meldung: " + claim.message());
            return true;
        });
    ::close(lauf);
    if (!gelaufen) {
        GTEST_SKIP() << "no other user to run as";
    }
    EXPECT_EQ(testing_support::readBytes(befund.file("ausgang")), "warten");
    EXPECT_EQ(testing_support::readBytes(pitVox), "Erklaerung des anderen Benutzers");
    std::filesystem::permissions(ordner.path(), perms::owner_all);
}

// The system's list of locks names a file by a device and its inode; on some file systems (a btrfs
// subvolume) the device is not the one `stat` gives, so the inode alone finds the lock.
TEST(TransferFileLocks, TheListOfLocksNamesAFileByItsInodeWhateverItsDevice) {
    struct Fall {
        const char* name;
        std::string liste;
        bool genannt;
    };
    const std::vector<Fall> faelle = {
        {"flock", "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234 0 EOF\n", true},
        {"another device", "7: FLOCK  ADVISORY  WRITE 4242 00:2f:1234 0 EOF\n", true},
        {"among others",
         "1: POSIX  ADVISORY  WRITE 17 00:19:999 0 EOF\n2: OFDLCK ADVISORY  READ  -1 fd:00:55 0 EOF\n"
         "3: FLOCK  ADVISORY  WRITE 4242 00:2f:1234 0 EOF\n",
         true},
        {"a waiting request", "4: -> FLOCK  ADVISORY  WRITE 4300 00:2f:1234 0 EOF\n", true},
        {"another inode", "1: FLOCK  ADVISORY  WRITE 4242 00:2f:12345 0 EOF\n", false},
        {"the number elsewhere", "1234: FLOCK  ADVISORY  WRITE 1234 00:2f:99 1234 EOF\n", false},
        {"empty", "", false},
        {"no list", "nichts:\n::1234\n1234\n", false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(locksListNames(fall.liste, 1234), fall.genannt) << fall.name;
    }
}

// Both programs hand the declaration over on one road: claimed, what the program writes besides,
// the declaration, the call, and the file gone again on every way out; nothing but the claim when
// another run holds it, nothing written or called when it cannot be claimed, no call when it cannot
// be written.
TEST_F(TransferFile, TheHandOverClaimsWritesCallsAndRemovesOnEveryWayOut) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        TransferOutcome::Step ausgang;
        std::string schritte;
    };
    std::optional<TransferFileClaim> andererLauf;
    std::optional<InjectedWriteFailure> schreibfehler;
    const std::vector<Fall> faelle = {
        {"called", nullptr, TransferOutcome::Called, "dabei Inhalt Aufruf"},
        {"held by another run", [&] { andererLauf.emplace(transferFile()); }, TransferOutcome::InUse, ""},
        {"a folder in its place", [&] { std::filesystem::create_directory(transferFile()); },
         TransferOutcome::NotClaimed, ""},
        {"not written", [&] { schreibfehler.emplace(WriteStep::Write); }, TransferOutcome::NotWritten,
         "dabei Inhalt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.vorher) {
            fall.vorher();
        }
        std::string schritte;
        const auto schritt = [&schritte](const char* name) {
            schritte += schritte.empty() ? name : std::string(" ") + name;
        };
        const TransferOutcome ausgang = callWithTransferFile(
            transferFile(),
            [&] {
                struct stat st {};
                EXPECT_EQ(::lstat(transferFile().c_str(), &st), 0);
                EXPECT_EQ(st.st_size, 0);
                schritt("dabei");
            },
            [&] {
                schritt("Inhalt");
                return std::string("Kalventorianum 2000\r\n");
            },
            [&] {
                EXPECT_EQ(Inhalt(), "Kalventorianum 2000\r\n");
                schritt("Aufruf");
            });
        EXPECT_EQ(ausgang.step, fall.ausgang);
        EXPECT_EQ(schritte, fall.schritte);
        EXPECT_EQ(ausgang.message.empty(),
                  fall.ausgang == TransferOutcome::Called || fall.ausgang == TransferOutcome::InUse)
            << ausgang.message;
        EXPECT_EQ(std::filesystem::exists(transferFile()),
                  andererLauf.has_value() || fall.ausgang == TransferOutcome::NotClaimed);
        andererLauf.reset();
        schreibfehler.reset();
        std::filesystem::remove(transferFile());
    }
}
