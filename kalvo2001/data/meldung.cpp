/*
 * Shows a text in a modal-style box under the program's fixed title, without icon.
 */
#include "kalvo2001/data/meldung.h"

namespace kalvo {

void Meldung(platform::Services& dienste, const std::string& text) {
    dienste.messageBox(text, kProgrammTitel, platform::Buttons::Ok, platform::Icon::None);
}

} // namespace kalvo
