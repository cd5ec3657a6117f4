/*
 * Scrambles bytes with a repeating key for the leading part and a plain complement for the rest,
 * and checks passwords for permitted characters.
 */
#include "platform/core/scrambling.h"

#include <algorithm>

namespace platform {

std::string_view scramblingKeyString() {
    return KALVENTORIANUM_KEY_STRING;
}

std::string scramble(std::string_view bytes, std::string_view password) {
    if (password.empty()) {
        return {};
    }
    const std::string key = std::string(password) + std::string(scramblingKeyString());
    std::string result(bytes);
    const std::size_t keyed = std::min(result.size(), kKeyedLength);
    for (std::size_t i = 0; i < keyed; ++i) {
        const auto k = static_cast<unsigned char>(key[i % key.size()]);
        const auto t = static_cast<unsigned char>(result[i]);
        // A byte equal to its key byte stays as it is; the formula would make it 0xFF. Otherwise
        // key 0x41 turns 0x42 into 0xBE ^ 0x42 = 0xFC, and a second pass gives 0x42 again.
        if (t != k) {
            result[i] = static_cast<char>(static_cast<unsigned char>(~k) ^ t);
        }
    }
    for (std::size_t i = keyed; i < result.size(); ++i) {
        result[i] = static_cast<char>(~static_cast<unsigned char>(result[i]));
    }
    return result;
}

bool isQuastorPasswordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isQuastorPassword(std::string_view password) {
    // Also true for an empty password, for which `scramble` returns an empty result.
    return std::all_of(password.begin(), password.end(), isQuastorPasswordCharacter);
}

} // namespace platform
