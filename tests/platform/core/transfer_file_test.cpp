#include "platform/core/transfer_file.h"

#include "platform/core/directories.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TempDir;

namespace {

class TransferFile : public ::testing::Test {
protected:
    void SetUp() override { setProgramDirectoryOverride(programm.path()); }
    void TearDown() override { setProgramDirectoryOverride(std::nullopt); }

    TempDir programm;
};

} // namespace

TEST_F(TransferFile, LiesInTheWritableProgramDirectory) {
    EXPECT_EQ(transferFile(), programm.file("pit.vox"));
}

TEST_F(TransferFile, ALeftoverGoesAtStartButOneHeldForACallStays) {
    programm.write("pit.vox", "Klartext");
    {
        const TransferFileHold inGebrauch(transferFile());
        removeStaleTransferFile();
        EXPECT_TRUE(std::filesystem::exists(transferFile()));
    }
    removeStaleTransferFile();
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
    removeStaleTransferFile(); // nothing there: nothing happens
}

TEST_F(TransferFile, ALinkInItsPlaceGoesAndWhatItPointsToStays) {
    const auto ziel = programm.write("andere.txt", "bleibt");
    std::filesystem::create_symlink(ziel, transferFile());
    removeStaleTransferFile();
    EXPECT_FALSE(std::filesystem::is_symlink(transferFile()));
    EXPECT_EQ(testing_support::readBytes(ziel), "bleibt");
}
