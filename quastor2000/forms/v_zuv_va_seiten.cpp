// The two pages of the Anlage VA: the application to limit the loss carry-back to 1999 (page 1)
// and the loss carry-forward as assessed on 31 December 1999 (page 2). Each page: the base areas,
// the rules, the tax office's code column, its green rules, the texts, the line numbers and the
// green codes.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_va.h"

namespace quastor {

namespace {

using namespace zeichnung;

// Line numbers in normal 8 pt at x, one at each y.
void NummernSpalte(platform::Canvas& dc, int x, int erste, std::initializer_list<int> ys) {
    // The numbers follow from the position in the list, not from y: page 1 starts at 1 with 15
    // positions, so page 2 has to start at 16. A y added to page 1 shifts the numbers after it and
    // the start value of page 2.
    int n = erste;
    for (const int y : ys) {
        Draw_Zahl(dc, x, y, 'N', 8, n++);
    }
}

// The short green ticks of the code column: from 370 below each row's top to its bottom.
void CodeStriche(platform::Canvas& dc, int x, std::initializer_list<int> unten) {
    for (const int y : unten) {
        // Rows are 820 high, so for the bottom 11480 the row's top is 10660 and the tick runs from
        // 11030 to 11480.
        Draw_Linie(dc, 4, 1, x, y - 450, x, y);
    }
}

// The last four values of an entry are left, top, right and bottom, with y growing downwards. The
// base area comes first because the others lie inside it. Its top of -273 is a little above the
// name box, which starts at 0.
void Seite1Flaechen(platform::Canvas& dc) {
    Flaechen(dc, {
                     {2, 2, 0, 725, -273, 19200, 25420},
                     {2, 1, 1, 725, 10660, 1450, 21320},
                     {2, 1, 1, 725, 23780, 1450, 25420},
                     {0, 1, 2, 1450, 0, 9055, 2460},
                     {0, 0, 0, 16660, -273, 19200, 820},
                     {0, 1, 4, 11590, 10660, 16660, 16400},
                     {0, 1, 4, 11590, 17220, 16660, 18860},
                     {0, 1, 4, 11590, 19680, 16660, 21320},
                     {0, 0, 0, 1450, 23780, 11590, 25420},
                     {0, 1, 4, 11590, 23780, 16660, 25420},
                 });
}

// The rules repeat the edges of Seite1Flaechen as plain numbers, so a moved area needs its rules
// moved too. Horizontal calls take left, right and a list of y; vertical ones take top, bottom and
// a list of x.
void Seite1Linien(platform::Canvas& dc) {
    Waagerechte(dc, 1, 1, 1450, 9055, {1640});
    Waagerechte(dc, 1, 2, 11590, 16660, {9840, 22960});
    // Row rules follow the pitch of 820, from 10660 + 820 = 11480 to 20500; 24600 halves the lower
    // table. They end at 16660, where the code column begins.
    Waagerechte(dc, 1, 1, 1450, 16660,
                {11480, 12300, 13120, 13940, 14760, 15580, 16400, 17220, 18040, 18860, 19680, 20500, 24600});
    Waagerechte(dc, 1, 2, 725, 11590, {10660, 21320, 23780, 25420});
    Senkrechte(dc, 1, 2, 9840, 10660, {11590});
    // The lower table has no code column beside it, so its heading gets a rule at 16660 as well as
    // at 11590.
    Senkrechte(dc, 1, 2, 22960, 23780, {11590, 16660});
    Senkrechte(dc, 1, 1, 9840, 16400, {14125});
    Senkrechte(dc, 1, 1, 17220, 18860, {14125});
    Senkrechte(dc, 1, 1, 19680, 21320, {14125});
    Senkrechte(dc, 1, 1, 22960, 25420, {14125});
    Senkrechte(dc, 1, 2, 10660, 21320, {725});
    Senkrechte(dc, 1, 2, 23780, 25420, {725});
}

// The area has to come before the green rules and ticks, which lie on it. The column's texts and
// the codes 50 and 51 follow later, from Seite1Texte and Seite1Zahlen.
void Seite1Codespalte(platform::Canvas& dc) {
    Flaechen(dc, {{3, 4, 4, 16660, 9840, 19200, 21320}});
    Waagerechte(dc, 4, 4, 16660, 18260, {10660});
    // 19680 is left out, so the heading "Besonderer Verrechnungskreis" and the "- A -" below it
    // share one cell from 18860 to 20500.
    Waagerechte(dc, 4, 1, 16660, 19200,
                {11480, 12300, 13120, 13940, 14760, 15580, 16400, 17220, 18040, 18860, 20500});
    // These split the column's heading at 17460 and 18260. Seite1Texte centres "99" at 17060 and
    // "32" at 17860, the middles of the first two cells.
    Senkrechte(dc, 4, 4, 9840, 10660, {18260});
    Senkrechte(dc, 4, 1, 9840, 10660, {17460});
    // The ticks stop at 18860, because further down a tick at 17310 would cut through the green
    // text that starts at 16913.
    CodeStriche(dc, 17310, {11480, 12300, 13120, 13940, 14760, 15580, 16400, 17220, 18040, 18860});
}

// Labels sit on the row grid: a single line is 410 below the row's top (10660 + 410 = 11070), a
// double one at 82 and 410 (11562 and 11890 in the row from 11480).
void Seite1Texte(platform::Canvas& dc) {
    // Neighbouring literals join into one string, so the blank at the end of the first must stay
    // or two words run together. The column headings are centred on the halves of the entry field:
    // 12857 for 11590 to 14125, 15392 for 14125 to 16660.
    Texte(dc, {
                  {Art::Zentriert, 1087, 10710, 'N', 6, "Zeile"},
                  {Art::Text, 16700, -410, 'F', 30, "2000"},
                  {Art::Text, 1650, 0, 'N', 8, "Name(n)"},
                  {Art::Text, 1650, 1640, 'N', 8, "Steuernummer"},
                  {Art::Text, 9450, 82, 'F', 16, "Anlage VA"},
                  {Art::Text, 9450, 1148, 'F', 12, "zur Einkommensteuererklärung"},
                  {Art::Text, 1450, 3690, 'F', 16, "Verlustabzug"},
                  {Art::Text, 1450, 5330, 'F', 12, "Antrag auf Beschränkung des Verlustrücktrags nach 1999"},
                  {Art::Text, 1450, 6232, 'F', 9,
                   "Die nicht ausgeglichenen negativen Einkünfte 2000 sollen in folgender Höhe nach 1999 "
                   "zurückgetragen werden"},
                  {Art::Text, 1450, 6642, 'F', 9,
                   "(ohne Einkünfte aus Gesellschaften / Gemeinschaften / ähnlichen Modellen i. S. d. § 2 b "
                   "EStG):"},
                  {Art::Zentriert, 12857, 9840, 'N', 6.5, "Steuerpfl. Person/"},
                  {Art::Zentriert, 12857, 10080, 'N', 6.5, "Ehemann"},
                  {Art::Zentriert, 12857, 10320, 'N', 6.5, "DM"},
                  {Art::Zentriert, 15392, 9840, 'N', 6.5, "Ehefrau"},
                  {Art::Zentriert, 15392, 10320, 'N', 6.5, "DM"},
                  {Art::Zentriert, 12857, 22960, 'N', 6.5, "Steuerpfl. Person/"},
                  {Art::Zentriert, 12857, 23200, 'N', 6.5, "Ehemann"},
                  {Art::Zentriert, 12857, 23440, 'N', 6.5, "DM"},
                  {Art::Zentriert, 15392, 22960, 'N', 6.5, "Ehefrau"},
                  {Art::Zentriert, 15392, 23440, 'N', 6.5, "DM"},
                  {Art::Text, 1650, 11070, 'N', 8, "Einkünfte aus Land- und Forstwirtschaft"},
                  {Art::Text, 1650, 11562, 'N', 8, "Einkünfte aus Gewerbebetrieb"},
                  {Art::Text, 1650, 11890, 'N', 8,
                   "(ohne gewerbliche Tierzucht / -haltung und gewerbliche Termingeschäfte)"},
                  {Art::Text, 1650, 12710, 'N', 8, "Einkünfte aus selbständiger Arbeit"},
                  {Art::Text, 1650, 13530, 'N', 8, "Einkünfte aus nichtselbständiger Arbeit"},
                  {Art::Text, 1650, 14350, 'N', 8, "Einkünfte aus Kapitalvermögen"},
                  {Art::Text, 1650, 15170, 'N', 8, "Einkünfte aus Vermietung und Verpachtung"},
                  {Art::Text, 1650, 15662, 'N', 8, "Einkünfte aus sonstigen Einkünften"},
                  {Art::Text, 1650, 15990, 'N', 8, "(ohne private Veräußerungsgeschäfte und Leistungen)"},
                  {Art::Text, 1650, 17630, 'N', 8, "Einkünfte aus privaten Veräußerungsgeschäften"},
                  {Art::Text, 1650, 18450, 'N', 8, "Einkünfte aus Leistungen"},
                  {Art::Text, 1650, 20090, 'N', 8, "Einkünfte aus gewerblicher Tierzucht / -haltung"},
                  {Art::Text, 1650, 20910, 'N', 8, "Einkünfte aus gewerblichen Termingeschäften"},
                  {Art::Text, 1650, 23830, 'N', 6, "Objekt, Finanzamt, Steuernummer"},
                  {Art::Text, 1650, 24650, 'N', 6, "Objekt, Finanzamt, Steuernummer"},
                  {Art::Text, 1650, 21730, 'F', 9,
                   "Die nicht ausgeglichenen negativen Einkünfte 2000 aus Gesellschaften / Gemeinschaften /"},
                  {Art::Text, 1650, 22140, 'F', 9,
                   "ähnlichen Modellen i. S. d. § 2 b EStG sollen nach Maßgabe des § 10 d Abs. 1 EStG in "
                   "folgender"},
                  {Art::Text, 1650, 22550, 'F', 9, "Höhe in 1999 verrechnet werden:"},
                  {Art::ZentriertGruen, 17060, 9940, 'F', 15, "99"},
                  {Art::ZentriertGruen, 17860, 9940, 'F', 15, "32"},
                  {Art::Gruen, 18434, 9940, 'N', 7, "VZ"},
                  {Art::Gruen, 18434, 10240, 'N', 7, "1999"},
                  {Art::Gruen, 16913, 18860, 'N', 6, "Besonderer"},
                  {Art::Gruen, 16913, 19160, 'N', 6, "Verrechnungskreis"},
                  {Art::ZentriertGruen, 17927, 19780, 'N', 6, "- A -"},
                  {Art::ZentriertGruen, 17927, 20600, 'N', 6, "- B -"},
              });
    // The footer lies below the base area, which ends at 25420. Page 2 draws none.
    Draw_ZweiTexte(dc, 725, 27160, 'F', 10, 'N', 8, "Anlage VA", " - Verlustabzug - ");
    Draw_Text(dc, 4625, 27260, 'N', 6, "Aug. 2000");
    // The x is the right end of the text, just inside the edge at 19200, so a longer line grows to
    // the left.
    Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
}

void Seite1Zahlen(platform::Canvas& dc) {
    // The list jumps from 20910 to 24190 because the lower table starts at 23780; the count runs
    // on across the gap with 14 and 15.
    NummernSpalte(dc, 966, 1,
                  {11070, 11890, 12710, 13530, 14350, 15170, 15990, 16810, 17630, 18450, 19270, 20090, 20910,
                   24190, 25010});
    // A code stands 130 right of its field's left edge and 50 below the row's top: 11590 + 130 =
    // 11720, 10660 + 50 = 10710. Even codes are the husband's, odd ones the wife's, except 50 and
    // 51, which stand in the code column and serve a whole row.
    Codes(dc, {
                  {11720, 10710, 10}, {14255, 10710, 11}, {11720, 11530, 12}, {14255, 11530, 13},
                  {11720, 12350, 14}, {14255, 12350, 15}, {11720, 13170, 16}, {14255, 13170, 17},
                  {11720, 13990, 18}, {14255, 13990, 19}, {11720, 14810, 20}, {14255, 14810, 21},
                  {11720, 15630, 22}, {14255, 15630, 23}, {11720, 17270, 24}, {14255, 17270, 25},
                  {11720, 18090, 26}, {14255, 18090, 27}, {16790, 19730, 50}, {16790, 20550, 51},
              });
}

// The table is page 1's moved 725 left and 4100 up: 11590 becomes 10865 and 10660 becomes 6560.
// The right edge does not follow this shift; it is 18500.
void Seite2Flaechen(platform::Canvas& dc) {
    Flaechen(dc, {
                     {2, 0, 0, 0, 0, 18500, 21320},
                     {2, 1, 1, 0, 2460, 725, 21320},
                     {0, 0, 0, 3260, 3280, 18500, 4920},
                     {0, 1, 4, 10865, 6560, 15935, 12300},
                     {0, 1, 4, 10865, 13120, 15935, 14760},
                     {0, 1, 4, 10865, 15580, 15935, 17220},
                     {0, 0, 0, 5795, 18040, 10865, 19680},
                     {0, 1, 4, 10865, 18040, 15935, 19680},
                     {0, 1, 4, 10865, 20500, 15935, 21320},
                 });
}

void Seite2Linien(platform::Canvas& dc) {
    Waagerechte(dc, 1, 1, 725, 18500, {3280, 4100});
    Waagerechte(dc, 1, 2, 725, 18500, {4920});
    Waagerechte(dc, 1, 2, 10865, 15935, {5740});
    Waagerechte(dc, 1, 2, 725, 10865, {6560});
    // These stop at 15935, where the code column begins; the table's bottom edge at 21320 is drawn
    // over the full width by the next call.
    Waagerechte(dc, 1, 1, 725, 15935,
                {7380, 8200, 9020, 9840, 10660, 11480, 12300, 13120, 13940, 14760, 15580, 16400, 17220, 18040,
                 18860, 19680, 20500});
    Waagerechte(dc, 1, 2, 0, 18500, {2460, 21320});
    // The dividers of the two upper rows start 328 below the row's top (3280 + 328 = 3608) and set
    // off the tax office at 3260 and the date at 15935.
    Senkrechte(dc, 1, 1, 3608, 4100, {3260, 15935});
    Senkrechte(dc, 1, 1, 4428, 4920, {3260, 15935});
    Senkrechte(dc, 1, 2, 5740, 6560, {10865});
    // The pieces of the column rule at 13400 match the entry areas in Seite2Flaechen; change both
    // together.
    Senkrechte(dc, 1, 1, 5740, 12300, {13400});
    Senkrechte(dc, 1, 1, 13120, 14760, {13400});
    Senkrechte(dc, 1, 1, 15580, 17220, {13400});
    Senkrechte(dc, 1, 1, 18040, 19680, {13400});
    Senkrechte(dc, 1, 1, 20500, 21320, {13400});
    Senkrechte(dc, 1, 2, 2460, 21320, {0, 18500});
}

// The area's right and bottom edges fall on black rules that Seite2Linien has already drawn, so
// the order of the two calls decides what lies on top there.
void Seite2Codespalte(platform::Canvas& dc) {
    Flaechen(dc, {{3, 4, 4, 15935, 5740, 18500, 21320}});
    Waagerechte(dc, 4, 4, 15935, 17535, {6560});
    Waagerechte(dc, 4, 1, 15935, 18500,
                {7380, 8200, 9020, 9840, 10660, 11480, 12300, 13120, 13940, 14760, 15580, 16400, 17220, 18040,
                 18860, 19680, 20500, 21320});
    Senkrechte(dc, 4, 4, 5740, 6560, {17535});
    Senkrechte(dc, 4, 1, 5740, 6560, {16735});
    // Unlike on page 1, all 18 rows get a tick, as the green texts here stay in the heading. The
    // offset is the same: 15935 + 650 = 16585.
    CodeStriche(dc, 16585,
                {7380, 8200, 9020, 9840, 10660, 11480, 12300, 13120, 13940, 14760, 15580, 16400, 17220, 18040,
                 18860, 19680, 20500, 21320});
}

void Seite2Texte(platform::Canvas& dc) {
    // "Ehefrau" has no second line at 5980, so that both "DM" stand level at 6220.
    Texte(dc,
          {
              {Art::Zentriert, 362, 2510, 'N', 6, "Zeile"},
              {Art::Text, 725, 410, 'F', 12, "Verlustvortrag"},
              {Art::Text, 725, 1312, 'F', 9,
               "Die folgenden Zeilen sind nur dann auszufüllen, wenn der verbleibende Verlustvortrag auf "
               "den 31. 12. 1999"},
              {Art::Text, 725, 1722, 'F', 9,
               "für Sie oder Ihren Ehegatten unter einer anderen Steuernummer festgestellt worden ist."},
              {Art::Text, 925, 2788, 'F', 9,
               "Der verbleibende Verlustvortrag auf den 31.12.1999 wurde festgestellt für"},
              {Art::Text, 925, 3361, 'F', 7, "die stpfl. Person /"},
              {Art::Text, 925, 3690, 'F', 7, "den Ehemann vom"},
              {Art::Text, 925, 4510, 'F', 7, "die Ehefrau vom"},
              {Art::Text, 3360, 3361, 'N', 5, "Finanzamt, Steuernummer"},
              {Art::Text, 16035, 3361, 'N', 5, "Datum des Bescheids"},
              {Art::Text, 3360, 4182, 'N', 5, "Finanzamt, Steuernummer"},
              {Art::Text, 16035, 4182, 'N', 5, "Datum des Bescheids"},
              {Art::Zentriert, 12132, 5740, 'N', 6.5, "Steuerpfl. Person/"},
              {Art::Zentriert, 12132, 5980, 'N', 6.5, "Ehemann"},
              {Art::Zentriert, 12132, 6220, 'N', 6.5, "DM"},
              {Art::Zentriert, 14667, 5740, 'N', 6.5, "Ehefrau"},
              {Art::Zentriert, 14667, 6220, 'N', 6.5, "DM"},
              {Art::Text, 925, 6970, 'N', 8, "Einkünfte aus Land- und Forstwirtschaft"},
              {Art::Text, 925, 7462, 'N', 8, "Einkünfte aus Gewerbebetrieb"},
              {Art::Text, 925, 7790, 'N', 8,
               "(ohne gewerbliche Tierzucht / -haltung und gewerbliche Termingeschäfte)"},
              {Art::Text, 925, 8610, 'N', 8, "Einkünfte aus selbständiger Arbeit"},
              {Art::Text, 925, 9430, 'N', 8, "Einkünfte aus nichtselbständiger Arbeit"},
              {Art::Text, 925, 10250, 'N', 8, "Einkünfte aus Kapitalvermögen"},
              {Art::Text, 925, 11070, 'N', 8, "Einkünfte aus Vermietung und Verpachtung"},
              {Art::Text, 925, 11562, 'N', 8, "Einkünfte aus sonstigen Einkünften"},
              {Art::Text, 925, 11890, 'N', 8, "(ohne private Veräußerungsgeschäfte und Leistungen)"},
              {Art::Text, 925, 13530, 'N', 8, "Einkünfte aus privaten Veräußerungsgeschäften"},
              {Art::Text, 925, 14350, 'N', 8, "Einkünfte aus Leistungen"},
              {Art::Text, 925, 15990, 'N', 8, "Einkünfte aus gewerblicher Tierzucht / -haltung"},
              {Art::Text, 925, 16810, 'N', 8, "Einkünfte aus gewerblichen Termingeschäften"},
              {Art::Text, 925, 18450, 'N', 8, "Einkünfte i.S.d. § 2b EStG aus"},
              {Art::Text, 5895, 18122, 'N', 5, "Einkunftsart, Objekt"},
              {Art::Text, 925, 19270, 'N', 8, "Einkünfte i.S.d. § 2b EStG aus"},
              {Art::Text, 5895, 18942, 'N', 5, "Einkunftsart, Objekt"},
              {Art::Text, 925, 20582, 'N', 8, "Verbleibender Verlustvortrag"},
              {Art::Text, 925, 20910, 'N', 8, "für Verluste, die bis einschließlich 1998 entstanden sind"},
              {Art::ZentriertGruen, 16335, 5840, 'F', 15, "99"},
              {Art::ZentriertGruen, 17135, 5840, 'F', 15, "32"},
              {Art::Gruen, 17709, 5840, 'N', 7, "VZ"},
              {Art::Gruen, 17709, 6140, 'N', 7, "2000"},
          });
}

void Seite2Zahlen(platform::Canvas& dc) {
    NummernSpalte(dc, 241, 16, {3690,  4510,  6970,  7790,  8610,  9430,  10250, 11070, 11890, 12710,
                                13530, 14350, 15170, 15990, 16810, 17630, 18450, 19270, 20090, 20910});
    Codes(dc, {
                  {10995, 6610, 28},  {13530, 6610, 29},  {10995, 7430, 30},  {13530, 7430, 31},
                  {10995, 8250, 32},  {13530, 8250, 33},  {10995, 9070, 34},  {13530, 9070, 35},
                  {10995, 9890, 36},  {13530, 9890, 37},  {10995, 10710, 38}, {13530, 10710, 39},
                  {10995, 11530, 40}, {13530, 11530, 41}, {10995, 13170, 42}, {13530, 13170, 43},
                  {10995, 13990, 44}, {13530, 13990, 45}, {10995, 20550, 72}, {13530, 20550, 73},
              });
}

} // namespace

// The areas go first because the rest is drawn over them. The person letter is ignored: the form
// is joint, so the page looks the same for either spouse.
void Draw_VA_Seite1(platform::Canvas& dc, char /*person*/) {
    Seite1Flaechen(dc);
    Seite1Linien(dc);
    Seite1Codespalte(dc);
    Seite1Texte(dc);
    Seite1Zahlen(dc);
}

// Same order as page 1, and the person letter is ignored here too.
void Draw_VA_Seite2(platform::Canvas& dc, char /*person*/) {
    Seite2Flaechen(dc);
    Seite2Linien(dc);
    Seite2Codespalte(dc);
    Seite2Texte(dc);
    Seite2Zahlen(dc);
}

} // namespace quastor
