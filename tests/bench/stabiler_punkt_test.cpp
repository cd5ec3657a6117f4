#include "bench/stabiler_punkt.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

// The figures the rounds of each point give, in order; a point runs out with a failure.
class Runden {
public:
    explicit Runden(std::vector<std::vector<double>> werte)
        : werte_(std::move(werte)), genommen_(werte_.size()) {}

    std::optional<double> operator()(int punkt) {
        reihenfolge.push_back(punkt);
        const auto p = static_cast<std::size_t>(punkt);
        if (genommen_[p] == werte_[p].size()) {
            return std::nullopt;
        }
        return werte_[p][genommen_[p]++];
    }

    std::vector<int> reihenfolge; // the points in the order their rounds were measured

private:
    std::vector<std::vector<double>> werte_;
    std::vector<std::size_t> genommen_;
};

struct PunktFall {
    std::string name;
    int rundenJeStaffel;
    std::vector<double> runden;
    int staffeln;
    bool stabil;
    double wert;
};

class StabilerPunktFaelle : public testing::TestWithParam<PunktFall> {};

TEST_P(StabilerPunktFaelle, NimmtStaffelnBisZweiUebereinstimmen) {
    const PunktFall& fall = GetParam();
    Runden runden({fall.runden});
    const std::vector<std::optional<Punktwert>> werte =
        StabileReihe(1, fall.rundenJeStaffel, std::ref(runden));
    ASSERT_EQ(werte.size(), 1u);
    ASSERT_TRUE(werte[0]) << "a round failed: more rounds taken than " << fall.runden.size();
    EXPECT_EQ(werte[0]->staffeln, fall.staffeln);
    EXPECT_EQ(runden.reihenfolge.size(), static_cast<std::size_t>(fall.staffeln * fall.rundenJeStaffel));
    EXPECT_EQ(werte[0]->stabil, fall.stabil);
    EXPECT_DOUBLE_EQ(werte[0]->wert, fall.wert);
}

INSTANTIATE_TEST_SUITE_P(
    StabilerPunkt, StabilerPunktFaelle,
    testing::Values(PunktFall{"ZweiGleicheStaffeln", 1, {100, 104}, 2, true, 102},
                    // A burst in the first batch: the next two agree, the burst is not part of the figure.
                    PunktFall{"StossInDerErstenStaffel", 1, {160, 100, 103}, 3, true, 101.5},
                    // Five per cent of the smaller figure is still the same, a hair more is not.
                    PunktFall{"GenauFuenfProzent", 1, {100, 105}, 2, true, 102.5},
                    PunktFall{"UeberFuenfProzent", 1, {100, 105.1, 105.2}, 3, true, 105.15},
                    // Each batch's median decides, not its single rounds.
                    PunktFall{"MedianDerStaffel", 3, {100, 300, 110, 105, 108, 500}, 2, true, 109},
                    // Figures that never settle: at most six batches, the figure from the last two.
                    PunktFall{"NieStabil", 1, {100, 200, 100, 200, 100, 200}, 6, false, 150}),
    [](const testing::TestParamInfo<PunktFall>& info) { return info.param.name; });

// The points of a row are measured in turn, one round each, and the row goes on until every point
// is stable: the one that settled first is measured in every batch as well.
TEST(StabileReihe, MisstDiePunkteImWechselBisAlleStabilSind) {
    // Batches of two passes. Point 0: 100.5, 102.5, 102.5, stable after the second batch; point 1:
    // 300, 211, 211, stable only after the third.
    Runden runden({{100, 101, 102, 103, 104, 101}, {200, 400, 210, 212, 208, 214}});
    const std::vector<std::optional<Punktwert>> werte = StabileReihe(2, 2, std::ref(runden));
    EXPECT_EQ(runden.reihenfolge, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
    ASSERT_TRUE(werte[0] && werte[1]);
    EXPECT_EQ(werte[0]->staffeln, 3);
    EXPECT_TRUE(werte[0]->stabil);
    EXPECT_DOUBLE_EQ(werte[0]->wert, 102.5);
    EXPECT_TRUE(werte[1]->stabil);
    EXPECT_DOUBLE_EQ(werte[1]->wert, 211);
}

TEST(StabileReihe, EinFehlgeschlagenerPunktHaeltDieAnderenNichtAuf) {
    Runden runden({{100, 100}, {50}});
    const std::vector<std::optional<Punktwert>> werte = StabileReihe(2, 1, std::ref(runden));
    EXPECT_EQ(runden.reihenfolge, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_FALSE(werte[1]);
    ASSERT_TRUE(werte[0]);
    EXPECT_TRUE(werte[0]->stabil);
    EXPECT_DOUBLE_EQ(werte[0]->wert, 100);
}

} // namespace
} // namespace bench
