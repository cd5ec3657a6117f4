#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// What the benchmark programs share: one way to register a benchmark, and a main that runs them
// inside a QApplication on the headless platform. Work that waits for the disk or another process
// is measured in wall-clock time; the rest in the CPU time of the process, which other work on a
// shared machine disturbs less.
namespace bench {

enum class Uhr { Prozessor, Wand };

benchmark::internal::Benchmark*
Registrieren(const std::string& name, std::function<void(benchmark::State&)> f, Uhr uhr = Uhr::Prozessor);

// A point of a growth row: its figure is taken by the rule of `StabilerPunkt` (bench/stabiler_punkt.h),
// a batch being as many rounds as the command line's repetitions and a round running the work until
// the least time of a repetition has passed on the row's clock. The benchmark runs once; its
// counters "staffeln" and "stabil" tell how many batches were taken and whether two agreed.
benchmark::internal::Benchmark* RegistrierenWachstum(const std::string& name,
                                                     std::function<void(benchmark::State&)> f,
                                                     Uhr uhr = Uhr::Prozessor);

// Runs the measured work of a row: `lauf` as often as the benchmark library asks, or, in a row
// registered with `RegistrierenWachstum`, by the growth rule. When `lauf` fails (gives false), the
// row ends with the error `fehler`. True when every run succeeded.
bool Messen(benchmark::State& state, const std::string& fehler, const std::function<bool()>& lauf);
// The same for work that cannot fail.
void Messen(benchmark::State& state, const std::function<void()>& lauf);

// Runs `pruefen` before any benchmark, inside the QApplication: what it gives back is what keeps the
// benchmarks from measuring what they claim to (one line each). When it gives anything, the
// program prints `was` and those lines and ends with exit code 1 without measuring.
void VorDemStart(const std::string& was, std::function<std::vector<std::string>()> pruefen);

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
