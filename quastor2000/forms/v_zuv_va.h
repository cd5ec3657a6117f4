#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage VA (loss deduction), one joint form for both spouses.
namespace quastor {

// The form's tables.
FormularDefinition VaDefinition();

class V_ZUV_VA : public TabellenFormular {
public:
    V_ZUV_VA();
};

} // namespace quastor
