#pragma once

#include <optional>
#include <string>

namespace kalvo {

// Reads a whole decimal number (optional sign, digits only, 32-bit range) the way the checks read
// field contents and id parts; anything else is no number.
std::optional<long long> ZahlLesen(const std::string& text);

} // namespace kalvo
