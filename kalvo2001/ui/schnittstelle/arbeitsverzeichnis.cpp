/*
 * Switches the process-wide current directory and back through error codes, so one that cannot be
 * entered leaves the old one current without a report.
 */
#include "kalvo2001/ui/schnittstelle/arbeitsverzeichnis.h"

#include <system_error>

namespace kalvo {

Arbeitsverzeichnis::Arbeitsverzeichnis(const std::filesystem::path& verzeichnis) {
    std::error_code fehler;
    vorher_ = std::filesystem::current_path(fehler);
    if (!verzeichnis.empty()) {
        std::filesystem::current_path(verzeichnis, fehler);
    }
}

Arbeitsverzeichnis::~Arbeitsverzeichnis() {
    // Empty if the previous directory could not be read.
    if (!vorher_.empty()) {
        std::error_code fehler;
        std::filesystem::current_path(vorher_, fehler);
    }
}

} // namespace kalvo
