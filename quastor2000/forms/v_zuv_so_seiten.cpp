// The two pages of the Anlage SO. Page 1: pensions, other recurring payments, "Leistungen",
// members' allowances; page 2: private sales transactions and shares in them.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_so.h"
#include "quastor2000/forms/v_zuv_so_fw_zeichnung.h"

#include <array>
#include <utility>

namespace quastor {

namespace {

using namespace zeichnung;
using namespace anlage;

// The four columns of the pension table on page 1: the taxpayer's first and second pension, then
// the wife's. The amount columns of lines 17 to 29 are the last three of them.
constexpr std::array<int, 4> kRentenSpalten{4950, 7850, 10750, 13650};
// One pension column is 2900 units wide, for example 4950 to 7850, and a date has eight digits
// (two for the day, two for the month, four for the year), so one digit cell is 2900 / 8 = 362.5.
// A change of the column distance in kRentenSpalten has to be followed here, or the combs no
// longer fill their columns.
constexpr double kKammTeilung = 362.5;

// Tells whether an index into kRentenSpalten belongs to the person being printed: indexes 2 and 3
// for 'F', 0 and 1 for every other value. The rest of the page makes the same split, so an
// unexpected character gives the taxpayer's form and no error.
bool EigeneSpalte(char person, int spalte) {
    return person == 'F' ? spalte >= 2 : spalte < 2;
}

// Page 1 ---------------------------------------------------------------------------------------

void Kopf1(platform::Canvas& dc, char person) {
    // The grey ground starts at -400, above the origin, because the head of the page reaches up
    // there. It has to come first, since everything later is painted on top of it, including the
    // office's column, which shares its right edge at 19200.
    Hintergrund(dc, {725, -400, 19200, 27060});
    Namensfeld(dc, 8555,
               person == 'F' ? "Name und Vorname (Ehefrau)" : "Name und Vorname (Steuerpflichtige Person)");
    Draw_Text(dc, 1450, 2560, 'F', 15, "Sonstige Einkünfte");
    Erklaerungsart(dc);
    Formtitel(dc, "Anlage SO", 9750, 9);
    // The white area of the year ends at 19200 like the grey ground and closes at 1000. The
    // office's column starts at 820 and is painted much later by Amtsspalte1, so it lies over the
    // lowest part of this area.
    Jahr(dc, {16665, -400, 19200, 1000}, {16800, -500});
}

// The cells the entries go in: the text cells of both persons, then the person's own column.
void Eingabeflaechen1(platform::Canvas& dc, char person) {
    WeisseFlaechen(dc, {{1450, 9020, 4950, 9840}, {1450, 16400, 10750, 17220}, {1450, 19680, 10750, 20500}});
    if (person == 'F') {
        WeisseFlaechen(dc, {{10750, 9840, 16665, 13940},
                            {10750, 13940, 13650, 14760},
                            {10750, 14760, 16665, 15580},
                            {13650, 16400, 16550, 18860},
                            {13650, 19680, 16550, 22140},
                            {13650, 22960, 16550, 27060}});
    } else {
        // The same rows as in the other branch, moved to the taxpayer's columns. A change to the
        // rows must be made in both lists, otherwise the two persons' forms differ in more than
        // the column that is white.
        WeisseFlaechen(dc, {{4950, 9840, 10750, 13940},
                            {4950, 13940, 7850, 14760},
                            {4950, 14760, 10750, 15580},
                            {10750, 16400, 13650, 18860},
                            {10750, 19680, 13650, 22140},
                            {10750, 22960, 13650, 27060}});
    }
}

// The kinds of pension, lines 2 to 8, in all four columns: white in the person's own, grey in the
// other's; then the box of line 24.
void Rentenarten(platform::Canvas& dc, char person) {
    for (int y = 4920; y <= 9840; y += 820) {
        for (std::size_t c = 0; c < kRentenSpalten.size(); ++c) {
            // Style 0 gives the white box and style 2 the grey one. The other person's boxes are
            // still drawn, so the printed form keeps its full layout whichever person it is for.
            Draw_Kaestchen(dc, EigeneSpalte(person, static_cast<int>(c)) ? 0 : 2, kRentenSpalten[c], y);
        }
    }
    WeisseKaestchen(dc, {{1450, 22960}});
}

// Draws the rules of the pension table and the heavy borders of the amounts further down. In each
// entry the first value is the pen, 1 for the form's own rules and 4 in the office's areas, and
// the second is the weight. The white cells must already be there, because they would cover the
// rules that run along their edges.
void Raster1(platform::Canvas& dc) {
    Striche(dc, {{1, 1, 4950, 4100, 16660, 4100}});
    Waagerechte(dc, 1, 1, 1450, 4950, {4920, 5740, 6560, 7380, 8200, 9020});
    Waagerechte(dc, 1, 1, 1450, 16665, {9840, 10660, 11480, 12300, 13120, 13940, 14760});
    Striche(dc, {
                    {1, 2, 1450, 14760, 4950, 14760},
                    {1, 2, 4950, 3280, 4950, 15580},
                    {1, 1, 7850, 4100, 7850, 15580},
                    {1, 2, 10750, 3280, 10750, 15580},
                    {1, 1, 13650, 4100, 13650, 15580},
                    {1, 1, 3200, 9594, 3200, 9840}, // between the two texts of line 8
                });
    Waagerechte(dc, 1, 4, 4950, 16665, {12300, 15580});
    Waagerechte(dc, 1, 4, 10750, 16660, {16400, 18860});
    Waagerechte(dc, 1, 1, 10750, 16660, {19680});
    Waagerechte(dc, 1, 4, 10750, 16660, {21320, 22140, 22960, 26240});
    Striche(dc, {
                    {1, 4, 4950, 12300, 4950, 15580},
                    {1, 1, 10750, 15580, 10750, 16400},
                    {1, 4, 10750, 16400, 10750, 18860},
                    {1, 1, 10750, 19680, 10750, 21320},
                    {1, 4, 10750, 21320, 10750, 22140},
                    {1, 4, 10750, 22960, 10750, 26240},
                    {1, 1, 10750, 26240, 10750, 27060},
                });
}

void Leibrenten(platform::Canvas& dc) {
    Abschnitt(dc, {1450, 3280, 3650, 3690}, "Leibrenten");
    Texte(dc, {
                  {Art::Text, 1650, 3750, 'N', 8, "Einnahmen"},
                  {Art::Text, 1650, 4100, 'N', 8, "Altersrente"},
                  {Art::Text, 1650, 4450, 'N', 6, "(Arbeiterrenten- oder"},
                  {Art::Text, 1650, 4650, 'N', 6, "Angestellten-Versicherung)"},
                  {Art::Text, 1650, 4920, 'N', 8, "Berufs- oder Erwerbs-"},
                  {Art::Text, 1650, 5170, 'N', 8, "unfähigkeitsrenten "},
                  {Art::Weiter, 0, 0, 'N', 6, "(Arbeiter-"},
                  {Art::Text, 1650, 5470, 'N', 6, "renten- oder Angest.-Versichg.)"},
                  {Art::Text, 1650, 5840, 'N', 8, "Witwen-/"},
                  {Art::Text, 1650, 6160, 'N', 8, "Witwerrenten"},
                  {Art::Text, 1650, 6560, 'N', 8, "Sonstige Renten"},
                  {Art::Text, 1650, 6860, 'N', 6, "(z. B. Bergmannsrenten,"},
                  {Art::Text, 1650, 7110, 'N', 6, "Knappschaftsruhegeld)"},
                  {Art::Text, 1650, 7480, 'N', 8, "Renten aus Grund-"},
                  {Art::Text, 1650, 7800, 'N', 8, "stücksveräußerungen"},
                  {Art::Text, 1650, 8300, 'N', 8, "Renten aus Versiche-"},
                  {Art::Text, 1650, 8620, 'N', 8, "rungsverträgen"},
                  {Art::Text, 1650, 9020, 'N', 8, "Renten aus "},
                  {Art::Weiter, 0, 0, 'N', 6, "(bitte angeben)"},
                  {Art::Text, 1650, 10260, 'N', 8, "Die Rente läuft seit"},
                  {Art::Text, 1650, 10760, 'N', 8, "Die Rente erlischt"},
                  {Art::Text, 1650, 11080, 'N', 8, "mit dem Tod von"},
                  {Art::Text, 1650, 11580, 'N', 8, "Die Rente erlischt/wird"},
                  {Art::Text, 1650, 11900, 'N', 8, "umgewandelt spätest. am"},
                  {Art::Text, 1650, 12300, 'N', 8, "Rentenbetrag"},
                  {Art::Text, 1650, 12600, 'N', 5.5, "(ohne 2000 zugeflossene"},
                  {Art::Text, 1650, 12850, 'N', 5.5, "Nachzahlungen für mehrere Jahre)"},
                  {Art::Text, 1650, 13270, 'N', 6, "Falls bekannt:"},
                  {Art::Text, 1650, 13540, 'N', 8, "Ertragsanteil der Rente"},
                  {Art::Text, 1650, 14040, 'N', 8, "Werbungskosten"},
                  {Art::Text, 1650, 14410, 'N', 6, "(Summe je Person)"},
                  {Art::Text, 1650, 14760, 'N', 8, "Nachzahlungen"},
                  {Art::Text, 1650, 15010, 'N', 8, "für mehrere Jahre"},
                  {Art::Text, 1650, 15310, 'N', 6, "(in Zeile 12 nicht enthalten)"},
                  {Art::Zentriert, 7850, 3380, 'N', 8, "Steuerpflichtige Person"},
                  {Art::Zentriert, 7850, 3700, 'N', 8, "Ehemann"},
                  {Art::Zentriert, 13650, 3700, 'N', 8, "Ehefrau"},
                  {Art::Text, 5850, 4520, 'N', 8, "1. Rente"},
                  {Art::Text, 8750, 4520, 'N', 8, "2. Rente"},
                  {Art::Text, 8750, 5020, 'N', 6, "(Angaben zu"},
                  {Art::Text, 8750, 5270, 'N', 6, "weiteren Renten"},
                  {Art::Text, 8750, 5520, 'N', 6, "bitte auf beson-"},
                  {Art::Text, 8750, 5770, 'N', 6, "derem Blatt)"},
                  {Art::Text, 11650, 4520, 'N', 8, "1. Rente"},
                  {Art::Text, 14550, 4520, 'N', 8, "2. Rente"},
                  {Art::Text, 14550, 5020, 'N', 6, "(Angaben zu"},
                  {Art::Text, 14550, 5270, 'N', 6, "weiteren Renten"},
                  {Art::Text, 14550, 5520, 'N', 6, "bitte auf beson-"},
                  {Art::Text, 14550, 5770, 'N', 6, "derem Blatt)"},
              });
}

// The day-month-year combs of lines 9 and 11 in each pension column: a tick every 362.5 units,
// longer after the day and the month, and the three captions above.
void Datumskaemme(platform::Canvas& dc) {
    for (const int x0 : kRentenSpalten) {
        for (const int y : {10660, 12300}) {
            for (int k = 0; k < 8; ++k) {
                // Each position is worked out afresh from x0 and then cut to a whole unit, so the
                // half units never add up. In the first column tick 1 is 5312.5 and becomes 5312,
                // tick 2 is exactly 5675 and tick 4 exactly 6400.
                const int x = static_cast<int>(x0 + k * kKammTeilung);
                Draw_Linie(dc, 1, 1, x, y - (k == 2 || k == 4 ? 500 : 300), x, y);
            }
            // Each caption is centred over its group of digit cells. The day covers pitches 0 to 2
            // with its middle at 1, the month 2 to 4 with its middle at 3, the year 4 to 8 with
            // its middle at 6. The offset of 770 puts the captions 50 below the upper edge of a
            // row of 820.
            Draw_TextZentriert(dc, static_cast<int>(x0 + kKammTeilung), y - 770, 'N', 6, "Tag");
            Draw_TextZentriert(dc, static_cast<int>(x0 + 3 * kKammTeilung), y - 770, 'N', 6, "Monat");
            Draw_TextZentriert(dc, static_cast<int>(x0 + 6 * kKammTeilung), y - 770, 'N', 6, "Jahr");
        }
    }
}

void Einheiten(platform::Canvas& dc) {
    for (const int x : kRentenSpalten) {
        Draw_Text(dc, x + 2400, 12720, 'N', 8, "DM");
        Draw_Text(dc, x + 2400, 15180, 'N', 8, "DM");
        Draw_Text(dc, x + 2500, 13540, 'N', 8, "%");
    }
    for (const int x : {7350, 13150}) { // the costs of line 14, once per person
        Draw_Text(dc, x, 14360, 'N', 8, "DM");
    }
}

void Raster1Unten(platform::Canvas& dc) {
    Waagerechte(dc, 1, 1, 1450, 16665, {17220, 18040});
    Waagerechte(dc, 1, 2, 1450, 16665, {18860});
    Waagerechte(dc, 1, 1, 1450, 16665, {20500, 21320});
    Waagerechte(dc, 1, 2, 1450, 16665, {22140, 22960});
    Waagerechte(dc, 1, 1, 1450, 16665, {23780, 24600, 25420});
    Waagerechte(dc, 1, 2, 1450, 16665, {26240});
    Striche(dc, {
                    {1, 1, 13650, 15580, 13650, 18860},
                    {1, 1, 13650, 19680, 13650, 22140},
                    {1, 1, 13650, 22960, 13650, 27060},
                });
}

void WeitereEinkuenfte(platform::Canvas& dc) {
    Abschnitt(dc, {1450, 15580, 10750, 15990}, "Andere wiederkehrende Bezüge / Unterhaltsleistungen");
    Abschnitt(dc, {1450, 18860, 3650, 19270}, "Leistungen");
    Abschnitt(dc, {1450, 22960, 5350, 23370}, "Abgeordnetenbezüge");
    Abschnitt(dc, {1450, 26240, 3450, 26650}, "Sonstiges");
    Texte(dc, {
                  {Art::Zentriert, 12200, 15580, 'N', 7.5, "Steuerpflichtige Person"},
                  {Art::Zentriert, 12200, 15830, 'N', 7.5, "Ehemann"},
                  {Art::Zentriert, 12200, 16080, 'N', 6.5, "DM"},
                  {Art::Zentriert, 15100, 15830, 'N', 7.5, "Ehefrau"},
                  {Art::Zentriert, 15100, 16080, 'N', 6.5, "DM"},
                  {Art::Text, 1650, 16050, 'N', 8, "Einnahmen aus"},
                  {Art::Text, 1650, 17320, 'N', 8, "Unterhaltsleistungen,"},
                  {Art::Text, 1650, 17640, 'N', 8,
                   "soweit sie vom Geber als Sonderausgaben abgezogen werden können"},
                  {Art::Text, 1650, 18460, 'N', 8, "Werbungskosten zu den Zeilen 17 und 18"},
                  {Art::Text, 1650, 19330, 'N', 8, "Einnahmen aus"},
                  {Art::Text, 1650, 20920, 'N', 8, "Werbungskosten"},
                  {Art::Text, 10950, 20920, 'N', 9, "–"},
                  {Art::Text, 13850, 20920, 'N', 9, "–"},
                  {Art::Text, 1650, 21740, 'N', 8, "Einkünfte"},
                  {Art::Text, 2150, 22240, 'N', 8,
                   "Die nach Maßgabe des § 10 d Abs. 1 EStG in 1999 vorzunehmende Verrechnung nicht "
                   "ausgeglichener negativer"},
                  {Art::Text, 2150, 22560, 'N', 8, "Einkünfte 2000 aus Leistungen (Zeile 23) soll lt. "},
                  {Art::Weiter, 0, 0, 'F', 8, "Anlage VA "},
                  {Art::Weiter, 0, 0, 'N', 8, "begrenzt werden"},
                  {Art::Text, 1650, 23380, 'N', 8,
                   "Steuerpflichtige Einnahmen ohne Vergütungen für mehrere Jahre"},
                  {Art::Text, 1650, 24200, 'N', 8, "In Zeile 25 enthaltene Versorgungsbezüge"},
                  {Art::Text, 1650, 24700, 'N', 7.5,
                   "Vergütungen für mehrere Jahre (in Zeile 25 nicht enthalten) lt. Angaben auf"},
                  {Art::Text, 1650, 25020, 'N', 8, "besonderem Blatt "},
                  {Art::Weiter, 0, 0, 'F', 5,
                   "(zum Antrag auf ermäßigte Besteuerung vgl. Zeile 45 des Hauptvordrucks)"},
                  {Art::Text, 1650, 25840, 'N', 8, "In Zeile 27 enthaltene Versorgungsbezüge"},
                  {Art::Text, 3650, 26340, 'N', 8, "Anteile an Einkünften aus Gesellschaften /"},
                  {Art::Text, 3650, 26660, 'N', 8, "Gesellschaften / ähnlichen Modellen i. S. d. § 2 b EStG"},
              });
}

// Frames the form on three sides; the right side is formed by the edge of the office's area at
// 16665. It has to follow Zeilenspalte, whose grey column begins at the same x of 725 and would
// otherwise cover the left edge.
void Rahmen1(platform::Canvas& dc) {
    Striche(dc, {
                    {1, 2, 725, 3280, 16665, 3280},
                    {1, 2, 725, 3280, 725, 27060},
                    {1, 2, 725, 27060, 16665, 27060},
                });
}

// The office's code numbers of the column at the right edge, top to bottom.
constexpr std::array<int, 32> kAmtsKennzahlen{50, 52, 54, 56, 48, 51, 53, 55, 57, 49, 40, 41, 42, 44, 43, 45,
                                              58, 59, 46, 47, 60, 61, 64, 65, 70, 71, 72, 73, 74, 75, 66, 67};

// Draws the office's column at the right edge. Its rows are 670 high and so do not line up with
// the form's rows of 820; what ties them together is the code numbers, which Kennzahlen1 prints
// again in the entry cells.
void Amtsspalte1(platform::Canvas& dc) {
    Amtsflaeche(dc, {16665, 820, 19200, 27060});
    // Closes off two cells at the head of the column, from 820 to 1640, with the divider at 17610
    // halfway between 16660 and 18560. The numbers 99 and 55 are centred in them.
    Striche(dc, {
                    {4, 4, 16660, 1640, 18560, 1640},
                    {4, 4, 18560, 820, 18560, 1640},
                    {4, 1, 17610, 820, 17610, 1640},
                });
    Texte(dc, {
                  {Art::ZentriertGruen, 17160, 1020, 'F', 13, "99"},
                  {Art::ZentriertGruen, 18060, 1020, 'F', 13, "55"},
              });
    // Gives 37 rules from 2210 to 2210 + 670 * 36 = 26330. A further one would fall on 27000, just
    // 60 above the lower edge of the area, and is left out.
    for (int k = 0; k <= 36; ++k) {
        const int y = 2210 + 670 * k;
        Draw_Linie(dc, 4, 1, 16665, y, 19200, y);
    }
    // These short dividers split the rows without a printed code number: four at the top and two
    // at the bottom. Their feet follow the same pitch of 670, which is why 27000 appears here
    // although it has no rule.
    GruenStrichel(dc, 17300, 400, {2210, 2880, 3550, 4220, 26330, 27000});
    Texte(dc, {
                  {Art::Gruen, 18800, 5210, 'N', 8, "%"},
                  {Art::Gruen, 18800, 6550, 'N', 8, "%"},
                  {Art::Gruen, 18800, 8560, 'N', 8, "%"},
                  {Art::Gruen, 18800, 9900, 'N', 8, "%"},
                  {Art::Gruen, 17500, 10920, 'N', 5.5, "Renteneink. § 34"},
                  {Art::Gruen, 17500, 11590, 'N', 5.5, "Renteneink. § 34"},
              });
    // Entry 0 stands at 4220, the fourth rule of the loop above, and the last one, entry 31, at
    // 4220 + 670 * 31 = 24990. The position in the array alone decides the row, so inserting a
    // number shifts all those after it.
    for (std::size_t k = 0; k < kAmtsKennzahlen.size(); ++k) {
        Draw_ZahlGruen(dc, 16815, 4220 + 670 * static_cast<int>(k), 'F', 9, kAmtsKennzahlen[k]);
    }
}

// Prints the code numbers into the upper left corner of the entry cells, 150 right of the column
// edge and 50 below the row edge: code 50 at 5100, 12350 belongs to the cell at 4950, 12300. The
// numbers are those of kAmtsKennzahlen without 40 and 41, which have no cell on the form. A number
// changed in one place must be changed in the other.
void Kennzahlen1(platform::Canvas& dc) {
    Codes(dc, {
                  {5100, 12350, 50},  {8000, 12350, 54},  {5100, 13170, 52},  {8000, 13170, 56},
                  {5100, 13990, 48},  {5100, 14810, 42},  {8000, 14810, 44},  {10900, 12350, 51},
                  {10900, 13170, 53}, {10900, 13990, 49}, {10900, 14810, 43}, {10900, 16450, 58},
                  {10900, 17270, 46}, {10900, 18090, 60}, {10900, 21370, 64}, {10900, 23010, 70},
                  {10900, 23830, 72}, {10900, 24650, 74}, {10900, 25470, 66}, {13800, 12350, 55},
                  {13800, 13170, 57}, {13800, 14810, 45}, {13800, 16450, 59}, {13800, 17270, 47},
                  {13800, 18090, 61}, {13800, 21370, 65}, {13800, 23010, 71}, {13800, 23830, 73},
                  {13800, 24650, 75}, {13800, 25470, 67},
              });
}

// Page 2 ---------------------------------------------------------------------------------------

// The rows of the amount column in the four sections of page 2.
constexpr std::array<std::pair<int, int>, 4> kBetragsZeilen{
    {{4100, 9020}, {12300, 16400}, {19680, 22960}, {23780, 24600}}};

// Lays the ground of page 2. Its coordinates differ from page 1: the form starts at 0, 0 with the
// line-number column up to 725, and form line n runs from 820 * (n - 30) to 820 * (n - 29). The
// numbers go on at 30, where page 1 stopped at 29.
void Kopf2(platform::Canvas& dc) {
    Draw_TextZentriert(dc, 9250, -510, 'N', 8, "– 2 –");
    Hintergrund(dc, {0, 0, 18500, 25420});
    Striche(dc, {{1, 1, 725, 0, 725, 25420}});
    Zeilennummern(dc, {362, 3}, 30, 60, 239, 410);
    Abschnitt(dc, {725, 0, 6325, 410}, "Private Veräußerungsgeschäfte");
}

// The cells of both persons, then the person's amount column of the four sections.
void Eingabeflaechen2(platform::Canvas& dc, char person) {
    WeisseFlaechen(dc, {
                           {725, 820, 18500, 1640},
                           {7062, 1640, 9597, 2460},
                           {15935, 1640, 18500, 2460},
                           {5795, 2460, 10865, 3280},
                           {13400, 2460, 18500, 3280},
                           {725, 9840, 18500, 10660},
                           {7062, 10660, 9597, 11480},
                           {15935, 10660, 18500, 11480},
                           {725, 17220, 18500, 18040},
                           {7062, 18040, 9597, 18860},
                           {15935, 18040, 18500, 18860},
                           {725, 23780, 13400, 24600},
                       });
    // The wife's amounts stand between 15935 and 18500, the taxpayer's between 13400 and 15935. As
    // on page 1, any value other than 'F' selects the taxpayer's column.
    const int x1 = person == 'F' ? 15935 : 13400;
    const int x2 = person == 'F' ? 18500 : 15935;
    for (const auto& [y1, y2] : kBetragsZeilen) {
        WeisseFlaechen(dc, {{x1, y1, x2, y2}});
    }
    WeisseKaestchen(dc, {{3260, 3280}, {10865, 3280}, {725, 25420}});
}

void Raster2(platform::Canvas& dc) {
    // land
    Waagerechte(dc, 1, 1, 725, 18500, {1640, 2460, 3280});
    Striche(dc, {{1, 1, 6555, 2870, 8330, 2870}, {1, 1, 14160, 2870, 15935, 2870}}); // "vom" | "bis"
    Striche(dc, {{1, 1, 13400, 4100, 18500, 4100}});
    Waagerechte(dc, 1, 1, 725, 18500, {4920, 5740, 6560, 7380, 8200});
    Striche(dc, {
                    {1, 4, 13400, 7380, 18500, 7380},
                    {1, 2, 725, 9020, 13400, 9020},
                    {1, 4, 13400, 9020, 18500, 9020},
                });
    // other assets
    Waagerechte(dc, 1, 1, 725, 18500, {10660, 11480});
    Striche(dc, {{1, 1, 13400, 12300, 18500, 12300}});
    Waagerechte(dc, 1, 1, 725, 18500, {13120, 13940, 14760, 15580});
    Striche(dc, {
                    {1, 4, 13400, 14760, 18500, 14760},
                    {1, 2, 725, 16400, 13400, 16400},
                    {1, 4, 13400, 16400, 18500, 16400},
                });
    // futures and shares
    Waagerechte(dc, 1, 1, 725, 18500, {18040, 18860});
    Striche(dc, {{1, 1, 13400, 19680, 18500, 19680}});
    Waagerechte(dc, 1, 1, 725, 18500, {20500, 21320, 22140});
    Striche(dc, {
                    {1, 4, 13400, 21320, 18500, 21320},
                    {1, 2, 725, 22960, 13400, 22960},
                    {1, 4, 13400, 22960, 18500, 22960},
                    {1, 4, 13400, 23780, 18500, 23780},
                    {1, 2, 725, 24600, 13400, 24600},
                    {1, 4, 13400, 24600, 18500, 24600},
                });
    // verticals
    Striche(
        dc,
        {
            {1, 1, 7062, 1940, 7062, 2460},     {1, 1, 9597, 1640, 9597, 2460},
            {1, 1, 15935, 1940, 15935, 2460},   {1, 1, 3260, 2460, 3260, 3280},
            {1, 1, 8330, 2460, 8330, 3280},     {1, 1, 10865, 2460, 10865, 3280},
            {1, 1, 15935, 2460, 15935, 3280},   {1, 1, 9977, 3180, 9977, 3280}, // decimal ticks of the areas
            {1, 1, 17582, 3180, 17582, 3280},   {1, 1, 13400, 3280, 13400, 7380},
            {1, 1, 15935, 3280, 15935, 9020},   {1, 4, 13400, 7380, 13400, 9020},
            {1, 4, 18500, 7380, 18500, 9020},   {1, 1, 7062, 10960, 7062, 11480},
            {1, 1, 9597, 10660, 9597, 11480},   {1, 1, 15935, 10960, 15935, 16400},
            {1, 1, 13400, 11480, 13400, 14760}, {1, 4, 13400, 14760, 13400, 16400},
            {1, 4, 18500, 14760, 18500, 16400}, {1, 1, 7062, 18340, 7062, 18860},
            {1, 1, 9597, 18040, 9597, 18860},   {1, 1, 15935, 18340, 15935, 22960},
            {1, 1, 13400, 18860, 13400, 21320}, {1, 4, 13400, 21320, 13400, 22960},
            {1, 4, 18500, 21320, 18500, 22960}, {1, 4, 13400, 23780, 13400, 24600},
            {1, 1, 15935, 23780, 15935, 24600}, {1, 4, 18500, 23780, 18500, 24600},
        });
}

void Grundstuecke(platform::Canvas& dc) {
    Texte(
        dc,
        {
            {Art::Text, 925, 410, 'F', 10, "Grundstücke und grundstücksgleiche Rechte "},
            {Art::Weiter, 0, 0, 'F', 8, "(z. B. Erbbaurecht)"},
            {Art::Text, 925, 820, 'N', 6, "Bezeichnung des Grundstücks (Lage) / des Rechtes"},
            {Art::Text, 925, 1722, 'N', 8, "Zeitpunkt der Anschaffung "},
            {Art::Weiter, 0, 0, 'N', 6, "(z. B. Datum des Kaufver-"},
            {Art::Text, 925, 2050, 'N', 6, "trags, Zeitpunkt der Entnahme aus dem Betriebsvermögen)"},
            {Art::Text, 7262, 1640, 'N', 6, "Datum"},
            {Art::Text, 9797, 1722, 'N', 8, "Zeitpunkt der Veräußerung "},
            {Art::Weiter, 0, 0, 'N', 6, "(z. B. Datum des Kauf-"},
            {Art::Text, 9797, 2050, 'N', 6, "vertrags, auch nach vorheriger Einlage ins Betriebsvermögen)"},
            {Art::Text, 16135, 1640, 'N', 6, "Datum"},
            {Art::Text, 925, 2460, 'N', 8, "Nutzung des"},
            {Art::Text, 925, 2706, 'N', 8, "Grundstücks bis"},
            {Art::Text, 925, 2952, 'N', 8, "zur Veräußerung"},
            {Art::Text, 3860, 2706, 'N', 8, "zu eigenen"},
            {Art::Text, 3860, 2952, 'N', 8, "Wohnzwecken"},
            {Art::Text, 11065, 2460, 'N', 6.8, "zu anderen Zwecken,"},
            {Art::Text, 11465, 2788, 'N', 5, "z. B. als Arbeitszimmer,"},
            {Art::Text, 11465, 2952, 'N', 5, "zur Vermietung"},
            {Art::Text, 5895, 2542, 'N', 7.5, "vom"},
            {Art::Text, 5895, 2952, 'N', 7.5, "bis"},
            {Art::Text, 13500, 2542, 'N', 7.5, "vom"},
            {Art::Text, 13500, 2952, 'N', 7.5, "bis"},
            {Art::Quadratmeter, 10565, 2952, 'N', 6, ""},
            {Art::Quadratmeter, 18200, 2952, 'N', 6, ""},
            {Art::Zentriert, 14667, 3280, 'N', 8, "Stpfl. / Ehemann"},
            {Art::Zentriert, 14667, 3526, 'N', 8, "Gemeinschaft"},
            {Art::Zentriert, 14667, 3771, 'N', 8, "DM"},
            {Art::Zentriert, 17202, 3361, 'N', 8, "Ehefrau"},
            {Art::Zentriert, 17202, 3771, 'N', 8, "DM"},
            {Art::Text, 925, 4510, 'N', 8,
             "Veräußerungspreis oder an dessen Stelle tretender Wert (z. B. Teilwert, gemeiner Wert)"},
            {Art::Text, 925, 5002, 'N', 8,
             "Anschaffungs- / Herstellungskosten oder an deren Stelle tretender Wert"},
            {Art::Text, 925, 5330, 'N', 8,
             "(z. B. Teilwert, gemeiner Wert) ggf. zzgl. nachträglicher Anschaffungs- / Herstellungskosten"},
            {Art::Text, 925, 6150, 'N', 8,
             "Absetzungen für Abnutzung / Erhöhte Absetzungen / Sonderabschreibungen"},
            {Art::Text, 925, 6970, 'N', 8, "Werbungskosten im Zusammenhang mit dem Veräußerungsgeschäft"},
            {Art::Text, 925, 7790, 'N', 8, "Einkünfte"},
            {Art::Text, 925, 8282, 'N', 8, "Einkünfte aus weiteren Veräußerungen"},
            {Art::Text, 925, 8610, 'N', 8, "von Grundstücken und grundstücksgleichen Rechten "},
            {Art::Weiter, 0, 0, 'N', 6, "(Erläuterungen bitte auf einem besonderen Blatt)"},
            {Art::Text, 13500, 5330, 'N', 8, "–"},
            {Art::Text, 13500, 6150, 'N', 8, "+"},
            {Art::Text, 13500, 6970, 'N', 8, "–"},
            {Art::Text, 16035, 5330, 'N', 8, "–"},
            {Art::Text, 16035, 6150, 'N', 8, "+"},
            {Art::Text, 16035, 6970, 'N', 8, "–"},
        });
}

void AndereWirtschaftsgueter(platform::Canvas& dc) {
    Texte(dc,
          {
              {Art::Text, 925, 9430, 'F', 10, "Andere Wirtschaftsgüter "},
              {Art::Weiter, 0, 0, 'F', 8, "(insbesondere Wertpapiere)"},
              {Art::Text, 925, 9840, 'N', 6, "Art des Wirtschaftsguts"},
              {Art::Text, 925, 10742, 'N', 8, "Zeitpunkt der Anschaffung"},
              {Art::Text, 925, 11070, 'N', 8, "(z. B. Datum des Kaufvertrags)"},
              {Art::Text, 7262, 10660, 'N', 6, "Datum"},
              {Art::Text, 9797, 10742, 'N', 8, "Zeitpunkt der Veräußerung"},
              {Art::Text, 9797, 11070, 'N', 8, "(z. B. Datum des Kaufvertrags)"},
              {Art::Text, 16135, 10660, 'N', 6, "Datum"},
              {Art::Zentriert, 14667, 11480, 'N', 8, "Stpfl. / Ehemann"},
              {Art::Zentriert, 14667, 11726, 'N', 8, "Gemeinschaft"},
              {Art::Zentriert, 14667, 11972, 'N', 8, "DM"},
              {Art::Zentriert, 17202, 11562, 'N', 8, "Ehefrau"},
              {Art::Zentriert, 17202, 11972, 'N', 8, "DM"},
              {Art::Text, 925, 12710, 'N', 8,
               "Veräußerungspreis oder an dessen Stelle tretender Wert (z. B. gemeiner Wert)"},
              {Art::Text, 925, 13530, 'N', 8,
               "Anschaffungskosten oder an deren Stelle tretender Wert (z. B. Teilwert, gemeiner Wert)"},
              {Art::Text, 925, 14350, 'N', 8, "Werbungskosten im Zusammenhang mit dem Veräußerungsgeschäft"},
              {Art::Text, 925, 15170, 'N', 8, "Einkünfte"},
              {Art::Text, 925, 15662, 'N', 8,
               "Einkünfte aus weiteren Veräußerungen von anderen Wirtschaftsgütern"},
              {Art::Text, 925, 15990, 'N', 6, "(Erläuterungen bitte auf einem besonderen Blatt)"},
              {Art::Text, 13500, 13530, 'N', 8, "–"},
              {Art::Text, 13500, 14350, 'N', 8, "–"},
              {Art::Text, 16035, 13530, 'N', 8, "–"},
              {Art::Text, 16035, 14350, 'N', 8, "–"},
          });
}

void Termingeschaefte(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Text, 925, 16810, 'F', 10, "Termingeschäfte "},
                  {Art::Weiter, 0, 0, 'F', 8, "(z. B. Optionen, Optionsscheine, Futures)"},
                  {Art::Text, 925, 17220, 'N', 6, "Bezeichnung des Termingeschäfts"},
                  {Art::Text, 925, 18122, 'N', 8, "Zeitpunkt des Erwerbs des Rechts"},
                  {Art::Text, 925, 18450, 'N', 8, "(z. B. Kauf eines Optionsscheins)"},
                  {Art::Text, 7262, 18040, 'N', 6, "Datum"},
                  {Art::Text, 9797, 18450, 'N', 8, "Zeitpunkt der Beendigung des Rechts"},
                  {Art::Text, 16135, 18040, 'N', 6, "Datum"},
                  {Art::Zentriert, 14667, 18860, 'N', 8, "Stpfl. / Ehemann"},
                  {Art::Zentriert, 14667, 19106, 'N', 8, "Gemeinschaft"},
                  {Art::Zentriert, 14667, 19352, 'N', 8, "DM"},
                  {Art::Zentriert, 17202, 18942, 'N', 8, "Ehefrau"},
                  {Art::Zentriert, 17202, 19352, 'N', 8, "DM"},
                  {Art::Text, 925, 20090, 'N', 8,
                   "Differenzausgeich, Geldbetrag oder sonstiger Vorteil aus dem Termingeschäft"},
                  {Art::Text, 925, 20582, 'N', 8, "Werbungskosten im Zusammenhang"},
                  {Art::Text, 925, 20910, 'N', 8,
                   "mit dem Termingeschäft (z. B. Aufwendungen für den Erwerb des Rechts)"},
                  {Art::Text, 925, 21730, 'N', 8, "Einkünfte"},
                  {Art::Text, 925, 22550, 'N', 8, "Einkünfte aus weiteren Termingeschäften "},
                  {Art::Weiter, 0, 0, 'N', 6, "(Erläuterungen bitte auf einem besonderen Blatt)"},
                  {Art::Text, 13500, 20910, 'N', 8, "–"},
                  {Art::Text, 16035, 20910, 'N', 8, "–"},
                  {Art::Text, 925, 23370, 'F', 10, "Anteile an Einkünften"},
                  {Art::Text, 925, 23780, 'N', 6, "Gemeinschaft, Finanzamt, Steuernummer"},
                  {Art::Text, 1425, 24682, 'N', 8,
                   "Die nach Maßgabe des § 10 d Abs. 1 EStG in 1999 vorzunehmende Verrechnung nicht "
                   "ausgeglichener negativer Einkünfte 2000"},
                  {Art::Text, 1425, 25010, 'N', 8, "aus privaten Veräußerungsgeschäften soll lt. "},
                  {Art::Weiter, 0, 0, 'F', 8, "Anlage VA "},
                  {Art::Weiter, 0, 0, 'N', 8, "begrenzt werden."},
              });
}

// Draws the outer frame and goes once more over the edge of the line-number column at 725, now
// with weight 2. It comes after the white cells, since several of them start at 725 or end at
// 18500 and would cut into these rules.
void Rahmen2(platform::Canvas& dc) {
    Striche(dc, {
                    {1, 2, 0, 0, 18500, 0},
                    {1, 2, 0, 25420, 18500, 25420},
                    {1, 2, 0, 0, 0, 25420},
                    {1, 2, 725, 0, 725, 25420},
                    {1, 2, 18500, 0, 18500, 25420},
                });
}

// The tax office's strip below the form: seven cells of 2535, each with a divider at 633.
void Amtsstreifen2(platform::Canvas& dc) {
    Amtsflaeche(dc, {725, 25830, 18500, 26650});
    // Left edges run from 725 to 725 + 2535 * 6 = 15935. The last cell is closed by the frame of
    // the area at 18500 and is therefore 30 wider than the others. The inner divider starts 328
    // below the upper edge, which leaves a band across the top of each cell.
    for (int k = 0; k <= 6; ++k) {
        const int x = 725 + 2535 * k;
        Draw_Linie(dc, 4, 1, x, 25830, x, 26650);
        Draw_Linie(dc, 4, 1, x + 633, 26158, x + 633, 26650);
    }
    // These numbers do not go into the strip but into the heavily bordered cells of the form
    // above, again 150 right of and 50 below the corner: 13550, 7430 lies in the cell at 13400,
    // 7380. Even numbers stand in the taxpayer's column, odd ones in the wife's.
    Codes(dc, {
                  {13550, 7430, 10},
                  {16085, 7430, 11},
                  {13550, 8250, 12},
                  {16085, 8250, 13},
                  {13550, 14810, 14},
                  {16085, 14810, 15},
                  {13550, 15630, 16},
                  {16085, 15630, 17},
                  {13550, 21370, 18},
                  {16085, 21370, 19},
                  {13550, 22190, 20},
                  {16085, 22190, 21},
                  {13550, 23830, 22},
                  {16085, 23830, 23},
              });
}

} // namespace

// Paints page 1 from back to front: ground and white cells, boxes, rules and texts, then the
// line-number column, the frame and the office's column. The person matters only to the first
// three steps; the rest is the same for both. Moving a step that fills an area behind one that
// draws rules or text in the same place would hide them.
void Draw_SO_Seite1(platform::Canvas& dc, char person) {
    Kopf1(dc, person);
    Eingabeflaechen1(dc, person);
    Rentenarten(dc, person);
    Raster1(dc);
    Leibrenten(dc);
    Datumskaemme(dc);
    Einheiten(dc);
    Raster1Unten(dc);
    WeitereEinkuenfte(dc);
    Zeilenspalte(dc, {725, 3280, 1450, 27060}, {1087, 3330}, 1, 29, 966, 3690);
    Rahmen1(dc);
    Fusszeile(dc, "Anlage SO ", "- für sonstige Einkünfte -", 5825);
    Amtsspalte1(dc);
    Kennzahlen1(dc);
}

// Paints page 2 in the same back-to-front order. Here the person affects just the white amount
// cells of Eingabeflaechen2. Amtsstreifen2 comes last because it also prints code numbers into
// those cells, which have to be white by then.
void Draw_SO_Seite2(platform::Canvas& dc, char person) {
    Kopf2(dc);
    Eingabeflaechen2(dc, person);
    Raster2(dc);
    Grundstuecke(dc);
    AndereWirtschaftsgueter(dc);
    Termingeschaefte(dc);
    Rahmen2(dc);
    Amtsstreifen2(dc);
}

} // namespace quastor
