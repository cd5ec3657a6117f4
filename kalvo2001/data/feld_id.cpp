/*
 * Shifts the first digit of a field id by 4 to switch between the wife's ids in memory and in
 * files, and tells which form kinds are hers.
 */
#include "kalvo2001/data/feld_id.h"

#include "kalvo2001/data/define.h"

namespace kalvo {

std::string ErmittleExterneFeldId(const std::string& id) {
    std::string result = id;
    if (!result.empty() && result[0] >= '5' && result[0] <= '8') {
        // '5' becomes '1'; ids starting with "_x" are left alone.
        result[0] = static_cast<char>(result[0] - 4);
    }
    return result;
}

std::string ErmittleInterneFeldId(const std::string& id) {
    std::string result = id;
    if (!result.empty() && result[0] >= '1' && result[0] <= '4') {
        result[0] = static_cast<char>(result[0] + 4);
    }
    return result;
}

bool IstEhefrauFormular(int formular) {
    return formular == kAnlageNEhefrau || formular == kAnlageVLEhefrau || formular == kAnlageAUSEhefrau ||
           formular == kAnlageSOEhefrau;
}

} // namespace kalvo
