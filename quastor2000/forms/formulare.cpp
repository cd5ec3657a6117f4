/*
 * Maps a form kind to a new object of its class and keeps the publisher line for the page footers.
 * `RegistriereFormulare` hands the factory to the engine, which can then create forms without
 * knowing their classes.
 */
#include "quastor2000/forms/formulare.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/forms/v_zuv_1a.h"
#include "quastor2000/forms/v_zuv_aus.h"
#include "quastor2000/forms/v_zuv_fw.h"
#include "quastor2000/forms/v_zuv_gse.h"
#include "quastor2000/forms/v_zuv_kap.h"
#include "quastor2000/forms/v_zuv_ki.h"
#include "quastor2000/forms/v_zuv_n.h"
#include "quastor2000/forms/v_zuv_so.h"
#include "quastor2000/forms/v_zuv_v.h"
#include "quastor2000/forms/v_zuv_va.h"
#include "quastor2000/forms/v_zuv_vl.h"

namespace quastor {

namespace {
// Built at the first call, so the line can be set or read at start-up regardless of the order in
// which globals are initialised.
std::string& VerlagszeileSpeicher() {
    static std::string text;
    return text;
}
} // namespace

void SetzeVerlagszeile(const std::string& text) {
    VerlagszeileSpeicher() = text;
}

// Refers to the stored string itself, so a later `SetzeVerlagszeile` shows through it.
const std::string& Verlagszeile() {
    return VerlagszeileSpeicher();
}

// The two copies of a per-person form have neighbouring kinds, such as 7 and 8. The caller owns
// the object.
std::unique_ptr<STRUCT_TABLE> ErzeugeFormularKlasse(int art) {
    switch (art) {
    case 0:
        return std::make_unique<V_ZUV_1A>();
    case 1:
        return std::make_unique<V_ZUV_AUS_M>();
    case 2:
        return std::make_unique<V_ZUV_AUS_F>();
    case 3:
        return std::make_unique<V_ZUV_FW>();
    case 4:
        return std::make_unique<V_ZUV_GSE>();
    case 5:
        return std::make_unique<V_ZUV_KAP>();
    case 6:
        return std::make_unique<V_ZUV_KI>();
    case 7:
        return std::make_unique<V_ZUV_N_M>();
    case 8:
        return std::make_unique<V_ZUV_N_F>();
    case 9:
        return std::make_unique<V_ZUV_SO_M>();
    case 10:
        return std::make_unique<V_ZUV_SO_F>();
    case 11:
        return std::make_unique<V_ZUV_V>();
    case 12:
        return std::make_unique<V_ZUV_VA>();
    case 13:
        return std::make_unique<V_ZUV_VL_M>();
    case 14:
        return std::make_unique<V_ZUV_VL_F>();
    default:
        return std::make_unique<STRUCT_TABLE>(art);
    }
}

void RegistriereFormulare() {
    SetzeFormularFabrik(ErzeugeFormularKlasse);
}

} // namespace quastor
