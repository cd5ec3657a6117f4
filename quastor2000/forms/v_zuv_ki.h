#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage Kinder (children), up to three exemplars of four children each.
namespace quastor {

// The form's tables.
FormularDefinition KiDefinition();

class V_ZUV_KI : public TabellenFormular {
public:
    V_ZUV_KI();
};

} // namespace quastor
