#pragma once

#include <string>

namespace kalvo {

// The printed line of a field as the messages of the checks name it ("Anlage V, Zeile 40: ...",
// "in den Zeilen 29 und 30 im Mantelbogen"). The line code of a field id (its digits 4 to 6) is
// often another number, so the checks' tables are the one source of printed lines.
//
// The label of the printed line of the field `feldId` on form kind `formular`: "Zeile 40", or
// "Zeilen 29/30" when a message names two lines for it; empty when no check names its line.
std::string GedruckteZeile(int formular, const std::string& feldId);

// The label that a message names, as above; empty for a message that names no line.
std::string ZeileAusMeldung(const std::string& meldung);

} // namespace kalvo
