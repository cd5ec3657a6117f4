#pragma once

#include "kalvo2001/ui/seitenformulare_daten.h"

#include <string>
#include <vector>

// Where the field components of a page form stand on the drawn page, and what is written on the
// page around them. Page units are pixels at zoom 100; the page has the proportions of a portrait
// A4 paper form. One rule places everything: a row per line of the form (ascending line codes),
// within a row the fields by field and part number, a sub-row per person, child or contract digit
// when a line holds several, the header fields above and the jump fields of the child pages below.
// A row is labelled with the printed line of its fields where the checks name the same one for
// all of them ("Zeile 40"), otherwise with the line code of their ids ("Code 034"); in such a row
// a field whose printed line the checks name carries it as its caption ("Z. 40").
namespace kalvo {

inline constexpr int kSeitenBreite = 800;
inline constexpr int kSeitenHoehe = 1131; // 800 x 297 / 210
inline constexpr int kFeldHoehe = 20;

struct Rechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};

enum class TextArt { Titel, Zeile, Gruppe, Feld, Trenner };

struct SeitenText {
    std::string text;
    Rechteck rechteck;
    TextArt art = TextArt::Feld;
};

struct SeitenLayout {
    int breite = kSeitenBreite;
    int hoehe = kSeitenHoehe;
    std::vector<Rechteck> komponenten; // parallel to the components of the description
    std::vector<SeitenText> texte;
};

// The title of a page: form name and page ("Anlage N (Ehefrau) - Seite 2"); on a child page of
// the Anlage Kinder the child's row and the supplement.
std::string SeitenTitel(const SeitenformularBeschreibung& seite);

SeitenLayout LayoutBerechnen(const SeitenformularBeschreibung& seite);

// The order in which a reader meets the placed components: row by row from the top, left to right
// within a row. A row is the set of components that stand on one line of the page: a component
// belongs to the row of the one above it when its vertical middle lies within that one's height,
// so that fields a pixel or two lower (a check box beside an entry field) still count as one row.
// Returns the indices into `plaetze`.
std::vector<std::size_t> Lesereihenfolge(const std::vector<Rechteck>& plaetze);

} // namespace kalvo
