#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage FW (promotion of home ownership): one object per exemplar, up to nine exemplars, one
// form for both spouses.
namespace quastor {

inline constexpr std::size_t kFwFelder = 81;
inline constexpr std::size_t kFwBoxen = 23;

extern const std::array<FeldDefinition, kFwFelder> kFwFeldTabelle;
extern const std::array<BoxDefinition, kFwBoxen> kFwBoxTabelle;
extern const std::array<int, 2> kFwFeldSeitenenden;
extern const std::array<int, 2> kFwBoxSeitenenden;
// The nine sums of page 2; each exemplar recalculates from its own fields.
extern const std::array<Formel, 9> kFwFormeln;

// The form's tables.
FormularDefinition FwDefinition();

class V_ZUV_FW : public TabellenFormular {
public:
    V_ZUV_FW();
};

// The two printed pages; the form is joint and the person letter is not used.
void Draw_FW_Seite1(platform::Canvas& dc, char person = 0);
void Draw_FW_Seite2(platform::Canvas& dc, char person = 0);

} // namespace quastor
