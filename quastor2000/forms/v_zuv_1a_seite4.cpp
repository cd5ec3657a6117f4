// Page 4 of the Mantelbogen: extraordinary burdens and the tax office's order block.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_1a.h"

namespace quastor {

namespace {

using namespace zeichnung;

// Draws one form page as a fixed picture: all positions are literals in one coordinate system,
// with x from 0 to 18500 and y growing downwards from the upper edge of the form at 0.
// ZeichneMantelSeite4 calls the helpers in turn: paper and plates, grid and boxes, captions, line
// numbers, then the tax office's column, strip and order block. The helpers share no variables,
// only the canvas, so what is painted later lies over what came before. They also repeat each
// other's coordinates, so moving a row or column means changing plates, strokes, captions and
// codes together.
void Hintergrund(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 0, -700, 18500, 28200}, // the paper
                     {2, 2, 0, 0, 0, 15935, 18040},         {0, 0, 0, 725, 1640, 9597, 3280},
                     {0, 0, 0, 8330, 4100, 10865, 4920},    {0, 0, 0, 13400, 4100, 15935, 4920},
                     {0, 0, 0, 725, 4920, 15935, 5840},     {0, 0, 0, 4527, 5740, 7062, 6560},
                     {0, 0, 0, 8330, 6560, 15935, 7380},    {0, 0, 0, 725, 7380, 15935, 8200},
                     {0, 0, 0, 725, 9020, 15935, 9840},     {0, 1, 4, 14667, 1640, 16035, 3280},
                     {0, 0, 0, 725, 10140, 5795, 10660},    {0, 0, 0, 5795, 9840, 15935, 10660},
                     {0, 0, 0, 10865, 10660, 15935, 11480}, {0, 0, 0, 13400, 12300, 15935, 13120},
                     {0, 0, 0, 725, 13120, 15935, 13940},   {0, 0, 0, 3260, 13940, 15935, 15580},
                     {0, 0, 0, 5795, 15580, 15935, 16400},  {0, 0, 0, 725, 16400, 15935, 17220},
                 });
    // Entries 2 and 3 of the page ends bound this page's share of the field table, which serves
    // several pages. ZeichneMantelSeite4 uses the same pair of indices for the boxes, so both must
    // change together if the pages are renumbered.
    FeldZellen(dc, kMantelFeldTabelle, kMantelFeldSeitenenden[2], kMantelFeldSeitenenden[3]);
}

void Raster(platform::Canvas& dc) {
    // A stroke reads style, weight, then start and end point. Horizontals of weight 2 separate the
    // sections, at 3280, 4100, 5840, 8200, 9840 and 17220; those of weight 1 divide lines within a
    // section. Some verticals are broken or start late to leave room for a caption that spans
    // them: the one at 7062 stops at 920 and resumes at 1220, because a head is centred on it at
    // 930. The rule at 5840 lies 100 below the 820 pitch, and Amtsspalte repeats that value.
    Striche(dc, {
                    // disability
                    {1, 1, 4527, 920, 15935, 920},
                    {1, 1, 4527, 920, 4527, 3280},
                    {1, 1, 7062, 1220, 7062, 3280},
                    {1, 1, 7062, 0, 7062, 920},
                    {1, 1, 9597, 920, 9597, 3280},
                    {1, 1, 10865, 920, 10865, 3280},
                    {1, 1, 12132, 920, 12132, 3280},
                    {1, 1, 13400, 920, 13400, 3280},
                    {1, 1, 14667, 920, 14667, 3280},
                    {1, 1, 725, 1640, 15935, 1640},
                    {1, 1, 725, 2460, 15935, 2460},
                    {1, 2, 725, 3280, 15935, 3280},
                    {1, 2, 725, 4100, 15935, 4100},
                    // household help, home, care
                    {1, 2, 725, 5840, 15935, 5840},
                    {1, 2, 725, 8200, 15935, 8200},
                    {1, 1, 725, 4920, 15935, 4920},
                    {1, 1, 725, 6560, 15935, 6560},
                    {1, 1, 725, 7380, 15935, 7380},
                    {1, 1, 725, 9020, 15935, 9020},
                    {1, 1, 10865, 4100, 10865, 4920},
                    {1, 1, 13400, 4100, 13400, 4920},
                    {1, 1, 8330, 6560, 8330, 7380},
                    {1, 1, 4527, 5840, 4527, 6560},
                    {1, 1, 7062, 5840, 7062, 6560},
                    {1, 1, 10865, 9020, 10865, 9840},
                    {1, 1, 5795, 5250, 5795, 5840},
                    {1, 1, 10865, 5250, 10865, 5840},
                    // maintenance
                    {1, 2, 725, 9840, 15935, 9840},
                    {1, 2, 725, 17220, 15935, 17220},
                    {1, 1, 725, 10660, 15935, 10660},
                    {1, 1, 725, 11480, 15935, 11480},
                    {1, 1, 725, 12300, 15935, 12300},
                    {1, 1, 725, 13120, 15935, 13120},
                    {1, 1, 725, 13940, 15935, 13940},
                    {1, 1, 1225, 14760, 15935, 14760},
                    {1, 1, 725, 15580, 15935, 15580},
                    {1, 1, 725, 16400, 15935, 16400},
                    {1, 1, 8330, 10660, 8330, 11480},
                    {1, 1, 10865, 10660, 10865, 11480},
                    {1, 1, 13400, 10660, 13400, 11480},
                    {1, 1, 4527, 11480, 4527, 12300},
                    {1, 1, 10865, 13120, 10865, 13940},
                    {1, 1, 13400, 13120, 13400, 13940},
                    {1, 1, 3260, 13940, 3260, 15580},
                    {1, 1, 5795, 13940, 5795, 15580},
                    {1, 1, 8330, 13940, 8330, 15580},
                    {1, 1, 10865, 13940, 10865, 15580},
                    {1, 1, 13400, 14240, 13400, 15580}, // below the head over both columns
                    {1, 1, 5795, 15580, 5795, 16400},
                    {1, 1, 13400, 9840, 13400, 10660},
                    // other burdens
                    {1, 1, 725, 18040, 15935, 18040},
                    {1, 1, 725, 18860, 15935, 18860},
                    {1, 1, 725, 19680, 15935, 19680},
                    {1, 1, 8330, 17220, 8330, 20500},
                    {1, 1, 10865, 17220, 10865, 20500},
                });
}

// Captions are tied to the grid by number only, so a column moved in Raster leaves its captions
// behind. Left-aligned ones mostly start 100 right of a column edge, as 5895 does for the edge at
// 5795. Centred ones take the middle of their cell: 15301 lies halfway between 14667 and 15935.
void Beschriftung(platform::Canvas& dc) {
    // The title bar fills the upper left corner of the section down to 410, and the bold
    // subheading at 470 starts just below it.
    Balken(dc, 725, 0, 6325, 410, "Außergewöhnliche Belastungen");
    // The order of entries counts wherever Art::Weiter appears. Such an entry has 0, 0 for its
    // position because it carries on from the end of the text before it, which lets one printed
    // line change weight or size. "Pflege-Pauschbetrag" at 925, 8230 is thus followed by three
    // pieces, of which only " unentgeltlicher" is bold. An entry inserted between them would pull
    // the rest of the sentence away, and the leading blanks are the word gaps.
    Texte(
        dc,
        {
            {Art::Text, 925, 470, 'F', 8, "Behinderte und Hinterbliebene"},
            {Art::Text, 7170, 120, 'N', 6.5, "Nachweis für Person laut Zeile 97"},
            {Art::Text, 7170, 600, 'N', 6.5, "Nachweis für Person laut Zeile 98"},
            {Art::Text, 11371, 120, 'N', 6.5, "ist beigefügt."},
            {Art::Text, 11371, 610, 'N', 6.5, "ist beigefügt."},
            {Art::Text, 13906, 10, 'N', 6.5, "hat bereits"},
            {Art::Text, 13906, 200, 'N', 6.5, "vorgelegen."},
            {Art::Text, 13906, 420, 'N', 6.5, "hat bereits"},
            {Art::Text, 13906, 620, 'N', 6.5, "vorgelegen."},
            {Art::Text, 825, 1300, 'N', 8, "Name"},
            {Art::Zentriert, 7062, 930, 'N', 6.5, "Ausweis / Rentenbescheid / Bescheinigung"},
            {Art::Zentriert, 5795, 1330, 'N', 6.5, "ausgestellt am"},
            {Art::Zentriert, 8330, 1330, 'N', 6.5, "gültig von - bis"},
            {Art::Zentriert, 10231, 1000, 'N', 6, "hinter-"},
            {Art::Zentriert, 10231, 1200, 'N', 6, "blieben"},
            {Art::Zentriert, 11498, 1200, 'N', 6, "behindert"},
            {Art::Zentriert, 12766, 960, 'N', 6, "blind/"},
            {Art::Zentriert, 12766, 1160, 'N', 6, "ständig"},
            {Art::Zentriert, 12766, 1360, 'N', 6, "hilflos"},
            {Art::Zentriert, 14033, 960, 'N', 6, "geh- und"},
            {Art::Zentriert, 14033, 1160, 'N', 6, "steh-"},
            {Art::Zentriert, 14033, 1360, 'N', 6, "behindert"},
            {Art::Zentriert, 15301, 1000, 'N', 6, "Grad der "},
            {Art::Zentriert, 15301, 1200, 'N', 6, "Behinderung"},
            {Art::Text, 1333, 3290, 'F', 6.5,
             "Nur bei geschiedenen oder dauernd getrennt lebenden Eltern oder bei Eltern nichtehelicher "
             "Kinder:"},
            {Art::Text, 1333, 3540, 'N', 6.5,
             "Laut beigefügtem gemeinsamen Antrag sind die für Kinder zu gewährenden Pauschbeträge für "
             "Behinderte / Hinterbliebene"},
            {Art::Text, 1333, 3790, 'N', 6.5, "in einem anderen Verhältnis als je zur Hälfte aufzuteilen."},
            {Art::Text, 925, 4130, 'F', 8, "Beschäftigung einer Hilfe im Haushalt"},
            {Art::Text, 7100, 4500, 'N', 8, "vom – bis"},
            {Art::Text, 10965, 4130, 'N', 8, "Aufwendungen"},
            {Art::Text, 10965, 4450, 'N', 8, "im Kalenderjahr"},
            {Art::Zentriert, 15600, 4130, 'N', 6.5, "DM"},
            {Art::Text, 825, 4940, 'N', 7,
             "Antragsgrund, Name und Anschrift der beschäftigten Person oder des mit den Dienstleistungen "
             "beauftragten Unternehmens"},
            {Art::Text, 825, 6080, 'F', 8, "Heimunterbringung"},
            {Art::Rechts, 4470, 6300, 'N', 6.5, "vom – bis"},
            {Art::Text, 8938, 6215, 'N', 8, "der steuerpflichtigen Person"},
            {Art::Text, 14008, 6215, 'N', 8, "des Ehegatten"},
            {Art::Text, 1333, 7000, 'N', 8, "ohne Pflegebedürftigkeit"},
            {Art::Text, 5135, 7000, 'N', 8, "zur dauernden Pflege"},
            {Art::Text, 8430, 6580, 'N', 6.5, "Art der Dienstleistungskosten"},
            {Art::Text, 825, 7400, 'N', 6.5, "Bezeichnung, Anschrift des Heims"},
            {Art::Text, 925, 8230, 'F', 8, "Pflege-Pauschbetrag"},
            {Art::Weiter, 0, 0, 'N', 8, " wegen"},
            {Art::Weiter, 0, 0, 'F', 8, " unentgeltlicher"},
            {Art::Weiter, 0, 0, 'N', 8, " persönlicher Pflege"},
            {Art::Text, 925, 8600, 'N', 8,
             "einer ständig hilflosen Person in ihrer oder in meiner Wohnung im Inland"},
            {Art::Text, 11473, 8205, 'N', 8, "Nachweis der Hilflosigkeit"},
            {Art::Text, 11473, 8680, 'N', 6.5, "ist beigefügt."},
            {Art::Text, 14008, 8540, 'N', 6.5, "hat bereits"},
            {Art::Text, 14008, 8740, 'N', 6.5, "vorgelegen."},
            {Art::Text, 825, 9040, 'N', 6,
             "Name, Anschrift und Verwandtschaftsverhältnis der hilflosen Person(en)"},
            {Art::Text, 10965, 9040, 'N', 6, "Name anderer Pflegepersonen"},
            {Art::Zentriert, 3260, 5845, 'N', 6, "(Antragsgrund)"},
            {Art::Zentriert, 10000, 5845, 'N', 6, "(Name und Anschrift)"},
            {Art::Zentriert, 14700, 5845, 'N', 6, "(für wen)"},
            {Art::Zentriert, 14667, 9870, 'N', 6.5, "(Land)"},
            {Art::Text, 12930, 4130, 'N', 8, "DM"},
            {Art::Text, 925, 9870, 'F', 8, "Unterhalt für bedürftige Personen"},
            {Art::Text, 5895, 9870, 'N', 6.5,
             "Name und Anschrift der unterhaltenen Person, Beruf, Familienstand"},
            {Art::Text, 825, 10690, 'N', 6.8, "Hatte jemand Anspruch auf Kindergeld oder"},
            {Art::Text, 825, 10950, 'N', 6.8, "einen Kinderfreibetrag für diese Person?"},
            {Art::Text, 6403, 11050, 'N', 8, "Nein"},
            {Art::Text, 7670, 11050, 'N', 8, "Ja"},
            {Art::Text, 8430, 10690, 'N', 6.5, "Verwandtschaftsver-"},
            {Art::Text, 8430, 10920, 'N', 6.5, "hältnis zu dieser Person"},
            {Art::Text, 13500, 10690, 'N', 6.5, "Geburtsdatum"},
            {Art::Text, 1333, 11520, 'N', 7.5, "Die unterstützte Person ist"},
            {Art::Text, 1333, 11820, 'N', 7.5, "der geschiedene Ehegatte."},
            {Art::Text, 5135, 11820, 'N', 7.5,
             "Die unterstützte Person ist als Kindesmutter / Kindesvater gesetzlich unterhaltsberechtigt."},
            {Art::Text, 1333, 12330, 'N', 8, "Die unterstützte Person ist nicht unterhaltsberechtigt,"},
            {Art::Text, 1333, 12600, 'N', 8,
             "jedoch wurden bei ihr öffentliche Mittel wegen der Unterhaltszahlungen gekürzt um"},
            {Art::Text, 15250, 12330, 'N', 8, "DM"},
            {Art::Text, 15250, 13140, 'N', 8, "DM"},
            {Art::Text, 825, 13140, 'N', 8, "Aufwendungen für die unterhaltene Person "},
            {Art::Weiter, 0, 0, 'N', 6, "(Art)"},
            {Art::Zentriert, 12132, 12900, 'N', 6, "vom – bis"},
            {Art::Text, 13500, 13140, 'N', 6.5, "Höhe"},
            {Art::Text, 825, 13960, 'N', 7, "Diese Person hatte"},
            {Art::Text, 825, 14250, 'N', 6.5, "a)"},
            {Art::Text, 1100, 14250, 'N', 6.5, "im Unterhalts-"},
            {Art::Text, 1100, 14480, 'N', 6.5, "zeitraum"},
            {Art::Text, 3360, 13950, 'N', 6.5, "Bruttoarbeitslohn"},
            {Art::Text, 5895, 13950, 'N', 6.5, "Werbungskosten"},
            {Art::Text, 8430, 13950, 'N', 6.5, "Öfftl. Ausbildungshilfen"},
            {Art::Text, 10965, 13950, 'N', 6.5, "Renten, andere Einkünfte, Bezüge, Vermögen"},
            {Art::Zentriert, 12132, 14160, 'N', 5.5, "(Art)"},
            {Art::Zentriert, 14667, 14160, 'N', 5.5, "(Höhe)"},
            // Line 112: the units at the right of the cells, beside the column heads where these leave
            // room, else above the end of the entry line.
            {Art::Text, 5331, 13925, 'N', 8, "DM"},
            {Art::Text, 7866, 13925, 'N', 8, "DM"},
            {Art::Text, 10410, 14140, 'N', 8, "DM"},
            {Art::Text, 15250, 14140, 'N', 8, "DM"},
            {Art::Text, 5331, 14790, 'N', 8, "DM"},
            {Art::Text, 7866, 14790, 'N', 8, "DM"},
            {Art::Text, 10410, 14790, 'N', 8, "DM"},
            {Art::Text, 15240, 14790, 'N', 8, "DM"},
            {Art::Text, 825, 14800, 'N', 6.5, "b)"},
            {Art::Text, 1100, 14800, 'N', 6.5, "außerhalb"},
            {Art::Text, 1100, 15020, 'N', 6.5, "des Unterhalts-"},
            {Art::Text, 1100, 15240, 'N', 6.5, "zeitraums"},
            {Art::Text, 825, 15600, 'N', 8, "Diese Person lebte"},
            {Art::Text, 1333, 15930, 'N', 6.5, "in meinem"},
            {Art::Text, 1333, 16150, 'N', 6.5, "Haushalt"},
            {Art::Text, 3868, 15930, 'N', 6.5, "im eigenen /"},
            {Art::Text, 3868, 16150, 'N', 6.5, "anderen Haushalt"},
            {Art::Text, 5895, 15600, 'N', 8, "zusammen mit folgenden Angehörigen"},
            {Art::Text, 825, 16420, 'N', 8, "Zum Unterhalt dieser Person haben auch beigetragen "},
            {Art::Weiter, 0, 0, 'N', 6,
             "(Name, Anschrift, Zeitraum)             (Höhe der Unterhaltsleistung)"},
            {Art::Text, 925, 17250, 'F', 8, "Andere außergewöhnliche Belastungen"},
            {Art::Text, 825, 17650, 'N', 8, "Art der Belastung"},
            {Art::Zentriert, 9597, 17260, 'N', 6.5, "Gesamtaufwand"},
            {Art::Zentriert, 9597, 17480, 'N', 6.5, "im Kalenderjahr"},
            {Art::Zentriert, 9597, 17720, 'N', 6.5, "DM"},
            {Art::Zentriert, 13400, 17260, 'N', 5.5, "Erhaltene / zu erwartende Versicherungsleistungen,"},
            {Art::Zentriert, 13400, 17460, 'N', 5.5, "Beihilfen, Unterstützungen; Wert des Nachlasses usw."},
            {Art::Zentriert, 13400, 17720, 'N', 6.5, "DM"},
        });
}

// Draws the number strip at the left edge and also the outer frame strokes that Raster leaves out,
// since the grid there begins at x 725 and has no rule at 0 or 20500.
void Zeilenspalte(platform::Canvas& dc) {
    // The plate ends at 725, exactly where the horizontals of Raster begin, so it can be painted
    // after the grid without covering any of it.
    Flaechen(dc, {{2, 1, 1, 0, 0, 725, 20500}});
    // 362 is the middle of the 725 wide strip.
    Draw_TextZentriert(dc, 362, 100, 'N', 6, "Zeile");
    Zeilennummern(dc, 95, 119, 0, 420, 300, 160);
    // The frame comes after the plate, because its left stroke runs along the plate's edge at x 0
    // and would otherwise be painted over. The upper stroke stops at 15935, where the office
    // column starts, while the lower one runs on to 18500 and closes both parts.
    Striche(dc, {{1, 2, 0, 0, 15935, 0}, {1, 2, 0, 0, 0, 20500}, {1, 2, 0, 20500, 18500, 20500}});
}

// The office column lies between x 15935 and 18500 and has its own row heights, because its
// entries do not match the applicant's lines one to one. Only at 5840 and from 18040 down do its
// rules meet those of Raster.
void Amtsspalte(platform::Canvas& dc) {
    // The two small plates, 0 to 820 and 16500 to 17320, are the frames for pairs of key numbers
    // and must follow the larger plates they lie on. The first rectangle reaches from 14760 to
    // 17320, so it also backs the gap between 16400 and 16500.
    Flaechen(dc, {
                     {3, 3, 0, 15935, 14760, 18500, 17320},
                     {3, 4, 4, 15935, 0, 18500, 16400},
                     {3, 4, 4, 15935, 0, 17935, 820},
                     {3, 4, 4, 15935, 16500, 17935, 17320},
                     {3, 4, 4, 15935, 17320, 18500, 20500},
                 });
    // The strokes at 16935 halve the two 2000 wide key frames, which is why the numbers in them
    // are centred on 16435 and 17435. The stroke at 5840 has weight 2 and continues the section
    // rule of Raster across the office column.
    Striche(
        dc,
        {{4, 4, 16935, 0, 16935, 820}, {4, 4, 16935, 16500, 16935, 17320}, {4, 2, 15935, 5840, 18500, 5840}});
    // Each y is the lower edge of one row and the upper edge of the next. Code 58 at y 3760, for
    // example, belongs to the row from 3380 to 4200. 5840 is missing here because the heavier
    // stroke above already closes that row.
    for (int y :
         {1440, 2160, 2880, 3380, 4200, 5020, 7060, 8300, 9420, 10240, 11280, 12300, 13120, 14140, 15580}) {
        Draw_Linie(dc, 4, 1, 15935, y, 18500, y);
        // Since y closes the row above it, 3380 stands for the space from 2880 to 3380, where the
        // two footnote lines at 2900 and 3100 are printed. The rule itself is still drawn.
        if (y != 3380) { // the row of the footnote holds no code
            // The two ticks and the right edge at 18500 are 450 apart, so they mark off two equal
            // places at the end of the row.
            Strichel(dc, 17600, y, 150, 1, 4);
            Strichel(dc, 18050, y, 150, 1, 4);
        }
    }
    for (int y : {18040, 18860, 19680}) {
        Draw_Linie(dc, 4, 1, 15935, y, 18500, y);
    }
    Codes(dc, {{16085, 1490, 56},
               {16085, 2210, 57},
               {16085, 3760, 58},
               {16085, 4600, 60},
               {16085, 5420, 79},
               {16035, 6560, 50},
               {16035, 7850, 51},
               {16035, 9020, 52},
               {16035, 9840, 55},
               {16035, 10860, 53},
               {16035, 11900, 54},
               {16035, 12720, 80},
               {16035, 13740, 61},
               {16035, 15180, 62},
               {14767, 1690, 56},
               {14767, 2510, 57}});
    // Captions start just below the rule that opens their row, as 7080 does under 7060. Texts of
    // several lines are broken by hand into separate entries, so a longer wording has to be split
    // again and checked against the code printed lower in the same row. "Nr" and "Wert" at 17340
    // head the small table whose rules are drawn at 18040, 18860 and 19680.
    Texte(dc, {
                  {Art::ZentriertGruen, 16435, 150, 'F', 13, "99"},
                  {Art::ZentriertGruen, 17435, 150, 'F', 13, "53"},
                  {Art::ZentriertGruen, 17400, 1500, 'N', 6, "1. Person *)"},
                  {Art::ZentriertGruen, 17400, 2220, 'N', 6, "2. Person *)"},
                  {Art::Gruen, 15985, 2900, 'N', 5, "*) bei Blinden u. ständig Pflege-"},
                  {Art::Gruen, 15985, 3100, 'N', 5, "bedürftigen: „300\" eintragen"},
                  {Art::Gruen, 16000, 3400, 'N', 5.5, "Hinterblieb.-Pauschbetrag"},
                  {Art::Gruen, 16700, 4300, 'N', 6, "Anzahl"},
                  {Art::Gruen, 16000, 5040, 'N', 5.5, "Hilfe im Haushalt/Unterbr."},
                  {Art::ZentriertGruen, 17217, 5880, 'N', 6, "Pflege-Pauschbetrag"},
                  {Art::Gruen, 16000, 7080, 'N', 5.8, "Summe der Unterhalts-"},
                  {Art::Gruen, 16000, 7290, 'N', 5.8, "zeiträume in"},
                  {Art::Gruen, 16000, 7500, 'N', 5.8, "Monaten insgesamt"},
                  {Art::Gruen, 16000, 8320, 'N', 5.8, "Eigene Einnahmen der"},
                  {Art::Gruen, 16000, 8520, 'N', 5.8, "unterhaltenen"},
                  {Art::Gruen, 16000, 8720, 'N', 5.8, "Person(en), ggf. „0\""},
                  {Art::Gruen, 16600, 9420, 'N', 5.8, "Betriebsausgaben,"},
                  {Art::Gruen, 16600, 9620, 'N', 5.8, "Werbungskosten/"},
                  {Art::Gruen, 16600, 9820, 'N', 5.8, "Kostenpauschale"},
                  {Art::Gruen, 16000, 10260, 'N', 5.8, "Öfftl. Ausbildungshilfen"},
                  {Art::Gruen, 16000, 11300, 'N', 6, "Unterhaltsleistungen"},
                  {Art::Gruen, 16000, 11510, 'N', 6, "Dritter"},
                  {Art::Gruen, 16000, 12310, 'N', 6, "Tatsächl. Unterhalts-"},
                  {Art::Gruen, 16000, 12500, 'N', 6, "leistungen d. Stpfl."},
                  {Art::Gruen, 16000, 13140, 'N', 6, "Länderschlüssel"},
                  {Art::Gruen, 16650, 13560, 'N', 6, "1 = 1/3"},
                  {Art::Gruen, 16650, 13790, 'N', 6, "2 = 2/3"},
                  {Art::Gruen, 16000, 14160, 'N', 6, "Personell berechneter"},
                  {Art::Gruen, 16000, 14380, 'N', 5.5, "Betrag (§§ 33a, 33b EStG)"},
                  {Art::Gruen, 16000, 15556, 'N', 6, "Anerkannte außer-"},
                  {Art::Gruen, 16000, 15743, 'N', 6, "gewöhnliche Belastung"},
                  {Art::Gruen, 16000, 15930, 'N', 6, "- vor Abzug der zumut-"},
                  {Art::Gruen, 16000, 16117, 'N', 6, "baren Belastung -"},
                  {Art::ZentriertGruen, 16435, 16650, 'F', 12, "99"},
                  {Art::ZentriertGruen, 17435, 16650, 'F', 12, "12"},
                  {Art::Gruen, 16000, 17340, 'N', 6, "Nr"},
                  {Art::Gruen, 17000, 17340, 'N', 6, "Wert"},
              });
}

// A single row of 820 across the full width, set 400 below the end of the form at 20500. It holds
// two key cells of 1000 each, followed by six equal fields.
void Amtsstreifen(platform::Canvas& dc) {
    Flaechen(dc, {{3, 4, 4, 0, 20900, 18500, 21720}});
    // The cells end at 1000 and 2000, so their numbers are centred on 500 and 1500 in the text
    // list below.
    Striche(dc, {{4, 4, 1000, 20900, 1000, 21720}, {4, 4, 2000, 20900, 2000, 21720}});
    // The fields are 2750 wide: 2000 + 2750 = 4750, and five more steps end at the right edge,
    // 18500. The loop therefore needs only the five inner borders. Their order does not matter.
    for (int x : {15750, 13000, 10250, 7500, 4750}) {
        Draw_Linie(dc, 4, 2, x, 20900, x, 21720);
        // The tick 600 into the field sets off its left part, where a field number is printed 100
        // from the border, as 45 is at 4850. The first field, starting at 2000, gets no tick
        // because its left border is not in this loop.
        Strichel(dc, x + 600, 21720, 300, 1, 4);
    }
    // These extra ticks belong to two fields only: 5800 and 6250 lie in the one from 4750 to 7500,
    // the other five in the one from 7500 to 10250. They are shorter than the ticks of the loop
    // above, 200 against 300.
    for (int x : {5800, 6250, 8350, 8600, 9000, 9400, 9800}) {
        Strichel(dc, x, 21720, 200, 1, 4);
    }
    Texte(dc, {
                  {Art::ZentriertGruen, 500, 21100, 'F', 12, "99"},
                  {Art::ZentriertGruen, 1500, 21100, 'F', 12, "30"},
                  {Art::Gruen, 2100, 20950, 'F', 9, "11"},
                  {Art::Gruen, 2550, 20990, 'N', 5.5, " Versp. Zuschl. in DM"},
                  {Art::Gruen, 4850, 20950, 'F', 9, "45"},
                  {Art::Gruen, 5350, 20940, 'N', 5.5, "Dauer der"},
                  {Art::Gruen, 5350, 21120, 'N', 5.5, "Verspätung"},
                  {Art::Gruen, 5350, 21300, 'N', 5.5, "in Monaten"},
                  {Art::Gruen, 7600, 20950, 'F', 9, "38"},
              });
}

// The order block is built in layers: plates, signature rules, tick boxes, then texts and dotted
// leaders. Items 2 to 5 are signed off in the column from 3800 to 6400, the right-hand items in
// the one from 16000 to 18500, and item 6 with its yes and no boxes stands between them.
void Verfuegung(platform::Canvas& dc) {
    // The two 0, 0, 0 areas in the lower corners must come after the large plate. They stop 22
    // short of its outer edges, at 22, 18478 and 27858 against 0, 18500 and 27880, so that they do
    // not cover the border there.
    Flaechen(dc, {
                     {3, 4, 4, 0, 22140, 18500, 27880},
                     {0, 0, 0, 22, 25820, 2900, 27858},
                     {0, 0, 0, 13800, 25420, 18478, 27858},
                 });
    // Signature rules end 200 before the column edge, at 6200 and 18300, and so do not touch it.
    // The rule for item 5 is at 25320 instead of one step of 410 below 24760, because that item
    // has a label of two lines.
    Striche(dc, {
                    {4, 2, 3800, 23240, 6400, 23240},
                    {4, 2, 6400, 23240, 6400, 25420},
                    {4, 1, 3800, 23940, 6200, 23940},
                    {4, 1, 3800, 24350, 6200, 24350},
                    {4, 1, 3800, 24760, 6200, 24760},
                    {4, 1, 3800, 25320, 6200, 25320},
                    {4, 2, 11000, 23240, 11000, 25420},
                    {4, 2, 16000, 23240, 18500, 23240},
                    {4, 1, 16000, 23940, 18300, 23940},
                    {4, 1, 16000, 24340, 18300, 24340},
                    {4, 1, 16000, 24740, 18300, 24740},
                    {4, 1, 2900, 27360, 13800, 27360},
                    {4, 4, 2900, 25820, 2900, 27880},
                    {4, 4, 13800, 25420, 13800, 27880},
                    {4, 4, 0, 25820, 2900, 25820},
                    {4, 4, 13800, 25420, 18500, 25420},
                });
    // One box for each of the items 2 to 5, between the item number at x 100 and the label at 800.
    // Each y is 240 more than that of its label: 23700 gives 23940. Item 5 keeps to the first of
    // its two label lines, 24930, hence 25170.
    for (int y : {23940, 24350, 24760, 25170}) {
        Draw_KaestchenKleinGruen(dc, 3, 500, y);
    }
    // Code serves here merely as a pair of coordinates; its third value is not read. The first six
    // boxes are the answer pairs of item 6 in three rows, and the last two, at x 11600, belong to
    // items 8 and 9.
    for (const Code& k :
         {Code{8600, 23940, 0}, Code{9700, 23940, 0}, Code{8600, 24740, 0}, Code{9400, 24740, 0},
          Code{8600, 25640, 0}, Code{9400, 25640, 0}, Code{11600, 24340, 0}, Code{11600, 24740, 0}}) {
        Draw_KaestchenKleinGruen(dc, 3, k.x, k.y);
    }
    // The long sentence of item 1 is set in three entries with hyphens placed by hand, as in
    // "ver-" and "arbeiten". Any change of wording or type size means breaking the lines afresh,
    // since each entry is one line at a fixed position.
    Texte(dc,
          {
              {Art::Gruen, 100, 22150, 'F', 10, "Verfügung"},
              {Art::Gruen, 100, 22535, 'N', 6.5, "1."},
              {Art::Gruen, 400, 22535, 'N', 6.2,
               "Die aufgeführten Daten sind mit Hilfe des geprüften und genehmigten Programms sowie unter "
               "Berücksichtigung der ggf. gespeicherten Daten maschinell zu ver-"},
              {Art::Gruen, 400, 22740, 'N', 6.2,
               "arbeiten. In Höhe des maschinell ermittelten Ergebnisses werden die Steuern, die Zinsen, die "
               "Arbeitnehmer-Sparzulagen, der Verspätungszuschlag und die Vor-"},
              {Art::Gruen, 400, 22945, 'N', 6.2,
               "auszahlungen festgesetzt oder es wird die Nichtveranlagung verfügt. Der verbleibende "
               "Verlustvortrag wird festgestellt. Das Ergebnis ist bekannt zu geben."},
              {Art::Gruen, 3900, 23280, 'N', 6.5, "Erledigt"},
              {Art::Gruen, 3900, 23520, 'N', 5, "(Namensz., Datum)"},
              // The entries stand just above the signature lines their dotted leaders run to.
              {Art::Gruen, 100, 23700, 'N', 6.5, "2."},
              {Art::Gruen, 100, 24110, 'N', 6.5, "3."},
              {Art::Gruen, 100, 24520, 'N', 6.5, "4."},
              {Art::Gruen, 100, 24930, 'N', 6.5, "5."},
          });
    // The leader runs at the height of the label to x 3800, where the signature rules begin. The
    // rule it leads to lies 240 lower, here at 23940.
    Draw_TextMitPunktlinie(dc, 800, 23700, 'N', 6.5, "Grunddaten prüfen", 3800, 23700, 'N', 6.5, "");
    Draw_TextMitPunktlinie(dc, 800, 24110, 'N', 6.5, "KM fertigen", 3800, 24110, 'N', 6.5, "");
    Draw_TextMitPunktlinie(dc, 800, 24520, 'N', 6.5, "Belege zurückgeben", 3800, 24520, 'N', 6.5, "");
    // Item 5 takes two lines. The first is plain text, and only the second, 210 lower, gets a
    // leader, so that the dots start after the last word of the item.
    Texte(dc, {{Art::Gruen, 800, 24930, 'N', 6.5, "Änderung / Berichtigung"}});
    Draw_TextMitPunktlinie(dc, 800, 25140, 'N', 6.5, "vermerken", 3800, 25140, 'N', 6.5, "");
    // Answer words stand 250 right of and 220 above the coordinates of their boxes. Note the
    // order: the first pair reads "nein", "ja", the two below it "ja", "nein". Whoever fills in or
    // moves the boxes must not assume one order for all three rows.
    Texte(dc, {
                  {Art::Gruen, 8850, 23720, 'N', 6.5, "nein"},
                  {Art::Gruen, 9950, 23720, 'N', 6.5, "ja"},
                  {Art::Gruen, 8850, 24520, 'N', 6.5, "ja"},
                  {Art::Gruen, 9650, 24520, 'N', 6.5, "nein"},
                  {Art::Gruen, 8850, 25420, 'N', 6.5, "ja"},
                  {Art::Gruen, 9650, 25420, 'N', 6.5, "nein"},
                  {Art::Gruen, 6500, 23300, 'N', 6.5, "6. Von der Steuererklärung wurde"},
                  {Art::Gruen, 6750, 23720, 'N', 6.5, "abgewichen"},
                  {Art::Gruen, 6750, 24270, 'N', 6.5, "Stpfl. wurde(n) vorher"},
                  {Art::Gruen, 6750, 24520, 'N', 6.5, "angehört"},
                  {Art::Gruen, 6500, 25170, 'N', 6.5, "Die Abweichung wurde im"},
                  {Art::Gruen, 6500, 25420, 'N', 6.5, "Bescheid erläutert"},
                  {Art::Gruen, 11100, 23300, 'N', 6.5, "7."},
                  {Art::Gruen, 11100, 24120, 'N', 6.5, "8."},
                  {Art::Gruen, 11100, 24500, 'N', 6.5, "9."},
                  {Art::Gruen, 11100, 24950, 'N', 6.5, "10."},
              });
    // In the right half the leaders end at 16000, the left end of the right-hand signature rules.
    Draw_TextMitPunktlinie(dc, 11400, 23300, 'N', 6.5, "Zur Datenerfassung/Bearbeitereingabe", 16000, 23300,
                           'N', 6.5, "");
    // The second entry continues the first in a smaller size and has no position of its own, so
    // the two have to stay next to each other in this order. This item has no leader.
    Texte(dc, {{Art::Gruen, 11900, 24120, 'N', 6.5, "Bescheid ergänzen"},
               {Art::WeiterGruen, 0, 0, 'N', 6, " (Anlage beifügen)"}});
    // As on the left, the signature rule lies 240 below the leader, at 24740.
    Draw_TextMitPunktlinie(dc, 11900, 24500, 'N', 6.5, "LSt-Karte(n) entwerten", 16000, 24500, 'N', 6.5, "");
    // The heading of the right signature column is printed above its upper rule at 23240, whereas
    // the left one stands below the rule at the same height. The three captions at 27420 sit just
    // under the rule at 27360, which spans the space between the two corner areas.
    Texte(dc, {
                  {Art::Gruen, 11550, 24950, 'N', 6.5, "Z. d. A."},
                  {Art::Gruen, 16100, 22760, 'N', 6.5, "Erledigt"},
                  {Art::Gruen, 16100, 23000, 'N', 5, "(Namensz., Datum)"},
                  {Art::Gruen, 3000, 27420, 'N', 6, "SGL"},
                  {Art::Gruen, 6500, 27420, 'N', 6, "Datum"},
                  {Art::Gruen, 10000, 27420, 'N', 6, "Bearb."},
                  {Art::Gruen, 13950, 25500, 'N', 8, "Erfasst"},
                  {Art::Gruen, 13950, 26600, 'N', 8, "Kontrollzahl"},
              });
}

} // namespace

// The order of calls is the painting order. The three office parts bring their own plates and
// therefore have to follow Hintergrund, whose paper covers the whole sheet.
void ZeichneMantelSeite4(platform::Canvas& dc, char /*person*/) {
    // Has to be first: the paper reaches from -700 to 28200 over the full width and would wipe out
    // anything drawn before it.
    Hintergrund(dc);
    // The page number is centred on 9250, half of 18500, and sits at a negative y in the margin
    // above the form, which the paper includes because it starts at -700.
    Draw_TextZentriert(dc, 9250, -500, 'N', 8, "– 4 –");
    Raster(dc);
    // The boxes come after the plates and the grid so that neither covers them. The two indices
    // are the same as for the field cells in Hintergrund.
    Kaestchen(dc, kMantelBoxTabelle, kMantelBoxSeitenenden[2], kMantelBoxSeitenenden[3]);
    Draw_TTMM(dc, 104, 3.0f, 5.0f, 1);
    Draw_TTMM(dc, 104, 1.5f, 7.0f, 1);
    Draw_TTMM(dc, 104, 4.0f, 16.0f, 1);
    Beschriftung(dc);
    Zeilenspalte(dc);
    // Follows Hintergrund because one plate there runs to 16035, 100 past the border at 15935, and
    // the office column is to lie over that overlap.
    Amtsspalte(dc);
    Amtsstreifen(dc);
    Verfuegung(dc);
}

} // namespace quastor
