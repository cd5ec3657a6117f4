#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "platform/core/safe_file.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TempDir;

namespace {

class TransferFile : public ::testing::Test {
protected:
    void SetUp() override { setProgramDirectoryOverride(programm.path()); }
    void TearDown() override { setProgramDirectoryOverride(std::nullopt); }

    std::string Inhalt() const { return testing_support::readBytes(transferFile()); }

    TempDir programm;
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
