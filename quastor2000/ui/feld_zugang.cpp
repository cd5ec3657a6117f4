#include "quastor2000/ui/feld_zugang.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/drawproc_farben.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace quastor::feld {

namespace {

int Px(int wert) {
    return SeitenPixel(wert, ZoomWerte.ZoomX);
}

bool Innen(int l, int t, int r, int b, QPoint p) {
    return p.x() > Px(l) && p.x() < Px(r) && p.y() > Px(t) && p.y() < Px(b);
}

int SchriftPixel(const STRUCT_FELD& f) {
    const int h = -f.Unten + f.Oben;
    const int punkte = h <= 300 ? 6 : (h < 500 ? 8 : 10);
    return 17000 / ZoomWerte.ZoomX * punkte / 10;
}

QPoint CaretAnIndex(const STRUCT_FELD& f, platform::Canvas& dc, QPoint offset) {
    platform::Font font;
    font.height = -SchriftPixel(f);
    dc.setFont(font);
    const int breite = dc.textWidth(platform::utf8Left(f.Text, static_cast<std::size_t>(f.Caret)));
    const int x = Px(f.Raster != 0 ? f.x + 200 : f.x) + breite;
    return QPoint(x, Px(-f.y)) - offset - QPoint(0, 17);
}

} // namespace

int FeldBeiPunkt(STRUCT_TABLE& form, QPoint p) {
    for (int n = form.GetErstesFeldDerSeite(); n <= form.GetLetztesFeldDerSeite(); ++n) {
        const STRUCT_FELD* f = form.Feld(n);
        if (f && Innen(f->Links, -f->Oben, f->Rechts, -f->Unten, p)) {
            return n;
        }
    }
    return 0;
}

int BoxBeiPunkt(STRUCT_TABLE& form, QPoint p) {
    for (int n = form.GetErsteBoxDerSeite(); n <= form.GetLetzteBoxDerSeite(); ++n) {
        const STRUCT_BOX* b = form.Box(n);
        if (b && Innen(b->Links, -b->Oben, b->Rechts, -b->Unten, p)) {
            return n;
        }
    }
    return 0;
}

QPoint FeldPunkt(STRUCT_TABLE& form, int n) {
    const STRUCT_FELD* f = form.Feld(n);
    if (!f) {
        return {};
    }
    return QPoint(Px(f->Raster != 0 ? f->x + 200 : f->x), Px(-f->y));
}

QPoint CaretBeiPunkt(STRUCT_TABLE& form, platform::Canvas& dc, int n, QPoint offset, int x) {
    STRUCT_FELD* f = form.Feld(n);
    if (!f) {
        return {};
    }
    const int laenge = static_cast<int>(platform::utf8Length(f->Text));
    int best = 0;
    int bestAbstand = 1 << 30;
    for (int i = 0; i <= laenge; ++i) {
        f->Caret = i;
        const int abstand = std::abs(CaretAnIndex(*f, dc, offset).x() - x);
        if (abstand < bestAbstand) {
            bestAbstand = abstand;
            best = i;
        }
    }
    f->Caret = best;
    return CaretAnIndex(*f, dc, offset) + QPoint(0, 17);
}

bool Eingabe(STRUCT_TABLE& form, platform::Canvas& dc, int n, QPoint offset, int taste, unsigned flags,
             QPoint& caret) {
    STRUCT_FELD* f = form.Feld(n);
    if (!f) {
        return false;
    }
    const int laenge = static_cast<int>(platform::utf8Length(f->Text));
    const bool cursor = (flags & kCursorTaste) != 0;
    if (cursor && taste == 35) {
        f->Caret = laenge;
    } else if (cursor && taste == 36) {
        f->Caret = 0;
    } else if (cursor && taste == 37) {
        f->Caret = std::max(0, f->Caret - 1);
    } else if (cursor && taste == 39) {
        f->Caret = std::min(laenge, f->Caret + 1);
    } else if (taste == 8 && f->Caret > 0) {
        const std::size_t a = platform::utf8Offset(f->Text, static_cast<std::size_t>(f->Caret - 1));
        const std::size_t b = platform::utf8Offset(f->Text, static_cast<std::size_t>(f->Caret));
        f->Text.erase(a, b - a);
        --f->Caret;
    } else if (taste >= 32 && !cursor && laenge < f->Kapazitaet) {
        QString z(QChar(static_cast<char16_t>(taste)));
        const std::size_t a = platform::utf8Offset(f->Text, static_cast<std::size_t>(f->Caret));
        f->Text.insert(a, z.toUtf8().toStdString());
        ++f->Caret;
    }
    f->Laenge = static_cast<int>(platform::utf8Length(f->Text));
    caret = CaretAnIndex(*f, dc, offset);
    return f->Laenge < f->Kapazitaet || (cursor && (taste == 37 || taste == 39));
}

void DeselectAlle(STRUCT_TABLE& form, platform::Canvas&, QPoint) {
    form.SelektiertesFeld = 0;
}

void ToggleBox(STRUCT_TABLE& form, platform::Canvas&, int b, QPoint) {
    form.SetBoxWert(b, form.GetBoxWert(b) ? 0 : 1);
}

void ZeichneInhalte(STRUCT_TABLE& form, platform::Canvas& dc) {
    dc.setTextColor(Farbe(1));
    for (int n = form.GetErstesFeldDerSeite(); n <= form.GetLetztesFeldDerSeite(); ++n) {
        const STRUCT_FELD* f = form.Feld(n);
        if (!f || f->Text.empty()) {
            continue;
        }
        platform::Font font;
        font.height = 288;
        dc.setFont(font);
        dc.drawText(f->Raster != 0 ? f->x + 200 : f->x, -f->y - 288, f->Text);
    }
    dc.setPen({22, Farbe(1)});
    for (int b = form.GetErsteBoxDerSeite(); b <= form.GetLetzteBoxDerSeite(); ++b) {
        const STRUCT_BOX* box = form.Box(b);
        if (box && box->Zustand) {
            dc.drawLine(box->Links, -box->Oben, box->Rechts, -box->Unten);
            dc.drawLine(box->Links, -box->Unten, box->Rechts, -box->Oben);
        }
    }
}

void ZeichneLeereFelder(STRUCT_TABLE&, platform::Canvas&) {}

void ZeichneFehlerMarken(STRUCT_TABLE& form, platform::Canvas& dc) {
    dc.setPen({22, Farbe(11)});
    dc.setBrush({Farbe(0)});
    for (int n = form.GetErstesFeldDerSeite(); n <= form.GetLetztesFeldDerSeite(); ++n) {
        const STRUCT_FELD* f = form.Feld(n);
        if (f && f->Fehlermarke) {
            dc.drawLine(f->Links, -f->Oben, f->Rechts, -f->Oben);
            dc.drawLine(f->Rechts, -f->Oben, f->Rechts, -f->Unten);
            dc.drawLine(f->Rechts, -f->Unten, f->Links, -f->Unten);
            dc.drawLine(f->Links, -f->Unten, f->Links, -f->Oben);
        }
    }
}

} // namespace quastor::feld
