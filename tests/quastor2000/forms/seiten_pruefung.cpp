/*
 * Checks a drawn form page by its recorded calls. ZeichneSeite produces the recording, and the
 * other functions search it for the white ground under entries and the small squares around boxes.
 * The two list functions return the ids that fail, so an empty list means a page in order.
 */
#include "tests/quastor2000/forms/seiten_pruefung.h"

#include "quastor2000/engine/drawproc_farben.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

namespace {

// The corners may come in either order, and a point on the edge does not count as inside.
bool Innen(const RecordingCanvas::Call& c, int x, int y) {
    return x > std::min(c.x1, c.x2) && x < std::max(c.x1, c.x2) && y > std::min(c.y1, c.y2) &&
           y < std::max(c.y1, c.y2);
}

} // namespace

platform::Color FarbeUnter(const RecordingCanvas& dc, int x, int y) {
    platform::Color farbe = quastor::Farbe(2);
    // Goes through the calls in drawing order, so the last rectangle over the point decides. Where
    // none covers it, colour 2 remains.
    for (const RecordingCanvas::Call& c : dc.calls) {
        if (c.kind == RecordingCanvas::Kind::Rect && Innen(c, x, y)) {
            farbe = c.brush.color;
        }
    }
    return farbe;
}

bool IstKaestchen(const RecordingCanvas::Call& c) {
    const int breite = c.x2 - c.x1;
    return c.kind == RecordingCanvas::Kind::Rect && c.pen.width == 22 && c.pen.color == quastor::Farbe(1) &&
           breite == c.y2 - c.y1 && (breite == 508 || breite == 406);
}

bool IstKennzahl(const RecordingCanvas::Call& c) {
    return c.kind == RecordingCanvas::Kind::Text && c.textColor == quastor::Farbe(4) && c.font.bold &&
           c.font.height == 317;
}

RecordingCanvas ZeichneSeite(quastor::STRUCT_TABLE& form, int seite) {
    form.AktuelleSeite = seite;
    RecordingCanvas dc;
    EXPECT_EQ(form.ZeichneSeite(dc), 0);
    return dc;
}

std::vector<std::string> FelderNichtAufWeiss(const quastor::STRUCT_TABLE& form, const RecordingCanvas& dc) {
    std::vector<std::string> falsch;
    for (int n = form.GetErstesFeldDerSeite(); n > 0 && n <= form.GetLetztesFeldDerSeite(); ++n) {
        const quastor::STRUCT_FELD* f = form.Feld(n);
        // Form coordinates run upwards and those of the canvas downwards, hence the minus: an Oben
        // of -1000 becomes y 1000.
        const int x1 = f->Links, y1 = -f->Oben, x2 = f->Rechts, y2 = -f->Unten;
        if (x2 <= x1 || y2 <= y1) {
            continue;
        }
        // The centre and four points 40 units in from the corners, so that an entry reaching past
        // its white area is caught.
        const int punkte[5][2] = {{(x1 + x2) / 2, (y1 + y2) / 2},
                                  {x1 + 40, y1 + 40},
                                  {x2 - 40, y1 + 40},
                                  {x1 + 40, y2 - 40},
                                  {x2 - 40, y2 - 40}};
        const bool weiss = std::all_of(std::begin(punkte), std::end(punkte), [&](const auto& p) {
            return FarbeUnter(dc, p[0], p[1]) == quastor::Farbe(0);
        });
        if (!weiss) {
            falsch.push_back(f->Kenn);
        }
    }
    return falsch;
}

std::vector<std::string> BoxenOhneQuadrat(const quastor::STRUCT_TABLE& form, const RecordingCanvas& dc) {
    std::vector<std::string> falsch;
    for (int n = form.GetErsteBoxDerSeite(); n > 0 && n <= form.GetLetzteBoxDerSeite(); ++n) {
        const quastor::STRUCT_BOX* b = form.Box(n);
        const bool getroffen =
            std::any_of(dc.calls.begin(), dc.calls.end(), [&](const RecordingCanvas::Call& q) {
                // The square must enclose the whole box, touching edges allowed, and be filled
                // with colour 0.
                return IstKaestchen(q) && q.x1 <= b->Links && q.x2 >= b->Rechts && q.y1 <= -b->Oben &&
                       q.y2 >= -b->Unten && q.brush.color == quastor::Farbe(0);
            });
        if (!getroffen) {
            falsch.push_back(b->Kenn);
        }
    }
    return falsch;
}

} // namespace testing_support
