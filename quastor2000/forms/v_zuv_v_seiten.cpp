// The two pages of the Anlage V. Each page is drawn in layers: the base areas, the check-box
// squares, the printed crosses (and arrow heads), the rules, the areas laid over them, the rules
// that must stay visible on those, the texts, the line numbers and the office codes.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_v.h"

#include <span>

namespace quastor {

namespace {

using namespace zeichnung;

// A position on the page in the same units as the rules and areas, so a square can be matched with
// a rule by comparing numbers. For a check box it is the bottom-left corner: the square at (9055,
// 820) gets a cross that spans x 9055 to 9555 and y 320 to 820.
struct Punkt {
    int x;
    // Grows down the page. For the squares it equals the lower edge of their form line, a multiple
    // of 820.
    int y;
};

// One filled-in call of Draw_Dreieck. The members stand in the order of its arguments, and since
// they are plain ints, two values swapped in a table row would still compile and just draw
// something else.
struct Pfeil {
    int x;
    int y;
    // Both arrows of page 2 use code 1.
    int richtung;
    int groesse;
    // A colour code passed on unchanged; the arrows use 1, the same code as the rules around them.
    int farbe;
};

// Draws the empty squares of a page. It takes a span, so tables of different length can be passed
// without a count, and an empty one draws nothing. A printed cross is not part of it: the page
// function adds the two strokes afterwards, so that they lie on top of the square.
void Quadrate(platform::Canvas& dc, std::span<const Punkt> liste) {
    for (const Punkt& p : liste) {
        // The second argument is the same for the squares of both pages; position is the one thing
        // that varies from square to square.
        Draw_Kaestchen(dc, 0, p.x, p.y);
    }
}

// Draws the arrow heads of a page in table order. It is kept apart from the squares because an
// arrow also carries direction, size and colour, which the squares do not vary.
void Pfeile(platform::Canvas& dc, std::span<const Pfeil> liste) {
    for (const Pfeil& p : liste) {
        // The values go through unchecked, so a wrong code in the table reaches the drawing
        // routine as it stands.
        Draw_Dreieck(dc, p.x, p.y, p.richtung, p.groesse, p.farbe);
    }
}

// The three kinds of declaration beside the title; the first is printed crossed.
constexpr Punkt kSeite1Quadrate[] = {
    {9055, 820},
    {9055, 1640},
    {9055, 2460},
};

// Column 2 of line 44 is printed crossed; every other square carries a box.
constexpr Punkt kSeite2Quadrate[] = {
    {725, 4920},    {1992, 4920},   {5795, 4920},   {5795, 5740},   {5795, 6560},   {5795, 7380},
    {5795, 8200},   {5795, 9020},   {5795, 9840},   {7062, 4920},   {7062, 9020},   {7062, 9840},
    {10865, 4100},  {10865, 4920},  {10865, 5740},  {10865, 6560},  {10865, 7380},  {10865, 8200},
    {10865, 9020},  {10865, 9840},  {10865, 10660}, {10865, 11480}, {10865, 12300}, {10865, 14760},
    {10865, 15580}, {10865, 16400}, {10865, 17220}, {10865, 18040}, {10865, 18860}, {10865, 19680},
    {10865, 20500}, {10865, 21320}, {10865, 22140}, {13400, 26240}, {15935, 26240}, {13400, 27060},
};

// They belong to the two lines for expenses of earlier years. Each lies 470 below the top of its
// line, 14760 + 470 = 15230 and 15580 + 470 = 16050, and just left of the rule at x 8330. If those
// lines move, the arrows have to move by the same amount.
constexpr Pfeil kSeite2Pfeile[] = {
    {8180, 15230, 1, 200, 1},
    {8180, 16050, 1, 200, 1},
};

} // namespace

void Draw_V_Seite1(platform::Canvas& dc, char /*person*/) {
    // fill, frame, width code, x1, y1, x2, y2
    Flaechen(dc, {
                     {2, 0, 0, 725, -273, 19200, 26240},
                     {0, 1, 1, 1450, 0, 8450, 2460},
                     {0, 0, 0, 16660, -273, 19200, 1220},
                     {0, 0, 0, 1450, 4100, 16660, 4920},
                     {0, 0, 0, 15392, 4920, 16660, 5740},
                     {0, 0, 0, 3985, 5740, 16660, 8200},
                     {0, 0, 0, 14125, 8200, 16660, 9020},
                     {0, 0, 0, 16660, 5740, 19200, 15580},
                     {1, 1, 0, 1450, 3690, 8450, 4100},
                     {0, 0, 0, 7787, 12300, 10322, 13120},
                     {0, 0, 0, 14125, 12300, 16660, 13120},
                     {0, 1, 4, 11590, 16400, 16660, 18040},
                     {0, 0, 0, 1450, 18860, 11590, 23780},
                     {0, 1, 4, 11590, 18860, 16660, 26240},
                 });
    // Comes after the areas, which would otherwise paint over the squares, and before the cross in
    // the first one. That cross is two diagonals over the 500 wide square at (9055, 820): from
    // (9055, 820) to (9555, 320) and from (9055, 320) to (9555, 820). Moving the square means
    // moving both strokes and the title text beside it.
    Quadrate(dc, kSeite1Quadrate);
    // colour, width code, x1, y1, x2, y2
    Striche(dc, {
                    {1, 3, 9055, 820, 9555, 320},
                    {1, 3, 9055, 320, 9555, 820},
                });
    Striche(dc, {
                    // horizontal from x 1450 to 8450
                    {1, 1, 1450, 1640, 8450, 1640},
                    // horizontal from x 1450 to 16660
                    {1, 2, 1450, 4920, 16660, 4920},
                    {1, 2, 1450, 5740, 16660, 5740},
                    // horizontal from x 3985 to 19200
                    {1, 1, 3985, 6560, 19200, 6560},
                    // horizontal from x 1450 to 19200
                    {1, 1, 1450, 7380, 19200, 7380},
                    {1, 1, 1450, 8200, 19200, 8200},
                    {1, 1, 1450, 10660, 19200, 10660},
                    {1, 1, 1450, 11480, 19200, 11480},
                    {1, 1, 1450, 12300, 19200, 12300},
                    {1, 1, 1450, 13120, 19200, 13120},
                    {1, 1, 1450, 13940, 19200, 13940},
                    // horizontal from x 1450 to 19200
                    {1, 2, 1450, 9020, 19200, 9020},
                    {1, 2, 1450, 14760, 19200, 14760},
                    {1, 2, 1450, 15580, 19200, 15580},
                    // horizontal from x 1950 to 19200
                    {1, 1, 1950, 9840, 19200, 9840},
                    // horizontal from x 16660 to 19200
                    {1, 2, 16660, 12300, 19200, 12300},
                    // horizontal from x 1450 to 16660
                    {1, 1, 1450, 17220, 16660, 17220},
                    {1, 1, 1450, 19680, 16660, 19680},
                    {1, 1, 1450, 20500, 16660, 20500},
                    {1, 1, 1450, 21320, 16660, 21320},
                    {1, 1, 1450, 22140, 16660, 22140},
                    {1, 1, 1450, 22960, 16660, 22960},
                    {1, 1, 1450, 23780, 16660, 23780},
                    {1, 1, 1450, 24600, 16660, 24600},
                    // horizontal from x 1450 to 14125
                    {1, 2, 1450, 18040, 14125, 18040},
                    // horizontal from x 1450 to 11590
                    {1, 2, 1450, 23780, 11590, 23780},
                    // horizontal from x 17360 to 18500
                    {1, 4, 17360, 7133, 18500, 7133},
                    // vertical from y 3690 to 4920
                    {1, 2, 11590, 3690, 11590, 4920},
                    {1, 2, 14125, 3690, 14125, 4920},
                    // vertical from y 5740 to 8200
                    {1, 2, 3985, 5740, 3985, 8200},
                    {1, 2, 6520, 5740, 6520, 8200},
                    {1, 2, 9055, 5740, 9055, 8200},
                    {1, 2, 11590, 5740, 11590, 8200},
                    {1, 2, 14125, 5740, 14125, 8200},
                    // vertical from y 6880 to 7380
                    {1, 1, 5252, 6880, 5252, 7380},
                    {1, 1, 7787, 6880, 7787, 7380},
                    {1, 1, 10322, 6880, 10322, 7380},
                    {1, 1, 12857, 6880, 12857, 7380},
                    {1, 1, 15392, 6880, 15392, 7380},
                    // vertical from y 8200 to 9020
                    {1, 1, 14125, 8200, 14125, 9020},
                    // vertical from y 8520 to 9020
                    {1, 1, 15392, 8520, 15392, 9020},
                    // vertical from y 12300 to 13120
                    {1, 1, 7787, 12300, 7787, 13120},
                    // vertical from y 12620 to 13120
                    {1, 1, 10322, 12620, 10322, 13120},
                    // vertical from y 15580 to 16400
                    {1, 2, 11590, 15580, 11590, 16400},
                    // vertical from y 15580 to 18040
                    {1, 1, 14125, 15580, 14125, 18040},
                    // vertical from y 18860 to 26240
                    {1, 1, 14125, 18860, 14125, 26240},
                    // vertical from y 3690 to 15580
                    {1, 2, 16660, 3690, 16660, 15580},
                    // vertical from y 3690 to 26240
                    {1, 2, 19200, 3690, 19200, 26240},
                });
    // the bars of the sections, the line-number column and the office's code column
    Flaechen(dc, {
                     {1, 1, 0, 1450, 18040, 5250, 18450},
                     {1, 1, 0, 1450, 23780, 4650, 24190},
                     {2, 1, 1, 725, 3690, 1450, 26240},
                     {3, 4, 4, 16660, 15580, 19200, 26240},
                 });
    // the frame, the code column's cells
    Striche(dc, {
                    // horizontal from x 725 to 19200
                    {1, 2, 725, 3690, 19200, 3690},
                    {1, 2, 725, 26240, 19200, 26240},
                    // horizontal from x 16660 to 18660
                    {4, 4, 16660, 16400, 18660, 16400},
                    // horizontal from x 16660 to 19200
                    {4, 1, 16660, 17015, 19200, 17015},
                    {4, 1, 16660, 17630, 19200, 17630},
                    {4, 1, 16660, 18245, 19200, 18245},
                    {4, 1, 16660, 18860, 19200, 18860},
                    {4, 1, 16660, 19475, 19200, 19475},
                    {4, 1, 16660, 20090, 19200, 20090},
                    {4, 1, 16660, 20705, 19200, 20705},
                    {4, 1, 16660, 21320, 19200, 21320},
                    {4, 1, 16660, 21935, 19200, 21935},
                    {4, 1, 16660, 22550, 19200, 22550},
                    {4, 1, 16660, 23165, 19200, 23165},
                    {4, 1, 16660, 23780, 19200, 23780},
                    {4, 1, 16660, 24395, 19200, 24395},
                    {4, 1, 16660, 25010, 19200, 25010},
                    {4, 1, 16660, 25625, 19200, 25625},
                    {4, 1, 16660, 26240, 19200, 26240},
                    // vertical from y 3690 to 26240
                    {1, 2, 725, 3690, 725, 26240},
                    // vertical from y 15580 to 16400
                    {4, 4, 18660, 15580, 18660, 16400},
                    // vertical from y 15580 to 16400
                    {4, 1, 17660, 15580, 17660, 16400},
                    // vertical from y 24095 to 24395
                    {4, 1, 17400, 24095, 17400, 24395},
                    // vertical from y 24710 to 25010
                    {4, 1, 17400, 24710, 17400, 25010},
                    // vertical from y 25325 to 25625
                    {4, 1, 17400, 25325, 17400, 25625},
                    // vertical from y 25940 to 26240
                    {4, 1, 17400, 25940, 17400, 26240},
                });
    Texte(dc,
          {
              {Art::Text, 1650, 0, 'N', 8, "Name(n)"},
              {Art::Text, 1650, 1640, 'N', 8, "Steuernummer"},
              {Art::Text, 1450, 2560, 'F', 15, "Einkünfte aus Vermietung und Verpachtung"},
              {Art::Text, 1450, 3180, 'N', 8, "(Bei ausländischen Einkünften: Anlage AUS beachten.)"},
              {Art::Text, 9055, -300, 'F', 16, "Anlage V"},
              {Art::Text, 9750, 420, 'F', 10, "zur Einkommensteuererklärung"},
              {Art::Text, 9750, 1240, 'F', 10, "zur Körperschaftsteuererklärung"},
              {Art::Text, 9750, 2060, 'F', 10, "zur Feststellungserklärung"},
              {Art::Text, 16700, -400, 'F', 30, "2000"},
              {Art::Weiss, 1650, 3690, 'F', 9.5, "Einkünfte aus dem bebauten Grundstück"},
              {Art::Zentriert, 12857, 3690, 'N', 8, "Angeschafft am"},
              {Art::Zentriert, 15392, 3690, 'N', 8, "Fertiggestellt am"},
              {Art::Text, 1650, 5340, 'N', 8,
               "Eigengenutzter oder unentgeltlich an Dritte überlassener Wohnraum"},
              {Art::Quadratmeter, 16260, 5340, 'N', 8, ""},
              {Art::Text, 1650, 4100, 'N', 8, "Lage des Grundstücks / der Eigentumswohnung "},
              {Art::Weiter, 0, 0, 'N', 6, "(Ort, Straße, Hausnummer)"},
              {Art::Text, 1650, 5840, 'F', 8, "Mieteinnahmen"},
              {Art::Text, 1650, 6160, 'F', 8, "für Wohnungen"},
              {Art::Text, 1650, 6460, 'N', 8, "(ohne Umlagen)"},
              {Art::Text, 4085, 5740, 'N', 8, "Erdgeschoss"},
              {Art::Text, 6620, 5740, 'N', 8, "1. Obergeschoss"},
              {Art::Text, 9155, 5740, 'N', 8, "2. Obergeschoss"},
              {Art::Text, 11690, 5740, 'N', 8, "3. Obergeschoss"},
              {Art::Text, 14225, 5740, 'N', 8, "weitere Geschosse"},
              {Art::Text, 6070, 6160, 'N', 8, "DM"},
              {Art::Text, 6070, 7800, 'N', 8, "DM"},
              {Art::Quadratmeter, 6120, 6980, 'N', 8, ""},
              {Art::Text, 4085, 6610, 'N', 6, "Anzahl"},
              {Art::Text, 5353, 6610, 'N', 5.5, "Wohnfläche"},
              {Art::Text, 8605, 6160, 'N', 8, "DM"},
              {Art::Text, 8605, 7800, 'N', 8, "DM"},
              {Art::Quadratmeter, 8655, 6980, 'N', 8, ""},
              {Art::Text, 6620, 6610, 'N', 6, "Anzahl"},
              {Art::Text, 7888, 6610, 'N', 5.5, "Wohnfläche"},
              {Art::Text, 11140, 6160, 'N', 8, "DM"},
              {Art::Text, 11140, 7800, 'N', 8, "DM"},
              {Art::Quadratmeter, 11190, 6980, 'N', 8, ""},
              {Art::Text, 9155, 6610, 'N', 6, "Anzahl"},
              {Art::Text, 10423, 6610, 'N', 5.5, "Wohnfläche"},
              {Art::Text, 13675, 6160, 'N', 8, "DM"},
              {Art::Text, 13675, 7800, 'N', 8, "DM"},
              {Art::Quadratmeter, 13725, 6980, 'N', 8, ""},
              {Art::Text, 11690, 6610, 'N', 6, "Anzahl"},
              {Art::Text, 12958, 6610, 'N', 5.5, "Wohnfläche"},
              {Art::Text, 16210, 6160, 'N', 8, "DM"},
              {Art::Text, 16210, 7800, 'N', 8, "DM"},
              {Art::Quadratmeter, 16260, 6980, 'N', 8, ""},
              {Art::Text, 14225, 6610, 'N', 6, "Anzahl"},
              {Art::Text, 15493, 6610, 'N', 5.5, "Wohnfläche"},
              {Art::Text, 1650, 7480, 'F', 7.5, "für andere Räume"},
              {Art::Text, 1650, 7800, 'N', 8, "(ohne Umlagen)"},
              {Art::Text, 1650, 8620, 'N', 8,
               "Einnahmen für an Angehörige vermietete Wohnungen (ohne Umlagen)"},
              {Art::Text, 14225, 8250, 'N', 6, "Anzahl"},
              {Art::Text, 15492, 8250, 'N', 5.5, "Wohnfläche"},
              {Art::Quadratmeter, 16260, 8620, 'N', 8, ""},
              {Art::Text, 1650, 9020, 'F', 7.8, "Umlagen, verrechnet mit Erstattungen "},
              {Art::Weiter, 0, 0, 'N', 7.8,
               "(z.B. Wassergeld, Flur- und Kellerbeleuchtung, Müllabfuhr, Zentralheizung usw.)"},
              {Art::Text, 1950, 9440, 'N', 8, "auf die Zeilen 3 und 5 entfallen"},
              {Art::Text, 1950, 10260, 'N', 8, "auf die Zeilen 6 entfallen"},
              {Art::Text, 1650, 11080, 'N', 7.5,
               "Vereinnahmte Mieten für frühere Jahre / auf das Kalenderjahr entfallende Mietvorauszahlungen "
               "aus Baukostenzuschüssen"},
              {Art::Text, 1650, 11580, 'N', 8,
               "Einnahmen aus Vermietung von Garagen, Werbeflächen, Grund und Boden für Kioske usw."},
              {Art::Text, 1650, 11900, 'N', 8, "sowie erstattete Umsatzsteuer"},
              {Art::Text, 1650, 12300, 'N', 6, "Öffentliche Zuschüsse nach § 88 d II. WoBauG oder zu"},
              {Art::Text, 1650, 12550, 'N', 6, "Erhaltungsaufwendungen, Aufwendungszuschüsse, Gut-"},
              {Art::Text, 1650, 12800, 'N', 6, "habenzinsen aus Bausparverträgen und sonstige Einnahmen"},
              {Art::Text, 7887, 12300, 'N', 8, "Gesamtbetrag"},
              {Art::Text, 9872, 12720, 'N', 8, "DM"},
              {Art::Text, 10422, 12550, 'N', 6.5, "davon entfallen"},
              {Art::Text, 10422, 12800, 'N', 6.5, "auf Wohnungen It. Zeile 2"},
              {Art::Text, 14225, 12720, 'N', 8, "–"},
              {Art::Text, 15960, 12720, 'N', 8, "DM ="},
              {Art::Text, 1650, 13540, 'F', 8, "Summe der Einnahmen"},
              {Art::Text, 1650, 14360, 'F', 8, "Summe der Werbungskosten"},
              {Art::Weiter, 0, 0, 'N', 8, " (Übertrag aus Zeile 57)"},
              {Art::Text, 1650, 15180, 'F', 8, "Überschuss "},
              {Art::Weiter, 0, 0, 'N', 8,
               "(zu übertragen nach Zeile 16 oder nach Zeile 17 der zusammenfassenden Anlage V)"},
              {Art::Weiss, 1650, 18040, 'F', 9.5, "Anteile an Einkünften"},
              {Art::Weiss, 1650, 23780, 'F', 9.5, "Andere Einkünfte"},
              {Art::Text, 6520, 16000, 'N', 5.5, "In diese Spalten bitte nur volle DM-Beträge eintragen."},
              {Art::Text, 1650, 16820, 'F', 8, "Zurechnung des Betrags aus Zeile 14"},
              {Art::Text, 1650, 17640, 'N', 8, "Summe der Beträge aus Zeile 14 aller weiteren Anlagen V"},
              {Art::Zentriert, 12857, 15580, 'N', 7, "Stpfl./Ehemann"},
              {Art::Zentriert, 12857, 15830, 'N', 7, "Gesellschaft"},
              {Art::Zentriert, 12857, 16080, 'N', 8, "DM"},
              {Art::Zentriert, 15392, 15580, 'N', 7, "Ehefrau"},
              {Art::Zentriert, 15392, 16080, 'N', 8, "DM"},
              {Art::Text, 5450, 18140, 'F', 8, "aus"},
              {Art::Text, 1650, 18560, 'N', 6, "(Gemeinschaft, Finanzamt, Steuer-Nr.)"},
              {Art::Text, 1650, 18910, 'N', 6, "Bauherrengemeinschaften / Erwerbergemeinschaften"},
              {Art::Text, 1650, 19730, 'N', 6, "geschlossenen Immobilienfonds"},
              {Art::Text, 1650, 20550, 'N', 6, "Grundstücksgemeinschaften"},
              {Art::Text, 1650, 23010, 'N', 6,
               "Gesellschaften / Gemeinschaften / ähnlichen Modellen i. S. d. § 2 b EStG"},
              {Art::Text, 1650, 24200, 'F', 7.5, "Einkünfte aus Untervermietung von gemieteten Räumen "},
              {Art::Weiter, 0, 0, 'N', 5.5, "(Berechnung auf bes. Blatt)"},
              {Art::Text, 1650, 24900, 'F', 8,
               "Einkünfte aus Vermietung und Verpachtung unbebauter Grundstücke,"},
              {Art::Text, 1650, 25200, 'N', 8, "von anderem "},
              {Art::Weiter, 0, 0, 'F', 8, "unbeweglichem Vermögen,"},
              {Art::Text, 1650, 25500, 'N', 8, "von "},
              {Art::Weiter, 0, 0, 'F', 8, "Sachinbegriffen "},
              {Art::Weiter, 0, 0, 'N', 8, " sowie aus"},
              {Art::Weiter, 0, 0, 'F', 8, " Überlassung von Rechten"},
              {Art::Text, 1650, 25800, 'N', 8, "(Erläuterung auf besonderem Blatt)"},
              {Art::Zentriert, 1087, 3780, 'N', 6, "Zeile"},
              {Art::Zentriert, 17927, 3950, 'N', 6, "Bitte nur volle"},
              {Art::Zentriert, 17927, 4200, 'N', 6, "DM-Beträge eintragen."},
              {Art::Zentriert, 17927, 4520, 'N', 8, "DM"},
              {Art::Text, 16760, 14360, 'N', 10, "–"},
              {Art::Text, 16760, 15180, 'N', 10, "="},
              {Art::Text, 725, 27160, 'F', 10, "Anlage V "},
              {Art::Weiter, 0, 0, 'N', 8, "für Einkünfte aus Vermietung und Verpachtung - "},
              {Art::Text, 8325, 27260, 'N', 6, "Aug. 2000"},
              {Art::Rechts, 19195, 27160, 'N', 6, Verlagszeile().c_str()},
              {Art::ZentriertGruen, 17160, 15780, 'F', 14, "99"},
              {Art::ZentriertGruen, 18160, 15780, 'F', 14, "25"},
          });
    Zeilennummern(dc, 1, 27, 5, 410, 966, 966);
    Codes(dc, {
                  {11740, 16500, 20}, {14275, 16500, 21}, {11740, 17320, 50}, {14275, 17320, 51},
                  {11740, 18960, 76}, {14275, 18960, 77}, {11740, 19780, 74}, {14275, 19780, 75},
                  {11740, 20600, 56}, {14275, 20600, 57}, {11740, 21420, 58}, {14275, 21420, 59},
                  {11740, 22240, 24}, {14275, 22240, 25}, {11740, 23880, 66}, {14275, 23880, 67},
                  {11740, 25520, 52}, {14275, 25520, 53}, {16810, 16482, 20}, {16810, 17097, 21},
                  {16810, 17712, 50}, {16810, 18327, 51}, {16810, 18942, 76}, {16810, 19557, 77},
                  {16810, 20172, 74}, {16810, 20787, 75}, {16810, 21402, 56}, {16810, 22017, 57},
                  {16810, 22632, 58}, {16810, 23247, 59},
              });
}

void Draw_V_Seite2(platform::Canvas& dc, char /*person*/) {
    Flaechen(dc, {
                     {2, 0, 0, 0, 0, 18500, 27060},
                     {0, 0, 0, 725, 3280, 8330, 4100},
                     {0, 0, 0, 3260, 4400, 4527, 4920},
                     {0, 0, 0, 725, 9840, 8330, 11480},
                     {0, 0, 0, 3260, 13940, 8330, 16400},
                     {0, 0, 0, 725, 16400, 8330, 22140},
                     {0, 0, 0, 8330, 3280, 10865, 13120},
                     {0, 0, 0, 8330, 13940, 10865, 22140},
                     {0, 0, 0, 12132, 3280, 18500, 11480},
                     {0, 0, 0, 13400, 11480, 18500, 12300},
                     {0, 0, 0, 12132, 12300, 18500, 13120},
                     {0, 0, 0, 12132, 13940, 18500, 22140},
                     {0, 0, 0, 15935, 22140, 18500, 22960},
                     {0, 1, 2, 13400, 24600, 18500, 25420},
                     {1, 1, 0, 725, 0, 3825, 410},
                 });
    Quadrate(dc, kSeite2Quadrate);
    Striche(dc, {
                    {1, 3, 10865, 12300, 11365, 11800},
                    {1, 3, 10865, 11800, 11365, 12300},
                });
    // Drawn once the areas are down, since the arrows lie inside the one from (3260, 13940) to
    // (8330, 16400) and would vanish beneath it.
    Pfeile(dc, kSeite2Pfeile);
    Striche(dc, {
                    // horizontal from x 8330 to 15935
                    {1, 2, 8330, 1066, 15935, 1066},
                    // horizontal from x 8330 to 18500
                    {1, 1, 8330, 2980, 18500, 2980},
                    // horizontal from x 725 to 18500
                    {1, 1, 725, 3280, 18500, 3280},
                    {1, 1, 725, 4100, 18500, 4100},
                    {1, 1, 725, 4920, 18500, 4920},
                    {1, 1, 725, 9020, 18500, 9020},
                    {1, 1, 725, 9840, 18500, 9840},
                    {1, 1, 725, 10660, 18500, 10660},
                    {1, 1, 725, 11480, 18500, 11480},
                    {1, 1, 725, 13120, 18500, 13120},
                    {1, 1, 725, 14760, 18500, 14760},
                    {1, 1, 725, 16400, 18500, 16400},
                    {1, 1, 725, 17220, 18500, 17220},
                    {1, 1, 725, 18040, 18500, 18040},
                    {1, 1, 725, 18860, 18500, 18860},
                    {1, 1, 725, 19680, 18500, 19680},
                    {1, 1, 725, 20500, 18500, 20500},
                    {1, 1, 725, 21320, 18500, 21320},
                    {1, 1, 725, 22140, 18500, 22140},
                    {1, 1, 725, 25420, 18500, 25420},
                    {1, 1, 725, 26240, 18500, 26240},
                    // horizontal from x 1225 to 18500
                    {1, 1, 1225, 5740, 18500, 5740},
                    {1, 1, 1225, 6560, 18500, 6560},
                    {1, 1, 1225, 7380, 18500, 7380},
                    {1, 1, 1225, 8200, 18500, 8200},
                    {1, 1, 1225, 12300, 18500, 12300},
                    // horizontal from x 5795 to 18500
                    {1, 1, 5795, 13940, 18500, 13940},
                    // horizontal from x 3260 to 18500
                    {1, 1, 3260, 15580, 18500, 15580},
                    // horizontal from x 725 to 18500
                    {1, 2, 725, 22960, 18500, 22960},
                    {1, 2, 725, 23780, 18500, 23780},
                    // vertical from y 4820 to 4920
                    {1, 1, 3767, 4820, 3767, 4920},
                    {1, 1, 12766, 4820, 12766, 4920},
                    // vertical from y 4000 to 4100
                    {1, 1, 12766, 4000, 12766, 4100},
                    // vertical from y 5640 to 5740
                    {1, 1, 12766, 5640, 12766, 5740},
                    // vertical from y 6460 to 6560
                    {1, 1, 12766, 6460, 12766, 6560},
                    // vertical from y 7280 to 7380
                    {1, 1, 12766, 7280, 12766, 7380},
                    // vertical from y 8100 to 8200
                    {1, 1, 12766, 8100, 12766, 8200},
                    // vertical from y 8920 to 9020
                    {1, 1, 12766, 8920, 12766, 9020},
                    // vertical from y 9740 to 9840
                    {1, 1, 12766, 9740, 12766, 9840},
                    // vertical from y 10560 to 10660
                    {1, 1, 12766, 10560, 12766, 10660},
                    // vertical from y 11380 to 11480
                    {1, 1, 12766, 11380, 12766, 11480},
                    // vertical from y 13020 to 13120
                    {1, 1, 12766, 13020, 12766, 13120},
                    // vertical from y 14660 to 14760
                    {1, 1, 12766, 14660, 12766, 14760},
                    // vertical from y 15480 to 15580
                    {1, 1, 12766, 15480, 12766, 15580},
                    // vertical from y 16300 to 16400
                    {1, 1, 12766, 16300, 12766, 16400},
                    // vertical from y 17120 to 17220
                    {1, 1, 12766, 17120, 12766, 17220},
                    // vertical from y 17940 to 18040
                    {1, 1, 12766, 17940, 12766, 18040},
                    // vertical from y 18760 to 18860
                    {1, 1, 12766, 18760, 12766, 18860},
                    // vertical from y 19580 to 19680
                    {1, 1, 12766, 19580, 12766, 19680},
                    // vertical from y 20400 to 20500
                    {1, 1, 12766, 20400, 12766, 20500},
                    // vertical from y 21220 to 21320
                    {1, 1, 12766, 21220, 12766, 21320},
                    // vertical from y 22040 to 22140
                    {1, 1, 12766, 22040, 12766, 22140},
                    // vertical from y 4400 to 4920
                    {1, 1, 3260, 4400, 3260, 4920},
                    // vertical from y 14760 to 16400
                    {1, 1, 3260, 14760, 3260, 16400},
                    // vertical from y 13940 to 15060
                    {1, 1, 5795, 13940, 5795, 15060},
                    // vertical from y 15580 to 15880
                    {1, 1, 5795, 15580, 5795, 15880},
                    // vertical from y 0 to 22140
                    {1, 2, 8330, 0, 8330, 22140},
                    // vertical from y 1066 to 22140
                    {1, 1, 10865, 1066, 10865, 22140},
                    // vertical from y 2050 to 22140
                    {1, 1, 12132, 2050, 12132, 22140},
                    {1, 1, 13400, 2050, 13400, 22140},
                    // vertical from y 0 to 22960
                    {1, 2, 15935, 0, 15935, 22960},
                    // vertical from y 24600 to 25420
                    {1, 1, 15935, 24600, 15935, 25420},
                    // vertical from y 0 to 27060
                    {1, 2, 18500, 0, 18500, 27060},
                });
    // Laid over the rules: the bar behind the white heading "Zusätzliche Angaben" covers the start
    // of the rule at y 23780, and the second area becomes the line-number column. The bar of the
    // first heading is already among the base areas. Both bars are 410 high, half a form line.
    Flaechen(dc, {
                     {1, 1, 0, 725, 23780, 4525, 24190},
                     {2, 1, 1, 0, 0, 725, 27060},
                 });
    // The outer edges at the top, bottom and left coincide with edges of the line-number column,
    // so they are drawn after it to stay whole. The right edge at x 18500 came with the earlier
    // rules and is not repeated, because neither of the two late areas reaches it.
    Striche(dc, {
                    // horizontal from x 0 to 18500
                    {1, 2, 0, 0, 18500, 0},
                    {1, 2, 0, 27060, 18500, 27060},
                    // vertical from y 0 to 27060
                    {1, 2, 0, 0, 0, 27060},
                });
    // Centred headings take the middle of what they span: 9597 for column 1 (8330 to 10865), 13400
    // for columns 2 to 4 (10865 to 15935) and 12132 for columns 1 to 4. If a column rule moves,
    // these values must be worked out again. The small digits 1 to 5 at y 3030 name the columns
    // that the heading "ggf. Spalte 1 abzüglich Spalte 4" refers to: with 1000 in column 1 and 200
    // in column 4, column 5 takes 800. As on page 1, an Art::Weiter entry must directly follow the
    // text it continues.
    Texte(dc,
          {
              {Art::Zentriert, 9250, -500, 'N', 8, "- 2 -"},
              {Art::Weiss, 925, 0, 'F', 9.5, "Werbungskosten"},
              {Art::Text, 925, 420, 'N', 8, "aus dem bebauten Grundstück in Zeile 1"},
              {Art::Zentriert, 12132, 100, 'N', 7, "Nur ausfüllen, wenn die Aufwendungen"},
              {Art::Zentriert, 12132, 400, 'N', 7, "für das Gebäude nur teilweise Werbungskosten sind"},
              {Art::Zentriert, 12132, 700, 'N', 7, "(siehe Anleitung zu Zeilen 30 bis 56)."},
              {Art::Zentriert, 9597, 1240, 'N', 8, "Gesamtbetrag"},
              {Art::Zentriert, 9597, 1640, 'N', 8, "DM"},
              {Art::Zentriert, 9597, 3030, 'N', 6, "1"},
              {Art::Zentriert, 13400, 1140, 'N', 6.5, "Ausgaben,"},
              {Art::Zentriert, 13400, 1390, 'N', 6.5, "die nicht mit Vermietungseinkünften"},
              {Art::Zentriert, 13400, 1640, 'N', 6.5, "zusammenhängen"},
              {Art::Zentriert, 11498, 2160, 'N', 6, "ermittelt"},
              {Art::Zentriert, 11498, 2410, 'N', 6, "durch direkte"},
              {Art::Zentriert, 11498, 2660, 'N', 6, "Zuordnung"},
              {Art::Zentriert, 11498, 3030, 'N', 6, "2"},
              {Art::Zentriert, 12766, 2160, 'N', 6, "ermittelt"},
              {Art::Zentriert, 12766, 2410, 'N', 6, "verhältnis-"},
              {Art::Zentriert, 12766, 2660, 'N', 6, "mäßig"},
              {Art::Zentriert, 12766, 3030, 'N', 6, "3"},
              {Art::Zentriert, 14667, 2160, 'N', 6.5, "nicht abziehbarer"},
              {Art::Zentriert, 14667, 2410, 'N', 6.5, "Betrag"},
              {Art::Zentriert, 14667, 2660, 'N', 6.5, "DM"},
              {Art::Zentriert, 14667, 3030, 'N', 6, "4"},
              {Art::Zentriert, 17202, 100, 'N', 8, "Werbungskosten"},
              {Art::Zentriert, 17202, 1240, 'N', 6, "(ggf. Spalte 1"},
              {Art::Zentriert, 17202, 1540, 'N', 6, "abzüglich Spalte 4)"},
              {Art::Zentriert, 17202, 2060, 'N', 6, "Bitte nur volle"},
              {Art::Zentriert, 17202, 2360, 'N', 6, "DM-Beträge eintragen."},
              {Art::Zentriert, 17202, 2660, 'N', 8, "DM"},
              {Art::Zentriert, 17202, 3030, 'N', 6, "5"},
              {Art::Text, 925, 3280, 'N', 8, "Schuldzinsen (ohne Tilgungsbeträge)"},
              {Art::Zentriert, 12766, 3280, 'N', 8, "%"},
              {Art::Text, 925, 4100, 'N', 7, "Absetzung für Abnutzung nach den §§ 7, 7b Abs. 1 S. 2 EStG"},
              {Art::Text, 1333, 4620, 'N', 5, "linear"},
              {Art::Text, 2542, 4620, 'N', 5, "degressiv"},
              {Art::Text, 4327, 4520, 'N', 6.5, "%"},
              {Art::Text, 6395, 4370, 'N', 6.5, "wie"},
              {Art::Text, 6395, 4620, 'N', 6.5, "1999"},
              {Art::Text, 6395, 5190, 'N', 6.5, "wie"},
              {Art::Text, 6395, 5440, 'N', 6.5, "1999"},
              {Art::Text, 6395, 6010, 'N', 6.5, "wie"},
              {Art::Text, 6395, 6260, 'N', 6.5, "1999"},
              {Art::Text, 6395, 6830, 'N', 6.5, "wie"},
              {Art::Text, 6395, 7080, 'N', 6.5, "1999"},
              {Art::Text, 6395, 7650, 'N', 6.5, "wie"},
              {Art::Text, 6395, 7900, 'N', 6.5, "1999"},
              {Art::Text, 6395, 8470, 'N', 6.5, "wie"},
              {Art::Text, 6395, 8720, 'N', 6.5, "1999"},
              {Art::Text, 6395, 9290, 'N', 6.5, "wie"},
              {Art::Text, 6395, 9540, 'N', 6.5, "1999"},
              {Art::Text, 7612, 4370, 'N', 6.5, "lt. bes."},
              {Art::Text, 7612, 4620, 'N', 6.5, "Blatt"},
              {Art::Text, 7612, 8470, 'N', 6.5, "lt. bes."},
              {Art::Text, 7612, 8720, 'N', 6.5, "Blatt"},
              {Art::Text, 7612, 9290, 'N', 6.5, "lt. bes."},
              {Art::Text, 7612, 9540, 'N', 6.5, "Blatt"},
              {Art::Text, 925, 4920, 'N', 8, "Erhöhte Absetzungen"},
              {Art::Text, 1325, 5220, 'N', 8, "nach §§ 7 k EStG"},
              {Art::Text, 1325, 5520, 'N', 6, "(Zeilen 61 und 62 beachten)"},
              {Art::Text, 1325, 6160, 'N', 8, "nach § 14 a BerlinFG"},
              {Art::Text, 1325, 6660, 'N', 8, "nach § 14 BerlinFG"},
              {Art::Text, 1325, 7030, 'N', 6, "(Zeile 62 beachten)"},
              {Art::Text, 1325, 7800, 'N', 8, "nach § 82 a EStDV,"},
              {Art::Text, 1325, 8200, 'N', 8, "nach den §§ 7 h, 7 i EStG"},
              {Art::Text, 1325, 8620, 'N', 8, "Schutzbaugesetz"},
              {Art::Text, 925, 9120, 'N', 8, "Sonderabschreibungen"},
              {Art::Text, 925, 9440, 'N', 8, "nach § 4 Fördergebietsgesetz"},
              {Art::Text, 925, 9840, 'N', 8, "Geldbeschaffungskosten "},
              {Art::Weiter, 0, 0, 'N', 5.5, "(z. B. Schätz-, Notar-, Grundbuchgebühren)"},
              {Art::Text, 925, 10660, 'N', 8, "Renten, dauernde Lasten "},
              {Art::Weiter, 0, 0, 'N', 5.5, "(Einzelangaben auf besonderem Blatt)"},
              {Art::Text, 925, 11480, 'N', 8, "2000 voll abzuziehende Erhaltungsaufwendungen, die"},
              {Art::Text, 1225, 11900, 'N', 8, "direkt zugeordnet werden können"},
              {Art::Text, 1225, 12720, 'N', 8, "verhältnismäßig zugeordnet werden"},
              {Art::Text, 925, 13220, 'N', 8, "Auf bis zu 5 Jahre zu verteilende Erhaltungsaufwendungen"},
              {Art::Text, 925, 13520, 'N', 8, "nach §§ 11 a, 11 b EStG"},
              {Art::Text, 1225, 14360, 'N', 8, "Gesamtaufwand"},
              {Art::Text, 5895, 13943, 'N', 5.5, "davon 2000 abzuziehen"},
              {Art::Text, 925, 14860, 'N', 8, "Erhaltungsauf-"},
              {Art::Text, 925, 15160, 'N', 8, "wendungen aus"},
              {Art::Text, 925, 15460, 'N', 8, "früheren Jahren"},
              {Art::Text, 3360, 14760, 'N', 8, "aus 1996"},
              {Art::Text, 5895, 14760, 'N', 8, "aus 1997"},
              {Art::Text, 3360, 15580, 'N', 8, "aus 1998"},
              {Art::Text, 5895, 15580, 'N', 8, "aus 1999"},
              {Art::Text, 5195, 14360, 'N', 8, "DM"},
              {Art::Text, 7730, 14360, 'N', 8, "DM"},
              {Art::Text, 5195, 15180, 'N', 8, "DM"},
              {Art::Text, 7730, 15180, 'N', 8, "DM"},
              {Art::Zentriert, 5795, 15180, 'N', 8, "+"},
              {Art::Text, 5195, 16000, 'N', 8, "DM"},
              {Art::Text, 7730, 16000, 'N', 8, "DM"},
              {Art::Zentriert, 5795, 16000, 'N', 8, "+"},
              {Art::Text, 925, 16400, 'N', 8, "Grundsteuer, Straßenreinigung, Müllabfuhr"},
              {Art::Text, 925, 17220, 'N', 8, "Wasserversorgung, Entwässerung, Hausbeleuchtung"},
              {Art::Text, 925, 18040, 'N', 8, "Heizung, Warmwasser"},
              {Art::Text, 925, 18860, 'N', 8, "Schornsteinreinigung, Hausversicherungen"},
              {Art::Text, 925, 19680, 'N', 8, "Hauswart, Treppenreinigung, Fahrstuhl"},
              {Art::Text, 925, 20500, 'N', 8, "Verwaltungskosten"},
              {Art::Text, 925, 21320, 'N', 8, "Sonstiges"},
              {Art::Text, 925, 22560, 'F', 8, "Summe der Werbungskosten"},
              {Art::Weiter, 0, 0, 'N', 8, " (zu übertragen nach Zeile 13)"},
              {Art::Weiss, 925, 23780, 'F', 9.5, "Zusätzliche Angaben"},
              {Art::Text, 925, 24700, 'N', 8, "2000 vereinnahmte oder bewilligte Zuschüsse"},
              {Art::Text, 925, 25020, 'N', 8,
               "aus öffentlichen Mitteln zu den Anschaffungs-/Herstellungskosten "},
              {Art::Weiter, 0, 0, 'N', 6, "(Erläuterungen auf besonderem Blatt)"},
              {Art::Zentriert, 14667, 24600, 'N', 8, "Stpfl./Ehemann"},
              {Art::Zentriert, 17202, 24600, 'N', 8, "Ehefrau"},
              {Art::Text, 15435, 25020, 'N', 8, "DM"},
              {Art::Text, 18000, 25020, 'N', 8, "DM"},
              {Art::Text, 925, 25520, 'F', 6, "In Fällen des § 7 k EStG (Zeile 36)"},
              {Art::Text, 925, 25840, 'N', 8,
               "Mittel aus öffentlichen Haushalten wurden unmittelbar oder mittelbar"},
              {Art::Text, 14000, 25840, 'N', 8, "gewährt."},
              {Art::Text, 16535, 25520, 'N', 8, "nicht"},
              {Art::Text, 16535, 25840, 'N', 8, "gewährt."},
              {Art::Text, 925, 26340, 'N', 8, "In Fällen des § 7 k EStG/§ 14 d BerlinFG"},
              {Art::Text, 925, 26660, 'N', 8,
               "und bei Buchwertentnahme nach § 6 Abs. 1 Nr. 4 Satz 4 EStG vor dem 1. 1. 2000:"},
              {Art::Text, 14000, 26340, 'N', 8, "Bescheinigung nach § 7 k"},
              {Art::Text, 14000, 26660, 'N', 8, "Abs. 3 EStG ist beigefügt."},
              {Art::Zentriert, 362, 100, 'N', 6, "Zeile"},
          });
    Zeilennummern(dc, 30, 62, 0, 410, 241, 241);
}

} // namespace quastor
