/*
 * Builds both persons' forms, which differ in the number and person letter handed to the base
 * class.
 */
#include "quastor2000/forms/v_zuv_n.h"

namespace quastor {

FormularDefinition NDefinition(char person) {
    FormularDefinition d;
    d.person = person;
    return d;
}

V_ZUV_N_M::V_ZUV_N_M() : TabellenFormular(7, NDefinition('M')) {}

V_ZUV_N_F::V_ZUV_N_F() : TabellenFormular(8, NDefinition('F')) {}

} // namespace quastor
