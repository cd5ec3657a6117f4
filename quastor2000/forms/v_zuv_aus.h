#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage AUS (foreign income and taxes) of the taxpayer or husband (_M) and of the wife (_F).
namespace quastor {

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

} // namespace quastor
