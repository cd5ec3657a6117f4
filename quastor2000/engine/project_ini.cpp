/*
 * Keeps the working folder and a few options of the project in a profile file in the user's
 * directory. `LeseIni` asks for each value under its section and key, with a built-in default, and
 * puts it into the project; `SchreibeIni` writes values back under the same names. The path comes
 * from `IniPfad` at each use and is not held between calls.
 */
#include "platform/core/directories.h"
#include "platform/core/profile.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"

namespace quastor {

namespace {

constexpr const char* kArbeit = "Arbeit Verzeichnis";
constexpr const char* kOptionen = "Optionen";

// The default working folder: the user's home directory.
std::string StandardVerzeichnis() {
    return platform::homeDirectory().value_or("/").string();
}

} // namespace

// Without a user directory the result is an empty path, which the callers hand on to the profile
// functions as it is.
std::filesystem::path Project::IniPfad() {
    const std::optional<std::filesystem::path> verzeichnis = platform::userDirectory();
    return verzeichnis ? *verzeichnis / kIniDatei : std::filesystem::path();
}

std::string Project::IniVerzeichnis() {
    return platform::getPrivateProfileString(kArbeit, "Verzeichnis", StandardVerzeichnis(), IniPfad());
}

void Project::LeseIni() {
    const std::filesystem::path ini = IniPfad();
    SetVerzeichnis(IniVerzeichnis());
    Option& o = *Optionen;
    o[Option::EingabeUeberwachen] = platform::getPrivateProfileInt(kOptionen, "Eingabe-Überwachen", 1, ini);
    o[Option::VTextCorrect] = platform::getPrivateProfileInt(kOptionen, "VTextCorrect", 1, ini);
    o[Option::PixelPerCM] = platform::getPrivateProfileInt(kOptionen, "PixelPerCM", 230, ini);
    o[Option::AutoBerechnen] = platform::getPrivateProfileInt(kOptionen, "Auto-Berechnen", 0, ini);
    StartdialogAus = platform::getPrivateProfileInt(kOptionen, "Startdialog", 0, ini);
}

bool Project::SchreibeIni() const {
    const std::filesystem::path ini = IniPfad();
    const Option& o = *Optionen;
    bool ok = platform::writePrivateProfileString(kArbeit, "Verzeichnis", Verzeichnis, ini);
    // The write stands left of `&&` so that it runs even after an earlier failure; `ok && write`
    // would skip the remaining keys.
    ok = platform::writePrivateProfileString(kOptionen, "VTextCorrect",
                                             std::to_string(o[Option::VTextCorrect]), ini) &&
         ok;
    ok = platform::writePrivateProfileString(kOptionen, "PixelPerCM", std::to_string(o[Option::PixelPerCM]),
                                             ini) &&
         ok;
    ok = platform::writePrivateProfileString(kOptionen, "Auto-Berechnen",
                                             std::to_string(o[Option::AutoBerechnen]), ini) &&
         ok;
    ok = SchreibeStartdialog() && ok;
    return ok;
}

// Called from the const `SchreibeIni` without being const itself, so it must be static: it uses no
// project object and asks for the path anew.
bool Project::SchreibeStartdialog() {
    return platform::writePrivateProfileString(kOptionen, "Startdialog", std::to_string(StartdialogAus),
                                               IniPfad());
}

} // namespace quastor
