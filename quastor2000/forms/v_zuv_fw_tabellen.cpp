#include "quastor2000/forms/v_zuv_fw.h"

namespace quastor {

FormularDefinition FwDefinition() {
    return {};
}

V_ZUV_FW::V_ZUV_FW() : TabellenFormular(3, FwDefinition()) {}

} // namespace quastor
