#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <cstddef>
#include <span>

// The Anlage VA (loss deduction), one joint form for both spouses.
namespace quastor {

// The form's tables.
FormularDefinition VaDefinition();

// The 65 field records (page 1: 1 to 31, page 2: 32 to 65); no boxes.
inline constexpr std::size_t kVAFelder = 65;
std::span<const FeldDefinition> VAFeldTabelle();

// Page 1: the application to limit the loss carry-back; page 2: the loss carry-forward.
void Draw_VA_Seite1(platform::Canvas& dc, char person);
void Draw_VA_Seite2(platform::Canvas& dc, char person);

class V_ZUV_VA : public TabellenFormular {
public:
    V_ZUV_VA();
};

} // namespace quastor
