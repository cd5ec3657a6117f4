#include "quastor2000/forms/v_zuv_vl.h"

namespace quastor {

FormularDefinition VlDefinition(char person) {
    FormularDefinition d;
    d.person = person;
    return d;
}

V_ZUV_VL_M::V_ZUV_VL_M() : TabellenFormular(13, VlDefinition('M')) {}

V_ZUV_VL_F::V_ZUV_VL_F() : TabellenFormular(14, VlDefinition('F')) {}

} // namespace quastor
