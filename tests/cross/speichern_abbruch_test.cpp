// Saves ended at random moments, as a crash or a kill ends them: the target is always the complete
// old or the complete new file, and no temporary file piles up beside it.
#include "kalvo2001/data/open_save.h"
#include "platform/core/safe_file.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kRunden = 100;

using testing_support::readBytes;

// The temporary files that safe writes of the target leave when they are killed.
std::vector<std::filesystem::path> Zwischendateien(const std::filesystem::path& ziel) {
    const std::string anfang = "." + ziel.filename().string() + ".";
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(ziel.parent_path())) {
        if (eintrag.path().filename().string().rfind(anfang, 0) == 0) {
            dateien.push_back(eintrag.path());
        }
    }
    return dateien;
}

bool NurEigentuemer(const std::filesystem::path& datei) {
    struct stat st {};
    return ::stat(datei.c_str(), &st) == 0 && (st.st_mode & 077) == 0;
}

using Uhr = std::chrono::steady_clock;

// Waits until a temporary file other than `bekannt` appears beside the target, at most `frist`.
bool WarteAufNeueZwischendatei(const std::filesystem::path& ziel,
                               const std::vector<std::filesystem::path>& bekannt, Uhr::duration frist) {
    const auto ende = Uhr::now() + frist;
    while (Uhr::now() < ende) {
        for (const auto& datei : Zwischendateien(ziel)) {
            if (std::find(bekannt.begin(), bekannt.end(), datei) == bekannt.end()) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// Kills, round after round, a child process that saves two versions of a large project to the
// target in turn; `speichern` writes version 0 or 1. Every other round the kill comes at a random
// moment of the child's run, the others at a random moment after a save began to write its
// temporary file (building the text takes most of a save).
void AbbrechenUndPruefen(const std::filesystem::path& ziel, const std::function<bool(int)>& speichern) {
    ASSERT_TRUE(speichern(0));
    const std::string alt = readBytes(ziel);
    const auto beginn = Uhr::now();
    ASSERT_TRUE(speichern(1));
    const auto dauer = Uhr::now() - beginn;
    const std::string neu = readBytes(ziel);
    ASSERT_GT(alt.size(), 500'000u); // a declaration holds a few kilobytes
    ASSERT_NE(alt, neu);
    const auto schreibBeginn = Uhr::now();
    ASSERT_TRUE(platform::writeFileSafely(ziel, neu).ok());
    const auto schreibDauer = Uhr::now() - schreibBeginn;

    std::mt19937 zufall(19);
    auto irgendwann = [&](Uhr::duration bis) {
        const auto mikro = std::chrono::duration_cast<std::chrono::microseconds>(bis).count();
        return std::chrono::microseconds(std::uniform_int_distribution<long>(0, mikro)(zufall));
    };
    int mitZwischendatei = 0;
    const pid_t eltern = ::getpid();
    // On a busy machine a save may finish before the kill lands: then more rounds are run until
    // enough kills hit a save while it wrote, up to five times the usual number.
    auto weiter = [&](int runde) {
        return runde < kRunden || (mitZwischendatei <= kRunden / 10 && runde < 5 * kRunden);
    };
    for (int runde = 0; weiter(runde); ++runde) {
        const auto bekannt = Zwischendateien(ziel);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the test
            for (int i = 0; i < 10'000 && ::getppid() == eltern; ++i) {
                speichern(i % 2);
            }
            ::_exit(0);
        }
        if (runde % 2 == 0) {
            std::this_thread::sleep_for(irgendwann(dauer));
        } else if (WarteAufNeueZwischendatei(ziel, bekannt, 4 * dauer)) {
            std::this_thread::sleep_for(irgendwann(schreibDauer / 2));
        }
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        const std::string jetzt = readBytes(ziel);
        ASSERT_TRUE(jetzt == alt || jetzt == neu) << "round " << runde << ": a damaged target";
        const auto reste = Zwischendateien(ziel);
        ASSERT_LE(reste.size(), 1u) << "round " << runde << ": temporary files pile up";
        for (const auto& rest : reste) {
            EXPECT_TRUE(NurEigentuemer(rest)) << rest;
        }
        mitZwischendatei += static_cast<int>(reste.size() == 1 && reste != bekannt); // this child's
    }
    ASSERT_TRUE(speichern(0));
    EXPECT_TRUE(Zwischendateien(ziel).empty());
    EXPECT_EQ(readBytes(ziel), alt);
    // Many kills hit a save while it wrote (most of the rounds that wait for it), or the test would
    // prove little.
    EXPECT_GT(mitZwischendatei, kRunden / 10);
}

class SpeichernAbbruch : public testing_support::EngineTest {};

} // namespace

TEST_F(SpeichernAbbruch, Kalvo2001) {
    const kalvo::Define define;
    testing_support::FakeHauptfenster fenster;
    std::array<std::unique_ptr<kalvo::Projekt>, 2> fassungen;
    for (int version = 0; version < 2; ++version) {
        fassungen[version] = std::make_unique<kalvo::Projekt>(define, fenster);
        // Every page of the three Anlage Kinder exemplars, with long contents: about 600 kB.
        for (int exemplar = 0; exemplar <= define.GetLetztesExemplar(kalvo::kAnlageKinder); ++exemplar) {
            for (int seite = 0; seite <= define.GetLetzteSeite(kalvo::kAnlageKinder); ++seite) {
                for (int feld = 0; feld < 40; ++feld) {
                    fassungen[version]->SetFeldInhalt(kalvo::kAnlageKinder, exemplar, seite,
                                                      std::to_string(1050000101 + 100 * feld),
                                                      std::string(150, version == 0 ? 'a' : 'b'));
                }
            }
        }
    }
    const auto ziel = ordner.file("gross.01");
    AbbrechenUndPruefen(ziel, [&](int version) {
        kalvo::OpenSave openSave(*fassungen[static_cast<std::size_t>(version)]);
        return openSave.Speichern(ziel);
    });
}

TEST_F(SpeichernAbbruch, Quastor2000Protected) {
    quastor::RegistriereFormulare();
    quastor::Project projekt(1);
    quastor::AktuellesPasswort = "geheim1";
    const auto ziel = ordner.file("gross.00");
    AbbrechenUndPruefen(ziel, [&](int version) {
        // Every Mantelbogen field with a long text: about 600 kB.
        for (int feld = 1; feld < projekt.Kopf->AnzahlFelder; ++feld) {
            projekt.Kopf->SetFeldTextLang(feld, std::string(4'000, version == 0 ? 'a' : 'b'));
        }
        return projekt.Speichere(ziel);
    });
}
