#pragma once

#include <functional>
#include <optional>
#include <vector>

// How the points of a growth row take their figures, so that a burst or a spell of other work on
// the machine becomes neither a point of the curve nor a bend in it: the row is measured in batches,
// a batch being passes over all its points, one round of each point in turn, so that a spell of load
// falls on all points alike; a point's figure in a batch is the median of its rounds there. Batches
// follow each other until, for every point, the figures of the last two batches agree within
// `kStaffelToleranz` of the smaller, at most `kHoechstensStaffeln` batches. A point's figure is the
// median of its rounds in the last two batches (in the only one, when a single batch is allowed).
// The rule ends after a bounded number of rounds whatever the times are.
namespace bench {

inline constexpr double kStaffelToleranz = 0.05;
inline constexpr int kHoechstensStaffeln = 6;

struct Punktwert {
    double wert = 0;
    int staffeln = 0;
    bool stabil = false; // the point's last two batches agreed
};

// `runde(punkt)` measures one round of the point with that index and gives its figure, or nothing
// when its work failed: that point then has no figure and is measured no more, the others go on.
// `rundenJeStaffel` is at least 1.
std::vector<std::optional<Punktwert>> StabileReihe(int punkte, int rundenJeStaffel,
                                                   const std::function<std::optional<double>(int)>& runde,
                                                   int hoechstensStaffeln = kHoechstensStaffeln);

double Median(std::vector<double> werte);

} // namespace bench
