#pragma once

#include "platform/core/services.h"

#include <filesystem>
#include <string>

namespace kalvo {

// Name of the settings file beside the program.
inline constexpr const char* kIniDateiName = "kalvo2001.ini";

// The start-dialog flag of the running program: 1 show the start dialog at the next start, 0 not.
int& StartdialogFlag();

// The settings file "kalvo2001.ini": a plain line file in the program directory (or the per-user
// directory when the program directory is not writable). Only its second line is ever read.
// Without either (see `platform::writableProgramDirectory`) its name is empty: the start-dialog
// flag then lives only in memory for the run, nothing is read or written.
class TIniDatei {
public:
    TIniDatei();

    // Sets the start-dialog flag: 0 when the second line is exactly "StartdialogAnzeigen=0",
    // otherwise (also for a missing or unreadable file, or one not the user's own, see
    // `platform::readSettingsFile`) 1.
    void Lesen();
    // Writes the four lines: title, start-dialog flag, current directory, empty signature.
    // A failure is not reported. A file that exists but cannot be read (no permission, larger than
    // the reading limit) is left as it is, and so is anything under the name that is not the
    // user's own file.
    void Schreiben();

    // Tells the user, when the settings have no folder, that they hold only for this run. The start
    // calls it once.
    void OhneOrdnerMelden(platform::Services& dienste) const;

    const std::filesystem::path& Dateiname() const { return asIniDateiname; }

    // The content `Schreiben` writes for a flag and a directory.
    static std::string Inhalt(int startdialogFlag, const std::string& verzeichnis);
    // The start-dialog flag a file content gives.
    static int FlagAusInhalt(const std::string& inhalt);

private:
    std::filesystem::path asIniDateiname;
};

} // namespace kalvo
