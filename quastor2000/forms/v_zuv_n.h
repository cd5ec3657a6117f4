#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <array>
#include <cstddef>

// The Anlage N (income from employment) of the taxpayer or husband (_M) and of the wife (_F). Both
// copies share every table; only the header's name and the caption over it differ.
namespace quastor {

inline constexpr std::size_t kNFelder = 126;
inline constexpr std::size_t kNBoxen = 39;

extern const std::array<FeldDefinition, kNFelder> kNFeldTabelle;
extern const std::array<BoxDefinition, kNBoxen> kNBoxTabelle;
// The record after the last of each page.
extern const std::array<int, 2> kNFeldSeitenenden;
extern const std::array<int, 2> kNBoxSeitenenden;
// The ten results of page 2, in the order they must be worked out: later ones read earlier ones.
extern const std::array<Formel, 10> kNFormeln;

// The form's tables; `person` is 'M' for the taxpayer's copy and 'F' for the wife's.
FormularDefinition NDefinition(char person);

class V_ZUV_N_M : public TabellenFormular {
public:
    V_ZUV_N_M();
};

class V_ZUV_N_F : public TabellenFormular {
public:
    V_ZUV_N_F();
};

// The two printed pages. Page 1 names the spouse ('M' the taxpayer, any other letter the wife)
// over the header's name line; page 2 is the same for both.
void Draw_AnlageN_Seite1(platform::Canvas& dc, char person);
void Draw_AnlageN_Seite2(platform::Canvas& dc, char person);

} // namespace quastor
