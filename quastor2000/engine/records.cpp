/*
 * Sets up input fields and check boxes from their place on the page and turns typed text into
 * numbers. Both ways of defining a field first settle the capacity and then meet in `Setze`, which
 * negates the y values and starts the text through `Init`. Numbers run from `GetWert` through the
 * filter in `WertAusZiffern` to `LeseGanzzahl`.
 */
#include "quastor2000/engine/records.h"

#include <limits>

namespace quastor {

void STRUCT_TEXT::Init(int textX, int gespeichertesY, int kapazitaet) {
    x = textX;
    y = gespeichertesY;
    Laenge = 0;
    Caret = 0;
    Kapazitaet = kapazitaet;
    Text.clear();
}

// D, E and G override the given capacity; N and U replace only 0, so N with 0 gives 9 and with 12
// gives 12.
int KapazitaetNachTyp(const std::string& typ, int kapazitaet) {
    const char art = typ.empty() ? '\0' : typ[0];
    switch (art) {
    case 'D':
        return 10;
    case 'E':
        return 8;
    case 'G':
        return 4;
    case 'N':
    case 'U':
        return kapazitaet == 0 ? 9 : kapazitaet;
    default:
        return kapazitaet;
    }
}

namespace {

// For x1 = 1000 and x2 = 3000 a free-text field starts at 1200 (left), 2800 (right) or 2000
// (centred); a comb field starts at 1000 whatever its alignment.
int TextX(int raster, int ausrichtung, int x1, int x2) {
    if (raster != 0) {
        return x1;
    }
    switch (ausrichtung) {
    case 2:
        return x2 - 200;
    case 6:
        return (x1 + x2) / 2;
    default:
        return x1 + 200;
    }
}

} // namespace

void STRUCT_FELD::Setze(const std::string& kenn, const std::string& typ, int raster, int kapazitaet,
                        int ausrichtung, int x1, int y1, int x2, int y2) {
    Kenn = kenn;
    Typ = typ;
    Raster = raster;
    Ausrichtung = ausrichtung;
    Links = x1;
    Oben = -y1;
    Rechts = x2;
    Unten = -y2;
    Fehlermarke = false;
    Init(TextX(raster, ausrichtung, x1, x2), -(y2 - 100), kapazitaet);
}

void STRUCT_FELD::Definiere(const std::string& kenn, const std::string& typ, int raster, int kapazitaet,
                            int ausrichtung, int x1, int y1, int x2, int y2) {
    Setze(kenn, typ, raster, KapazitaetNachTyp(typ, kapazitaet), ausrichtung, x1, y1, x2, y2);
    Hinweis.clear();
}

void STRUCT_FELD::DefiniereMitHinweis(const std::string& kenn, const std::string& typ, int raster,
                                      int kapazitaet, int ausrichtung, int x1, int y1, int x2, int y2,
                                      const std::string& hinweis) {
    // This path bypasses `KapazitaetNachTyp`: only C is special, and D keeps the capacity passed
    // in.
    const int kap = (!typ.empty() && typ[0] == 'C') ? 999 : kapazitaet;
    Setze(kenn, typ, raster, kap, ausrichtung, x1, y1, x2, y2);
    Hinweis = hinweis;
}

std::int64_t STRUCT_FELD::GetWert() const {
    return WertAusZiffern(Text);
}

void STRUCT_BOX::Definiere(const std::string& kenn, int x, int y, int groesse) {
    // Multiplying first matters: 4 / 5 would already be 0 in integers.
    const int w = groesse * 508 / 5;
    Kenn = kenn;
    Links = x + 50;
    Rechts = x + w - 50;
    Oben = -(y - w + 50);
    Unten = -(y - 50);
    Zustand = 0;
    Fehlermarke = false;
}

std::int64_t LeseGanzzahl(const std::string& text) {
    constexpr std::int64_t grenze = std::numeric_limits<std::int64_t>::max();
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    std::int64_t wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int ziffer = text[i] - '0';
        // Tested before multiplying, so the product cannot overflow; once at the limit, further
        // digits leave it there.
        wert = (wert > (grenze - ziffer) / 10) ? grenze : wert * 10 + ziffer;
    }
    return negativ ? -wert : wert;
}

std::int64_t WertAusZiffern(const std::string& text) {
    std::string zeichen;
    for (const char c : text) {
        // "1.234,56" becomes 123456, while "12-3" gives 12, because the inner sign ends the
        // number.
        if ((c >= '0' && c <= '9') || c == '+' || c == '-') {
            zeichen += c;
        }
    }
    return LeseGanzzahl(zeichen);
}

} // namespace quastor
