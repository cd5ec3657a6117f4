// Page 1 of the Anlage GSE: income from trade — profits, gains on disposal, other statements,
// vehicle costs.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_gse.h"

namespace quastor {

namespace {

using namespace zeichnung;

// The top of printed line L; its bottom is the top of line L + 1.
constexpr int Oben(int zeile) {
    return 820 * (zeile + 3);
}

// Lays the ground of the whole page and then the head above the table. Its first area spans 725 to
// 19200 and -273 to 27060, so it has to run before the other sections, whose output within these
// bounds it would cover.
void Titel(platform::Canvas& dc) {
    Flaechen(dc, {
                     {2, 0, 0, 725, -273, 19200, 27060}, // the page
                     {0, 1, 1, 1450, 0, 8450, 2460},
                 });
    Striche(dc, {{1, 1, 1450, 1640, 8450, 1640}});
    Texte(dc, {
                  {Art::Text, 1650, 0, 'N', 8, "Name(n)"},
                  {Art::Text, 1650, 1640, 'N', 8, "Steuernummer"},
                  {Art::Text, 1450, 2560, 'F', 15.5, "Einkünfte aus Gewerbebetrieb"},
              });
    Draw_Kaestchen(dc, 0, 9055, 1640);
    Draw_Kaestchen(dc, 0, 9055, 2460);
    // Two diagonals from corner to corner of the square whose bottom-left corner is (9055, 1640),
    // the box beside the income tax return. The second box stays empty. The strokes repeat the
    // box's coordinates and must move with it.
    Striche(dc, {{1, 3, 9055, 1640, 9555, 1140}, {1, 3, 9055, 1140, 9555, 1640}}); // always this declaration
    Texte(dc, {
                  {Art::Text, 9055, 200, 'F', 16, "Anlage GSE"},
                  {Art::Text, 9850, 1240, 'F', 11, "zur Einkommensteuererklärung"},
                  {Art::Text, 9850, 2060, 'F', 11, "zur Feststellungserklärung"},
              });
    Flaechen(dc, {{0, 0, 0, 16660, -273, 19200, 820}});
    Texte(dc, {
                  {Art::Text, 16700, -400, 'F', 30, "2000"},
              });
}

// Lines 1 to 11 and the amount-column headings of both sections.
void Gewinn(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 1450, 4100, 11590, 11480},
                     {0, 1, 4, 11590, 4920, 16660, 12300},
                 });
    for (int y = Oben(4); y <= Oben(11); y += 820) {
        Draw_Linie(dc, 1, 1, 1450, y, 16660, y);
    }
    // The strokes at 7380 and 11480 go over ones the loop has just drawn but end at 11590, so the
    // amount columns keep the loop's stroke. The divider at 14125 breaks off between 4100 and 4510
    // to leave room for the note about whole DM amounts, which is centred on it. It stops at 13940
    // for the second such note, and VeraeusserungUndSonstiges takes it up again at 14360.
    Striche(dc, {
                    {1, 2, 1450, 7380, 11590, 7380},
                    {1, 2, 1450, 11480, 11590, 11480},
                    {1, 2, 1450, 12300, 11590, 12300},
                    {1, 2, 11590, 3280, 11590, 4920},
                    {1, 1, 14125, 3280, 14125, 4100},
                    {1, 1, 14125, 4510, 14125, 13940},
                });
    // Ground for the white heading, so it has to be drawn before the text.
    Flaechen(dc, {{1, 1, 0, 1450, 3280, 3050, 3690}});
    // A WeiterBei entry gives its x as 0 and carries on the line of the entry before it, so the
    // two must stay neighbours in this list. Headings are centred on their column: (11590 + 14125)
    // / 2 = 12857 and (14125 + 16660) / 2 = 15392. Those from 13120 down belong to the gains on
    // disposal; the next section's areas in these columns start at 14760 and leave them standing.
    Texte(dc,
          {
              {Art::Weiss, 1650, 3280, 'F', 9.5, "Gewinn"},
              {Art::Text, 3350, 3380, 'N', 8, "(ohne die Beträge in Zeilen 15, 16 und 20;"},
              {Art::Text, 3350, 3700, 'N', 8, "bei ausländischen Einkünften: Anlage AUS beachten)"},
              {Art::Text, 1650, 4100, 'N', 8, "als Einzelunternehmer/der Gesellschaft"},
              {Art::Text, 1650, 4400, 'N', 6,
               "(Art des Gewerbes, bei Verpachtung: Art des vom Pächter betriebenen Gewerbes) 1. Betrieb"},
              {Art::Text, 1650, 5790, 'N', 6, "Weitere Betriebe"},
              {Art::Text, 1650, 6560, 'N', 8, "lt. gesonderter Feststellung "},
              {Art::WeiterBei, 0, 6604, 'N', 6, "(Betriebsfinanzamt und Steuernummer)"},
              {Art::Text, 1650, 7380, 'N', 8, "als Mitunternehmer "},
              {Art::WeiterBei, 0, 7424, 'N', 6, "(Gesellschaft, Finanzamt, Steuernummer)"},
              {Art::Text, 1650, 7800, 'N', 8, "1."},
              {Art::Text, 1650, 8620, 'N', 8, "2."},
              {Art::Text, 1650, 9440, 'N', 8, "3."},
              {Art::Text, 1650, 9890, 'N', 6, "Weitere Beteiligungen"},
              {Art::Text, 1650, 10710, 'N', 6,
               "Gesellschaften/ Gemeinschaften/ ähnliche Modelle i. S. d. § 2 b EStG"},
              {Art::Text, 1650, 11580, 'N', 8, "Der Tarifbegrenzung nach § 32 c EStG unterliegende"},
              {Art::WeiterBei, 0, 11580, 'F', 8, " gewerbesteuerpflichtige"},
              {Art::Text, 1650, 11900, 'F', 8, "Einkünfte "},
              {Art::WeiterBei, 0, 11900, 'N', 8, "(in den Zeilen 3 bis 9 und 20 enthalten)."},
              {Art::WeiterBei, 0, 11950, 'F', 6, " Berechnung auf besonderem Blatt."},
              {Art::Zentriert, 12857, 3280, 'N', 8, "Steuerpfl. Person"},
              {Art::Zentriert, 12857, 3580, 'N', 8, "Ehemann"},
              {Art::Zentriert, 12857, 3880, 'N', 8, "Gesellschaft"},
              {Art::Zentriert, 15392, 3580, 'N', 8, "Ehefrau"},
              {Art::Zentriert, 14125, 4200, 'N', 6, "Bitte nur volle DM-Beträge eintragen."},
              {Art::Zentriert, 12857, 4520, 'N', 8, "DM"},
              {Art::Zentriert, 15392, 4520, 'N', 8, "DM"},
              {Art::Zentriert, 12857, 13120, 'N', 8, "Steuerpfl. Person"},
              {Art::Zentriert, 12857, 13420, 'N', 8, "Ehemann"},
              {Art::Zentriert, 12857, 13720, 'N', 8, "Gesellschaft"},
              {Art::Zentriert, 15392, 13420, 'N', 8, "Ehefrau"},
              {Art::Zentriert, 14125, 14040, 'N', 6, "Bitte nur volle DM-Beträge eintragen."},
              {Art::Zentriert, 12857, 14360, 'N', 8, "DM"},
              {Art::Zentriert, 15392, 14360, 'N', 8, "DM"},
          });
}

// Lines 12 to 22.
void VeraeusserungUndSonstiges(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 1450, 18860, 11590, 19680},
                     {0, 0, 0, 11590, 14760, 16660, 21320},
                     {0, 1, 4, 11590, 14760, 16660, 19680},
                 });
    // The range excludes its end, so this draws box 1 alone and Zeilen23Bis29 goes on from box 2.
    // Together the two calls must cover the boxes of page 1 without a gap.
    Kaestchen(dc, kGseBoxTabelle, 1, 2);
    // The edge at 11590 comes in two pieces, 12300 to 14760 and 19680 to 21320; between them lies
    // the left side of the third area above.
    Striche(dc, {
                    {1, 1, 1850, 15580, 16660, 15580},
                    {1, 1, 1850, 16400, 16660, 16400},
                    {1, 1, 1450, 17220, 16660, 17220},
                    {1, 1, 1450, 18860, 16660, 18860},
                    {1, 1, 1450, 19680, 16660, 19680},
                    {1, 2, 1450, 18040, 11590, 18040},
                    {1, 2, 1450, 20500, 16660, 20500},
                    {1, 2, 1450, 21320, 16660, 21320},
                    {1, 2, 11590, 12300, 11590, 14760},
                    {1, 1, 11590, 19680, 11590, 21320},
                    {1, 1, 14125, 14360, 14125, 21320},
                });
    // Grounds for the two white headings. The wording beside them starts 200 past their right
    // edges, at 5550 and 3650, so a longer heading means moving both.
    Flaechen(dc, {
                     {1, 1, 0, 1450, 12300, 5350, 12710},
                     {1, 1, 0, 1450, 18040, 3450, 18450},
                 });
    Texte(dc, {
                  {Art::Weiss, 1650, 12300, 'F', 9.5, "Veräußerungsgewinn"},
                  {Art::Weiss, 1650, 18040, 'F', 9.5, "Sonstiges"},
                  {Art::Text, 5550, 12300, 'F', 8, "vor Abzug etwaiger Freibeträge"},
                  {Art::Text, 1650, 12720, 'F', 8, "bei Veräußerung/Aufgabe"},
                  {Art::Text, 1650, 13070, 'N', 6.7, "– eines"},
                  {Art::WeiterBei, 0, 13070, 'F', 6.5, " ganzen Betriebs,"},
                  {Art::WeiterBei, 0, 13070, 'N', 6.7, " eines"},
                  {Art::WeiterBei, 0, 13070, 'F', 6.5, " Teilbetriebs,"},
                  {Art::WeiterBei, 0, 13070, 'N', 6.7, " eines"},
                  {Art::WeiterBei, 0, 13070, 'F', 6.5, " Mitunternehmeranteils "},
                  {Art::WeiterBei, 0, 13070, 'N', 6.7, "(§ 16 EStG),"},
                  {Art::Text, 1650, 13320, 'N', 6.7, "– eines"},
                  {Art::WeiterBei, 0, 13320, 'F', 6.5, " einbringungsgeborenen Anteils "},
                  {Art::WeiterBei, 0, 13320, 'N', 6.7, "an einer Kapitalgesellschaft (§ 21 UmwStG) oder"},
                  {Art::Text, 1650, 13570, 'N', 6.7,
                   "– in gesetzlich gleichgestellten Fällen, z. B. Wegzug in das Ausland:"},
                  {Art::Text, 1650, 13870, 'F', 5.5,
                   "(zum Antrag auf ermäßigte Besteuerung vgl. Zeile 45 des Hauptvordrucks):"},
                  {Art::Text, 1650, 14260, 'N', 7.5, "Veräußerungsgewinn, wenn der"},
                  {Art::WeiterBei, 0, 14260, 'F', 7.5, " Freibetrag nach § 16 Abs. 4 EStG"},
                  {Art::WeiterBei, 0, 14260, 'N', 7.5, " wegen dau-"},
                  {Art::Text, 1650, 14560, 'N', 7.5,
                   "ernder Berufsunfähigkeit oder Vollendung des 55. Lebensjahrs"},
                  {Art::WeiterBei, 0, 14560, 'F', 7.5, " beantragt"},
                  {Art::WeiterBei, 0, 14560, 'N', 7.5, " wird."},
                  {Art::Text, 1650, 14860, 'N', 7.5,
                   "Für nach dem 31.12.1995 erfolgte Veräußerungen/Aufgaben wurde der Freibetrag"},
                  {Art::Text, 1650, 15160, 'N', 7.5,
                   "nach § 16 Abs. 4 EStG bei keiner Einkunftsart in Anspruch genommen."},
                  {Art::Text, 1650, 15680, 'N', 8, "Veräußerungsgewinn, wenn der"},
                  {Art::WeiterBei, 0, 15680, 'F', 7.5, " Freibetrag nach § 16 Abs. 4 EStG nicht bean-"},
                  {Art::Text, 1650, 16000, 'F', 8, "tragt"},
                  {Art::WeiterBei, 0, 16000, 'N', 8, " wird oder"},
                  {Art::WeiterBei, 0, 16000, 'F', 8, " nicht zu gewähren"},
                  {Art::WeiterBei, 0, 16000, 'N', 8, " ist."},
                  {Art::Text, 1650, 16500, 'N', 7,
                   "Veräußerungsgewinn bei Veräußerung von Anteilen an Kapitalgesellschaften nach"},
                  {Art::Text, 1650, 16820, 'N', 7,
                   "§ 17 EStG, § 6 AStG, § 13 UmwStG und in gesetzlich gleichgestellten Fällen."},
                  {Art::Text, 2050, 17220, 'F', 6, "Zu den Zeilen 12 bis 17:"},
                  {Art::Text, 2050, 17470, 'N', 8,
                   "Erwerber ist eine Gesellschaft, an der die veräußernde Person oder ein"},
                  {Art::Text, 2050, 17720, 'N', 8, "Angehöriger beteiligt ist "},
                  {Art::WeiterBei, 0, 17764, 'N', 6, "(Erläuterungen auf einem besonderen Blatt)."},
                  {Art::Text, 3650, 18040, 'N', 8,
                   "in den Zeilen 3 bis 10 enthaltene begünstigte sonstige Gewinne"},
                  {Art::Text, 3650, 18290, 'N', 8, "i. S. d. § 34 Abs. 2 Nr. 2 bis 5 EStG"},
                  {Art::Text, 1650, 18590, 'F', 5.5,
                   "(zum Antrag auf ermäßigte Besteuerung vgl. Zeile 45 des Hauptvordrucks):"},
                  {Art::Text, 1650, 18860, 'N', 8, "Zuzurechnendes Einkommen der Organgesellschaft "},
                  {Art::WeiterBei, 0, 18915, 'N', 5.5, "(Gesellschaft, Finanzamt, Steuer-Nr.)"},
                  {Art::Text, 1650, 19780, 'N', 8, "Als Betriebsausgaben abgezogene Vergütungen"},
                  {Art::Text, 1650, 20100, 'N', 8, "an den Ehegatten und andere Angehörige"},
                  {Art::Text, 1650, 20600, 'N', 8,
                   "Bei der Gewinnermittlung berücksichtigte erhöhte Absetzungen und"},
                  {Art::Text, 1650, 20920, 'N', 8,
                   "Sonderabschreibungen (z. B. nach § 7 g EStG, §§ 2 bis 4 Fördergebietsgesetz)"},
                  {Art::Text, 2050, 21420, 'N', 8,
                   "Anteile an Kapitalgesellschaften, Bezugsrechte sind 2000 übertragen worden."},
                  {Art::Text, 2050, 21790, 'N', 6, "(Einzelangaben auf einem besonderen Blatt.)"},
              });
}

// Lines 23 to 29: losses kept apart, the offsetting of losses, vehicle costs.
void Zeilen23Bis29(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 6520, 22140, 9055, 23780},
                     {0, 0, 0, 10322, 22140, 12857, 23780},
                     {0, 0, 0, 14125, 22140, 16660, 23780},
                     {0, 0, 0, 9055, 24600, 10322, 25420},
                     {0, 0, 0, 11590, 24600, 12857, 25420},
                     {0, 0, 0, 15392, 24600, 16660, 25420},
                     {0, 0, 0, 14125, 25420, 16660, 26240},
                     {0, 0, 0, 6520, 26240, 10322, 27060},
                     {0, 0, 0, 12857, 26240, 16660, 27060},
                 });
    Kaestchen(dc, kGseBoxTabelle, 2, kGseBoxSeitenenden[0]);
    // Six strokes from 20500 to 24600. The first two fall on strokes that
    // VeraeusserungUndSonstiges has drawn with the same ends, so a change there has to be made
    // here too.
    for (int y = Oben(22); y <= Oben(27); y += 820) {
        Draw_Linie(dc, 1, 2, 1450, y, 16660, y);
    }
    Striche(dc, {
                    {1, 1, 2650, 25420, 16660, 25420},
                    {1, 1, 2650, 26240, 16660, 26240},
                    // the edges of the entry cells
                    {1, 1, 6520, 22140, 6520, 23780},
                    {1, 1, 9055, 22140, 9055, 23780},
                    {1, 1, 10322, 22140, 10322, 23780},
                    {1, 1, 12857, 22140, 12857, 23780},
                    {1, 1, 14125, 22140, 14125, 23780},
                    {1, 1, 9055, 24600, 9055, 25420},
                    {1, 1, 10322, 24600, 10322, 25420},
                    {1, 1, 11590, 24600, 11590, 25420},
                    {1, 1, 12857, 24600, 12857, 25420},
                    {1, 1, 15392, 24600, 15392, 25420},
                    {1, 1, 14125, 25420, 14125, 26240},
                    {1, 1, 6520, 26240, 6520, 27060},
                    {1, 1, 10322, 26240, 10322, 27060},
                    {1, 1, 12857, 26240, 12857, 27060},
                });
    // Ticks part the entries of a line.
    for (int zeile : {24, 25, 28}) {
        Strichel(dc, 5252, Oben(zeile + 1), 500);
    }
    Strichel(dc, 7787, Oben(29), 500);
    Draw_Dreieck(dc, 13925, 25890, 1, 200, 1);
    Texte(dc, {
                  {Art::Text, 1550, 22290, 'F', 6.5, "Gewerbliche Tierzucht/-haltung:"},
                  {Art::Text, 1550, 23110, 'F', 6.5, "Gewerbliche Termingeschäfte:"},
                  {Art::Text, 1550, 22590, 'N', 6.5, "In den Zeilen 3 bis 9, 15 und 16"},
                  {Art::Text, 5350, 22240, 'N', 5.5, "außer Ansatz"},
                  {Art::Text, 5350, 22440, 'N', 5.5, "gelassene"},
                  {Art::Text, 5350, 22640, 'N', 5.5, "Verluste"},
                  {Art::Text, 9155, 22240, 'N', 5.5, "enthaltene"},
                  {Art::Text, 9155, 22440, 'N', 5.5, "ungekürzte"},
                  {Art::Text, 9155, 22640, 'N', 5.5, "Gewinne"},
                  {Art::Text, 12957, 22240, 'N', 5.5, "verrechnete"},
                  {Art::Text, 12957, 22440, 'N', 5.5, "Verluste aus"},
                  {Art::Text, 12957, 22640, 'N', 5.5, "and. Jahren"},
                  {Art::Text, 8555, 22190, 'N', 7, "DM"},
                  {Art::Text, 12357, 22190, 'N', 7, "DM"},
                  {Art::Text, 16160, 22190, 'N', 7, "DM"},
                  {Art::Text, 1550, 23410, 'N', 6.5, "In den Zeilen 3 bis 9, 15 und 16"},
                  {Art::Text, 5350, 23060, 'N', 5.5, "außer Ansatz"},
                  {Art::Text, 5350, 23260, 'N', 5.5, "gelassene"},
                  {Art::Text, 5350, 23460, 'N', 5.5, "Verluste"},
                  {Art::Text, 9155, 23060, 'N', 5.5, "enthaltene"},
                  {Art::Text, 9155, 23260, 'N', 5.5, "ungekürzte"},
                  {Art::Text, 9155, 23460, 'N', 5.5, "Gewinne"},
                  {Art::Text, 12957, 23060, 'N', 5.5, "verrechnete"},
                  {Art::Text, 12957, 23260, 'N', 5.5, "Verluste aus"},
                  {Art::Text, 12957, 23460, 'N', 5.5, "and. Jahren"},
                  {Art::Text, 8555, 23010, 'N', 7, "DM"},
                  {Art::Text, 12357, 23010, 'N', 7, "DM"},
                  {Art::Text, 16160, 23010, 'N', 7, "DM"},
                  {Art::Text, 2050, 23880, 'N', 8,
                   "Die nach Maßgabe des § 10 d Abs. 1 EStG in 1999 vorzunehmende Verrechnung"},
                  {Art::Text, 2050, 24200, 'N', 8,
                   "nicht ausgeglichener negativer Einkünfte 2000 aus Zeile 24/ 25 soll lt. "},
                  {Art::WeiterBei, 0, 24200, 'F', 8, "Anlage VA"},
                  {Art::WeiterBei, 0, 24200, 'N', 8, " begrenzt werden."},
                  {Art::Text, 1650, 24700, 'N', 8, "Kraftfahrzeugkosten"},
                  {Art::Text, 5252, 24600, 'N', 7, "Zahl der PKW im"},
                  {Art::Text, 5252, 24850, 'N', 6.5, "Betriebsvermögen einschließlich"},
                  {Art::Text, 5252, 25100, 'N', 7, "betrieblicher Leasingfahrzeuge"},
                  {Art::Text, 10422, 24600, 'N', 7, "davon"},
                  {Art::Text, 10422, 24850, 'N', 7, "privat"},
                  {Art::Text, 10422, 25100, 'N', 7, "genutzt"},
                  {Art::Text, 12957, 24600, 'N', 7, "Zahl der Privat-"},
                  {Art::Text, 12957, 24850, 'N', 7, "nutzer einschließlich"},
                  {Art::Text, 12957, 25100, 'N', 7, "Unternehmer"},
                  {Art::Text, 1650, 25520, 'N', 8, "Die private Kraftfahrzeug-"},
                  {Art::Text, 1650, 25840, 'N', 8, "nutzung wurde ermittelt"},
                  {Art::Text, 5852, 25520, 'N', 8, "durch"},
                  {Art::Text, 5852, 25840, 'N', 8, "Fahrtenbuch"},
                  {Art::Text, 8387, 25520, 'N', 7.5, "monatlich mit 1% des jeweiligen"},
                  {Art::Text, 8387, 25840, 'N', 7.5, "Listenpreises im Zeitpunkt der Erstzulassung"},
                  {Art::Zentriert, 15392, 25470, 'N', 6, "Listenpreis(e)"},
                  {Art::Text, 16160, 25840, 'N', 8, "DM"},
                  {Art::Text, 1650, 26240, 'N', 7, "Kfz.-Kosten"},
                  {Art::Text, 1650, 26490, 'N', 6.5, "für Fahrten zwischen Wohnung und Betrieb"},
                  {Art::Text, 1650, 26740, 'N', 7, "sowie für Familienheimfahrten"},
                  {Art::Text, 10422, 26340, 'N', 8, "Kfz.-Kosten"},
                  {Art::Text, 10422, 26660, 'N', 8, "für private Farten"},
                  {Art::Text, 6620, 26290, 'N', 6, "Betriebsausgaben gemindert um"},
                  {Art::Text, 9822, 26660, 'N', 8, "DM"},
                  {Art::Text, 12957, 26290, 'N', 6, "privat gebuchter Kostenanteil"},
                  {Art::Text, 16160, 26660, 'N', 8, "DM"},
              });
}

// The column of line numbers left of the table. Its height of 27060 - 3280 = 23780 holds 29 rows
// of 820, matching the range 1 to 29 given to Zeilennummern.
void Zeilenspalte(platform::Canvas& dc) {
    Flaechen(dc, {{2, 1, 1, 725, 3280, 1450, 27060}});
    Texte(dc, {
                  {Art::Zentriert, 1087, 3330, 'N', 6, "Zeile"},
              });
    Zeilennummern(dc, 1, 29, 4, 410, 966, 966);
}

// Draws the top, left and bottom of the table; the right side at 16660 is where the areas of
// Amtsspalte begin. It runs after the sections and the number column because their areas reach up
// to these edges and would cover part of the strokes.
void Rahmen(platform::Canvas& dc) {
    Striche(dc, {
                    {1, 2, 725, 3280, 16660, 3280},
                    {1, 2, 725, 3280, 725, 27060},
                    {1, 2, 725, 27060, 16660, 27060},
                });
}

// The office's column from 16660 to 19195, with a heading of two cells at 2460 and another at
// 12300. Each heading ends at 18688 and is parted in the middle, at 17674; the numbers are centred
// in the halves, as (16660 + 17674) / 2 = 17167.
void Amtsspalte(platform::Canvas& dc) {
    Flaechen(dc, {
                     {3, 4, 4, 16660, 2460, 19195, 27060},
                     {3, 4, 4, 16660, 11480, 19195, 12300},
                     {3, 4, 4, 16660, 2460, 18688, 3280},
                     {3, 4, 4, 16660, 12300, 18688, 13120},
                 });
    Striche(dc, {
                    {4, 4, 17674, 2460, 17674, 3280},
                    {4, 4, 17674, 12300, 17674, 13120},
                });
    Texte(dc, {
                  {Art::ZentriertGruen, 17167, 2660, 'F', 14, "99"},
                  {Art::ZentriertGruen, 18181, 2660, 'F', 14, "44"},
                  {Art::ZentriertGruen, 17167, 12500, 'F', 14, "99"},
                  {Art::ZentriertGruen, 18181, 12500, 'F', 14, "45"},
              });
    for (int r = 5; r <= 33; ++r) {
        // 12300 and 13120 are the top and bottom of the second heading, which brings its own
        // edges; a stroke to 19195 would run on past its end at 18688.
        if (r == 15 || r == 16) {
            continue;
        }
        Draw_Linie(dc, 4, 1, 16660, 820 * r, 19195, 820 * r);
        Strichel(dc, 17420, 820 * r, 500, 1, 4);
    }
}

// The office's key numbers beside the amounts, lines 3 to 20; a line gets its pair only when it
// has both.
struct CodePaar {
    int erste;
    int zweite;
};
constexpr CodePaar kCodes[] = {
    {10, 11}, {12, 13}, {58, 59}, {14, 15}, {16, 17}, {18, 19}, {22, 23}, {0, 0},   {83, 84},
    {0, 0},   {0, 0},   {0, 0},   {24, 25}, {30, 31}, {28, 29}, {0, 0},   {55, 56}, {66, 67},
};

// Prints the pairs 150 right of each amount column's left edge: 11590 + 150 = 11740 for the
// taxpayer and 14125 + 150 = 14275 for the wife. It has to follow Gewinn and
// VeraeusserungUndSonstiges, whose areas cover these columns.
void Codezahlen(platform::Canvas& dc) {
    int zeile = 3;
    for (const CodePaar& c : kCodes) {
        if (c.erste > 0 && c.zweite > 0) {
            const int y = Oben(zeile) + 50;
            Draw_ZahlGruen(dc, 11740, y, 'F', 9, c.erste);
            Draw_ZahlGruen(dc, 14275, y, 'F', 9, c.zweite);
        }
        // Outside the condition, so that a placeholder uses up its line too.
        ++zeile;
    }
}

// The foot starts at 27160, just below the table and the page area, which both end at 27060.
void Fuss(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Text, 725, 27160, 'F', 10, "Anlage GSE "},
                  {Art::WeiterBei, 0, 27204, 'N', 8,
                   " für Einkünfte aus Gewerbebetrieb und selbständiger Arbeit -"},
                  {Art::Text, 10425, 27260, 'N', 6, "Aug. 2000"},
              });
    // Aligned to the right edge of the office's column, so a longer text grows to the left.
    Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
}

} // namespace

// Builds the page from back to front; the sections share nothing but the canvas and their common
// coordinates, so the order of calls is what keeps them visible. Titel comes first with the page
// area, Rahmen follows the areas it borders, and Codezahlen follows the amount columns. The page
// prints the same for either person.
void ZeichneGseSeite1(platform::Canvas& dc, char /*person*/) {
    Titel(dc);
    Gewinn(dc);
    VeraeusserungUndSonstiges(dc);
    Zeilen23Bis29(dc);
    Zeilenspalte(dc);
    Rahmen(dc);
    Amtsspalte(dc);
    Codezahlen(dc);
    Fuss(dc);
}

} // namespace quastor
