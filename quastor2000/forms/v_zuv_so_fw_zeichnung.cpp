/*
 * Supplies the shared building blocks of form pages: fills, frames, headings, line numbers and
 * footers, all drawn at once on the canvas passed in. Callers give most positions, while colours
 * and line widths are fixed here, so forms built from these parts look alike. Nothing is kept
 * between calls, and the order of calls decides what stays visible: Hintergrund belongs first,
 * then the areas, then text and ticks.
 */
#include "quastor2000/forms/v_zuv_so_fw_zeichnung.h"

#include "quastor2000/engine/drawproc.h"
#include "quastor2000/forms/formulare.h"

namespace quastor::anlage {

namespace {

constexpr int kWeiss = 0;
constexpr int kSchwarz = 1;
constexpr int kGrau = 2;
constexpr int kBlassgruen = 3;
constexpr int kGruen = 4;

} // namespace

void Hintergrund(platform::Canvas& dc, const Bereich& b) {
    Draw_Rechteck(dc, kGrau, kWeiss, 0, b.x1, b.y1, b.x2, b.y2);
}

void WeisseFlaechen(platform::Canvas& dc, std::initializer_list<Bereich> liste) {
    for (const Bereich& b : liste) {
        Draw_Rechteck(dc, kWeiss, kWeiss, 0, b.x1, b.y1, b.x2, b.y2);
    }
}

void GerahmteFlaeche(platform::Canvas& dc, const Bereich& b) {
    Draw_Rechteck(dc, kWeiss, kSchwarz, 4, b.x1, b.y1, b.x2, b.y2);
}

void Amtsflaeche(platform::Canvas& dc, const Bereich& b) {
    Draw_Rechteck(dc, kBlassgruen, kGruen, 4, b.x1, b.y1, b.x2, b.y2);
}

void Abschnitt(platform::Canvas& dc, const Bereich& b, const char* titel) {
    Draw_Rechteck(dc, kSchwarz, kSchwarz, 0, b.x1, b.y1, b.x2, b.y2);
    Draw_TextWeiss(dc, b.x1 + 200, b.y1, 'F', 9.5, titel);
}

void WeisseKaestchen(platform::Canvas& dc, std::initializer_list<Punkt> liste) {
    for (const Punkt& p : liste) {
        Draw_Kaestchen(dc, kWeiss, p.x, p.y);
    }
}

// Each y is the foot of a tick, which rises by hoehe from there.
void GruenStrichel(platform::Canvas& dc, int x, int hoehe, std::initializer_list<int> ys) {
    for (const int y : ys) {
        Draw_Linie(dc, kGruen, 1, x, y - hoehe, x, y);
    }
}

// The upper 1640 units take the name and the lower 820 the tax number; only the right edge varies.
void Namensfeld(platform::Canvas& dc, int x2, const std::string& titel) {
    Draw_Rechteck(dc, kWeiss, kSchwarz, 1, 1450, 0, x2, 2460);
    Draw_Linie(dc, kSchwarz, 1, 1450, 1640, x2, 1640);
    Draw_Text(dc, 1650, 0, 'N', 8, titel);
    Draw_Text(dc, 1650, 1640, 'N', 8, "Steuernummer");
}

void Erklaerungsart(platform::Canvas& dc) {
    WeisseKaestchen(dc, {{9055, 1640}, {9055, 2460}});
    // Crosses the upper box, whose foot is at 1640; the lower one stays empty. The strokes follow
    // the boxes, whose white fill would hide them.
    Draw_Linie(dc, kSchwarz, 3, 9055, 1640, 9555, 1140);
    Draw_Linie(dc, kSchwarz, 3, 9055, 1140, 9555, 1640);
}

void Formtitel(platform::Canvas& dc, const char* formular, int x, double groesse) {
    Draw_Text(dc, 9055, 200, 'F', 16, formular);
    Draw_Text(dc, x, 1240, 'F', groesse, "zur Einkommensteuererklärung");
    Draw_Text(dc, x, 2060, 'F', groesse, "zur Feststellungserklärung");
}

void Jahr(platform::Canvas& dc, const Bereich& flaeche, Punkt text) {
    WeisseFlaechen(dc, {flaeche});
    Draw_Text(dc, text.x, text.y, 'F', 30, "2000");
}

void Zeilennummern(platform::Canvas& dc, Punkt kopf, int von, int bis, int x, int y0) {
    Draw_TextZentriert(dc, kopf.x, kopf.y, 'N', 6, "Zeile");
    // Both ends are included. With von = 31, number 35 lands at y0 + 820 * 4 = y0 + 3280; if bis
    // is below von, no number is drawn.
    for (int n = von; n <= bis; ++n) {
        Draw_Zahl(dc, x, y0 + 820 * (n - von), 'N', 8, n);
    }
}

void Zeilenspalte(platform::Canvas& dc, const Bereich& spalte, Punkt kopf, int von, int bis, int x, int y0) {
    Draw_Rechteck(dc, kGrau, kSchwarz, 1, spalte.x1, spalte.y1, spalte.x2, spalte.y2);
    Zeilennummern(dc, kopf, von, bis, x, y0);
}

void Fusszeile(platform::Canvas& dc, const char* formular, const char* zusatz, int xAusgabe) {
    Draw_ZweiTexte(dc, 725, 27160, 'F', 10, 'N', 8, formular, zusatz);
    Draw_Text(dc, xAusgabe, 27260, 'N', 6, "Aug. 2000");
    // An empty Verlagszeile leaves the right-hand end of the footer blank.
    if (!Verlagszeile().empty()) {
        Draw_TextRechts(dc, 19195, 27160, 'N', 6, Verlagszeile());
    }
}

} // namespace quastor::anlage
