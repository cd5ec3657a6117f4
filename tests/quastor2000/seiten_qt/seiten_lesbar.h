#pragma once

#include "quastor2000/engine/struct_table.h"

#include <string>
#include <vector>

// Whether a printed page reads like the paper form. The page is drawn on the program's QPainter
// canvas (Liberation Sans, Arial's metrics) and every text measured as drawn: its letters' box from
// the left edge of its first to the right edge of its last letter by the advance widths, from the
// top of its highest to the bottom of its lowest letter by the glyphs' outlines. Needs a
// QGuiApplication.
namespace testing_support::lesbar {

// How far two boxes may reach into each other before they touch on paper: the side bearings of
// the glyphs and the rounding of the metrics (0.1 mm).
inline constexpr int kSpiel = 10;
// The least gap between two texts on one line that reads as a gap, and between a text and the end
// of a rule pointing at it (0.3 mm): less, and they run into one.
inline constexpr int kLuecke = 30;

enum class Befund {
    AufText,       // two texts overlap, or stand on one line with less than the gap between them
    AufFeld,       // a text reaches into the place where a field's entry is written
    AufKaestchen,  // a text reaches into a check-box square (or a small green square)
    AufLinie,      // a rule runs through a text, touches its letters or ends less than the gap short of it
    UeberRand,     // a text runs past the page's right edge
    FeldNichtWeiss // a field's entry is written on something other than white
};

const char* Name(Befund befund);

struct Fund {
    Befund was;
    std::string text;    // the text (for an entry off white: the field's id)
    std::string anderes; // the other text, the field's id, the square's corner, the rule or the edge
    std::string genau;   // the boxes concerned, for the message
};

// The findings on the current page of the form.
std::vector<Fund> PruefeSeite(quastor::STRUCT_TABLE& form);

} // namespace testing_support::lesbar
