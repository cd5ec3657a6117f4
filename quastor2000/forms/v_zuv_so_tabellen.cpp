#include "quastor2000/forms/v_zuv_so.h"

namespace quastor {

FormularDefinition SoDefinition(char person) {
    FormularDefinition d;
    d.person = person;
    return d;
}

V_ZUV_SO_M::V_ZUV_SO_M() : TabellenFormular(9, SoDefinition('M')) {}

V_ZUV_SO_F::V_ZUV_SO_F() : TabellenFormular(10, SoDefinition('F')) {}

} // namespace quastor
