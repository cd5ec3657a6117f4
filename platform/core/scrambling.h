#pragma once

#include <string>
#include <string_view>

// Password scrambling of the project files of both programs. The same routine scrambles a plain
// text and unscrambles a scrambled one. It is obfuscation, not encryption.
namespace platform {

// Number of leading bytes that are keyed; every later byte is complemented.
inline constexpr std::size_t kKeyedLength = 19;

// The fixed seven-letter key string that follows the password in the key (a build setting).
std::string_view scramblingKeyString();

// `bytes` and `password` are Windows-1252 bytes. An empty password gives an empty result.
std::string scramble(std::string_view bytes, std::string_view password);

} // namespace platform
