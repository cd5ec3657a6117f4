#include "kalvo2001/checks/plausi.h"

namespace kalvo {

// Placeholder until the page-area rules are in place.
bool TKalvoPlausi::PlausiBereich(int, int, int) {
    return true;
}

} // namespace kalvo
