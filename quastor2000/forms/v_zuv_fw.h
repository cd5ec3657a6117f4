#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage FW (promotion of home ownership), up to nine exemplars.
namespace quastor {

// The form's tables.
FormularDefinition FwDefinition();

class V_ZUV_FW : public TabellenFormular {
public:
    V_ZUV_FW();
};

} // namespace quastor
