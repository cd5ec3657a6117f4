#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage VL (capital-forming payments) of the taxpayer or husband (_M) and of the wife (_F).
namespace quastor {

// The form's tables; `person` is 'M' for the taxpayer's copy and 'F' for the wife's.
FormularDefinition VlDefinition(char person);

class V_ZUV_VL_M : public TabellenFormular {
public:
    V_ZUV_VL_M();
};

class V_ZUV_VL_F : public TabellenFormular {
public:
    V_ZUV_VL_F();
};

} // namespace quastor
