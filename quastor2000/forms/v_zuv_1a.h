#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Mantelbogen "ESt 1 A": the head form of every project. It holds the personal data that the
// master data keep a second time, the annex boxes and the special expenses with their sums.
namespace quastor {

inline constexpr std::size_t kMantelFelder = 157;
inline constexpr std::size_t kMantelBoxen = 58;

extern const std::array<FeldDefinition, kMantelFelder> kMantelFeldTabelle;
extern const std::array<BoxDefinition, kMantelBoxen> kMantelBoxTabelle;
// The record after the last of each page.
extern const std::array<int, 4> kMantelFeldSeitenenden;
extern const std::array<int, 4> kMantelBoxSeitenenden;
// The recalculated results of page 3: four differences kept at 0 or more, one more of line 79 and
// the four donation sums. Their operands and results are the triggers.
extern const std::array<Formel, 9> kMantelFormeln;

// Its own beyond the tables: the box definition defines field record 1 a second time first, and
// the personal fields go to and come from the master data (the header-filled flag stays clear).
class V_ZUV_1A : public TabellenFormular {
public:
    V_ZUV_1A();

    int DefiniereBoxen() override;
    int SichereStammdaten() override;
    int FuelleKopfdaten() override;
};

// The four pages of the printed form (pages 1 to 4); the drawing depends on nothing else.
void ZeichneMantelSeite1(platform::Canvas& dc, char person);
void ZeichneMantelSeite2(platform::Canvas& dc, char person);
void ZeichneMantelSeite3(platform::Canvas& dc, char person);
void ZeichneMantelSeite4(platform::Canvas& dc, char person);

} // namespace quastor
