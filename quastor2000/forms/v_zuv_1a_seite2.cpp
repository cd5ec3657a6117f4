// Page 2 of the Mantelbogen: the annexes handed in, and other statements and applications.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_1a.h"

namespace quastor {

namespace {

using namespace zeichnung;

// Beschriftung sets this wording three times, at heights 22580, 25050 and 26680, and follows it
// each time with a Weiter row for " ist beigefügt.". That row brings the space in front of "ist",
// so this string must not end with one. The closing quotation mark is the plain character and
// needs the backslash.
constexpr const char* kBescheinigungEU = "Die „Bescheinigung EU / EWR\"";

// Lays the ground from back to front: the paper, the page area, then the cells that have to stand
// out from it. The page is built on rows of 820 units from y = 0, so 27060 is the lower edge of
// the 33rd row and 5740 is 7 * 820. The paper starts at -700 because the page number is set above
// the first row.
void Hintergrund(platform::Canvas& dc) {
    // The order of the rows counts: the paper covers the whole sheet and would hide whatever stood
    // before it. Entry columns are 2535 wide, as from 10865 to 13400 and on to 15935, and the
    // "Anzahl" cells from 9597 to 10865 are half of that. Two cells run on to 16035; Amtsspalte,
    // painted later from 15935, takes over the last 100 units.
    Flaechen(dc, {
                     {0, 0, 0, 0, -700, 18500, 27700}, // the paper
                     {2, 1, 2, 0, 0, 18500, 27060},
                     {0, 0, 0, 9597, 5740, 10865, 6560},
                     {0, 0, 0, 9597, 8200, 10865, 9020},
                     {0, 0, 0, 9597, 9020, 10865, 9840},
                     {0, 0, 0, 9597, 10660, 10865, 11480},
                     {0, 0, 0, 13400, 14760, 15935, 15580},
                     {0, 0, 0, 10865, 16400, 15935, 17220},
                     {0, 1, 1, 7062, 18040, 9597, 18860},
                     {0, 1, 4, 10865, 13940, 15935, 14760},
                     {0, 1, 4, 13400, 18860, 16035, 19680},
                     {0, 1, 4, 13400, 20500, 16035, 21320},
                     {0, 1, 4, 10865, 16400, 15935, 17220},
                 });
    // The field table is shared by the pages. This page takes the stretch between end entries 0
    // and 1, and page 3 goes on from entry 1, so a field added to this stretch must also move the
    // end entries from 1 onward.
    FeldZellen(dc, kMantelFeldTabelle, kMantelFeldSeitenenden[0], kMantelFeldSeitenenden[1]);
}

// Rules the rows on top of the painted ground. Not every multiple of 820 gets a line: 2460 and
// 8200, for example, are left out because an entry there takes two rows, as Anlage SO does from
// 1640 to 3280.
void Raster(platform::Canvas& dc) {
    for (int y : {1640, 3280, 4100, 4920, 5740, 6560, 9840, 11480}) {
        Draw_Linie(dc, 1, 1, 725, y, 18500, y);
    }
    // These four heights are the upper edges of the section heads that Beschriftung draws with
    // Balken, so a head and its line have to be moved together.
    for (int y : {7380, 9020, 10660, 12300}) {
        Draw_Linie(dc, 1, 2, 725, y, 18500, y);
    }
    // Between 13940 and 19680 the lines end at 15935, where the column of Amtsspalte begins and
    // continues with lines of its own. From 21320 down that column is over and the lines run to
    // the page edge at 18500. The two upright lines at 13400 part the amounts of the spouses in
    // the rows at 13940 and 16400.
    Striche(dc, {
                    {1, 1, 725, 13940, 15935, 13940},
                    {1, 1, 725, 14760, 15935, 14760},
                    {1, 1, 725, 16400, 15935, 16400},
                    {1, 1, 1125, 18860, 15935, 18860},
                    {1, 1, 1992, 22960, 18500, 22960},
                    {1, 2, 725, 15580, 15935, 15580},
                    {1, 2, 725, 17220, 15935, 17220},
                    {1, 2, 725, 19680, 15935, 19680},
                    {1, 2, 725, 21320, 18500, 21320},
                    {1, 2, 725, 23780, 18500, 23780},
                    {1, 2, 725, 25420, 18500, 25420},
                    {1, 1, 13400, 13940, 13400, 14760},
                    {1, 1, 13400, 16400, 13400, 17220},
                });
}

// Places the wording by fixed coordinates, independent of the row lines, so a text must be shifted
// by hand when its row moves. The wording also quotes printed row numbers: "Zeile 51" is the row
// at 18040, since numbering starts at 29 and 29 + 18040 / 820 = 51. Adding or removing a row above
// it makes that reference wrong.
void Beschriftung(platform::Canvas& dc) {
    // The right edge of a bar is a given number and is not worked out from the text, so a longer
    // heading needs a larger third coordinate.
    Balken(dc, 725, 0, 6225, 400, "Einkünfte im Kalenderjahr 2000");
    Balken(dc, 725, 7380, 16425, 7760,
           "Ausländische Einkünfte und Steuern / Meldungen über Betriebe oder Beteiligungen im Ausland");
    Balken(dc, 725, 9020, 4425, 9420, "Angaben zu Kindern");
    Balken(dc, 725, 10660, 6225, 11040, "Förderung des Wohneigentums");
    Balken(dc, 725, 12300, 6025, 12700, "Sonstige Angaben und Anträge");
    // A Weiter row has no position of its own (0, 0) and carries on where the row before it ended,
    // which is how a sentence changes between 'N' and 'F' or in size. Such rows must stay directly
    // behind their predecessor, and the gap between words has to be in one of the strings. Lines
    // are broken by hand: " ver-" closes the line at 840 and "güteter" opens the one at 1120.
    Texte(
        dc,
        {
            {Art::Text, 925, 460, 'N', 8, "aus folgenden Einkunftsarten:"},
            {Art::Text, 925, 1260, 'F', 8, "Kapitalvermögen"},
            {Art::Text, 925, 2900, 'F', 8, "Sonstige Einkünfte"},
            {Art::Text, 925, 3720, 'F', 8, "Nichtselbständige Arbeit"},
            {Art::Text, 925, 4550, 'F', 7.5, "Gewerbebetrieb / Selbständige Arbeit"},
            {Art::Text, 925, 5360, 'F', 8, "Land- und Forstwirtschaft"},
            {Art::Text, 925, 6180, 'F', 8, "Vermietung und Verpachtung"},
            {Art::Text, 6395, 1260, 'N', 8, "lt."},
            {Art::Text, 6395, 2900, 'N', 8, "lt."},
            {Art::Text, 6395, 3265, 'N', 8, "lt."},
            {Art::Text, 6395, 4550, 'N', 8, "lt."},
            {Art::Text, 6395, 5360, 'N', 8, "lt."},
            {Art::Text, 6395, 6180, 'N', 8, "lt."},
            {Art::Text, 6695, 1260, 'F', 8, "Anlage KAP"},
            {Art::Text, 11465, 100, 'N', 7.5, "Die Einnahmen aus Kapitalvermögen betragen nicht mehr"},
            {Art::Text, 11465, 380, 'N', 7.5, "als"},
            {Art::Weiter, 0, 0, 'F', 7.5, " 3 100 DM,"},
            {Art::Weiter, 0, 0, 'N', 7.5, " bei Zusammenveranlagung"},
            {Art::Weiter, 0, 0, 'F', 7.5, " 6 200 DM."},
            {Art::Text, 11465, 840, 'N', 7.5, "Zur"},
            {Art::Weiter, 0, 0, 'F', 7.5, " Anrechnung von Steuerabzugsbeträgen"},
            {Art::Weiter, 0, 0, 'N', 7.5, " und bei"},
            {Art::Weiter, 0, 0, 'F', 7.5, " ver-"},
            {Art::Text, 11465, 1120, 'F', 7.5, "güteter Körperschaftsteuer"},
            {Art::Weiter, 0, 0, 'N', 7.5, " bitte Anlage KAP abgeben."},
            {Art::Text, 6695, 2900, 'F', 8, "Anlage SO"},
            {Art::Text, 11465, 1700, 'N', 7.5, "Der Gesamtgewinn aus privaten Veräußerungsgeschäften,"},
            {Art::Text, 11465, 1980, 'N', 7.5, "insbesondere aus Grundstücks- und Wertpapierveräuße-"},
            {Art::Text, 11465, 2260, 'N', 7.5, "rungen, ist positiv und beträgt weniger als 1000 DM,"},
            {Art::Text, 11465, 2540, 'N', 7.5, "im Fall der Zusammenveranlagung bei jedem Ehegatten"},
            {Art::Text, 11465, 2820, 'N', 7.5, "weniger als 1000 DM."},
            {Art::Text, 6695, 3265, 'F', 8, "Anlage N"},
            {Art::Text, 6695, 3560, 'N', 6, "für steuerpflichtige Person"},
            {Art::Text, 6695, 3770, 'N', 6, "(bei Ehegatten: Ehemann)"},
            {Art::Text, 11465, 3720, 'N', 8, "lt."},
            {Art::Weiter, 0, 0, 'F', 8, " Anlage N"},
            {Art::Weiter, 0, 0, 'N', 8, " für Ehefrau"},
            {Art::Text, 6695, 4550, 'F', 8, "Anlage GSE"},
            {Art::Text, 6695, 5360, 'F', 8, "Anlage L"},
            {Art::Text, 6695, 6180, 'F', 8, "Anlage(n) V"},
            {Art::Text, 9697, 5760, 'N', 8, "Anzahl"},
            {Art::Text, 9697, 8220, 'N', 8, "Anzahl"},
            {Art::Text, 9697, 9040, 'N', 8, "Anzahl"},
            {Art::Text, 9697, 10680, 'N', 8, "Anzahl"},
            {Art::Text, 6395, 8640, 'N', 8, "lt."},
            {Art::Text, 6395, 9460, 'N', 8, "lt."},
            {Art::Text, 6395, 11100, 'N', 8, "lt."},
            {Art::Text, 6695, 8640, 'F', 8, "Anlage(n) AUS"},
            {Art::Text, 6695, 9460, 'F', 8, "Anlage(n) Kinder"},
            {Art::Text, 6695, 11100, 'F', 8, "Anlage(n) FW"},
            {Art::Text, 1333, 13560, 'N', 8,
             "Für alle 2000 bezogenen außerordentlichen Einkünfte wird die ermäßigte Besteuerung beantragt."},
            {Art::Text, 925, 13965, 'N', 7.8,
             "Steuerfrei belassener Arbeitslohn aufgrund Freistellungsbescheinigung(en)"},
            {Art::Text, 925, 14215, 'N', 8, "für geringfügiger Beschäftigung(en) – sog."},
            {Art::Weiter, 0, 0, 'F', 7.8, " 630-DM-Arbeitsverhältnisse –"},
            {Art::Text, 925, 14510, 'N', 5.8,
             "(Lohnsteuerbescheinigung(en) des Arbeitgebers bitte beifügen.)"},
            // The spouse of each amount column beside its code, above the line of the entry.
            {Art::Text, 11450, 14030, 'N', 6, "Stpfl./Ehemann"},
            {Art::Text, 13985, 14030, 'N', 6, "Ehefrau"},
            {Art::Text, 12950, 13965, 'N', 8, "DM"},
            {Art::Text, 15300, 13965, 'N', 8, "DM"},
            {Art::Text, 1333, 14790, 'F', 7, "Nur bei getrennter Veranlagung von Ehegatten ausfüllen:"},
            {Art::Text, 1333, 15030, 'N', 6.7,
             "Laut beigefügtem gemeinsamen Antrag beträgt der bei mir zu berücksichtigende Anteil an den"},
            {Art::Text, 1333, 15270, 'N', 6.7,
             "Aufwendungen für ein hauswirtschaftliches Beschäftigungsverhältnis und den außergewöhnlichen "
             "Belastungen"},
            {Art::Text, 15640, 15200, 'N', 8, "%"},
            {Art::Text, 12950, 16420, 'N', 8, "DM"},
            {Art::Text, 925, 15595, 'F', 7, "Einkommensersatzleistungen,"},
            {Art::Weiter, 0, 0, 'N', 7, " die dem Progressionsvorbehalt unterliegen,"},
            {Art::Text, 925, 15840, 'N', 7, "z.B. Krankengeld, Mutterschaftsgeld "},
            {Art::Weiter, 0, 0, 'N', 5.7, "(soweit nicht in Zeile 21 oder 22 der Anlage N eingetragen)"},
            {Art::Text, 925, 16085, 'N', 7, "lt. beigefügter Bescheinigung"},
            {Art::Text, 11450, 16485, 'N', 6, "Stpfl./Ehemann"},
            {Art::Text, 15300, 16420, 'N', 8, "DM"},
            {Art::Text, 13985, 16485, 'N', 6, "Ehefrau"},
            {Art::Text, 925, 17250, 'F', 8, "Nur bei zeitweiser unbeschränkter Steuerpflicht"},
            {Art::Weiter, 0, 0, 'N', 8, " im Kalenderjahr 2000:"},
            {Art::Zentriert, 8330, 17800, 'N', 6, "vom – bis"},
            {Art::Text, 925, 18300, 'N', 8, "Im Inland ansässig"},
            {Art::Text, 925, 18890, 'N', 8,
             "Ausländische Einkünfte, die außerhalb des in Zeile 51 genannten Zeitraums"},
            {Art::Text, 925, 19200, 'N', 7.5,
             "bezogen wurden und nicht der deutschen Einkommensteuer unterlegen haben"},
            {Art::Weiter, 0, 0, 'N', 5.7, "  (Nachweise bitte beifügen.)"},
            {Art::Text, 15300, 18885, 'N', 8, "DM"},
            {Art::Text, 925, 19710, 'F', 8,
             "Nur bei im Ausland ansässigen Personen, die auf Antrag als unbeschränkt"},
            {Art::Text, 925, 20000, 'F', 8, "steuerpflichtig"},
            {Art::Weiter, 0, 0, 'N', 8, " behandelt werden:"},
            {Art::Text, 925, 20850, 'N', 8,
             "Positive Summe der nicht der deutschen Einkommensteuer unterliegenden Einkünfte"},
            {Art::Text, 15300, 20525, 'N', 8, "DM"},
            {Art::Text, 925, 21310, 'F', 8, "Nur bei im Ausland ansässigen steuerpflichtigen Personen:"},
            {Art::Text, 1333, 21700, 'N', 8,
             "Ich beantrage, für die Anwendung personen- und familienbezogener Steuervergünstigungen als "
             "unbeschränkt steuerpflichtig behandelt"},
            {Art::Text, 1333, 22170, 'N', 8, "zu werden."},
            {Art::Text, 2600, 22580, 'N', 8, kBescheinigungEU},
            {Art::Weiter, 0, 0, 'N', 8, " ist beigefügt."},
            {Art::Text, 2600, 23400, 'N', 8, "Die „Bescheinigung außerhalb EU / EWR\""},
            {Art::Weiter, 0, 0, 'N', 8, " ist beigefügt."},
            {Art::Text, 925, 23810, 'F', 8, "Nur bei im EU- / EWR-Ausland lebenden Ehegatten / Kindern:"},
            {Art::Text, 1333, 24640, 'N', 8,
             "Ich beantrage als Staatsangehöriger eines EU- / EWR-Mitgliedstaates die Anwendung "
             "familienbezogener Steuervergünstigungen."},
            {Art::Text, 1333, 25050, 'N', 8, kBescheinigungEU},
            {Art::Weiter, 0, 0, 'N', 8, " ist beigefügt."},
            {Art::Text, 925, 25450, 'F', 8,
             "Nur bei im Ausland ansässigen Angehörigen des deutschen öffentlichen Dienstes, die im "
             "dienstlichen Auftrag außerhalb der EU"},
            {Art::Text, 925, 25740, 'F', 8, "oder des EWR tätig sind:"},
            {Art::Text, 1333, 26290, 'N', 8,
             "Ich beantrage die Anwendung familienbezogener Steuervergünstigungen."},
            {Art::Text, 1333, 26680, 'N', 8, kBescheinigungEU},
            {Art::Weiter, 0, 0, 'N', 8, " ist beigefügt."},
        });
}

// Paints the strip from 0 to 725 that Raster leaves free by starting its lines at 725. The caption
// is centred on 362, half of that width.
void Zeilenspalte(platform::Canvas& dc) {
    Flaechen(dc, {{2, 1, 1, 0, 0, 725, 27060}});
    Draw_TextZentriert(dc, 362, 100, 'N', 6, "Zeile");
    // Numbers 29 to 61 make 33 rows, which at 820 each fill the strip exactly down to 27060. Page
    // 3 continues with 62, so a change of the last number here carries over to that page.
    Zeilennummern(dc, 29, 61, 0, 420, 241, 241);
    Striche(dc, {{1, 2, 0, 0, 0, 27060}, {1, 2, 0, 27060, 18500, 27060}});
}

// Draws the right-hand column, which exists only between 12300 and 21320 on this page. It has to
// come after Hintergrund and Raster because it paints over what reaches beyond 15935.
void Amtsspalte(platform::Canvas& dc) {
    Flaechen(dc, {
                     {3, 3, 0, 15935, 12350, 18500, 13120},
                     {3, 4, 4, 15935, 12300, 17900, 13120},
                     {3, 4, 4, 15935, 13120, 18500, 21320},
                 });
    Striche(dc, {{4, 4, 16900, 12300, 16900, 13120}});
    // Rules nine lines, from 13940 to 20500. The lower edge at 21320 is left out because Raster
    // already has a line there across the full width.
    for (int y = 13940; y < 21320; y += 820) {
        Draw_Linie(dc, 4, 1, 15935, y, 18500, y);
    }
    // Here 21320 is included, unlike in the loop above: the marks belong to the lower edge of a
    // row, and the last row needs its pair too.
    for (int y = 13940; y <= 21320; y += 820) {
        for (int x : {16635, 17135}) {
            Strichel(dc, x, y, 200, 1, 4);
        }
    }
    // Each code appears twice, first in the right-hand column and then in the entry cell it
    // belongs to. The spouses stand side by side in the entry cells but below each other in the
    // column: 73 and 74 share height 13960 at 11015 and 13550, while at 16085 they stand at 13960
    // and 14780. A changed code must be changed in both places.
    Codes(dc, {{16085, 13960, 73},
               {16085, 14780, 74},
               {16085, 16420, 20},
               {16085, 17240, 21},
               {16085, 18880, 22},
               {16085, 20520, 24},
               {11015, 13960, 73},
               {11015, 16420, 20},
               {13550, 13960, 74},
               {13550, 16420, 21},
               {13550, 18880, 22},
               {13550, 20520, 24}});
    Texte(dc, {
                  {Art::Gruen, 16085, 12400, 'F', 13, "99"},
                  {Art::Gruen, 17085, 12400, 'F', 13, "18"},
                  {Art::Gruen, 16085, 13300, 'F', 9, "75"},
                  {Art::Gruen, 16700, 13330, 'N', 7, "Ja = 1"},
              });
}

} // namespace

// Draws the page in layers, each relying on the ones before it. The result is the same for
// whatever char is passed, since both spouses have their own cells on this one sheet.
void ZeichneMantelSeite2(platform::Canvas& dc, char /*person*/) {
    Hintergrund(dc);
    // 9250 is the middle of the 18500 wide page, and -500 lies in the strip of paper above the
    // first row.
    Draw_TextZentriert(dc, 9250, -500, 'N', 8, "– 2 –");
    Raster(dc);
    // The box table is divided like the field table: entries 0 and 1 bound this page's share. The
    // boxes follow the ground, which would otherwise cover them.
    Kaestchen(dc, kMantelBoxTabelle, kMantelBoxSeitenenden[0], kMantelBoxSeitenenden[1]);
    Draw_TTMM(dc, 102, 2.5f, 22.0f, 1);
    Beschriftung(dc);
    Zeilenspalte(dc);
    Amtsspalte(dc);
}

} // namespace quastor
