#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage V (income from renting and leasing), one exemplar per property. It is one form for
// both spouses: its share columns stand side by side for the taxpayer (or husband) and the wife.
namespace quastor {

inline constexpr std::size_t kVFelder = 197;
inline constexpr std::size_t kVBoxen = 35;

extern const std::array<FeldDefinition, kVFelder> kVFeldTabelle;
extern const std::array<BoxDefinition, kVBoxen> kVBoxTabelle;
// The record after the last of each page; page 1 has no boxes.
extern const std::array<int, 2> kVFeldSeitenenden;
extern const std::array<int, 2> kVBoxSeitenenden;
// The recalculation in its order: the rents of lines 3 and 5, the subsidies of line 11, the
// non-deductible parts and advertising costs of lines 34 to 56, their sum in line 57 and the
// totals of lines 12 to 14. The sum of line 57 itself is no trigger.
extern const std::array<Formel, 53> kVFormeln;

// The form's tables.
FormularDefinition VDefinition();

class V_ZUV_V : public TabellenFormular {
public:
    V_ZUV_V();
};

// The two printed pages; the drawing depends on nothing else (the person letter is not used).
void Draw_V_Seite1(platform::Canvas& dc, char person);
void Draw_V_Seite2(platform::Canvas& dc, char person);

} // namespace quastor
