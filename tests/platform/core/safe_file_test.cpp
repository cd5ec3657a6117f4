#include "platform/core/safe_file.h"

#include "tests/support/hostile_files.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::set<std::string> namesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::filesystem::path ownerOnly(const std::filesystem::path& file) {
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file;
}

// A sparse file of `size` bytes.
std::filesystem::path fileOfSize(const TempDir& dir, const std::string& name, off_t size) {
    const auto file = dir.write(name, "");
    if (::truncate(file.c_str(), size) != 0) {
        throw std::runtime_error("cannot size a file");
    }
    return file;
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

TEST(SafeFile, ReadingRefusesWhatIsNoRegularFileAtOnce) {
    TempDir dir;
    const testing_support::Watchdog watchdog(20);
    for (const auto& hostile : testing_support::hostilePaths(dir)) {
        EXPECT_FALSE(readWholeFile(hostile.path).has_value()) << hostile.what;
        EXPECT_FALSE(readFileStart(hostile.path, 19).has_value()) << hostile.what;
    }
}

TEST(SafeFile, ReadingRefusesFilesAboveTheLimit) {
    TempDir dir;
    const auto atLimit = fileOfSize(dir, "grenze", static_cast<off_t>(kMaxReadBytes));
    const auto above = fileOfSize(dir, "darueber", static_cast<off_t>(kMaxReadBytes) + 1);
    EXPECT_EQ(kMaxReadBytes, 64u * 1024 * 1024);
    EXPECT_EQ(readWholeFile(atLimit).value_or("").size(), kMaxReadBytes);
    EXPECT_FALSE(readWholeFile(above).has_value());
    EXPECT_FALSE(readFileStart(above, 19).has_value());
}

TEST(SafeFile, ReadingTheStartGivesAtMostTheBytesAskedFor) {
    TempDir dir;
    const auto file = dir.write("a", "Kalventorianum 2000\r\nmehr");
    EXPECT_EQ(readFileStart(file, 19).value(), "Kalventorianum 2000");
    EXPECT_EQ(readFileStart(file, 100).value(), "Kalventorianum 2000\r\nmehr");
    EXPECT_EQ(readFileStart(dir.write("leer", ""), 19).value(), "");
}

TEST(SafeFile, AWriteRemovesOnlyTheLeftoversOfKilledWritesOfTheSameTarget) {
    TempDir dir;
    ownerOnly(dir.write(".a.01.Xy7Q2k", "left behind"));
    ownerOnly(dir.write(".a.01.000000", "left behind"));
    const std::set<std::string> others = {".a.01.Xy7Q2",  ".a.01.Xy7Q2kk", ".a.01.Xy-Q2k", ".b.01.Xy7Q2k",
                                          "a.01.Xy7Q2k",  ".a.01.Xy7Q2k~", ".a.0.Xy7Q2k",  ".a.01.Lnk123",
                                          ".a.01.Dir123", ".a.01.Mode44",  ".a.01.Inuse1"};
    for (const auto& name : others) {
        ownerOnly(dir.write(name, "not ours to remove"));
    }
    std::filesystem::remove(dir.file(".a.01.Lnk123"));
    std::filesystem::create_symlink(dir.file(".b.01.Xy7Q2k"), dir.file(".a.01.Lnk123"));
    std::filesystem::remove(dir.file(".a.01.Dir123"));
    std::filesystem::create_directory(dir.file(".a.01.Dir123"));
    std::filesystem::permissions(dir.file(".a.01.Mode44"), std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    // A write of the same target that is still running holds its file.
    const int running = ::open(dir.file(".a.01.Inuse1").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    ASSERT_TRUE(writeFileSafely(dir.file("a.01"), "new").ok());
    ::close(running);
    std::set<std::string> expected = others;
    expected.insert("a.01");
    EXPECT_EQ(namesIn(dir.path()), expected);
    EXPECT_EQ(readBytes(dir.file("a.01")), "new");
}

TEST(SafeFile, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("echt/tief"));
    const auto target = dir.write("echt/tief/b.01", "previous");
    std::filesystem::create_symlink("tief/b.01", dir.file("echt/zwischen.01"));      // relative
    std::filesystem::create_symlink(dir.file("echt/zwischen.01"), dir.file("a.01")); // a chain
    ASSERT_TRUE(writeFileSafely(dir.file("a.01"), "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("a.01")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("echt/zwischen.01")));
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(filesIn(dir.file("echt/tief")), 1u);
    EXPECT_EQ(filesIn(dir.path()), 2u);

    // A link whose target does not exist yet creates it; a loop of links writes nothing.
    std::filesystem::create_symlink("neu.01", dir.file("zeigt.01"));
    ASSERT_TRUE(writeFileSafely(dir.file("zeigt.01"), "x").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("zeigt.01")));
    EXPECT_EQ(readBytes(dir.file("neu.01")), "x");
    std::filesystem::create_symlink("schleife2", dir.file("schleife1"));
    std::filesystem::create_symlink("schleife1", dir.file("schleife2"));
    const WriteResult loop = writeFileSafely(dir.file("schleife1"), "x");
    EXPECT_EQ(loop.failedAt, WriteStep::Open);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("schleife1")));
}

TEST(SafeFile, WhatIsNoRegularFileIsNeverReplaced) {
    TempDir dir;
    const testing_support::Watchdog watchdog(20);
    // No device here: as root, a failing check would replace it.
    for (const auto& hostile : testing_support::hostilePaths(dir, "", false)) {
        const WriteResult result = writeFileSafely(hostile.path, "new");
        EXPECT_EQ(result.failedAt, WriteStep::Open) << hostile.what;
        EXPECT_NE(result.message.find("keine gewöhnliche Datei"), std::string::npos) << hostile.what;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("ordner")));
    EXPECT_EQ(filesIn(dir.path()), 4u);
}
