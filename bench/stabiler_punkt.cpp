/*
 * Measures all points in turn, batch by batch, and keeps for each point just the rounds of the
 * last two batches. After each batch the medians of the two are compared; the loop ends once no
 * point is open or the batch limit is reached.
 */
#include "bench/stabiler_punkt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace bench {
namespace {

bool Gleich(double a, double b) {
    // Relative to the smaller figure: 100 and 104 agree (4 <= 5), 100 and 106 do not.
    return std::abs(a - b) <= kStaffelToleranz * std::min(a, b);
}

// The rounds of one point in the last two batches.
struct Punktrunden {
    std::vector<double> vorige;
    std::vector<double> letzte;
    bool fehlgeschlagen = false;
    bool stabil = false;
};

} // namespace

// Sorts its own copy, so the caller's order stays. Needs at least one value; {1, 2, 3, 4} gives
// 2.5.
double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

std::vector<std::optional<Punktwert>> StabileReihe(int punkte, int rundenJeStaffel,
                                                   const std::function<std::optional<double>(int)>& runde,
                                                   int hoechstensStaffeln) {
    std::vector<Punktrunden> runden(static_cast<std::size_t>(std::max(punkte, 0)));
    auto offen = [&] {
        return std::any_of(runden.begin(), runden.end(),
                           [](const Punktrunden& p) { return !p.fehlgeschlagen && !p.stabil; });
    };
    int staffeln = 0;
    // While one point is open, the stable ones are measured on too, and a later batch can take
    // their `stabil` back.
    while (staffeln < std::max(hoechstensStaffeln, 1) && offen()) {
        for (Punktrunden& p : runden) {
            p.vorige = std::move(p.letzte);
            p.letzte.clear();
        }
        for (int durchgang = 0; durchgang < std::max(rundenJeStaffel, 1); ++durchgang) {
            for (std::size_t i = 0; i < runden.size(); ++i) {
                if (runden[i].fehlgeschlagen) {
                    continue;
                }
                if (const std::optional<double> wert = runde(static_cast<int>(i))) {
                    runden[i].letzte.push_back(*wert);
                } else {
                    runden[i].fehlgeschlagen = true;
                }
            }
        }
        ++staffeln;
        for (Punktrunden& p : runden) {
            // In the first batch `vorige` is empty, so no point is stable before the second.
            p.stabil = !p.fehlgeschlagen && !p.vorige.empty() && Gleich(Median(p.vorige), Median(p.letzte));
        }
    }
    std::vector<std::optional<Punktwert>> werte;
    for (Punktrunden& p : runden) {
        if (p.fehlgeschlagen) {
            werte.emplace_back();
            continue;
        }
        // After a single batch `vorige` is empty and the median covers that batch alone.
        p.letzte.insert(p.letzte.end(), p.vorige.begin(), p.vorige.end());
        werte.push_back(Punktwert{Median(p.letzte), staffeln, p.stabil});
    }
    return werte;
}

} // namespace bench
