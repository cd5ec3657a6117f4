#pragma once

#include <map>
#include <string>
#include <string_view>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace kalvo {

// The actions of the main window, its menu bar, tool bar, the popups of the overview trees and
// the close buttons of its panels, built from the tables. The handlers are connected by the window.
struct Befehlsleisten {
    std::map<std::string, QAction*, std::less<>> aktionen;
    QMenu* bearbeitenMenue = nullptr;
    QMenu* formularMenue = nullptr;
    QMenu* ansichtMenue = nullptr;
    QMenu* extrasMenue = nullptr;
    QAction* mitBearbHinw = nullptr;
    QAction* mitStartDialogAnzeigen = nullptr;
    QToolBar* symbolleiste = nullptr;
    QMenu* popupVerwendet = nullptr;
    QMenu* popupWeitere = nullptr;

    // The action of that name; null when the tables have none.
    QAction* operator[](std::string_view name) const;
};

Befehlsleisten BefehlsleistenAufbauen(QMainWindow& fenster);

} // namespace kalvo
