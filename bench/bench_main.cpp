#include "bench/bench_main.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

benchmark::internal::Benchmark* Registrieren(const std::string& name,
                                             std::function<void(benchmark::State&)> f, Uhr uhr) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [f](benchmark::State& state) { f(state); });
    if (uhr == Uhr::Wand) {
        // The disk's times scatter widely: more iterations per repetition.
        b->UseRealTime()->MinTime(0.5);
    }
    return b->Unit(benchmark::kMicrosecond);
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
