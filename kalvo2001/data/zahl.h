#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace kalvo {

// A whole decimal number: an optional sign followed by digits only, within [minimum, maximum]
// (by default the 32-bit range). Anything else, the empty text included, is no number.
std::optional<std::int64_t> GanzeZahl(std::string_view text,
                                      std::int64_t minimum = std::numeric_limits<std::int32_t>::min(),
                                      std::int64_t maximum = std::numeric_limits<std::int32_t>::max());

// The text without leading and trailing blanks.
std::string_view OhneBlanks(std::string_view text);

} // namespace kalvo
