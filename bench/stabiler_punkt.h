#pragma once

#include <functional>
#include <optional>
#include <vector>

// How a point of a growth row takes its figure, so that a burst of other work on the machine does
// not become a point of the curve: the point is measured in batches of rounds, a batch's figure
// being the median of its rounds; batches follow each other until the medians of two successive
// ones agree within `kStaffelToleranz` of the smaller, at most `kHoechstensStaffeln` of them. The
// point's figure is the median of the rounds of the last two batches (of the only one, when a
// single batch is allowed). The rule ends after a bounded number of rounds whatever the times are.
namespace bench {

inline constexpr double kStaffelToleranz = 0.05;
inline constexpr int kHoechstensStaffeln = 6;

struct Punktwert {
    double wert = 0;
    int staffeln = 0;
    bool stabil = false; // two successive batches agreed
};

// `runde` measures one round and gives its figure, or nothing when its work failed; the point then
// has no figure either. `rundenJeStaffel` is at least 1.
std::optional<Punktwert> StabilerPunkt(int rundenJeStaffel,
                                       const std::function<std::optional<double>()>& runde,
                                       int hoechstensStaffeln = kHoechstensStaffeln);

double Median(std::vector<double> werte);

} // namespace bench
