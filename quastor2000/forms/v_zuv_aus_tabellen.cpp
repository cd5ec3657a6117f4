/*
 * Sets up two forms through one shared definition helper, pairing 1 with 'M' and 2 with 'F'.
 */
#include "quastor2000/forms/v_zuv_aus.h"

namespace quastor {

FormularDefinition AusDefinition(char person) {
    FormularDefinition d;
    d.person = person;
    return d;
}

V_ZUV_AUS_M::V_ZUV_AUS_M() : TabellenFormular(1, AusDefinition('M')) {}

V_ZUV_AUS_F::V_ZUV_AUS_F() : TabellenFormular(2, AusDefinition('F')) {}

} // namespace quastor
