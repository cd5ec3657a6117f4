#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// What the benchmark programs share: one way to register a benchmark, and a main that runs them
// inside a QApplication on the headless platform. Work that waits for the disk or another process
// is measured in wall-clock time; the rest in the CPU time of the process, which other work on a
// shared machine disturbs less.
namespace bench {

enum class Uhr { Prozessor, Wand };

benchmark::internal::Benchmark*
Registrieren(const std::string& name, std::function<void(benchmark::State&)> f, Uhr uhr = Uhr::Prozessor);

// Runs `aufraeumen` after the benchmarks, while the QApplication still exists (windows and
// projects the benchmarks keep are destroyed there, latest registered first).
void BeimBeenden(std::function<void()> aufraeumen);

// The exemplar counts of the growth benchmarks: 1, 2, 4, ... up to `bis`.
template <typename F> void Verdoppelnd(int bis, F f) {
    for (int n = 1; n <= bis; n *= 2) {
        f(n);
    }
}

} // namespace bench
