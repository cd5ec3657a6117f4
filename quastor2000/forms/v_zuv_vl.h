#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <cstddef>
#include <span>

// The Anlage VL (capital-forming payments) of the taxpayer or husband (_M) and of the wife (_F).
namespace quastor {

// The form's tables; `person` is 'M' for the taxpayer's copy and 'F' for the wife's.
FormularDefinition VlDefinition(char person);

// The 29 field records of the certificate; no boxes, one page.
inline constexpr std::size_t kVLFelder = 29;
std::span<const FeldDefinition> VLFeldTabelle();

// The page; the person letter changes only the label of the name field.
void Draw_VL_Seite(platform::Canvas& dc, char person);

class V_ZUV_VL_M : public TabellenFormular {
public:
    V_ZUV_VL_M();
};

class V_ZUV_VL_F : public TabellenFormular {
public:
    V_ZUV_VL_F();
};

} // namespace quastor
