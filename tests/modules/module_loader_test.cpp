#include "platform/core/directories.h"
#include "platform/core/module_loader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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
    EXPECT_EQ(geladen.failure, platform::ModuleFailure::Missing);
    EXPECT_NE(geladen.error.find("libzubra98.so"), std::string::npos);
}

TEST(ModuleLoader, AFileThatIsNoLibraryIsRefused) {
    testing_support::TempDir ordner;
    ordner.write("libkaputt.so", "keine Bibliothek");
    const platform::ModuleLoad geladen = platform::loadModule("kaputt", ordner.path());
    EXPECT_FALSE(geladen.ok());
    EXPECT_NE(geladen.error.find("libkaputt.so"), std::string::npos);
}

// The stand-in's bytes, and the end of the last range of the file its program headers name.
struct Bibliothek {
    std::string bytes;
    std::size_t ende = 0;
};

Bibliothek StandIn() {
    Bibliothek bibliothek{testing_support::readBytes(platform::programDirectory() / "libzubra98.so")};
    ElfW(Ehdr) kopf{};
    std::memcpy(&kopf, bibliothek.bytes.data(), sizeof kopf);
    for (int i = 0; i < kopf.e_phnum; ++i) {
        ElfW(Phdr) teil{};
        std::memcpy(&teil, bibliothek.bytes.data() + kopf.e_phoff + i * sizeof teil, sizeof teil);
        bibliothek.ende = std::max<std::size_t>(bibliothek.ende, teil.p_offset + teil.p_filesz);
    }
    return bibliothek;
}

// A changed copy of the stand-in's header.
std::string MitKopf(std::string bytes, const std::function<void(ElfW(Ehdr) &)>& aendern) {
    ElfW(Ehdr) kopf{};
    std::memcpy(&kopf, bytes.data(), sizeof kopf);
    aendern(kopf);
    std::memcpy(bytes.data(), &kopf, sizeof kopf);
    return bytes;
}

// A library cut short, empty, or not one for this machine is named as damaged with the reason, and
// never handed to the system's loader: one cut short ends the process when the loader touches what
// is missing. A library cut right after the last range its program headers name (its section
// headers gone, which no loader needs) is whole.
TEST(ModuleLoader, ALibraryThatIsNotWholeOrNotForThisMachineIsNamedAsDamaged) {
    const Bibliothek standIn = StandIn();
    ASSERT_GT(standIn.ende, 1000u);
    ASSERT_LT(standIn.ende, standIn.bytes.size());
    struct Fall {
        const char* name;
        std::string bytes;
        std::string grund; // a part of the reason
    };
    const std::vector<Fall> faelle = {
        {"leer", "", "leer"},
        {"kürzer als der Kopf", standIn.bytes.substr(0, 40), "kürzer als der Kopf"},
        {"auf 1000 Bytes abgeschnitten", standIn.bytes.substr(0, 1000), "abgeschnitten"},
        {"ein Byte zu kurz", standIn.bytes.substr(0, standIn.ende - 1), "abgeschnitten"},
        {"Programmköpfe hinter dem Ende",
         MitKopf(standIn.bytes, [&](ElfW(Ehdr) & k) { k.e_phoff = standIn.bytes.size() - 8; }),
         "abgeschnitten"},
        {"keine Bibliothek", "keine Bibliothek, nur ein Text, aber länger als ein ELF-Kopf ist",
         "keine Bibliothek"},
        {"andere Wortbreite",
         MitKopf(standIn.bytes, [](ElfW(Ehdr) & k) { k.e_ident[EI_CLASS] ^= ELFCLASS32 ^ ELFCLASS64; }),
         "Wortbreite"},
        {"andere Byte-Reihenfolge",
         MitKopf(standIn.bytes, [](ElfW(Ehdr) & k) { k.e_ident[EI_DATA] ^= ELFDATA2LSB ^ ELFDATA2MSB; }),
         "Byte-Reihenfolge"},
        {"anderer Prozessor",
         MitKopf(standIn.bytes,
                 [](ElfW(Ehdr) & k) { k.e_machine = k.e_machine == EM_S390 ? EM_ARM : EM_S390; }),
         "Prozessor"},
        {"ausführbare Datei", MitKopf(standIn.bytes, [](ElfW(Ehdr) & k) { k.e_type = ET_EXEC; }),
         "keine gemeinsam genutzte Bibliothek"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const testing_support::TempDir ordner;
        const fs::path datei = ordner.write("libkaputt.so", fall.bytes);
        const platform::ModuleLoad geladen = platform::loadModule("kaputt", ordner.path());
        EXPECT_FALSE(geladen.ok());
        EXPECT_TRUE(geladen.damaged());
        EXPECT_NE(geladen.error.find(datei.string()), std::string::npos) << geladen.error;
        EXPECT_NE(geladen.error.find(fall.grund), std::string::npos) << geladen.error;
    }

    const testing_support::TempDir ordner;
    ordner.write("libganz.so", standIn.bytes.substr(0, standIn.ende));
    const platform::ModuleLoad geladen = platform::loadModule("ganz", ordner.path());
    ASSERT_TRUE(geladen.ok()) << geladen.error;
    EXPECT_NE(geladen.module->entryPoint("VarnekDialog"), nullptr);
}

// What the system's loader refuses after the look at the file is damaged too, with its reason; so
// is a folder in the library's place. Only a name with nothing under it is missing.
TEST(ModuleLoader, WhatTheLoaderRefusesIsDamagedAndOnlyANameWithoutAFileIsMissing) {
    const testing_support::TempDir ordner;
    // A program is a whole file of this machine, but no library the loader takes.
    fs::copy_file(fs::read_symlink("/proc/self/exe"), ordner.file("libprogramm.so"));
    const platform::ModuleLoad programm = platform::loadModule("programm", ordner.path());
    EXPECT_TRUE(programm.damaged()) << programm.error;
    EXPECT_NE(programm.error.find(ordner.file("libprogramm.so").string()), std::string::npos)
        << programm.error;

    fs::create_directory(ordner.file("libordner.so"));
    const platform::ModuleLoad verzeichnis = platform::loadModule("ordner", ordner.path());
    EXPECT_TRUE(verzeichnis.damaged()) << verzeichnis.error;

    fs::create_symlink(ordner.file("gibt-es-nicht"), ordner.file("libverweis.so"));
    for (const char* name : {"verweis", "fehlt"}) {
        const platform::ModuleLoad fehlt = platform::loadModule(name, ordner.path());
        EXPECT_EQ(fehlt.failure, platform::ModuleFailure::Missing) << name;
        EXPECT_NE(fehlt.error.find("nicht gefunden"), std::string::npos) << fehlt.error;
    }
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
