#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The calculation library stand-in shared by rekon2001 and rekon2000: it reads "pit.vox", checks
// what it can see, shows a plain preview, and says that sending and the official tax calculation
// are not available here.
namespace standin {

struct Jahrgang {
    const char* kopfzeile;      // first line of the project file ("Kalventorianum 2001")
    const char* einstiegspunkt; // name of the entry point, also the key of the test script
    int hoechsterModus;         // 5 for 2001, 3 for 2000
    // Sending checks the declaration first and answers with its error list, as a real
    // transmission would refuse what it cannot accept (2000: "send, then print").
    bool sendenPrueftZuerst = false;
};

// One "[Vordruck]" block of the project file: its form name, exemplar and field lines (UTF-8).
struct Vordruck {
    std::string name;
    std::string fach;
    std::vector<std::pair<std::string, std::string>> felder;
};

// The blocks of a project file (Windows-1252 bytes); nothing when the first line is not `kopfzeile`.
std::optional<std::vector<Vordruck>> ErklaerungLesen(std::string_view bytes, std::string_view kopfzeile);

// The check of mode 1: 0, 404 (tax number or tax office missing), or -1 with an error list in
// `liste` (Windows-1252), 107 when not every group fits into `kapazitaet` bytes.
int Pruefen(const std::vector<Vordruck>& erklaerung, std::size_t kapazitaet, std::string& liste);

// The text of the plain preview (UTF-8).
std::string VorschauText(const std::vector<Vordruck>& erklaerung);

// The whole entry point.
int Rekon(const Jahrgang& jahrgang, int modus, const char* pfad, char* ergebnis);

} // namespace standin
