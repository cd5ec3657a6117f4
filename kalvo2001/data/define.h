#pragma once

#include <array>
#include <string>

namespace kalvo {

// The form kinds of the 2001 declaration; the value is the index into `Define`.
enum FormularArt : int {
    kMantelbogen = 0,
    kAnlageKinder = 1,
    kAnlageGSE = 2,
    kAnlageN = 3,
    kAnlageNEhefrau = 4,
    kAnlageVL = 5,
    kAnlageVLEhefrau = 6,
    kAnlageKAP = 7,
    kAnlageAUS = 8,
    kAnlageAUSEhefrau = 9,
    kAnlageV = 10,
    kAnlageSO = 11,
    kAnlageSOEhefrau = 12,
    kAnlageFW = 13,
    kAnlageVA = 14,
    kAnlageSt = 15,
};

inline constexpr int kAnzahlFormulare = 16;

inline bool IstFormularArt(int formular) {
    return formular >= 0 && formular < kAnzahlFormulare;
}

// The fixed table of the 16 form kinds: name, last exemplar index and last page index.
class Define {
public:
    struct FormularWerte {
        std::string name;
        int letztesExemplar = 0;
        int letzteSeite = 0;
    };

    Define();

    void SetFormularWerte(int formular, FormularWerte werte);

    // The getters expect a form kind 0 to 15; another value gives "" and -1.
    const std::string& GetName(int formular) const;
    int GetLetztesExemplar(int formular) const;
    int GetLetzteSeite(int formular) const;

    // The form kind whose name equals `name` exactly, or -1.
    int GetIndex(const std::string& name) const;

    // Whether exemplar and page lie inside the ranges of the form kind.
    bool IstGueltig(int formular, int exemplar, int seite) const;

private:
    std::array<FormularWerte, kAnzahlFormulare> werte_;
};

} // namespace kalvo
