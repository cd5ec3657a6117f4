// Page 1 of the Mantelbogen: title, tax office, personal data of both spouses, bank account,
// addressee of the assessment and signature.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_1a.h"

namespace quastor {

namespace {

using namespace zeichnung;

// Has to be drawn first: its first row paints the whole sheet, from 700 units above the zero line
// down to 27700, and would cover whatever is already there.
void Hintergrund(platform::Canvas& dc) {
    // The entry area follows a grid of rows 820 high (4920 is 6 × 820) and comb columns 508 wide
    // from x = 1450 (3482 is 4 cells on, 9070 is 15). The last row overlaps the signature strip
    // between 23534 and 23780, so it has to come after it or the adviser's box would lose its top.
    Flaechen(dc, {
                     {0, 0, 0, 0, -700, 19200, 27700}, // the paper
                     {2, 2, 0, 1450, 1640, 14150, 3280},
                     {2, 2, 0, 14150, 4100, 19200, 4920},
                     {2, 2, 0, 1450, 4920, 9070, 5740},
                     {2, 2, 0, 1450, 7380, 3482, 8200},
                     {2, 2, 0, 1450, 12300, 3482, 13120},
                     {2, 2, 0, 1450, 13940, 14150, 15580},
                     {2, 2, 0, 6530, 15580, 9070, 16400},
                     {2, 2, 0, 13134, 15580, 14150, 16400},
                     {2, 2, 0, 1450, 17220, 3482, 18040},
                     {2, 2, 0, 1450, 18040, 14150, 18860},
                     {2, 2, 0, 725, 22140, 19200, 23780},
                     {2, 2, 0, 725, 23780, 10086, 27060},
                     {0, 1, 1, 10086, 23534, 19200, 27060},
                 });
}

void Raster(platform::Canvas& dc) {
    // Row rules of the entry area stand at multiples of 820, and a vertical rule spans the row it
    // divides: 7546 and 9578 split the row from 7380 to 8200 into birth date, religion and
    // occupation. The last row is off the grid: it is the signature line, with its caption below
    // it at 26500.
    Striche(dc, {
                    {1, 1, 1450, 3280, 14150, 3280},
                    {1, 1, 1450, 4100, 14150, 4100},
                    {1, 1, 1450, 1640, 1450, 4920},
                    {1, 1, 6530, 4100, 6530, 4920},
                    {1, 1, 14150, 4100, 14150, 4920},
                    {1, 2, 19200, 4100, 19200, 4920},
                    {1, 2, 1450, 4920, 14150, 4920},
                    {1, 1, 9070, 4920, 9070, 5740},
                    // taxpayer
                    {1, 1, 1450, 5740, 14150, 5740},
                    {1, 1, 1450, 6560, 14150, 6560},
                    {1, 1, 1450, 7380, 14150, 7380},
                    {1, 1, 1450, 8200, 14150, 8200},
                    {1, 1, 1450, 9020, 14150, 9020},
                    {1, 1, 1450, 9840, 14150, 9840},
                    {1, 1, 7546, 7380, 7546, 8200},
                    {1, 1, 9578, 7380, 9578, 8200},
                    {1, 1, 3990, 9840, 3990, 10660},
                    {1, 1, 6530, 9840, 6530, 10660},
                    {1, 1, 9070, 9840, 9070, 10660},
                    // wife
                    {1, 2, 1450, 10660, 14150, 10660},
                    {1, 1, 1450, 11480, 14150, 11480},
                    {1, 1, 1450, 12300, 14150, 12300},
                    {1, 1, 1450, 13120, 14150, 13120},
                    {1, 1, 7546, 12300, 7546, 13120},
                    {1, 1, 9578, 12300, 9578, 13120},
                    // spouses and bank
                    {1, 2, 1450, 13940, 14150, 13940},
                    {1, 2, 1450, 14760, 14150, 14760},
                    {1, 1, 10340, 14260, 10340, 14760},
                    {1, 1, 1450, 15580, 14150, 15580},
                    {1, 2, 1450, 16400, 14150, 16400},
                    {1, 1, 1450, 17220, 14150, 17220},
                    {1, 2, 1450, 18040, 14150, 18040},
                    // addressee
                    {1, 1, 1450, 18860, 14150, 18860},
                    {1, 1, 1450, 19680, 14150, 19680},
                    {1, 1, 1450, 20500, 14150, 20500},
                    {1, 1, 1450, 21320, 14150, 21320},
                    {1, 2, 725, 22140, 14150, 22140},
                    // signature and adviser
                    {1, 1, 10086, 24600, 19200, 24600},
                    {1, 1, 10086, 25420, 19200, 25420},
                    {1, 1, 10086, 26240, 19200, 26240},
                    {1, 1, 15166, 24600, 15166, 25420},
                    {1, 1, 925, 26445, 9650, 26445},
                });
}

// `Kamm` leaves out both ends of its range, so an end that falls inside a row gets its own longer
// `Strichel`; the ends at 1450 and 14150 are the borders of the entry area.
void Kaemme(platform::Canvas& dc) {
    // These are lower edges of rows, since ticks rise from the base line: 6560 closes the name row
    // that starts at 5740.
    for (int y : {6560, 7380, 9020, 9840, 11480, 12300, 13940, 17220, 19680, 20500, 21320, 22140}) {
        Kamm(dc, 1450, 14150, y);
    }
    for (int y : {8200, 13120}) { // birth dates: TT MM JJJJ
        // 4064 units make 8 cells of 508: two for the day, two for the month and four for the
        // year. The label fills the 4 cells before them.
        Kamm(dc, 3482, 7546, y);
        // Day, month and year start at 3482, two cells on at 4498 and two more at 5514; the
        // 500-unit ticks rise above the 200-unit ones of the comb.
        for (int x : {3482, 4498, 5514}) {
            Strichel(dc, x, y, 500);
        }
    }
    // The account number gets 10 cells and the bank code 8; the 5 cells between 6530 and 9070 are
    // the filled caption area.
    Kamm(dc, 1450, 6530, 16400);
    Kamm(dc, 9070, 13134, 16400);
    for (int x : {6530, 9070, 13134}) {
        Strichel(dc, x, 16400, 500);
    }
    // The account holder has 21 cells, as the caption takes the first 4 of the row's 25.
    Kamm(dc, 3482, 14150, 18040);
    Strichel(dc, 3482, 18040, 500);
    // 3990 lies 5 cells after 1450, so the postcode gets five digits and the town the remaining 20
    // cells.
    for (int y : {9840, 22140}) { // postcode | town
        Strichel(dc, 3990, y, 500, 2);
    }
}

void Beschriftung(platform::Canvas& dc) {
    Balken(dc, 1450, 4920, 5050, 5330, "Allgemeine Angaben");
    // Ends at x = 3750, clear of the small legal note that starts at 3950 at nearly the same
    // height.
    Balken(dc, 1450, 22140, 3750, 22550, "Unterschrift");
    // Row order matters: a `Weiter` row takes its place from the row directly above, so nothing
    // may be put between the two. In the wife's address row the 6 pt remark follows 8 pt text at
    // 13140 and lands at 13140 + 2 × 22 = 13184. Tag, Monat and Jahr are centred over their cells:
    // 6530 is the middle of 5514 to 7546. Captions that name line numbers, such as 5 and 6, depend
    // on the numbering in `Zeilenspalte`.
    Texte(dc,
          {
              {Art::Text, 2150, 2010, 'F', 10, "Einkommensteuererklärung"},
              {Art::Text, 2150, 2510, 'F', 10, "Antrag auf Festsetzung der"},
              {Art::Text, 2150, 2840, 'F', 10, "Arbeitnehmer-Sparzulage"},
              {Art::Text, 8562, 2510, 'F', 10, "Erklärung zur Feststellung des"},
              {Art::Text, 8562, 2840, 'F', 10, "verbleibenden Verlustvortrags"},
              {Art::Text, 1550, 3300, 'F', 9, "An das Finanzamt"},
              {Art::Text, 1550, 4120, 'F', 9, "Steuernummer"},
              {Art::Text, 6630, 4120, 'N', 8, "bei Wohnsitzwechsel: bisheriges Finanzamt"},
              {Art::Text, 14720, 4140, 'N', 8, "Ich rechne mit einer Einkommen-"},
              {Art::Text, 14720, 4470, 'N', 8, "steuererstattung."},
              {Art::Text, 1550, 5400, 'F', 7.5, "Steuerpflichtige Person"},
              {Art::Weiter, 0, 0, 'N', 7.5, " (Stpfl.), bei Ehegatten:"},
              {Art::Weiter, 0, 0, 'F', 8, " Ehemann"},
              {Art::Text, 9170, 4950, 'N', 6.5, "Telefonische Rückfragen tagsüber unter Nr."},
              {Art::Text, 1550, 5760, 'N', 8, "Name"},
              {Art::Text, 1550, 6580, 'N', 8, "Vorname"},
              {Art::Text, 1550, 7400, 'N', 8, "Geburtsdatum"},
              {Art::Zentriert, 3990, 7400, 'N', 8, "Tag"},
              {Art::Zentriert, 5006, 7400, 'N', 8, "Monat"},
              {Art::Zentriert, 6530, 7400, 'N', 8, "Jahr"},
              {Art::Text, 7646, 7400, 'N', 8, "Religion"},
              {Art::Text, 9678, 7400, 'N', 8, "Ausgeübter Beruf"},
              {Art::Text, 1550, 8220, 'N', 8, "Straße und Hausnummer"},
              {Art::Text, 1550, 9040, 'N', 8, "Postleitzahl, derzeitiger Wohnort"},
              {Art::Text, 1550, 9860, 'N', 6.5, "Verheiratet seit dem"},
              {Art::Text, 4090, 9860, 'N', 6.5, "Verwitwet seit dem"},
              {Art::Text, 6630, 9860, 'N', 6.5, "Geschieden seit dem"},
              {Art::Text, 9170, 9860, 'N', 6.5, "Dauernd getrennt lebend seit dem"},
              {Art::Text, 1550, 10680, 'F', 8, "Ehefrau:"},
              {Art::Weiter, 0, 0, 'N', 8, " Vorname"},
              {Art::Text, 1550, 11500, 'N', 8, "ggf. von Zeile 2 abweichender Name"},
              {Art::Text, 1550, 12320, 'N', 8, "Geburtsdatum"},
              {Art::Zentriert, 3990, 12320, 'N', 8, "Tag"},
              {Art::Zentriert, 5006, 12320, 'N', 8, "Monat"},
              {Art::Zentriert, 6530, 12320, 'N', 8, "Jahr"},
              {Art::Text, 7646, 12320, 'N', 8, "Religion"},
              {Art::Text, 9678, 12320, 'N', 8, "Ausgeübter Beruf"},
              {Art::Text, 1550, 13140, 'N', 8, "Straße und Hausnummer, Postleitzahl, derzeitiger Wohnort "},
              {Art::Weiter, 0, 0, 'N', 6, "  (falls von Zeilen 5 und 6 abweichend)"},
              {Art::Text, 1550, 13960, 'F', 6.5, "Nur von Ehegatten auszufüllen:"},
              {Art::Text, 2050, 14240, 'N', 6.5, "Zusammen-"},
              {Art::Text, 2050, 14460, 'N', 6.5, "veranlagung"},
              {Art::Text, 4590, 14240, 'N', 6.5, "Getrennte"},
              {Art::Text, 4590, 14460, 'N', 6.5, "Veranlagung"},
              {Art::Text, 7130, 14240, 'N', 6.5, "Besondere Veranlagung für"},
              {Art::Text, 7130, 14460, 'N', 6.5, "das Jahr der Eheschließung"},
              {Art::Text, 10440, 13960, 'N', 6.5, "Wir haben Gütergemeinschaft"},
              {Art::Text, 10440, 14190, 'N', 6.5, "vereinbart"},
              {Art::Text, 12170, 14420, 'N', 6.5, "Nein"},
              {Art::Text, 13440, 14420, 'N', 6.5, "Ja"},
              {Art::Text, 6630, 15600, 'F', 8, "Bankverbindung"},
              {Art::Text, 6630, 15950, 'F', 7, "Bitte stets angeben!"},
              {Art::Text, 1550, 15600, 'N', 8, "Kontonummer"},
              {Art::Text, 9170, 15600, 'N', 8, "Bankleitzahl"},
              {Art::Text, 1550, 16420, 'N', 8, "Geldinstitut (Zweigstelle) und Ort"},
              {Art::Text, 1500, 17206, 'N', 8, "Kontoinhaber"},
              {Art::Text, 2010, 17466, 'N', 8, "lt. Zeilen"},
              {Art::Text, 2010, 17726, 'N', 8, "2 u. 3 oder:"},
              {Art::Text, 3582, 17240, 'N', 8, "Name"},
              {Art::Weiter, 0, 0, 'N', 6,
               " (im Fall der Abtretung bitte amtlichen Abtretungsvordruck beifügen)"},
              {Art::Text, 1550, 18300, 'F', 8,
               "Der Steuerbescheid soll nicht mir / uns zugesandt werden, sondern"},
              {Art::Text, 1550, 18880, 'N', 8, "Name"},
              {Art::Text, 1550, 19700, 'N', 8, "Vorname"},
              {Art::Text, 1550, 20520, 'N', 8, "Straße und Hausnummer oder Postfach"},
              {Art::Text, 1550, 21340, 'N', 8, "Postleitzahl, Wohnort"},
              {Art::Text, 10186, 23800, 'N', 6, "Name"},
              {Art::Text, 10186, 24620, 'N', 6, "Vorname"},
              {Art::Text, 15266, 24620, 'N', 6, "Telefon"},
              {Art::Text, 10186, 25440, 'N', 6, "Straße und Hausnummer oder Postfach"},
              {Art::Text, 10186, 26260, 'N', 6, "Postleitzahl, Wohnort"},
              {Art::Text, 3950, 22220, 'N', 5.5,
               "Die mit der Steuererklärung angeforderten Daten werden aufgrund der §§ 149 ff. der "
               "Abgabenordnung und der §§ 25, 46 des Einkommensteuergesetzes erhoben."},
              {Art::Text, 925, 22640, 'N', 7.5,
               "Ich versichere, dass ich die in dem amtlichen Vordruck geforderten Angaben wahrheitsgemäß "
               "nach bestem Wissen und Gewissen gemacht habe. Mir ist"},
              {Art::Text, 925, 22920, 'N', 7.5,
               "bekannt, dass Angaben über Kindschaftsverhältnisse und Pauschbeträge für Behinderte "
               "erforderlichenfalls der Gemeinde mitgeteilt werden, die für die"},
              {Art::Text, 925, 23200, 'N', 7.5, "Ausstellung der Lohnsteuerkarten zuständig ist."},
              {Art::Text, 925, 26500, 'F', 6, "Datum, Unterschrift(en)"},
              {Art::Text, 925, 26760, 'F', 6,
               "Steuererklärungen sind eigenhändig – bei Ehegatten von beiden – zu unterschreiben."},
              {Art::Zentriert, 14643, 23555, 'N', 6,
               "Bei der Anfertigung dieser Steuererklärung hat mitgewirkt:"},
          });
}

// Two narrow columns left of the entry area: line numbers from 0 to 725, codes from 725 to 1450.
// The fills come before the numbers and codes, which they would otherwise cover.
void Zeilenspalte(platform::Canvas& dc) {
    Flaechen(dc, {{2, 2, 0, 0, 5740, 725, 27060}, {3, 3, 0, 725, 5740, 1450, 22140}});
    // `Raster` has a rule at this height from x = 725 on, but the fill just painted has its lower
    // edge there, so this part is drawn again.
    Striche(dc, {{1, 2, 725, 22140, 1450, 22140}});
    Zeilennummern(dc, 2, 27, 7, 410, 241, 241);
    Codes(dc, {{925, 19260, 41}, {925, 20080, 42}, {925, 20900, 43}, {925, 21720, 45}}, 10);
    // This box takes the row above the first numbered line, from 4920 to 5740, and is halved at
    // 725 with one code in each half.
    Flaechen(dc, {{3, 4, 4, 0, 4920, 1450, 5740}});
    Striche(dc, {{4, 1, 725, 4920, 725, 5740}});
    Codes(dc, {{100, 5120, 99}, {825, 5120, 10}}, 12);
}

// Comes after `Zeilenspalte` and the section bars, because areas painted there end exactly on
// these lines and could cover part of their width. The right edge starts at 22140; above that
// `Amtsspalte` draws its own frames.
void Rahmen(platform::Canvas& dc) {
    Striche(dc, {{1, 2, 0, 5740, 0, 27060},
                 {1, 2, 1450, 4920, 14150, 4920},
                 {1, 2, 0, 27060, 19200, 27060},
                 {1, 2, 19200, 22140, 19200, 27060}});
}

void Amtsspalte(platform::Canvas& dc) {
    // The third area repeats the upper part of the second, 4920 to 8200, with a wider frame, so it
    // has to follow it. The row from 4100 to 4920 is left out: `Hintergrund` fills it and
    // `Beschriftung` writes the refund sentence there.
    Flaechen(dc, {
                     {3, 4, 2, 14150, 820, 19200, 4100},
                     {3, 4, 2, 14150, 4920, 19200, 13940},
                     {3, 4, 4, 14150, 4920, 19200, 8200},
                     {3, 4, 4, 14150, 13940, 19200, 22140},
                 });
    // The rules use the same 820-unit rows as the entry area, so both sides line up. The vertical
    // one at 15150 splits its row for the large 99 and 17, centred at 14650 and 15650.
    Striche(dc, {
                    {4, 1, 14150, 5740, 19200, 5740},
                    {4, 1, 14150, 6560, 19200, 6560},
                    {4, 1, 14150, 7380, 19200, 7380},
                    {4, 1, 14150, 9020, 19200, 9020},
                    {4, 1, 14150, 9840, 19200, 9840},
                    {4, 1, 14150, 10660, 19200, 10660},
                    {4, 1, 14150, 11480, 19200, 11480},
                    {4, 1, 14150, 12300, 19200, 12300},
                    {4, 1, 14150, 13120, 19200, 13120},
                    {4, 1, 15150, 8200, 15150, 9020},
                    {4, 1, 14150, 8200, 19200, 8200},
                });
    // Nine inner rules from 14760 to 21320; 13940 and 22140 are left out because the frame of the
    // area already runs there.
    for (int y = 14760; y <= 21320; y += 820) {
        Draw_Linie(dc, 4, 1, 14150, y, 19200, y);
        // Width and colour are given because the default colour is 1, unlike the rule the tick
        // stands on.
        Strichel(dc, 14900, y, 200, 1, 4);
    }
    for (int x : {15400, 16650, 17900}) {
        Strichel(dc, x, 6560, 200, 1, 4);
        Strichel(dc, x, 7380, 200, 1, 4);
    }
    // Codes stand 420 units below the rule above them, 14760 + 420 = 15180, and follow the 820
    // step. The rows from 20500 down carry captions instead.
    Codes(dc, {{14300, 15180, 10},
               {14300, 16000, 11},
               {14300, 16820, 77},
               {14300, 17640, 78},
               {14300, 18460, 73},
               {14300, 19280, 74},
               {14300, 20100, 70}});
    // Positions are absolute, so these rows do not depend on their order. The first stands at y =
    // -650, above the zero line but still on the paper, which starts at -700. The stamp caption is
    // centred on the column, (14150 + 19200) / 2 = 16675.
    Texte(dc, {
                  {Art::Gruen, 1450, -650, 'F', 8, "Die grünen Felder werden vom Finanzamt ausgefüllt."},
                  {Art::ZentriertGruen, 16675, 900, 'N', 6, "Eingangsstempel"},
                  {Art::Gruen, 14750, 4960, 'N', 6, "Post-"},
                  {Art::Gruen, 14750, 5180, 'N', 6, "empfänger"},
                  {Art::Gruen, 14250, 5050, 'F', 9, "40"},
                  {Art::Gruen, 14250, 5870, 'F', 9, "69"},
                  {Art::ZentriertGruen, 16900, 5780, 'N', 6, "Anschrift"},
                  {Art::ZentriertGruen, 14650, 8320, 'F', 13, "99"},
                  {Art::ZentriertGruen, 15650, 8320, 'F', 13, "17"},
                  {Art::Gruen, 14250, 9060, 'N', 6, "Art der Steuerfestsetzung"},
                  {Art::ZentriertGruen, 14900, 9870, 'N', 6, "Alter"},
                  {Art::ZentriertGruen, 17400, 9870, 'N', 6, "Religion"},
                  {Art::ZentriertGruen, 16500, 10250, 'N', 6, "A"},
                  {Art::ZentriertGruen, 17100, 10250, 'N', 6, "B"},
                  {Art::ZentriertGruen, 17900, 10250, 'N', 6, "A"},
                  {Art::ZentriertGruen, 18500, 10250, 'N', 6, "B"},
                  {Art::ZentriertGruen, 15900, 11100, 'N', 6, "von"},
                  {Art::ZentriertGruen, 16600, 11100, 'N', 6, "bis"},
                  {Art::ZentriertGruen, 17700, 11100, 'N', 6, "von"},
                  {Art::ZentriertGruen, 18400, 11100, 'N', 6, "bis"},
                  {Art::Gruen, 14250, 11560, 'F', 8, "A"},
                  {Art::Gruen, 14250, 12380, 'F', 8, "B"},
                  {Art::Gruen, 14250, 10690, 'N', 5.5, "Dauer der"},
                  {Art::Gruen, 14250, 10890, 'N', 5.5, "KiSt.-"},
                  {Art::Gruen, 14250, 11090, 'N', 5.5, "Pflicht"},
                  {Art::Gruen, 15600, 10690, 'N', 5.5, "von Monat"},
                  {Art::Gruen, 17300, 10690, 'N', 5.5, "bis Monat"},
                  {Art::ZentriertGruen, 14800, 13150, 'N', 5.5, "Angaben"},
                  {Art::ZentriertGruen, 14800, 13350, 'N', 5.5, "zur Er-"},
                  {Art::ZentriertGruen, 14800, 13550, 'N', 5.5, "stattung"},
                  {Art::ZentriertGruen, 16600, 13150, 'N', 5.5, "Veran-"},
                  {Art::ZentriertGruen, 16600, 13350, 'N', 5.5, "lagungs-"},
                  {Art::ZentriertGruen, 16600, 13550, 'N', 5.5, "art"},
                  {Art::ZentriertGruen, 15650, 13400, 'F', 9, "83"},
                  {Art::ZentriertGruen, 17500, 13400, 'F', 9, "75"},
                  {Art::Gruen, 14300, 20520, 'N', 5.5, "Bescheid ohne"},
                  {Art::Gruen, 14300, 20720, 'N', 5.5, "Anschrift"},
                  {Art::Gruen, 14300, 20920, 'N', 5.5, "Ja=1"},
                  {Art::Gruen, 16300, 20520, 'N', 5.5, "Zahl d. zusätzl."},
                  {Art::Gruen, 16300, 20720, 'N', 5.2, "Bescheide"},
                  {Art::Gruen, 14300, 21360, 'N', 7, "nichtamtlicher Vordruck"},
                  {Art::Gruen, 14300, 21720, 'N', 7, "Ja = 2"},
              });
}

void Amtskopf(platform::Canvas& dc) {
    // The first area reaches 200 units above the zero line over its full width; the two white ones
    // then take away its left and right ends there, so that a tab from 4050 to 11450 remains.
    // Placed before it, they would be covered.
    Flaechen(dc, {
                     {3, 3, 0, 1450, -200, 14150, 1640},
                     {0, 0, 0, 1450, -200, 4050, 0},
                     {0, 0, 0, 11450, -200, 14150, 0},
                     {3, 4, 4, 14150, 0, 16050, 820},
                 });
    // The rule at 820 divides captions above from entries below. The verticals at 2250, 6850, 8250
    // and 12850 stand in the lower half, where they part the printed two-digit code from the space
    // beside it.
    Striche(dc, {
                    {4, 4, 1450, 0, 14150, 0},
                    {4, 4, 1450, 1640, 14150, 1640},
                    {4, 4, 1450, 0, 1450, 1640},
                    {4, 4, 6250, 0, 6250, 1640},
                    {4, 4, 7450, 0, 7450, 1640},
                    {4, 4, 7650, 0, 7650, 1640},
                    {4, 4, 12250, 0, 12250, 1640},
                    {4, 4, 14150, 0, 14150, 1640},
                    {4, 1, 2250, 820, 2250, 1640},
                    {4, 1, 6850, 820, 6850, 1640},
                    {4, 1, 8250, 820, 8250, 1640},
                    {4, 1, 12850, 820, 12850, 1640},
                    {4, 1, 13450, 820, 13450, 1640},
                    {4, 2, 1450, 820, 14150, 820},
                });
    // Captions at 30 lie in the upper half, codes at 1000 in the lower. As texts the codes keep
    // both digits of "00", which the int of a `Code` row could not.
    Texte(dc, {
                  {Art::Gruen, 1550, 30, 'N', 6, "Nummer"},
                  {Art::Gruen, 6300, 30, 'N', 6, "Zeitr."},
                  {Art::Gruen, 7750, 30, 'N', 6, "Steuernummer"},
                  {Art::Gruen, 12300, 30, 'N', 6, "Vorg."},
                  {Art::Gruen, 1550, 1000, 'F', 12, "12"},
                  {Art::Gruen, 6350, 1000, 'F', 12, "11"},
                  {Art::Gruen, 7750, 1000, 'F', 12, "10"},
                  {Art::Gruen, 12350, 1000, 'F', 12, "00"},
                  {Art::Gruen, 14250, 30, 'N', 6, "Fallgruppe"},
              });
}

void Fuss(platform::Canvas& dc) {
    Draw_ZweiTexte(dc, 0, 27160, 'F', 10, 'N', 8, "ESt 1 A",
                   " – Einkommensteuererklärung für unbeschränkt Steuerpflichtige - ");
    // A little right of 9300, where the long title would touch it.
    Draw_Text(dc, 9500, 27260, 'N', 6, "Aug. 2000");
    // Read anew at each drawing, so a changed line shows on the next one; the text ends 5 units
    // inside the right edge at 19200.
    Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
}

} // namespace

// The order of the calls is the order of the layers: paper and fills, rules and combs, squares,
// words, then the columns and strips that bring fills of their own. A fill moved behind the step
// that writes on its area would hide the writing.
void ZeichneMantelSeite1(platform::Canvas& dc, char /*person*/) {
    Hintergrund(dc);
    Draw_Text(dc, 16700, -400, 'F', 30, "2000");
    Raster(dc);
    Kaemme(dc);
    // Uses the table that also defines the box records, so square and record share their position.
    // The page end is exclusive: it is the number after the last box of this page.
    Kaestchen(dc, kMantelBoxTabelle, 1, kMantelBoxSeitenenden[0]);
    Beschriftung(dc);
    Zeilenspalte(dc);
    Rahmen(dc);
    Amtsspalte(dc);
    Amtskopf(dc);
    Fuss(dc);
}

} // namespace quastor
