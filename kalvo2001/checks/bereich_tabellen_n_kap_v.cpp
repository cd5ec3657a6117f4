// Page-area rules of the Anlagen N, KAP and V.
#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/data/define.h"

#include <utility>

namespace kalvo {
namespace {

// An amount group: page, group number (from 1), printed line and eight-digit prefix.
struct BetragsZeile {
    // Page index counted from 0. BetragsGruppen takes a row only when this equals the page it was
    // asked for, so one table can hold the rows of several pages.
    int seite;
    // The numbering starts again at 1 on each page, so a group number says something only together
    // with `seite`.
    int gruppe;
    int zeile;
    const char* praefix;
};

// One entry of a group of page 0 of the Anlage V.
struct GruppenZeile {
    // Rows with the same number end up in one group; every group of kAnlageVSeite0 has three of
    // them.
    int gruppe;
    // A complete ten-digit id, unlike the eight-digit prefixes of BetragsZeile.
    const char* feldId;
    const char* meldung;
};

// Anlage N, prefixes of the taxpayer's copy; the wife's copy has 5 as the first digit.
constexpr BetragsZeile kAnlageNBetraege[] = {
    {0, 1, 3, "10200301"},   {0, 2, 3, "10200302"},   {0, 3, 4, "10200401"},   {0, 4, 4, "10200402"},
    {0, 5, 5, "10200501"},   {0, 6, 5, "10200502"},   {0, 7, 6, "10200601"},   {0, 8, 6, "10200602"},
    {0, 9, 12, "10201201"},  {0, 10, 12, "10201202"}, {0, 11, 13, "10201301"}, {0, 12, 13, "10201302"},
    {0, 13, 19, "10201801"}, {1, 1, 54, "10205604"},
};

constexpr BetragsZeile kAnlageKapBetraege[] = {
    {0, 1, 4, "10300405"},   {0, 2, 5, "10300505"},   {0, 3, 6, "10300609"},   {0, 4, 7, "10300704"},
    {0, 5, 8, "10300809"},   {0, 6, 9, "10300805"},   {0, 7, 10, "10301005"},  {0, 8, 11, "10301105"},
    {0, 9, 12, "10301205"},  {0, 10, 18, "10301808"}, {0, 11, 18, "10301809"}, {0, 12, 19, "10301904"},
    {0, 13, 19, "10301905"}, {0, 14, 21, "10302501"}, {0, 15, 24, "10302405"}, {0, 16, 25, "10302505"},
    {0, 17, 26, "10302604"}, {1, 1, 33, "10303308"},  {1, 2, 34, "10303408"},  {1, 3, 49, "10304903"},
    {1, 4, 49, "10304904"},  {1, 5, 49, "10304905"},  {1, 6, 52, "10302401"},
};

constexpr GruppenZeile kAnlageVSeite0[] = {
    {1, "1070020101", "Anlage V, Zeile 3: Eintrag fehlt!"},
    {1, "1070030101", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {1, "1070030201", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {2, "1070020201", "Anlage V, Zeile 3: Eintrag fehlt!"},
    {2, "1070030301", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {2, "1070030401", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {3, "1070020301", "Anlage V, Zeile 3: Eintrag fehlt!"},
    {3, "1070030501", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {3, "1070030601", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {4, "1070020401", "Anlage V, Zeile 3: Eintrag fehlt!"},
    {4, "1070030701", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {4, "1070030801", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {5, "1070020501", "Anlage V, Zeile 3: Eintrag fehlt!"},
    {5, "1070030901", "Anlage V, Zeile 4: Eintrag fehlt!"},
    {5, "1070031001", "Anlage V, Zeile 4: Eintrag fehlt!"},
};

// Holds page 1 only. Page 0 is listed field by field in kAnlageVSeite0, since its groups span two
// printed lines.
constexpr BetragsZeile kAnlageVSeite1[] = {
    {1, 1, 34, "10703503"},  {1, 2, 34, "10703508"},  {1, 3, 35, "10703624"},  {1, 4, 36, "10703704"},
    {1, 5, 37, "10703824"},  {1, 6, 38, "10704005"},  {1, 7, 39, "10704105"},  {1, 8, 40, "10703404"},
    {1, 9, 41, "10704404"},  {1, 10, 42, "10704504"}, {1, 11, 44, "10704511"}, {1, 12, 46, "10704705"},
    {1, 13, 47, "10704805"}, {1, 14, 48, "10704905"}, {1, 15, 49, "10705104"}, {1, 16, 50, "10705204"},
    {1, 17, 51, "10705304"}, {1, 18, 52, "10705404"}, {1, 19, 53, "10705504"}, {1, 20, 54, "10705513"},
    {1, 21, 55, "10705604"},
};

// The amount groups of one page; `personenZiffer` replaces the first digit of every prefix when set.
template <std::size_t N>
std::vector<BereichGruppe> BetragsGruppen(const BetragsZeile (&zeilen)[N], int seite,
                                          const std::string& label, char personenZiffer = 0) {
    std::vector<BereichGruppe> gruppen;
    for (const BetragsZeile& zeile : zeilen) {
        if (zeile.seite != seite) {
            continue;
        }
        // A copy, because the table is constant and serves both persons.
        std::string praefix = zeile.praefix;
        // The default 0 is the number zero, not the character '0', and leaves the prefix as the
        // table has it. With '5', "10200301" becomes "50200301".
        if (personenZiffer != 0) {
            praefix[0] = personenZiffer;
        }
        // One table row can give several entries; they all go into the group numbered in that row.
        for (BereichEintrag& eintrag : BetragsGruppe(label, zeile.zeile, praefix)) {
            GruppeEinfuegen(gruppen, zeile.gruppe, std::move(eintrag));
        }
    }
    return gruppen;
}

void AnlageNSeiten(std::vector<BereichSeite>& seiten, bool ehefrau) {
    const int formular = ehefrau ? kAnlageNEhefrau : kAnlageN;
    const std::string label = ehefrau ? "Anlage N (Ehefrau)" : "Anlage N (Stpfl./Ehemann)";
    // For the taxpayer '1' replaces a '1', so the prefixes stay the same and both persons can take
    // the same path.
    const char ziffer = ehefrau ? '5' : '1';
    seiten.push_back({formular, 0, {}, BetragsGruppen(kAnlageNBetraege, 0, label, ziffer)});
    // The prefix in the third member is chosen by hand, because the digit replacement in
    // BetragsGruppen reaches only the prefixes of the table.
    seiten.push_back({formular,
                      1,
                      {ehefrau ? "50205404" : "10205404"},
                      BetragsGruppen(kAnlageNBetraege, 1, label, ziffer)});
}

std::vector<BereichGruppe> AnlageVSeite0() {
    std::vector<BereichGruppe> gruppen;
    for (const GruppenZeile& zeile : kAnlageVSeite0) {
        GruppeEinfuegen(gruppen, zeile.gruppe, {zeile.feldId, zeile.meldung});
    }
    return gruppen;
}

} // namespace

// Gives eight pages: two each for the taxpayer's Anlage N, the wife's Anlage N, the Anlage KAP and
// the Anlage V, page 0 before page 1 each time.
std::vector<BereichSeite> BereichSeitenNKapV() {
    std::vector<BereichSeite> seiten;
    AnlageNSeiten(seiten, false);
    AnlageNSeiten(seiten, true);
    seiten.push_back({kAnlageKAP, 0, {}, BetragsGruppen(kAnlageKapBetraege, 0, "Anlage KAP")});
    seiten.push_back({kAnlageKAP, 1, {}, BetragsGruppen(kAnlageKapBetraege, 1, "Anlage KAP")});
    seiten.push_back({kAnlageV, 0, {}, AnlageVSeite0()});
    seiten.push_back({kAnlageV, 1, {}, BetragsGruppen(kAnlageVSeite1, 1, "Anlage V")});
    return seiten;
}

} // namespace kalvo
