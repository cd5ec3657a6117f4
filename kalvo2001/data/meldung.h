#pragma once

#include "platform/core/services.h"

#include <string>

namespace kalvo {

// Caption of the program's message boxes and questions.
inline constexpr const char* kProgrammTitel = "Kalventorianum 2001";

// A plain message box with an OK button.
void Meldung(platform::Services& dienste, const std::string& text);

} // namespace kalvo
