#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage KAP (income from capital and the taxes withheld on it): one page in six columns; the
// taxes to be credited are DM/Pf pairs. It fills its header and keeps five totals up to date.
namespace quastor {

inline constexpr std::size_t kKapFelder = 99;

extern const std::array<FeldDefinition, kKapFelder> kKapFeldTabelle;
// The record after the last (the form has one page and no box).
extern const std::array<int, 1> kKapFeldSeitenenden;
extern const std::array<int, 1> kKapBoxSeitenenden;
// Surname, the wife's surname and the tax number.
extern const std::array<KopfZeile, 3> kKapKopf;
// The totals of line 16 (columns 2 and 3) and line 22 (column 4, and the pairs of columns 5 and 6),
// in this order; their operands and results are the triggers.
extern const std::array<Formel, 5> kKapFormeln;

// The form's tables.
FormularDefinition KapDefinition();

class V_ZUV_KAP : public TabellenFormular {
public:
    V_ZUV_KAP();
};

// The printed page; every page index draws it.
void ZeichneKapSeite1(platform::Canvas& dc, char person);

} // namespace quastor
