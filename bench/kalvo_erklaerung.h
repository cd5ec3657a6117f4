#pragma once

#include "kalvo2001/data/define.h"
#include "kalvo2001/data/projekt.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <string>
#include <vector>

// The largest 2001 declaration the program allows, built through the declaration's own API: every
// form kind at its last exemplar, every page of every exemplar, every entry field and check box
// filled with a plausible value, the derived fields recalculated.
namespace bench {

struct KalvoUmfang {
    int seiten = 0;
    int felder = 0; // entry fields and check boxes filled by hand
};

// The value an entry field of this edit format and maximum length plausibly holds, one that the
// field check's rules for its id accept; `id` also tells a from-date ("..11") from a to-date ("..12").
std::string KalvoWert(int editFormat, int maxLength, const std::string& id);

// One value the user enters on a page, stored as the window stores it when the field is left.
struct KalvoEingabe {
    std::string id;
    int format;
    std::string wert;
};

// The entries of every entry field and check box of a page form (not the derived fields), each
// with a plausible value; of an exclusive group only the first member listed is filled.
std::vector<KalvoEingabe> KalvoEingaben(int formular, int seite);

// Fills every page that the define allows into the project and recalculates each page once.
KalvoUmfang KalvoMaximalFuellen(kalvo::Projekt& projekt, kalvo::Hauptfenster& fenster);

// What keeps the declaration from passing the program's checks, one line per finding: the field
// check of every stored value, the page-area check of every page, the whole-declaration check, and
// any message they show. Empty when the declaration passes them all.
std::vector<std::string> KalvoPruefungsBefunde(testing_support::FakePlausiHauptfenster& fenster);

// A define whose multi-exemplar kinds (Anlage Kinder, V and FW) allow `exemplare` exemplars each;
// only for measuring how the cost grows with the number of pages.
void KalvoDefineWeiten(kalvo::Define& define, int exemplare);

// The number of pages a full declaration under this define has.
int KalvoSeitenZahl(const kalvo::Define& define);

} // namespace bench
