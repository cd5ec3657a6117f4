/*
 * Constructs the V_ZUV_KI form on TabellenFormular from a value-initialised definition.
 */
#include "quastor2000/forms/v_zuv_ki.h"

namespace quastor {

FormularDefinition KiDefinition() {
    return {};
}

V_ZUV_KI::V_ZUV_KI() : TabellenFormular(6, KiDefinition()) {}

} // namespace quastor
