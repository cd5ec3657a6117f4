#pragma once

#include "platform/core/module_loader.h"
#include "platform/core/services.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kalvo {

// The entry points of zubra98 and rekon2001 as Kalvo2001 calls them (C linkage).
using VarnekDialogFunktion = std::int32_t(char* puffer1, char* puffer2, char* puffer3, std::int32_t aktion);
using VarnekDAOCheckFunktion = std::int16_t(std::int16_t a, std::int16_t b);
using VarnekErrorMessageFunktion = void(std::int32_t code, char* puffer);
using Rekon2001Funktion = std::int32_t(std::int32_t modus, const char* pfad, char* ergebnis);

struct Einstiegspunkte {
    VarnekDialogFunktion* VarnekDialog = nullptr;
    VarnekDAOCheckFunktion* VarnekDAOCheck = nullptr;
    VarnekErrorMessageFunktion* VarnekErrorMessage = nullptr;
    Rekon2001Funktion* REKON2001 = nullptr;
};

// The program binds the entry points by ordinal; this one table gives each ordinal its exported name.
struct Ordinal {
    const char* modul;
    int nummer;
    const char* name;
};
inline constexpr std::array<Ordinal, 4> kOrdinale = {{
    {"zubra98", 30, "VarnekDialog"},
    {"zubra98", 31, "VarnekDAOCheck"},
    {"zubra98", 7, "VarnekErrorMessage"},
    {"rekon2001", 1, "REKON2001"},
}};

// The exported name of an ordinal of a module; null when the table has no such ordinal.
const char* EinstiegspunktName(const char* modul, int nummer);

// The two modules, loaded from one directory, and their bound entry points.
class ModulBindung {
public:
    // Loads both modules from `verzeichnis` (the program directory when empty) and binds every
    // ordinal of the table. False when a module or an entry point is missing; `Fehler` names it.
    bool Binden(const std::filesystem::path& verzeichnis = {});

    // Binds and, on failure, shows the message that names what is missing and that the program
    // ends. The caller then ends the program.
    bool BindenOderMelden(platform::Services& dienste, const std::filesystem::path& verzeichnis = {});

    const Einstiegspunkte& Punkte() const { return punkte_; }
    const std::string& Fehler() const { return fehler_; }

private:
    void* Einstiegspunkt(const char* modul, int nummer);
    platform::ModuleLoad* Modul(const char* name);

    platform::ModuleLoad zubra98_;
    platform::ModuleLoad rekon2001_;
    Einstiegspunkte punkte_;
    std::string fehler_;
};

} // namespace kalvo
