/*
 * Supplies a form whose definition is left at its default values.
 */
#include "quastor2000/forms/v_zuv_v.h"

namespace quastor {

FormularDefinition VDefinition() {
    return {};
}

V_ZUV_V::V_ZUV_V() : TabellenFormular(11, VDefinition()) {}

} // namespace quastor
