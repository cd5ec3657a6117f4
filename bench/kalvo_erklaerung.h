#pragma once

#include "kalvo2001/data/define.h"
#include "kalvo2001/data/projekt.h"

#include <string>

// The largest 2001 declaration the program allows, built through the declaration's own API: every
// form kind at its last exemplar, every page of every exemplar, every entry field and check box
// filled with a plausible value, the derived fields recalculated.
namespace bench {

struct KalvoUmfang {
    int seiten = 0;
    int felder = 0; // entry fields and check boxes filled by hand
};

// The value an entry field of this edit format and maximum length plausibly holds; `id` tells a
// from-date ("..11") from a to-date ("..12").
std::string KalvoWert(int editFormat, int maxLength, const std::string& id);

// Fills every page that the define allows into the project and recalculates each page once.
KalvoUmfang KalvoMaximalFuellen(kalvo::Projekt& projekt, kalvo::Hauptfenster& fenster);

// A define whose multi-exemplar kinds (Anlage Kinder, V and FW) allow `exemplare` exemplars each;
// only for measuring how the cost grows with the number of pages.
void KalvoDefineWeiten(kalvo::Define& define, int exemplare);

// The number of pages a full declaration under this define has.
int KalvoSeitenZahl(const kalvo::Define& define);

} // namespace bench
