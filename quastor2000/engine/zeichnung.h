#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/tabellen_formular.h"

#include <initializer_list>
#include <span>

// The small vocabulary the form pages are drawn with: rectangles, lines and texts as rows of
// tables, walked in order.
namespace quastor::zeichnung {

struct Flaeche {
    int fuellung;
    int rahmen;
    int breite;
    int x1;
    int y1;
    int x2;
    int y2;
};

struct Strich {
    int farbe;
    int breite;
    int x1;
    int y1;
    int x2;
    int y2;
};

// How a text is drawn: plain, centred, right-aligned, green, centred green, white, red; `Weiter`
// continues where the previous text ended (its x and y are ignored; a smaller size moves down by
// 22 units per point, as the paired texts do); `WeiterBei` continues x units after the end of the
// previous text, on the y given. `Quadratmeter` draws the unit "m²" at x and y in the row's size
// (its text is not used). `Zahl` draws the number its text holds with "%2d".
enum class Art {
    Text,
    Zentriert,
    Rechts,
    Gruen,
    ZentriertGruen,
    Weiss,
    Weiter,
    WeiterGruen,
    Rot,
    WeiterRot,
    Zahl,
    Quadratmeter,
    WeiterBei
};

struct Schrift {
    Art art;
    int x;
    int y;
    char stil;
    double groesse;
    const char* text;
};

struct Code {
    int x;
    int y;
    int zahl;
};

void Flaechen(platform::Canvas& dc, std::initializer_list<Flaeche> liste);
void Striche(platform::Canvas& dc, std::initializer_list<Strich> liste);
// Rules of one colour and width: horizontal from x1 to x2 at each y, vertical from y1 to y2 at each x.
void Waagerechte(platform::Canvas& dc, int farbe, int breite, int x1, int x2, std::initializer_list<int> ys);
void Senkrechte(platform::Canvas& dc, int farbe, int breite, int y1, int y2, std::initializer_list<int> xs);
void Texte(platform::Canvas& dc, std::initializer_list<Schrift> liste);
// Green office codes, bold 9 pt unless another size is given.
void Codes(platform::Canvas& dc, std::initializer_list<Code> liste, double groesse = 9);

// The check-box squares of box records ersteBox..endeBox - 1 of the table (size 5: 508, size 4:
// 406), white with a black frame.
void Kaestchen(platform::Canvas& dc, std::span<const BoxDefinition> boxen, int ersteBox, int endeBox);
// A white cell under every field record erstesFeld..endeFeld - 1 of the table that has an area.
void FeldZellen(platform::Canvas& dc, std::span<const FeldDefinition> felder, int erstesFeld, int endeFeld);

// A section bar: black, its title in white bold 9.5 pt 200 units right of its left edge.
void Balken(platform::Canvas& dc, int x1, int y1, int x2, int y2, const char* titel);

// The thin 200-unit ticks of a comb of 508-unit cells on the base line y between x1 and x2.
void Kamm(platform::Canvas& dc, int x1, int x2, int y);
// A vertical tick rising `hoehe` from y.
void Strichel(platform::Canvas& dc, int x, int y, int hoehe, int breite = 1, int farbe = 1);

// The line numbers of a page: numbers von..bis, the first in row `ersteZeile`, tops at
// 820 × row + versatz; two-digit numbers at x2, three-digit ones at x3.
void Zeilennummern(platform::Canvas& dc, int von, int bis, int ersteZeile, int versatz, int x2, int x3);

} // namespace quastor::zeichnung
