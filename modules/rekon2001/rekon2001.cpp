/*
 * Exports REKON2001, which passes its arguments to the shared Rekon with the 2001 settings.
 */
#include "modules/rekon2001/rekon2001.h"

#include "modules/common/pruefung.h"

extern "C" __attribute__((visibility("default"))) int REKON2001(int modus, const char* pfad, char* ergebnis) {
    static const standin::Jahrgang kJahrgang{"Kalventorianum 2001", "REKON2001", 5};
    return standin::Rekon(kJahrgang, modus, pfad, ergebnis);
}
