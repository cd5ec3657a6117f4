// The Windows-1252 conversion: every byte text comes back unchanged through UTF-8, and any text
// taken as UTF-8 is converted, measured and cut by whole characters.
#include "platform/core/encoding.h"
#include "tests/fuzz/pruefung.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);

    // The input as Windows-1252 bytes.
    const std::string utf8 = platform::cp1252ToUtf8(bytes);
    bool alles = false;
    PRUEFE(platform::utf8ToCp1252(utf8, &alles) == bytes);
    PRUEFE(alles);
    PRUEFE(platform::utf8Length(utf8) == bytes.size());

    // The input as UTF-8, valid or not.
    bool darstellbar = false;
    const std::string windows = platform::utf8ToCp1252(bytes, &darstellbar);
    const std::size_t zeichen = platform::utf8Length(bytes);
    PRUEFE(darstellbar == platform::isCp1252Representable(bytes));
    PRUEFE(windows.size() == zeichen);
    PRUEFE(platform::utf8ToCp1252(platform::cp1252ToUtf8(windows)) == windows);
    PRUEFE(platform::utf8Left(bytes, zeichen) == bytes);
    std::size_t vorige = 0;
    for (const std::size_t n :
         {std::size_t{0}, zeichen / 3, zeichen / 2, zeichen - zeichen / 3, zeichen + 1}) {
        const std::size_t versatz = platform::utf8Offset(bytes, n);
        const std::string links = platform::utf8Left(bytes, n);
        PRUEFE(versatz <= bytes.size() && versatz >= vorige);
        PRUEFE(links == bytes.substr(0, versatz));
        PRUEFE(platform::utf8Length(links) == std::min(n, zeichen));
        // A cut never splits a character: the rest counts the characters that remain.
        PRUEFE(platform::utf8Length(bytes.substr(versatz)) == zeichen - std::min(n, zeichen));
        vorige = versatz;
    }
    return 0;
}
