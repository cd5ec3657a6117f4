/*
 * Parses a number digit by digit and returns no value for empty text, a lone sign, any other
 * character or a result outside the int range.
 */
#include "kalvo2001/checks/plausi_zahl.h"

#include <limits>

namespace kalvo {

std::optional<long long> ZahlLesen(const std::string& text) {
    std::size_t pos = 0;
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size()) {
        return std::nullopt;
    }
    long long wert = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (c - '0');
        // Testing after each digit keeps wert far from overflow. The extra 1 admits the digits of
        // -2147483648; the final test still rejects +2147483648.
        if (wert > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    wert = negativ ? -wert : wert;
    if (wert > std::numeric_limits<int>::max() || wert < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return wert;
}

} // namespace kalvo
