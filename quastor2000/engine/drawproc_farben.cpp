/*
 * Holds the shared colour table and current zoom values, and answers colour lookups and the
 * page-to-pixel conversion; out-of-range indexes fall back to black.
 */
#include "quastor2000/engine/drawproc_farben.h"

namespace quastor {

const std::array<platform::Color, kAnzahlFarben> FarbTabelle{{
    {0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0x00},
    {0xDC, 0xDC, 0xDC},
    {0xE0, 0xFF, 0xF0},
    {0x00, 0xAF, 0x3F},
    {0xCF, 0xCF, 0xCF},
    {0xF7, 0xF7, 0xF7},
    {0xDF, 0xDF, 0xDF},
    {0x7F, 0x7F, 0x7F},
    {0x80, 0x80, 0x80},
    {0xFF, 0xDF, 0xDF},
    {0xFF, 0x00, 0x00},
    {0xFF, 0xFF, 0x00},
}};

ZoomWerteTyp ZoomWerte;

platform::Color Farbe(int index) {
    if (index < 0 || index >= kAnzahlFarben) {
        return FarbTabelle[1];
    }
    return FarbTabelle[static_cast<std::size_t>(index)];
}

std::array<platform::Color, kAnzahlFarben> PalettenFarben(int flag) {
    std::array<platform::Color, kAnzahlFarben> palette = FarbTabelle;
    // The offset of 4 moves the greys down: entry 2 takes colour 6 and entry 5 takes colour 9.
    if (flag == 0) {
        for (std::size_t i = 2; i <= 5; ++i) {
            palette[i] = FarbTabelle[i + 4];
        }
    }
    return palette;
}

platform::Color PalettenFarbe(int index) {
    static const std::array<platform::Color, kAnzahlFarben> palette = PalettenFarben(1);
    if (index < 0 || index >= kAnzahlFarben) {
        return FarbTabelle[1];
    }
    return palette[static_cast<std::size_t>(index)];
}

int SeitenPixel(int wert, int zoom) {
    if (zoom == 0) {
        return 0;
    }
    // The product is formed in 64 bits because wert × 47 can exceed an int. At zoom 1000, 2535
    // gives 119145 / 1000 = 119.
    return static_cast<int>(static_cast<long long>(wert) * 47 / zoom);
}

} // namespace quastor
