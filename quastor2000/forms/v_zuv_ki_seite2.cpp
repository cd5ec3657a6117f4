// Page 2 of the Anlage Kinder: income of children of 18 and over, and the childcare, transfer,
// household and training allowances.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_ki.h"

namespace quastor {

namespace {

using namespace zeichnung;

// The top of the row of printed line n.
constexpr int Zeile(int n) {
    return (n - 30) * 820;
}

// A section bar is drawn before the section's rules, and its title in white with the section's
// texts, over the rules that run into the bar.
void Balken(platform::Canvas& dc, int x1, int y1, int x2, int y2) {
    Draw_Rechteck(dc, 1, 1, 0, x1, y1, x2, y2);
}

// Takes the same x1 and y1 as the section's call of Balken, so a bar that is moved needs both
// calls changed.
void Balkentitel(platform::Canvas& dc, int x1, int y1, const char* titel) {
    Draw_TextWeiss(dc, x1 + 200, y1, 'F', 9.5, titel);
}

// "Zeile" with the child's number 1 to 4 at y, in the size given.
void ZeileKind(platform::Canvas& dc, int y, int kind, double groesse = 8) {
    // kind is also the line on page 1 where the child is entered, which is what the printed "Kind
    // in Zeile" points to. The caller works out y, since a child has two lines in the income
    // section and one in the others.
    Draw_Text(dc, 925, y, 'N', groesse, "Zeile");
    Draw_Zahl(dc, 1592, y, 'N', groesse, kind);
}

// Lays the ground, the page number above it and the column of line numbers. It must come first,
// because its rectangle covers the whole page from 0, 0 to 18500, 27060.
void Grund(platform::Canvas& dc) {
    Draw_TextZentriert(dc, 9250, -510, 'N', 8, "– 2 –");
    Draw_Rechteck(dc, 2, 1, 2, 0, 0, 18500, 27060);
    Draw_Linie(dc, 1, 1, 725, 0, 725, 27060);
    Draw_TextZentriert(dc, 362, 3, 'N', 6, "Zeile");
    // The range must agree with Zeile and with the frame: the row of the last number, 62, ends at
    // 27060, where the rectangle ends.
    for (int n = 30; n <= 62; ++n) {
        Draw_Zahl(dc, 239, Zeile(n) + 410, 'N', 8, n);
    }
}

void Einkuenfte(platform::Canvas& dc) {
    Balken(dc, 725, 0, 8625, 410);
    // The area stops at 18470, 30 units inside the right edge of the page, and so stays clear of
    // the frame drawn by Grund. The other areas that reach the right side keep the same limit.
    Draw_Rechteck(dc, 0, 0, 0, 4527, 820, 18470, 7380);
    Draw_Linie(dc, 1, 1, 1992, 820, 4527, 820);
    for (int n = 31; n <= 38; ++n) {
        const bool ersteZeileDesKindes = n % 2 == 1;
        Draw_Linie(dc, 1, 1, ersteZeileDesKindes ? 2092 : 825, Zeile(n + 1), 18500, Zeile(n + 1));
    }
    Striche(dc, {{1, 1, 1992, 320, 1992, 7380}, {1, 1, 4527, 320, 4527, 820}});
    for (int n = 30; n <= 38; ++n) {
        for (int x : {7062, 9597, 12132, 14667}) {
            Strichel(dc, x, Zeile(n + 1), 500);
        }
        if (n > 30) {
            Strichel(dc, 15935, Zeile(n + 1), 500);
        }
    }
    // The rules at 1992 and 4527 start at 320 while the bar reaches down to 410, so they cross its
    // lower part; the title has to be written after them.
    Balkentitel(dc, 725, 0, "Einkünfte und Bezüge der Kinder ab 18 Jahren");
    Draw_Text(dc, 925, 470, 'N', 8, "Kind in");
    // oben is the top of the child's first line, 820 for child 1 and 5740 for child 4. The label's
    // 1120 + 1640 * (c - 1) is the same as oben + 300, and the texts from oben + 840 on belong to
    // the child's second line, which begins at oben + 820.
    for (int c = 1; c <= 4; ++c) {
        const int oben = Zeile(29 + 2 * c);
        ZeileKind(dc, 1120 + 1640 * (c - 1), c);
        Texte(dc, {
                      {Art::Text, 2092, oben + 20, 'N', 6, "Einnahmen des Kindes"},
                      {Art::Text, 2192, oben + 230, 'N', 6, "im maßgeblichen"},
                      {Art::Text, 2192, oben + 440, 'N', 6, "Zeitraum"},
                      {Art::Text, 2192, oben + 840, 'N', 6, "außerhalb des"},
                      {Art::Text, 2192, oben + 1050, 'N', 6, "maßgeblichen"},
                      {Art::Text, 2192, oben + 1260, 'N', 6, "Zeitraums"},
                  });
    }
    Texte(dc, {
                  {Art::Zentriert, 5795, 440, 'N', 7, "Bruttoarbeitslohn"},
                  {Art::Zentriert, 8330, 395, 'N', 6, "darauf entfallende"},
                  {Art::Zentriert, 8330, 578, 'N', 6, "Werbungskosten"},
                  {Art::Zentriert, 10865, 100, 'N', 7, "Öffentliche"},
                  {Art::Zentriert, 10865, 380, 'N', 7, "Ausbildungshilfen"},
                  {Art::Zentriert, 13400, 150, 'N', 7, "Kapitalerträge"},
                  {Art::Zentriert, 13400, 430, 'N', 6, "(z. B. Zinseinnahmen)"},
                  {Art::Zentriert, 16568, 100, 'N', 7, "andere Einkünfte/Bezüge"},
                  {Art::Zentriert, 15935, 430, 'N', 6, "(Art)"},
                  {Art::Zentriert, 17202, 430, 'N', 6, "(Höhe)"},
                  {Art::Zentriert, 5795, 820, 'N', 6, "DM"},
                  {Art::Zentriert, 8330, 820, 'N', 6, "DM"},
                  {Art::Zentriert, 10865, 820, 'N', 6, "DM"},
                  {Art::Zentriert, 13400, 820, 'N', 6, "DM"},
                  {Art::Zentriert, 17202, 820, 'N', 6, "DM"},
              });
}

void Betreuungsfreibetrag(platform::Canvas& dc) {
    Balken(dc, 725, 7380, 4625, 7790);
    Draw_Linie(dc, 1, 2, 725, 7380, 18470, 7380);
    for (int unten : {9020, 9840, 10660, 11480}) {
        Draw_Kaestchen(dc, 0, 1992, unten);
    }
    Draw_Linie(dc, 1, 1, 1992, 8200, 1992, 11480);
    Balkentitel(dc, 725, 7380, "Betreuungsfreibetrag");
    Texte(dc, {
                  {Art::Text, 4827, 7380, 'N', 7.5,
                   "Wird für Kinder unter 16 Jahren grundsätzlich vom Finanzamt berücksichtigt."},
                  {Art::Text, 925, 7790, 'N', 7.5, "Das Kind"},
                  {Art::Text, 925, 8070, 'N', 7.5, "in"},
              });
    // Zeile(39 + c) is the child's row, so child 1 is written at 8200 + 330 = 8530, beside the box
    // whose bottom edge is at 9020.
    for (int c = 1; c <= 4; ++c) {
        const int y = Zeile(39 + c) + 330;
        ZeileKind(dc, y, c, 7.5);
        Draw_Text(dc, 2692, y, 'N', 7.5,
                  "hat das 16.Lebensjahr vollendet und ist wegen einer Behinderung außerstande, sich selbst "
                  "zu unterhalten.");
    }
}

void Uebertragung(platform::Canvas& dc) {
    Balken(dc, 725, 11480, 10725, 11890);
    Draw_Linie(dc, 1, 2, 725, 11480, 18470, 11480);
    Draw_Rechteck(dc, 0, 0, 0, 6428, 13120, 8963, 16400);
    for (int unten : {13940, 14760, 15580, 16400}) {
        // The column from 5795 to 9597 gets no box, because the area from 6428 to 8963 in its
        // middle takes the dates "vom - bis".
        for (int x : {1992, 9597, 13400, 15935}) {
            Draw_Kaestchen(dc, 0, x, unten);
        }
    }
    // The column rules start at 12136, below the bar that ends at 11890. The one at 13400 can
    // start higher, at 11562, because the bar ends at 10725. The one at 15935 starts at 12300,
    // below the heading that stands over both columns on the right.
    Striche(dc, {
                    {1, 1, 1992, 12136, 1992, 16400},
                    {1, 1, 5795, 12136, 5795, 16400},
                    {1, 1, 9597, 12136, 9597, 16400},
                    {1, 1, 6428, 13120, 6428, 16400},
                    {1, 1, 8963, 13120, 8963, 16400},
                    {1, 1, 13400, 11562, 13400, 16400},
                    {1, 1, 15935, 12300, 15935, 16400},
                });
    Balkentitel(dc, 725, 11480, "Übertragung des Kinderfreibetrags/ Betreuungsfreibetrags");
    Draw_Text(dc, 925, 12770, 'N', 8, "Kind in");
    for (int c = 1; c <= 4; ++c) {
        const int y = Zeile(45 + c) + 330;
        ZeileKind(dc, y, c);
        // Each "ja" stands 700 units right of the left edge of its box, as 2692 does for the box
        // at 1992, so this list and the list of boxes above must be changed together.
        for (int x : {2692, 10297, 14100, 16635}) {
            Draw_Text(dc, x, y, 'N', 8, "ja");
        }
    }
    // y0 is the first text line, and d and e are the line steps. The longest texts start their
    // last lines at 11920 + 4 * 245 = 12900 and 11590 + 5 * 255 = 12865, both above the first row
    // at 13120.
    const int y0 = 11920;
    const int d = 245;
    const int e = 255;
    // A Weiter entry has no position of its own, hence the 0, 0, and carries on from the text
    // before it. That is how bold and plain words share a line, as in "Kinderfreibetrag" and ",
    // weil der". The order of the entries therefore matters, and nothing may be put between a text
    // and its continuation.
    Texte(dc, {
                  {Art::Text, 2092, y0, 'N', 7, "Ich beantrage den vollen"},
                  {Art::Text, 2092, y0 + d, 'F', 7, "Kinderfreibetrag"},
                  {Art::Weiter, 0, 0, 'N', 7, ", weil der"},
                  {Art::Text, 2092, y0 + 2 * d, 'N', 7, "andere Elternteil seine Unter-"},
                  {Art::Text, 2092, y0 + 3 * d, 'N', 7, "haltsverpflichtung nicht zu"},
                  {Art::Text, 2092, y0 + 4 * d, 'N', 7, "mindestens 75% erfüllt hat."},
                  {Art::Text, 5895, y0, 'N', 7, "Ich beantrage den vollen"},
                  {Art::Text, 5895, y0 + d, 'F', 7, "Kinder- und Betreuungsfrei-"},
                  {Art::Text, 5895, y0 + 2 * d, 'F', 7, "betrag"},
                  {Art::Weiter, 0, 0, 'N', 7, ", weil der and. Elternteil"},
                  {Art::Text, 5895, y0 + 3 * d, 'N', 7, "im Ausland lebte vom - bis"},
                  {Art::Text, 9697, y0, 'N', 7, "Ich beantrage den vollen"},
                  {Art::Text, 9697, y0 + d, 'F', 7, "Betreuungsfreibetrag"},
                  {Art::Weiter, 0, 0, 'N', 7, ", weil"},
                  {Art::Text, 9697, y0 + 2 * d, 'N', 7, "das Kind bei dem anderen"},
                  {Art::Text, 9697, y0 + 3 * d, 'N', 7, "Elternteil nicht gemeldet ist."},
                  {Art::Text, 13500, 11590, 'N', 7, "Übertragung von "},
                  {Art::Weiter, 0, 0, 'F', 7, "Kinder- und"},
                  {Art::Text, 13500, 11590 + e, 'F', 7, "Betreuungsfreibetrag"},
                  {Art::Text, 13500, 11590 + 2 * e, 'N', 7, "Der Übertragung"},
                  {Art::Text, 13500, 11590 + 3 * e, 'N', 7, "auf die Stief- / Groß-"},
                  {Art::Text, 13500, 11590 + 4 * e, 'N', 7, "eltern wurde lt. "},
                  {Art::Weiter, 0, 0, 'F', 7, "An-"},
                  {Art::Text, 13500, 11590 + 5 * e, 'F', 7, "lage K"},
                  {Art::Weiter, 0, 0, 'N', 7, " zugestimmt."},
                  {Art::Text, 16035, 12310, 'N', 7, "Nur bei Stief- / Groß-"},
                  {Art::Text, 16035, 12310 + d, 'N', 7, "eltern: Die Freibe-"},
                  {Art::Text, 16035, 12310 + 2 * d, 'N', 7, "träge sind lt. "},
                  {Art::Weiter, 0, 0, 'F', 7, "Anla-"},
                  {Art::Text, 16035, 12310 + 3 * d, 'F', 7, "ge K"},
                  {Art::Weiter, 0, 0, 'N', 7, " zu übertragen."},
              });
    Draw_TTMM(dc, 202, 2.25f, 16, 1);
}

void Haushaltsfreibetrag(platform::Canvas& dc) {
    Balken(dc, 725, 16400, 4425, 16810);
    Draw_Linie(dc, 1, 2, 725, 16400, 18470, 16400);
    Draw_Rechteck(dc, 0, 0, 0, 4527, 18040, 13400, 21320);
    for (int unten : {18860, 19680, 20500, 21320}) {
        for (int x : {1992, 13400, 15935}) {
            Draw_Kaestchen(dc, 0, x, unten);
        }
    }
    // The horizontal rules stop at 13400, because the two explanations to the right run down past
    // the row borders, from 18860 to 20180. The upright rules at 1992 and 4527 begin below the
    // sentence at 16830, which runs across the columns.
    Striche(dc, {
                    {1, 1, 1992, 18860, 13400, 18860},
                    {1, 1, 1992, 19680, 13400, 19680},
                    {1, 1, 1992, 20500, 13400, 20500},
                    {1, 1, 1992, 17056, 1992, 21320},
                    {1, 1, 4527, 17220, 4527, 21320},
                    {1, 1, 13400, 16810, 13400, 21320},
                    {1, 1, 15935, 18040, 15935, 21320},
                });
    Balkentitel(dc, 725, 16400, "Haushaltsfreibetrag");
    Draw_Text(dc, 925, 17690, 'N', 8, "Kind in");
    // Child 1 is written at Zeile(52) + 330 = 18370.
    for (int c = 1; c <= 4; ++c) {
        ZeileKind(dc, Zeile(51 + c) + 330, c);
    }
    Texte(dc, {
                  {Art::Text, 2092, 16830, 'N', 6.8,
                   "Die Kinder lt. den Zeilen 19 bis 22 waren am 1.1.2000 (oder erstmals 2000) mit Wohnung "
                   "gemeldet"},
                  {Art::Text, 2092, 17140, 'N', 6, "bei der stpfl. Person /"},
                  {Art::Text, 2092, 17350, 'N', 6, "dem nicht dauernd"},
                  {Art::Text, 2092, 17560, 'N', 6, "getrennt lebenden"},
                  {Art::Text, 2092, 17770, 'N', 6, "Ehegatten"},
                  {Art::Text, 4627, 17300, 'N', 6, "und / oder bei sonstigen Personen"},
                  {Art::Text, 4627, 17560, 'N', 5.5,
                   "(Name und Anschrift, ggf. Verwandtschaftsverhältnis zum Kind) oder in (Anschrift)"},
                  {Art::Text, 13500, 17080, 'N', 7, "Bei Kindern, die bei beiden Eltern-"},
                  {Art::Text, 13500, 17325, 'N', 7, "teilen oder bei einem Eltern-"},
                  {Art::Text, 13500, 17570, 'N', 7, "und einem Großelternteil gemeldet"},
                  {Art::Text, 13500, 17815, 'N', 7, "sind:"},
                  {Art::Text, 14000, 18860, 'N', 6, "Ich beantrage"},
                  {Art::Text, 14000, 19080, 'N', 6, "die Zuordnung"},
                  {Art::Text, 14000, 19300, 'N', 6, "der Kinder."},
                  {Art::Text, 14000, 19520, 'N', 6, "Die Mutter/"},
                  {Art::Text, 14000, 19740, 'N', 6, "der Vater hat"},
                  {Art::Text, 14000, 19960, 'N', 6, "lt. "},
                  {Art::Weiter, 0, 0, 'F', 6.5, "Anlage K"},
                  {Art::Text, 14000, 20180, 'N', 6, "zugestimmt."},
                  {Art::Text, 16535, 18860, 'N', 6, "Ich habe"},
                  {Art::Text, 16535, 19080, 'N', 6, "zugestimmt,"},
                  {Art::Text, 16535, 19300, 'N', 6, "dass die Kinder"},
                  {Art::Text, 16535, 19520, 'N', 6, "dem Vater/ dem"},
                  {Art::Text, 16535, 19740, 'N', 6, "Großelternteil"},
                  {Art::Text, 16535, 19960, 'N', 6, "zugeordnet"},
                  {Art::Text, 16535, 20180, 'N', 6, "werden."},
              });
}

void Ausbildungsfreibetrag(platform::Canvas& dc) {
    Balken(dc, 725, 21320, 4625, 21730);
    Draw_Linie(dc, 1, 2, 725, 21320, 18470, 21320);
    Draw_Rechteck(dc, 0, 0, 0, 1992, 22960, 18470, 26240);
    // The rule at 15935 starts at 22632 because the office cells that Amtsfelder adds above it
    // reach down to exactly that height.
    Striche(dc, {
                    {1, 1, 1992, 23780, 18470, 23780},
                    {1, 1, 1992, 24600, 18470, 24600},
                    {1, 1, 1992, 25420, 18470, 25420},
                    {1, 1, 1992, 21976, 1992, 26240},
                    {1, 1, 4527, 21976, 4527, 26240},
                    {1, 1, 7062, 21976, 7062, 26240},
                    {1, 1, 15935, 22632, 15935, 26240},
                });
    Balkentitel(dc, 725, 21320, "Ausbildungsfreibetrag");
    Texte(dc, {
                  {Art::Text, 5027, 21320, 'N', 8,
                   "Bei Kindern unter 18 Jahren bitte auch die Zeilen 31 bis 38 ausfüllen."},
                  {Art::Text, 925, 22610, 'N', 8, "Kind in"},
              });
    for (int c = 1; c <= 4; ++c) {
        ZeileKind(dc, Zeile(57 + c) + 330, c);
    }
    Texte(dc, {
                  {Art::Text, 2092, 22000, 'N', 6, "Aufwendungen für"},
                  {Art::Text, 2092, 22200, 'N', 6, "die Berufsausbildung"},
                  {Art::Text, 2092, 22400, 'N', 6, "entstanden"},
                  {Art::Text, 4627, 21980, 'N', 6, "Auf den Ausbildungs-"},
                  {Art::Text, 4627, 22180, 'N', 6, "zeitraum entfallen"},
                  {Art::Text, 4627, 22380, 'N', 6, "aus den Zeilen 31, 33"},
                  {Art::Text, 4627, 22580, 'N', 6, "35 oder 37"},
                  {Art::Zentriert, 10865, 22150, 'N', 8, "Bei auswärtiger Unterbringung"},
                  {Art::Zentriert, 10865, 22450, 'N', 8, "Anschrift des Kindes"},
                  {Art::Zentriert, 3260, 22760, 'N', 6, "vom - bis"},
                  {Art::Zentriert, 5795, 22760, 'N', 6, "DM"},
                  {Art::Zentriert, 17202, 22760, 'N', 6, "vom - bis"},
              });
    Draw_TTMM(dc, 202, 0.5f, 28, 1);
    Draw_TTMM(dc, 202, 6, 28, 1);
}

// Fills the last line, from Zeile(62) = 26240 to 27060, with one box that applies to the form as a
// whole and not to a single child. Its sentence starts 600 units right of the box.
void Zeile62(platform::Canvas& dc) {
    Draw_Linie(dc, 1, 2, 725, 26240, 18470, 26240);
    Draw_Kaestchen(dc, 0, 725, 27060);
    Draw_Text(
        dc, 825, 26290, 'F', 6.5,
        "Nur bei geschiedenen oder dauernd getrennt lebenden Eltern oder bei Eltern nichtehelicher Kinder:");
    Draw_Text(
        dc, 1325, 26640, 'N', 8,
        "Laut beigefügtem gemeinsamen Antrag sind die Ausbildungsfreibeträge in einem anderen Verhältnis "
        "als je zur Hälfte aufzuteilen.");
    // Starts at 0 and not at 725, so that the closing rule also runs under the column of line
    // numbers.
    Draw_Linie(dc, 1, 2, 0, 27060, 18500, 27060);
}

void Amtsfelder(platform::Canvas& dc) {
    Draw_Rechteck(dc, 3, 4, 4, 15935, 7380, 18470, 11480);
    // Divides the height from 7380 to 10660 into six equal rows of about 546.7 units, counted
    // upwards. 2.0 keeps the division in floating point and the cast drops the fraction: k = 0
    // gives 10660, k = 1 gives 10113 and k = 5 gives 7926. k = 6 would be the top edge at 7380,
    // which the rectangle already has.
    for (int k = 0; k <= 5; ++k) {
        const int y = static_cast<int>((13.0 - 2.0 * k / 3) * 820);
        Draw_Linie(dc, 4, 1, 15935, y, 18470, y);
    }
    // Each of these marks is 410 units high and stands on the bottom of its row: 10660 and 10113
    // are the rules for k = 0 and k = 1, and 11480 is the lower edge of the field.
    Striche(dc, {
                    {4, 1, 16568, 10250, 16568, 10660},
                    {4, 1, 16568, 9703, 16568, 10113},
                    {4, 1, 16568, 11070, 16568, 11480},
                    {4, 1, 17202, 11070, 17202, 11480},
                });
    // The first four codes belong to the children, with the child in the tens digit as on page 1:
    // 19 for child 1 up to 49 for child 4. They go into the upper four rows, 547 units apart to
    // match the row height.
    Codes(dc,
          {{16035, 7543, 19}, {16035, 8090, 29}, {16035, 8637, 39}, {16035, 9184, 49}, {16035, 10988, 86}});
    Texte(dc, {
                  {Art::Gruen, 17302, 10700, 'N', 5.2, "Haushalts-"},
                  {Art::Gruen, 17302, 10880, 'N', 5.2, "freibetrag"},
                  {Art::Gruen, 17302, 11060, 'N', 5.2, "Ja = 1"},
              });
    Flaechen(dc, {
                     {3, 4, 4, 15935, 21320, 17963, 21976},
                     {3, 4, 4, 15935, 21976, 18470, 22632},
                 });
    // Halves the upper strip, which runs from 15935 to 17963, into two cells of 1014 units. "99"
    // at 16442 and "53" at 17456 are the middles of these cells and must move with the rule.
    Draw_Linie(dc, 4, 1, 16949, 21320, 16949, 21976);
    Texte(dc, {
                  {Art::ZentriertGruen, 16442, 21361, 'F', 14, "99"},
                  {Art::ZentriertGruen, 17456, 21361, 'F', 14, "53"},
                  {Art::Gruen, 16035, 22017, 'N', 6, "Ausbildungsfreibeträge"},
              });
    Codes(dc, {{16035, 22263, 65}});
}

} // namespace

// The ground comes first and the office fields last; between them the sections follow the line
// numbers. Each section redraws the rule at its top, for instance at 7380 over the last thin rule
// of Einkuenfte, so a changed order would leave the thinner line or an earlier text on top.
void Draw_AnlageKinder_Seite2(platform::Canvas& dc, char /*person*/) {
    Grund(dc);
    Einkuenfte(dc);
    Betreuungsfreibetrag(dc);
    Uebertragung(dc);
    Haushaltsfreibetrag(dc);
    Ausbildungsfreibetrag(dc);
    Zeile62(dc);
    Amtsfelder(dc);
}

} // namespace quastor
