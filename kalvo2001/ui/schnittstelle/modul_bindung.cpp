/*
 * Loads the two outside modules and turns ordinals into callable function pointers, by looking up
 * an ordinal's exported name in kOrdinale and asking the loaded module for that name. Binding is
 * all or nothing: after a failure the pointers are all null and fehler_ holds the first problem
 * found. The pointers come from the modules held in the same object, so they belong to its latest
 * binding.
 */
#include "kalvo2001/ui/schnittstelle/modul_bindung.h"

#include "kalvo2001/data/meldung.h"

#include <cstring>
#include <utility>

namespace kalvo {

const char* EinstiegspunktName(const char* modul, int nummer) {
    for (const Ordinal& ordinal : kOrdinale) {
        if (std::strcmp(ordinal.modul, modul) == 0 && ordinal.nummer == nummer) {
            return ordinal.name;
        }
    }
    return nullptr;
}

platform::ModuleLoad* ModulBindung::Modul(const char* name) {
    return std::strcmp(name, "zubra98") == 0 ? &zubra98_ : &rekon2001_;
}

// A null name or a module that did not load skips the lookup and gives null. fehler_ is written
// only while it is empty, so of several missing entry points the first one requested stays in the
// message.
void* ModulBindung::Einstiegspunkt(const char* modulName, int nummer) {
    const char* name = EinstiegspunktName(modulName, nummer);
    platform::ModuleLoad* modul = Modul(modulName);
    void* punkt = name != nullptr && modul->ok() ? modul->module->entryPoint(name) : nullptr;
    if (punkt == nullptr && fehler_.empty()) {
        fehler_ = "Im Modul " + std::string(modulName) + " fehlt der Einstiegspunkt " +
                  std::to_string(nummer) + " (" + (name != nullptr ? name : "?") + ").";
    }
    return punkt;
}

bool ModulBindung::Binden(const std::filesystem::path& verzeichnis) {
    punkte_ = {};
    fehler_.clear();
    zubra98_ = platform::loadModule("zubra98", verzeichnis);
    rekon2001_ = platform::loadModule("rekon2001", verzeichnis);
    // The pairs are tried in this order, so when both modules fail to load the message is about
    // zubra98.
    for (const auto& [name, modul] : {std::pair{"zubra98", &zubra98_}, std::pair{"rekon2001", &rekon2001_}}) {
        if (!modul->ok()) {
            fehler_ = modul->damaged() ? "Das Modul " + std::string(name) +
                                             " ist beschädigt und kann nicht geladen werden.\n" + modul->error
                                       : modul->error;
            return false;
        }
    }
    // The casts are unchecked, so the function types in the header must match the signatures the
    // modules export.
    punkte_.VarnekDialog = reinterpret_cast<VarnekDialogFunktion*>(Einstiegspunkt("zubra98", 30));
    punkte_.VarnekDAOCheck = reinterpret_cast<VarnekDAOCheckFunktion*>(Einstiegspunkt("zubra98", 31));
    punkte_.VarnekErrorMessage = reinterpret_cast<VarnekErrorMessageFunktion*>(Einstiegspunkt("zubra98", 7));
    punkte_.REKON2001 = reinterpret_cast<Rekon2001Funktion*>(Einstiegspunkt("rekon2001", 1));
    if (!fehler_.empty()) {
        punkte_ = {};
        return false;
    }
    return true;
}

bool ModulBindung::BindenOderMelden(platform::Services& dienste, const std::filesystem::path& verzeichnis) {
    if (Binden(verzeichnis)) {
        return true;
    }
    dienste.messageBox(fehler_ + "\nKalventorianum 2001 kann ohne die Module zubra98 und rekon2001 nicht "
                                 "arbeiten und wird beendet.",
                       kProgrammTitel, platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

} // namespace kalvo
