#include "platform/core/settings_file.h"

#include "platform/core/testing/safe_file_test_switches.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using namespace platform;

// Something that takes the settings name while the write runs, just before its rename, is looked
// at once more under the folder's lock: a link is not followed (neither the file it leads to is
// replaced nor a missing one created), and the other file stays.
TEST(SettingsFile, WhatTakesTheNameDuringTheWriteIsLeftAlone) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    const fs::path notizen = dir.write("Notizen.txt", "meine Notizen\n");
    const fs::path fehlt = dir.file("fehlt.txt");
    const struct {
        const char* was;
        std::function<void(const fs::path&)> legen;
    } faelle[] = {
        {"a link to the user's notes", [&](const fs::path& name) { fs::create_symlink(notizen, name); }},
        {"a link to a missing file", [&](const fs::path& name) { fs::create_symlink(fehlt, name); }},
        {"a second name of the user's notes",
         [&](const fs::path& name) { fs::create_hard_link(notizen, name); }},
        {"another user's file",
         [&](const fs::path& name) {
             dir.write(name.filename().string(), "fremd\n");
             ASSERT_EQ(::chown(name.c_str(), testing_support::kOtherUser, testing_support::kOtherUsersGroup),
                       0);
         }},
    };
    for (const auto& fall : faelle) {
        if (fall.was == std::string("another user's file") && !testing_support::runningAsRoot()) {
            continue; // only root can give a file to another user
        }
        for (const bool vorhanden : {false, true}) {
            SCOPED_TRACE(std::string(fall.was) + (vorhanden ? ", over the own file" : ", where none was"));
            const fs::path name = dir.file("einstellungen.ini");
            fs::remove(name);
            if (vorhanden) {
                ASSERT_TRUE(writeSettingsFile(name, "alt\n"));
            }
            const WriteMomentHook dazwischen([&](WriteMoment jetzt) {
                if (jetzt == WriteMoment::BeforeRename) {
                    fs::remove(name);
                    fall.legen(name);
                }
            });
            EXPECT_FALSE(writeSettingsFile(name, "neu\n"));
            EXPECT_EQ(testing_support::readBytes(notizen), "meine Notizen\n");
            EXPECT_FALSE(fs::exists(fs::symlink_status(fehlt)));
            EXPECT_NE(testing_support::readBytes(name), "neu\n");
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
                << "nothing left beside the notes and the name";
            fs::remove(name);
        }
    }
}
