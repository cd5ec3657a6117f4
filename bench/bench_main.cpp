#include "bench/bench_main.h"

#include <QApplication>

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
    benchmark::RunSpecifiedBenchmarks();
    for (auto it = bench::Aufraeumer().rbegin(); it != bench::Aufraeumer().rend(); ++it) {
        (*it)();
    }
    benchmark::Shutdown();
    return 0;
}
