// Date-range checks of the Anlage Kinder, generated from its lines and fields.
#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/data/define.h"

#include <cstdio>

namespace kalvo {
namespace {

// A run of date pairs on one line: line code LLL and the fields 01 to `letztesFeld`.
struct KinderZeile {
    int zeile;
    int letztesFeld;
};

constexpr int kErsteSektion = 2;
constexpr int kSektionen = 6; // sections 2 to 7 of each child
constexpr int kKinder = 4;

// Pages 0 and 1 hold the four children side by side: for each line-and-field code, children 1 to 4.
constexpr const char* kSeite0[] = {"00703", "00704", "01903", "02609", "02610"};
constexpr const char* kSeite1[] = {"03903", "04803", "04806"};

constexpr KinderZeile kSektion2[] = {{100, 12}, {102, 12}};
constexpr KinderZeile kSektion3[] = {{104, 12}};
constexpr KinderZeile kSektion4[] = {{120, 6}};
constexpr KinderZeile kSektion5[] = {{110, 4}, {114, 4}, {106, 4}, {108, 4}, {118, 12}};
constexpr KinderZeile kSektion6[] = {{122, 4}, {126, 12}, {128, 6}};
constexpr KinderZeile kSektion7[] = {{130, 6}};

struct Sektion {
    const KinderZeile* zeilen;
    std::size_t anzahl;
};

template <std::size_t N> constexpr Sektion S(const KinderZeile (&zeilen)[N]) {
    return {zeilen, N};
}

constexpr Sektion kSektionenTabelle[kSektionen] = {S(kSektion2), S(kSektion3), S(kSektion4),
                                                   S(kSektion5), S(kSektion6), S(kSektion7)};

std::string Praefix(int kind, int zeile, int feld) {
    char text[48]; // wide enough for any three ints
    std::snprintf(text, sizeof text, "%d05%03d%02d", kind, zeile, feld);
    return text;
}

template <std::size_t N> std::vector<std::string> NebeneinanderSeite(const char* const (&codes)[N]) {
    std::vector<std::string> praefixe;
    for (const char* code : codes) {
        for (int kind = 1; kind <= kKinder; ++kind) {
            praefixe.push_back(std::to_string(kind) + "05" + code);
        }
    }
    return praefixe;
}

std::vector<std::string> SektionsSeite(int sektion, int kind) {
    std::vector<std::string> praefixe;
    const Sektion& tabelle = kSektionenTabelle[sektion - kErsteSektion];
    for (std::size_t i = 0; i < tabelle.anzahl; ++i) {
        for (int feld = 1; feld <= tabelle.zeilen[i].letztesFeld; ++feld) {
            praefixe.push_back(Praefix(kind, tabelle.zeilen[i].zeile, feld));
        }
    }
    return praefixe;
}

} // namespace

std::vector<std::string> KinderDatumsBereiche(int seite) {
    if (seite == 0) {
        return NebeneinanderSeite(kSeite0);
    }
    if (seite == 1) {
        return NebeneinanderSeite(kSeite1);
    }
    if (seite < kErsteSektion || seite >= kErsteSektion + kSektionen * kKinder) {
        return {};
    }
    // Section s of child c stands on page s + 6 * (c - 1).
    const int sektion = (seite - kErsteSektion) % kSektionen + kErsteSektion;
    const int kind = (seite - kErsteSektion) / kSektionen + 1;
    return SektionsSeite(sektion, kind);
}

std::vector<BereichSeite> BereichSeitenKinder() {
    std::vector<BereichSeite> seiten;
    for (int seite = 0; seite < kErsteSektion + kSektionen * kKinder; ++seite) {
        seiten.push_back({kAnlageKinder, seite, KinderDatumsBereiche(seite), {}});
    }
    return seiten;
}

} // namespace kalvo
