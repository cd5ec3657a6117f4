#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage V (income from renting and leasing), one exemplar per property.
namespace quastor {

// The form's tables.
FormularDefinition VDefinition();

class V_ZUV_V : public TabellenFormular {
public:
    V_ZUV_V();
};

} // namespace quastor
