// Page 3 of the Mantelbogen: special expenses, donations and the loss deduction.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_1a.h"

namespace quastor {

namespace {

using namespace zeichnung;

constexpr int Zeile(int r) {
    return 820 * r;
}

// Paints the ground in three passes: paper and plain cells, then the cells of the fields, then the
// framed ones. Unlike page 2, the form begins at x = 725 here, and its entry columns follow at
// steps of 2535 from 1450: 3985, 6520, 9055, 11590, 14125 and 16660.
void Hintergrund(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 0, -700, 19200, 27700}, // the paper
                     {2, 1, 2, 725, 0, 16765, 27060},
                     {0, 0, 0, 3985, 9020, 16665, 10660},
                     {0, 0, 0, 14125, 10660, 16665, 11480},
                     {0, 0, 0, 1450, 13940, 14130, 14760},
                     {0, 0, 0, 9055, 15580, 16665, 16400},
                     {0, 0, 0, 1450, 16400, 16660, 17220},
                     {0, 0, 0, 9055, 17220, 16665, 18040},
                     {0, 0, 0, 9055, 18040, 14130, 18860},
                     {0, 0, 0, 9055, 19680, 14130, 23780},
                 });
    // Takes the share of the field table between end entries 1 and 2, directly behind that of page
    // 2. The framed cells come after this call so that their frames lie on top of the field cells.
    // They reach to 16765, a little beyond the start of the right-hand column at 16660, which is
    // painted last.
    FeldZellen(dc, kMantelFeldTabelle, kMantelFeldSeitenenden[1], kMantelFeldSeitenenden[2]);
    // Amount and result cells with heavy frames.
    Flaechen(dc, {
                     {0, 1, 4, 11590, Zeile(2), 16765, Zeile(4)},
                     {0, 1, 4, 11590, Zeile(15), 16765, Zeile(16)},
                     {0, 1, 4, 14125, Zeile(5), 16765, Zeile(10)},
                     {0, 1, 4, 14125, Zeile(17), 16765, Zeile(19)},
                     {0, 1, 4, 14125, Zeile(20), 16765, Zeile(22)},
                     {0, 1, 4, 14125, Zeile(23), 16765, Zeile(24)},
                     {0, 1, 4, 14125, Zeile(25), 16765, Zeile(29)},
                     {0, 0, 0, 11590, 25420, 16665, 26240},
                 });
}

// Adds the row lines, the column lines and the small signs that show how a result comes about from
// the amounts to its left. It needs the ground to be finished, and Beschriftung later adds the
// matching signs and captions.
void Raster(platform::Canvas& dc) {
    for (int r = 1; r < 33; ++r) {
        // The whole chain of comparisons is evaluated before the question mark, so rows 11, 17, 22
        // and 29 get 2 and the others 1. Rows 22 and 29 open the donations and the loss deduction;
        // the lower edge of row 32 is drawn separately at the end.
        Draw_Linie(dc, 1, r == 11 || r == 17 || r == 22 || r == 29 ? 2 : 1, 1450, Zeile(r), 16765, Zeile(r));
    }
    // Column lines are cut into pieces so that they do not run through rows with long wording. The
    // one at 9055 starts at 14213, which is 13940 + 273, and so leaves the upper third of row 17
    // free for the minus sign that Beschriftung sets at 9155.
    Striche(dc, {
                    {1, 1, 11590, 0, 11590, Zeile(4)},
                    {1, 1, 14125, 0, 14125, Zeile(4)},
                    {1, 1, 11590, 1240, 16765, 1240},
                    {1, 1, 9055, Zeile(6), 9055, Zeile(10)},
                    {1, 1, 14125, Zeile(15), 14125, Zeile(16)},
                    {1, 1, 3985, Zeile(17), 3985, Zeile(18)},
                    {1, 1, 9055, 14213, 9055, Zeile(18)},
                    // donations: no column lines through the text of line 85
                    {1, 1, 9055, Zeile(22), 9055, Zeile(23)},
                    {1, 1, 11590, Zeile(22), 11590, Zeile(23)},
                    {1, 1, 9055, Zeile(24), 9055, Zeile(29)},
                    {1, 1, 11590, Zeile(24), 11590, Zeile(29)},
                    {1, 1, 14125, Zeile(22), 14125, Zeile(29)},
                    {1, 1, 14125, 25420, 14125, 26240},
                });
    // The "abziehbar" frame: lines 73 and 74 across both amount columns, line 75 the result only,
    // so that the long text of line 75 stays outside it.
    Striche(dc, {
                    {1, 4, 11590, 9020, 16660, 9020},
                    {1, 4, 11590, 9020, 11590, 10660},
                    {1, 4, 11590, 10660, 14125, 10660},
                    {1, 4, 14125, 10660, 14125, 11480},
                    {1, 4, 14125, 11480, 16660, 11480},
                    {1, 4, 16660, 9020, 16660, 11480},
                    {1, 1, 14125, 9020, 14125, 10660},
                });
    // Marks on the lower edge of row 11, about 507 apart, inside the cell for the percentage. The
    // "%" from Beschriftung stands at 15990, just right of the last mark, so the two must be moved
    // together.
    for (int x : {14885, 15393, 15899}) {
        Strichel(dc, x, Zeile(12), 200);
    }
    for (int r = 6; r <= 9; ++r) { // paid - refunded = result
        // The line begins 273 below the row's upper edge, a third of 820, to make room for the
        // sign set in the next statement. For row 6 it runs from 5193 to 5740.
        Draw_Linie(dc, 1, 1, 11590, Zeile(r) + 273, 11590, Zeile(r + 1));
        Draw_Text(dc, 11690, Zeile(r) + 60, 'N', 9, "_");
        // The triangle stands 300 left of 14125, where the result cell begins, and so leads from
        // the amounts to the result.
        Draw_Dreieck(dc, 13825, Zeile(r) + 500, 1, 200, 1);
    }
    Draw_Dreieck(dc, 13825, Zeile(17) + 500, 1, 200, 1);
    for (int r = 25; r <= 28; ++r) {
        Draw_Dreieck(dc, 13825, Zeile(r) + 500, 1, 200, 1);
    }
    // Closes the form at 33 * 820, from the left edge at 725 across the right-hand column to
    // 19200.
    Draw_Linie(dc, 1, 2, 725, 27060, 19200, 27060);
}

// Sets the wording over the finished grid. Texts quote printed line numbers such as 64, 68, 84 and
// 85, which hold only while numbering starts at 62 and no row is inserted. Centred captions use
// the middle of their column: 12858 lies halfway between 11590 and 14125.
void Beschriftung(platform::Canvas& dc) {
    Balken(dc, 1450, 0, 4550, 400, "Sonderausgaben");
    Balken(dc, 1450, 23780, 3950, 24180, "Verlustabzug");
    Texte(dc, {
                  {Art::Text, 1550, 450, 'F', 8, "Arbeitnehmeranteil am Gesamtsozialversicherungsbeitrag"},
                  {Art::Weiter, 0, 0, 'N', 8, " und / oder"},
                  {Art::Text, 1550, 880, 'N', 8,
                   "befreiende Lebensversicherung sowie andere gleichgestellte Aufwendungen"},
                  {Art::Text, 1550, 1680, 'N', 8, "(ohne steuerfreie Zuschüsse des Arbeitgebers)"},
                  {Art::Text, 1550, 2000, 'N', 6, "- in der Regel auf der Lohnsteuerkarte bescheinigt -"},
                  {Art::Zentriert, 12858, 900, 'N', 8, "DM"},
                  {Art::Zentriert, 15392, 900, 'N', 8, "DM"},
                  {Art::Zentriert, 12858, 350, 'N', 6, "Stpfl. / Ehemann"},
                  {Art::Zentriert, 15392, 350, 'N', 6, "Ehefrau"},
                  {Art::Text, 1550, 2490, 'F', 6.5,
                   "Nur bei steuerpflichtigen Personen, die nach dem 31. 12. 1957 geboren sind:"},
                  {Art::Text, 1550, 2800, 'F', 7, "Zusätzliche freiwillige Pflegeversicherung"},
                  {Art::Weiter, 0, 0, 'N', 7, " (nicht in Zeilen 64 und 68 enthalten)"},
              });
    // This line is put together by hand because it needs a fixed gap that the Weiter rows do not
    // use. The returned x is the end of the text so far, and "versicherung" must start exactly
    // there, since it completes the word begun with "Höher".
    const int xNach =
        Draw_TextFettNormal(dc, 1550, 3500, 8, 8, "Freiwillige", " Angestellten-, Arbeiterrenten-, Höher");
    const int xVers = Draw_Text(dc, xNach, 3500, 'F', 8, "versicherung");
    // Leaves 1850 free behind the word and sets the note 60 lower, because it is printed in size 6
    // beside size 8.
    Draw_Text(dc, xVers + 1850, 3560, 'N', 6, "(abzüglich steuerfreier Arbeitgeberzuschuss)");
    // Row order matters here as on page 2, since a Weiter row continues the one before it. The
    // four plus signs use Zeile so that they follow the rows of the triangles in Raster; the other
    // heights are plain numbers and have to be adjusted by hand.
    Texte(dc,
          {
              {Art::Text, 1550, 4150, 'N', 8, "sowie Beiträge von"},
              {Art::Weiter, 0, 0, 'F', 8, " Nichtarbeitnehmern"},
              {Art::Weiter, 0, 0, 'N', 8, " (zur gesetzlichen Altersversorgung)"},
              {Art::Zentriert, 15800, 3800, 'N', 6, "Stpfl./Ehegatten"},
              {Art::Text, 1550, 4950, 'F', 8, "Kranken- und Pflegeversicherung"},
              {Art::Text, 1550, 5260, 'N', 6, "(abzüglich steuerfreie Zuschüsse, z. B. des Arbeitgebers;"},
              {Art::Text, 1550, 5470, 'N', 6, "ohne Beträge in den Zeilen 64 und 65)"},
              {Art::Text, 9155, 4660, 'N', 6, "2000 gezahlte Beiträge"},
              {Art::Text, 11690, 4660, 'N', 6, "2000 erstattete Beiträge"},
              {Art::Text, 1550, 5770, 'F', 8, "Unfallversicherung"},
              {Art::Text, 1550, 6590, 'F', 8, "Lebensversicherung"},
              {Art::Weiter, 0, 0, 'N', 8, " - nicht in der Anlage VL enthalten -"},
              {Art::Text, 1550, 6910, 'N', 6,
               "(einschl. Sterbekasse u. Zusatzversorgung; ohne Beträge in Zeile 64)"},
              {Art::Text, 1550, 7410, 'F', 8, "Haftpflichtversicherung"},
              {Art::Text, 1550, 7730, 'N', 6, "(ohne Kasko-, Hausrat- und Rechtsschutzversicherung)"},
              {Art::Text, 1550, 9050, 'F', 8, "Renten"},
              {Art::Text, 4085, 9040, 'N', 6, "Rechtsgrund, Datum des Vertrags"},
              {Art::Text, 11690, 8720, 'N', 6, "tatsächlich gezahlt"},
              {Art::Zentriert, 15392, 8720, 'N', 6, "abziehbar"},
              {Art::Text, 15990, 9500, 'N', 8, "%"},
              {Art::Text, 1550, 9870, 'F', 8, "Dauernde Lasten"},
              {Art::Text, 4085, 9860, 'N', 6, "Rechtsgrund, Datum des Vertrags"},
              {Art::Text, 1550, 10900, 'F', 8, "Unterhaltsleistungen"},
              {Art::Weiter, 0, 0, 'N', 8, " an den geschiedenen / dauernd getrennt lebenden Ehegatten lt."},
              {Art::Weiter, 0, 0, 'F', 8, " Anlage U"},
              {Art::Text, 1550, 12330, 'F', 8, "Kirchensteuer"},
              {Art::Text, 11690, 11990, 'N', 6, "2000 gezahlt"},
              {Art::Text, 14225, 11990, 'N', 6, "2000 erstattet"},
              {Art::Text, 1550, 13150, 'N', 7.5, "Rentenversicherungspflichtig"},
              {Art::Weiter, 0, 0, 'F', 7.5, " Beschäftigte in der Hauswirtschaft"},
              {Art::Weiter, 0, 0, 'N', 7.5, " (grundsätzlich ohne sog. 630-DM-Arbeitsverhältnisse)"},
              {Art::Zentriert, 2717, 13600, 'N', 6, "vom – bis"},
              {Art::Text, 4085, 13600, 'N', 6, "Höhe der Aufwendungen"},
              {Art::Text, 8700, 13600, 'N', 6, "DM"},
              {Art::Text, 9155, 13600, 'N', 6, "Steuerfreie Einnahmen"},
              {Art::Text, 13500, 13600, 'N', 6, "DM"},
              {Art::Text, 9155, 13990, 'N', 9, "-"},
              {Art::Text, 1550, 14790, 'F', 8, "Steuerberatungskosten"},
              {Art::Text, 1550, 15610, 'N', 8, "Aufwendungen für die eigene"},
              {Art::Weiter, 0, 0, 'F', 8, " Berufsausbildung"},
              {Art::Text, 1550, 15950, 'N', 8, "oder die Weiterbildung in einem nicht ausgeübten Beruf"},
              {Art::Text, 9155, 15600, 'N', 6, "Art der Aus-/Weiterbildung"},
              {Art::Text, 1550, 16420, 'N', 6, "Art und Höhe der Aufwendungen"},
              {Art::Text, 1550, 17250, 'F', 8, "Schulgeld"},
              {Art::Weiter, 0, 0, 'N', 8, " an Ersatz- oder Ergän-"},
              {Art::Text, 1550, 17590, 'N', 8, "zungsschulen für das Kind lt. Zeile"},
              {Art::Text, 7380, 17250, 'N', 8, "der Anlage"},
              {Art::Text, 7380, 17590, 'N', 8, "Kinder"},
              {Art::Text, 9155, 17240, 'N', 6, "Bezeichnung der Schule"},
              {Art::Zentriert, 10322, 18060, 'N', 5, "lt. beigef. Bestätigungen"},
              {Art::Zentriert, 12858, 18060, 'N', 5, "lt. Nachweis Betriebsfinanzamt"},
              {Art::Text, 1550, 18070, 'F', 8, "Spenden in den Vermögensstock einer Stiftung"},
              {Art::Text, 1550, 18420, 'N', 7.5, "innerhalb des ersten Jahres nach Gründung dieser Stiftung"},
              {Art::Text, 1550, 19150, 'N', 8,
               "Von den Spenden in Zeile 84 sollen in 2000 berücksichtigt werden"},
              {Art::Text, 11690, Zeile(25) + 300, 'N', 8, "+"},
              {Art::Text, 11690, Zeile(26) + 300, 'N', 8, "+"},
              {Art::Text, 11690, Zeile(27) + 300, 'N', 8, "+"},
              {Art::Text, 11690, Zeile(28) + 300, 'N', 8, "+"},
              {Art::Text, 1550, 19710, 'F', 8, "Spenden an Stiftungen"},
              {Art::Weiter, 0, 0, 'N', 6, " (ohne Beträge in den Zeilen 84 und 85)"},
              {Art::Text, 1550, 20520, 'F', 8, "Spenden"},
              {Art::Weiter, 0, 0, 'N', 8, " und Beiträge"},
              {Art::Weiter, 0, 0, 'N', 6, " (ohne Beträge in den Zeilen 84 und 85)"},
              {Art::Text, 1550, 20850, 'N', 8, "für wissenschaftliche, mildtätige und kulturelle Zwecke"},
              {Art::Zentriert, 10322, 20520, 'N', 5, "lt. beigef. Bestätigungen"},
              {Art::Zentriert, 12858, 20520, 'N', 5, "lt. Nachweis Betriebsfinanzamt"},
              {Art::Text, 1550, 21670, 'N', 8, "für kirchliche, religiöse und gemeinnützige Zwecke"},
              {Art::Text, 1550, 22170, 'F', 8, "Mitgliedsbeiträge und Spenden"},
              {Art::Text, 1550, 22490, 'N', 8, "an politische Parteien (§§ 34 g, 10 b EStG)"},
              {Art::Text, 1550, 23310, 'N', 8, "an unabhängige Wählervereinigungen (§ 34 g EStG)"},
              {Art::Text, 1550, 24250, 'N', 8, "Es wurde ein verbleibender"},
              {Art::Text, 1550, 24700, 'N', 8,
               "Verlustvortrag nach § 10d EStG zum 31.12.1999 festgestellt für"},
              {Art::Text, 12200, 24860, 'N', 8, "Stpfl. /"},
              {Art::Text, 12200, 25120, 'N', 8, "Ehemann"},
              {Art::Text, 14735, 25000, 'N', 8, "Ehefrau"},
              {Art::Text, 1550, 25450, 'F', 8, "Antrag auf Beschränkung des Verlustrücktrags nach 1999 "},
              {Art::Weiter, 0, 0, 'N', 5.7, "- Von den nicht ausge-"},
              {Art::Text, 1550, 25800, 'N', 5.7,
               "glichenen negativen Einkünften 2000 soll folgender Gesamtbetrag nach 1999 zurückgetragen "
               "werden"},
              {Art::Text, 2058, 26290, 'N', 8,
               "Der Rücktrag nicht ausgeglichener negativer Einkünfte 2000 soll lt."},
              {Art::Weiter, 0, 0, 'F', 8, " Anlage VA"},
              {Art::Weiter, 0, 0, 'N', 8, " für bestimmte Einkunftsarten"},
              {Art::Text, 2058, 26620, 'N', 8, "begrenzt werden."},
          });
}

// The same strip as on page 2, moved right by 725: the caption goes from 362 to 1087 and the
// numbers from 241 to 966.
void Zeilenspalte(platform::Canvas& dc) {
    Flaechen(dc, {{2, 1, 1, 725, 0, 1450, 27060}});
    Draw_TextZentriert(dc, 1087, 100, 'N', 6, "Zeile");
    // Numbers 62 to 94 again make 33 rows, matching the loop in Raster and the height of 27060.
    Zeilennummern(dc, 62, 94, 0, 420, 966, 966);
}

// Paints the right-hand column over the full height of the page. It covers the ends of lines and
// frames that run to 16765, so it must come after Hintergrund and Raster.
void Amtsspalte(platform::Canvas& dc) {
    Flaechen(dc, {{3, 4, 4, 16660, 0, 19200, 27060}, {3, 4, 4, 16660, 0, 18660, 820}});
    Striche(dc, {{4, 4, 17660, 0, 17660, 820}});
    // The space from 820 to 3280, three ordinary rows, is divided here into four of 615: 820 + 615
    // = 1435, then 2050 and 2665. That gives codes 30, 31, 82 and 87 a row each, though their
    // entry cells stand in pairs beside each other.
    for (int y : {1435, 2050, 2665}) {
        Draw_Linie(dc, 4, 1, 16660, y, 19200, y);
    }
    // From 3280 on the column is back in step with the rows of the form. The last line is at
    // 24600; below it the space stays undivided for code 70 and for the caption with code 21.
    for (int y = 3280; y <= 24600; y += 820) {
        Draw_Linie(dc, 4, 1, 16660, y, 19200, y);
        Strichel(dc, 17360, y, 200, 1, 4);
        Strichel(dc, 17860, y, 200, 1, 4);
    }
    // The two numbers at the top are centred in the halves of the split box: 17160 is the middle
    // of 16660 to 17660, and 18160 that of 17660 to 18660.
    Texte(dc, {
                  {Art::ZentriertGruen, 17160, 150, 'F', 13, "99"},
                  {Art::ZentriertGruen, 18160, 150, 'F', 13, "52"},
                  {Art::Gruen, 18600, 9400, 'N', 8, "%"},
                  {Art::ZentriertGruen, 17930, 25440, 'N', 6, "Summe der Umsätze,"},
                  {Art::ZentriertGruen, 17930, 25640, 'N', 6, "Löhne und Gehälter"},
              });
    // The rows for x = 16810 and 16860 belong to the right-hand column, those for 14275 and 11740
    // to the entry cells, 150 right of the cell's edge. A code may stand at different heights in
    // the two: 18 is at 22190 in the column but at 20550 in its entry cell. Codes 21, 23, 24, 25
    // and 26 appear in the column alone.
    Codes(dc,
          {{16810, 832, 30},   {16810, 1447, 31},  {16810, 2062, 82},  {16810, 2677, 87},  {16810, 25870, 21},
           {16860, 4150, 41},  {16860, 4970, 40},  {16860, 5790, 42},  {16860, 6610, 44},  {16860, 7430, 43},
           {16860, 8250, 11},  {16860, 9070, 12},  {16860, 9890, 10},  {16860, 10710, 39}, {16860, 12350, 13},
           {16860, 13170, 14}, {16860, 13990, 22}, {16860, 14810, 16}, {16860, 16450, 17}, {16860, 17270, 71},
           {16860, 18090, 27}, {16860, 18910, 23}, {16860, 19730, 24}, {16860, 20550, 25}, {16860, 21370, 26},
           {16860, 22190, 18}, {16860, 23010, 19}, {16860, 23830, 20}, {16860, 24650, 70}, {14275, 1690, 31},
           {14275, 2510, 87},  {14275, 4150, 41},  {14275, 4970, 40},  {14275, 5790, 42},  {14275, 6610, 44},
           {14275, 7430, 43},  {14275, 9070, 12},  {14275, 9890, 10},  {14275, 10710, 39}, {14275, 12350, 14},
           {14275, 13990, 22}, {14275, 14810, 16}, {14275, 16450, 17}, {14275, 17270, 71}, {14275, 18910, 27},
           {14275, 20550, 18}, {14275, 21370, 19}, {14275, 22190, 20}, {14275, 23010, 70}, {11740, 1690, 30},
           {11740, 2510, 82},  {11740, 9070, 11},  {11740, 12350, 13}});
}

} // namespace

// Follows the same sequence as page 2: ground, lines, boxes, wording, then the two side columns.
// Each step draws over the previous ones, so the ground has to stay first and the right-hand
// column behind the grid it overlaps.
void ZeichneMantelSeite3(platform::Canvas& dc, char /*person*/) {
    Hintergrund(dc);
    Draw_TextZentriert(dc, 9950, -500, 'N', 8, "– 3 –");
    Raster(dc);
    // Starts at the box entry where page 2 stops, so the two pages share the table without gap or
    // overlap as long as the end entries are kept up to date.
    Kaestchen(dc, kMantelBoxTabelle, kMantelBoxSeitenenden[1], kMantelBoxSeitenenden[2]);
    Draw_TTMM(dc, 103, 0.0f, 17.0f, 1);
    Beschriftung(dc);
    Zeilenspalte(dc);
    Amtsspalte(dc);
}

} // namespace quastor
