/*
 * Exports REKON2000 and passes each call to the shared Rekon with the 2000 settings.
 */
#include "modules/rekon2000/rekon2000.h"

#include "modules/common/pruefung.h"

extern "C" __attribute__((visibility("default"))) std::int16_t REKON2000(std::int16_t modus, const char* pfad,
                                                                         char* ergebnis) {
    static const standin::Jahrgang kJahrgang{"Kalventorianum 2000", "REKON2000", 3, true};
    // Rekon returns an int; this entry point's callers expect 16 bits.
    return static_cast<std::int16_t>(standin::Rekon(kJahrgang, modus, pfad, ergebnis));
}
