#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage SO (other income) of the taxpayer or husband (_M) and of the wife (_F). The printed
// form has a column per spouse; each person's form holds only that person's column.
namespace quastor {

inline constexpr std::size_t kSoFelder = 65;
inline constexpr std::size_t kSoBoxen = 18;

// The records of both copies: the wife's lie in her column and carry her ids, except the header
// fields and two boxes, which are the same in both.
extern const std::array<FeldDefinition, kSoFelder> kSoFeldTabelleM;
extern const std::array<FeldDefinition, kSoFelder> kSoFeldTabelleF;
extern const std::array<BoxDefinition, kSoBoxen> kSoBoxTabelleM;
extern const std::array<BoxDefinition, kSoBoxen> kSoBoxTabelleF;
extern const std::array<int, 2> kSoFeldSeitenenden;
extern const std::array<int, 2> kSoBoxSeitenenden;
// The eight differences of both persons; each copy runs all of them, and those of the other
// person's column find neither target nor operands there.
extern const std::array<Formel, 8> kSoFormeln;

// The form's tables; `person` is 'M' for the taxpayer's copy and 'F' for the wife's.
FormularDefinition SoDefinition(char person);

class V_ZUV_SO_M : public TabellenFormular {
public:
    V_ZUV_SO_M();
};

class V_ZUV_SO_F : public TabellenFormular {
public:
    V_ZUV_SO_F();
};

// The two printed pages. Both spouses' columns are printed; the person's own is white, the other's
// grey, and the person names the caption of the name box.
void Draw_SO_Seite1(platform::Canvas& dc, char person);
void Draw_SO_Seite2(platform::Canvas& dc, char person);

} // namespace quastor
