// Page 2 of the Anlage GSE: income from self-employment — profits, gains on disposal, other
// statements, expense allowances and vehicle costs. It stands 725 units further left than page 1.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_gse.h"

#include <utility>

namespace quastor {

namespace {

using namespace zeichnung;

// The top of printed line L; its bottom is the top of line L + 1.
constexpr int Oben(int zeile) {
    return 820 * (zeile - 28);
}

// Lays down the page rectangle on which the other blocks draw, so it has to run before them. The
// page number has a negative y and stands above the page area.
void Titel(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Zentriert, 9250, -510, 'N', 8, "– 2 –"},
              });
    // The last four numbers of a record are left, top, right and bottom. The second rectangle lies
    // inside the first and has to come after it.
    Flaechen(dc, {
                     {2, 2, 0, 0, 820, 15935, 24600}, // the page
                     {0, 0, 0, 0, 820, 10865, 1640},
                 });
    Texte(dc, {
                  {Art::Text, 725, 920, 'F', 15, "Einkünfte aus selbständiger Arbeit"},
              });
}

// Lines 30 to 43 and the amount-column headings.
void Gewinn(platform::Canvas& dc) {
    Flaechen(dc, {
                     {1, 1, 0, 725, 1640, 2325, 2050},
                     {0, 0, 0, 725, 2460, 10865, 13120},
                     {0, 1, 4, 10865, 2460, 15935, 19680},
                 });
    for (int y : {4100, 5740, 7380, 11480}) {
        Draw_Linie(dc, 1, 1, 725, y, 15935, y);
    }
    for (int y : {3280, 4920, 6560, 8200, 10660, 12300}) {
        Draw_Linie(dc, 1, 1, 925, y, 10865, y);
    }
    for (int y : {9020, 9840}) {
        Draw_Linie(dc, 1, 2, 725, y, 10865, y);
        Draw_Linie(dc, 1, 1, 10865, y, 15935, y);
    }
    // The divider at 13400 halves the amount area from 10865 to 15935. It is broken between 1640
    // and 1940 to leave room for the note about full DM amounts, which is centred on the same x at
    // y = 1740.
    Striche(dc, {
                    {1, 1, 10865, 13120, 15935, 13120},
                    {1, 1, 13400, 820, 13400, 1640},
                    {1, 1, 13400, 1940, 13400, 20500},
                });
    // A WeiterBei entry carries on from the end of the entry before it, with x as the extra gap,
    // so the order of the records matters. Where the type gets smaller, y grows by 22 per point to
    // keep a common baseline: from 8 to 6 points 2110 becomes 2154, and from 8 to 5.5 points 4100
    // becomes 4155.
    Texte(dc, {
                  {Art::Weiss, 925, 1640, 'F', 9.5, "Gewinn"},
                  {Art::Text, 2525, 1740, 'N', 8, "(ohne Veräußerungsgewinne in den Zeilen 44 bis 48)"},
                  {Art::Text, 925, 2110, 'N', 8, "aus freiberuflicher Tätigkeit "},
                  {Art::WeiterBei, 0, 2154, 'N', 6, "(genaue Berufsbezeichnung oder Tätigkeit)"},
                  {Art::Text, 925, 4100, 'N', 8, "lt. gesonderter Feststellung "},
                  {Art::WeiterBei, 0, 4155, 'N', 5.5, "(Finanzamt und Steuernummer)"},
                  {Art::Text, 925, 5740, 'N', 8, "aus Beteiligung "},
                  {Art::WeiterBei, 0, 5784, 'N', 6, "(Gesellschaft, Finanzamt, Steuernummer) 1. Beteiligung"},
                  {Art::Text, 925, 7480, 'N', 8, "aus allen weiteren Beteiligungen"},
                  {Art::Text, 925, 9120, 'N', 8,
                   "aus Gesellschaften / Gemeinschaften / ähnlichen Modellen i. S. d. § 2b EStG"},
                  {Art::Text, 925, 9840, 'N', 8, "aus anderer selbständiger Arbeit "},
                  {Art::WeiterBei, 0, 9884, 'N', 6, "(genau bezeichnen)"},
                  {Art::Text, 925, 11480, 'N', 8, "aus allen weiteren Tätigkeiten "},
                  {Art::WeiterBei, 0, 11524, 'N', 6, "(genau bezeichnen)"},
                  {Art::Zentriert, 12132, 820, 'N', 8, "Steuerpfl. Person"},
                  {Art::Zentriert, 12132, 1120, 'N', 8, "Ehemann"},
                  {Art::Zentriert, 12132, 1420, 'N', 8, "Gesellschaft"},
                  {Art::Zentriert, 12132, 2060, 'N', 8, "DM"},
                  {Art::Zentriert, 13400, 1740, 'N', 6, "Bitte nur volle DM-Beträge eintragen."},
                  {Art::Zentriert, 14667, 1120, 'N', 8, "Ehefrau"},
                  {Art::Zentriert, 14667, 2060, 'N', 8, "DM"},
              });
}

// Lines 44 to 49.
void Veraeusserung(platform::Canvas& dc) {
    // The label's ground is 410 units high, half a printed line. It has to be there before the
    // white lettering is set on it.
    Flaechen(dc, {{1, 1, 0, 725, 13120, 4625, 13530}});
    Striche(dc, {
                    {1, 2, 725, 13120, 10865, 13120},
                    {1, 1, 1125, 16400, 15935, 16400},
                    {1, 1, 725, 17220, 15935, 17220},
                });
    // Page 2's boxes begin in the table where page 1's end. The range stops before its last
    // argument, so this draws just the first box of the page, and Sonstiges goes on from the next
    // one. The order of the table therefore decides which block draws a box.
    Kaestchen(dc, kGseBoxTabelle, kGseBoxSeitenenden[0], kGseBoxSeitenenden[0] + 1);
    // One sentence is cut into several records wherever the typeface changes between 'F' and 'N'.
    // The blanks at the joints belong to the strings, since the gap is 0; dropping one would run
    // two words together. Line breaks and hyphens are fixed by hand as well, as in "dau-" and
    // "ernder".
    Texte(dc, {
                  {Art::Weiss, 925, 13120, 'F', 9.5, "Veräußerungsgewinn"},
                  {Art::Text, 4825, 13220, 'F', 8, "vor Abzug etwaiger Freibeträge"},
                  {Art::Text, 925, 13640, 'F', 8, "bei Veräußerung/Aufgabe eines ganzen"},
                  {Art::WeiterBei, 0, 13640, 'N', 8, " Betriebs, eines "},
                  {Art::WeiterBei, 0, 13640, 'F', 8, "Teilbetriebs"},
                  {Art::WeiterBei, 0, 13640, 'N', 8, " oder"},
                  {Art::Text, 925, 13940, 'N', 8, "eines "},
                  {Art::WeiterBei, 0, 13940, 'F', 8, "Mitunternehmeranteils"},
                  {Art::WeiterBei, 0, 13940, 'N', 8, " (§ 16 EStG)"},
                  {Art::Text, 925, 14460, 'F', 6,
                   "(zum Antrag auf ermäßigte Besteuerung vgl. Zeile 45 des Hauptvordrucks):"},
                  {Art::Text, 925, 15180, 'N', 7.5, "Veräußerungsgewinn, wenn der "},
                  {Art::WeiterBei, 0, 15180, 'F', 7.5, "Freibetrag nach § 16 Abs. 4 EStG"},
                  {Art::WeiterBei, 0, 15180, 'N', 7.5, " wegen dau-"},
                  {Art::Text, 925, 15480, 'N', 7.5,
                   "ernder Berufsunfähigkeit oder Vollendung des 55. Lebensjahrs "},
                  {Art::WeiterBei, 0, 15480, 'F', 7.5, "beantragt"},
                  {Art::WeiterBei, 0, 15480, 'N', 7.5, " wird."},
                  {Art::Text, 925, 15780, 'N', 7.5,
                   "Für nach dem 31.12.1995 erfolgte Veräußerungen/Aufgaben wurde der Freibe-"},
                  {Art::Text, 925, 16080, 'N', 7.5,
                   "trag nach § 16 Abs. 4 EStG bei keiner Einkunftsart in Anspruch genommen."},
                  {Art::Text, 925, 16500, 'N', 7.5, "Veräußerungsgewinn, wenn der "},
                  {Art::WeiterBei, 0, 16500, 'F', 7.5, "Freibetrag nach § 16 Abs. 4 EStG nicht bean-"},
                  {Art::Text, 925, 16820, 'F', 7.5, "tragt"},
                  {Art::WeiterBei, 0, 16820, 'N', 7.5, " wird oder "},
                  {Art::WeiterBei, 0, 16820, 'F', 7.5, "nicht zu gewähren"},
                  {Art::WeiterBei, 0, 16820, 'N', 7.5, " ist."},
                  {Art::Text, 1325, 17220, 'F', 6, "Zu den Zeilen 44 bis 48:"},
                  {Art::Text, 1325, 17470, 'N', 8,
                   "Erwerber ist eine Gesellschaft, an der die veräußernde Person oder ein"},
                  {Art::Text, 1325, 17720, 'N', 8, "Angehöriger beteiligt ist "},
                  {Art::WeiterBei, 0, 17764, 'N', 6, "(Erläuterungen auf einem besonderen Blatt)."},
              });
}

// Lines 50 to 57.
void Sonstiges(platform::Canvas& dc) {
    Flaechen(dc, {
                     {1, 1, 0, 725, 18040, 2725, 18450},
                     {0, 0, 0, 10865, 19680, 15935, 21320},
                     {0, 0, 0, 725, 21320, 15935, 22140},
                     {0, 0, 0, 8330, 22140, 9597, 22960},
                     {0, 0, 0, 10865, 22140, 12132, 22960},
                     {0, 0, 0, 14667, 22140, 15935, 22960},
                     {0, 0, 0, 13400, 22960, 15935, 23780},
                     {0, 0, 0, 5795, 23780, 9597, 24600},
                     {0, 0, 0, 12132, 23780, 15935, 24600},
                 });
    // Draws the rest of page 2's boxes, from the second one up to the end of the page's range.
    // They come after the rectangles so that none of those can lie over a box.
    Kaestchen(dc, kGseBoxTabelle, kGseBoxSeitenenden[0] + 1, kGseBoxSeitenenden[1]);
    Striche(dc, {
                    {1, 2, 725, 18040, 10865, 18040},
                    {1, 2, 725, 19680, 10865, 19680},
                    {1, 2, 725, 20500, 15935, 20500},
                    {1, 2, 725, 21320, 15935, 21320},
                    {1, 2, 725, 22140, 15935, 22140},
                    {1, 1, 1992, 22960, 15935, 22960},
                    {1, 1, 1992, 23780, 15935, 23780},
                    // the edges of the entry cells
                    {1, 1, 8330, 21320, 8330, 22140},
                    {1, 1, 10865, 21320, 10865, 22140},
                    {1, 1, 13400, 21320, 13400, 22140},
                    {1, 1, 8330, 22140, 8330, 22960},
                    {1, 1, 9597, 22140, 9597, 22960},
                    {1, 1, 10865, 22140, 10865, 22960},
                    {1, 1, 12132, 22140, 12132, 22960},
                    {1, 1, 14667, 22140, 14667, 22960},
                    {1, 1, 13400, 22960, 13400, 23780},
                    {1, 1, 5795, 23780, 5795, 24600},
                    {1, 1, 9597, 23780, 9597, 24600},
                    {1, 1, 12132, 23780, 12132, 24600},
                });
    // Ticks part the entries of a line.
    Strichel(dc, 4527, Oben(57), 500);
    Strichel(dc, 7062, Oben(57), 500);
    Draw_Dreieck(dc, 13200, 23430, 1, 200, 1);
    Texte(dc, {
                  {Art::Weiss, 925, 18040, 'F', 9.5, "Sonstiges"},
                  {Art::Text, 925, 18760, 'N', 8,
                   "In den Zeilen 31 bis 43 enthaltene begünstigte sonstige Gewinne"},
                  {Art::Text, 925, 19060, 'N', 8, "i. S. d. § 34 Abs. 2 Nr. 2 bis 4 EStG "},
                  {Art::WeiterBei, 0, 19104, 'F', 6, "(zum Antrag auf ermäßigte Besteuerung"},
                  {Art::Text, 925, 19360, 'F', 6, "vgl. Zeile 45 des Hauptvordrucks):"},
                  {Art::Text, 925, 19780, 'N', 8, "Als Betriebsausgaben abgezogene Vergütungen"},
                  {Art::Text, 925, 20100, 'N', 8, "an den Ehegatten und andere Angehörige"},
                  {Art::Text, 925, 20600, 'N', 8,
                   "Bei der Gewinnermittlung berücksichtigte erhöhte Absetzungen und"},
                  {Art::Text, 925, 20920, 'N', 8,
                   "Sonderabschreibungen (z. B. nach § 7 g EStG, §§ 2 bis 4 Fördergebietsgesetz)"},
                  {Art::Text, 925, 21320, 'N', 8, "Aufwandsentschädigung aus der Tätigkeit als"},
                  {Art::Text, 8430, 21320, 'N', 8, "Gesamtbetrag"},
                  {Art::Text, 10415, 21740, 'N', 8, "DM"},
                  {Art::Text, 10965, 21320, 'N', 6, "davon als steuerfrei"},
                  {Art::Text, 10965, 21520, 'N', 6, "behandelt"},
                  {Art::Text, 12950, 21740, 'N', 8, "DM"},
                  {Art::Text, 13500, 21320, 'N', 8, "Rest enthalten in"},
                  {Art::Text, 13500, 21740, 'N', 8, "Zeile(n)"},
                  {Art::Text, 925, 22240, 'N', 8, "Kraftfahrzeugkosten"},
                  {Art::Text, 4527, 22140, 'N', 6.9, "Zahl der PKW im"},
                  {Art::Text, 4527, 22390, 'N', 6.9, "Betriebsvermögen einschließlich"},
                  {Art::Text, 4527, 22640, 'N', 6.9, "betrieblicher Leasingfahrzeuge"},
                  {Art::Text, 9697, 22140, 'N', 6.9, "davon"},
                  {Art::Text, 9697, 22390, 'N', 6.9, "privat"},
                  {Art::Text, 9697, 22640, 'N', 6.9, "genutzt"},
                  {Art::Text, 12232, 22140, 'N', 6.9, "Zahl der Privat-"},
                  {Art::Text, 12232, 22390, 'N', 6.9, "nutzer einschließlich"},
                  {Art::Text, 12232, 22640, 'N', 6.9, "Unternehmer"},
                  {Art::Text, 925, 23060, 'N', 7, "Die private Kraftfahrzeug-"},
                  {Art::Text, 925, 23380, 'N', 7, "nutzung wurde ermittelt"},
                  {Art::Text, 5127, 23060, 'N', 7, "durch"},
                  {Art::Text, 5127, 23380, 'N', 7, "Fahrtenbuch"},
                  {Art::Text, 7662, 23060, 'N', 7, "monatlich mit 1% des jeweiligen"},
                  {Art::Text, 7662, 23380, 'N', 7, "Listenpreises zum Zeitpunkt der Erstzulassung"},
                  {Art::Zentriert, 14667, 23010, 'N', 6, "Listenpreis(e)"},
                  {Art::Text, 15435, 23380, 'N', 8, "DM"},
                  {Art::Text, 925, 23780, 'N', 6.9, "Kfz.-Kosten"},
                  {Art::Text, 925, 24030, 'N', 6.9, "für Fahrten zwischen Wohnung und Betrieb"},
                  {Art::Text, 925, 24280, 'N', 6.9, "sowie für Familienheimfahrten"},
                  {Art::Text, 5895, 23830, 'N', 6, "Betriebsausgaben gemindert um"},
                  {Art::Text, 9097, 24200, 'N', 8, "DM"},
                  {Art::Text, 9697, 23880, 'N', 7, "Kfz.-Kosten"},
                  {Art::Text, 9697, 24200, 'N', 7, "für private Fahrten"},
                  {Art::Text, 12232, 23830, 'N', 6, "privat gebuchter Kostenanteil"},
                  {Art::Text, 15435, 24200, 'N', 8, "DM"},
              });
}

// The column for the line numbers is 725 wide, and its heading is centred at 362, half of that.
void Zeilenspalte(platform::Canvas& dc) {
    Striche(dc, {{1, 1, 725, 1640, 725, 24600}});
    Texte(dc, {
                  {Art::Zentriert, 362, 1690, 'N', 6, "Zeile"},
              });
    Zeilennummern(dc, 30, 57, 2, 410, 239, 239);
}

// Runs after the blocks so that their rectangles can't cover the frame. No right edge is drawn at
// 15935, since the rectangle of Amtsspalte begins there.
void Rahmen(platform::Canvas& dc) {
    Striche(dc, {
                    {1, 2, 10865, 820, 15935, 820},
                    {1, 2, 0, 1640, 10865, 1640},
                    {1, 2, 0, 24600, 15935, 24600},
                    {1, 2, 0, 1640, 0, 24600},
                    {1, 2, 10865, 820, 10865, 2460},
                });
}

// Adds the office's column to the right of the amounts. It is 2535 wide, the same as one amount
// column, and has to be in place before Codezahlen sets its third column of numbers on it.
void Amtsspalte(platform::Canvas& dc) {
    Flaechen(dc, {
                     {3, 4, 4, 15935, 820, 18470, 24600},
                     {3, 4, 4, 15935, 820, 17963, 1640},
                 });
    // Splits the head box, 15935 to 17963, into two cells of 1014; the numbers are centred in them
    // at 16442 and 17456.
    Striche(dc, {{4, 4, 16949, 820, 16949, 1640}});
    Texte(dc, {
                  {Art::ZentriertGruen, 16442, 1020, 'F', 14, "99"},
                  {Art::ZentriertGruen, 17456, 1020, 'F', 14, "22"},
              });
    for (int y = 3280; y <= 24600; y += 820) {
        Draw_Linie(dc, 4, 1, 15935, y, 18470, y);
    }
    // These are the lines without a printed number in the third column: 39, 50 and 51 hold 0 there
    // in kCodes, and 52 to 57 lie beyond its end. A number added to or taken out of that column
    // calls for a change to this list.
    for (int zeile : {39, 50, 51, 52, 53, 54, 55, 56, 57}) {
        Strichel(dc, 16695, Oben(zeile + 1), 500, 1, 4);
    }
}

// The office's key numbers, lines 31 to 51, in three columns; each one stands by itself.
struct CodeZeile {
    // Taxpayer or husband, drawn at 11015; in all three columns 0 means that nothing is printed.
    int spalte1;
    // Wife, drawn at 13550.
    int spalte2;
    // Office column, drawn at 16085. Like the other two, it is 150 units in from the column's left
    // edge.
    int spalte3;
};
constexpr CodeZeile kCodes[] = {
    {0, 0, 12},   {12, 13, 13}, {0, 0, 58},   {58, 59, 59}, {0, 0, 16}, {16, 17, 17}, {0, 0, 18},
    {18, 19, 19}, {0, 0, 0},    {0, 0, 20},   {20, 21, 21}, {0, 0, 22}, {22, 23, 23}, {0, 0, 24},
    {0, 0, 25},   {0, 0, 28},   {24, 25, 29}, {28, 29, 50}, {0, 0, 51}, {0, 0, 0},    {50, 51, 0},
};

void Codezahlen(platform::Canvas& dc) {
    int zeile = 31;
    for (const CodeZeile& c : kCodes) {
        const int y = Oben(zeile) + 50;
        const std::pair<int, int> spalten[] = {{11015, c.spalte1}, {13550, c.spalte2}, {16085, c.spalte3}};
        for (const auto& [x, zahl] : spalten) {
            // Skips the zeros, which stand for an empty place and must not be printed.
            if (zahl > 0) {
                Draw_ZahlGruen(dc, x, y, 'F', 9, zahl);
            }
        }
        // Counts on for records of zeros too, which keeps the table and the printed lines in step.
        ++zeile;
    }
}

} // namespace

// Draws the blocks from the ground up: page, text and amount areas, then line numbers and frame,
// then the office column and the numbers on it. The person is ignored, so the printed page is the
// same for both spouses.
void ZeichneGseSeite2(platform::Canvas& dc, char /*person*/) {
    Titel(dc);
    Gewinn(dc);
    Veraeusserung(dc);
    Sonstiges(dc);
    Zeilenspalte(dc);
    Rahmen(dc);
    Amtsspalte(dc);
    Codezahlen(dc);
}

} // namespace quastor
