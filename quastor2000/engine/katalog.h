#pragma once

#include <array>

// The table of the form kinds of the 2000 declaration: one row per printed form and the end row.
namespace quastor {

struct FormularKatalogZeile {
    int FormID;
    const char* Name;
    int Seiten;
    int NumFeld; // one more than the last field index
    int NumBox;  // one more than the last box index
    int OffeneExemplare;
    int MaxExemplare;
    int GruppenMaske;
};

inline constexpr int kAnzahlFormularArten = 15; // kinds 0..14 can be created
inline constexpr int kMaxForm = 15;             // the end row, also "not found"

// The one catalog of the program; only the open-exemplar column changes at run time.
extern std::array<FormularKatalogZeile, kAnzahlFormularArten + 1> FormularKatalog;

// The row of a kind; kinds outside 0..15 give the end row.
FormularKatalogZeile& KatalogZeile(int art);

} // namespace quastor
