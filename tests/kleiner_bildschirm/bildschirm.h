#pragma once

#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <string>

namespace kleiner_bildschirm {

// What a window that fits its screen shows: its frame inside the available area of the screen, a
// minimum size within it, every button whole in view (not scrolled away, clipped or squeezed), and
// every text whole: a label or check box has the room its text needs at its width, or stands in an
// area that scrolls to it, or a label cut short shows its whole text as its tool tip.
void ErwartePasst(const QWidget& fenster);

// Every command of a main window can be reached: its menu bar and each tool bar it shows lie whole
// in view, and each entry of a bar stands whole on it or behind the bar's extension button.
void ErwarteBefehleErreichbar(const QMainWindow& fenster);

// Checks a window left open beside the program (such as the help) with `ErwartePasst` once it
// stands, then closes it.
void PruefeUndSchliesse(QWidget* fenster);

// Runs `oeffnen`, which opens modal windows one after the other; while each stands, `ErwartePasst`
// checks it and `dann` acts on it (none, or a dialog `dann` left open: it is rejected, as Esc does).
// The answer is how many windows stood.
int PruefeModal(const std::function<void()>& oeffnen, const std::function<void(QWidget&)>& dann = {});

// Clicks the window's button with this caption with the mouse.
void KlickeKnopf(QWidget& fenster, const QString& beschriftung);

// The rectangle of the screen's available area, and the text that names a rectangle in a message.
QRect Verfuegbar();
std::string Text(const QRect& rechteck);

} // namespace kleiner_bildschirm
