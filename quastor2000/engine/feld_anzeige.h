#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/records.h"

#include <string>

// How a field's text is laid out: its point size, its place on the page and in window pixels.
// A page value v lies at the pixel v × 47 / zoom of the current `ZoomWerte`; where a pixel value is
// rounded, 0.5 is added and the result truncated.
namespace quastor {

// The point size of a field's text: 6 for fields up to 300 units high, 8 below 500, otherwise 10,
// or 8 when a long text fills a field of capacity 9 or 50.
int GetSchriftgroesse(const STRUCT_FELD& feld);
// The height of the text in page units (216, 288, 361 for 6, 8, 10 points).
int SeitenSchrifthoehe(int punkte);
// The same in pixels at the current zoom.
int PixelSchrifthoehe(int punkte);

// The denomination shown for a religion code; empty for an unknown code.
std::string ReligionsText(const std::string& code);

// The text of a field as the page shows it: up to the first line break.
std::string ErsteZeile(const std::string& text);

// Page values in pixels at the current zoom: exact, rounded, and truncated as the hit tests use them.
double PixelX(double wert);
double PixelY(double wert);
int Runde(double wert);

// Where the text of a field stands on the pixel canvas (scroll offsets ox, oy applied).
struct TextLage {
    int x0 = 0;    // the text origin, rounded
    int oben = 0;  // top of the text: the origin minus the pixel font height
    int unten = 0; // bottom of the text's pixel rectangle
    int links = 0; // left edge of the drawn text
    int rechts = 0;
    int punkte = 0; // the point size
    int ox = 0;     // the horizontal scroll offset the position was computed with
};
TextLage BerechneTextLage(platform::Canvas& dc, const STRUCT_FELD& feld, int ox, int oy);

// The width in pixels of the first `anzahl` characters as drawn (comb cells or measured text).
int PixelBreite(platform::Canvas& dc, const STRUCT_FELD& feld, int punkte, int anzahl);

// The pixel x of the caret of the field at its caret position.
int CaretX(platform::Canvas& dc, const STRUCT_FELD& feld, const TextLage& lage);

// The field's text drawn as while editing, in the canvas's current text colour.
void ZeichneEingabe(platform::Canvas& dc, const STRUCT_FELD& feld, int ox, int oy);

// The page drawings of one record (page canvas).
void ZeichneInhalt(platform::Canvas& dc, const STRUCT_FELD& feld);
void ZeichneLeermarke(platform::Canvas& dc, const STRUCT_FELD& feld, int index);
void ZeichneFehlerRahmen(platform::Canvas& dc, const STRUCT_FELD& feld);
void ZeichneKreuzAufSeite(platform::Canvas& dc, const STRUCT_BOX& box);
void ZeichneFehlerRahmen(platform::Canvas& dc, const STRUCT_BOX& box);

} // namespace quastor
