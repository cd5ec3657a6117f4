#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The calls of the outside modules zubra98 and rekon2000 as the 2000 program makes them: each module
// is loaded for one call by its absolute path in the program directory, its entry point looked up
// by name, and freed after the call. A missing, damaged or unloadable module or a missing entry
// point gives no code; nothing is called through a null pointer, and the process's current
// directory is never changed.
namespace quastor {

// The entry points (C linkage).
using VarnekDialogFunktion = int(char* puffer1, char* puffer2, char* puffer3, int aktion);
using VarnekErrorMessageFunktion = void(std::int16_t code, char* puffer);
using Rekon2000Funktion = std::int16_t(std::int16_t modus, const char* pfad, char* ergebnis);

// A text buffer for a module: `blanks` blanks and a NUL. Reading back forces a NUL into the last
// byte first, so an answer that overran its terminator is still read within the buffer.
class ModulPuffer {
public:
    explicit ModulPuffer(std::size_t blanks);

    char* Daten() { return bytes_.data(); }
    std::size_t Groesse() const { return bytes_.size(); }
    // True when the module emptied the buffer (its first byte is the NUL).
    bool Leer();
    // The text up to the first NUL, as UTF-8, control characters as blanks (line breaks kept when
    // `zeilenumbrueche`).
    std::string Text(bool zeilenumbrueche = false);
    // The same without the blanks around it: what goes into a field.
    std::string FeldText();

private:
    std::vector<char> bytes_;
};

// Buffer sizes of the calls (blanks before the NUL).
inline constexpr std::size_t kDialogPuffer = 999;
inline constexpr std::size_t kFehlertextPuffer = 9999;
inline constexpr std::size_t kErgebnisPuffer = 99999;

// What became of one call of a module: its code, or nothing when no call was made. Then the
// module is missing or lacks the entry point, or, told by `schaden` (the file and the loader's
// reason), it is there but damaged or cannot be loaded.
struct ModulAufruf {
    std::optional<int> code;
    std::string schaden;

    bool Aufgerufen() const { return code.has_value(); }
};

// `VarnekDialog` of zubra98 from `verzeichnis` (its code has 16 bits).
ModulAufruf RufeVarnekDialog(const std::filesystem::path& verzeichnis, ModulPuffer& erster,
                             ModulPuffer& zweiter, ModulPuffer& dritter, int aktion);
// `VarnekErrorMessage` of zubra98; its code is 0 once it was called.
ModulAufruf RufeVarnekErrorMessage(const std::filesystem::path& verzeichnis, int code, ModulPuffer& puffer);
// `REKON2000` of rekon2000 with the mode and the path of the data file.
ModulAufruf RufeRekon2000(const std::filesystem::path& verzeichnis, int modus,
                          const std::filesystem::path& datei, ModulPuffer& ergebnis);

} // namespace quastor
