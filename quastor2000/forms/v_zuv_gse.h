#pragma once

#include "quastor2000/engine/tabellen_formular.h"

// The Anlage GSE (income from agriculture, trade and self-employment).
namespace quastor {

// The form's tables.
FormularDefinition GseDefinition();

class V_ZUV_GSE : public TabellenFormular {
public:
    V_ZUV_GSE();
};

} // namespace quastor
