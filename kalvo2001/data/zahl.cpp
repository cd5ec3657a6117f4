/*
 * Parses bounded whole numbers and trims blanks; GanzeZahl refuses blanks, so text that may hold
 * them goes through OhneBlanks first.
 */
#include "kalvo2001/data/zahl.h"

#include <algorithm>

namespace kalvo {

std::optional<std::int64_t> GanzeZahl(std::string_view text, std::int64_t minimum, std::int64_t maximum) {
    bool negativ = false;
    // A lone sign leaves an empty text, which is refused below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Large enough for every bound; the loop stops before the number could overflow.
    const std::uint64_t grenze = static_cast<std::uint64_t>(std::max(maximum, -(minimum + 1))) + 1;
    std::uint64_t betrag = 0;
    for (char zeichen : text) {
        if (zeichen < '0' || zeichen > '9') {
            return std::nullopt;
        }
        betrag = betrag * 10 + static_cast<std::uint64_t>(zeichen - '0');
        // With the default range grenze is 2147483648: "-2147483648" is accepted, while
        // "2147483648" passes here and fails the range test below.
        if (betrag > grenze) {
            return std::nullopt;
        }
    }
    const std::int64_t wert =
        negativ ? -static_cast<std::int64_t>(betrag) : static_cast<std::int64_t>(betrag);
    if (wert < minimum || wert > maximum) {
        return std::nullopt;
    }
    return wert;
}

std::string_view OhneBlanks(std::string_view text) {
    // Only the space character counts; the result points into the caller's text and must not
    // outlive it.
    const auto erstes = text.find_first_not_of(' ');
    if (erstes == std::string_view::npos) {
        return {};
    }
    return text.substr(erstes, text.find_last_not_of(' ') - erstes + 1);
}

} // namespace kalvo
