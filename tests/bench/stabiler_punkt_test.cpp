#include "bench/stabiler_punkt.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

struct PunktFall {
    std::string name;
    int rundenJeStaffel;
    std::vector<double> runden; // the figures the rounds give, in order
    int staffeln;
    bool stabil;
    double wert;
};

class StabilerPunktFaelle : public testing::TestWithParam<PunktFall> {};

TEST_P(StabilerPunktFaelle, NimmtStaffelnBisZweiUebereinstimmen) {
    const PunktFall& fall = GetParam();
    std::size_t genommen = 0;
    const std::optional<Punktwert> punkt =
        StabilerPunkt(fall.rundenJeStaffel, [&]() -> std::optional<double> {
            return genommen < fall.runden.size() ? std::optional<double>(fall.runden[genommen++]) : 1e9;
        });
    ASSERT_TRUE(punkt);
    EXPECT_EQ(punkt->staffeln, fall.staffeln);
    EXPECT_EQ(genommen, static_cast<std::size_t>(fall.staffeln * fall.rundenJeStaffel)) << "rounds measured";
    EXPECT_EQ(punkt->stabil, fall.stabil);
    EXPECT_DOUBLE_EQ(punkt->wert, fall.wert);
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
                    PunktFall{"NieStabil", 1, {100, 200, 100, 200, 100, 200, 100, 200}, 6, false, 150}),
    [](const testing::TestParamInfo<PunktFall>& info) { return info.param.name; });

TEST(StabilerPunkt, EinFehlgeschlagenerLaufGibtKeinenWert) {
    int runden = 0;
    EXPECT_FALSE(StabilerPunkt(2, [&]() -> std::optional<double> {
        return ++runden == 3 ? std::nullopt : std::optional<double>(100);
    }));
    EXPECT_EQ(runden, 3);
}

} // namespace
} // namespace bench
