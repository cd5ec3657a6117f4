#include "quastor2000/forms/v_zuv_va.h"

namespace quastor {

FormularDefinition VaDefinition() {
    return {};
}

V_ZUV_VA::V_ZUV_VA() : TabellenFormular(12, VaDefinition()) {}

} // namespace quastor
