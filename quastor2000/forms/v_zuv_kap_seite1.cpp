// The page of the Anlage KAP: domestic and foreign capital income, the taxes to be credited,
// expenses.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_kap.h"

namespace quastor {

namespace {

using namespace zeichnung;

// The top of printed line L; its bottom is the top of line L + 1.
constexpr int Oben(int zeile) {
    return 820 * (zeile + 3);
}

// A DM/Pf divider 500 units high at the bottom of the line.
void PfStrich(platform::Canvas& dc, int x, int zeile) {
    Strichel(dc, x, Oben(zeile + 1), 500);
}

// Draws the page rectangle first and then the head on it, so it has to run before the other
// blocks. Part of the head lies above y = 0, which is why negative coordinates occur here.
void Titel(platform::Canvas& dc) {
    Flaechen(dc, {
                     {2, 0, 0, 725, -410, 19200, 27060}, // the page
                     {0, 1, 1, 1450, 0, 8450, 2460},
                 });
    // Divides the box into the names above, 0 to 1640, and the tax number below, 1640 to 2460.
    Striche(dc, {{1, 1, 1450, 1640, 8450, 1640}});
    // The last entry goes on behind the heading with a gap of 300 units; its y is 200 greater
    // because the type drops from 15 to 9 points.
    Texte(dc, {
                  {Art::Text, 1650, 0, 'N', 8, "Name(n)"},
                  {Art::Text, 1650, 1640, 'N', 8, "Steuernummer"},
                  {Art::Text, 1450, 2560, 'F', 15, "Einkünfte aus Kapitalvermögen,"},
                  {Art::WeiterBei, 300, 2760, 'F', 9, "Anrechnung von Steuern"},
              });
    // The y given is the lower edge of the box. The cross below runs from 1140 to 1640, so a box
    // is 500 units wide and high.
    Draw_Kaestchen(dc, 0, 9055, 1640);
    Draw_Kaestchen(dc, 0, 9055, 2460);
    // The cross is drawn from fixed coordinates and not from a field, so it has to be moved by
    // hand along with the first box.
    Striche(dc, {{1, 3, 9055, 1640, 9555, 1140}, {1, 3, 9055, 1140, 9555, 1640}}); // always this declaration
    Flaechen(dc, {{0, 1, 2, 12250, -800, 15900, 0}});
    // The strokes lie 20 units outside the lower and right edges and start 100 units after the
    // corner, which makes the box look raised.
    Striche(dc, {{1, 4, 12350, 20, 15900, 20}, {1, 4, 15920, -700, 15920, 0}}); // its shadow
    Texte(dc, {
                  {Art::Zentriert, 14100, -750, 'F', 6.5, "Bitte Steuerbescheinigung(en)"},
                  {Art::Zentriert, 14100, -400, 'F', 6.5, "im Original beifügen!"},
              });
    Texte(dc, {
                  {Art::Text, 9055, 200, 'F', 16, "Anlage KAP"},
                  {Art::Text, 9750, 1240, 'F', 9, "zur Einkommensteuererklärung"},
                  {Art::Text, 9750, 2060, 'F', 9, "zur Feststellungserklärung"},
              });
    Flaechen(dc, {{0, 0, 0, 16400, -400, 19200, 1000}});
    Texte(dc, {
                  {Art::Text, 16800, -500, 'F', 30, "2000"},
              });
}

// Lines 1 to 17 with the column headings.
void Inlaendische(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 1450, 13120, 6520, 13940},
                     {0, 0, 0, 6520, 5740, 11590, 17220},
                     {0, 1, 4, 6520, 15580, 11590, 16400},
                     {0, 0, 0, 11590, 5740, 14125, 8200},
                     {0, 0, 0, 11590, 9020, 14125, 13120},
                     {0, 0, 0, 14125, 5740, 16660, 13940},
                     {0, 0, 0, 16660, 7380, 19200, 8200},
                     {0, 0, 0, 16660, 9840, 19200, 10660},
                     {0, 0, 0, 16660, 13120, 19200, 13940},
                     {0, 0, 0, 14125, 16400, 19200, 17220},
                 });
    Striche(dc, {
                    {1, 1, 6520, 5340, 19200, 5340},
                    {1, 1, 6520, 5740, 19200, 5740},
                });
    for (int y = Oben(5); y <= Oben(18); y += 820) {
        Draw_Linie(dc, 1, 1, 1450, y, 19200, y);
    }
    // The divider at 16660 is broken between 4600 and 4920, because the note on the tax
    // certificates is centred across it at 4646. The two short strokes from 5120 to 5340 part DM
    // from Pf in the heading row.
    Striche(dc, {
                    {1, 2, 6520, 3280, 6520, 17220},
                    {1, 2, 11590, 3280, 11590, 17220},
                    {1, 2, 14125, 3280, 14125, 17220},
                    {1, 1, 9055, 4400, 9055, 17220},
                    {1, 1, 16660, 4100, 16660, 4600},
                    {1, 1, 16660, 4920, 16660, 17220},
                    {1, 1, 15960, 5120, 15960, 5340},
                    {1, 1, 18500, 5120, 18500, 5340},
                });
    // These are the lines on which column 5 has an entry cell, 4 to 13 and 17. The list has to
    // match the rectangles above, or a tick would stand in an empty cell.
    for (int zeile : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17}) {
        PfStrich(dc, 15965, zeile);
    }
    // The same for column 6, which has entry cells on these four lines alone.
    for (int zeile : {6, 9, 13, 17}) {
        PfStrich(dc, 18500, zeile);
    }
    // The ground for the white heading, which has to be drawn before the text.
    Flaechen(dc, {{1, 1, 0, 1450, 3280, 6050, 3690}});
    // The headings are centred on the middle of their columns: 7787 for 6520 to 9055, and 16660
    // for the pair of columns 5 and 6. Lines of text are broken by hand, one record each.
    Texte(dc,
          {
              {Art::Weiss, 1650, 3280, 'F', 9.5, "Inländische Kapitalerträge"},
              {Art::Zentriert, 9055, 3280, 'N', 8, "Einnahmen"},
              {Art::Text, 6720, 3630, 'F', 5.5, "(einschließlich "},
              {Art::WeiterBei, 0, 3630, 'N', 5.5, "freigestellter Einnahmen, anzurech-"},
              {Art::Zentriert, 9055, 3880, 'N', 5.5, "nender/vergüteter Kapitalertragsteuer/Zinsabschlag/"},
              {Art::Zentriert, 9055, 4100, 'N', 5.5, "Solidaritätszuschlag, Körperschaftsteuer)"},
              {Art::Zentriert, 7787, 4350, 'N', 7, "Steuerpfl. Person"},
              {Art::Zentriert, 7787, 4600, 'N', 7, "Ehemann"},
              {Art::Zentriert, 7787, 4800, 'N', 7, "Gemeinschaft"},
              {Art::Zentriert, 10322, 4600, 'N', 7, "Ehefrau"},
              {Art::Zentriert, 12857, 3280, 'N', 7.5, "In Spalten 2 und 3"},
              {Art::Zentriert, 12857, 3580, 'N', 7.5, "enthaltene Einnah-"},
              {Art::Zentriert, 12857, 3880, 'N', 7.5, "men ohne Steuer-"},
              {Art::Zentriert, 12857, 4180, 'N', 7.5, "abzug aufgrund von"},
              {Art::Zentriert, 12857, 4480, 'F', 7.5, "Freistellungs-"},
              {Art::Zentriert, 12857, 4780, 'F', 7.5, "aufträgen"},
              {Art::Zentriert, 16660, 3380, 'N', 8, "Anzurechnen sind"},
              {Art::Zentriert, 16660, 3700, 'F', 8, "inländische:"},
              {Art::Zentriert, 15392, 4000, 'N', 8, "Kapitalertragsteuer"},
              {Art::Zentriert, 15392, 4300, 'N', 8, "Zinsabschlag"},
              {Art::Zentriert, 17927, 4000, 'N', 8, "Körperschaft-"},
              {Art::Zentriert, 17927, 4300, 'N', 8, "steuer"},
              {Art::Zentriert, 16660, 4646, 'N', 6, "lt. beigefügter Steuerbescheinigungen"},
              {Art::Zentriert, 7787, 5020, 'N', 7, "DM"},
              {Art::Zentriert, 10322, 5020, 'N', 7, "DM"},
              {Art::Zentriert, 12857, 5020, 'N', 7, "DM"},
              {Art::Zentriert, 15025, 5020, 'N', 7, "DM"},
              {Art::Zentriert, 16310, 5020, 'N', 7, "Pf"},
              {Art::Zentriert, 17560, 5020, 'N', 7, "DM"},
              {Art::Zentriert, 18845, 5020, 'N', 7, "Pf"},
          });
    // The numbers start at 2 because the text column carries none. Each x is 100 units to the left
    // of the column's middle, 7687 for 7787, and the y lies in the strip from 5340 to 5740. The
    // printed texts refer to these numbers, as in "Spalten 2 und 3".
    int spalte = 2;
    for (int x : {7687, 10222, 12757, 15292, 17827}) {
        Draw_Zahl(dc, x, 5390, 'N', 7, spalte++);
    }
    Texte(dc, {
                  {Art::Text, 1650, 4920, 'F', 8, "Zinsen und andere Erträge"},
                  {Art::Text, 1650, 5840, 'N', 8, "aus Guthaben und Einlagen"},
                  {Art::Text, 1650, 6260, 'N', 6, "(z. B. Sparguthaben)"},
                  {Art::Text, 1650, 6980, 'N', 8, "aus Bausparguthaben"},
                  {Art::Text, 1650, 7380, 'N', 8, "aus festverzinslichen Wertpapieren,"},
                  {Art::Text, 1650, 7653, 'N', 8, "Investmentanteilen"},
                  {Art::Text, 1650, 7950, 'N', 5.5, "(einschließlich Stückzinsen und Zwischengewinne)"},
                  {Art::Text, 1650, 8300, 'N', 8, "aus Tafelgeschäften"},
                  {Art::Text, 1650, 8620, 'N', 8, "mit festverzinslichen Wertpapieren"},
                  {Art::Text, 1650, 9020, 'N', 7.5, "aus sonstigen Kapitalforderungen jeder"},
                  {Art::Text, 1650, 9293, 'N', 7.5, "Art, die dem Zinsabschlag unterliegen"},
                  {Art::Text, 1650, 9590, 'N', 5.5, "(z. B. Kursdifferenzpapiere, Instandhaltungsrücklagen)"},
                  {Art::Text, 1650, 9940, 'N', 8, "aus Aktien und anderen Anteilen"},
                  {Art::Text, 1650, 10360, 'N', 6, "(auch bei Tafelgeschäften)"},
                  {Art::Text, 1650, 10760, 'N', 8, "aus Wandelanleihen und"},
                  {Art::Text, 1650, 11080, 'N', 8, "Gewinnobligationen"},
                  {Art::Text, 1650, 11580, 'N', 8, "aus Lebensversicherungen,"},
                  {Art::Text, 1650, 11900, 'N', 8, "soweit einkommensteuerpflichtig"},
                  {Art::Text, 1650, 12400, 'N', 8, "aus stiller Gesellschaft /"},
                  {Art::Text, 1650, 12720, 'N', 8, "bei partiarischen Darlehen"},
                  {Art::Text, 1650, 13120, 'N', 6.5, "aus Beteiligung "},
                  {Art::WeiterBei, 0, 13142, 'N', 5.5, "(Gemeinschaft, Finanzamt, St.Nr.)"},
                  {Art::Text, 1650, 13940, 'N', 6.5, "aus sonstigen Kapitalforderungen,"},
                  {Art::Text, 1650, 14213, 'N', 6.5, "die nicht dem Zinsabschlag unterliegen"},
                  {Art::Text, 1650, 14510, 'N', 6, "(z. B. Darlehen zwischen Privatpersonen)"},
                  {Art::Text, 1650, 14860, 'N', 8, "Vom Finanzamt erhaltene"},
                  {Art::Text, 1650, 15180, 'N', 8, "Zinsen für Steuererstattungen"},
                  {Art::Text, 2950, 16000, 'N', 8, "Summe der Zeilen 4 bis 15"},
                  {Art::Text, 1650, 16400, 'N', 8, "aus Beteiligung an Gesellschaften /"},
                  {Art::Text, 1650, 16650, 'N', 8, "Gemeinschaften / ähnlichen Modellen"},
                  {Art::Text, 1650, 16900, 'N', 8, "i. S. d. § 2 b EStG"},
              });
}

// Lines 18 to 25.
void AuslaendischeUndSonstiges(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 1450, 18860, 16660, 19680},
                     {0, 1, 4, 6520, 18860, 11590, 19680},
                     {0, 0, 0, 14125, 19680, 19200, 20500},
                     {0, 0, 0, 11590, 20500, 19200, 21320},
                     {0, 0, 0, 14125, 21320, 19200, 22960},
                     {0, 1, 4, 14125, 20500, 19200, 22960},
                     {0, 1, 4, 9055, 22960, 11590, 23780},
                 });
    Striche(dc, {
                    {1, 2, 1450, 17220, 11590, 17220},
                    {1, 2, 1450, 19680, 11590, 19680},
                    {1, 2, 11590, 20500, 19200, 20500},
                    {1, 1, 11590, 18860, 19200, 18860},
                    {1, 1, 11590, 19680, 19200, 19680},
                });
    for (int y = Oben(23); y <= Oben(26); y += 820) {
        Draw_Linie(dc, 1, 2, 1450, y, 16665, y);
    }
    Striche(dc, {
                    {1, 1, 9055, 18860, 9055, 19680},
                    {1, 2, 11590, 17220, 11590, 21320},
                    {1, 2, 14125, 17220, 14125, 21320},
                    {1, 1, 16660, 17220, 16660, 21320},
                });
    for (int zeile = 20; zeile <= 24; ++zeile) {
        PfStrich(dc, 15960, zeile);
    }
    for (int zeile : {21, 22}) {
        PfStrich(dc, 18500, zeile);
    }
    PfStrich(dc, 10890, 25);
    // Grounds for the two white headings, which are the first entries of the text that follows.
    Flaechen(dc, {
                     {1, 1, 0, 1450, 17220, 6450, 17630},
                     {1, 1, 0, 1450, 19680, 3450, 20090},
                 });
    Texte(
        dc,
        {
            {Art::Weiss, 1650, 17220, 'F', 9.5, "Ausländische Kapitalerträge"},
            {Art::Weiss, 1650, 19680, 'F', 9.5, "Sonstiges"},
            {Art::Text, 6720, 17270, 'N', 8, "Anlage AUS beachten"},
            {Art::Text, 1650, 17590, 'F', 7.5,
             "(Einnahmen einschließlich der anzurechnenden / abzuziehenden aus-"},
            {Art::Text, 1650, 17840, 'F', 7.5,
             "ländischen Quellensteuern, die in den Zeilen 7 bis 29 der Anlage AUS einzu-"},
            {Art::Text, 1650, 18090, 'F', 7.5,
             "tragen sind, soweit sie nicht aus inländischem Sondervermögen stammen.)"},
            {Art::Text, 1650, 18340, 'N', 6.5,
             "Zinsen aus Sparguthaben, Dividenden ggf. einschl. Avoir fiscal, Erträge aus ausl. Invest-"},
            {Art::Text, 1650, 18540, 'N', 6.5,
             "mentanteilen, Erträge aus Beteiligungen, Hinzurechnungsbetrag nach § 10 AStG u. a."},
            {Art::Text, 1650, 18910, 'N', 6, "Bezeichnung"},
            {Art::Text, 3650, 19780, 'N', 8, "Anzurechnende Kapitalertragsteuer /"},
            {Art::Text, 1650, 20100, 'N', 8, "Zinsabschlag / Körperschaftsteuer aus anderen Einkunftsarten"},
            {Art::Text, 8050, 20920, 'N', 8, "Summe der Zeilen 4 bis 21"},
            {Art::Text, 1650, 21740, 'N', 8, "In Zeile 22 Spalte 5 enthaltener Zinsabschlag"},
            {Art::Text, 1650, 22510, 'N', 8,
             "Summe der anzurechnenden Solidaritätszuschläge zur Kapitalertragsteuer / zum Zinsabschlag"},
            {Art::Text, 1650, 23380, 'N', 8, "Summe der vergüteten Körperschaftsteuer"},
            {Art::Zentriert, 10255, 23010, 'N', 6, "DM"},
            {Art::Zentriert, 11240, 23010, 'N', 6, "Pf"},
        });
}

// Lines 26 to 29.
void Werbungskosten(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 6520, 24600, 11590, 27060},
                     {0, 0, 0, 14125, 24600, 16660, 26240},
                     {0, 1, 4, 6520, 24600, 11590, 26240},
                 });
    Striche(dc, {
                    {1, 1, 14125, 24600, 16660, 24600},
                    {1, 1, 1650, 25420, 16660, 25420},
                    {1, 1, 1650, 26240, 16660, 26240},
                    {1, 1, 6520, 23780, 6520, 27060},
                    {1, 1, 9055, 23780, 9055, 27060},
                    {1, 1, 11590, 23780, 11590, 27060},
                    {1, 1, 14125, 24600, 14125, 26240},
                });
    Flaechen(dc, {{1, 1, 0, 1450, 23780, 4550, 24190}});
    Texte(dc, {
                  {Art::Weiss, 1650, 23780, 'F', 9.5, "Werbungskosten"},
                  {Art::Zentriert, 7787, 23780, 'N', 6.5, "Steuerpfl. Person"},
                  {Art::Zentriert, 7787, 24030, 'N', 6.5, "Ehemann"},
                  {Art::Zentriert, 7787, 24280, 'N', 6.5, "Gemeinschaft"},
                  {Art::Zentriert, 10322, 24030, 'N', 6.5, "Ehefrau"},
                  {Art::Text, 1650, 25020, 'N', 8, "zu den inländischen Kapitalerträgen"},
                  {Art::Text, 1650, 25420, 'N', 8, "zu den ausländischen Kapitalerträgen,"},
                  {Art::Text, 1650, 25670, 'N', 8, "ggf. einschließlich abzuziehender"},
                  {Art::Text, 1650, 25920, 'N', 8, "ausländischer Quellensteuer"},
                  {Art::Text, 1650, 26240, 'N', 8, "zu den Beteiligungen"},
                  {Art::Text, 1650, 26490, 'N', 8, "an Gesellschaften / Gemeinschaften /"},
                  {Art::Text, 1650, 26740, 'N', 8, "ähnlichen Modellen i. S. d. § 2 b EStG"},
                  {Art::Text, 11690, 24700, 'N', 8, "davon gesondert u."},
                  {Art::Text, 11690, 25020, 'N', 8, "einheitl. festgestellt"},
                  {Art::Text, 11690, 25520, 'N', 8, "davon gesondert u."},
                  {Art::Text, 11690, 25840, 'N', 8, "einheitl. festgestellt"},
              });
}

void Zeilenspalte(platform::Canvas& dc) {
    Flaechen(dc, {{2, 1, 1, 725, 3280, 1450, 27060}});
    Texte(dc, {
                  {Art::Zentriert, 1087, 3330, 'N', 6, "Zeile"},
              });
    Zeilennummern(dc, 1, 29, 4, 410, 966, 966);
}

// The frame is left open where the office's areas adjoin: the right edge stops at 21320, and the
// lower edge at 16660.
void Rahmen(platform::Canvas& dc) {
    Striche(dc, {
                    {1, 2, 725, 3280, 17168, 3280},
                    {1, 2, 725, 3280, 725, 27060},
                    {1, 2, 19200, 3280, 19200, 21320},
                    {1, 2, 725, 27060, 16660, 27060},
                });
}

// The numbers of the office column, top to bottom.
constexpr int kAmtsliste[] = {30, 31, 35, 34, 40, 39, 12, 13, 18, 19};

// Draws the office's two areas, the box at the top right and the list at the bottom right. The
// list's rectangle covers what earlier blocks drew there, so this has to run after them.
void Amtsbereiche(platform::Canvas& dc) {
    Flaechen(dc, {{3, 4, 4, 16660, 820, 19200, 3280}});
    Striche(dc, {
                    {4, 4, 16660, 1640, 18560, 1640},
                    {4, 4, 18560, 820, 18560, 1640},
                    {4, 1, 16660, 2460, 19200, 2460},
                    {4, 1, 17610, 820, 17610, 1640},
                    {4, 1, 17260, 1960, 17260, 2460},
                    {4, 1, 17260, 2780, 17260, 3280},
                });
    Texte(dc, {
                  {Art::ZentriertGruen, 17160, 1020, 'F', 13, "99"},
                  {Art::ZentriertGruen, 18060, 1020, 'F', 13, "54"},
              });
    Flaechen(dc, {{3, 4, 4, 16660, 21320, 19200, 27060}});
    // Ten rows of 570 units, not tied to the printed lines; the last ends at 21320 + 5700 = 27020,
    // just above the frame. The limit has to equal the length of kAmtsliste.
    for (int k = 1; k <= 10; ++k) {
        const int y = 21320 + 570 * k;
        Draw_Linie(dc, 4, 1, 16660, y, 19200, y);
        // Row k holds entry k - 1. The number starts 500 above the row's lower rule: in row 1 that
        // is 21890 - 500 = 21390.
        Draw_ZahlGruen(dc, 16815, y - 500, 'F', 9, kAmtsliste[k - 1]);
        // Rows 3 to 6 hold 35, 34, 40 and 39, the taxes that are entered in DM and Pf, so they get
        // a divider. If the list is reordered, this range has to move with it, as do the DM and Pf
        // marks at 22490 in row 3.
        if (k >= 3 && k <= 6) {
            Strichel(dc, 18500, y, 350, 1, 4);
        }
    }
    Texte(dc, {
                  {Art::ZentriertGruen, 17600, 22490, 'N', 5.5, "DM"},
                  {Art::ZentriertGruen, 18900, 22490, 'N', 5.5, "Pf"},
              });
}

// The office's key numbers beside the amounts: columns 2 and 3 on lines 16 to 28, each drawn when
// it is there; column 5 on lines 22 to 24; column 6 once, on line 22.
struct CodePaar {
    // Drawn at 6670, 150 units into column 2; 0 means no number.
    int spalte2;
    // Drawn at 9205, 150 units into column 3.
    int spalte3;
};
constexpr CodePaar kCodes23[] = {
    {30, 31}, {0, 0}, {0, 0},  {0, 0}, {32, 33}, {0, 0},   {0, 0},
    {0, 0},   {0, 0}, {0, 88}, {0, 0}, {12, 13}, {18, 19},
};
constexpr int kCodes5[] = {35, 40, 39};

void Codezahlen(platform::Canvas& dc) {
    int zeile = 16;
    for (const CodePaar& c : kCodes23) {
        if (c.spalte2 > 0) {
            Draw_ZahlGruen(dc, 6670, Oben(zeile) + 50, 'F', 9, c.spalte2);
        }
        if (c.spalte3 > 0) {
            Draw_ZahlGruen(dc, 9205, Oben(zeile) + 50, 'F', 9, c.spalte3);
        }
        // Advances for empty records too, to keep the table and the printed lines in step.
        ++zeile;
    }
    // The counter is set afresh, since the first loop leaves it at 29.
    zeile = 22;
    for (int zahl : kCodes5) {
        Draw_ZahlGruen(dc, 14275, Oben(zeile++) + 50, 'F', 9, zahl);
    }
    Draw_ZahlGruen(dc, 16810, Oben(22) + 50, 'F', 9, 34);
}

// Sets the foot below the frame, which ends at 27060. The publisher's line is aligned to the
// right, 5 units inside the page edge at 19200.
void Fuss(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Text, 725, 27160, 'F', 10, "Anlage KAP "},
                  {Art::WeiterBei, 0, 27204, 'N', 8, " für Einkünfte aus Kapitalvermögen –"},
                  {Art::Text, 7425, 27260, 'N', 6, "Aug. 2000"},
              });
    Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
}

} // namespace

// The order is that of the layers: page, amount blocks, line numbers, frame, office areas, and
// then the key numbers on top. Codezahlen has to follow the blocks, whose rectangles would
// otherwise lie over its numbers. The person has no effect on the printed page.
void ZeichneKapSeite1(platform::Canvas& dc, char /*person*/) {
    Titel(dc);
    Inlaendische(dc);
    AuslaendischeUndSonstiges(dc);
    Werbungskosten(dc);
    Zeilenspalte(dc);
    Rahmen(dc);
    Amtsbereiche(dc);
    Codezahlen(dc);
    Fuss(dc);
}

} // namespace quastor
