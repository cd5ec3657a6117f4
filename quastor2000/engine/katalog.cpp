/*
 * Holds the form-kind table that creation limits, menu command ids and exemplar counts draw on,
 * with a bounds-checked row lookup.
 */
#include "quastor2000/engine/katalog.h"

namespace quastor {

// Rows are fetched by index, so each must stand at its FormID. Anlage V's 25 exemplars of 2 pages
// fill a kind's 50 command ids exactly.
std::array<FormularKatalogZeile, kAnzahlFormularArten + 1> FormularKatalog = {{
    {0, "ESt 1 A", 4, 158, 60, 0, 1, 1},
    {1, "Anlage AUS (Stpfl./Ehemann)", 2, 136, 7, 0, 1, 1},
    {2, "Anlage AUS (Ehefrau)", 2, 136, 7, 0, 1, 1},
    {3, "Anlage FW", 2, 82, 24, 0, 9, 1},
    {4, "Anlage GSE", 2, 104, 9, 0, 1, 1},
    {5, "Anlage KAP", 1, 100, 1, 0, 1, 1},
    {6, "Anlage Kinder", 2, 167, 90, 0, 3, 1},
    {7, "Anlage N (Stpfl./Ehemann)", 2, 127, 40, 0, 1, 1},
    {8, "Anlage N (Ehefrau)", 2, 127, 40, 0, 1, 1},
    {9, "Anlage SO (Stpfl./Ehemann)", 2, 66, 19, 0, 1, 1},
    {10, "Anlage SO (Ehefrau)", 2, 66, 19, 0, 1, 1},
    {11, "Anlage V", 2, 198, 36, 0, 25, 1},
    {12, "Anlage VA", 2, 66, 1, 0, 1, 1},
    {13, "Anlage VL (Stpfl./Ehemann)", 1, 30, 1, 0, 1, 1},
    {14, "Anlage VL (Ehefrau)", 1, 30, 1, 0, 1, 1},
    {15, "MAXFORM", 2, 100, 99, 0, 1, 1},
}};

FormularKatalogZeile& KatalogZeile(int art) {
    // Kind -1 or 16 becomes 15, keeping the index inside the 16 rows.
    if (art < 0 || art > kMaxForm) {
        art = kMaxForm;
    }
    return FormularKatalog[static_cast<std::size_t>(art)];
}

} // namespace quastor
