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

// What a password of a Quastor2000 file holds: its password edits take the letters A to Z and a to z
// and the digits 0 to 9 only, so no other password opens one of its protected files.
bool isQuastorPasswordCharacter(char c);
bool isQuastorPassword(std::string_view password);
// The sentence both programs show about it.
inline constexpr const char* kQuastorPasswordCharacters =
    "Ein Passwort besteht aus den Buchstaben A bis Z und a bis z und den Ziffern 0 bis 9, ohne Umlaute, ß, "
    "Leer- und Satzzeichen.";

} // namespace platform
