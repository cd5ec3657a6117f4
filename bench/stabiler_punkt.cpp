#include "bench/stabiler_punkt.h"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

bool Gleich(double a, double b) {
    return std::abs(a - b) <= kStaffelToleranz * std::min(a, b);
}

} // namespace

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

std::optional<Punktwert> StabilerPunkt(int rundenJeStaffel,
                                       const std::function<std::optional<double>()>& runde,
                                       int hoechstensStaffeln) {
    std::vector<double> vorige;
    std::vector<double> letzte;
    Punktwert punkt;
    while (punkt.staffeln < std::max(hoechstensStaffeln, 1) && !punkt.stabil) {
        vorige = std::move(letzte);
        letzte.clear();
        for (int i = 0; i < std::max(rundenJeStaffel, 1); ++i) {
            const std::optional<double> wert = runde();
            if (!wert) {
                return std::nullopt;
            }
            letzte.push_back(*wert);
        }
        ++punkt.staffeln;
        punkt.stabil = !vorige.empty() && Gleich(Median(vorige), Median(letzte));
    }
    letzte.insert(letzte.end(), vorige.begin(), vorige.end());
    punkt.wert = Median(letzte);
    return punkt;
}

} // namespace bench
