#pragma once

#include "platform/core/canvas.h"

#include <array>

// The display colours and the zoom of the form window, shared by the drawing primitives, the
// form classes and the main window.
namespace quastor {

inline constexpr int kAnzahlFarben = 13;

// The 13 display colours, indexed 0 to 12: white, black, light grey (the page background), pale
// green, green, four greys, two dark greys, pale red, red, yellow.
extern const std::array<platform::Color, kAnzahlFarben> FarbTabelle;

// Colour i of the table; an index outside 0..12 gives black.
platform::Color Farbe(int index);

// The window's logical palette: entry i holds colour i, except that with the flag 0 entries 2 to
// 5 hold the colours 6 to 9. The window builds it with the flag 1.
std::array<platform::Color, kAnzahlFarben> PalettenFarben(int flag);

// Entry i of the palette the window uses (built with the flag 1); outside 0..12 black.
platform::Color PalettenFarbe(int index);

// The zoom and mapping values of the form window: `ZoomX` page units map to 47 pixels.
struct ZoomWerteTyp {
    int ZoomX = 1000;
    int ZoomY = 1000;
    int ViewportX = 47;
    int ViewportY = -47;
    int OriginX = 0;
    int OriginY = 1000;
    int SchrittX = 250;
    int SchrittY = 250;
};

inline constexpr int kZoomMinimum = 250;
inline constexpr int kZoomMaximum = 5000;

extern ZoomWerteTyp ZoomWerte;

// A page value in page pixels at this zoom: wert × 47 / zoom (integer division).
int SeitenPixel(int wert, int zoom);

} // namespace quastor
