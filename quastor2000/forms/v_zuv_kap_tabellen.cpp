/*
 * Sets the form up on the shared table engine with an empty definition.
 */
#include "quastor2000/forms/v_zuv_kap.h"

namespace quastor {

FormularDefinition KapDefinition() {
    return {};
}

V_ZUV_KAP::V_ZUV_KAP() : TabellenFormular(5, KapDefinition()) {}

} // namespace quastor
