#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage AUS (foreign income and taxes) of the taxpayer or husband (_M) and of the wife (_F).
// Both copies define the same records with the same ids (person digit 1) and recalculate alike;
// they differ in the personal label of page 1 and in whose names fill the header.
namespace quastor {

inline constexpr std::size_t kAusFelder = 135;
inline constexpr std::size_t kAusBoxen = 6;

extern const std::array<FeldDefinition, kAusFelder> kAusFeldTabelle;
extern const std::array<BoxDefinition, kAusBoxen> kAusBoxTabelle;
// The record after the last of each page.
extern const std::array<int, 2> kAusFeldSeitenenden;
extern const std::array<int, 2> kAusBoxSeitenenden;
// Column 8 of lines 32 to 35 and 51 to 54: the positive income of 2000 less the two loss columns.
extern const std::array<Formel, 8> kAusFormeln;

// The form's tables; `person` is 'M' for the taxpayer's copy and 'F' for the wife's.
FormularDefinition AusDefinition(char person);

class V_ZUV_AUS_M : public TabellenFormular {
public:
    V_ZUV_AUS_M();
};

class V_ZUV_AUS_F : public TabellenFormular {
public:
    V_ZUV_AUS_F();
};

// The two printed pages. Page 1 names the person ('M' or 'F') in the label of its name box;
// page 2 is the same for both.
void Draw_AUS_Seite1(platform::Canvas& dc, char person);
void Draw_AUS_Seite2(platform::Canvas& dc, char person);

} // namespace quastor
