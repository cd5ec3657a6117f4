#include "platform/core/directories.h"

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

TEST(Directories, ProgramDirectoryIsTheExecutablesFolder) {
    setProgramDirectoryOverride(std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(programDirectory() / "platform_core_tests"));
}

TEST(Directories, OverridesAndTheXdgFolder) {
    testing_support::TempDir dir;
    setProgramDirectoryOverride(dir.path());
    EXPECT_EQ(programDirectory(), dir.path());
    EXPECT_EQ(writableProgramDirectory(), dir.path());
    setProgramDirectoryOverride(std::nullopt);

    ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    setUserDirectoryOverride(std::nullopt);
    EXPECT_EQ(userDirectory(), dir.path() / "kalventorianum");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "kalventorianum"));
    setUserDirectoryOverride(dir.file("user"));
    EXPECT_EQ(userDirectory(), dir.file("user"));
    setUserDirectoryOverride(std::nullopt);
    ::unsetenv("XDG_CONFIG_HOME");
}
