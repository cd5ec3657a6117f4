#pragma once

#include <array>
#include <string>

namespace quastor {

// The lines of one message in the error bar (at most four).
using FehlerZeilenTexte = std::array<std::string, 4>;

// The error bar of the frame: a bar with the buttons for the previous and the next error around the
// label "Beschreibung der Fehler:", and one bar per message line. The frame implements it.
class FehlerBalkenAnzeige {
public:
    virtual ~FehlerBalkenAnzeige() = default;
    // Shows the first bar and the bars of the first `zeilen` lines with their texts.
    virtual void ZeigeFehlerBalken(int zeilen, const FehlerZeilenTexte& texte) = 0;
    // Sets the texts of the line bars; the bars shown stay as they are.
    virtual void SetzeFehlerZeilen(const FehlerZeilenTexte& texte) = 0;
    virtual void VersteckeFehlerBalken() = 0;
};

} // namespace quastor
