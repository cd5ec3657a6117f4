#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage KAP (income from capital assets).
namespace quastor {

// The form's tables.
FormularDefinition KapDefinition();

class V_ZUV_KAP : public TabellenFormular {
public:
    V_ZUV_KAP();
};

} // namespace quastor
