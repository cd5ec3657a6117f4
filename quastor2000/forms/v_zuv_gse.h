#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage GSE (income from trade and from self-employment): two pages of amounts in whole DM
// for the taxpayer (or husband, or partnership) and the wife. It fills its header and calculates
// nothing.
namespace quastor {

inline constexpr std::size_t kGseFelder = 103;
inline constexpr std::size_t kGseBoxen = 8;

extern const std::array<FeldDefinition, kGseFelder> kGseFeldTabelle;
extern const std::array<BoxDefinition, kGseBoxen> kGseBoxTabelle;
// The record after the last of each page.
extern const std::array<int, 2> kGseFeldSeitenenden;
extern const std::array<int, 2> kGseBoxSeitenenden;
// Surname, the wife's surname and the tax number.
extern const std::array<KopfZeile, 3> kGseKopf;

// The form's tables.
FormularDefinition GseDefinition();

class V_ZUV_GSE : public TabellenFormular {
public:
    V_ZUV_GSE();
};

// The two printed pages: trade, then self-employment.
void ZeichneGseSeite1(platform::Canvas& dc, char person);
void ZeichneGseSeite2(platform::Canvas& dc, char person);

} // namespace quastor
