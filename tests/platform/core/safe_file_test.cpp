#include "platform/core/safe_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using testing_support::readBytes;
using testing_support::TempDir;

namespace {

std::size_t filesIn(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

} // namespace

TEST(SafeFile, WritesTheWholeFileOwnerOnly) {
    TempDir dir;
    const auto target = dir.file("a.01");
    const std::string bytes("x\0y\r\n", 5);
    ASSERT_TRUE(writeFileSafely(target, bytes).ok());
    EXPECT_EQ(readBytes(target), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(SafeFile, EveryFailingStepIsReportedAndKeepsThePreviousFile) {
    for (const auto step : {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        TempDir dir;
        const auto target = dir.write("a.01", "previous");
        InjectedWriteFailure failure(step);
        const WriteResult result = writeFileSafely(target, "new content");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.failedAt, step);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(readBytes(target), "previous");
        EXPECT_EQ(filesIn(dir.path()), 1u) << "temporary file left behind";
    }
}

TEST(SafeFile, AMissingFolderFailsAtOpen) {
    TempDir dir;
    EXPECT_EQ(writeFileSafely(dir.file("none/a.01"), "x").failedAt, WriteStep::Open);
}

TEST(SafeFile, AReadOnlyFolderFailsAndKeepsThePreviousFile) {
    if (testing_support::runningAsRoot()) {
        GTEST_SKIP() << "root may write anywhere";
    }
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(writeFileSafely(target, "new").ok());
    EXPECT_EQ(readBytes(target), "previous");
}

TEST(SafeFile, ReadingAMissingFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(readWholeFile(dir.file("missing")).has_value());
    EXPECT_EQ(readWholeFile(dir.write("b", "abc")).value(), "abc");
}
