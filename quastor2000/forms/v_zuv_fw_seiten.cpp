// The two pages of the Anlage FW. Page 1: the object, relief in the accession area and for older
// buildings; page 2: the deduction under § 10 e EStG with its basis, further relief, costs before
// moving in, the children's relief and shares.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_fw.h"
#include "quastor2000/forms/v_zuv_so_fw_zeichnung.h"

#include <array>

namespace quastor {

namespace {

using namespace zeichnung;
using namespace anlage;

// Page 1 ---------------------------------------------------------------------------------------

void Kopf1(platform::Canvas& dc) {
    // The background comes first because later drawing lands on top of it; called after the title
    // or name field it would cover them. It starts at y -273, above the origin, and so does the
    // year box below.
    Hintergrund(dc, {725, -273, 19200, 24600});
    Namensfeld(dc, 8450, "Name(n)");
    Erklaerungsart(dc);
    Formtitel(dc, "Anlage FW", 9763, 10);
    // The box spans x 16660 to 19200, the same range as the office column in Amtsbloecke1, so both
    // have to move together to stay aligned.
    Jahr(dc, {16660, -273, 19200, 1093}, {16700, -300});
    Draw_Text(dc, 1450, 2980, 'F', 15, "Förderung des Wohneigentums");
}

// Rows 1 to 7. Rows on this page are 820 high from y 4100, so row n starts at 4100 + (n - 1) *
// 820: row 7, the question about the Eigenheimzulage, runs from 9020 to 9840. White areas are laid
// down first, then boxes, lines and captions over them.
void Objekt(platform::Canvas& dc) {
    // Each area is left, top, right, bottom, with its edges on the row and column lines drawn
    // further down. {17927, 6560, 19200, 8200} covers two rows at once; the line at 7380 then
    // divides it into the two floor-area fields.
    WeisseFlaechen(dc, {
                           {1450, 4100, 14125, 4920},
                           {1450, 4920, 19200, 5740},
                           {6520, 5740, 7787, 6560},
                           {10322, 5740, 11590, 6560},
                           {1450, 6560, 16660, 7380},
                           {17927, 6560, 19200, 8200},
                           {14125, 7380, 15392, 8200},
                           {1450, 8200, 19200, 9020},
                       });
    // One point places a box: y is the lower line of its row, and the caption starts roughly 600
    // further right and above that y. {14125, 4920} belongs to the text at x 14725, y 4100 to
    // 4600, so a moved box needs its caption moved in the list below.
    WeisseKaestchen(dc, {{14125, 4920},
                         {16660, 4920},
                         {1450, 6560},
                         {3985, 6560},
                         {11590, 6560},
                         {14125, 6560},
                         {1450, 8200},
                         {6520, 8200},
                         {1450, 9840}});
    Waagerechte(dc, 1, 1, 1450, 19200, {4920, 5740, 6560, 7380, 8200, 9020});
    // The lower edge of row 7 closes the block and takes 2 where the lines inside it take 1, the
    // same value Rahmen1 uses for the page border.
    Waagerechte(dc, 1, 2, 1450, 19200, {9840});
    // An entry holds two pen values and then x1, y1, x2, y2. On both pages the first value is 1
    // for the form itself and 4 for the office areas.
    Striche(dc, {
                    {1, 1, 14125, 4100, 14125, 4920},
                    {1, 1, 3985, 5740, 3985, 7380},
                    {1, 1, 6520, 6560, 6520, 8200},
                    {1, 1, 9055, 6040, 9055, 7380},
                    {1, 1, 11590, 5740, 11590, 8200},
                    {1, 1, 14125, 5740, 14125, 7380},
                    {1, 1, 15392, 7680, 15392, 8200},
                });
    // Order matters for Art::Weiter: such an entry has no position of its own (0, 0) and continues
    // the text before it, here in a smaller size. It must stay directly behind its lead text,
    // whose trailing blank separates the two. The Quadratmeter entries sit near the right end of
    // their white fields, for example x 15092 in the field from 14125 to 15392.
    Texte(dc,
          {
              {Art::Text, 1650, 4100, 'N', 8, "Lage der Wohnung "},
              {Art::Weiter, 0, 0, 'N', 5.5, "(Ort, Straße, Hausnummer)"},
              {Art::Text, 1650, 4920, 'N', 8, "Eigentümer "},
              {Art::Weiter, 0, 0, 'N', 5.5, "(Namen, ggf. Miteigentumsanteile)"},
              {Art::Text, 14725, 4100, 'N', 6.5, "Im Ferien- oder"},
              {Art::Text, 14725, 4350, 'N', 6.5, "Wochenend-"},
              {Art::Text, 14725, 4600, 'N', 6.5, "gebiet belegen"},
              {Art::Text, 17160, 4100, 'N', 6.5, "Zum Dauerwohnen"},
              {Art::Text, 17260, 4350, 'N', 6.5, "baurechtlich"},
              {Art::Text, 17260, 4600, 'N', 6.5, "zugelassen"},
              {Art::Text, 2050, 5840, 'N', 6, "Einfamilienhaus"},
              {Art::Text, 2050, 6140, 'N', 5.5, "Eigentumswohng."},
              {Art::Text, 4585, 5840, 'N', 8, "Anderes"},
              {Art::Text, 4585, 6140, 'N', 8, "Haus"},
              {Art::Text, 6020, 6140, 'N', 8, "mit"},
              {Art::Text, 7887, 5840, 'N', 8, "Woh-"},
              {Art::Text, 7887, 6140, 'N', 8, "nungen"},
              {Art::Text, 9155, 5740, 'N', 8, "davon"},
              {Art::Text, 9155, 5990, 'N', 8, "eigen-"},
              {Art::Text, 9155, 6240, 'N', 8, "genutzt:"},
              {Art::Text, 10622, 5740, 'N', 8, "Anzahl"},
              {Art::Text, 11690, 5740, 'N', 6.5, "Ausbau/Erweiterung"},
              {Art::Text, 12190, 6040, 'N', 6.5, "einer eigenge-"},
              {Art::Text, 12190, 6290, 'N', 6.5, "nutzten Wohnung"},
              {Art::Text, 14725, 5840, 'N', 8, "Bau einer unentgeltlich überlasse-"},
              {Art::Text, 14725, 6140, 'N', 8, "nen Wohnung im eigenen Haus"},
              {Art::Text, 1650, 6610, 'N', 5.5, "Kaufvertrag vom"},
              {Art::Text, 4085, 6610, 'N', 5.5, "Bauantrag gestellt am"},
              {Art::Text, 6620, 6610, 'N', 5.5, "Baubeginn am"},
              {Art::Text, 9155, 6610, 'N', 5.5, "Angeschafft am"},
              {Art::Text, 11690, 6610, 'N', 5.5, "Fertiggestellt am"},
              {Art::Text, 14225, 6560, 'N', 5.5, "Eigengenutzt/unentgeltlich"},
              {Art::Text, 14225, 6760, 'N', 5.5, "überlassen ab"},
              {Art::Text, 16760, 6610, 'N', 6.5, "Nutzfläche"},
              {Art::Text, 16760, 6860, 'N', 6.5, "des"},
              {Art::Text, 16760, 7110, 'N', 6.5, "Hauses"},
              {Art::Text, 2050, 7480, 'N', 8, "Der Abzugsbetrag wird"},
              {Art::Text, 2050, 7780, 'N', 8, "für ein Folgeobjekt beansprucht."},
              {Art::Text, 7120, 7380, 'N', 6.5, "Anschaffung/Herstellung"},
              {Art::Text, 7120, 7680, 'N', 6.5, "erfolgte anläßlich der Verlegung"},
              {Art::Text, 7120, 7930, 'N', 6.5, "des Wohnsitzes in das Beitrittsgebiet."},
              {Art::Text, 11690, 7380, 'N', 6.5, "Fläche der"},
              {Art::Text, 11690, 7680, 'N', 6.5, "Wohnung/Erweiterung/"},
              {Art::Text, 11690, 7930, 'N', 6.5, "des Anbaus"},
              {Art::Text, 15492, 7380, 'N', 6.5, "davon eigenbetrieb-"},
              {Art::Text, 15492, 7680, 'N', 6.6, "lich/beruflich genutzt"},
              {Art::Text, 15492, 7930, 'N', 6.5, "oder vermietet"},
              {Art::Quadratmeter, 15092, 7850, 'N', 6, ""},
              {Art::Quadratmeter, 18900, 7030, 'N', 6, ""},
              {Art::Quadratmeter, 18900, 7850, 'N', 6, ""},
              {Art::Text, 1650, 8250, 'N', 7,
               "Für folgende Objekte wurden bereits Abzugsbeträge/erhöhte Absetzungen beansprucht:"},
              {Art::Text, 2150, 9440, 'N', 7.5,
               "Für das Objekt lt. Zeile 1 wurde ein Antrag auf Eigenheimzulage gestellt (zum Vorkostenabzug "
               "vgl. die Zeilen 51 bis 55)."},
          });
}

// Rows 11 to 14, y 12300 to 15580. In rows 12 and 13 the form reads from left to right: a box for
// the amount as in the previous year, or a DM amount of which 10 % goes behind the "=" into the
// amount column. These are printed captions only; nothing is calculated here.
void Beitrittsgebiet(platform::Canvas& dc) {
    Draw_Text(
        dc, 1650, 11060, 'F', 10,
        "Eigengenutzte Wohnung im Beitrittsgebiet bei Anschaffung oder Herstellung vor  dem 1. 1. 1991");
    // The DM fields of rows 12 and 13 as one area, 13120 to 14760; the line at 13940 separates
    // them.
    WeisseFlaechen(dc, {{9055, 13120, 11590, 14760}});
    // One frame serves the amounts of all four rows. It has to precede the horizontal lines, which
    // run on to x 16660 and divide it into rows; drawn later it would lie over them. Its right
    // edge, 16710, reaches 50 into the office column that begins at 16660.
    GerahmteFlaeche(dc, {14125, 12300, 16710, 15580});
    Waagerechte(dc, 1, 1, 1450, 16660, {12300, 13120, 13940});
    WeisseKaestchen(dc, {{6520, 13940}});
    Waagerechte(dc, 1, 1, 1450, 16660, {14760});
    WeisseKaestchen(dc, {{6520, 14760}});
    // The lower edge at 15580 ends at x 14125, where the framed amount column begins. The line at
    // x 11590 runs through rows 12 and 13 without a break, while those at 6520 and 9055 start anew
    // in each row, below its top.
    Striche(dc, {
                    {1, 2, 725, 15580, 14125, 15580},
                    {1, 1, 11590, 13120, 11590, 14760},
                    {1, 1, 9055, 13440, 9055, 13940},
                    {1, 1, 6520, 13340, 6520, 13940},
                    {1, 1, 9055, 14260, 9055, 14760},
                    {1, 1, 6520, 14160, 6520, 14760},
                });
    // Centred texts take the middle of their column as x: 15392 is halfway between 14125 and
    // 16660, and 12857 halfway between 11590 and 14125. If a column line moves, these values must
    // be worked out again.
    Texte(dc, {
                  {Art::Zentriert, 15392, 11900, 'N', 8, "DM"},
                  {Art::Text, 1650, 12720, 'N', 8, "Aufwendungen nach § 7 Fördergebietsgesetz"},
                  {Art::Text, 1650, 13220, 'N', 8, "Erhaltungsmaßnahmen"},
                  {Art::Text, 1650, 13540, 'N', 8, "nach § 10 f Abs. 2 EStG"},
                  {Art::Text, 1650, 14040, 'N', 8, "Herstellungskosten"},
                  {Art::Text, 1650, 14360, 'N', 8, "nach § 10 f Abs. 1 EStG"},
                  {Art::Text, 6620, 13170, 'N', 5.5, "fertig gestellt 1991 - 1999"},
                  {Art::Text, 7120, 13540, 'N', 8, "wie Vorjahr"},
                  {Art::Text, 9155, 13170, 'N', 5.5, "fertig gestellt 2000"},
                  {Art::Text, 11220, 13540, 'N', 7, "DM"},
                  {Art::Zentriert, 12857, 13320, 'N', 8, "Abzugsbetrag"},
                  {Art::Zentriert, 12857, 13640, 'N', 8, "10 %"},
                  {Art::Text, 13825, 13520, 'N', 9, "="},
                  {Art::Text, 6620, 13990, 'N', 5.5, "fertig gestellt 1991 - 1999"},
                  {Art::Text, 7120, 14360, 'N', 8, "wie Vorjahr"},
                  {Art::Text, 9155, 13990, 'N', 5.5, "fertig gestellt 2000"},
                  {Art::Text, 11220, 14360, 'N', 7, "DM"},
                  {Art::Zentriert, 12857, 14140, 'N', 8, "Abzugsbetrag"},
                  {Art::Zentriert, 12857, 14460, 'N', 8, "10 %"},
                  {Art::Text, 13825, 14340, 'N', 9, "="},
                  {Art::Text, 1650, 15180, 'N', 8,
                   "Abzugsbetrag nach § 82 a EStDV für 1991 fertiggestellte Baumaßnahmen wie im Vorjahr"},
              });
}

// Rows 18 to 25. The printed note about rows 18 to 21 depends on this grid: row 18 starts at 4100
// + 17 * 820 = 18040 and row 21 ends at 21320, exactly the height of the framed amount area.
// Moving the block by a row would make the note wrong.
void AltObjekte(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Text, 1650, 16820, 'F', 10,
                   "Steuerbegünstigungen für Gebäude bei Anschaffung oder Herstellung vor dem 1. 1. 1987"},
                  {Art::Text, 1650, 17420, 'F', 6,
                   "Die Zeilen 18 - 21 gelten nicht für Objekte im Beitrittsgebiet"},
              });
    // DM fields of rows 20 and 21, the basis for the 10 % printed to their right.
    WeisseFlaechen(dc, {{9055, 19680, 11590, 21320}});
    GerahmteFlaeche(dc, {14125, 18040, 16710, 21320});
    // Row 24 is a write-in field across the full width; its caption stands above it in row 23, at
    // y 22610. Row 25 below it has an amount field of its own.
    WeisseFlaechen(dc, {{1450, 22960, 16660, 23780}});
    GerahmteFlaeche(dc, {14125, 23780, 16710, 24600});
    // A section heading is 410 high, half a row, and sits at the top of its row. The headings on
    // page 2 keep the same height.
    Abschnitt(dc, {1450, 22140, 7950, 22550}, "Anteile an den Steuerbegünstigungen");
    // The line under row 18 starts at 2050 instead of 1450 because rows 18 and 19 share one
    // lead-in, "Gesamtbetrag der erhöhten Absetzungen nach", and their own captions are indented
    // to 2050. The line under row 19 ends that group and runs the full width again.
    Striche(dc, {
                    {1, 1, 2050, 18860, 16660, 18860},
                    {1, 1, 1450, 19680, 16660, 19680},
                });
    WeisseKaestchen(dc, {{6520, 20500}});
    Striche(dc, {
                    {1, 1, 6520, 19880, 6520, 20500},
                    {1, 1, 9055, 19980, 9055, 20500},
                    {1, 1, 11590, 19980, 11590, 20500},
                    {1, 1, 1450, 20500, 16660, 20500},
                });
    WeisseKaestchen(dc, {{6520, 21320}});
    // The lines at 21320 and 23780 stop at 14125, where the bottom and top edges of the framed
    // amount areas take over. The one at 22140 goes on to 16660, as there is no amount field in
    // rows 22 and 23.
    Striche(dc, {
                    {1, 1, 6520, 20700, 6520, 21320},
                    {1, 1, 9055, 20800, 9055, 21320},
                    {1, 1, 11590, 20800, 11590, 21320},
                    {1, 2, 1450, 21320, 14125, 21320},
                    {1, 2, 1450, 22140, 16660, 22140},
                    {1, 1, 1450, 23780, 14125, 23780},
                });
    // Some captions cite rows and columns of another form, the Anlage V, such as "Zeile 45 Spalte
    // 4". They are plain text, so nothing here keeps them in step if that form's numbering
    // changes.
    Texte(dc, {
                  {Art::Zentriert, 15392, 17640, 'N', 8, "DM"},
                  {Art::Text, 1650, 18140, 'N', 8, "Gesamtbetrag der erhöhten Absetzungen nach"},
                  {Art::Text, 2050, 18460, 'N', 8, "§ 14 a BerlinFG"},
                  {Art::Text, 2050, 19280, 'N', 8, "§ 82 a EStDV, Schutzbaugesetz"},
                  {Art::Text, 1650, 19680, 'N', 8, "Erhaltungsmaßnahmen"},
                  {Art::Text, 1650, 19980, 'N', 8, "nach § 10 f Abs. 2 EStG"},
                  {Art::Text, 1650, 20280, 'N', 5.5, "(z. B. aus Zeile 45 Spalte 4 der Anlage V)"},
                  {Art::Text, 1650, 20500, 'N', 8, "Herstellungs-/Anschaffungskosten"},
                  {Art::Text, 1650, 20800, 'N', 8, "nach § 10 f Abs. 1 EStG"},
                  {Art::Text, 1650, 21100, 'N', 5.5, "(z. B. für 2000 Zeile 40 Spalte 4 Anlage V)"},
                  {Art::Text, 7120, 20100, 'N', 8, "wie Vorjahr"},
                  {Art::Text, 9155, 19730, 'N', 5.5, "fertig gestellt 2000"},
                  {Art::Text, 11220, 20100, 'N', 7, "DM"},
                  {Art::Zentriert, 12857, 19780, 'N', 8, "Abzugsbetrag"},
                  {Art::Zentriert, 12857, 20100, 'N', 8, "10 %"},
                  {Art::Text, 13825, 19980, 'N', 9, "="},
                  {Art::Text, 7120, 20920, 'N', 8, "wie Vorjahr"},
                  {Art::Text, 9155, 20550, 'N', 5.5, "fertig gestellt 2000"},
                  {Art::Text, 11220, 20920, 'N', 7, "DM"},
                  {Art::Zentriert, 12857, 20600, 'N', 8, "Abzugsbetrag"},
                  {Art::Zentriert, 12857, 20920, 'N', 8, "10 %"},
                  {Art::Text, 13825, 20800, 'N', 9, "="},
                  {Art::Text, 1650, 22610, 'N', 8, "Gemeinschaft, Finanzamt, Steuernummer"},
                  {Art::Text, 1650, 24200, 'N', 8, "Gesondert und einheitlich festgestellter Betrag"},
              });
}

// The border is deliberately open: the right side ends at 12300 and the bottom at 14125. Beyond
// those points the framed amount field and the office areas form the edge.
void Rahmen1(platform::Canvas& dc) {
    Striche(dc, {
                    {1, 2, 725, 4100, 19200, 4100},
                    {1, 2, 725, 4100, 725, 24600},
                    {1, 2, 19200, 4100, 19200, 12300},
                    {1, 2, 725, 24600, 14125, 24600},
                });
}

// Two separate office areas, beside rows 10 to 14 and rows 18 to 25. Both start at x 16660, so
// they overlap the amount frames, which end at 16710, by 50. Being drawn last, they lie on top of
// that strip.
void Amtsbloecke1(platform::Canvas& dc) {
    Amtsflaeche(dc, {16660, 11480, 19200, 15580});
    // Outlines two fields in rows 10 and 11 that end at 18560, short of the area's right edge at
    // 19200. The dividers at 17610 and 18060 cut them into the cells for the printed numbers
    // below.
    Striche(dc, {
                    {4, 4, 16660, 12300, 18560, 12300},
                    {4, 4, 16660, 13120, 18560, 13120},
                    {4, 4, 18560, 11480, 18560, 13120},
                    {4, 1, 17610, 11480, 17610, 13120},
                    {4, 1, 18060, 12600, 18060, 13120},
                });
    // The values are the lower edges of rows 12, 13 and 14. Each gets a line over the full office
    // width and green ticks on that same y, so a new row needs just one more value here.
    for (const int y : {13940, 14760, 15580}) {
        Draw_Linie(dc, 4, 1, 16660, y, 19200, y);
        GruenStrichel(dc, 17360, 500, {y});
    }
    Texte(dc, {
                  {Art::ZentriertGruen, 17160, 11680, 'F', 14, "99"},
                  {Art::ZentriertGruen, 18060, 11680, 'F', 14, "46"},
                  {Art::ZentriertGruen, 17160, 12500, 'F', 14, "89"},
              });
    Amtsflaeche(dc, {16660, 18040, 19200, 24600});
    // Seven lines divide the area into its eight rows; the lower edge at 24600 is left out because
    // the area itself ends there. Only three of these lines get ticks in the next call.
    Waagerechte(dc, 4, 1, 16660, 19200, {18860, 19680, 20500, 21320, 22140, 22960, 23780});
    GruenStrichel(dc, 17360, 500, {22140, 22960, 23780});
    // An entry is x, y and the number to print. x lies 150 right of the column edge (14125 + 150 =
    // 14275, 16660 + 150 = 16810) and y 50 below the row's top, so 18090 belongs to row 18. The
    // numbers of rows 18 to 21 and 25 appear in both columns and must be changed in pairs; those
    // of rows 11 to 14 stand only beside the amounts.
    Codes(dc, {
                  {14275, 12350, 60},
                  {14275, 13170, 62},
                  {14275, 13990, 63},
                  {14275, 14810, 61},
                  {14275, 18090, 82},
                  {14275, 18910, 83},
                  {14275, 19730, 71},
                  {14275, 20550, 73},
                  {14275, 23830, 85},
                  {16810, 18090, 82},
                  {16810, 18910, 83},
                  {16810, 19730, 71},
                  {16810, 20550, 73},
                  {16810, 23830, 85},
              });
}

// Page 2 ---------------------------------------------------------------------------------------

// An entry area of page 2: framed (the amount columns) or plain white.
struct Eingabe {
    // Set for the amount column: every framed entry in the table runs from x 13400 to 15985, while
    // no plain one goes beyond 15935.
    bool gerahmt;
    Bereich b;
};

// The size must match the number of entries. One too many does not compile, but one too few does:
// the remaining elements are value-initialised, and Kopf2 would still draw them as plain areas.
// The order carries no meaning as long as areas do not overlap.
constexpr std::array<Eingabe, 24> kEingabeflaechen2{{
    {true, {13400, 1640, 15985, 2460}},    {false, {5795, 3526, 13400, 4920}},
    {false, {8330, 4920, 15935, 5740}},    {false, {10865, 5740, 12386, 7380}},
    {false, {13400, 5740, 15935, 8200}},   {false, {5795, 6560, 10865, 7380}},
    {false, {8330, 8446, 9851, 9020}},     {false, {10865, 8200, 13400, 10660}},
    {false, {5795, 9020, 8330, 9840}},     {false, {9344, 9020, 9851, 9840}},
    {false, {13400, 9840, 15935, 10660}},  {true, {13400, 10660, 15985, 11480}},
    {false, {5795, 13120, 8330, 13940}},   {false, {8330, 13940, 10865, 14760}},
    {false, {10865, 12300, 13400, 13940}}, {false, {11879, 13940, 12386, 14760}},
    {true, {13400, 13120, 15985, 14760}},  {false, {725, 16400, 13400, 18040}},
    {true, {13400, 17220, 15985, 18040}},  {false, {10865, 19680, 12386, 20500}},
    {true, {13400, 21320, 15985, 22960}},  {false, {13400, 23780, 14667, 24600}},
    {false, {725, 25420, 13400, 26240}},   {true, {13400, 25420, 15985, 26240}},
}};

// Lays the ground for page 2: background, entry areas, section headings and the upper boxes. The
// grid functions called afterwards draw their lines over it. Rows are again 820 high but start
// with row 30 at y 1640, so row n starts at 1640 + (n - 30) * 820; row 45, for example, starts at
// 13940.
void Kopf2(platform::Canvas& dc) {
    Draw_TextZentriert(dc, 9250, -410, 'N', 8, "- 2 -");
    // Must come before the entry areas, which it would otherwise cover. The column positions are
    // those of page 1 less 725: the amount column moves from 14125 to 13400 and the office column
    // from 16660 to 15935. Coordinates copied from one page to the other need that shift.
    Hintergrund(dc, {0, 0, 18500, 26240});
    // WeisseFlaechen expects a list, so a plain area is passed as a list with one element.
    for (const Eingabe& e : kEingabeflaechen2) {
        if (e.gerahmt) {
            GerahmteFlaeche(dc, e.b);
        } else {
            WeisseFlaechen(dc, {e.b});
        }
    }
    Abschnitt(dc, {725, 1640, 9025, 2050}, "Abzugsbetrag nach § 10 e EStG / § 15 b BerlinFG");
    Abschnitt(dc, {725, 11480, 9925, 11890}, "Steuerbegünstigungen für bestimmte Baumaßnahmen");
    Abschnitt(dc, {725, 14760, 6425, 15170}, "Aufwendungen für die Wohnung");
    Abschnitt(dc, {725, 18860, 14925, 19270},
              "Vorkostenabzug bei einer nach dem Eigenheimzulagengesetz begünstigten Wohnung");
    Abschnitt(dc, {725, 22960, 5725, 23370}, "Steuerermäßigung für Kinder");
    Abschnitt(dc, {725, 24600, 7225, 25010}, "Anteile an den Steuerbegünstigungen");
    // Same rule as on page 1: y is the row's lower line and the caption starts 600 to the right.
    // {3260, 9020} is the 6 % choice with its text at 3860, {5795, 9020} the 5 % choice at 6395.
    // The captions follow in Abzugsbetrag.
    WeisseKaestchen(dc,
                    {{10865, 2460}, {725, 3280}, {13400, 4100}, {13400, 4920}, {3260, 9020}, {5795, 9020}});
}

// Arrows pointing right into the amount column.
void Pfeile(platform::Canvas& dc, std::initializer_list<int> ys) {
    for (const int y : ys) {
        // x 13200 is 200 short of the amount column's left edge at 13400. Callers pass a y 470
        // below the row's top, such as 4920 + 470 = 5390 for row 34.
        Draw_Dreieck(dc, 13200, y, 1, 200, 1);
    }
}

// Lines for rows 30 to 40. They have to follow Kopf2, because many run along the edges of the
// white areas or across them, and an area laid down later would cover them.
void Raster2Oben(platform::Canvas& dc) {
    // The four ticks are 100 high and stand on the lower line of their field. The last one, at
    // 20400, belongs to the co-ownership share in row 52, far below the rest of this block, so it
    // has to move with that field.
    Striche(dc, {
                    // decimal ticks of the percentages and shares
                    {1, 1, 11752, 6460, 11752, 6560},
                    {1, 1, 11752, 7280, 11752, 7380},
                    {1, 1, 9217, 8920, 9217, 9020},
                    {1, 1, 11752, 20400, 11752, 20500},
                    {1, 4, 13400, 5740, 15935, 5740},
                    {1, 2, 725, 1640, 13400, 1640},
                    {1, 2, 8330, 4920, 13400, 4920},
                    {1, 2, 13400, 2460, 13400, 4920},
                    {1, 1, 725, 2460, 13400, 2460},
                    {1, 1, 5795, 3280, 13400, 3280},
                    {1, 1, 5795, 3526, 13400, 3526},
                    {1, 1, 725, 4100, 13400, 4100},
                    {1, 1, 725, 4920, 8330, 4920},
                    {1, 1, 13400, 4920, 18500, 4920},
                    {1, 1, 725, 5740, 13400, 5740},
                });
    // These lines cross the amount column as well. The one at 7380 is drawn again over that column
    // with 2 instead of 1 in the next call, which sets off the amounts of rows 35 and 36 from the
    // basis in row 37.
    Waagerechte(dc, 1, 1, 725, 15935, {6560, 7380, 8200});
    // Two dividers are shortened for texts. The one at 8330 starts at 2760, under the heading
    // "Grund und Boden", which is centred on that same x. The one at 10865 ends at 5248, so that
    // the "+" at 10765, 5340 in the sum row has room.
    Striche(dc, {
                    {1, 2, 13400, 7380, 15935, 7380},
                    {1, 1, 725, 9020, 13400, 9020},
                    {1, 1, 1233, 9840, 15935, 9840},
                    {1, 1, 725, 10660, 13400, 10660},
                    {1, 1, 5795, 2460, 5795, 4920},
                    {1, 1, 8330, 2760, 8330, 5740},
                    {1, 1, 10865, 2460, 10865, 5248},
                    {1, 1, 10865, 5740, 10865, 7380},
                    {1, 1, 13400, 4920, 13400, 10660},
                    {1, 1, 8330, 8500, 8330, 9840},
                    {1, 1, 9851, 8500, 9851, 9020},
                    {1, 1, 10865, 8200, 10865, 10660},
                });
    // Points from the sum in row 34 and from the catch-up amount in row 40 into the amount column.
    Pfeile(dc, {5390, 10310});
}

// The captions follow the calculation on paper: costs in columns 1 to 3 are added up in row 34,
// rows 35 and 36 apply percentages, row 37 holds the basis, row 38 the 6 % or 5 %, and row 40 the
// sum of rows 38 to 40. Row and column numbers inside the texts are fixed, so a shifted row or a
// changed start number in Rahmen2 makes them wrong.
void Abzugsbetrag(platform::Canvas& dc) {
    // Column headings are centred on the middle of their column: 7062 for 5795 to 8330, 9597 for
    // 8330 to 10865, 12132 for 10865 to 13400. The column numbers stand 100 left of that, in the
    // narrow strip from 3280 to 3526 above the white fields. Each "%   =" starts 253 right of its
    // field, for example 12386 + 253 = 12639. The "_" in row 36 serves as the minus sign, which is
    // why its y is higher than that of its neighbours.
    Texte(dc,
          {
              {Art::Text, 925, 720, 'F', 8.5,
               "Steuerbegünstigungen für die Anschaffung/Herstellung von Wohneigentum ab 1.1.1987, im "
               "Beitrittsgebiet ab 1.1.1991"},
              {Art::Text, 11465, 1740, 'N', 8, "Abzugsbetrag"},
              {Art::Text, 11465, 2060, 'N', 8, "wie 1999"},
              {Art::Text, 925, 2060, 'N', 8,
               "bei Kaufvertrag / Bauantrag / Herstellungsbeginn vor dem 1.1.1996:"},
              {Art::Text, 1325, 2980, 'N', 8, "Nach besonderer Berechnung"},
              {Art::Text, 925, 3700, 'N', 8, "Anschaffungs-/Herstellungskosten"},
              {Art::Text, 925, 4200, 'N', 8, "Nachträgliche Anschaffungs-/"},
              {Art::Text, 925, 4520, 'N', 8, "Herstellungskosten 2000"},
              {Art::Text, 925, 5340, 'N', 8, "Summe"},
              {Art::Zentriert, 8330, 2460, 'N', 7, "Grund und Boden"},
              {Art::Zentriert, 7062, 2760, 'N', 6.5, "insgesamt"},
              {Art::Zentriert, 9597, 2760, 'N', 6.5, "davon 50 %"},
              {Art::Zentriert, 12132, 2460, 'N', 7, "Gebäude"},
              {Art::Zentriert, 7062, 3010, 'N', 6.5, "DM"},
              {Art::Zahl, 6962, 3280, 'N', 6, "1"},
              {Art::Text, 8430, 4520, 'N', 9, "+"},
              {Art::Zentriert, 9597, 3010, 'N', 6.5, "DM"},
              {Art::Zahl, 9497, 3280, 'N', 6, "2"},
              {Art::Text, 10965, 4520, 'N', 9, "+"},
              {Art::Zentriert, 12132, 3010, 'N', 6.5, "DM"},
              {Art::Zahl, 12032, 3280, 'N', 6, "3"},
              {Art::Text, 10765, 5340, 'N', 9, "+"},
              {Art::Zentriert, 14667, 1690, 'N', 6.5, "DM"},
              {Art::Text, 13500, 2510, 'N', 6.5, "Eine Zusammenstel-"},
              {Art::Text, 13500, 2760, 'N', 6.5, "lung der erstmals"},
              {Art::Text, 13500, 3010, 'N', 6.5, "geltend gemachten"},
              {Art::Text, 13500, 3280, 'N', 6.5, "Aufwendungen"},
              {Art::Text, 14000, 3700, 'N', 6.5, "hat vorgelegen."},
              {Art::Text, 14000, 4520, 'N', 6.5, "ist beigefügt."},
              {Art::Text, 925, 6160, 'N', 8, "Auf die eigengenutzte Wohnung entfallen"},
              {Art::Text, 925, 6660, 'N', 7, "Von Zeile 35 entfallen auf eigenbetrieblich/"},
              {Art::Text, 925, 6980, 'N', 7, "beruflich genutzte oder vermietete Räume"},
              {Art::Text, 5995, 6660, 'N', 6, "Art der Nutzung"},
              {Art::Text, 12639, 6160, 'N', 8, "%   ="},
              {Art::Text, 12639, 6980, 'N', 8, "%   ="},
              {Art::Text, 10104, 8620, 'N', 8, "%   ="},
              {Art::Text, 10104, 9440, 'N', 8, "%   ="},
              {Art::Text, 12639, 14360, 'N', 8, "%   ="},
              {Art::Text, 12639, 20100, 'N', 8, "%."},
              {Art::Text, 13500, 6830, 'N', 9, "_"},
              {Art::Text, 925, 7380, 'N', 8, "Bemessungsgrundlage"},
              {Art::Text, 925, 7680, 'N', 6.5,
               "(höchstens 330 000 DM, bei Kaufvertrag nach dem 31. 12. 1993 einer mehr als 2 Kj. vor der "
               "Anschaffung fertiggestellten"},
              {Art::Text, 925, 7930, 'N', 6, "Wohnung: 150 000 DM; bei § 15 b BerlinFG 300 000 DM"},
              {Art::Text, 925, 8200, 'N', 8, "Abzugsbetrag"},
              {Art::Text, 925, 8500, 'N', 6, "Kaufvertrag/Bauantrag"},
              {Art::Text, 925, 8700, 'N', 6, "/Herstellungsbeginn"},
              {Art::Text, 3260, 8200, 'N', 8, "nach § 10 e EStG"},
              {Art::Text, 3860, 8500, 'N', 6, "nach dem 30. 9. 91"},
              {Art::Text, 3860, 8700, 'N', 8, "6 % "},
              {Art::Weiter, 0, 0, 'N', 5, "(1. bis 4. Jahr)"},
              {Art::Text, 6395, 8700, 'N', 6, "5 %"},
              {Art::Text, 8330, 8200, 'N', 7, "nach § 15 b BerlinFG"},
              {Art::Text, 925, 9020, 'N', 8, "Nachholung von Abzugsbeträgen"},
              {Art::Text, 1325, 9320, 'N', 6, "Beträge lt. Zeile 33 Spalten 2 und 3, ggf."},
              {Art::Text, 1325, 9570, 'N', 6, "gekürzt entsprechend den Zeilen 35 bis 37"},
              {Art::Zentriert, 7062, 9020, 'N', 6, "DM"},
              {Art::Text, 8430, 9440, 'N', 8, "davon"},
              {Art::Text, 10965, 9440, 'N', 9, "+"},
              {Art::Text, 10965, 10260, 'N', 9, "+"},
              {Art::Text, 1325, 9940, 'N', 8, "die vor 2000 nicht in Anspruch genommen wurden"},
              {Art::Text, 1325, 10260, 'N', 8,
               "(nur bei Kaufvertrag/Bauantrag/Herstellungsbeginn nach dem 30. 9. 1991)"},
              {Art::Text, 13500, 9890, 'N', 5.5, "Summe Zeilen 38 bis 40"},
              {Art::Text, 925, 11080, 'N', 8, "2000 werden in Anspruch genommen"},
          });
}

// Lines for rows 42 to 49, the building measures and the costs before moving in. The box belongs
// to the caption "Abzugsbetrag wie Vorjahr", which starts at 8930, 600 to its right.
void Raster2Mitte(platform::Canvas& dc) {
    WeisseKaestchen(dc, {{8330, 13120}});
    Striche(dc, {
                    {1, 2, 725, 11480, 13400, 11480},
                    {1, 1, 10865, 12300, 13400, 12300},
                });
    // Both lines run on through the framed amount column up to 15935 and split the area from 13120
    // to 14760 into rows 44 and 45.
    Waagerechte(dc, 1, 1, 725, 15935, {13120, 13940});
    Striche(dc, {{1, 2, 725, 14760, 13400, 14760}});
    Waagerechte(dc, 1, 1, 725, 13400, {16400, 17220});
    // The short dividers in rows 44, 48 and 49 start 300 below the row's top, for example 16400 +
    // 300 = 16700, and leave the strip above them to the field captions. Those at 10865 use the
    // full height because they separate the result column.
    Striche(dc, {
                    {1, 1, 725, 18040, 15935, 18040},
                    {1, 1, 5795, 13420, 5795, 13940},
                    {1, 1, 8330, 13120, 8330, 13940},
                    {1, 1, 10865, 12300, 10865, 14760},
                    {1, 1, 13400, 12300, 13400, 13120},
                    {1, 1, 4527, 16700, 4527, 17220},
                    {1, 1, 8330, 16700, 8330, 17220},
                    {1, 1, 4527, 17520, 4527, 18040},
                    {1, 1, 10865, 16400, 10865, 18040},
                    {1, 1, 13400, 16400, 13400, 17220},
                });
    // Rows 44 and 49, whose results carry over into the framed amounts beside them.
    Pfeile(dc, {13590, 17690});
}

// Rows 42 to 49. In row 48 three kinds of cost are added up to the "=" before x 10865; row 49 does
// the same with two more, and the "+" at 10965 joins its result to that of row 48 before the arrow
// leads into the amount column.
void Baumassnahmen(platform::Canvas& dc) {
    // "Vor Bezug" and the Weiter entry after it form one sentence in two fonts. The second part
    // starts with a blank, which keeps the words apart, and the two entries must not be separated.
    // Its references to rows 30 to 41 and 45 match the grid: row 45 starts at 13940, where the §
    // 10 h costs are printed.
    Texte(dc, {
                  {Art::Text, 925, 12150, 'N', 8, "i.S.d. § 82 a EStDV, § 10 f EStG,"},
                  {Art::Text, 925, 12450, 'N', 8, "des Schutzbaugesetzes und § 7 Fördergebietsgesetz"},
                  {Art::Text, 925, 12720, 'N', 8, "an der eigengenutzten Wohnung"},
                  {Art::Text, 8930, 12400, 'N', 8, "Abzugsbetrag"},
                  {Art::Text, 8930, 12720, 'N', 8, "wie Vorjahr"},
                  {Art::Text, 925, 13220, 'F', 6, "Bei Fertigstellung 2000:"},
                  {Art::Text, 925, 13520, 'N', 8, "Aufwendungen nach § 10 f EStG"},
                  {Art::Zentriert, 7062, 13120, 'N', 6, "DM"},
                  {Art::Text, 8430, 13540, 'N', 8, "davon 10 %        ="},
                  {Art::Text, 10965, 13540, 'N', 9, "+"},
                  {Art::Text, 925, 14040, 'N', 8, "Herstellungskosten für eine unentgeltlich"},
                  {Art::Text, 925, 14360, 'N', 8, "überlassene Wohnung im eigenen Haus (§ 10 h EStG)"},
                  {Art::Zentriert, 9597, 13940, 'N', 6, "DM"},
                  {Art::Text, 10965, 14360, 'N', 8, "davon"},
                  {Art::Text, 925, 15180, 'N', 8,
                   "bei Kaufvertrag / Bauantrag / Herstellungsbeginn vor dem 1.1.1996, wenn kein Antrag auf "
                   "Eigenheimzulage gestellt wird:"},
                  {Art::Text, 925, 15680, 'F', 8, "Vor Bezug"},
                  {Art::Weiter, 0, 0, 'N', 8,
                   " der eigengenutzten Wohnung (Zeilen 30 bis 41) oder der überlassenen"},
                  {Art::Text, 925, 16000, 'N', 8,
                   "Wohnung (Zeile 45) entstandene Aufwendungen (§ 10 e Abs. 6, § 10 h Satz 3 EStG)"},
                  {Art::Text, 925, 16400, 'N', 8, "Schuldzinsen"},
                  {Art::Text, 4627, 16400, 'N', 8, "Damnum"},
                  {Art::Text, 8430, 16400, 'N', 6, "Geldbeschaffungskosten"},
                  {Art::Text, 4627, 16820, 'N', 9, "+"},
                  {Art::Text, 8430, 16820, 'N', 9, "+"},
                  {Art::Text, 10565, 16820, 'N', 9, "="},
                  {Art::Text, 10565, 17640, 'N', 9, "="},
                  {Art::Zentriert, 12132, 16400, 'N', 8, "DM"},
                  {Art::Text, 925, 17220, 'N', 8, "Erhaltungsaufwendungen"},
                  {Art::Text, 4627, 17220, 'N', 8, "andere Aufwendungen"},
                  {Art::Text, 4627, 17640, 'N', 9, "+"},
                  {Art::Text, 10965, 17640, 'N', 9, "+"},
              });
}

// Lines for rows 51 to 59. Two of the boxes are the choice between sole and shared ownership in
// row 52, the third selects the flat-rate deduction in row 53; their captions start about 600 to
// the right.
void Raster2Unten(platform::Canvas& dc) {
    WeisseKaestchen(dc, {{4527, 20500}, {8330, 20500}, {725, 21320}});
    Waagerechte(dc, 1, 1, 725, 15935, {20500, 21320});
    // The line at 22140 starts at 1525, not at the margin: rows 54 and 55 share the condition
    // printed at y 21440, and their own texts are indented to 1525. The lines at 22960 and 25420
    // stop at 13400, where a framed amount area ends or begins.
    Striche(dc, {
                    {1, 1, 1525, 22140, 15935, 22140},
                    {1, 2, 725, 18860, 15935, 18860},
                    {1, 2, 725, 22960, 13400, 22960},
                    {1, 2, 725, 24600, 15935, 24600},
                    {1, 1, 10865, 25420, 13400, 25420},
                    {1, 1, 10865, 20000, 10865, 20500},
                    {1, 1, 12386, 20000, 12386, 20500},
                    {1, 1, 10865, 24600, 10865, 26240},
                    {1, 1, 13400, 24600, 13400, 25420},
                });
}

// Rows 52 to 59. Page 1 refers to this block as rows 51 to 55, which fits the grid: row 51 starts
// at 1640 + 21 * 820 = 18860 with the heading, and row 55 ends at 22960. "Zahl der Kinder" stands
// to the right of its field, which ends at 14667.
void VorkostenUndKinder(platform::Canvas& dc) {
    Texte(
        dc,
        {
            {Art::Text, 925, 20100, 'N', 8, "Das Objekt steht im"},
            {Art::Text, 5125, 20100, 'N', 8, "Alleineigentum."},
            {Art::Text, 8925, 20100, 'N', 8, "Miteigentum zu"},
            {Art::Text, 1325, 20670, 'N', 6,
             "Bei Anschaffung / Fertigstellung 2000 und Kaufvertrag / Bauantrag / Herstellungsbeginn vor dem "
             "1.1.1999:"},
            {Art::Text, 1325, 20920, 'N', 7.5,
             "Vorkostenpauschale (§ 10 i EStG), wenn die Eigenheimzulage für 2000, 2001 oder 2002 in "
             "Anspruch "
             "genommen wird."},
            {Art::Text, 925, 21440, 'N', 6, "Bei Kaufvertrag vor dem 1999:"},
            {Art::Text, 1525, 21740, 'N', 8,
             "2000 geleistete Erhaltungsaufwendungen (§ 10 i EStG) bei Alleineigentum"},
            {Art::Text, 1525, 22560, 'N', 8,
             "Anteil an den 2000 geleisteten Erhaltungsaufwendungen (§ 10 i EStG) bei Miteigentum"},
            {Art::Text, 5825, 22960, 'F', 8,
             "bei Inanspruchnahme eines Abzugsbetrags nach § 10 e Abs. 1 bis 5 EStG /"},
            {Art::Text, 13725, 23360, 'F', 8, "§ 15 b BerlinFG"},
            {Art::Text, 925, 23680, 'F', 8, "Antrag auf Steuerermäßigung nach § 34 f Abs. 2 und 3 EStG:"},
            {Art::Text, 925, 24200, 'N', 8,
             "Im Begünstigungszeitraum gehörten Kinder auf Dauer zum Haushalt (vgl. „Anlage[n] Kinder\")"},
            {Art::Text, 14767, 23880, 'N', 8, "Zahl der"},
            {Art::Text, 14767, 24200, 'N', 8, "Kinder"},
            {Art::Text, 925, 25070, 'N', 8, "Gemeinschaft, Finanzamt, Steuernummer"},
            {Art::Zentriert, 12132, 24600, 'N', 6, "Gesondert und"},
            {Art::Zentriert, 12132, 24850, 'N', 6, "einheitlich fest-"},
            {Art::Zentriert, 12132, 25100, 'N', 6, "gestellter Betrag"},
            {Art::Zentriert, 14667, 24750, 'N', 6, "2000 werden in"},
            {Art::Zentriert, 14667, 25020, 'N', 6, "Anspruch genommen"},
        });
}

void Rahmen2(platform::Canvas& dc) {
    // Rows 30 to 59 are thirty numbers, and (26240 - 1640) / 820 is thirty as well. The start and
    // end numbers must keep matching the grid, because the printed cross-references on both pages
    // rely on them.
    Zeilenspalte(dc, {0, 0, 725, 26240}, {362, 50}, 30, 59, 241, 2050);
    // The right side ends at 4100 and the bottom at 15935; the office column drawn afterwards
    // forms the rest of the edge.
    Striche(dc, {
                    {1, 2, 0, 0, 18500, 0},
                    {1, 2, 0, 0, 0, 26240},
                    {1, 2, 18500, 0, 18500, 4100},
                    {1, 2, 0, 26240, 15935, 26240},
                });
}

// Runs last on the page. The column begins at 15935 while the amount frames reach 15985, so it
// lies over their last 50. The fixed lists cover the upper rows, which are uneven: 9840 and 12300
// are missing, so rows 39 and 40 share one cell, as do rows 42 and 43.
void Amtsspalte2(platform::Canvas& dc) {
    Amtsflaeche(dc, {15935, 1640, 18500, 26240});
    Waagerechte(dc, 4, 2, 15935, 18500, {2460, 6560});
    Waagerechte(dc, 4, 1, 15935, 18500, {7380, 8200, 9020, 10660, 11480});
    // From row 44 on every row gets a line. The end value is included: (26240 - 13120) / 820 = 16
    // steps make 17 lines, the last one on the page's lower edge.
    for (int y = 13120; y <= 26240; y += 820) {
        Draw_Linie(dc, 4, 1, 15935, y, 18500, y);
    }
    // Divides the tall cell beside rows 31 to 35, between 2460 and 6560. The lines are inset on
    // both sides, and 4373 is off the row grid, so neither fits into the lists above.
    Waagerechte(dc, 4, 1, 16635, 18300, {4373, 5740});
    GruenStrichel(
        dc, 16635, 500,
        {4373, 5740, 7380, 8200, 9020, 10660, 13120, 15580, 16400, 17220, 18860, 19680, 20500, 26240});
    GruenStrichel(dc, 17135, 500, {10660, 15580, 20500});
    // Numbers at x 16085 are for the office column, those at 13550 for the amount column. Each
    // number at 13550 occurs at 16085 with the same y, so the two must be changed together. Most y
    // values are 50 below the row's top; the others are 420 below it, in the lower half of the
    // row, such as 8200 + 420 = 8620.
    Codes(dc, {
                  {16085, 1690, 20},  {16085, 4150, 17},  {16085, 10710, 10}, {16085, 13170, 11},
                  {16085, 13990, 24}, {16085, 17270, 12}, {16085, 19730, 40}, {16085, 21370, 41},
                  {16085, 22190, 43}, {16085, 5340, 31},  {16085, 8620, 26},  {16085, 10260, 22},
                  {16085, 12720, 29}, {16085, 15180, 25}, {16085, 20920, 42}, {16085, 23380, 16},
                  {13550, 10710, 10}, {13550, 13170, 11}, {13550, 13990, 24}, {13550, 17270, 12},
                  {13550, 21370, 41}, {13550, 22190, 43}, {13550, 1690, 20},
              });
    // Green notes for the office cells. Several are keys to the digit to be entered, such as "ja =
    // 1" for the flat rate or 1 and 2 for the contract date, so their wording has to agree with
    // how those cells are filled in.
    Texte(dc, {
                  {Art::Gruen, 16435, 2510, 'N', 6, "Zweitobjekt/"},
                  {Art::Gruen, 16435, 2760, 'N', 6, "Feststellungen:"},
                  {Art::Gruen, 16635, 3180, 'N', 5.5, "Abzugsbetrag"},
                  {Art::Gruen, 16635, 3380, 'F', 5.5, "ohne"},
                  {Art::Gruen, 16635, 3580, 'N', 5.5, "GdE-Prüfung"},
                  {Art::Gruen, 16635, 4600, 'N', 5.5, "Abzugsbetrag"},
                  {Art::Gruen, 16635, 4800, 'F', 5.5, "mit"},
                  {Art::Gruen, 16635, 5000, 'N', 5.5, "GdE-Prüfung"},
                  {Art::Gruen, 16735, 8250, 'N', 5.5, "Abzugsbetrag ohne"},
                  {Art::Gruen, 16735, 8450, 'N', 5.5, "Günstigerprüfung"},
                  {Art::Gruen, 16535, 9070, 'N', 5.5, "Kaufvertrag/Bau-"},
                  {Art::Gruen, 16535, 9270, 'N', 5.5, "antrag/Herstellung"},
                  {Art::Gruen, 16535, 9470, 'N', 5.5, "1 = 1.10. bis 31.12.91"},
                  {Art::Gruen, 16535, 9670, 'N', 5.5, "2 = ab 1.1.92"},
                  {Art::Gruen, 16735, 12200, 'N', 5.5, "Nachholungs-"},
                  {Art::Gruen, 16735, 12400, 'N', 5.5, "betrag"},
                  {Art::Gruen, 17235, 14810, 'N', 5.5, "§ 10 h EStG"},
                  {Art::Gruen, 17235, 15010, 'N', 5.5, "ohne GdE-"},
                  {Art::Gruen, 17235, 15210, 'N', 5.5, "Prüfung = 1"},
                  {Art::Gruen, 17235, 19780, 'N', 6, "Pauschale"},
                  {Art::Gruen, 17235, 20080, 'N', 6, "ja = 1"},
                  {Art::ZentriertGruen, 17202, 20550, 'N', 6, "Anteil in DM"},
                  {Art::Gruen, 16035, 23010, 'N', 5.5, "Kinder i.S.d. § 34 f EStG"},
                  {Art::Gruen, 16235, 23210, 'N', 5.5, "Ansch./Herst. nach 1990"},
              });
}

} // namespace

// The order is part of the layout: Kopf1 lays the background, the three blocks bring their own
// white areas and lines, and the border and office areas come last because they touch or overlap
// what is already there.
void Draw_FW_Seite1(platform::Canvas& dc, char /*person*/) {
    Kopf1(dc);
    Objekt(dc);
    Beitrittsgebiet(dc);
    AltObjekte(dc);
    Fusszeile(dc, "Anlage FW ", "zur Förderung des Wohneigentums -", 7225);
    // Numbers the rows 1 to 25, which fits the height: (24600 - 4100) / 820 = 25. It comes before
    // Rahmen1, whose left border runs along the edge of this column at x 725.
    Zeilenspalte(dc, {725, 4100, 1450, 24600}, {1087, 4150}, 1, 25, 966, 4520);
    Rahmen1(dc);
    Amtsbloecke1(dc);
}

// Kopf2 has to come first, since it paints the background and the white areas for the whole page.
// After that each grid function is followed by the captions of its rows, and the row numbers,
// border and office column finish the page.
void Draw_FW_Seite2(platform::Canvas& dc, char /*person*/) {
    Kopf2(dc);
    Raster2Oben(dc);
    Abzugsbetrag(dc);
    Raster2Mitte(dc);
    Baumassnahmen(dc);
    Raster2Unten(dc);
    VorkostenUndKinder(dc);
    Rahmen2(dc);
    Amtsspalte2(dc);
}

} // namespace quastor
