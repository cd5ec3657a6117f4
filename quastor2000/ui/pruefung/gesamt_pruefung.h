#pragma once

#include "quastor2000/ui/pruefung/fehlertool.h"

#include <array>

// The program's own check of the whole declaration before it is handed to the calculation library:
// required fields of the Mantelbogen, the wife's data all or nothing, one of two boxes ticked, and
// the Steuerklasse on each Anlage N. No Qt.
namespace quastor {

// One row of a rule table.
struct PruefZeile {
    int Formular;        // form kind
    int Fach;            // exemplar index
    const char* KalvoKZ; // field or box id
    const char* Meldung; // message of the error entry
};

// Required fields of the Mantelbogen.
extern const std::array<PruefZeile, 10> Check_1;
// The wife's fields of the Mantelbogen: all filled or all empty.
extern const std::array<PruefZeile, 3> Check_2;
// Two boxes of the Mantelbogen of which at least one must be ticked.
extern const std::array<PruefZeile, 2> Check_3;
// The Steuerklasse field of each Anlage N.
extern const std::array<PruefZeile, 2> Check_4;

// Runs the four tables into `liste`, in table order; minus the number of entries made (0: none).
// The lookups of Check_1 to Check_3 go to the Mantelbogen; Check_4 makes each Anlage N current.
int Plausi_Projekt(FEHLERTOOL& liste);
// Clears both registers of the one-field check, then `Plausi_Projekt`.
int Plausi_Alle(FEHLERTOOL& liste);

} // namespace quastor
