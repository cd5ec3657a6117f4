#pragma once

#include <string>
#include <vector>

// The commands of the form window: ids, menu texts, status-bar hints, tool bar, accelerators and
// the menu "VordruckMenu", kept as data that the window walks.
namespace quastor {

namespace befehl {
inline constexpr int Neu = 1001;
inline constexpr int Oeffnen = 6001;
inline constexpr int Speichern = 6000;
inline constexpr int SpeichernUnter = 6002;
inline constexpr int Plausi = 6005;
inline constexpr int Druckvorschau = 6004;
inline constexpr int Senden = 6003;
inline constexpr int Beenden = 1010;
inline constexpr int Rueckgaengig = 1100;
inline constexpr int Ausschneiden = 1101;
inline constexpr int Kopieren = 1102;
inline constexpr int Einfuegen = 1103;
inline constexpr int Loeschen = 1104;
inline constexpr int FormularAuswahl = 1210;
inline constexpr int VorherigesFormular = 1220;
inline constexpr int NaechstesFormular = 1230;
inline constexpr int VorherigeSeite = 1240;
inline constexpr int NaechsteSeite = 1250;
inline constexpr int ZoomIn = 1310;
inline constexpr int ZoomOut = 1320;
inline constexpr int VorherigerFehler = 6009;
inline constexpr int NaechsterFehler = 6007;
inline constexpr int FehleranzeigeSchliessen = 11843;
inline constexpr int Startdialog = 11844;
inline constexpr int Passworteingabe = 11842;
inline constexpr int Passwortloeschen = 11845;
inline constexpr int Update = 6013;
inline constexpr int FeldHilfe = 1105;
inline constexpr int HilfeAnleitung = 1610;
inline constexpr int HilfeBedienung = 1600;
inline constexpr int HilfeWindows = 1620;
inline constexpr int Info = 1630;
inline constexpr int LeereFelder = 1500;
inline constexpr int VorherigesFeld = 1540;
inline constexpr int StammdatenSammeln = 1420;
inline constexpr int StammdatenUebernehmen = 1430;
inline constexpr int StammdatenAusDatei = 1440;
} // namespace befehl

// When a command is enabled.
enum class Freigabe {
    Immer,
    ProjektGeaendert,   // the project is modified
    Bearbeiten,         // the edit commands: by the clipboard's last action and selection mark
    VorherigerFehler,   // `VorherigerFehlerMoeglich`
    NaechsterFehler,    // `NaechsterFehlerMoeglich`
    FehleranzeigeOffen, // `FehleranzeigeOffen`
    PasswortGesetzt,    // `AktuellesPasswort` not empty
};

// How a command's button looks: a standard icon of the style (a QStyle::StandardPixmap), or where
// none fits a short text.
inline constexpr int kKeinBild = -1;
struct Glyphe {
    int bild;             // kKeinBild: none
    const char* kurzText; // nullptr: none
};

struct BefehlsEintrag {
    int id;
    const char* menuText; // nullptr: no menu item
    const char* hinweis;  // status-bar hint; nullptr: none
    Freigabe freigabe;
    bool gesperrt; // passes the check of the field being left first
    Glyphe glyphe; // of its tool-bar or error-bar button
};

// The command table of the window (without the form items 2000 to 2749).
const std::vector<BefehlsEintrag>& Befehle();
// The row of a command, or nullptr.
const BefehlsEintrag* FindeBefehl(int id);

// A popup of the menu: its title and its items, 0 being a separator.
struct MenueEintrag {
    const char* titel;
    std::vector<int> befehle;
};
const std::vector<MenueEintrag>& VordruckMenu();
inline constexpr int kFormularMenueIndex = 2; // the "&Formulare" popup
inline constexpr int kBearbeitenMenueIndex = 1;
// Items of the forms popup before its form items (five commands and a separator).
inline constexpr int kFormularMenueKopf = 6;

// The tool bar, 0 being a separator.
const std::vector<int>& Werkzeugleiste();

// One accelerator: Qt key code and modifier bits (Qt::KeyboardModifiers as int).
struct Tastenkuerzel {
    int taste;
    int modifikatoren;
    int befehl;
};
const std::vector<Tastenkuerzel>& Beschleuniger();

// The status-bar hint of a command; empty when it has none.
std::string BefehlsHinweis(int id);

// Whether the command gate checks the field being left before the command.
bool IstGesperrterBefehl(int id);

} // namespace quastor
