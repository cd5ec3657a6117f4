#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage Kinder (children), up to three exemplars of four children each. The first digit of
// an id is the child's place 1 to 4 in its exemplar. The form computes nothing.
namespace quastor {

inline constexpr std::size_t kKiFelder = 166;
inline constexpr std::size_t kKiBoxen = 89;

extern const std::array<FeldDefinition, kKiFelder> kKiFeldTabelle;
extern const std::array<BoxDefinition, kKiBoxen> kKiBoxTabelle;
// The record after the last of each page.
extern const std::array<int, 2> kKiFeldSeitenenden;
extern const std::array<int, 2> kKiBoxSeitenenden;

// The form's tables.
FormularDefinition KiDefinition();

class V_ZUV_KI : public TabellenFormular {
public:
    V_ZUV_KI();
};

// The two printed pages; they depend on nothing else.
void Draw_AnlageKinder_Seite1(platform::Canvas& dc, char person);
void Draw_AnlageKinder_Seite2(platform::Canvas& dc, char person);

} // namespace quastor
