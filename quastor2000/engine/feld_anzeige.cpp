/*
 * Places and draws the contents of form fields and boxes, and finds the record under a point. Two
 * coordinate systems run side by side: the input functions work in window pixels, scale by the
 * shared ZoomWerte and subtract an offset (ox, oy), while the page functions draw in page units
 * and leave scaling to the canvas. The STRUCT_TABLE methods walk the records of the current page
 * and pass each one to the free functions. For input, BerechneTextLage fixes the text position
 * first; text, caret and selection bar all derive from it, so they stay aligned.
 */
#include "quastor2000/engine/feld_anzeige.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/struct_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace quastor {

namespace {

constexpr int kWeiss = 0;
constexpr int kSchwarz = 1;
constexpr int kRot = 11;
constexpr int kGelb = 12;
constexpr int kKammAbstand = 200; // the point of a comb field lies 2 mm right of its edge

// Codes are compared as text, so the leading zero counts: "01" is found, "1" is not.
const std::array<std::pair<const char*, const char*>, 16> kReligionen{{
    {"01", "ev.-luth."},
    {"02", "ev."},
    {"03", "röm.kath."},
    {"04", "altkath."},
    {"05", "ev./reform."},
    {"06", "ev./uniert"},
    {"07", "franz.-ref."},
    {"08", "israel."},
    {"09", "jüdisch"},
    {"10", "sonstige"},
    {"11", "keine"},
    {"12", "isr.-würt."},
    {"13", "freir.-bad."},
    {"14", "freir./Pfalz"},
    {"15", "freir./Mainz"},
    {"16", "unitarisch"},
}};

// A zoom of 0 or below is replaced by 1000, because the value is used as a divisor throughout this
// code.
int ZoomX() {
    return ZoomWerte.ZoomX > 0 ? ZoomWerte.ZoomX : 1000;
}

int ZoomY() {
    return ZoomWerte.ZoomY > 0 ? ZoomWerte.ZoomY : 1000;
}

// The i-th character of a text (UTF-8), empty past its end.
std::string ZeichenAn(const std::string& text, int i) {
    const std::size_t von = platform::utf8Offset(text, static_cast<std::size_t>(i));
    const std::size_t bis = platform::utf8Offset(text, static_cast<std::size_t>(i) + 1);
    return text.substr(von, bis - von);
}

// Alignment codes: 2 is right, 6 is centred, any other value left. Ausrichtung and
// BerechneTextLage test the same codes, so a new code has to be added in all three.
unsigned Format(int ausrichtung) {
    if (ausrichtung == 2) {
        return platform::TextRight;
    }
    if (ausrichtung == 6) {
        return platform::TextCenter;
    }
    return platform::TextLeft;
}

platform::TextAlign Ausrichtung(int ausrichtung) {
    if (ausrichtung == 2) {
        return platform::TextAlign::RightTop;
    }
    if (ausrichtung == 6) {
        return platform::TextAlign::CenterTop;
    }
    return platform::TextAlign::LeftTop;
}

// Page y values of a record (the records keep them negated).
int SeiteOben(const STRUCT_FELD& f) {
    return -f.Oben;
}
int SeiteUnten(const STRUCT_FELD& f) {
    return -f.Unten;
}

// The pixel x of a comb cell position (cells from the field's left edge), rounded or truncated.
double KammX(const STRUCT_FELD& f, double zellen) {
    // The result stays a double so that the caller picks the rounding: ZeichneEingabe rounds the
    // cell middle, CaretX truncates.
    return PixelX(f.Links + zellen * f.Raster);
}

// Whether a record covers an area of the page. A record of zero size (one that only keeps a value
// beside another field) shows nothing at all.
bool HatFlaeche(const STRUCT_FELD& f) {
    return f.Rechts > f.Links && SeiteUnten(f) > SeiteOben(f);
}

// The rectangle a content is drawn into, in page units (y downwards): the field shrunk by its
// margins, and never beyond the field itself. A field narrower than its margins leaves it empty.
platform::Rect InhaltsRechteck(const STRUCT_FELD& f, int punkte) {
    const int unten = SeiteUnten(f);
    // The top is set so that one line of text ends 100 units above the lower edge. With a lower
    // edge at 1000 and size 10 that is 1000 - 100 - 361 = 539; a field starting at 600 keeps 600
    // instead.
    return platform::Rect{f.Links + 200, std::max(SeiteOben(f), unten - 100 - SeitenSchrifthoehe(punkte)),
                          f.Rechts - 200, unten};
}

bool IstLeer(const platform::Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The number of comb cells whose middle lies inside the field: a character is centred on each.
int Zellen(const STRUCT_FELD& f) {
    int zellen = 0;
    // The test for Raster also ends the loop, since with a spacing of 0 the position would not
    // advance. Example: a field from 0 to 1200 with Raster 500 has middles at 250 and 750 inside
    // and 1250 outside, so 2 cells.
    while (f.Raster > 0 && f.Links + (zellen + 0.5) * f.Raster < f.Rechts) {
        ++zellen;
    }
    return zellen;
}

// Draws a text character by character into the cells of a comb field (page canvas), at most
// `zellen` characters.
void ZeichneKamm(platform::Canvas& dc, const STRUCT_FELD& f, const std::string& text, int punkte,
                 int zellen) {
    const int oben = SeiteUnten(f) - 100 - SeitenSchrifthoehe(punkte);
    // Counts characters, not bytes, so an umlaut takes one cell.
    const int anzahl = std::min(zellen, static_cast<int>(platform::utf8Length(text)));
    for (int i = 0; i < anzahl; ++i) {
        const int x = static_cast<int>(f.Links + (i + 0.5) * f.Raster);
        Draw_ZeichenZentriert(dc, x, oben, 'N', punkte, ZeichenAn(text, i));
    }
}

void Linie(platform::Canvas& dc, int farbe, int breite, const platform::Rect& r) {
    Draw_Linie(dc, farbe, breite, r.left, r.top, r.right, r.top);
    Draw_Linie(dc, farbe, breite, r.right, r.top, r.right, r.bottom);
    Draw_Linie(dc, farbe, breite, r.right, r.bottom, r.left, r.bottom);
    Draw_Linie(dc, farbe, breite, r.left, r.bottom, r.left, r.top);
}

} // namespace

// Picks the point size from the field height in page units: up to 300 gives 6, below 500 gives 8,
// from 500 on 10. Two capacities drop back to 8 when their text grows long, so the size can change
// while a text is edited and must be asked again after each change.
int GetSchriftgroesse(const STRUCT_FELD& feld) {
    const int h = SeiteUnten(feld) - SeiteOben(feld);
    if (h <= 300) {
        return 6;
    }
    if (h < 500) {
        return 8;
    }
    const int laenge = static_cast<int>(platform::utf8Length(feld.Text));
    if ((feld.Kapazitaet == 9 && laenge > 10) || (feld.Kapazitaet == 50 && laenge > 39)) {
        return 8;
    }
    return 10;
}

// Integer arithmetic, cut downwards: size 10 gives 361 page units, size 8 gives 288, size 6 gives
// 216.
int SeitenSchrifthoehe(int punkte) {
    return 361 * punkte / 10;
}

int PixelSchrifthoehe(int punkte) {
    // Evaluated from left to right, with a cut after each division. At zoom 1500, size 8 gives 11
    // × 8 / 10 = 8; multiplying first would give 9.
    return 17000 / ZoomX() * punkte / 10;
}

// An unknown or empty code gives an empty text.
std::string ReligionsText(const std::string& code) {
    for (const auto& [schluessel, text] : kReligionen) {
        if (code == schluessel) {
            return text;
        }
    }
    return {};
}

std::string ErsteZeile(const std::string& text) {
    // Without a line break the search returns npos, and substr then yields the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

double PixelX(double wert) {
    return wert * ZoomWerte.ViewportX / ZoomX();
}

double PixelY(double wert) {
    // ViewportY is negative by default while callers pass y already turned downwards, so its sign
    // is dropped here.
    return wert * std::abs(ZoomWerte.ViewportY) / ZoomY();
}

// Halves go upwards for either sign: 2.5 becomes 3 and -2.5 becomes -2. A plain cast would cut
// towards zero.
int Runde(double wert) {
    return static_cast<int>(std::floor(wert + 0.5));
}

// Computes where the input text stands in the window: the anchor x0, the top and bottom, and the
// left and right edges for the record's current length. It depends on zoom, offset and text, so a
// result is stale once one of them changes.
TextLage BerechneTextLage(platform::Canvas& dc, const STRUCT_FELD& feld, int ox, int oy) {
    TextLage lage;
    lage.punkte = GetSchriftgroesse(feld);
    lage.ox = ox;
    // The offset is subtracted after rounding, so moving the window by whole pixels shifts every
    // text by exactly that amount.
    lage.x0 = Runde(PixelX(feld.x)) - ox;
    const int y0 = Runde(PixelY(-feld.y)) - oy;
    lage.oben = y0 - PixelSchrifthoehe(lage.punkte);
    // The height is that of a 10 point line plus one pixel, whatever size was chosen: at zoom 1000
    // the lower edge is 18 pixels below the top.
    lage.unten = lage.oben + 17000 / ZoomX() + 1;
    const int breite = PixelBreite(dc, feld, lage.punkte, feld.Laenge);
    if (feld.Raster != 0) {
        lage.links = lage.x0 + 1;
        lage.rechts = lage.links + breite;
    } else if (feld.Ausrichtung == 2) {
        lage.links = lage.x0 - breite;
        lage.rechts = lage.x0;
    } else if (feld.Ausrichtung == 6) {
        // Both halves are cut to whole pixels: a width of 15 reaches 7 pixels to either side of
        // the anchor.
        lage.links = lage.x0 - breite / 2;
        lage.rechts = lage.x0 + breite / 2;
    } else {
        lage.links = lage.x0;
        lage.rechts = lage.x0 + breite;
    }
    return lage;
}

int PixelBreite(platform::Canvas& dc, const STRUCT_FELD& feld, int punkte, int anzahl) {
    if (feld.Raster != 0) {
        // In a comb the width follows from the cell count alone, not from the letters.
        return static_cast<int>(PixelX(static_cast<double>(anzahl) * feld.Raster));
    }
    // The negated size asks for a font height in device pixels, matching the window coordinates.
    return Draw_TextBreite(dc, 'N', -punkte, feld.Text, anzahl);
}

int CaretX(platform::Canvas& dc, const STRUCT_FELD& feld, const TextLage& lage) {
    if (feld.Raster != 0) {
        // The caret stands a fifth of the way into its cell. With Links 1000, Raster 500 and Caret
        // 2 that is page x 2100, or 98 pixels at zoom 1000 before the offset is taken off.
        return static_cast<int>(KammX(feld, feld.Caret + 0.2)) - lage.ox;
    }
    // Starts from the left edge of the text for every alignment, so lage must have been computed
    // from the same field in its present state.
    return lage.links + PixelBreite(dc, feld, lage.punkte, feld.Caret);
}

void ZeichneEingabe(platform::Canvas& dc, const STRUCT_FELD& feld, int ox, int oy) {
    if (!HatFlaeche(feld)) {
        return;
    }
    const TextLage lage = BerechneTextLage(dc, feld, ox, oy);
    if (feld.Raster != 0) {
        for (int i = 0; i < feld.Laenge; ++i) {
            Draw_ZeichenZentriert(dc, Runde(KammX(feld, i + 0.5)) - ox, lage.oben, 'N', -lage.punkte,
                                  ZeichenAn(feld.Text, i));
        }
        return;
    }
    // The alignment is set on the canvas so that x0 can serve as left edge, centre or right edge.
    // It is set back afterwards because later calls count on left and top.
    dc.setTextAlign(Ausrichtung(feld.Ausrichtung));
    Draw_Text(dc, lage.x0, lage.oben, 'N', -lage.punkte, feld.Text);
    dc.setTextAlign(platform::TextAlign::LeftTop);
}

void ZeichneInhalt(platform::Canvas& dc, const STRUCT_FELD& feld) {
    const int punkte = GetSchriftgroesse(feld);
    if (feld.Raster != 0) {
        // A text longer than the comb (read from a file) shows only what its cells hold.
        ZeichneKamm(dc, feld, feld.Text, punkte, Zellen(feld));
        return;
    }
    const platform::Rect rechteck = InhaltsRechteck(feld, punkte);
    if (IstLeer(rechteck)) {
        return;
    }
    // This field stores a code; the page shows the matching name, centred whatever the field's own
    // alignment says.
    if (feld.GetHinweis() == "Religion") {
        Draw_TextImRechteck(dc, rechteck, 'N', punkte, ReligionsText(feld.Text), platform::TextCenter);
        return;
    }
    Draw_TextImRechteck(dc, rechteck, 'N', punkte, ErsteZeile(feld.Text), Format(feld.Ausrichtung));
}

// Marks a field that has neither length nor text with a yellow area and the label
// "number:capacity", for instance "12:30".
void ZeichneLeermarke(platform::Canvas& dc, const STRUCT_FELD& feld, int index) {
    if (feld.Laenge != 0 || !feld.Text.empty() || !HatFlaeche(feld)) {
        return;
    }
    Draw_Rechteck(dc, kGelb, kSchwarz, 1, feld.Links, SeiteOben(feld), feld.Rechts, SeiteUnten(feld));
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%d:%d", index, feld.Kapazitaet);
    const int punkte = GetSchriftgroesse(feld);
    if (feld.Raster != 0) {
        // The buffer size serves as the cell limit, so the label is not cut to the cells of the
        // comb; its own length ends the loop.
        ZeichneKamm(dc, feld, puffer, punkte, static_cast<int>(sizeof puffer));
        return;
    }
    dc.setTextAlign(Ausrichtung(feld.Ausrichtung));
    Draw_Text(dc, feld.x, -feld.y - SeitenSchrifthoehe(punkte), 'N', punkte, puffer);
    dc.setTextAlign(platform::TextAlign::LeftTop);
}

void ZeichneFehlerRahmen(platform::Canvas& dc, const STRUCT_FELD& feld) {
    if (feld.Fehlermarke && HatFlaeche(feld)) {
        Linie(dc, kRot, 5, platform::Rect{feld.Links, SeiteOben(feld), feld.Rechts, SeiteUnten(feld)});
    }
}

void ZeichneKreuzAufSeite(platform::Canvas& dc, const STRUCT_BOX& box) {
    if (box.Zustand == 1) {
        Draw_Linie(dc, kSchwarz, 2, box.Links, -box.Oben, box.Rechts, -box.Unten);
        Draw_Linie(dc, kSchwarz, 2, box.Links, -box.Unten, box.Rechts, -box.Oben);
    }
}

// The frame lies 50 units outside the box on each side, whereas a field's frame runs on the
// field's edges.
void ZeichneFehlerRahmen(platform::Canvas& dc, const STRUCT_BOX& box) {
    if (box.Fehlermarke) {
        Linie(dc, kRot, 5, platform::Rect{box.Links - 50, -box.Oben - 50, box.Rechts + 50, -box.Unten + 50});
    }
}

// ---- The operations of the form object ----

int STRUCT_TABLE::FindFeldByPoint(int x, int y) const {
    // Expects x and y in page pixels, with the window offset already added. The bounds are strict,
    // so a point on the edge misses; where fields overlap, the lowest number wins. A first field
    // of 0 or below ends the loop at once, and 0 means no hit.
    for (int n = GetErstesFeldDerSeite(); n > 0 && n <= GetLetztesFeldDerSeite(); ++n) {
        const STRUCT_FELD* f = Feld(n);
        if (f != nullptr && !f->Kenn.empty() && x > SeitenPixel(f->Links, ZoomX()) &&
            x < SeitenPixel(f->Rechts, ZoomX()) && y > SeitenPixel(-f->Oben, ZoomY()) &&
            y < SeitenPixel(-f->Unten, ZoomY())) {
            return n;
        }
    }
    return 0;
}

// Works like the field search, but box numbers are looked up separately, so a result says nothing
// about a field of the same number.
int STRUCT_TABLE::FindBoxByPoint(int x, int y) const {
    for (int n = GetErsteBoxDerSeite(); n > 0 && n <= GetLetzteBoxDerSeite(); ++n) {
        const STRUCT_BOX* b = Box(n);
        if (b != nullptr && !b->Kenn.empty() && x > SeitenPixel(b->Links, ZoomX()) &&
            x < SeitenPixel(b->Rechts, ZoomX()) && y > SeitenPixel(-b->Oben, ZoomY()) &&
            y < SeitenPixel(-b->Unten, ZoomY())) {
            return n;
        }
    }
    return 0;
}

platform::Point STRUCT_TABLE::GetFeldPoint(int n) const {
    const STRUCT_FELD* f = Feld(n);
    if (f == nullptr) {
        return {};
    }
    // For a comb at x 1000 the point moves to 1200, which is 56 pixels instead of 47 at zoom 1000.
    const int x = f->Raster != 0 ? f->x + kKammAbstand : f->x;
    return {SeitenPixel(x, ZoomX()), SeitenPixel(-f->y, ZoomY())};
}

platform::Point STRUCT_TABLE::GetBoxPoint(int n) const {
    const STRUCT_BOX* b = Box(n);
    if (b == nullptr) {
        return {};
    }
    return {SeitenPixel(b->Links, ZoomX()), SeitenPixel(-b->Oben, ZoomY())};
}

platform::Point STRUCT_TABLE::GetCaretPunkt(platform::Canvas& dc, int n, int ox, int oy) const {
    const STRUCT_FELD* f = Feld(n);
    if (f == nullptr) {
        return {};
    }
    const TextLage lage = BerechneTextLage(dc, *f, ox, oy);
    // At zoom 1000 the lower edge is 18 pixels below the text top, so the caret starts one pixel
    // below that top.
    return {CaretX(dc, *f, lage), lage.unten - 17};
}

void STRUCT_TABLE::ZeichneFeldtext(platform::Canvas& dc, int n, int ox, int oy) const {
    if (const STRUCT_FELD* f = Feld(n)) {
        ZeichneEingabe(dc, *f, ox, oy);
    }
}

// Erases by drawing the same text again in white. It must run before the text, zoom or offset
// changes, or the white letters no longer cover the old ones.
void STRUCT_TABLE::LoescheFeldtextAnzeige(platform::Canvas& dc, int n, int ox, int oy) const {
    dc.setTextColor(Farbe(kWeiss));
    ZeichneFeldtext(dc, n, ox, oy);
    dc.setTextColor(Farbe(kSchwarz));
}

void STRUCT_TABLE::ZeichneFeldtexte(platform::Canvas& dc, int ox, int oy) const {
    for (int n = GetErstesFeldDerSeite(); n > 0 && n <= GetLetztesFeldDerSeite(); ++n) {
        // These fields hold a code, which ZeichneInhalt turns into a name, so the raw text is left
        // out here.
        if (GetFeldHinweis(n) != "Religion") {
            ZeichneFeldtext(dc, n, ox, oy);
        }
    }
}

void STRUCT_TABLE::ZeichneAuswahl(platform::Canvas& dc, int ox, int oy) const {
    const STRUCT_FELD* f = Feld(SelektiertesFeld);
    if (f == nullptr) {
        return;
    }
    const TextLage lage = BerechneTextLage(dc, *f, ox, oy);
    const platform::Pen altPen = dc.pen();
    const platform::Brush altBrush = dc.brush();
    const platform::Color tuerkis{0, 128, 128};
    dc.setPen(platform::Pen{0, tuerkis});
    dc.setBrush(platform::Brush{tuerkis});
    // The bar has to come before the text, as it would otherwise cover the white letters drawn
    // next.
    dc.drawRect(lage.links, lage.oben, lage.rechts, lage.unten);
    dc.setBrush(altBrush);
    dc.setPen(altPen);
    dc.setTextColor(Farbe(kWeiss));
    ZeichneEingabe(dc, *f, ox, oy);
    // Black is set outright, not the colour found on entry, so callers get black text back.
    dc.setTextColor(Farbe(kSchwarz));
}

void STRUCT_TABLE::ToggleBox(platform::Canvas& dc, int n, int ox, int oy) {
    STRUCT_BOX* b = Box(n);
    if (b == nullptr) {
        return;
    }
    // Any state other than 1 counts as unchecked and becomes 1.
    b->Zustand = b->Zustand == 1 ? 0 : 1;
    const platform::Pen altPen = dc.pen();
    // The new state picks the colour: black draws the cross, white paints over the existing one.
    // Both must use the same end points and pen width for the erasing to fit.
    dc.setPen(platform::Pen{2, Farbe(b->Zustand == 1 ? kSchwarz : kWeiss)});
    const int links = Runde(PixelX(b->Links)) - ox;
    const int rechts = Runde(PixelX(b->Rechts)) - ox;
    const int oben = Runde(PixelY(-b->Oben)) - oy;
    const int unten = Runde(PixelY(-b->Unten)) - oy;
    dc.drawLine(links, oben, rechts, unten);
    dc.drawLine(links, unten, rechts, oben);
    dc.setPen(altPen);
}

void STRUCT_TABLE::ZeichneLeereFelder(platform::Canvas& dc) const {
    for (int n = GetErstesFeldDerSeite(); n > 0 && n <= GetLetztesFeldDerSeite(); ++n) {
        const STRUCT_FELD* f = Feld(n);
        if (f != nullptr && !f->Kenn.empty()) {
            ZeichneLeermarke(dc, *f, n);
        }
    }
}

// Draws in page units. Fields without a Kenn are passed over; for boxes the state alone decides
// whether a cross appears.
void STRUCT_TABLE::ZeichneInhalte(platform::Canvas& dc) const {
    for (int n = GetErstesFeldDerSeite(); n > 0 && n <= GetLetztesFeldDerSeite(); ++n) {
        const STRUCT_FELD* f = Feld(n);
        if (f != nullptr && !f->Kenn.empty()) {
            ZeichneInhalt(dc, *f);
        }
    }
    for (int n = GetErsteBoxDerSeite(); n > 0 && n <= GetLetzteBoxDerSeite(); ++n) {
        if (const STRUCT_BOX* b = Box(n)) {
            ZeichneKreuzAufSeite(dc, *b);
        }
    }
}

// The record type selects the overload of ZeichneFehlerRahmen, and each overload checks the error
// mark itself, so unmarked records draw nothing.
void STRUCT_TABLE::ZeichneFehlerMarken(platform::Canvas& dc) const {
    for (int n = GetErstesFeldDerSeite(); n > 0 && n <= GetLetztesFeldDerSeite(); ++n) {
        if (const STRUCT_FELD* f = Feld(n)) {
            ZeichneFehlerRahmen(dc, *f);
        }
    }
    for (int n = GetErsteBoxDerSeite(); n > 0 && n <= GetLetzteBoxDerSeite(); ++n) {
        if (const STRUCT_BOX* b = Box(n)) {
            ZeichneFehlerRahmen(dc, *b);
        }
    }
}

} // namespace quastor
