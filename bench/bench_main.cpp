#include "bench/bench_main.h"

#include "bench/stabiler_punkt.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

void EinstellungenLesen(int argc, char** argv) {
    constexpr const char* kWiederholungen = "--benchmark_repetitions=";
    constexpr const char* kMindestzeit = "--benchmark_min_time=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kWiederholungen, std::strlen(kWiederholungen)) == 0) {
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
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    timespec zeit{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &zeit);
    return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_nsec) * 1e-9;
}

// The clock of the growth row whose point is being measured; none outside such a row.
std::optional<Uhr>& WachstumsUhr() {
    static std::optional<Uhr> uhr;
    return uhr;
}

// One round of a growth point: the seconds per run of `lauf`, run at least once and until the
// round's least time has passed; nothing when a run failed.
std::optional<double> Runde(Uhr uhr, const std::function<bool()>& lauf) {
    const double mindestzeit = uhr == Uhr::Wand ? std::max(Einstellungen().mindestzeit, kWandMindestzeit)
                                                : Einstellungen().mindestzeit;
    const double anfang = Jetzt(uhr);
    int laeufe = 0;
    double vergangen = 0;
    do {
        if (!lauf()) {
            return std::nullopt;
        }
        ++laeufe;
        vergangen = Jetzt(uhr) - anfang;
    } while (vergangen < mindestzeit);
    return vergangen / laeufe;
}

} // namespace

benchmark::internal::Benchmark* Registrieren(const std::string& name,
                                             std::function<void(benchmark::State&)> f, Uhr uhr) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [f](benchmark::State& state) { f(state); });
    if (uhr == Uhr::Wand) {
        b->UseRealTime()->MinTime(kWandMindestzeit);
    }
    return b->Unit(benchmark::kMicrosecond);
}

benchmark::internal::Benchmark* RegistrierenWachstum(const std::string& name,
                                                     std::function<void(benchmark::State&)> f, Uhr uhr) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [f, uhr](benchmark::State& state) {
        WachstumsUhr() = uhr;
        f(state);
        WachstumsUhr().reset();
    });
    // The rule repeats the point itself: one run of the benchmark, its time the rule's figure.
    return b->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

bool Messen(benchmark::State& state, const std::string& fehler, const std::function<bool()>& lauf) {
    const std::optional<Uhr> uhr = WachstumsUhr();
    if (!uhr) {
        for (auto _ : state) {
            if (!lauf()) {
                state.SkipWithError(fehler.c_str());
                break;
            }
        }
        return !state.error_occurred();
    }
    for (auto _ : state) {
        const std::optional<Punktwert> punkt =
            StabilerPunkt(Einstellungen().wiederholungen, [&] { return Runde(*uhr, lauf); });
        if (!punkt) {
            state.SkipWithError(fehler.c_str());
            break;
        }
        state.SetIterationTime(punkt->wert);
        state.counters["staffeln"] = punkt->staffeln;
        state.counters["stabil"] = punkt->stabil ? 1 : 0;
    }
    return !state.error_occurred();
}

void Messen(benchmark::State& state, const std::function<void()>& lauf) {
    Messen(state, "", [&] {
        lauf();
        return true;
    });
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
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    bench::EinstellungenLesen(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const bool erfuellt = bench::VorbedingungenErfuellt();
    if (erfuellt) {
        benchmark::RunSpecifiedBenchmarks();
    }
    for (auto it = bench::Aufraeumer().rbegin(); it != bench::Aufraeumer().rend(); ++it) {
        (*it)();
    }
    benchmark::Shutdown();
    return erfuellt ? 0 : 1;
}
