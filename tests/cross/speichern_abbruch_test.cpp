// Saves of both programs ended at chosen moments of their safe write, as a crash or a kill ends
// them there: the target is always the complete old or the complete new file, and what a killed
// save leaves beside it goes with the next save. A short part ends saves at random moments.
#include "kalvo2001/data/open_save.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_child.h"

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

using platform::WriteMoment;
using testing_support::readBytes;
using testing_support::WriteChild;

// Rounds of the random part, and the longest wait before its kill.
constexpr int kZufallsRunden = 8;
constexpr auto kLaengstesWarten = std::chrono::milliseconds(500);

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

// What a killed save may leave: the complete old or new target and at most its own owner-only
// temporary file.
void PruefeReste(const std::filesystem::path& ziel, const std::string& alt, const std::string& neu) {
    const std::string jetzt = readBytes(ziel);
    EXPECT_TRUE(jetzt == alt || jetzt == neu) << "a damaged target";
    const auto reste = Zwischendateien(ziel);
    EXPECT_LE(reste.size(), 1u) << "temporary files pile up";
    for (const auto& rest : reste) {
        EXPECT_TRUE(NurEigentuemer(rest)) << rest;
    }
}

// `speichern` writes version 0 or 1 of a large project to the target. A child saving version 1
// is ended at each moment of its write; then at random moments of saves in a row.
void AbbrechenUndPruefen(const std::filesystem::path& ziel, const std::function<bool(int)>& speichern) {
    ASSERT_TRUE(speichern(1));
    const std::string neu = readBytes(ziel);
    const auto beginn = std::chrono::steady_clock::now();
    ASSERT_TRUE(speichern(0));
    const auto dauer = std::chrono::steady_clock::now() - beginn;
    const std::string alt = readBytes(ziel);
    ASSERT_GT(alt.size(), 500'000u); // a declaration holds a few kilobytes
    ASSERT_NE(alt, neu);

    for (const auto& [moment, name] : testing_support::kWriteMoments) {
        SCOPED_TRACE(name);
        WriteChild kind(moment, WriteChild::AtMoment::End, [&] { return speichern(1); });
        ASSERT_EQ(kind.outcome(), WriteChild::Outcome::EndedAtMoment);
        EXPECT_EQ(readBytes(ziel) == neu, moment == WriteMoment::AfterRename);
        PruefeReste(ziel, alt, neu);
        ASSERT_TRUE(speichern(0));
        EXPECT_TRUE(Zwischendateien(ziel).empty());
        EXPECT_EQ(readBytes(ziel), alt);
    }

    std::mt19937 zufall(19);
    const auto bis = std::min(std::chrono::duration_cast<std::chrono::microseconds>(dauer),
                              std::chrono::microseconds(kLaengstesWarten));
    const pid_t eltern = ::getpid();
    for (int runde = 0; runde < kZufallsRunden; ++runde) {
        SCOPED_TRACE(runde);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the test
            for (int i = 0; ::getppid() == eltern; ++i) {
                speichern(i % 2);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, 2 * bis.count())(zufall)));
        ::kill(kind, SIGKILL);
        ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
        PruefeReste(ziel, alt, neu);
    }
    ASSERT_TRUE(speichern(0));
    EXPECT_TRUE(Zwischendateien(ziel).empty());
    EXPECT_EQ(readBytes(ziel), alt);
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
