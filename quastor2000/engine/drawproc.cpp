/*
 * Draws texts, numbers, lines, boxes and triangles of a form on a platform canvas. Most text
 * helpers end in Draw_Text, which selects its font for the one call and returns x plus the text
 * width, so that the next piece can be placed right behind it. Text colour and alignment are not
 * saved: the helpers that change them set black and left-top afterwards, and callers have to work
 * with that state. Font, pen and brush are put back to what they were. Pen widths and rectangle
 * fills depend on an option of the current project, font heights for sizes that are not positive
 * on ZoomWerte.
 */
#include "quastor2000/engine/drawproc.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/option.h"
#include "quastor2000/engine/project.h"

#include <cstdio>

namespace quastor {

namespace {

constexpr int kSchwarz = 1;
constexpr int kWeiss = 0;
constexpr int kGruen = 4;
constexpr int kRot = 11;

// Selects a font for the lifetime of the object and restores the previous one.
class FontWahl {
public:
    // The old font is copied in the initialiser list, before the body replaces it. The canvas is
    // held by reference and must outlive the object.
    FontWahl(platform::Canvas& dc, char stil, double groesse) : dc_(dc), alt_(dc.font()) {
        dc_.setFont(Draw_Schrift(stil, groesse));
    }
    ~FontWahl() { dc_.setFont(alt_); }
    // A copy would set the old font a second time, at the end of its own lifetime.
    FontWahl(const FontWahl&) = delete;
    FontWahl& operator=(const FontWahl&) = delete;

private:
    platform::Canvas& dc_;
    platform::Font alt_;
};

// With an offset of 0 a width of 1 gives 22; an offset of 1 gives 0, and larger ones are held at 0
// instead of turning negative.
int StiftBreite(int breite) {
    const int b = (breite - StiftVersatz()) * 22;
    return b < 0 ? 0 : b;
}

int InFarbe(platform::Canvas& dc, int farbe, int x, int y, char stil, double groesse, const std::string& text,
            int (*zeichne)(platform::Canvas&, int, int, char, double, const std::string&)) {
    dc.setTextColor(Farbe(farbe));
    const int ergebnis = zeichne(dc, x, y, stil, groesse, text);
    // Goes back to black, not to the colour found on entry, so a caller drawing several texts in
    // another colour must set it again after this call.
    dc.setTextColor(Farbe(kSchwarz));
    return ergebnis;
}

int MitAusrichtung(platform::Canvas& dc, platform::TextAlign ausrichtung, int x, int y, char stil,
                   double groesse, const std::string& text) {
    dc.setTextAlign(ausrichtung);
    const int ergebnis = Draw_Text(dc, x, y, stil, groesse, text);
    dc.setTextAlign(platform::TextAlign::LeftTop);
    return ergebnis;
}

// Numbers below 10 get a leading blank and so take two characters: 7 becomes " 7".
std::string ZahlText(int zahl) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%2d", zahl);
    return puffer;
}

// The point (x, y) is the corner with the smallest x and the largest y: side 508 at (1000, 2000)
// covers 1000 to 1508 across and 1492 to 2000 in y.
void Kaestchen(platform::Canvas& dc, int fuellung, int rahmen, int seite, int x, int y) {
    Draw_Rechteck(dc, fuellung, rahmen, 1, x, y - seite, x + seite, y);
}

} // namespace

platform::Font Draw_Schrift(char stil, double groesse) {
    platform::Font font;
    font.family = "Arial";
    font.bold = stil == 'F';
    // The sign of the size selects the scale. A positive size is independent of the zoom: 12 gives
    // 423. Others are cut to a whole number, divided by ZoomX and keep their sign: -12 at ZoomX
    // 1000 gives -20.
    if (groesse > 0) {
        font.height = static_cast<int>(groesse * 2540 / 72);
    } else {
        const long long h = static_cast<long long>(groesse);
        // Stands in for a zoom of 0, which would otherwise be a division by zero.
        const long long w = ZoomWerte.ZoomX != 0 ? ZoomWerte.ZoomX : 1000;
        font.height = static_cast<int>((h * 17000 / w) / 10);
    }
    return font;
}

// Read anew at each call, so a changed option or project applies from the next drawing on. Without
// a project or its options the offset is 0.
int StiftVersatz() {
    if (AktuellesProjekt == nullptr || !AktuellesProjekt->Optionen) {
        return 0;
    }
    return (*AktuellesProjekt->Optionen)[Option::StiftVersatz];
}

int Draw_Text(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text) {
    FontWahl wahl(dc, stil, groesse);
    dc.drawText(x, y, text);
    return x + dc.textWidth(text);
}

int Draw_TextZentriert(platform::Canvas& dc, int x, int y, char stil, double groesse,
                       const std::string& text) {
    return MitAusrichtung(dc, platform::TextAlign::CenterTop, x, y, stil, groesse, text);
}

int Draw_TextRechts(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text) {
    const int nach = MitAusrichtung(dc, platform::TextAlign::RightTop, x, y, stil, groesse, text);
    // Draw_Text answers x plus the width although the text ends at x; mirroring that around x
    // gives the left edge. With x 1000 and width 300, 1300 becomes 700.
    return 2 * x - nach;
}

int Draw_TextGruen(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text) {
    return InFarbe(dc, kGruen, x, y, stil, groesse, text, Draw_Text);
}

int Draw_TextZentriertGruen(platform::Canvas& dc, int x, int y, char stil, double groesse,
                            const std::string& text) {
    return InFarbe(dc, kGruen, x, y, stil, groesse, text, Draw_TextZentriert);
}

int Draw_TextWeiss(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text) {
    return InFarbe(dc, kWeiss, x, y, stil, groesse, text, Draw_Text);
}

int Draw_TextRot(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& text) {
    return InFarbe(dc, kRot, x, y, stil, groesse, text, Draw_Text);
}

int Draw_Zahl(platform::Canvas& dc, int x, int y, char stil, double groesse, int zahl) {
    return Draw_Text(dc, x, y, stil, groesse, ZahlText(zahl));
}

int Draw_ZahlGruen(platform::Canvas& dc, int x, int y, char stil, double groesse, int zahl) {
    return Draw_TextGruen(dc, x, y, stil, groesse, ZahlText(zahl));
}

int Draw_TextFettNormal(platform::Canvas& dc, int x, int y, double groesse1, double groesse2,
                        const std::string& text1, const std::string& text2) {
    const int x2 = Draw_Text(dc, x, y, 'F', groesse1, text1);
    return Draw_Text(dc, x2, y, 'N', groesse2, text2);
}

int Draw_TextNormalFett(platform::Canvas& dc, int x, int y, double groesse1, double groesse2,
                        const std::string& text1, const std::string& text2) {
    const int x2 = Draw_Text(dc, x, y, 'N', groesse1, text1);
    return Draw_Text(dc, x2, y, 'F', groesse2, text2);
}

int Draw_ZweiTexte(platform::Canvas& dc, int x, int y, char stil1, double groesse1, char stil2,
                   double groesse2, const std::string& text1, const std::string& text2) {
    const int x2 = Draw_Text(dc, x, y, stil1, groesse1, text1);
    // The difference in size shifts the second text: sizes 12 and 8 add 88 to y.
    const int y2 = y + static_cast<int>((groesse1 - groesse2) * 22);
    return Draw_Text(dc, x2, y2, stil2, groesse2, text2);
}

int Draw_TextMitPunktlinie(platform::Canvas& dc, int x1, int y1, char stil1, double groesse1,
                           const std::string& text1, int x2, int y2, char stil2, double groesse2,
                           const std::string& text2) {
    // Set once around the three parts. Draw_TextGruen would not do here, as it sets the colour
    // back to black after each text.
    dc.setTextColor(Farbe(kGruen));
    const int xe = Draw_Text(dc, x1, y1, stil1, groesse1, text1);
    const int xl = Draw_TextRechts(dc, x2, y2, stil2, groesse2, text2);
    // The gap runs from the end of the first text to the left edge of the right-aligned one. Both
    // must be drawn first, since their results supply these two positions.
    Draw_Fuelltext(dc, xe, y1, stil1, groesse1, " . ", xl - xe);
    dc.setTextColor(Farbe(kSchwarz));
    return xe;
}

int Draw_Quadratmeter(platform::Canvas& dc, int x, int y, double groesse) {
    const int x2 = Draw_Text(dc, x, y, 'N', groesse, "m");
    // For size 12 the "2" is drawn in size 9 with y reduced by 2.
    return Draw_Text(dc, x2, y - static_cast<int>(groesse * 0.2), 'N', groesse * 3 * 0.25, "2");
}

void Draw_Linie(platform::Canvas& dc, int farbe, int breite, int x1, int y1, int x2, int y2) {
    const platform::Pen alt = dc.pen();
    dc.setPen(platform::Pen{StiftBreite(breite), Farbe(farbe)});
    dc.drawLine(x1, y1, x2, y2);
    dc.setPen(alt);
}

void Draw_Rechteck(platform::Canvas& dc, int fuellung, int rahmen, int breite, int x1, int y1, int x2,
                   int y2) {
    const platform::Pen altPen = dc.pen();
    const platform::Brush altBrush = dc.brush();
    dc.setPen(platform::Pen{StiftBreite(breite), Farbe(rahmen)});
    // Only the fill can come from the palette, and only with a pen offset of 0 and a fill number
    // above 0; the frame colour is looked up through Farbe in either case.
    const bool ausPalette = StiftVersatz() == 0 && fuellung > 0;
    dc.setBrush(platform::Brush{ausPalette ? PalettenFarbe(fuellung) : Farbe(fuellung)});
    dc.drawRect(x1, y1, x2, y2);
    dc.setBrush(altBrush);
    dc.setPen(altPen);
}

void Draw_Kaestchen(platform::Canvas& dc, int fuellung, int x, int y) {
    Kaestchen(dc, fuellung, kSchwarz, 508, x, y);
}

void Draw_KaestchenMittel(platform::Canvas& dc, int fuellung, int x, int y) {
    Kaestchen(dc, fuellung, kSchwarz, 406, x, y);
}

void Draw_KaestchenKleinGruen(platform::Canvas& dc, int fuellung, int x, int y) {
    Kaestchen(dc, fuellung, kGruen, 203, x, y);
}

// The direction picks the side of the tip: 0 towards larger y, 1 towards larger x, 2 towards
// smaller x. Size 100 at (0, 0) with direction 0 gives (0, 0), (100, 0) and (50, 50).
void Draw_Dreieck(platform::Canvas& dc, int x, int y, int richtung, int groesse, int farbe) {
    const int h = groesse / 2;
    std::vector<platform::Point> punkte;
    switch (richtung) {
    case 0:
        punkte = {{x, y}, {x + groesse, y}, {x + h, y + h}};
        break;
    case 1:
        punkte = {{x, y}, {x + h, y + h}, {x, y + groesse}};
        break;
    case 2:
        punkte = {{x, y}, {x - h, y + h}, {x, y + groesse}};
        break;
    default:
        // Leaves before pen and brush are touched, so an unknown direction draws nothing and
        // changes nothing.
        return;
    }
    const platform::Pen altPen = dc.pen();
    const platform::Brush altBrush = dc.brush();
    // A fixed width that bypasses StiftBreite, so the project's pen offset has no effect on
    // triangles.
    dc.setPen(platform::Pen{22, Farbe(farbe)});
    dc.setBrush(platform::Brush{Farbe(farbe)});
    dc.drawPolygon(punkte);
    dc.setBrush(altBrush);
    dc.setPen(altPen);
}

int Draw_ZeichenZentriert(platform::Canvas& dc, int x, int y, char stil, double groesse,
                          const std::string& text) {
    dc.setTextAlign(platform::TextAlign::CenterTop);
    {
        FontWahl wahl(dc, stil, groesse);
        // Cut by character and not by byte, so that a character of several bytes stays whole.
        dc.drawText(x, y, platform::utf8Left(text, 1));
    }
    dc.setTextAlign(platform::TextAlign::LeftTop);
    return 0;
}

int Draw_TextImRechteck(platform::Canvas& dc, const platform::Rect& rechteck, char stil, double groesse,
                        const std::string& text, unsigned flags) {
    FontWahl wahl(dc, stil, groesse);
    dc.drawTextInRect(rechteck, text, flags | platform::TextSingleLine);
    return 0;
}

int Draw_TextBreite(platform::Canvas& dc, char stil, double groesse, const std::string& text, int anzahl) {
    FontWahl wahl(dc, stil, groesse);
    // A negative count is taken as 0; converted directly, it would become a huge unsigned number
    // and measure the whole text.
    const std::size_t n = anzahl < 0 ? 0 : static_cast<std::size_t>(anzahl);
    return dc.textWidth(platform::utf8Left(text, n));
}

int Draw_Fuelltext(platform::Canvas& dc, int x, int y, char stil, double groesse, const std::string& fuell,
                   int breite) {
    std::string puffer;
    const std::size_t fuellLaenge = platform::utf8Length(fuell);
    // An empty fill text would never lengthen the buffer, and the loop would not end. With " . "
    // it stops at 252 characters, as three more would pass the limit.
    if (fuellLaenge > 0) {
        while (platform::utf8Length(puffer) + fuellLaenge < 254) {
            puffer += fuell;
        }
    }
    std::size_t n = 254;
    {
        // Measures in the font that Draw_Text selects below; the width would not match the drawn
        // text otherwise.
        FontWahl wahl(dc, stil, groesse);
        for (std::size_t k = 0; k <= 253; ++k) {
            // The first prefix at least as wide as the gap is taken, so the fill may reach beyond
            // it by part of a character. If none is wide enough, n stays 254 and the whole buffer
            // is drawn.
            if (dc.textWidth(platform::utf8Left(puffer, k)) >= breite) {
                n = k;
                break;
            }
        }
    }
    Draw_Text(dc, x, y, stil, groesse, platform::utf8Left(puffer, n));
    return x;
}

} // namespace quastor
