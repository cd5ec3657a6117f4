#include "tests/quastor2000/seiten_qt/seiten_lesbar.h"

#include "platform/qt/qpainter_canvas.h"
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/feld_anzeige.h"
#include "tests/quastor2000/forms/seiten_pruefung.h"
#include "tests/quastor2000/seiten_qt/mess_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <sstream>

namespace testing_support::lesbar {

const char* Name(Befund befund) {
    switch (befund) {
    case Befund::AufText:
        return "text on text";
    case Befund::AufFeld:
        return "text on entry";
    case Befund::AufKaestchen:
        return "text on square";
    case Befund::AufLinie:
        return "rule at text";
    case Befund::UeberRand:
        return "text past the right edge";
    case Befund::FeldNichtWeiss:
        return "entry off white";
    }
    return "";
}

namespace {

struct Rechteck {
    int links;
    int oben;
    int rechts;
    int unten;
};

int Ueberdeckung(int a1, int a2, int b1, int b2) {
    return std::min(a2, b2) - std::max(a1, b1);
}

bool Ueberlappen(const Rechteck& a, const Rechteck& b, int spiel) {
    return Ueberdeckung(a.links, a.rechts, b.links, b.rechts) > spiel &&
           Ueberdeckung(a.oben, a.unten, b.oben, b.unten) > spiel;
}

Rechteck Von(const TextKasten& k) {
    return {k.links, k.oben, k.rechts, k.unten};
}

std::string Zeige(const Rechteck& r) {
    std::ostringstream s;
    s << "(" << r.links << ", " << r.oben << ")-(" << r.rechts << ", " << r.unten << ")";
    return s.str();
}

// The page drawn at zoom 1000 on an image: the log of its calls and the boxes of its texts.
struct Zeichnung {
    RecordingCanvas protokoll;
    std::vector<TextKasten> kaesten;
};

Zeichnung Zeichne(quastor::STRUCT_TABLE& form) {
    QImage bild(19200 * 47 / 1000 + 100, 28500 * 47 / 1000 + 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    platform::QPainterCanvas echt(maler, 1000, QPoint(20, 40));
    MessCanvas dc(echt);
    form.ZeichneSeite(dc);
    maler.end();
    return {dc.protokoll, dc.kaesten};
}

void PruefeTexte(const std::vector<TextKasten>& kaesten, std::vector<Fund>& funde) {
    for (std::size_t i = 0; i < kaesten.size(); ++i) {
        for (std::size_t j = i + 1; j < kaesten.size(); ++j) {
            const Rechteck a = Von(kaesten[i]);
            const Rechteck b = Von(kaesten[j]);
            const bool fortsetzung = j == i + 1 && kaesten[j].weiter;
            if (!fortsetzung && Ueberdeckung(a.oben, a.unten, b.oben, b.unten) > kSpiel &&
                Ueberdeckung(a.links, a.rechts, b.links, b.rechts) > -kLuecke) {
                funde.push_back({Befund::AufText, kaesten[i].text, kaesten[j].text,
                                 Zeige(Von(kaesten[i])) + " " + Zeige(Von(kaesten[j]))});
            }
        }
    }
}

// Where the display writes a field's entry (drawn into the rectangle 2 mm inside the field's left
// and right edges whose top lies 1 mm plus the letter height above the field's bottom): in the
// comb's cells, or as wide as the field's capacity of digits for a number or date field and as the
// whole rectangle for a text field, placed by the field's alignment; from the top of the highest to
// the bottom of the lowest letter the field can show.
Rechteck Eintragsflaeche(const quastor::STRUCT_FELD& f) {
    const int punkte = quastor::GetSchriftgroesse(f);
    const int oben = -f.Unten - 100 - quastor::SeitenSchrifthoehe(punkte);
    QFont schrift(platform::QPainterCanvas::familyFor("Arial"));
    schrift.setPixelSize(quastor::Draw_Schrift('N', punkte).height);
    const QFontMetricsF m(schrift);
    const char art = f.Typ.empty() ? 'C' : f.Typ[0];
    const bool ziffern = art == 'D' || art == 'E' || art == 'G' || art == 'N' || art == 'U';
    const QRectF tinte = m.tightBoundingRect(ziffern ? "0123456789" : "ÄÖÜgjpqy");
    const int tinteOben = oben + static_cast<int>(m.ascent() + tinte.top());
    const int tinteUnten = oben + static_cast<int>(m.ascent() + tinte.bottom());
    if (f.Raster != 0) {
        return {f.Links, tinteOben, f.Links + f.Kapazitaet * f.Raster, tinteUnten};
    }
    int links = f.Links + 200;
    int rechts = f.Rechts - 200;
    const int breite = static_cast<int>(f.Kapazitaet * m.horizontalAdvance('0'));
    if (ziffern && breite < rechts - links) {
        if (f.Ausrichtung == 2) {
            links = rechts - breite;
        } else if (f.Ausrichtung == 6) {
            links = (links + rechts - breite) / 2;
            rechts = links + breite;
        } else {
            rechts = links + breite;
        }
    }
    return {links, tinteOben, rechts, tinteUnten};
}

void PruefeFelder(const quastor::STRUCT_TABLE& form, const std::vector<TextKasten>& kaesten,
                  std::vector<Fund>& funde) {
    for (int n = form.GetErstesFeldDerSeite(); n > 0 && n <= form.GetLetztesFeldDerSeite(); ++n) {
        const quastor::STRUCT_FELD* f = form.Feld(n);
        if (f->Rechts <= f->Links || f->Oben <= f->Unten) {
            continue;
        }
        const Rechteck feld = Eintragsflaeche(*f);
        for (const TextKasten& k : kaesten) {
            if (Ueberlappen(Von(k), feld, kSpiel)) {
                funde.push_back({Befund::AufFeld, k.text, f->Kenn, Zeige(Von(k)) + " " + Zeige(feld)});
            }
        }
    }
}

// Every point of a field's entry area, on a grid of 0.5 mm and along its edges (the play inside
// them), lies on white.
void PruefeWeiss(const quastor::STRUCT_TABLE& form, const RecordingCanvas& dc, std::vector<Fund>& funde) {
    for (int n = form.GetErstesFeldDerSeite(); n > 0 && n <= form.GetLetztesFeldDerSeite(); ++n) {
        const quastor::STRUCT_FELD* f = form.Feld(n);
        if (f->Rechts <= f->Links || f->Oben <= f->Unten) {
            continue;
        }
        const Rechteck ganz = Eintragsflaeche(*f);
        const Rechteck e{ganz.links + kSpiel, ganz.oben + kSpiel, ganz.rechts - kSpiel, ganz.unten - kSpiel};
        std::string grau;
        for (int x = e.links; x <= e.rechts && grau.empty();
             x = x == e.rechts ? x + 1 : std::min(x + 50, e.rechts)) {
            for (int y = e.oben; y <= e.unten; y = y == e.unten ? y + 1 : std::min(y + 50, e.unten)) {
                if (!(testing_support::FarbeUnter(dc, x, y) == quastor::Farbe(0))) {
                    grau = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                    break;
                }
            }
        }
        if (!grau.empty()) {
            funde.push_back({Befund::FeldNichtWeiss, f->Kenn, "", grau + " in " + Zeige(e)});
        }
    }
}

// A square of a check box, or a small green square of the tax office's block.
bool IstQuadrat(const RecordingCanvas::Call& c) {
    const int seite = c.x2 - c.x1;
    return c.kind == RecordingCanvas::Kind::Rect && seite == c.y2 - c.y1 &&
           (testing_support::IstKaestchen(c) || (seite == 203 && c.pen.color == quastor::Farbe(4)));
}

void PruefeKaestchen(const RecordingCanvas& dc, const std::vector<TextKasten>& kaesten,
                     std::vector<Fund>& funde) {
    for (const RecordingCanvas::Call& c : dc.calls) {
        if (!IstQuadrat(c)) {
            continue;
        }
        const Rechteck quadrat{c.x1, c.y1, c.x2, c.y2};
        for (const TextKasten& k : kaesten) {
            if (Ueberlappen(Von(k), quadrat, kSpiel)) {
                funde.push_back({Befund::AufKaestchen, k.text,
                                 "(" + std::to_string(c.x1) + ", " + std::to_string(c.y2) + ")",
                                 Zeige(Von(k)) + " " + Zeige(quadrat)});
            }
        }
    }
}

// Whether a rule's stroke runs through a text's box or ends less than the gap short of it, or a
// rule along the text comes within the play of its letters. A rule beside the first or last letter
// is the printed form's way (units stand flush against the column line) and does not count.
bool Quer(const Rechteck& strich, bool senkrecht, const Rechteck& t, int luecke) {
    if (senkrecht) {
        return strich.links > t.links + kSpiel && strich.rechts < t.rechts - kSpiel &&
               Ueberdeckung(t.oben - luecke, t.unten + luecke, strich.oben, strich.unten) > 0;
    }
    const bool durch = strich.oben > t.oben + kSpiel && strich.unten < t.unten - kSpiel &&
                       Ueberdeckung(t.links - luecke, t.rechts + luecke, strich.links, strich.rechts) > 0;
    const bool beruehrt = Ueberdeckung(t.oben - kSpiel, t.unten + kSpiel, strich.oben, strich.unten) > 0 &&
                          Ueberdeckung(t.links, t.rechts, strich.links, strich.rechts) > kSpiel;
    return durch || beruehrt;
}

// The rules of a page: its lines, and the frames of its rectangles where the frame shows against
// the fill (not the check-box squares, which have a rule of their own).
struct Strich {
    std::size_t aufruf;
    int x1, y1, x2, y2;
    platform::Pen pen;
};

std::vector<Strich> Striche(const RecordingCanvas& dc) {
    std::vector<Strich> striche;
    for (std::size_t i = 0; i < dc.calls.size(); ++i) {
        const RecordingCanvas::Call& c = dc.calls[i];
        if (c.kind == RecordingCanvas::Kind::Line) {
            striche.push_back({i, c.x1, c.y1, c.x2, c.y2, c.pen});
        } else if (c.kind == RecordingCanvas::Kind::Rect && !(c.pen.color == c.brush.color) &&
                   !IstQuadrat(c)) {
            const int l = std::min(c.x1, c.x2), r = std::max(c.x1, c.x2);
            const int o = std::min(c.y1, c.y2), u = std::max(c.y1, c.y2);
            striche.push_back({i, l, o, r, o, c.pen});
            striche.push_back({i, l, u, r, u, c.pen});
            striche.push_back({i, l, o, l, u, c.pen});
            striche.push_back({i, r, o, r, u, c.pen});
        }
    }
    return striche;
}

// Whether the part of a rule near a text is painted over by an area drawn after the rule.
bool Verdeckt(const RecordingCanvas& dc, std::size_t aufruf, const Rechteck& strich, const Rechteck& text) {
    const Rechteck nah{
        std::max(strich.links, text.links - kLuecke), std::max(strich.oben, text.oben - kLuecke),
        std::min(strich.rechts, text.rechts + kLuecke), std::min(strich.unten, text.unten + kLuecke)};
    for (std::size_t i = aufruf + 1; i < dc.calls.size(); ++i) {
        const RecordingCanvas::Call& c = dc.calls[i];
        if (c.kind == RecordingCanvas::Kind::Rect && std::min(c.x1, c.x2) <= nah.links &&
            std::max(c.x1, c.x2) >= nah.rechts && std::min(c.y1, c.y2) <= nah.oben &&
            std::max(c.y1, c.y2) >= nah.unten) {
            return true;
        }
    }
    return false;
}

void PruefeLinien(const RecordingCanvas& dc, const std::vector<TextKasten>& kaesten,
                  std::vector<Fund>& funde) {
    for (const Strich& c : Striche(dc)) {
        const bool senkrecht = c.x1 == c.x2;
        if (!senkrecht && c.y1 != c.y2) {
            continue;
        }
        // The stroke as the canvas draws it: as wide as the pen across, ending flat at its ends.
        const int quer = senkrecht ? c.pen.width / 2 : 0;
        const int laengs = senkrecht ? 0 : c.pen.width / 2;
        const Rechteck strich{std::min(c.x1, c.x2) - quer, std::min(c.y1, c.y2) - laengs,
                              std::max(c.x1, c.x2) + quer, std::max(c.y1, c.y2) + laengs};
        const std::string name = senkrecht ? "x " + std::to_string(c.x1) : "y " + std::to_string(c.y1);
        for (const TextKasten& k : kaesten) {
            // A white title stands on a black bar: a black rule drawn before it is hidden by the bar
            // and by the letters drawn over it.
            if (k.weiss && c.aufruf < k.aufruf && c.pen.color == quastor::Farbe(1)) {
                continue;
            }
            if (Quer(strich, senkrecht, Von(k), k.weiss ? 0 : kLuecke) &&
                !Verdeckt(dc, c.aufruf, strich, Von(k))) {
                funde.push_back({Befund::AufLinie, k.text, name, Zeige(Von(k)) + " " + Zeige(strich)});
            }
        }
    }
}

void PruefeRand(const RecordingCanvas& dc, const std::vector<TextKasten>& kaesten, std::vector<Fund>& funde) {
    int rand = 0;
    for (const RecordingCanvas::Call& c : dc.calls) {
        if (c.kind == RecordingCanvas::Kind::Line || c.kind == RecordingCanvas::Kind::Rect) {
            rand = std::max({rand, c.x1, c.x2});
        }
    }
    for (const TextKasten& k : kaesten) {
        if (k.rechts > rand + kSpiel) {
            funde.push_back({Befund::UeberRand, k.text, "x " + std::to_string(rand), Zeige(Von(k))});
        }
    }
}

} // namespace

std::vector<Fund> PruefeSeite(quastor::STRUCT_TABLE& form) {
    const Zeichnung z = Zeichne(form);
    std::vector<Fund> funde;
    PruefeTexte(z.kaesten, funde);
    PruefeFelder(form, z.kaesten, funde);
    PruefeKaestchen(z.protokoll, z.kaesten, funde);
    PruefeLinien(z.protokoll, z.kaesten, funde);
    PruefeRand(z.protokoll, z.kaesten, funde);
    PruefeWeiss(form, z.protokoll, funde);
    return funde;
}

} // namespace testing_support::lesbar
