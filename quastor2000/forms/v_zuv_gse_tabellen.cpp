/*
 * Builds the GSE form by passing its definition to the TabellenFormular base.
 */
#include "quastor2000/forms/v_zuv_gse.h"

namespace quastor {

FormularDefinition GseDefinition() {
    return {};
}

V_ZUV_GSE::V_ZUV_GSE() : TabellenFormular(4, GseDefinition()) {}

} // namespace quastor
