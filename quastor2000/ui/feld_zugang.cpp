#include "quastor2000/ui/feld_zugang.h"

#include "quastor2000/engine/feld_eingabe.h"

namespace quastor::feld {

namespace {

QPoint Q(platform::Point p) {
    return QPoint(p.x, p.y);
}

// The window's key code and flags as the field editor's key description: a flagged code is a
// cursor key, 0 no key, anything else a typed character.
Tastendruck AlsTastendruck(int taste, unsigned flags) {
    if (flags & kCursorTaste) {
        return Tastendruck::Taste(taste);
    }
    if (taste == 0) {
        return Tastendruck::Keine();
    }
    return Tastendruck::Zeichen(static_cast<char32_t>(taste));
}

} // namespace

int FeldBeiPunkt(STRUCT_TABLE& form, QPoint p) {
    return form.FindFeldByPoint(p.x(), p.y());
}

int BoxBeiPunkt(STRUCT_TABLE& form, QPoint p) {
    return form.FindBoxByPoint(p.x(), p.y());
}

QPoint FeldPunkt(STRUCT_TABLE& form, int n) {
    return Q(form.GetFeldPoint(n));
}

QPoint CaretBeiPunkt(STRUCT_TABLE& form, platform::Canvas& dc, int n, QPoint offset, int x) {
    // The engine reports the caret's top-left corner; the caret is 17 pixels high.
    return Q(form.SetCaretByPoint(dc, n, offset.x(), offset.y(), x)) + QPoint(0, 17);
}

bool Eingabe(STRUCT_TABLE& form, platform::Canvas& dc, int n, QPoint offset, int taste, unsigned flags,
             QPoint& caret) {
    platform::Point punkt{caret.x(), caret.y()};
    const bool ergebnis = form.Eingabe(dc, n, offset.x(), offset.y(), AlsTastendruck(taste, flags), punkt);
    caret = Q(punkt);
    return ergebnis;
}

void DeselectAlle(STRUCT_TABLE& form, platform::Canvas& dc, QPoint offset) {
    form.DeselectAlle(dc, offset.x(), offset.y());
}

void ToggleBox(STRUCT_TABLE& form, platform::Canvas& dc, int b, QPoint offset) {
    form.ToggleBox(dc, b, offset.x(), offset.y());
}

void ZeichneInhalte(STRUCT_TABLE& form, platform::Canvas& dc) {
    form.ZeichneInhalte(dc);
}

void ZeichneLeereFelder(STRUCT_TABLE& form, platform::Canvas& dc) {
    form.ZeichneLeereFelder(dc);
}

void ZeichneFehlerMarken(STRUCT_TABLE& form, platform::Canvas& dc) {
    form.ZeichneFehlerMarken(dc);
}

void ZeichneAuswahl(STRUCT_TABLE& form, platform::Canvas& dc, QPoint offset) {
    form.ZeichneAuswahl(dc, offset.x(), offset.y());
}

} // namespace quastor::feld
