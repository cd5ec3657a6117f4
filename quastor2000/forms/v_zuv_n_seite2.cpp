// Page 2 of the Anlage N: the work-related expenses — journeys between home and work, associations,
// work equipment, further expenses, meal allowances and the double household.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/zeichnung.h"
#include "quastor2000/forms/v_zuv_n.h"

namespace quastor {

namespace {

using namespace zeichnung;

// The top of printed line n (31 to 62).
constexpr int Zeile(int n) {
    return 820 * (n - 31);
}

// Lays the ground for the other routines and has to run before them, because its first rectangle
// covers the whole 18500 by 26240 area and would hide whatever already stood there.
void Grund(platform::Canvas& dc) {
    // The page number starts at -410, above the area's top edge at 0, so the rectangle that
    // follows does not cover it.
    Draw_TextZentriert(dc, 9250, -410, 'N', 8, "- 2 -");
    Flaechen(dc, {
                     {2, 0, 0, 0, 0, 18500, 26240},
                     {1, 1, 0, 725, 0, 3860, 410},
                 });
    // White text shows only on the dark bar just drawn, which is half a line (410) high; the bar
    // has to come first.
    Draw_TextWeiss(dc, 925, 0, 'F', 9.5, "Werbungskosten");
}

// Paints fills first, then rules, then ticks and boxes. Later shapes cover earlier ones, so a fill
// moved behind the rules would wipe out parts of them. Some positions use Zeile and others are
// written out, but both describe one grid (5740 is Zeile(38)), so moving a line means changing
// both kinds.
void Zeilen31Bis48(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 725, 1640, 3260, 3280},
                     {0, 0, 0, 725, 3280, 12389, 5740},
                     {0, 0, 0, 13400, 3280, 14924, 5740},
                     {0, 0, 0, 8330, 5740, 15935, 6560},
                     {0, 0, 0, 13400, 6560, 15935, 8200},
                     {0, 0, 0, 725, 7380, 13400, 14760},
                     {0, 1, 4, 13400, 10660, 15938, 11480},
                     {0, 1, 4, 13400, 13940, 15938, 14760},
                 });
    Striche(dc, {
                    {1, 4, 10865, 3280, 15935, 3280},
                    {1, 4, 10865, 3280, 10865, 5740},
                    {1, 4, 10865, 5740, 13400, 5740},
                    {1, 4, 13400, 5740, 13400, 8200},
                    {1, 4, 13400, 8200, 15935, 8200},
                });
    for (int y : {6210, 11130, 14410}) {
        Draw_Dreieck(dc, 13200, y, 1, 200, 1);
    }
    // Rows: the day counts of lines 33 and 34 on the left, then lines 35 to 48.
    Striche(dc, {
                    {1, 1, 725, Zeile(33), 15935, Zeile(33)},
                    {1, 1, 725, Zeile(34), 3260, Zeile(34)},
                    {1, 1, 3260, 2132, 15935, 2132},
                    {1, 1, 3260, 2624, 15935, 2624},
                });
    for (int n = 35; n <= 49; ++n) {
        const bool fett = n == 41 || n == 45 || n == 49;
        Draw_Linie(dc, 1, fett ? 2 : 1, 725, Zeile(n), 15935, Zeile(n));
    }
    Striche(dc, {
                    {1, 1, 3260, Zeile(33), 3260, Zeile(35)},
                    {1, 1, 8330, Zeile(35), 8330, Zeile(39)},
                    {1, 1, 10865, Zeile(38), 10865, Zeile(39)},
                    // Below the headings of lines 41 and 45, which reach into the amount column.
                    {1, 1, 10865, Zeile(41) + 350, 10865, Zeile(45)},
                    {1, 1, 10865, Zeile(45) + 350, 10865, Zeile(49)},
                    {1, 1, 13400, Zeile(41), 13400, Zeile(62)},
                });
    // Days used and one-way distance of lines 35 to 37.
    for (int n = 35; n <= 37; ++n) {
        const int unten = Zeile(n + 1);
        for (int x : {11373, 11881, 13908, 14416}) {
            Strichel(dc, x, unten, 300);
        }
        Strichel(dc, 12389, unten, 500);
        Strichel(dc, 14924, unten, 500);
        Draw_Text(dc, 12465, Zeile(n) + 420, 'N', 8, "Tagen");
        Draw_Text(dc, 15000, Zeile(n) + 420, 'N', 8, "km");
    }
    // The vehicles of the journeys of lines 35 to 37, one sub-row each.
    for (int unten : {2132, 2624, 3116}) {
        for (int x : {5034, 5921, 6809, 10611, 11498, 12892, 14667}) {
            Draw_KaestchenMittel(dc, 0, x, unten);
        }
        // The field for the number plate reaches 16 below the sub-row's rule. It is drawn after
        // the rules so that its white fill covers the piece of rule crossing it.
        Draw_Rechteck(dc, 0, 1, 1, 7569, unten - 410, 10104, unten + 16);
    }
    Draw_TTMM(dc, 302, 3, 4, 0);
    Draw_TTMM(dc, 302, 3, 5, 1);
    Draw_TTMM(dc, 302, 3, 6, 1);
}

void Texte31Bis48(platform::Canvas& dc) {
    Texte(dc, {
                  {Art::Text, 825, Zeile(33) + 30, 'N', 5.5, "Arbeitstage"},
                  {Art::Text, 825, Zeile(33) + 230, 'N', 5.5, "je Woche"},
                  {Art::Text, 825, Zeile(34) + 30, 'N', 5.5, "Urlaubs- und"},
                  {Art::Text, 825, Zeile(34) + 230, 'N', 5.5, "Krankheitstage"},
                  {Art::Text, 3360, 860, 'N', 6, "Angaben"},
                  {Art::Text, 3360, 1780, 'N', 6, "zu Zeile 35:"},
                  {Art::Text, 3360, 2272, 'N', 6, "zu Zeile 36:"},
                  {Art::Text, 3360, 2764, 'N', 6, "zu Zeile 37:"},
                  {Art::Text, 4060, 40, 'F', 8, "Fahrten zwischen Wohnung und Arbeitsstätte"},
                  {Art::Text, 4060, 450, 'N', 7,
                   "Aufwendungen für Fahrten mit eigenem oder zur Nutzung überlassenem"},
                  {Art::Zentriert, 5237, 1000, 'N', 6, "privaten"},
                  {Art::Zentriert, 5237, 1200, 'N', 6, "PKW"},
                  {Art::Zentriert, 6124, 1000, 'N', 6, "Firmen-"},
                  {Art::Zentriert, 6124, 1200, 'N', 6, "wagen"},
                  {Art::Zentriert, 7012, 1000, 'N', 6, "Motorrad/"},
                  {Art::Zentriert, 7012, 1200, 'N', 6, "-roller"},
                  {Art::Text, 7669, 1000, 'N', 6, "Letztes amtl."},
                  {Art::Text, 7669, 1200, 'N', 6, "Kennzeichen"},
                  {Art::Zentriert, 10814, 1000, 'N', 6, "Moped/"},
                  {Art::Zentriert, 10814, 1200, 'N', 6, "Mofa"},
                  {Art::Zentriert, 11701, 1000, 'N', 6, "Fahr-"},
                  {Art::Zentriert, 11701, 1200, 'N', 6, "rad"},
                  {Art::Zentriert, 14400, 40, 'F', 6, "Erhöhter Kilometersatz"},
                  {Art::Zentriert, 14400, 240, 'F', 6, "wegen Behinderung"},
                  {Art::Text, 12700, 755, 'N', 6, "Behinder.grad"},
                  {Art::Text, 12700, 960, 'N', 6, "mindestens 70"},
                  {Art::Text, 14250, 755, 'N', 6, "Behinder.grad"},
                  {Art::Text, 14250, 960, 'N', 6, "mindestens 50"},
                  {Art::Text, 14250, 1165, 'N', 6, "und erhebliche"},
                  {Art::Text, 14250, 1370, 'N', 6, "Gehbehinderung"},
                  {Art::Text, 925, Zeile(35) + 10, 'N', 8, "Arbeitsstätte in "},
                  {Art::Weiter, 0, 0, 'N', 5.5, "(Ort und Straße) - ggf. nach besonderer Aufstellung -"},
                  {Art::Text, 8430, Zeile(35) - 10, 'N', 5.5, "Einsatzwechseltätigkeit"},
                  {Art::Zentriert, 9597, Zeile(35) + 180, 'N', 5.5, "vom - bis"},
                  {Art::Zentriert, 11900, Zeile(35) + 20, 'N', 5.5, "benutzt an"},
                  {Art::Zentriert, 14875, Zeile(35) + 20, 'N', 5.5, "einfache Entfernung"},
              });
}

void Texte38Bis48(platform::Canvas& dc) {
    Texte(
        dc,
        {
            {Art::Text, 925, Zeile(38) + 270, 'N', 8,
             "Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln"},
            {Art::Text, 11150, Zeile(38) + 20, 'N', 5.5, "steuerfrei ersetzt"},
            {Art::Text, 10910, Zeile(38) + 20, 'N', 9, "_"},
            {Art::Text, 10300, Zeile(38) + 20, 'N', 8, "DM"},
            {Art::Text, 12700, Zeile(38) + 20, 'N', 8, "DM"},
            {Art::Text, 15300, Zeile(38) + 20, 'N', 8, "DM"},
            {Art::Text, 925, Zeile(39) + 60, 'N', 8, "Fahrtkostenersatz,"},
            {Art::Text, 925, Zeile(39) + 400, 'N', 8,
             "der vom Arbeitgeber pauschal besteuert oder bei Einsatzwechseltätigkeit steuerfrei gezahlt "
             "wurde"},
            {Art::Text, 925, Zeile(40) + 20, 'F', 8, "Beiträge zu Berufsverbänden "},
            {Art::Weiter, 0, 0, 'N', 5.5, "(Bezeichnung der Verbände)"},
            {Art::Text, 925, Zeile(41) + 20, 'F', 8, "Aufwendungen für Arbeitsmittel "},
            {Art::Weiter, 0, 0, 'N', 5.5,
             "- soweit nicht steuerfrei ersetzt - (Art der Arbeitsmittel bitte einzeln angeben.)"},
            {Art::Text, 925, Zeile(45) + 20, 'F', 8, "Weitere Werbungskosten "},
            {Art::Weiter, 0, 0, 'N', 5.5,
             "- soweit nicht steuerfrei ersetzt - (z. B. Fortbildungskosten, Reisekosten bei Dienstreisen)"},
            {Art::Text, 12950, Zeile(41) + 20, 'N', 8, "DM"},
            {Art::Text, 12950, Zeile(45) + 20, 'N', 8, "DM"},
            {Art::Text, 10915, Zeile(42) + 40, 'N', 9, "+"},
            {Art::Text, 10915, Zeile(43) + 40, 'N', 9, "+"},
            {Art::Text, 10915, Zeile(44) + 40, 'N', 9, "+"},
            {Art::Text, 10915, Zeile(46) + 40, 'N', 9, "+"},
            {Art::Text, 10915, Zeile(47) + 40, 'N', 9, "+"},
            {Art::Text, 10915, Zeile(48) + 40, 'N', 9, "+"},
        });
}

void Zeilen49Bis62(platform::Canvas& dc) {
    Flaechen(dc, {
                     {0, 0, 0, 725, 16400, 15935, 17220},
                     {0, 0, 0, 8330, 18040, 13400, 18860},
                     {0, 0, 0, 725, 18860, 8330, 19680},
                     {0, 0, 0, 10865, 18860, 13400, 19680},
                     {0, 0, 0, 3260, 19680, 8330, 20500},
                     {0, 0, 0, 3260, 20828, 10865, 21320},
                     {0, 0, 0, 3260, 21648, 5795, 22140},
                     {0, 0, 0, 5795, 21320, 10865, 22140},
                     {0, 0, 0, 8330, 22140, 10865, 23780},
                     {0, 0, 0, 725, 23780, 10865, 25420},
                     {0, 0, 0, 8330, 25420, 15935, 26240},
                 });
    Flaechen(dc, {
                     {0, 1, 4, 13400, 16400, 15935, 17220},
                     {0, 1, 4, 13400, 25420, 15935, 26240},
                 });
    Draw_Dreieck(dc, 12032, 16200, 0, 200, 1);
    Draw_Dreieck(dc, 12032, 25220, 0, 200, 1);
    Draw_Dreieck(dc, 13200, 16870, 1, 200, 1);
    Draw_Dreieck(dc, 13200, 25890, 1, 200, 1);
    Striche(dc,
            {
                {1, 1, 725, Zeile(50), 10865, Zeile(50)},       {1, 1, 13400, Zeile(50), 15935, Zeile(50)},
                {1, 1, 725, Zeile(51), 15935, Zeile(51)},       {1, 2, 725, Zeile(52), 15935, Zeile(52)},
                {1, 2, 725, Zeile(53), 15935, Zeile(53)},       {1, 1, 725, Zeile(54), 15935, Zeile(54)},
                {1, 1, 725, Zeile(55), 15935, Zeile(55)},       {1, 1, 725, Zeile(56), 15935, Zeile(56)},
                {1, 1, 725, Zeile(57), 15935, Zeile(57)},       {1, 1, 725, Zeile(58), 15935, Zeile(58)},
                {1, 1, 725, Zeile(59), 10865, Zeile(59)},       {1, 1, 13400, Zeile(59), 15935, Zeile(59)},
                {1, 1, 725, Zeile(60), 10865, Zeile(60)},       {1, 1, 13400, Zeile(60), 15935, Zeile(60)},
                {1, 1, 725, Zeile(61), 10865, Zeile(61)},       {1, 1, 13400, Zeile(61), 15935, Zeile(61)},
                {1, 1, 725, Zeile(62), 15935, Zeile(62)},       {1, 2, 725, Zeile(63), 15935, Zeile(63)},
                {1, 1, 10865, Zeile(49), 10865, Zeile(55)},     {1, 1, 10865, Zeile(56), 10865, Zeile(63)},
                {1, 1, 8330, Zeile(51), 8330, Zeile(52)},       {1, 1, 8330, Zeile(53), 8330, Zeile(56)},
                {1, 1, 8330, Zeile(56) + 320, 8330, Zeile(63)}, {1, 1, 3260, Zeile(54), 3260, Zeile(56)},
                {1, 1, 5795, Zeile(54), 5795, Zeile(55)},
            });
    Kaestchen(dc, kNBoxTabelle, 31, kNBoxSeitenenden[1]);
    Striche(dc, {{1, 1, 11625, 19270, 13400, 19270}});
}

void Texte49Bis62(platform::Canvas& dc) {
    Texte(dc,
          {
              {Art::Text, 10965, Zeile(54) + 30, 'N', 7.5, "vom"},
              {Art::Text, 10965, Zeile(54) + 440, 'N', 7.5, "bis"},
              {Art::Text, 925, Zeile(49) + 270, 'F', 8, "Pauschbeträge für Mehraufwendungen für Verpflegung"},
              {Art::Text, 12500, Zeile(50) + 420, 'N', 8, "DM"},
              {Art::Text, 11015, Zeile(49) + 40, 'F', 8, "Vom Arbeit-"},
              {Art::Text, 11015, Zeile(49) + 320, 'F', 8, "geber"},
              {Art::Text, 11015, Zeile(49) + 600, 'F', 8, "steuerfrei"},
              {Art::Text, 11015, Zeile(49) + 880, 'F', 8, "ersetzt"},
              {Art::Text, 1333, Zeile(50) + 400, 'N', 8, "bei Einsatzwechseltätigkeit"},
              {Art::Text, 6403, Zeile(50) + 400, 'N', 8, "bei Fahrtätigkeit"},
              {Art::Text, 825, Zeile(51) + 20, 'N', 5.5, "Abwesenheit mind. 8 Std."},
              {Art::Text, 825, Zeile(51) + 260, 'N', 5.5, "Zahl"},
              {Art::Text, 825, Zeile(51) + 460, 'N', 5.5, "der Tage"},
              {Art::Text, 2340, Zeile(51) + 460, 'N', 5.5, "x 10 DM"},
              {Art::Text, 3360, Zeile(51) + 20, 'N', 5.5, "Abwesenheit mind. 14 Std."},
              {Art::Text, 3360, Zeile(51) + 260, 'N', 5.5, "Zahl"},
              {Art::Text, 3360, Zeile(51) + 460, 'N', 5.5, "der Tage"},
              {Art::Text, 4875, Zeile(51) + 460, 'N', 5.5, "x 20 DM"},
              {Art::Text, 5895, Zeile(51) + 20, 'N', 5.5, "Abwesenheit von 24 Std."},
              {Art::Text, 5895, Zeile(51) + 260, 'N', 5.5, "Zahl"},
              {Art::Text, 5895, Zeile(51) + 460, 'N', 5.5, "der Tage"},
              {Art::Text, 7410, Zeile(51) + 260, 'N', 5.5, "x 46 DM"},
              {Art::Text, 8430, Zeile(51) + 20, 'N', 5.5, "Summe"},
              {Art::Text, 8100, Zeile(51) + 470, 'N', 8, "="},
              {Art::Text, 10680, Zeile(51) + 250, 'N', 9, "-"},
              {Art::Text, 15450, Zeile(51) + 20, 'N', 8, "DM"},
              {Art::Text, 925, Zeile(52) + 270, 'F', 8, "Mehraufwendungen für doppelte Haushaltsführung"},
              {Art::Text, 925, Zeile(53) + 300, 'N', 6.5,
               "Der doppelte Haushalt wurde aus beruflichem Anlass begründet"},
              {Art::Text, 8430, Zeile(53) + 20, 'N', 6, "Beschäftigungsort"},
              {Art::Text, 925, Zeile(54) + 20, 'N', 5.5, "Grund"},
              {Art::Text, 3360, Zeile(54) + 20, 'N', 5.5, "am"},
              {Art::Text, 5895, Zeile(54) + 20, 'N', 5.5, "und hat seitdem ununter-"},
              {Art::Text, 5895, Zeile(54) + 210, 'N', 5.5, "brochen bestanden bis"},
              {Art::Text, 8430, Zeile(54) - 5, 'N', 5.5, "Es bestand bereits eine"},
              {Art::Text, 8430, Zeile(54) + 190, 'N', 5.5, "frühere doppelte Haus-"},
              {Art::Text, 8430, Zeile(54) + 385, 'N', 5.5, "haltsführung am selben"},
              {Art::Text, 8430, Zeile(54) + 580, 'N', 5.5, "Beschäftigungsort"},
              {Art::Text, 825, Zeile(55) - 10, 'N', 8, "Eigener Hausstand"},
              {Art::Text, 1333, Zeile(55) + 450, 'N', 8, "Nein"},
              {Art::Text, 3360, Zeile(55) + 10, 'N', 8, "Ja, in"},
              {Art::Text, 6600, Zeile(55) + 10, 'N', 8, "seit"},
              {Art::Text, 8430, Zeile(55) + 10, 'N', 5.5, "Falls nein, wurde Unterkunft am bisherigen Ort"},
              {Art::Text, 8938, Zeile(55) + 200, 'N', 5.5, "beibehalten?"},
              {Art::Text, 8938, Zeile(55) + 450, 'N', 8, "Nein"},
              {Art::Text, 11473, Zeile(55) + 450, 'N', 8, "Ja"},
              {Art::Text, 925, Zeile(56) + 20, 'F', 6,
               "Kosten d. ersten Fahrt zum Beschäftigungsort u. d. letzten Fahrt zum eigenen Hausstand"},
              {Art::Text, 1333, Zeile(56) + 320, 'N', 5.5, "mit öffentlichen"},
              {Art::Text, 1333, Zeile(56) + 520, 'N', 5.5, "Verkehrsmitteln"},
              {Art::Text, 3868, Zeile(56) + 320, 'N', 5.5, "mit eigenem Kfz"},
              {Art::Text, 3868, Zeile(56) + 520, 'N', 5.5, "Entfernung"},
              {Art::Text, 6440, Zeile(56) + 560, 'N', 5.5, "km x"},
              {Art::Text, 7000, Zeile(56) + 300, 'N', 5.5, "DM"},
              {Art::Text, 7600, Zeile(56) + 300, 'N', 5.5, "Pf"},
              {Art::Text, 8140, Zeile(56) + 450, 'N', 8, "="},
              {Art::Text, 10200, Zeile(56) + 20, 'N', 8, "DM"},
              {Art::Text, 10200, Zeile(57) + 20, 'N', 8, "DM"},
              {Art::Text, 10200, Zeile(58) + 20, 'N', 8, "DM"},
              {Art::Text, 10200, Zeile(60) + 20, 'N', 8, "DM"},
              {Art::Text, 10200, Zeile(61) + 20, 'N', 8, "DM"},
              {Art::Text, 10200, Zeile(62) + 20, 'N', 8, "DM"},
              {Art::Text, 925, Zeile(57) + 20, 'F', 6, "Fahrtkosten für Heimfahrten"},
              {Art::Text, 1333, Zeile(57) + 320, 'N', 5.5, "mit öffentlichen"},
              {Art::Text, 1333, Zeile(57) + 520, 'N', 5.5, "Verkehrsmitteln"},
              // "m. eigenem Kfz (Entfernung ... km)": the second half of the word on the line of the
              // distance, before its cell.
              {Art::Text, 3868, Zeile(57) + 20, 'N', 5.5, "m. eigenem Kfz (Ent-"},
              {Art::Text, 3868, Zeile(57) + 560, 'N', 5.5, "fernung"},
              {Art::Text, 5545, Zeile(57) + 560, 'N', 5.5, "km)"},
              {Art::Text, 5950, Zeile(57) + 20, 'N', 5.5, "Einzelfahrt"},
              {Art::Text, 6200, Zeile(57) + 260, 'N', 5.5, "DM"},
              {Art::Text, 6850, Zeile(57) + 260, 'N', 5.5, "Pf"},
              {Art::Text, 7560, Zeile(57) + 260, 'N', 5.5, "Anzahl"},
              {Art::Text, 7380, Zeile(57) + 260, 'F', 5.5, "x"},
              {Art::Text, 8140, Zeile(57) + 450, 'N', 8, "="},
              {Art::Text, 925, Zeile(58) + 270, 'F', 6, "Kosten der Unterkunft am Arbeitsort"},
              {Art::Weiter, 0, 0, 'N', 6, " (lt. Nachweis)"},
              {Art::Text, 925, Zeile(59) + 40, 'F', 6, "Verpflegungsmehraufwendungen"},
              {Art::Text, 825, Zeile(59) + 600, 'N', 5.5, "Abwesenheit mind. 8 Std."},
              {Art::Text, 825, Zeile(60) + 260, 'N', 5.5, "Zahl"},
              {Art::Text, 825, Zeile(60) + 460, 'N', 5.5, "der Tage"},
              {Art::Text, 2270, Zeile(60) + 460, 'N', 5.5, "x 10 DM"},
              {Art::Text, 3360, Zeile(59) + 600, 'N', 5.5, "Abwesenheit mind. 14 Std."},
              {Art::Text, 3360, Zeile(60) + 260, 'N', 5.5, "Zahl"},
              {Art::Text, 3360, Zeile(60) + 460, 'N', 5.5, "der Tage"},
              {Art::Text, 4870, Zeile(60) + 460, 'N', 5.5, "x 20 DM"},
              {Art::Text, 5895, Zeile(59) + 600, 'N', 5.5, "Abwesenheit von 24 Std."},
              {Art::Text, 5895, Zeile(60) + 260, 'N', 5.5, "Zahl"},
              {Art::Text, 5895, Zeile(60) + 460, 'N', 5.5, "der Tage"},
              {Art::Text, 7370, Zeile(60) + 260, 'N', 5.5, "x 46 DM"},
              {Art::Text, 8130, Zeile(60) + 450, 'N', 8, "="},
              {Art::Text, 11015, Zeile(58) + 900, 'F', 8, "Vom Arbeit-"},
              {Art::Text, 11015, Zeile(58) + 1180, 'F', 8, "geber"},
              {Art::Text, 11015, Zeile(58) + 1460, 'F', 8, "steuerfrei"},
              {Art::Text, 11015, Zeile(58) + 1740, 'F', 8, "ersetzt"},
              {Art::Text, 925, Zeile(62) + 270, 'N', 8, "Summe der Zeilen 56 bis 61"},
              {Art::Text, 10680, Zeile(62) + 250, 'N', 9, "-"},
              {Art::Text, 15450, Zeile(62) + 20, 'N', 8, "DM"},
          });
}

// Draws the column of line numbers and then the outer edges. The edges come last so that the fills
// of the column and the page cannot cover them.
void Zeilenspalte(platform::Canvas& dc) {
    Flaechen(dc, {{2, 1, 1, 0, 0, 725, 26240}});
    Draw_TextZentriert(dc, 362, 100, 'N', 6, "Zeile");
    Zeilennummern(dc, 31, 62, 0, 410, 241, 241);
    // The top and bottom edges end at 15935, where the green column of Amtsspalte begins with a
    // frame of its own. No right edge is drawn here for the same reason.
    Striche(dc, {
                    {1, 2, 0, 0, 15935, 0},
                    {1, 2, 0, 26240, 15935, 26240},
                    {1, 2, 0, 0, 0, 26240},
                });
}

// Fills the column right of 15935, which has its own row heights at the top and bottom and follows
// the printed lines only from 35 to 51 and at 62. Its fill has to precede everything else in the
// column.
void Amtsspalte(platform::Canvas& dc) {
    Flaechen(dc, {{3, 4, 4, 15935, 0, 18500, 26240}});
    // Days and kilometres of lines 35 to 37.
    const int kennzahlen[3][2] = {{40, 41}, {43, 44}, {46, 47}};
    for (int k = 0; k < 3; ++k) {
        const int oben = 1093 * k;
        const int mitte = k == 0 ? 546 : k == 1 ? 1640 : 2733;
        const int unten = k == 2 ? 3280 : 1093 * (k + 1);
        Draw_Linie(dc, 4, 1, 15935, mitte, 18500, mitte);
        Draw_Linie(dc, 4, 2, 15935, unten, 18500, unten);
        Draw_ZahlGruen(dc, 16085, oben + 100, 'F', 9, kennzahlen[k][0]);
        Draw_TextGruen(dc, 16500, oben + 200, 'N', 5.5, "Tage");
        Draw_ZahlGruen(dc, 16085, mitte + 100, 'F', 9, kennzahlen[k][1]);
        Draw_TextGruen(dc, 16500, mitte + 200, 'N', 5.5, "km");
        for (int x : {16960, 17468, 17976}) {
            Strichel(dc, x, mitte, 150, 1, 4);
            Strichel(dc, x, unten, 150, 1, 4);
        }
    }
    for (int y = 4100; y <= 17220; y += 820) {
        Draw_Linie(dc, 4, y == 5740 ? 2 : 1, 15935, y, 18500, y);
    }
    // The numbers named here are the distance codes, the second entries of kennzahlen, in the same
    // order. Both lists have to change together.
    const char* const zuKz[3] = {"zu Kz 41", "zu Kz 44", "zu Kz 47"};
    for (int k = 0; k < 3; ++k) {
        Draw_ZahlGruen(dc, 16085, Zeile(35 + k) + 150, 'F', 9, 61 + k);
        Draw_TextGruen(dc, 16600, Zeile(35 + k) + 100, 'N', 5.5, "Schlüsselz.");
    }
    for (int k = 0; k < 3; ++k) {
        Draw_TextGruen(dc, 16600, Zeile(35 + k) + 400, 'N', 5.5, zuKz[k]);
    }
    Codes(dc, {{16085, Zeile(38) + 50, 49},
               {16085, Zeile(39) + 50, 50},
               {16085, Zeile(40) + 50, 51},
               {16085, Zeile(44) + 50, 52},
               {16085, Zeile(48) + 50, 53},
               {16085, Zeile(51) + 50, 54}});
    // Five rows of expenses belonging to page 1.
    const int zeilen[6] = {17220, 18433, 19647, 20860, 22074, 23288};
    const int codes[5] = {64, 57, 58, 59, 60};
    const char* const bezug[5] = {"zu Zeile 7", "zu Zeilen 15 und 16", "zu Zeilen 14 und 18",
                                  "zu Zeilen 9 und 10", "zu Zeile 11"};
    // Starts at 1 because the rule at 17220 was already drawn by the loop over the printed lines.
    for (int k = 1; k < 6; ++k) {
        Draw_Linie(dc, 4, 1, 15935, zeilen[k], 18500, zeilen[k]);
    }
    for (int k = 0; k < 5; ++k) {
        Draw_ZahlGruen(dc, 16085, zeilen[k] + 100, 'F', 9, codes[k]);
        Draw_TextGruen(dc, 16600, zeilen[k] + 120, 'N', 5.5, "Werbungskosten");
    }
    for (int k = 0; k < 5; ++k) {
        Draw_TextGruen(dc, 16600, zeilen[k] + 340, 'N', 5.5, bezug[k]);
    }
    Striche(dc, {
                    {4, 1, 15935, 23980, 18500, 23980},
                    {4, 1, 15935, 24700, 18500, 24700},
                    {4, 1, 15935, 25420, 18500, 25420},
                });
    Codes(dc, {{16085, Zeile(62) + 50, 55}});
}

// Prints the codes 150 right of the column edge (13400 + 150 = 13550, 10865 + 150 = 11015), the
// same inset as in the green column. It needs the white areas to be painted already, as they would
// cover the codes.
void Kennzahlen(platform::Canvas& dc) {
    Codes(dc, {{13550, Zeile(38) + 50, 49},
               {13550, Zeile(39) + 50, 50},
               {13550, Zeile(40) + 50, 51},
               {13550, Zeile(44) + 50, 52},
               {13550, Zeile(48) + 50, 53},
               {13550, Zeile(51) + 50, 54},
               {13550, Zeile(62) + 50, 55},
               {11015, Zeile(35) + 50, 40},
               {13550, Zeile(35) + 50, 41},
               {11015, Zeile(36) + 50, 43},
               {13550, Zeile(36) + 50, 44},
               {11015, Zeile(37) + 50, 46},
               {13550, Zeile(37) + 50, 47}});
}

} // namespace

// Draws the page in layers, from the ground up to the codes. The person is not used, so the output
// is the same for both copies.
void Draw_AnlageN_Seite2(platform::Canvas& dc, char /*person*/) {
    Grund(dc);
    Zeilen31Bis48(dc);
    Texte31Bis48(dc);
    Texte38Bis48(dc);
    Zeilen49Bis62(dc);
    Texte49Bis62(dc);
    Zeilenspalte(dc);
    Amtsspalte(dc);
    Kennzahlen(dc);
}

} // namespace quastor
