// Page 1 of the Anlage N: wages and withheld taxes from the tax cards, further kinds of wage, the
// capital-formation certificates and the statements on pension provision.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_n.h"

namespace quastor {

namespace {

using namespace zeichnung;

// The top of printed line n (1 to 30).
constexpr int Zeile(int n) {
    return 1640 + 820 * n;
}

// The letter in person decides just the caption over the name line; the rest of the header is the
// same for both spouses.
void Kopf(platform::Canvas& dc, char person) {
    // The first rectangle spans the whole form, from 725 to 19200 across and from -273 to 27060
    // down, so it has to be laid down before anything else on the page. The two smaller ones lie
    // inside it and therefore follow it. The header starts at a negative y because 0 is the top of
    // the name line, not of the form.
    Flaechen(dc, {
                     {2, 2, 0, 725, -273, 19200, 27060},
                     {0, 0, 0, 725, -273, 1450, 2460},
                     {0, 1, 2, 1450, 0, 9055, 1640},
                 });
    Striche(dc, {{1, 1, 1450, 820, 9055, 820}});
    Texte(dc,
          {
              {Art::Text, 1650, 0, 'N', 8,
               person == 'M' ? "Name und Vorname (Steuerpflichtige Person)" : "Name und Vorname (Ehefrau)"},
              {Art::Text, 1650, 820, 'N', 8, "Steuernummer"},
              {Art::Text, 9450, 0, 'F', 16, "Anlage N"},
              {Art::Text, 9450, 770, 'F', 8, "Jeder Ehegatte"},
              {Art::Text, 9450, 1120, 'F', 8, "mit Einkünften aus nichtselbständiger Arbeit"},
              {Art::Text, 9450, 1470, 'F', 8, "hat eine eigene Anlage N abzugeben."},
          });
    // The notice box with its shadow.
    Flaechen(dc, {{0, 1, 2, 12700, 0, 16400, 820}});
    // The shadow runs 20 outside the box on two sides, at y 840 and x 16420, and starts 100 in
    // from the corner so that it looks offset.
    Striche(dc, {{1, 4, 12800, 840, 16400, 840}, {1, 4, 16420, 100, 16420, 820}});
    Texte(dc, {
                  {Art::Zentriert, 14500, 0, 'F', 8, "Bitte Lohnsteuerkarte(n)"},
                  {Art::Zentriert, 14500, 400, 'F', 8, "im Original beifügen!"},
              });
    Flaechen(dc, {{0, 0, 0, 16660, -273, 19200, 820}});
    Texte(dc, {
                  {Art::Text, 16700, -400, 'F', 30, "2000"},
                  {Art::Text, 1650, 1840, 'F', 12, "Einkünfte aus nichtselbständiger Arbeit"},
              });
}

void Abschnittsbalken(platform::Canvas& dc) {
    Flaechen(dc, {
                     {1, 1, 0, 1450, 2460, 6050, 2870},
                     {1, 1, 0, 1450, 21320, 12750, 21730},
                     {1, 1, 0, 1450, 22140, 10650, 22550},
                 });
    Texte(dc, {
                  {Art::Weiss, 1650, 2460, 'F', 9.5, "Angaben zum Arbeitslohn"},
                  {Art::Weiss, 1650, 21320, 'F', 9.5,
                   "Angaben zum Antrag auf Festsetzung der Arbeitnehmer-Sparzulage"},
                  {Art::Weiss, 1650, 22140, 'F', 9.5, "Ergänzende Angaben zu den Vorsorgeaufwendungen"},
              });
}

void BetraegeBisZeile16(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 9055, 3280, 12157, 4100},
                     {0, 0, 0, 12857, 3280, 15960, 4100},
                     {0, 0, 0, 9055, 4100, 16660, 7380},
                     {0, 0, 0, 12857, 7380, 15960, 11480},
                     {0, 0, 0, 9055, 11480, 16660, 13120},
                     {0, 0, 0, 12857, 13120, 15960, 13940},
                     {0, 0, 0, 9055, 13940, 15960, 15580},
                     {0, 0, 0, 12157, 2760, 12857, 3280},
                 });
    // The outline of the amount areas.
    Striche(dc, {
                    {1, 4, 9055, 3280, 16660, 3280},
                    {1, 4, 9055, 3280, 9055, 7380},
                    {1, 4, 9055, 7380, 12857, 7380},
                    {1, 4, 12857, 7380, 12857, 11480},
                    {1, 4, 12857, 11480, 9055, 11480},
                    {1, 4, 9055, 11480, 9055, 13120},
                    {1, 4, 9055, 13120, 12857, 13120},
                    {1, 4, 12857, 13120, 12857, 15580},
                    {1, 4, 12857, 15580, 16660, 15580},
                });
    Striche(dc, {
                    {1, 1, 1450, Zeile(3), 16660, Zeile(3)},
                    {1, 1, 1450, Zeile(4), 16660, Zeile(4)},
                    {1, 1, 1450, Zeile(5), 16660, Zeile(5)},
                    {1, 1, 1450, Zeile(6), 16660, Zeile(6)},
                    {1, 1, 1450, Zeile(7), 16660, Zeile(7)},
                    {1, 1, 1450, Zeile(8), 16660, Zeile(8)},
                    {1, 1, 1450, Zeile(9), 16660, Zeile(9)},
                    {1, 1, 1450, Zeile(15), 16660, Zeile(15)},
                    {1, 2, 1450, Zeile(14), 16660, Zeile(14)},
                    {1, 1, 1850, Zeile(10), 16660, Zeile(10)},
                    {1, 1, 1850, Zeile(11), 16660, Zeile(11)},
                    {1, 1, 1850, Zeile(12), 16660, Zeile(12)},
                    {1, 1, 9055, 2760, 16660, 2760},
                    {1, 1, 9055, Zeile(12), 16660, Zeile(12)},
                    {1, 1, 9055, Zeile(13), 16660, Zeile(13)},
                    {1, 1, 9055, Zeile(16), 16660, Zeile(16)},
                    {1, 1, 9055, Zeile(1), 9055, Zeile(2)},
                    {1, 1, 12857, Zeile(1), 12857, Zeile(7)},
                    {1, 1, 12857, Zeile(12), 12857, Zeile(14)},
                });
    Texte(dc, {
                  {Art::Zentriert, 10556, 3280, 'N', 7, "DM"},
                  {Art::Zentriert, 12457, 3280, 'N', 7, "Pf"},
                  {Art::Zentriert, 14358, 3280, 'N', 7, "DM"},
                  {Art::Zentriert, 16259, 3280, 'N', 7, "Pf"},
              });
    // DM/Pf boundaries of the amount rows; a dash in every Pf cell that takes no entry.
    for (int n : {2, 3, 4, 5, 6, 12, 13}) {
        // The mark is placed on the lower edge of line n: for n = 6 that is Zeile(7) = 7380, where
        // the first block of the left column ends. The seven lines listed are the ones that have a
        // code number in ersteKarte, so a new amount in the left column needs an entry in both
        // places.
        Strichel(dc, 12157, Zeile(n + 1), 500);
    }
    // The right column has an amount in all lines from 2 to 16, so a plain range is enough here.
    for (int n = 2; n <= 16; ++n) {
        Strichel(dc, 15960, Zeile(n + 1), 500);
    }
    Strichel(dc, 12157, Zeile(2), 400);
    Striche(dc, {{1, 2, 12257, Zeile(2) + 570, 12757, Zeile(2) + 570}});
    for (int n : {2, 7, 8, 9, 10, 11, 14, 15, 16}) {
        Striche(dc, {{1, 2, 16060, Zeile(n) + 570, 16560, Zeile(n) + 570}});
    }
}

void TexteBisZeile16(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Zentriert, 10606, 2490, 'N', 6, "Erste Lohnsteuerkarte"},
                  {Art::Zentriert, 14758, 2490, 'N', 6, "Weitere Lohnsteuerkarte(n)"},
                  {Art::Zentriert, 10606, 2880, 'N', 8, "Steuerklasse"},
                  {Art::Text, 1650, Zeile(2) + 270, 'F', 8, "Bruttoarbeitslohn"},
                  {Art::Text, 1650, Zeile(3) + 270, 'F', 8, "Lohnsteuer"},
                  {Art::Text, 1650, Zeile(4) + 270, 'F', 8, "Solidaritätszuschlag"},
                  {Art::Text, 1650, Zeile(5) + 270, 'F', 8, "Kirchensteuer des Arbeitnehmers"},
                  {Art::Text, 1650, Zeile(6) + 80, 'F', 7, "Nur bei konfessionsverschiedener Ehe:"},
                  {Art::Text, 1650, Zeile(6) + 400, 'F', 8, "Kirchensteuer für den Ehegatten"},
                  {Art::Text, 1650, Zeile(7) + 35, 'F', 6.5, "Nachträgliche Steuerbefreiung"},
                  {Art::Text, 5050, Zeile(7) + 35, 'N', 6.5,
                   "für Arbeitslohn (in Zeile 2 enthalten) aufgrund geringfügiger"},
                  {Art::Text, 1650, Zeile(7) + 287, 'N', 6.5, "Beschäftigung(en) – sog."},
                  {Art::Text, 4260, Zeile(7) + 287, 'F', 6.5, "630-DM-Arbeitsverhältnisse"},
                  {Art::Weiter, 0, 0, 'N', 6.5, " – für den der Arbeitgeber den pauschalen"},
                  {Art::Text, 1650, Zeile(7) + 539, 'N', 6.5,
                   "Rentenversicherungsbeitrag (12%) entrichtet hat. (Bitte Bescheinigung des Arbeitgebers "
                   "beifügen.)"},
                  {Art::Text, 1650, Zeile(8) + 270, 'F', 8, "Versorgungsbezüge"},
                  {Art::Weiter, 0, 0, 'N', 8, " (in Zeile 2 enthalten)"},
                  {Art::Text, 1650, Zeile(9) + 30, 'F', 6,
                   "Außerordentliche Einkünfte, die ermäßigt besteuert werden sollen (vgl. Zeile 45 des "
                   "Hauptvordrucks):"},
                  {Art::Text, 2050, Zeile(9) + 400, 'F', 8, "Versorgungsbezüge für mehrere Jahre"},
                  {Art::Text, 2050, Zeile(10) + 270, 'F', 8, "Arbeitslohn für mehrere Jahre"},
                  {Art::Text, 2050, Zeile(11) + 270, 'F', 8, "Entschädigungen"},
                  {Art::Weiter, 0, 0, 'N', 6, " (Bitte Vertragsunterlagen beifügen.)"},
                  {Art::Text, 1650, Zeile(12) + 270, 'F', 8, "Steuerabzugsbeträge"},
                  {Art::Weiter, 0, 0, 'N', 8, " zu Zeilen 9 bis 11"},
                  {Art::Zentriert, 11000, Zeile(12) + 20, 'N', 6, "Lohnsteuer"},
                  {Art::Zentriert, 14758, Zeile(12) + 20, 'N', 6, "Solidaritätszuschlag"},
                  {Art::Zentriert, 11000, Zeile(13) + 20, 'N', 6, "Kirchensteuer Arbeitnehmer"},
                  {Art::Zentriert, 14758, Zeile(13) + 20, 'N', 6, "Kirchensteuer Ehegatte"},
                  {Art::Text, 1650, Zeile(14) + 270, 'N', 8,
                   "Steuerpflichtiger Arbeitslohn, von dem kein Steuerabzug vorgenommen worden ist"},
                  {Art::Text, 1650, Zeile(15) + 270, 'F', 8, "Steuerfreier Arbeitslohn "},
                  {Art::Weiter, 0, 0, 'N', 6, " nach Doppelbesteuerungsabkommen"},
                  {Art::Text, 5000, Zeile(15) + 560, 'N', 6, " zwischenstaatlichen Übereinkommen"},
                  {Art::Text, 5000, Zeile(16) + 300, 'N', 6, "nach Auslandstätigkeitserlass"},
                  {Art::Zentriert, 10956, Zeile(15) + 20, 'N', 6, "Staat / Organisation"},
                  {Art::Zentriert, 10956, Zeile(16) + 20, 'N', 6, "Staat"},
              });
}

void Zeilen17Bis23(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 3985, 16400, 9055, 17220},
                     {0, 0, 0, 12857, 16400, 15960, 17220},
                     {0, 0, 0, 12857, 17220, 16660, 18040},
                     {0, 0, 0, 3985, 18040, 16660, 18860},
                     {0, 0, 0, 12857, 18860, 15960, 20500},
                     {0, 0, 0, 1450, 20500, 16660, 21320},
                 });
    Striche(dc, {
                    {1, 4, 12857, 16400, 15960, 16400},
                    {1, 4, 15960, 16400, 15960, 17220},
                    {1, 4, 15960, 17220, 16660, 17220},
                    {1, 4, 16660, 17220, 16660, 18040},
                    {1, 4, 16660, 18040, 12857, 18040},
                    {1, 4, 12857, 18040, 12857, 16400},
                    {1, 4, 12857, 18860, 15960, 18860},
                    {1, 4, 15960, 18860, 15960, 20500},
                    {1, 4, 15960, 20500, 12857, 20500},
                    {1, 4, 12857, 20500, 12857, 18860},
                });
    for (int y = 16400; y <= 20500; y += 820) {
        Draw_Linie(dc, 1, 1, 1450, y, 16660, y);
    }
    // This rule begins at 2974 instead of 1450, which leaves the margin above "Zu Zeile 15:" open
    // towards the line it refers to.
    Striche(dc, {{1, 1, 2974, 15580, 16660, 15580}});
    for (int n : {18, 19, 21, 22}) {
        Strichel(dc, 15960, Zeile(n + 1), 500);
    }
    for (int n : {18, 21, 22}) {
        Striche(dc, {{1, 2, 16060, Zeile(n) + 570, 16560, Zeile(n) + 570}});
    }
    Draw_Dreieck(dc, 12557, 16870, 1, 200, 1);
    Texte(dc, {
                  {Art::Text, 1650, 15640, 'F', 6, "Zu Zeile 15:"},
                  // The notice ends before the heavy frame of the amounts above it.
                  {Art::Text, 2900, 15554, 'N', 8,
                   "Unter bestimmten Voraussetzungen erfolgt eine Mitteilung über die Höhe des in"},
                  {Art::Text, 2900, 15808, 'N', 8,
                   "Deutschland steuerfreien Arbeitslohns an den anderen Staat. Einwendungen gegen"},
                  {Art::Text, 2900, 16062, 'N', 8, "eine solche Weitergabe bitte als Anlage beifügen."},
                  {Art::Text, 1650, Zeile(18) + 270, 'N', 8, "Grenzgänger nach"},
                  {Art::Text, 4085, Zeile(18) + 20, 'N', 6, "Beschäftigungsland"},
                  {Art::Text, 9255, Zeile(18) + 120, 'N', 8, "Arbeitslohn"},
                  {Art::Text, 9255, Zeile(18) + 450, 'N', 5.5, "in ausländischer Währung"},
                  {Art::Text, 1650, Zeile(19) + 270, 'N', 8, "Schweizerische Abzugsteuer"},
                  {Art::Text, 12300, Zeile(19) + 320, 'N', 5.5, "SFr"},
                  {Art::Text, 1650, Zeile(20) + 60, 'N', 6.5, "Steuerfrei erhaltene"},
                  {Art::Text, 1650, Zeile(20) + 420, 'N', 6.5, "Aufwandsentschädig."},
                  {Art::Text, 4085, Zeile(20) + 20, 'N', 6, "aus der Tätigkeit als"},
                  {Art::Text, 12957, Zeile(20) + 20, 'N', 5.5, "Betrag"},
                  {Art::Text, 1650, Zeile(21) + 25, 'F', 6.3,
                   "Kurzarbeitergeld, Winterausfallgeld, Zuschuß zum Mutterschaftsgeld, "
                   "Verdienstausfallentschädigung"},
                  {Art::Text, 1650, Zeile(21) + 285, 'F', 6.3,
                   "nach dem Bundes-Seuchengesetz, Aufstockungsbeträge nach dem Altersteilzeitgesetz,"},
                  {Art::Text, 1650, Zeile(21) + 545, 'F', 6.3,
                   "Altersteilzeitzuschläge nach Besoldungsgesetzen "},
                  {Art::Weiter, 0, 0, 'N', 6, "(lt. Lohnsteuerkarte)"},
                  {Art::Text, 1650, Zeile(22) + 150, 'F', 6.5, "Andere Lohnersatzleistungen"},
                  {Art::Weiter, 0, 0, 'N', 6.5,
                   " (z. B. Arbeitslosengeld, Arbeitslosenhilfe, Altersübergangsgeld, Über-"},
                  {Art::Text, 1650, Zeile(22) + 420, 'N', 6.5,
                   "brückungsgeld lt. Bescheinigung d. Arbeitsamts u. Krankengeld, Mutterschaftsgeld lt. "
                   "Leistungsnachweis)"},
                  {Art::Text, 1650, Zeile(23) + 20, 'F', 8,
                   "Angaben über Zeiten und Gründe der Nichtbeschäftigung "},
                  {Art::Weiter, 0, 0, 'N', 6, "(Bitte Nachweise beifügen.)"},
              });
}

void Zeilen24Bis30(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 14125, 21320, 15392, 22140},
                     {0, 0, 0, 1450, 23780, 16660, 24600},
                 });
    Striche(dc, {
                    {1, 1, 1450, 20500, 16660, 20500},
                    {1, 2, 1450, 21320, 16660, 21320},
                    {1, 2, 1450, 22140, 16660, 22140},
                    {1, 1, 1450, 23780, 16660, 23780},
                    {1, 1, 1450, 24600, 16660, 24600},
                    {1, 1, 1450, 25420, 16660, 25420},
                    {1, 1, 1450, 26240, 16660, 26240},
                    {1, 1, 14125, 21320, 14125, 22140},
                });
    // The table holds the boxes of both pages. The first entry of kNBoxSeitenenden is the record
    // after the last one of page 1, so it is the limit of the range and not a box to draw.
    Kaestchen(dc, kNBoxTabelle, 1, kNBoxSeitenenden[0]);
    Texte(dc, {
                  {Art::Text, 1650, Zeile(24) + 450, 'N', 6.5,
                   "Beigefügte Bescheinigung(en) vermögenswirksamer Leistungen (Anlage VL) des "
                   "Anlageinstituts/Unternehmens"},
                  {Art::Text, 12950, Zeile(24) + 120, 'N', 7, "Anzahl"},
                  {Art::Text, 1650, Zeile(25) + 470, 'N', 8, "Es bestand 2000"},
                  {Art::Weiter, 0, 0, 'F', 8, " keine gesetzliche Rentenversicherungspflicht"},
                  {Art::Weiter, 0, 0, 'N', 8, " aus dem aktiven Dienstverhältnis / aus der Tätigkeit"},
                  {Art::Text, 2058, Zeile(26) + 400, 'N', 8, "als Beamter."},
                  {Art::Text, 4593, Zeile(26) + 240, 'N', 6.5, "als Vorstandsmitglied/"},
                  {Art::Text, 4593, Zeile(26) + 500, 'N', 6.5, "GmbH-Gesellschafter-Geschäftsführer."},
                  {Art::Text, 1650, Zeile(28) - 22, 'N', 7.5,
                   "Aufgrund des vorgenannten Dienstverhältnisses / der Tätigkeit bestand "},
                  {Art::Weiter, 0, 0, 'F', 7.5, "eine "},
                  {Art::Text, 1650, Zeile(28) + 240, 'N', 7.5, "Anwartschaft auf Altersversorgung"},
                  {Art::Text, 1650, Zeile(28) + 502, 'N', 7.5,
                   "(ganz oder teilweise ohne eigene Beitragsleistungen)."},
                  {Art::Text, 1650, Zeile(29) + 5, 'N', 7.5,
                   "Im Rahmen des vorgenannten Dienstverhältnisses / der Tätigkeit wurden steuerfreie "
                   "Arbeitgeberzuschüsse"},
                  {Art::Text, 1650, Zeile(29) + 380, 'N', 7.5,
                   "zur Kranken-, Pflege-, Renten- oder Arbeitslosenversicherung gezahlt."},
                  {Art::Text, 12500, Zeile(28) + 400, 'N', 8, "Ja"},
                  {Art::Text, 14735, Zeile(28) + 400, 'N', 8, "Nein"},
                  {Art::Text, 12500, Zeile(29) + 400, 'N', 8, "Ja"},
                  {Art::Text, 14735, Zeile(29) + 400, 'N', 8, "Nein"},
                  {Art::Text, 11200, Zeile(26) + 240, 'N', 6.5, "im Rahmen von Ehegattenarbeitsverträgen,"},
                  {Art::Text, 11200, Zeile(26) + 500, 'N', 6.5, "die vor dem 1.1.1967 abgeschlossen wurden."},
                  {Art::Text, 1650, Zeile(27) + 20, 'N', 8, "als "},
                  {Art::Weiter, 0, 0, 'N', 6, " (z. B. Praktikant, Student)"},
                  {Art::Text, 1650, Zeile(30), 'N', 8, "Ich habe 2000 bezogen"},
                  {Art::Text, 2058, Zeile(30) + 450, 'N', 7,
                   "beamtenrechtliche od. gleichgestellte Versorgungsbezüge."},
                  {Art::Text, 9663, Zeile(30) + 450, 'N', 7,
                   "Altersrente aus der gesetzlichen Rentenversicherung."},
              });
}

// The column is exactly thirty lines high: 27060 - 2460 = 24600 = 30 * 820. The numbers therefore
// fall on the same grid as Zeile, although they are placed without it. The frame rules come after
// the shading because they run along its edges.
void Zeilenspalte(platform::Canvas& dc) {
    Flaechen(dc, {{2, 1, 1, 725, 2460, 1450, 27060}});
    Draw_TextZentriert(dc, 1087, 2510, 'N', 6, "Zeile");
    Zeilennummern(dc, 1, 30, 3, 410, 966, 966);
    Striche(dc, {
                    {1, 2, 725, 2460, 16660, 2460},
                    {1, 2, 725, 2460, 725, 27060},
                    {1, 2, 725, 27060, 16660, 27060},
                    {1, 2, 16660, 19680, 16660, 21320},
                });
}

// The cells of the tax office beside the entries: the upper box for the wages and taxes, the lower
// one for the pension provision.
void Amtsspalte(platform::Canvas& dc) {
    // The rectangles are nested, so the large one comes first: the whole column, then the upper
    // box, then the key cell, which ends at 18560 and leaves a strip of the column visible beside
    // it. The shading begins at 16660, where the horizontal rules of the entry lines end.
    Flaechen(dc, {
                     {3, 3, 0, 16660, 820, 19200, 27060},
                     {3, 4, 4, 16660, 2460, 19200, 21320},
                     {3, 4, 4, 16660, 1640, 18560, 2460},
                 });
    Striche(dc, {{4, 4, 17610, 1640, 17610, 2460}, {4, 1, 18060, 1960, 18060, 2460}});
    for (int y = 3580; y <= 10510; y += 630) {
        Draw_Linie(dc, 4, y == 6730 || y == 9880 ? 2 : 1, 16660, y, 19200, y);
        Strichel(dc, 17260, y, 200, 1, 4);
    }
    // From 11230 on the spacing is irregular, so the positions are listed. The values from 15580
    // to 20500 are back on the line grid, Zeile(17) to Zeile(23).
    for (int y : {11230, 11950, 12670, 13390, 14560, 15580, 16400, 17220, 18040, 18860, 19680, 20500}) {
        Draw_Linie(dc, 4, 1, 16660, y, 19200, y);
        Strichel(dc, 17260, y, 200, 1, 4);
    }
    Texte(dc, {
                  {Art::ZentriertGruen, 17160, 1790, 'F', 14, "99"},
                  {Art::ZentriertGruen, 17860, 1790, 'F', 14, "4"},
              });
    Codes(dc, {{16810, 3180, 85}});
    // One code for each of the twelve rules above, 50 below it: the first at 3630 under 3580, the
    // sixth, 11, at 6730 + 50 = 6780, where the second group begins. The order follows the groups,
    // so a change needs the array, the limit of 12 in the loop and the rules to be altered
    // together.
    const int obereCodes[] = {10, 40, 50, 42, 44, 11, 41, 51, 43, 45, 28, 32};
    for (int k = 0; k < 12; ++k) {
        Draw_ZahlGruen(dc, 16810, 3630 + 630 * k, 'F', 9, obereCodes[k]);
    }
    // The last two stand level with the same codes beside the entries: 18910 is Zeile(21) + 50 for
    // code 19, and 19730 is Zeile(22) + 50 for code 20.
    Codes(dc, {{16810, 11280, 33},
               {16810, 12100, 13},
               {16810, 14060, 70},
               {16810, 15130, 67},
               {16810, 15630, 86},
               {16810, 16770, 17},
               {16810, 18910, 19},
               {16810, 19730, 20}});
    Texte(dc, {
                  {Art::Gruen, 16800, 970, 'N', 5.5, "Stpfl./Ehemann"},
                  {Art::Gruen, 16800, 1220, 'N', 5.5, "Ehefrau"},
                  {Art::Gruen, 18650, 970, 'N', 5.5, "= 7"},
                  {Art::Gruen, 18650, 1220, 'N', 5.5, "= 8"},
                  {Art::Gruen, 17400, 3000, 'N', 5.5, "(Arbeit-"},
                  {Art::Gruen, 17400, 3200, 'N', 5.5, "geber-FA)"},
                  {Art::ZentriertGruen, 18000, 13450, 'N', 5.5, "Veranlagungs-"},
                  {Art::ZentriertGruen, 18000, 13650, 'N', 5.5, "grund"},
                  {Art::ZentriertGruen, 17930, 14620, 'N', 6, "Vom Arbeitgeber aus-"},
                  {Art::ZentriertGruen, 17930, 14840, 'N', 6, "gezahltes Kindergeld"},
                  {Art::ZentriertGruen, 18100, 15640, 'N', 6, "Länderschlüssel"},
                  {Art::ZentriertGruen, 18100, 16450, 'N', 5.5, "Länder-"},
                  {Art::ZentriertGruen, 18100, 16650, 'N', 5.5, "schlüssel"},
              });
    // The lower box.
    Flaechen(dc, {
                     {3, 4, 1, 16660, 21320, 18560, 22140},
                     {3, 4, 4, 16660, 22140, 18560, 22960},
                     {3, 4, 4, 16660, 22960, 19200, 27060},
                 });
    Striche(dc, {
                    {4, 4, 17610, 22140, 17610, 22960},
                    {4, 1, 18060, 22460, 18060, 22960},
                    {4, 1, 16660, 24400, 19200, 24400},
                    {4, 1, 16660, 25420, 19200, 25420},
                    {4, 1, 16660, 26240, 19200, 26240},
                });
    Texte(dc, {
                  {Art::ZentriertGruen, 17160, 22340, 'F', 14, "99"},
                  {Art::ZentriertGruen, 17860, 22340, 'F', 14, "8"},
              });
    Codes(dc, {{16810, 23780, 35}, {16810, 25020, 15}});
    Texte(dc, {
                  {Art::Gruen, 16800, 21470, 'N', 5.5, "Stpfl./Ehemann"},
                  {Art::Gruen, 16800, 21720, 'N', 5.5, "Ehefrau"},
                  {Art::Gruen, 18650, 21470, 'N', 5.5, "= 7"},
                  {Art::Gruen, 18650, 21720, 'N', 5.5, "= 8"},
                  {Art::ZentriertGruen, 17930, 23050, 'N', 5.5, "Vorsorgepauschale"},
                  {Art::ZentriertGruen, 17930, 23250, 'N', 5.5, "   gekürzt = 1"},
                  {Art::ZentriertGruen, 17930, 23450, 'N', 5.5, "ungekürzt = 2"},
                  {Art::ZentriertGruen, 17930, 24450, 'N', 5.5, "Bemessungsgrundlg. für"},
                  {Art::ZentriertGruen, 17930, 24650, 'N', 5.5, "Vorwegabzug ohne Kürz."},
              });
}

// The office's code numbers beside the entry areas.
void Kennzahlen(platform::Canvas& dc) {
    // The codes of both columns stand 150 to the right of the column's edge, 9055 or 12857, and 50
    // below the top of the line.
    const Code ersteKarte[] = {{9205, Zeile(2) + 50, 10}, {9205, Zeile(3) + 50, 40},
                               {9205, Zeile(4) + 50, 50}, {9205, Zeile(5) + 50, 42},
                               {9205, Zeile(6) + 50, 44}, {9205, Zeile(12) + 50, 46},
                               {9205, Zeile(13) + 50, 48}};
    const Code weitereKarten[] = {
        {13007, Zeile(2) + 50, 11},  {13007, Zeile(3) + 50, 41},  {13007, Zeile(4) + 50, 51},
        {13007, Zeile(5) + 50, 43},  {13007, Zeile(6) + 50, 45},  {13007, Zeile(7) + 50, 28},
        {13007, Zeile(8) + 50, 32},  {13007, Zeile(9) + 50, 33},  {13007, Zeile(10) + 50, 13},
        {13007, Zeile(11) + 50, 66}, {13007, Zeile(12) + 50, 52}, {13007, Zeile(13) + 50, 49},
        {13007, Zeile(14) + 50, 15}, {13007, Zeile(15) + 50, 39}, {13007, Zeile(16) + 50, 36},
        {13007, Zeile(18) + 50, 16}, {13007, Zeile(19) + 50, 35}, {13007, Zeile(21) + 50, 19},
        {13007, Zeile(22) + 50, 20}};
    for (const Code& c : ersteKarte) {
        Draw_ZahlGruen(dc, c.x, c.y, 'F', 9, c.zahl);
    }
    for (const Code& c : weitereKarten) {
        Draw_ZahlGruen(dc, c.x, c.y, 'F', 9, c.zahl);
    }
}

// The footer lies 100 below the frame. The date has a fixed x of 7925 and does not follow the
// width of the title before it, so a longer title would run into it. The publisher's line is
// aligned to the right edge, 5 inside the form.
void Fuss(platform::Canvas& dc) {
    Draw_ZweiTexte(dc, 725, 27160, 'F', 10, 'N', 8, "Anlage N ",
                   " für Einkünfte aus nichtselbständiger Arbeit -");
    Draw_Text(dc, 7925, 27260, 'N', 6, "Aug. 2000");
    Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
}

} // namespace

// Kopf has to come first, because it lays the ground of the whole form under everything else.
// Within the helpers, shading likewise precedes the rules and texts that stand on it, and
// Kennzahlen runs after the functions that shade the entry areas, since its numbers are printed on
// them.
void Draw_AnlageN_Seite1(platform::Canvas& dc, char person) {
    Kopf(dc, person);
    Abschnittsbalken(dc);
    BetraegeBisZeile16(dc);
    TexteBisZeile16(dc);
    Zeilen17Bis23(dc);
    Zeilen24Bis30(dc);
    Zeilenspalte(dc);
    Amtsspalte(dc);
    Kennzahlen(dc);
    Fuss(dc);
}

} // namespace quastor
