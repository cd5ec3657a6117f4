#include "quastor2000/forms/formulare.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/forms/v_zuv_1a.h"

namespace quastor {

namespace {
std::string& VerlagszeileSpeicher() {
    static std::string text;
    return text;
}
} // namespace

void SetzeVerlagszeile(const std::string& text) {
    VerlagszeileSpeicher() = text;
}

const std::string& Verlagszeile() {
    return VerlagszeileSpeicher();
}

std::unique_ptr<STRUCT_TABLE> ErzeugeFormularKlasse(int art) {
    switch (art) {
    case 0:
        return std::make_unique<V_ZUV_1A>();
    default:
        return std::make_unique<STRUCT_TABLE>(art);
    }
}

void RegistriereFormulare() {
    SetzeFormularFabrik(ErzeugeFormularKlasse);
}

} // namespace quastor
