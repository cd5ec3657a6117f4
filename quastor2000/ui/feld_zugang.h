#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/struct_table.h"

#include <QPoint>

// The window's access to the form engine's field entry and field display: hit tests, caret points,
// keys, selection, box crosses and the drawing of contents, markers and error frames.
namespace quastor::feld {

// Key flags as the window passes them: the bit that marks the cursor keys (End, Home, Left, Right,
// Delete) apart from the characters with the same codes.
inline constexpr unsigned kCursorTaste = 0x100;

int FeldBeiPunkt(STRUCT_TABLE& form, QPoint seitenPixel);
int BoxBeiPunkt(STRUCT_TABLE& form, QPoint seitenPixel);
// The text origin of field n in page pixels.
QPoint FeldPunkt(STRUCT_TABLE& form, int n);
// Puts the caret of field n at the character nearest to the window x; the window point of the
// caret's lower end.
QPoint CaretBeiPunkt(STRUCT_TABLE& form, platform::Canvas& dc, int n, QPoint offset, int x);
// One key into field n; writes the top-left corner of the caret in window pixels.
bool Eingabe(STRUCT_TABLE& form, platform::Canvas& dc, int n, QPoint offset, int taste, unsigned flags,
             QPoint& caret);
void DeselectAlle(STRUCT_TABLE& form, platform::Canvas& dc, QPoint offset);
void ToggleBox(STRUCT_TABLE& form, platform::Canvas& dc, int b, QPoint offset);
// Page drawing (page units): contents and crosses, empty-field markers, error frames.
void ZeichneInhalte(STRUCT_TABLE& form, platform::Canvas& dc);
void ZeichneLeereFelder(STRUCT_TABLE& form, platform::Canvas& dc);
void ZeichneFehlerMarken(STRUCT_TABLE& form, platform::Canvas& dc);
// The highlight of the selected field, on a pixel canvas.
void ZeichneAuswahl(STRUCT_TABLE& form, platform::Canvas& dc, QPoint offset);

} // namespace quastor::feld
