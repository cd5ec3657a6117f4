#include "platform/core/directories.h"

#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Sets an environment variable (nothing: unsets it) for its lifetime.
class Umgebung {
public:
    Umgebung(const char* name, std::optional<std::string> wert) : name_(name) {
        if (const char* alt = std::getenv(name)) {
            alt_ = alt;
        }
        setze(wert);
    }
    ~Umgebung() { setze(alt_); }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    void setze(const std::optional<std::string>& wert) {
        if (wert) {
            ::setenv(name_, wert->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> alt_;
};

std::string HomeAusDerBenutzerverwaltung(uid_t uid) {
    const struct passwd* eintrag = ::getpwuid(uid);
    return eintrag ? eintrag->pw_dir : "";
}

std::string Text(const std::optional<std::filesystem::path>& ordner) {
    return ordner ? ordner->string() : "(nichts)";
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

} // namespace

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

    const Umgebung xdg("XDG_CONFIG_HOME", dir.path().string());
    setUserDirectoryOverride(std::nullopt);
    EXPECT_EQ(userDirectory(), dir.path() / "kalventorianum");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "kalventorianum"));
    setUserDirectoryOverride(dir.file("user"));
    EXPECT_EQ(userDirectory(), dir.file("user"));
    setUserDirectoryOverride(std::nullopt);
}

// Without a usable HOME the home folder is the one the user database names, never a temporary
// folder that any local user may create first.
TEST(Directories, WithoutAnAbsoluteHomeTheUserDatabaseNamesTheHomeFolder) {
    const std::string ausDerDatenbank = HomeAusDerBenutzerverwaltung(::geteuid());
    ASSERT_FALSE(ausDerDatenbank.empty());
    const struct {
        std::optional<std::string> home;
        std::string erwartet;
    } faelle[] = {
        {std::nullopt, ausDerDatenbank},
        {"", ausDerDatenbank},
        {"relativ/heim", ausDerDatenbank},
        {"/heim/anders", "/heim/anders"},
    };
    for (const auto& fall : faelle) {
        const Umgebung home("HOME", fall.home);
        EXPECT_EQ(homeDirectory(), std::filesystem::path(fall.erwartet))
            << fall.home.value_or("(nicht gesetzt)");
    }
}

// A user whose home folder cannot be had (the user database names one that does not exist) and
// whose HOME is unset gets no per-user folder at all: nothing is made under the temporary folder.
// As root, the user "nobody" runs it; otherwise it is skipped.
TEST(Directories, WithoutHomeNothingLandsInTheTemporaryFolder) {
    const std::string home = HomeAusDerBenutzerverwaltung(testing_support::kOtherUser);
    if (home.empty() || std::filesystem::exists(home)) {
        GTEST_SKIP() << "the user nobody has a home folder here";
    }
    testing_support::TempDir tmp;
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0777), 0);
    const Umgebung tmpdir("TMPDIR", tmp.path().string());
    const Umgebung ohneHome("HOME", std::nullopt);
    const Umgebung ohneXdg("XDG_CONFIG_HOME", std::nullopt);
    setUserDirectoryOverride(std::nullopt);
    const std::optional<bool> ergebnis =
        testing_support::runAsUser(testing_support::kOtherUser, testing_support::kOtherUsersGroup, {}, [&] {
            return !userDirectory() && Enthaelt(userDirectoryProblem(), home) &&
                   homeDirectory() == std::filesystem::path(home);
        });
    if (!ergebnis) {
        GTEST_SKIP() << "needs root to run as another user";
    }
    EXPECT_TRUE(*ergebnis);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

// A per-user folder is taken only when it is the user's own: a folder of the user, no link to
// one, that neither the group nor others may write. A missing one is made owner-only.
TEST(Directories, OnlyAFolderOfTheUsersOwnIsThePerUserDirectory) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    fs::create_directory(dir.file("eigen"));
    const auto ordnerMit = [](fs::perms modus) {
        return [modus](const fs::path& p) {
            fs::create_directory(p);
            fs::permissions(p, modus);
        };
    };
    const struct {
        const char* was;
        std::function<void(const fs::path&)> anlegen;
        bool genommen;
    } faelle[] = {
        {"own, 0755", ordnerMit(fs::perms(0755)), true},
        {"group may write", ordnerMit(fs::perms(0770)), false},
        {"others may write", ordnerMit(fs::perms(0707)), false},
        {"a link to an own folder",
         [&](const fs::path& p) { fs::create_directory_symlink(dir.file("eigen"), p); }, false},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, false},
        {"another user's",
         [](const fs::path& p) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms(0700));
             if (::chown(p.c_str(), testing_support::kOtherUser, testing_support::kOtherUsersGroup) != 0) {
                 fs::remove(p); // only root can give a folder away: then it is missing and made anew
             }
         },
         ::geteuid() != 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const fs::path ordner = dir.file(std::string("benutzer ") + fall.was);
        fall.anlegen(ordner);
        setUserDirectoryOverride(ordner);
        if (fall.genommen) {
            EXPECT_EQ(userDirectory(), ordner);
            EXPECT_EQ(userDirectoryProblem(), "");
        } else {
            EXPECT_EQ(Text(userDirectory()), "(nichts)");
            EXPECT_TRUE(Enthaelt(userDirectoryProblem(), ordner.string())) << userDirectoryProblem();
            // Without a writable program folder "pit.vox" and "kalvo2001.ini" have no place.
            setProgramDirectoryOverride(dir.file("kein Programmordner"));
            EXPECT_EQ(Text(writableProgramDirectory()), "(nichts)");
            EXPECT_TRUE(Enthaelt(noPrivateFolderMessage(), userDirectoryProblem()));
            setProgramDirectoryOverride(std::nullopt);
        }
    }

    const fs::path neu = dir.path() / "neu" / "kalventorianum";
    setUserDirectoryOverride(neu);
    EXPECT_EQ(userDirectory(), neu);
    EXPECT_EQ(fs::status(neu).permissions(), fs::perms::owner_all);
    setUserDirectoryOverride(std::nullopt);
}
