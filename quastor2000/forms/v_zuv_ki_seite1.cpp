// Page 1 of the Anlage Kinder: the children, their relation to the taxpayer and to other persons,
// and the children of 18 years and over.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_ki.h"

namespace quastor {

namespace {

using namespace zeichnung;

// The top of the row of printed line n.
constexpr int Zeile(int n) {
    return (n + 3) * 820;
}

// A black section bar with its title in white on its top edge.
void Balken(platform::Canvas& dc, int x1, int y1, int x2, int y2, const char* titel) {
    // The bar goes down before its title, as the white text would otherwise be covered.
    Draw_Rechteck(dc, 1, 1, 0, x1, y1, x2, y2);
    Draw_TextWeiss(dc, x1 + 200, y1, 'F', 9.5, titel);
}

// "Kind in" over the column of child numbers, and "Zeile" with 1 to 4 in the rows of lines n to
// n + 3.
void KindInZeile(platform::Canvas& dc, int yKind, int ersteZeile) {
    Draw_Text(dc, 1650, yKind, 'N', 8, "Kind");
    Draw_Text(dc, 1650, yKind + 280, 'N', 8, "in");
    for (int c = 1; c <= 4; ++c) {
        const int y = Zeile(ersteZeile + c - 1) + 420;
        Draw_Text(dc, 1650, y, 'N', 8, "Zeile");
        Draw_Zahl(dc, 2250, y, 'N', 8, c);
    }
}

// Lays the ground of the page and the heading. It has to run before the sections, because its
// first area spans the whole form from 1450, -273 to 19200, 27060 and the sections' own areas are
// set on top of it.
void Kopf(platform::Canvas& dc) {
    Flaechen(dc, {
                     {2, 2, 0, 1450, -273, 19200, 27060},
                     {0, 1, 2, 1450, 0, 9055, 1640},
                 });
    Striche(dc, {{1, 1, 1450, 820, 9055, 820}});
    Texte(dc, {
                  {Art::Text, 1650, 50, 'N', 8, "Name(n)"},
                  {Art::Text, 1650, 870, 'N', 8, "Steuernummer"},
                  {Art::Text, 10071, 300, 'F', 16, "Anlage Kinder"},
                  {Art::Text, 10071, 1120, 'N', 8, "Bei mehr als 4 Kindern"},
                  {Art::Text, 10071, 1440, 'N', 8, "bitte weitere Anlagen Kinder abgeben."},
              });
    // The year's text starts at -350, which is 77 units above the upper edge of its box at -273,
    // so box, type size and start belong together.
    Flaechen(dc, {{0, 0, 0, 16660, -273, 19200, 820}});
    Draw_Text(dc, 16700, -350, 'F', 30, "2000");
}

void AngabenZuKindern(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 1450, 3280, 16660, 6560},
                     {0, 0, 0, 2717, 8200, 12857, 11480},
                 });
    Balken(dc, 1450, 2260, 5150, 2660, "Angaben zu Kindern");
    Striche(dc, {
                    {1, 1, 1450, 4100, 16660, 4100},
                    {1, 1, 1450, 4920, 16660, 4920},
                    {1, 1, 1450, 5740, 16660, 5740},
                    {1, 2, 1450, 6560, 12857, 6560},
                    {1, 1, 5252, 2660, 5252, 6560},
                    {1, 1, 7787, 2660, 7787, 6560},
                    {1, 1, 11590, 3280, 11590, 6560},
                    {1, 1, 14125, 2460, 14125, 6560},
                });
    // Lines 7 to 10: the birth dates TT MM JJJJ in a heavy frame.
    Striche(dc, {
                    {1, 4, 2717, 6560, 7787, 6560},
                    {1, 4, 7787, 6560, 7787, 11480},
                    {1, 4, 7787, 11480, 2717, 11480},
                    {1, 4, 2717, 11480, 2717, 6560},
                });
    // Each pass closes one row at its bottom edge and marks off eight digit places between 2717
    // and 5252. The division comes after the product, so rounding does not add up: a place is
    // 316.875 wide, and the marks fall at offsets 316, 633, 950 and so on up to 2218. The marks
    // after the second and fourth place are longer, 492 instead of 205, and set day, month and
    // year apart.
    for (int unten : {9020, 9840, 10660, 11480}) {
        Draw_Linie(dc, 1, 1, 2717, unten, 7787, unten);
        // Seven marks are enough for eight places: the heavy frame is the left edge of the first,
        // and the rule at 5252 drawn after this loop is the right edge of the last.
        for (int k = 1; k <= 7; ++k) {
            Strichel(dc, 2717 + k * 2535 / 8, unten, k == 2 || k == 4 ? 492 : 205);
        }
    }
    // 10322 is the middle between 7787 and 12857. That rule starts at 7160, below the heading
    // "Wohnort im", which stands over both halves.
    Striche(dc, {{1, 2, 5252, 6560, 5252, 11480}, {1, 2, 10322, 7160, 10322, 11480}});
    Texte(dc, {
                  {Art::Zentriert, 3351, 2700, 'N', 8, "Vorname"},
                  {Art::Zentriert, 3351, 2990, 'N', 6, "ggf. abweichender Familienname"},
                  {Art::Zentriert, 6520, 2700, 'N', 8, "verheiratet"},
                  {Art::Zentriert, 6520, 2980, 'N', 8, "seit dem"},
                  {Art::Zentriert, 11590, 2700, 'N', 8, "Anschrift"},
                  {Art::Zentriert, 9688, 3010, 'N', 6, "(Inland)"},
                  {Art::Zentriert, 12857, 3010, 'N', 6, "(Ausland)"},
                  {Art::Zentriert, 15392, 2400, 'N', 8, "Bei Wohnsitz im"},
                  {Art::Zentriert, 15392, 2670, 'N', 8, "Ausland bitte den"},
                  {Art::Zentriert, 15392, 2940, 'N', 8, "Staat eintragen."},
              });
    KindInZeile(dc, 7400, 7);
    Texte(dc, {{Art::Zentriert, 3985, 7100, 'N', 8, "Geburtsdatum"}});
    static const char* const kDatum[8] = {"T", "T", "M", "M", "J", "J", "J", "J"};
    // The letters are centred in the places marked above: 2875 is 2717 plus half a place, and the
    // step is the same k * 2535 / 8, so the two loops must change together. The last J comes out
    // at 2875 + 2218 = 5093.
    for (int k = 0; k < 8; ++k) {
        Draw_TextZentriert(dc, 2875 + k * 2535 / 8, 7900, 'N', 6, kDatum[k]);
    }
    Texte(dc, {
                  {Art::Zentriert, 6520, 6570, 'N', 7, "Für 2000 ausgezahl-"},
                  {Art::Zentriert, 6520, 6810, 'N', 7, "tes Kindergeld /"},
                  {Art::Zentriert, 6520, 7050, 'N', 7, "Höhe des zivilrecht-"},
                  {Art::Zentriert, 6520, 7290, 'N', 7, "lichen Ausgleichsan-"},
                  {Art::Zentriert, 6520, 7530, 'N', 7, "spruchs / vergleich-"},
                  {Art::Zentriert, 6520, 7770, 'N', 7, "bare Leistungen"},
                  {Art::Zentriert, 6520, 8010, 'N', 7, "DM"},
                  {Art::Zentriert, 10322, 6800, 'N', 8, "Wohnort im"},
                  {Art::Zentriert, 9055, 7200, 'N', 8, "Inland"},
                  {Art::Zentriert, 11590, 7200, 'N', 8, "Ausland"},
              });
    Draw_TTMM(dc, 201, 2.5f, 10, 1);
    Draw_TTMM(dc, 201, 3.5f, 10, 1);
}

void Kindschaftsverhaeltnis(platform::Canvas& dc) {
    Flaechen(dc, {{0, 0, 0, 12857, 13120, 16660, 16400}});
    Balken(dc, 1450, 11480, 5350, 11890, "Kindschaftsverhältnis");
    for (int unten : {13940, 14760, 15580, 16400}) {
        // The last three x values are the first three plus 5070, so 2717, 5252 and 6519 become
        // 7787, 10322 and 11589. The loop that writes the headings uses the same 5070. The y
        // passed is the bottom of the row, here Zeile(14) to Zeile(17).
        for (int x : {2717, 5252, 6519, 7787, 10322, 11589}) {
            Draw_Kaestchen(dc, 0, x, unten);
        }
    }
    Striche(dc, {
                    {1, 1, 12857, 13940, 16660, 13940},
                    {1, 1, 12857, 14760, 16660, 14760},
                    {1, 1, 12857, 15580, 16660, 15580},
                    {1, 2, 1450, 16400, 19200, 16400},
                    {1, 1, 2717, 12080, 2717, 16400},
                    {1, 1, 7787, 12080, 7787, 16400},
                    {1, 2, 12857, 11480, 12857, 16400},
                });
    KindInZeile(dc, 12300, 13);
    Texte(dc, {
                  {Art::Zentriert, 5252, 11880, 'N', 8, "zur steuerpflichtigen Person"},
                  {Art::Zentriert, 10322, 11880, 'N', 8, "zum Ehegatten"},
              });
    // Writes one set of headings for both persons. Offset 0 puts them over the taxpayer's boxes
    // and 5070 over the spouse's, so "Pflege-" at 5252 appears again at 10322.
    for (int versatz : {0, 5070}) {
        Texte(dc, {
                      {Art::Text, 2817 + versatz, 12250, 'N', 8, "leibliches Kind /"},
                      {Art::Text, 2817 + versatz, 12520, 'N', 8, "Adoptivkind"},
                      {Art::Text, 5252 + versatz, 12250, 'N', 8, "Pflege-"},
                      {Art::Text, 5252 + versatz, 12520, 'N', 8, "kind"},
                      {Art::Text, 6520 + versatz, 12250, 'N', 8, "Enkel-"},
                      {Art::Text, 6520 + versatz, 12520, 'N', 8, "kind /"},
                      {Art::Text, 6520 + versatz, 12790, 'N', 8, "Stiefkind"},
                  });
    }
    Texte(dc, {
                  {Art::Zentriert, 14758, 11920, 'N', 8, "Bei Pflegekindern:"},
                  {Art::Zentriert, 14758, 12200, 'N', 8, "Empfangene Unterhalts-"},
                  {Art::Zentriert, 14758, 12480, 'N', 8, "leistungen / Pflegegelder"},
                  {Art::Zentriert, 14758, 12760, 'N', 8, "DM"},
              });
}

void WeiterePersonen(platform::Canvas& dc) {
    Flaechen(dc, {{0, 0, 0, 2717, 18040, 19200, 21320}});
    Balken(dc, 1450, 16400, 8950, 16810, "Kindschaftsverhältnis zu weiteren Personen");
    Striche(dc, {
                    {1, 1, 2717, 18860, 19200, 18860},
                    {1, 1, 2717, 19680, 19200, 19680},
                    {1, 1, 2717, 20500, 19200, 20500},
                    {1, 1, 2717, 17220, 2717, 21320},
                    {1, 1, 5252, 17220, 5252, 21320},
                    {1, 1, 16660, 17220, 16660, 21320},
                });
    KindInZeile(dc, 17250, 19);
    Texte(dc, {
                  {Art::Zentriert, 3985, 17250, 'N', 6.5, "durch Tod des"},
                  {Art::Zentriert, 3985, 17490, 'N', 6.5, "anderen Elternteils"},
                  {Art::Zentriert, 3985, 17730, 'N', 6.5, "erloschen am:"},
                  {Art::Text, 5452, 17420, 'N', 8, "hat bestanden zu"},
                  {Art::Text, 5452, 17720, 'N', 6,
                   "(Name, letztbekannte Anschrift und Geburtsdatum dieser Personen, Art des "
                   "Kindschaftsverhältnisses)"},
              });
    Draw_TTMM(dc, 201, 6, 22, 1);
}

void KinderAb18(platform::Canvas& dc) {
    Flaechen(dc, {{0, 0, 0, 14125, 23780, 19200, 27060}});
    Balken(dc, 1450, 21320, 5050, 21730, "Kinder ab 18 Jahren");
    for (int unten : {24600, 25420, 26240, 27060}) {
        for (int x : {2717, 3984, 5252, 6519, 7787, 9054, 11589, 12857}) {
            Draw_Kaestchen(dc, 0, x, unten);
        }
        Draw_Linie(dc, 1, 1, 14885, unten - 410, 16660, unten - 410);
        Draw_Linie(dc, 1, 1, 14125, unten, 19200, unten);
    }
    Striche(dc, {
                    {1, 2, 1450, 21320, 19200, 21320},
                    {1, 1, 2717, 22140, 2717, 27060},
                    {1, 1, 7787, 21320, 7787, 27060},
                    {1, 1, 9055, 21320, 9055, 27060},
                    {1, 1, 12857, 21720, 12857, 27060},
                    {1, 1, 14125, 21720, 14125, 27060},
                    {1, 2, 11590, 21320, 11590, 27060},
                    {1, 2, 16660, 21320, 16660, 27060},
                });
    KindInZeile(dc, 23000, 26);
    Texte(dc, {{Art::Zentriert, 5252, 21760, 'N', 8, "Kinder von 18 bis 27 Jahren"}});
    // The initializer_list only refers to its words and does not own them. The arrays behind the
    // lists live as long as spalten, which is initialized with them directly, so a Spalte must not
    // be copied out of this function and read later.
    struct Spalte {
        int x;
        std::initializer_list<const char*> woerter;
    };
    const Spalte spalten[] = {
        {2817, {"Schul-/", "Berufs-", "ausbil-", "dung"}},
        {3985, {"Aus-", "bildungs-", "unter-", "brechung", "bis max.", "4 Monate"}},
        {5252, {"Aus-", "bildungs-", "platz", "fehlt"}},
        {6520,
         {"freiwilliges", "soziales od.", "ökologisch.", "Jahr; euro-", "päischer", "Freiwilligen-",
          "dienst"}},
    };
    // y starts again for each column, so columns with different numbers of words share their top.
    // The longest has seven words, and its last starts at 22160 + 6 * 200 = 23360, above the first
    // row at 23780.
    for (const Spalte& s : spalten) {
        int y = 22160;
        for (const char* wort : s.woerter) {
            Draw_Text(dc, s.x, y, 'N', 6, wort);
            y += 200;
        }
    }
    Texte(dc, {
                  {Art::Zentriert, 8421, 21760, 'N', 8, "Kinder"},
                  {Art::Zentriert, 8421, 22040, 'N', 8, "von"},
                  {Art::Zentriert, 8421, 22320, 'N', 8, "18 bis 21"},
                  {Art::Zentriert, 8421, 22600, 'N', 8, "Jahren"},
                  {Art::Text, 7887, 22950, 'N', 6, "arbeitslos"},
                  {Art::Zentriert, 10322, 21760, 'N', 8, "Behinderte Kinder,"},
                  {Art::Zentriert, 10322, 22060, 'N', 6.5, "wenn die körper-"},
                  {Art::Zentriert, 10322, 22290, 'N', 6.5, "liche, geistige oder"},
                  {Art::Zentriert, 10322, 22520, 'N', 6.5, "seelische Behinderung"},
                  {Art::Zentriert, 10322, 22750, 'N', 6.5, "vor Vollendung des"},
                  {Art::Zentriert, 10322, 22980, 'N', 6.5, "27. Lebensjahres"},
                  {Art::Zentriert, 10322, 23210, 'N', 6.5, "eingetreten ist"},
                  {Art::Zentriert, 14125, 21390, 'N', 8, "Kinder über"},
                  {Art::Zentriert, 12223, 21760, 'N', 8, "21 Jahre"},
                  {Art::Zentriert, 13491, 21760, 'N', 8, "27 Jahre"},
                  {Art::Text, 11690, 22100, 'N', 6, "arbeitslos"},
              });
    static const char* const kBerufsausbildung[] = {"Berufs-", "ausbildung", "oder Aus-", "bildungs-",
                                                    "unter-",  "brechung",   "bis max.",  "4 Monate"};
    // With eight words this heading needs smaller type and a step of 190: the last word starts at
    // 22080 + 7 * 190 = 23410, still above the rows.
    int y = 22080;
    for (const char* wort : kBerufsausbildung) {
        Draw_Text(dc, 12957, y, 'N', 5.2, wort);
        y += 190;
    }
    Texte(dc, {
                  {Art::Text, 14225, 21750, 'N', 7.5, "Dauer des gesetz-"},
                  {Art::Text, 14225, 22020, 'N', 7.5, "lichen Grundwehr-/"},
                  {Art::Text, 14225, 22290, 'N', 7.5, "Zivildienstes oder"},
                  {Art::Text, 14225, 22560, 'N', 7.5, "davon befreienden"},
                  {Art::Text, 14225, 22830, 'N', 7.5, "Dienstes"},
                  {Art::Zentriert, 15392, 23320, 'N', 7.5, "vom - bis"},
              });
    for (int c = 0; c < 4; ++c) {
        const int oben = Zeile(26 + c);
        Draw_Text(dc, 14225, oben + 60, 'N', 7.5, "vom");
        Draw_Text(dc, 14225, oben + 470, 'N', 7.5, "bis");
    }
    Texte(dc, {
                  {Art::Zentriert, 17927, 21330, 'N', 7.5, "Maßgeblicher"},
                  {Art::Zentriert, 17927, 21595, 'N', 7.5, "Ausbildungs- oder"},
                  {Art::Zentriert, 17927, 21860, 'N', 7.5, "vergleichbarer"},
                  {Art::Zentriert, 17927, 22125, 'N', 7.5, "Zeitraum in 2000"},
                  {Art::Zentriert, 17927, 22395, 'N', 6.5, "(nach Vollendung des"},
                  {Art::Zentriert, 17927, 22625, 'N', 6.5, "18. Lebensjahres)"},
              });
    Draw_TTMM(dc, 201, 6, 29, 1);
}

// Draws the column of line numbers left of the sections and then the outer frame. The right edge
// is drawn here from 16400 down; above that, Amtsfelder draws it as part of its own outline.
void Zeilenspalte(platform::Canvas& dc) {
    Draw_Rechteck(dc, 2, 1, 0, 725, 2260, 1450, 27060);
    Draw_TextZentriert(dc, 1087, 2560, 'N', 6, "Zeile");
    // The last number must match the last row of the sections: Zeile(29) + 410 is 26650, the
    // middle of the row that ends at 27060. One-digit numbers are set 3 units further right than
    // two-digit ones.
    for (int n = 1; n <= 29; ++n) {
        Draw_Zahl(dc, n < 10 ? 966 : 963, Zeile(n) + 410, 'N', 8, n);
    }
    Striche(dc, {
                    {1, 2, 725, 2260, 16660, 2260},
                    {1, 2, 725, 2260, 725, 27060},
                    {1, 2, 19200, 16400, 19200, 27060},
                    {1, 2, 725, 27060, 19200, 27060},
                });
}

// Draws the office's fields beside the taxpayer's. It runs after the sections because its areas
// meet theirs at 12857 and 16660 and some of its codes stand inside their columns; the sections
// would otherwise draw over both.
void Amtsfelder(platform::Canvas& dc) {
    Flaechen(dc, {
                     {3, 3, 0, 16660, 820, 19200, 2460},
                     {3, 4, 4, 16660, 1640, 18692, 2461},
                 });
    // Splits the strip from 16660 to 18692 into two cells of 1016 units, and the second into two
    // of 508. The texts "99" at 17168 and "3" at 17930 are centred in the first two cells, so they
    // must move with these rules. The last cell stays empty.
    Striche(dc, {{4, 1, 17676, 1640, 17676, 2460}, {4, 1, 18184, 1968, 18184, 2460}});
    Texte(dc, {
                  {Art::ZentriertGruen, 17168, 1790, 'F', 14, "99"},
                  {Art::ZentriertGruen, 17930, 1790, 'F', 14, "3"},
                  {Art::Gruen, 16914, 970, 'N', 6, "1. Anlage  = 6"},
                  {Art::Gruen, 16914, 1220, 'N', 6, "2. Anlage  = 7"},
              });
    Flaechen(dc, {
                     {3, 3, 0, 16660, 2460, 19200, 6560},
                     {3, 3, 0, 16660, 11480, 19200, 16400},
                     {3, 3, 0, 12857, 6560, 19200, 11480},
                 });
    // Seven equal rows between 6560 and 2460, counted upwards. 5.0 keeps the division in floating
    // point, and the cast drops the fraction: k = 1 gives 5974 and k = 6 gives 3045. k = 7 would
    // be the top edge at 2460, which the heavy outline below draws.
    for (int k = 0; k <= 6; ++k) {
        const int y = static_cast<int>((8.0 - 5.0 * k / 7) * 820);
        Draw_Linie(dc, 4, k == 0 ? 2 : 1, 16660, y, 19195, y);
        Strichel(dc, 17260, y, 300, 1, 4);
    }
    // These strokes outline one stepped shape: its left edge is at 16660 from 2460 to 6560, moves
    // out to 12857 down to 11480, and returns to 16660 down to 16400.
    Striche(dc, {
                    {4, 4, 16660, 2460, 19200, 2460},
                    {4, 4, 16660, 2460, 16660, 6560},
                    {4, 4, 16660, 11480, 16660, 16400},
                    {4, 4, 19200, 2460, 19200, 16400},
                    {4, 4, 16660, 16400, 19200, 16400},
                    {4, 4, 12857, 6560, 16660, 6560},
                    {4, 4, 12857, 11480, 16660, 11480},
                    {4, 4, 12857, 6560, 12857, 11480},
                });
    // The child allowances of lines 7 to 10.
    for (int unten : {9020, 9840, 10660, 11480}) {
        Draw_Linie(dc, 4, 1, 12857, unten, 19200, unten);
        // The longer marks halve each of the five columns. The shorter ones halve the right half
        // of the first four again, as 13808 does between 13491 and 14125, which leaves the left
        // half for the printed code. The fifth column has no shorter mark.
        for (int x : {13491, 14758, 16026, 17293, 18561}) {
            Strichel(dc, x, unten, 492, 1, 4);
        }
        for (int x : {13808, 15075, 16343, 17610}) {
            Strichel(dc, x, unten, 200, 1, 4);
        }
    }
    // The rules at 14125 and 16660 begin at 8000 because the headings "Volle KFB" and "Halbe KFB"
    // are centred on them. Those at 15392 and 17927 separate the groups and run from the top at
    // 6560.
    Striche(dc, {
                    {4, 2, 14125, 8000, 14125, 11480},
                    {4, 2, 16660, 8000, 16660, 11480},
                    {4, 2, 15392, 6560, 15392, 11480},
                    {4, 2, 17927, 6560, 17927, 11480},
                    {4, 2, 16660, 11480, 19200, 11480},
                });
    Texte(dc, {
                  {Art::ZentriertGruen, 14125, 6650, 'N', 7, "Volle KFB"},
                  {Art::ZentriertGruen, 14125, 6920, 'N', 7, "Zahl der Monate"},
                  {Art::ZentriertGruen, 13491, 7700, 'N', 7, "Inland"},
                  {Art::ZentriertGruen, 14758, 7700, 'N', 7, "Ausland"},
                  {Art::ZentriertGruen, 16660, 6650, 'N', 7, "Halbe KFB"},
                  {Art::ZentriertGruen, 16660, 6920, 'N', 7, "Zahl der Monate"},
                  {Art::ZentriertGruen, 16026, 7700, 'N', 7, "Inland"},
                  {Art::ZentriertGruen, 17293, 7700, 'N', 7, "Ausland"},
                  {Art::ZentriertGruen, 18567, 6650, 'N', 7, "Länder-"},
                  {Art::ZentriertGruen, 18567, 6920, 'N', 7, "angaben"},
                  {Art::ZentriertGruen, 18567, 7190, 'N', 7, "in Drittel"},
              });
    // Ten rows of 492 fill the 4920 units down to 16400. They meet the 820 unit grid of the form
    // again only at 13940 and 16400.
    for (int k = 1; k <= 10; ++k) {
        const int y = 11480 + 492 * k;
        Draw_Linie(dc, 4, 0, 16660, y, 19200, y);
        Strichel(dc, 17260, y, 350, 1, 4);
    }
    for (int c = 1; c <= 4; ++c) {
        const int y = 8620 + 820 * (c - 1);
        // The tens digit is the child and the units digit the column, but the units run 0, 2, 1,
        // 3, 4 from left to right. Child 2 gets 20 and 22 for the full allowances, 21 and 23 for
        // the half ones and 24 in the last column.
        Codes(dc, {{13007, y, 10 * c},
                   {14275, y, 10 * c + 2},
                   {15542, y, 10 * c + 1},
                   {16810, y, 10 * c + 3},
                   {18077, y, 10 * c + 4}});
        // These two codes stand outside the office area, in the birth date and benefit columns, 50
        // units below the top of the row. For child 1 they are 16 and 15 at 8250, in the row that
        // starts at 8200.
        Codes(dc, {{2867, y - 370, 10 * c + 6}, {5402, y - 370, 10 * c + 5}});
    }
}

// The footer stands 100 units below the frame, which ends at 27060.
void Fuss(platform::Canvas& dc) {
    Draw_ZweiTexte(dc, 725, 27160, 'F', 10, 'N', 6, "Anlage Kinder", " – Aug. 2000");
    Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
}

} // namespace

// Builds the page in layers: the ground, the sections from top to bottom, the line numbers with
// the outer frame, and then the office fields, which share edges with the sections. A section's
// bar begins at the height where the section before it ends, so the sections should keep their
// order too.
void Draw_AnlageKinder_Seite1(platform::Canvas& dc, char /*person*/) {
    Kopf(dc);
    AngabenZuKindern(dc);
    Kindschaftsverhaeltnis(dc);
    WeiterePersonen(dc);
    KinderAb18(dc);
    Zeilenspalte(dc);
    Amtsfelder(dc);
    Fuss(dc);
}

} // namespace quastor
