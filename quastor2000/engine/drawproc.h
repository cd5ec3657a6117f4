#pragma once

#include "platform/core/canvas.h"

#include <string>

// The drawing primitives of the printed forms. Every position is in page units (hundredths of a
// millimetre) from the top-left corner of the page, y downwards; sizes of texts are points (a
// size of 0 or below is a pixel size, see `Draw_Schrift`); colours are indexes into
// `FarbTabelle`; a width code w gives a pen (w − pen offset) × 22 units wide. Every call leaves
// the canvas with its font, pen and brush as they were, and after a coloured or aligned text with
// black text and left-and-top alignment.
namespace quastor {

// The font of a text call: Arial, bold for the style letter 'F'. A size above 0 gives a
// character height of trunc(size × 2540 / 72) page units; a size of 0 or below a height in
// device pixels, (trunc(size) × 17000 / ZoomX) / 10, given negative as the canvas expects.
platform::Font Draw_Schrift(char stil, double groesse);

// The pen offset of the open project's options (0 without a project).
int StiftVersatz();

int Draw_Text(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text);
int Draw_TextZentriert(platform::Canvas& dc, int x, int y, char stil, double groesse,
                       const std::string& text);
int Draw_TextRechts(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text);
int Draw_TextGruen(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text);
int Draw_TextZentriertGruen(platform::Canvas& dc, int x, int y, char stil, double groesse,
                            const std::string& text);
int Draw_TextWeiss(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text);
int Draw_TextRot(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text);
int Draw_Zahl(platform::Canvas& dc, int x, int y, char stil, double groesse, int zahl);
int Draw_ZahlGruen(platform::Canvas& dc, int x, int y, char stil, double groesse, int zahl);
int Draw_TextFettNormal(platform::Canvas& dc, int x, int y, double groesse1, double groesse2,
                        const std::string& text1, const std::string& text2);
int Draw_TextNormalFett(platform::Canvas& dc, int x, int y, double groesse1, double groesse2,
                        const std::string& text1, const std::string& text2);
// Text 2 behind text 1, moved down by trunc((size 1 − size 2) × 22).
int Draw_ZweiTexte(platform::Canvas& dc, int x, int y, char stil1, double groesse1, char stil2,
                   double groesse2, const std::string& text1, const std::string& text2);
// In green: text 1 at (x1, y1), text 2 ending at x2, a dotted leader between them. Returns the x
// after text 1.
int Draw_TextMitPunktlinie(platform::Canvas& dc, int x1, int y1, char stil1, double groesse1,
                           const std::string& text1, int x2, int y2, char stil2, double groesse2,
                           const std::string& text2);
int Draw_Quadratmeter(platform::Canvas& dc, int x, int y, double groesse);

void Draw_Linie(platform::Canvas& dc, int farbe, int breite, int x1, int y1, int x2, int y2);
void Draw_Rechteck(platform::Canvas& dc, int fuellung, int rahmen, int breite, int x1, int y1, int x2,
                   int y2);
// Check-box squares standing on (x, y): side 508, 406 and 203 (green frame).
void Draw_Kaestchen(platform::Canvas& dc, int fuellung, int x, int y);
void Draw_KaestchenMittel(platform::Canvas& dc, int fuellung, int x, int y);
void Draw_KaestchenKleinGruen(platform::Canvas& dc, int fuellung, int x, int y);
// A filled arrow head: direction 0 down, 1 right, 2 left; any other direction draws nothing.
void Draw_Dreieck(platform::Canvas& dc, int x, int y, int richtung, int groesse, int farbe);

// Field display helpers.
int Draw_ZeichenZentriert(platform::Canvas& dc, int x, int y, char stil, double groesse,
                          const std::string& text);
int Draw_TextImRechteck(platform::Canvas& dc, const platform::Rect& rechteck, char stil, double groesse,
                        const std::string& text, unsigned flags);
int Draw_TextBreite(platform::Canvas& dc, char stil, double groesse, const std::string& text, int anzahl);
// A row of repetitions of the fill text reaching (or just passing) `breite`. Returns x.
int Draw_Fuelltext(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& fuell,
                   int breite);

// The day-month comb "TT MM TT MM" of a from/to pair: layout code (102, 103, 104, 201, 202, 302),
// column in units of 2535, row in units of 820, and whether to write the cell letters. An
// unknown code shows "Interner Fehler bei Funktion Draw_TTMM!" and draws nothing.
void Draw_TTMM(platform::Canvas& dc, int code, float spalte, float zeile, unsigned char buchstaben);

} // namespace quastor
