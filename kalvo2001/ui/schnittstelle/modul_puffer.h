#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kalvo {

// A text buffer for an outside module: 100,000 blanks followed by a NUL. The module writes its
// answer into it; reading back forces a NUL into the last byte first, so an answer that overran
// the terminator is still read within the buffer.
class ModulPuffer {
public:
    static constexpr std::size_t kBlanks = 100000;

    ModulPuffer();

    char* Daten() { return bytes_.data(); }

    // The answer as UTF-8: up to the first NUL, control characters (line breaks too, unless
    // `zeilenumbrueche`) as blanks, without leading and trailing blanks.
    std::string Text(bool zeilenumbrueche = false);

private:
    std::vector<char> bytes_;
};

// A text from outside (UTF-8) made fit for a field: control characters become blanks, the
// surrounding blanks go, and at most `zeichen` characters are kept.
std::string FeldText(const std::string& text, std::size_t zeichen);

} // namespace kalvo
