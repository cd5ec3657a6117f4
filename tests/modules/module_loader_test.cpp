#include "platform/core/module_loader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleLoader, LoadsAModuleFromTheProgramDirectoryAndFindsItsEntryPoints) {
    const platform::ModuleLoad geladen = platform::loadModule("zubra98");
    ASSERT_TRUE(geladen.ok()) << geladen.error;
    EXPECT_TRUE(geladen.module->path().is_absolute());
    EXPECT_NE(geladen.module->entryPoint("VarnekDialog"), nullptr);
    EXPECT_EQ(geladen.module->entryPoint("GibtEsNicht"), nullptr);
    EXPECT_EQ(geladen.module->entryPoint(nullptr), nullptr);
}

TEST(ModuleLoader, AMissingModuleIsAResultNamingIt) {
    testing_support::TempDir leer;
    const platform::ModuleLoad geladen = platform::loadModule("zubra98", leer.path());
    EXPECT_FALSE(geladen.ok());
    EXPECT_NE(geladen.error.find("libzubra98.so"), std::string::npos);
}

TEST(ModuleLoader, AFileThatIsNoLibraryIsRefused) {
    testing_support::TempDir ordner;
    ordner.write("libkaputt.so", "keine Bibliothek");
    const platform::ModuleLoad geladen = platform::loadModule("kaputt", ordner.path());
    EXPECT_FALSE(geladen.ok());
    EXPECT_NE(geladen.error.find("libkaputt.so"), std::string::npos);
}

TEST(ModuleLoader, OnlyAbsolutePathsAndPlainNamesAreAccepted) {
    EXPECT_FALSE(platform::ModuleLoad::open("libzubra98.so").ok());
    for (const char* name : {"", "../zubra98", "sub/zubra98", ".versteckt"}) {
        const platform::ModuleLoad geladen = platform::loadModule(name);
        EXPECT_FALSE(geladen.ok()) << name;
        EXPECT_FALSE(geladen.error.empty()) << name;
    }
}

TEST(ModuleLoader, TheModuleFileNameFollowsTheLibraryConvention) {
    EXPECT_EQ(platform::moduleFileName("rekon2001"), "librekon2001.so");
}

} // namespace
