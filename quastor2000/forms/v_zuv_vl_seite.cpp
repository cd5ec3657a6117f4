// The one page of the Anlage VL: the certificate of capital-forming payments with its four
// contract columns.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_vl.h"

namespace quastor {

namespace {

using namespace zeichnung;

// The last four numbers of an entry are its left, top, right and bottom edge. The first area spans
// the whole form and the others lie within it, so it has to stay at the head of the list: drawn
// later, a filled area of that size would cover them. The last six enclose the input fields of
// kVLFeldTabelle: name and address, the employee's data, and one area for each contract column. A
// field that is moved needs its area moved as well.
void Bereiche(platform::Canvas& dc) {
    Flaechen(dc, {
                     {2, 2, 0, 725, -246, 19200, 23779},
                     {0, 0, 0, 16660, -246, 19200, 819},
                     {0, 1, 2, 725, 0, 15392, 2050},
                     {0, 1, 2, 725, 8200, 19200, 10660},
                     {0, 1, 0, 4618, 16400, 7787, 20500},
                     {0, 1, 0, 8421, 16400, 11590, 20500},
                     {0, 1, 0, 12223, 16400, 15392, 20500},
                     {0, 1, 0, 16026, 16400, 19200, 20500},
                 });
}

// Horizontal rules take a left and right x and then a list of y values; vertical ones take a top
// and bottom y and then a list of x values. The coordinates are those of the field records, so
// rules and fields must be changed together.
void Linien(platform::Canvas& dc) {
    Waagerechte(dc, 1, 1, 725, 15392, {820});
    // Top and bottom of the small box at the upper right, closed at the sides by the verticals at
    // 17167 and 19200. The rules at 2460 and 3280 split it into three rows of 820.
    Waagerechte(dc, 1, 4, 17167, 19200, {1640, 4100});
    Waagerechte(dc, 1, 2, 17167, 19200, {2460, 3280});
    Waagerechte(dc, 1, 1, 978, 7787, {3280, 4100, 5740});
    Waagerechte(dc, 1, 1, 725, 19200, {9020, 9840, 17220, 18040, 18860, 19680});
    // Starts at 3985, not at 725, because the heading row from 15580 to 16400 stands only above
    // the contract columns. For the same reason the left border at 725 begins at 16400, while the
    // right one begins at 15580.
    Waagerechte(dc, 1, 2, 3985, 19200, {15580});
    Waagerechte(dc, 1, 2, 725, 19200, {16400, 20500, 23780});
    // Falls between the name field, which ends at 11590, and the tax number field, which starts at
    // 11843.
    Senkrechte(dc, 1, 1, 0, 820, {11590});
    Senkrechte(dc, 1, 1, 1230, 2050, {6520, 9055});
    Senkrechte(dc, 1, 4, 1640, 4100, {17167, 19200});
    Senkrechte(dc, 1, 2, 1640, 4100, {18181});
    // Covers only the lower part of its row, 1968 to 2460, and halves the cell between 18181 and
    // 19200. The second row gets the same tick; the third has none.
    Senkrechte(dc, 1, 1, 1968, 2460, {18688});
    Senkrechte(dc, 1, 1, 2788, 3280, {18688});
    Senkrechte(dc, 1, 1, 8200, 9020, {14125});
    // Borders of the four contract columns. The rules at 4618, 8421, 12223 and 16026 further down
    // cut a narrow strip off the left of each column, and the entry cells begin there.
    Senkrechte(dc, 1, 2, 15580, 20500, {3985, 7787, 11590, 15392});
    Senkrechte(dc, 1, 2, 15580, 23780, {19200});
    Senkrechte(dc, 1, 2, 16400, 23780, {725});
    Senkrechte(dc, 1, 2, 16400, 20500, {4618, 8421, 12223, 16026});
    // The combs of the four date fields: a tick at every character boundary, the ticks after the
    // day and the month longer.
    Senkrechte(dc, 1, 1, 20172, 20500, {5014,  5410,  5807,  6203,  6599,  6995,  7391,  8817,  9213,  9609,
                                        10005, 10401, 10797, 11193, 12619, 13015, 13412, 13808, 14204, 14600,
                                        14996, 16422, 16818, 17214, 17610, 18006, 18402, 18798});
    // Goes over ticks already drawn, at the same x but starting at 20008 instead of 20172. For the
    // first contract the cell starts at 4618 and a character is about 396 wide, the comb pitch of
    // the 'E' records: 4618 + 2 * 396 = 5410 ends the day and 4618 + 4 * 396 = 6202, drawn at
    // 6203, ends the month. A new pitch has to be changed in both places.
    Senkrechte(dc, 1, 1, 20008, 20500, {5410, 6203, 9213, 10005, 13015, 13808, 16818, 17610});
}

// Any letter other than 'F' gives the taxpayer's label. The WeiterRot entry has 0 for x and the y
// of the entry before it, whose text ends in a blank: it carries on that line, so the two must
// stay next to each other and in this order.
void Kopf(platform::Canvas& dc, char person) {
    Texte(dc,
          {
              {Art::Zentriert, 17927, -246, 'F', 30, "2000"},
              {Art::Text, 978, 0, 'N', 7,
               person == 'F' ? "Name und Vorname (Ehefrau)" : "Name und Vorname (Steuerpflichtige Person)"},
              {Art::Text, 11843, 0, 'N', 7, "Steuernummer"},
              {Art::Text, 978, 820, 'N', 7,
               "Bei mehreren Wohnungen in 2000: Hauptwohnsitz im Beitrittsgebiet (Anschrift)"},
              {Art::Text, 978, 1230, 'N', 7, "Straße, Haus-Nummer"},
              {Art::Text, 6773, 1230, 'N', 7, "PLZ"},
              {Art::Text, 9308, 1230, 'N', 7, "Wohnort"},
              {Art::Text, 9055, 2460, 'F', 16, "Anlage VL"},
              {Art::Rechts, 18054, 1804, 'F', 15, "99"},
              {Art::Rechts, 18561, 1804, 'F', 15, "1"},
              {Art::Rechts, 19068, 1804, 'F', 15, "5"},
              {Art::Rechts, 18054, 2624, 'F', 15, "9"},
              {Art::Rechts, 18054, 3443, 'F', 14, "87"},
              {Art::Text, 9055, 3690, 'F', 14, "Wichtiger Hinweis:"},
              {Art::Text, 9055, 4510, 'F', 10, "Diese Bescheinigung benötigen Sie, wenn Sie eine"},
              {Art::Text, 9055, 4920, 'F', 10, "Arbeitnehmer-Sparzulage beantragen wollen. In diesem"},
              {Art::Text, 9055, 5330, 'F', 10, "Fall fügen Sie bitte auch die "},
              {Art::WeiterRot, 0, 5330, 'F', 10, "Original-Bescheinigung"},
              {Art::Text, 9055, 5740, 'F', 10, "Ihrer komprimierten Einkommensteuererklärung /"},
              {Art::Text, 9055, 6150, 'F', 10, "Ihrem Antrag auf Arbeitnehmer-Sparzulage bei."},
          });
}

// The list of key numbers explains the one-character fields in the row "Art der Anlage *)" of the
// contract table, to which the footnote mark refers. Each entry is a line at a fixed place, so
// long wording is split by hand and its second part indented to 1485.
void Bescheinigung(platform::Canvas& dc) {
    Texte(dc,
          {
              {Art::Text, 978, 6970, 'F', 16, "Bescheinigung vermögenswirksamer Leistungen für 2000"},
              {Art::Text, 978, 7543, 'F', 10, "(§ 15 Abs. 1 des 5. VermBG, § 5 VermBDV 1994)"},
              {Art::Text, 978, 8200, 'N', 7, "Arbeitnehmer (Name, Vorname)"},
              {Art::Text, 14378, 8200, 'N', 7, "geboren am"},
              {Art::Text, 978, 9020, 'N', 7, "Straße, Hausnummer"},
              {Art::Text, 978, 9840, 'N', 7, "Postleitzahl, Wohnort"},
              {Art::Text, 978, 11233, 'F', 8, "*) Bitte zutreffende Kennzahl eintragen."},
              {Art::Text, 978, 11890, 'N', 8,
               "1 = Sparvertrag über Wertpapiere oder andere Vermögensbeteiligungen (§ 4 des 5. VermBG)"},
              {Art::Text, 978, 12300, 'N', 8, "2 = Wertpapier-Kaufvertrag (§ 5 des 5. VermBG)"},
              {Art::Text, 978, 12710, 'N', 8,
               "3 = Beteiligungs-Vertrag oder Beteiligungs-Kaufvertrag (§§ 6, 7 des 5. VermBG)"},
              {Art::Text, 978, 13120, 'N', 8, "4 = Bausparvertrag (§ 2 Abs. 1 Nr. 4 des 5. VermBG)"},
              {Art::Text, 978, 13530, 'N', 8,
               "5 = Lebensversicherungsvertrag, der vor 1989 abgeschlossen worden und dessen zwölfjährige "
               "Sperrfrist noch nicht abgelaufen ist"},
              {Art::Text, 1485, 13857, 'N', 8,
               "(§ 17 Abs. 5 Satz 1 Nr. 3 i.V.m. Abs. 6 Nr. 2 Buchstabe a Doppelbuchstabe bb des 5. VermBG "
               "1989)"},
              {Art::Text, 978, 14267, 'N', 8,
               "8 = Wohnungsbau, z.B. Entschuldung (§ 2 Abs. 1 Nr. 5 des 5. VermBG), oder Anlagen nach § 2 "
               "Abs. 1 Nr. 4 des 5. VermBG"},
              {Art::Text, 1485, 14595, 'N', 8, "in Verbindung mit § 2 Abs. 1 Nr. 2 des WoPG"},
          });
}

// Texts repeated per contract keep the same distance from the left edge of their entry cell: the
// heading 634, the key label 127, "Datum" 1141. For the third contract, with its cell at 12223,
// this gives 12857, 12350 and 13364.
void Vertraege(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Text, 5252, 15907, 'N', 7, "1. Vertrag"},
                  {Art::Text, 9055, 15907, 'N', 7, "2. Vertrag"},
                  {Art::Text, 12857, 15907, 'N', 7, "3. Vertrag"},
                  {Art::Text, 16660, 15907, 'N', 7, "4. Vertrag"},
                  {Art::Text, 4745, 16400, 'N', 6, "Kennzahl der Anlagenart"},
                  {Art::Text, 8548, 16400, 'N', 6, "Kennzahl der Anlagenart"},
                  {Art::Text, 12350, 16400, 'N', 6, "Kennzahl der Anlagenart"},
                  {Art::Text, 16153, 16400, 'N', 6, "Kennzahl der Anlagenart"},
                  {Art::Text, 978, 16727, 'N', 7, "Art der Anlage *)"},
                  {Art::Text, 978, 17302, 'N', 7, "Institutsschlüssel"},
                  {Art::Text, 978, 17630, 'N', 7, "für Sparzulage"},
                  {Art::Text, 978, 18367, 'N', 7, "Vertrags-Nummer"},
                  {Art::Text, 978, 18860, 'N', 7, "Vermögenswirk-"},
                  {Art::Text, 978, 19105, 'N', 7, "same Leistungen"},
                  {Art::Text, 978, 19352, 'N', 7, "(volle DM)"},
                  {Art::Text, 5759, 19680, 'N', 6, "Datum"},
                  {Art::Text, 9562, 19680, 'N', 6, "Datum"},
                  {Art::Text, 13364, 19680, 'N', 6, "Datum"},
                  {Art::Text, 17167, 19680, 'N', 6, "Datum"},
                  {Art::Text, 978, 20007, 'N', 7, "Ende der Sperrfrist"},
                  {Art::Text, 978, 20500, 'N', 7, "Anlageinstitut, Unternehmen, Empfänger"},
              });
}

void Fuss(platform::Canvas& dc) {
    Draw_ZweiTexte(dc, 725, 27160, 'F', 10, 'N', 6, "Anlage VL   ", " Sept. 2000");
    // Anchored at its right end just inside the border at 19200, so a longer line grows to the
    // left and not over the edge.
    Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
}

} // namespace

// Draws only the printed form, not the contents of the fields. Areas come first because rules and
// texts lie on top of them; a fill drawn later would hide both.
void Draw_VL_Seite(platform::Canvas& dc, char person) {
    Bereiche(dc);
    Linien(dc);
    Kopf(dc, person);
    Bescheinigung(dc);
    Vertraege(dc);
    Fuss(dc);
}

} // namespace quastor
