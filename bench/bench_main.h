#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// What the benchmark programs share: one way to register a benchmark, and a main that runs them
// inside a QApplication on the headless platform (`KopflosePlattform`). Work that waits for the
// disk or another process is measured in wall-clock time; the rest in the CPU time of the process,
// which other work on a shared machine disturbs less.
namespace bench {

enum class Uhr { Prozessor, Wand };

// The screen of the headless platform the benchmarks run on: room for every window at the size its
// row gives it (the main windows fit themselves into the screen, and the platform's own is only
// 800 × 800).
inline constexpr int kBildschirmBreite = 1920;
inline constexpr int kBildschirmHoehe = 1200;
// That platform as QT_QPA_PLATFORM names it, for the programs the benchmarks start as well. Unless
// QT_QPA_PLATFORM names a platform other than the headless one, the benchmarks' QApplication runs
// on it.
const std::string& KopflosePlattform();

benchmark::internal::Benchmark*
Registrieren(const std::string& name, std::function<void(benchmark::State&)> f, Uhr uhr = Uhr::Prozessor);

// What a row that may also be a point of a growth row measures with: in a plain row the benchmark
// library's loop, in a growth row one round of the point.
class Messung {
public:
    virtual ~Messung() = default;
    // Runs the measured work `lauf`; when it fails (gives false), the row ends with the error
    // `fehler`. True when every run succeeded.
    virtual bool Messen(const std::string& fehler, const std::function<bool()>& lauf) = 0;
    // The same for work that cannot fail.
    void Messen(const std::function<void()>& lauf);
    // A figure the row gives beside its time ("seiten", "bytes").
    virtual void Zaehler(const std::string& name, double wert) = 0;
};

// A plain row whose work is measured through a `Messung`.
benchmark::internal::Benchmark* RegistrierenMessung(const std::string& name, std::function<void(Messung&)> f,
                                                    Uhr uhr = Uhr::Prozessor);

// Point `n` of the growth row `reihe`, a benchmark named "<reihe>/<n>". The points of a row are
// measured together, by the rule of `StabileReihe` (bench/stabiler_punkt.h), when the first of them
// comes up: a batch is as many passes as the command line's repetitions, and a round of a point
// calls `f` once, which runs the point's work until the least time of a repetition has passed on the
// row's clock. Each point's benchmark then gives its figure; its counters "staffeln" and "stabil"
// tell how many batches the row took and whether the point's last two agreed.
benchmark::internal::Benchmark* RegistrierenWachstum(const std::string& reihe, int n,
                                                     std::function<void(Messung&)> f,
                                                     Uhr uhr = Uhr::Prozessor);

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
