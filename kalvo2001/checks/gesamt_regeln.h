#pragma once

#include <vector>

namespace kalvo {

// The rules of the whole-declaration check, in the order they run.
struct GesamtEintrag {
    int formular;
    int seite;
    const char* feldId;
    const char* meldung;
};

struct GesamtRegel {
    enum class Auswerter { IsFilled, NeedsForm, AllOrNone, AtLeastOne };
    Auswerter auswerter;
    // Runs once per exemplar of the Anlage FW (its entries then take that exemplar); otherwise the
    // entries are of exemplar 0.
    bool jeFwExemplar;
    std::vector<GesamtEintrag> eintraege;
};

const std::vector<GesamtRegel>& GesamtRegeln();

} // namespace kalvo
