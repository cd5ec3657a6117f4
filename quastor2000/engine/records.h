#pragma once

#include <cstdint>
#include <string>

// The records of one input position on a printed page. Coordinates are in hundredths of a
// millimetre; y values are kept negated (page y grows downwards). Texts are UTF-8 and every
// length, caret and capacity counts characters.
namespace quastor {

// An editable text: origin, length, caret and the most characters the user can type.
struct STRUCT_TEXT {
    int x = 0;
    int y = 0; // stored negated
    int Laenge = 0;
    int Caret = 0;
    int Kapazitaet = 0;
    std::string Text;

    // Length 0 and an empty text of the given capacity.
    void Init(int textX, int gespeichertesY, int kapazitaet);
};

// An input field. Ids, types and hints are texts of the form class; an empty id never matches.
struct STRUCT_FELD : STRUCT_TEXT {
    int Links = 0;
    int Oben = 0; // negated
    int Rechts = 0;
    int Unten = 0; // negated
    std::string Kenn;
    int Raster = 0;      // comb pitch; 0 for a free-text field
    int Ausrichtung = 0; // 0 left, 2 right, 6 centred
    std::string Typ;     // only the first letter counts
    std::string Hinweis; // empty when the field has none
    bool Fehlermarke = false;

    void Definiere(const std::string& kenn, const std::string& typ, int raster, int kapazitaet,
                   int ausrichtung, int x1, int y1, int x2, int y2);
    void DefiniereMitHinweis(const std::string& kenn, const std::string& typ, int raster, int kapazitaet,
                             int ausrichtung, int x1, int y1, int x2, int y2, const std::string& hinweis);

    // The hint; empty for a comb field, whatever was defined.
    std::string GetHinweis() const { return Raster != 0 ? std::string() : Hinweis; }

    // The number formed by the digits and signs of the text, in their order.
    std::int64_t GetWert() const;
    // Whether the text is a sign and nothing else ("-" or "+" alone).
    bool NurVorzeichen() const { return Text.size() == 1 && (Text[0] == '-' || Text[0] == '+'); }

private:
    void Setze(const std::string& kenn, const std::string& typ, int raster, int kapazitaet, int ausrichtung,
               int x1, int y1, int x2, int y2);
};

// A check box: the printed square shrunk by half a millimetre on every side.
struct STRUCT_BOX {
    int Links = 0;
    int Oben = 0; // negated
    int Rechts = 0;
    int Unten = 0; // negated
    int Zustand = 0;
    std::string Kenn;
    bool Fehlermarke = false;

    // (x, y) is the bottom-left corner of the printed square; size code 5 gives 508, 4 gives 406.
    void Definiere(const std::string& kenn, int x, int y, int groesse);
};

// The capacity a field of this type gets from `STRUCT_FELD::Definiere`.
int KapazitaetNachTyp(const std::string& typ, int kapazitaet);

// Reads an optional sign and the digits after it, stopping at the first other character;
// leading blanks are skipped and no digits give 0. Saturates instead of overflowing.
std::int64_t LeseGanzzahl(const std::string& text);

// The digits, "+" and "-" of a text in their order, read as above (the value of an amount field).
std::int64_t WertAusZiffern(const std::string& text);

} // namespace quastor
