#pragma once

#include "platform/core/canvas.h"

#include <initializer_list>
#include <string>

// The drawing steps the pages of the Anlagen SO and FW have in common: their head on page 1 (name
// box, kind of declaration, title, year), white and framed cells, section bars, runs of lines,
// the line-number column, the tax office's green areas and ticks, and the footer.
namespace quastor::anlage {

struct Bereich {
    int x1;
    int y1;
    int x2;
    int y2;
};

struct Punkt {
    int x;
    int y;
};

// The page's light grey under the form.
void Hintergrund(platform::Canvas& dc, const Bereich& b);
// A white cell without a frame.
void WeisseFlaechen(platform::Canvas& dc, std::initializer_list<Bereich> liste);
// A white cell with a thick black frame, as the amount columns have.
void GerahmteFlaeche(platform::Canvas& dc, const Bereich& b);
// The tax office's pale green area with its thick green frame.
void Amtsflaeche(platform::Canvas& dc, const Bereich& b);
// A black section bar with its title in white bold 9.5 pt at its left edge plus 200, its top.
void Abschnitt(platform::Canvas& dc, const Bereich& b, const char* titel);
// White check-box squares standing on each point.
void WeisseKaestchen(platform::Canvas& dc, std::initializer_list<Punkt> liste);

// Green lines of width 1 rising `hoehe` from each y at x.
void GruenStrichel(platform::Canvas& dc, int x, int hoehe, std::initializer_list<int> ys);

// Head of page 1: the name box from x 1450 to x2 with its two captions; the two boxes of the kind
// of declaration, the first with its printed cross; the form's title with the two kinds beside the
// boxes; the year on its white area.
void Namensfeld(platform::Canvas& dc, int x2, const std::string& titel);
void Erklaerungsart(platform::Canvas& dc);
void Formtitel(platform::Canvas& dc, const char* formular, int x, double groesse);
void Jahr(platform::Canvas& dc, const Bereich& flaeche, Punkt text);

// The line-number column: "Zeile" centred at `kopf`, then the numbers von..bis at x, one row of 820
// apart from y0 on.
void Zeilennummern(platform::Canvas& dc, Punkt kopf, int von, int bis, int x, int y0);
// The same on a grey column with a thin black frame.
void Zeilenspalte(platform::Canvas& dc, const Bereich& spalte, Punkt kopf, int von, int bis, int x, int y0);

// The footer of page 1: the form in bold with its subtitle, the edition, and the publisher line
// when the setting holds one.
void Fusszeile(platform::Canvas& dc, const char* formular, const char* zusatz, int xAusgabe);

} // namespace quastor::anlage
