#pragma once

#include <string>
#include <string_view>
#include <vector>

// The page forms of the 2001 declaration as plain data: which field components each page holds,
// in the order they are listed (that order is the order of the fields in the project file), with
// their kind, edit format, capacity and alignment. No toolkit code: the Qt page forms are built
// from these descriptions.
namespace kalvo {

// Edit formats of the entry field; the value is the field format stored in the project.
enum EditFormat : int {
    kEditText = 0,
    kEditUnsigned = 1,
    kEditSigned = 2,
    kEditDatumTTMMJJJJ = 5,
    kEditDatumTTMM = 6,
    kEditMemo = 7,
    kEditListe = 8,
};

enum class Ausrichtung { Links, Zentriert, Rechts };

struct KomponentenBeschreibung {
    std::string name; // "_" + id, "__" + ten digits (second value) or "_x..."
    bool istCheckbox = false;
    int editFormat = kEditText;
    int maxLength = 0;    // 0: no limit
    int visibleChars = 0; // 0: not set
    bool readOnly = false;
    bool tabStop = true;
    bool angekreuzt = false; // check box ticked in the description
    Ausrichtung ausrichtung = Ausrichtung::Links;
    int helpContext = 0;
    bool formularAuswahl = false;   // a click runs the form selection of the main window
    std::vector<std::string> items; // list entries "text#short#code"
};

struct SeitenformularBeschreibung {
    std::string klasse;    // such as "TfrmEST1A_S1"
    std::string container; // such as "__EST1A_S1"
    int formular = 0;
    int seite = 0;
    int containerBreite = 862;
    int containerHoehe = 613;
    bool statusBar = false; // the form holds an empty status bar
    std::vector<KomponentenBeschreibung> komponenten;

    // The resource name: the class name without its leading "T".
    std::string ressource() const { return klasse.substr(1); }
};

// The field id a component stores under: the whole name for "_x" names, otherwise the name
// without its first character ("__1010040201" gives "_1010040201").
std::string FeldIdDerKomponente(const std::string& name);

// The ten digits a component belongs to ("_1010000501", "__1010000501" and "_x1051130101" give
// "1010000501"/"1051130101"); empty for "_x" names without ten digits after "_x".
std::string ZehnStellen(const std::string& name);

// Parses a component list "101000:0101B,0201Bx _101000:0501T15 ..." and a list of special
// components "_xN_M______N/Tr ..." and appends the components in listing order. Returns false
// (and appends nothing more) at the first entry it cannot read.
bool KomponentenLesen(std::string_view liste, std::vector<KomponentenBeschreibung>& ziel);
bool BesondereKomponentenLesen(std::string_view liste, std::vector<KomponentenBeschreibung>& ziel);

// All 56 page forms, in the order of the form kinds and pages.
const std::vector<SeitenformularBeschreibung>& Seitenformulare();

// The page form of a form kind and page, or null.
const SeitenformularBeschreibung* FindeSeitenformular(int formular, int seite);
// The edit format of the entry field that holds the field id (the name without its first "_") on
// the page form of a form kind and page; -1 when none does (a check box holds no edit format).
int FeldFormatDerSeitenform(int formular, int seite, std::string_view id);

// The words of the six Anlage Kinder supplements x = 2 to 7, and the page of supplement x for
// the child in row y (2 + 6 (y - 1) + (x - 2)).
const std::string& KinderZusatzWort(int x);
int KinderZusatzSeite(int x, int y);

} // namespace kalvo
