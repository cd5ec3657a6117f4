/*
 * Runs registered benchmarks inside a QApplication and adds a way of measuring growth rows beside
 * the benchmark library's own loop. Registration can happen during static initialization, as
 * bench/kalvo_bench.cpp does it, and fills lists kept in function-local statics. main then settles
 * the Qt platform, reads the settings, checks the preconditions, runs the benchmarks and cleans
 * up. A plain row passes its work to the library's loop. A growth row is measured as a whole
 * through StabileReihe when its first point comes up, and each point's benchmark then only reports
 * the stored figure.
 */
#include "bench/bench_main.h"

#include "bench/stabiler_punkt.h"
#include "tests/support/headless_screen.h"
#include "tests/support/temp_dir.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

// The disk's times scatter widely: a repetition of a row on the wall clock takes at least this long.
constexpr double kWandMindestzeit = 0.5;

// What the command line sets for every benchmark, as the benchmark library reads it (its defaults
// otherwise); the growth rule takes its batches and rounds from it.
struct Laufeinstellungen {
    int wiederholungen = 1;
    double mindestzeit = 0.5;
};

Laufeinstellungen& Einstellungen() {
    static Laufeinstellungen einstellungen;
    return einstellungen;
}

// Only reads argv and leaves it unchanged, so the library still finds the same flags. When a flag
// is given twice, the later one wins.
void EinstellungenLesen(int argc, char** argv) {
    constexpr const char* kWiederholungen = "--benchmark_repetitions=";
    constexpr const char* kMindestzeit = "--benchmark_min_time=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kWiederholungen, std::strlen(kWiederholungen)) == 0) {
            // At least one repetition: "0", a negative number or text without a leading number all
            // end as 1.
            Einstellungen().wiederholungen = std::max(1, std::atoi(argv[i] + std::strlen(kWiederholungen)));
        } else if (std::strncmp(argv[i], kMindestzeit, std::strlen(kMindestzeit)) == 0) {
            Einstellungen().mindestzeit =
                std::max(0.0, std::strtod(argv[i] + std::strlen(kMindestzeit), nullptr));
        }
    }
}

// Seconds on the row's clock.
double Jetzt(Uhr uhr) {
    if (uhr == Uhr::Wand) {
        // The steady clock does not jump when the system time is set; only differences between two
        // readings are used.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    timespec zeit{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &zeit);
    return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_nsec) * 1e-9;
}

// One round of a growth point: the seconds per run of `lauf`, run at least once and until the
// round's least time has passed (none asked for on the command line: one run, as a brief check
// of the benchmarks wants); nothing when a run failed.
std::optional<double> Runde(Uhr uhr, const std::function<bool()>& lauf) {
    const double gefragt = Einstellungen().mindestzeit;
    // Only a least time above zero is raised on the wall clock: 0.1 becomes 0.5 and 2 stays 2,
    // while 0 stays 0 and gives a single run. On the processor clock 0.1 stays 0.1.
    const double mindestzeit =
        uhr == Uhr::Wand && gefragt > 0 ? std::max(gefragt, kWandMindestzeit) : gefragt;
    const double anfang = Jetzt(uhr);
    int laeufe = 0;
    double vergangen = 0;
    do {
        if (!lauf()) {
            // One failed run discards the whole round, including the runs that succeeded before
            // it.
            return std::nullopt;
        }
        ++laeufe;
        vergangen = Jetzt(uhr) - anfang;
    } while (vergangen < mindestzeit);
    // The mean over the round: 3 runs in 0.6 s give 0.2 s per run.
    return vergangen / laeufe;
}

// A plain row: the benchmark library's loop.
class Schleife : public Messung {
public:
    explicit Schleife(benchmark::State& state) : state_(state) {}
    bool Messen(const std::string& fehler, const std::function<bool()>& lauf) override {
        for (auto _ : state_) {
            if (!lauf()) {
                state_.SkipWithError(fehler.c_str());
                // SkipWithError only marks the row as failed; the loop has to be left here so that
                // the work is not run again.
                break;
            }
        }
        return !state_.error_occurred();
    }
    void Zaehler(const std::string& name, double wert) override { state_.counters[name] = wert; }

private:
    benchmark::State& state_;
};

// One round of a growth point: its time per run, its counters, or why it failed.
class Rundenmessung : public Messung {
public:
    explicit Rundenmessung(Uhr uhr) : uhr_(uhr) {}
    bool Messen(const std::string& fehler, const std::function<bool()>& lauf) override {
        sekunden = Runde(uhr_, lauf);
        // The parameter hides the member of the same name, hence this->. A successful round clears
        // the initial text, which otherwise remains when a point's function never calls Messen.
        this->fehler = sekunden ? "" : fehler;
        return sekunden.has_value();
    }
    void Zaehler(const std::string& name, double wert) override { zaehler[name] = wert; }

    std::optional<double> sekunden;
    std::string fehler = "the point measured nothing";
    std::map<std::string, double> zaehler;

private:
    Uhr uhr_;
};

struct Wachstumspunkt {
    std::function<void(Messung&)> f;
    // Empty until the row has been measured, and afterwards for a point without a figure; fehler
    // then holds the reason.
    std::optional<Punktwert> wert;
    std::string fehler;
    std::map<std::string, double> zaehler;
};

struct Wachstumsreihe {
    Uhr uhr = Uhr::Prozessor;
    std::vector<Wachstumspunkt> punkte;
    bool gemessen = false;

    void Messen() {
        // Set whatever the outcome, so a row with failed points is not measured again by its
        // remaining points.
        gemessen = true;
        const std::vector<std::optional<Punktwert>> werte =
            StabileReihe(static_cast<int>(punkte.size()), Einstellungen().wiederholungen, [this](int i) {
                Wachstumspunkt& punkt = punkte[static_cast<std::size_t>(i)];
                // A fresh object for each round, so counters of an earlier round do not linger;
                // the point keeps the counters and error of its latest round.
                Rundenmessung runde(uhr);
                punkt.f(runde);
                punkt.zaehler = runde.zaehler;
                punkt.fehler = runde.fehler;
                return runde.sekunden;
            });
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            // Relies on StabileReihe giving one entry per point, in the order of registration.
            punkte[i].wert = werte[i];
        }
    }
};

// A function-local static is created on first use, so registrations made during static
// initialization find it ready, whatever the order of the source files. Vorbedingungen and
// Aufraeumer rely on the same.
std::map<std::string, Wachstumsreihe>& Wachstumsreihen() {
    static std::map<std::string, Wachstumsreihe> reihen;
    return reihen;
}

} // namespace

const std::string& KopflosePlattform() {
    // Must be declared before the platform string, which is built from it; being static, the
    // folder object lives until the program exits.
    static const testing_support::TempDir ordner;
    static const std::string plattform =
        testing_support::headlessPlatformWithScreen(ordner, kBildschirmBreite, kBildschirmHoehe);
    return plattform;
}

void Messung::Messen(const std::function<void()>& lauf) {
    // Wraps the work so that it reports success each time; the empty error text is therefore never
    // shown.
    Messen("", [&] {
        lauf();
        return true;
    });
}

benchmark::internal::Benchmark* Registrieren(const std::string& name,
                                             std::function<void(benchmark::State&)> f, Uhr uhr) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [f](benchmark::State& state) { f(state); });
    if (uhr == Uhr::Wand) {
        // Work that waits for the disk uses little CPU time, so the library has to judge the row's
        // length by elapsed time.
        b->UseRealTime()->MinTime(kWandMindestzeit);
    }
    return b->Unit(benchmark::kMicrosecond);
}

benchmark::internal::Benchmark* RegistrierenMessung(const std::string& name, std::function<void(Messung&)> f,
                                                    Uhr uhr) {
    return Registrieren(
        name,
        [f](benchmark::State& state) {
            Schleife schleife(state);
            f(schleife);
        },
        uhr);
}

benchmark::internal::Benchmark* RegistrierenWachstum(const std::string& reihe, int n,
                                                     std::function<void(Messung&)> f, Uhr uhr) {
    Wachstumsreihe& r = Wachstumsreihen()[reihe];
    // The clock belongs to the whole row: the point registered last decides it for all.
    r.uhr = uhr;
    r.punkte.push_back({std::move(f), std::nullopt, "", {}});
    const std::size_t index = r.punkte.size() - 1;
    const std::string name = reihe + "/" + std::to_string(n);
    // Captures the row's name and the point's index rather than a reference to the point, because
    // a later push_back may move the points in memory.
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [reihe, index](benchmark::State& state) {
        Wachstumsreihe& r = Wachstumsreihen()[reihe];
        // Whichever point runs first measures all registered points of the row, even those a
        // benchmark filter leaves out.
        if (!r.gemessen) {
            r.Messen();
        }
        const Wachstumspunkt& punkt = r.punkte[index];
        for (auto _ : state) {
            if (!punkt.wert) {
                state.SkipWithError(punkt.fehler.c_str());
                break;
            }
            // Manual time is given in seconds, the unit Runde measures in.
            state.SetIterationTime(punkt.wert->wert);
        }
        for (const auto& [zaehler, wert] : punkt.zaehler) {
            state.counters[zaehler] = wert;
        }
        if (punkt.wert) {
            state.counters["staffeln"] = punkt.wert->staffeln;
            state.counters["stabil"] = punkt.wert->stabil ? 1 : 0;
        }
    });
    // The row measures its points itself: one run of each point's benchmark gives the figure.
    return b->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

struct Vorbedingung {
    std::string was;
    std::function<std::vector<std::string>()> pruefen;
};

std::vector<Vorbedingung>& Vorbedingungen() {
    static std::vector<Vorbedingung> vorbedingungen;
    return vorbedingungen;
}

void VorDemStart(const std::string& was, std::function<std::vector<std::string>()> pruefen) {
    Vorbedingungen().push_back({was, std::move(pruefen)});
}

// True when every precondition holds; otherwise each failed one is printed with its findings.
bool VorbedingungenErfuellt() {
    constexpr std::size_t kGezeigt = 20;
    bool erfuellt = true;
    // Goes through all preconditions instead of stopping at the first failure, so one start shows
    // everything that is wrong. With 25 findings, 20 are printed, followed by "... and 5 more".
    for (const Vorbedingung& v : Vorbedingungen()) {
        const std::vector<std::string> befunde = v.pruefen();
        if (befunde.empty()) {
            continue;
        }
        erfuellt = false;
        std::fprintf(stderr, "%s (%zu findings):\n", v.was.c_str(), befunde.size());
        for (std::size_t i = 0; i < befunde.size() && i < kGezeigt; ++i) {
            std::fprintf(stderr, "  %s\n", befunde[i].c_str());
        }
        if (befunde.size() > kGezeigt) {
            std::fprintf(stderr, "  ... and %zu more\n", befunde.size() - kGezeigt);
        }
    }
    return erfuellt;
}

std::vector<std::function<void()>>& Aufraeumer() {
    static std::vector<std::function<void()>> aufraeumer;
    return aufraeumer;
}

void BeimBeenden(std::function<void()> aufraeumen) {
    Aufraeumer().push_back(std::move(aufraeumen));
}

} // namespace bench

int main(int argc, char** argv) {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    // Has to happen before the QApplication is constructed, since Qt picks its platform there.
    // Unset and plain "offscreen" are both replaced by the platform with the larger screen; other
    // values stay.
    if (plattform == nullptr || std::strcmp(plattform, "offscreen") == 0) {
        ::setenv("QT_QPA_PLATFORM", bench::KopflosePlattform().c_str(), 1);
    }
    QApplication app(argc, argv);
    // Must come before benchmark::Initialize, which removes the flags it recognizes from argv;
    // whatever is left after that is reported as unrecognized.
    bench::EinstellungenLesen(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const bool erfuellt = bench::VorbedingungenErfuellt();
    if (erfuellt) {
        benchmark::RunSpecifiedBenchmarks();
    }
    // Runs even when a precondition failed, because the checks themselves may already have built
    // things that need the QApplication to be destroyed.
    for (auto it = bench::Aufraeumer().rbegin(); it != bench::Aufraeumer().rend(); ++it) {
        (*it)();
    }
    benchmark::Shutdown();
    return erfuellt ? 0 : 1;
}
