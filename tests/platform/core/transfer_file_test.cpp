#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "platform/core/safe_file.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

    // A second name shows what becomes of the leftover itself: it is not written into.
    const auto alt = programm.write("pit.vox", "alter Klartext");
    std::filesystem::create_hard_link(alt, programm.file("zweiter Name"));
    {
        TransferFileClaim claim(transferFile());
        ASSERT_TRUE(claim.claimed());
        ASSERT_TRUE(claim.write("neu"));
        EXPECT_EQ(Inhalt(), "neu");
    }
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
    EXPECT_EQ(testing_support::readBytes(programm.file("zweiter Name")), "alter Klartext");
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
        EXPECT_NE(claim.message().find(transferFile().string()), std::string::npos) << claim.message();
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
