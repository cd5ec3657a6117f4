#pragma once

#include <cstddef>
#include <vector>

namespace kalvo {

// Tables of the field rules. Range, list and length rules are keyed by characters 2 to 10 of the
// field id (without the person digit) as a number; the exclusive groups by their full ids.

struct BereichsRegel {
    enum class Art { Zahl, Datum };
    const char* schluessel; // characters 2 to 10 of the id
    Art art;
    long long von;
    long long bis;
};

struct LaengenRegel {
    const char* schluessel;
    std::size_t laenge;
};

struct ListenRegel {
    const char* schluessel;
    std::vector<int> werte;
};

// One exclusive group: members in table order.
using ExklusivGruppe = std::vector<const char*>;

const std::vector<BereichsRegel>& BereichsRegeln();
const std::vector<LaengenRegel>& LaengenRegeln();
const std::vector<ListenRegel>& ListenRegeln();
const std::vector<ExklusivGruppe>& ExklusivGruppen();

} // namespace kalvo
