/*
 * Draws the date comb by looking up its layout by code, drawing the base lines with their ticks,
 * and then placing the optional captions and letters over the same fractions of the column width.
 */
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/drawproc.h"

#include <array>

namespace quastor {

namespace {

// Left offset in page units and number of comb lines for one code. A new code needs a row in the
// table below, or Draw_TTMM stops with its error message.
struct KammLayout {
    int code;
    int x0;
    int zeilen;
};

constexpr std::array<KammLayout, 6> kKammLayouts{{
    {102, 725, 1},
    {103, 1450, 1},
    {104, 725, 1},
    {201, 1450, 4},
    {202, 725, 4},
    {302, 725, 1},
}};

const KammLayout* FindeLayout(int code) {
    for (const KammLayout& l : kKammLayouts) {
        if (l.code == code) {
            return &l;
        }
    }
    return nullptr;
}

// One comb line on the base line y: the line, the short ticks inside day and month, the ticks
// between day and month, and the heavier tick between the two dates.
void KammZeile(platform::Canvas& dc, double x0, double spalte, int y) {
    // Turns a fraction of the column into a page x: with x0 725 and column 0, the middle f = 0.5
    // gives 725 + 1267.5, cut to 1992.
    auto X = [&](double f) { return static_cast<int>(x0 + (spalte + f) * 2535); };
    Draw_Linie(dc, 1, 1, X(0), y, X(1), y);
    for (double f : {1.0 / 8, 3.0 / 8, 5.0 / 8, 7.0 / 8}) {
        Draw_Linie(dc, 1, 1, X(f), y - 200, X(f), y);
    }
    for (double f : {2.0 / 8, 6.0 / 8}) {
        Draw_Linie(dc, 1, 1, X(f), y - 500, X(f), y);
    }
    Draw_Linie(dc, 1, 2, X(4.0 / 8), y - 600, X(4.0 / 8), y);
}

} // namespace

void Draw_TTMM(platform::Canvas& dc, int code, float spalte, float zeile, unsigned char buchstaben) {
    const KammLayout* layout = FindeLayout(code);
    if (layout == nullptr) {
        ZeigeStopp("Interner Fehler bei Funktion Draw_TTMM!", "Kalventorianum 2000");
        return;
    }
    const double x0 = layout->x0;
    const double s = spalte;
    const double r = zeile;
    auto X = [&](double f) { return static_cast<int>(x0 + (s + f) * 2535); };
    const int yBuchstaben = static_cast<int>(code == 201 ? r * 820 - 300 : r * 820 + 100);
    for (int i = 1; i <= layout->zeilen; ++i) {
        // The base line lies at the lower edge of its row, hence r + i with i from 1.
        KammZeile(dc, x0, s, static_cast<int>((r + i) * 820));
    }
    if (code == 201) {
        const int yVomBis = static_cast<int>(r * 820 - 600);
        Draw_TextZentriert(dc, X(1.0 / 4), yVomBis, 'N', 8, "vom");
        Draw_TextZentriert(dc, X(3.0 / 4), yVomBis, 'N', 8, "bis");
    }
    if (buchstaben != 0) {
        static const char* const kBuchstaben[8] = {"T", "T", "M", "M", "T", "T", "M", "M"};
        for (int k = 0; k < 8; ++k) {
            // Centres each letter in its eighth of the column: k = 0 gives 1/16, k = 7 gives
            // 15/16.
            Draw_TextZentriert(dc, X((2.0 * k + 1) / 16), yBuchstaben, 'N', 6, kBuchstaben[k]);
        }
    }
}

} // namespace quastor
