#pragma once

#include <map>
#include <string>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace kalvo {

// The actions of the main window, its menu bar, tool bar and the popups of the overview trees,
// built from the tables. The handlers are connected by the window.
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

    // The action of that name (it must be one of the table).
    QAction* operator[](const std::string& name) const;
};

Befehlsleisten BefehlsleistenAufbauen(QMainWindow& fenster);

} // namespace kalvo
