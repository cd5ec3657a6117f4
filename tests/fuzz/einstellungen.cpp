// The settings files (private-profile functions): whatever the file holds, writing one key sets
// exactly that key, as one line, and leaves every other key as it was.
#include "platform/core/profile.h"
#include "tests/fuzz/pruefung.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <fstream>

namespace {

struct Schluessel {
    const char* sektion;
    const char* name;
};

// The keys the programs use.
constexpr std::array<Schluessel, 7> kSchluessel = {{{"Arbeit Verzeichnis", "Verzeichnis"},
                                                    {"Optionen", "Eingabe-Überwachen"},
                                                    {"Optionen", "VTextCorrect"},
                                                    {"Optionen", "PixelPerCM"},
                                                    {"Optionen", "Auto-Berechnen"},
                                                    {"Optionen", "Startdialog"},
                                                    {"Support", "Hotline"}}};

constexpr const char* kFehlt = "\x01<fehlt>";

std::string Lies(const Schluessel& s, const std::filesystem::path& datei) {
    return platform::getPrivateProfileString(s.sektion, s.name, kFehlt, 100'000, datei);
}

std::size_t Zeilen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::size_t n = 0;
    for (std::string zeile; std::getline(ein, zeile);) {
        ++n;
    }
    return n;
}

// The value as the reader gives it back: one line, with every blank it had (a value with blanks
// around it, or in quotes, is written in quotes).
std::string Erwartet(std::string wert) {
    for (char& c : wert) {
        if (c == '\r' || c == '\n') {
            c = '_';
        }
    }
    return wert;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider eingabe(daten, groesse);
    const std::string inhalt = eingabe.ConsumeRandomLengthString(20'000);
    const std::size_t welcher = eingabe.ConsumeIntegralInRange<std::size_t>(0, kSchluessel.size() - 1);
    const std::string wert = eingabe.ConsumeRemainingBytesAsString();

    const std::filesystem::path datei = fuzz::Arbeitsordner() / "einstellungen.ini";
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
    std::array<std::string, kSchluessel.size()> vorher;
    for (std::size_t i = 0; i < kSchluessel.size(); ++i) {
        vorher[i] = Lies(kSchluessel[i], datei);
    }
    const std::size_t zeilenVorher = Zeilen(datei);

    PRUEFE(platform::writePrivateProfileString(kSchluessel[welcher].sektion, kSchluessel[welcher].name, wert,
                                               datei));
    for (std::size_t i = 0; i < kSchluessel.size(); ++i) {
        PRUEFE(Lies(kSchluessel[i], datei) == (i == welcher ? Erwartet(wert) : vorher[i]));
    }
    // The key replaced its line, or came in with at most its section line.
    const std::size_t zeilenNachher = Zeilen(datei);
    PRUEFE(zeilenNachher >= zeilenVorher && zeilenNachher <= zeilenVorher + 2);
    return 0;
}
