/*
 * Builds the window's actions from the tables and hangs them into the menu bar, the tool bar and
 * two popups. The actions have to exist first, because the menus, the tool bar and the popups look
 * them up by name in the map of the result. A menu entry and a tool button of the same name share
 * one QAction, so its enabled or checked state shows in both places. The returned struct holds
 * plain pointers; the Qt objects live as children of the window or of its menus.
 */
#include "kalvo2001/ui/dialoge/befehlsleisten.h"

#include "kalvo2001/ui/dialoge/befehle_tabelle.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace kalvo {

namespace {

// A string_view need not end in a zero byte, so its length is passed along.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAction* AktionErzeugen(QMainWindow& fenster, const AktionsEintrag& eintrag) {
    auto* aktion = new QAction(Q(eintrag.menuText), &fenster);
    aktion->setObjectName(Q(eintrag.name));
    aktion->setIconText(Q(eintrag.aktionsText));
    // The text is kept a second time as a property, because the tool bar later replaces the icon
    // text of the actions it shows.
    aktion->setProperty("aktionsText", Q(eintrag.aktionsText));
    if (!eintrag.kurzwahl.empty()) {
        aktion->setShortcut(QKeySequence(Q(eintrag.kurzwahl)));
    }
    if (!eintrag.hinweis.empty()) {
        aktion->setToolTip(Q(KurzerHinweis(eintrag.hinweis)));
        aktion->setStatusTip(Q(LangerHinweis(eintrag.hinweis)));
    }
    // Checkable actions start out checked.
    if (eintrag.abhakbar) {
        aktion->setCheckable(true);
        aktion->setChecked(true);
    }
    // Registering the action with the window makes its shortcut work even when no menu or tool bar
    // shows it.
    fenster.addAction(aktion);
    return aktion;
}

// A close button of a panel: the close symbol, its caption also as its hint.
QAction* PanelKnopfErzeugen(QMainWindow& fenster, const PanelKnopf& knopf) {
    auto* aktion =
        new QAction(fenster.style()->standardIcon(QStyle::SP_TitleBarCloseButton), Q(knopf.text), &fenster);
    aktion->setObjectName(Q(knopf.name));
    return aktion;
}

void MenueFuellen(Befehlsleisten& leisten, QMenu& menue, const Menue& tabelle) {
    for (const MenueEintrag& eintrag : tabelle.eintraege) {
        if (eintrag.name == kTrenner) {
            menue.addSeparator();
        } else if (!eintrag.eigenerText.empty()) {
            // An entry with its own text gets a fresh action that belongs to the menu and is not
            // in the map. `operator[]` does not find it; two of them are reachable through their
            // own members.
            QAction* eigene = menue.addAction(Q(eintrag.eigenerText));
            eigene->setObjectName(Q(eintrag.name));
            if (eintrag.name == kMenuFehlerliste) {
                leisten.mitBearbHinw = eigene;
            } else if (eintrag.name == kMenuStartdialog) {
                eigene->setCheckable(true);
                eigene->setChecked(true);
                leisten.mitStartDialogAnzeigen = eigene;
            }
        } else {
            menue.addAction(leisten[eintrag.name]);
        }
    }
}

} // namespace

// Searches with `find`, so that an unknown name adds no empty entry to the map.
QAction* Befehlsleisten::operator[](std::string_view name) const {
    const auto it = aktionen.find(name);
    return it == aktionen.end() ? nullptr : it->second;
}

Befehlsleisten BefehlsleistenAufbauen(QMainWindow& fenster) {
    Befehlsleisten leisten;
    for (const AktionsEintrag& eintrag : kAktionen) {
        leisten.aktionen[std::string(eintrag.name)] = AktionErzeugen(fenster, eintrag);
    }
    // The panel buttons share the map with the actions, so a name must occur in just one of the
    // two tables; a repeated one would replace the earlier pointer.
    for (const PanelKnopf& knopf : kPanelKnoepfe) {
        leisten.aktionen[std::string(knopf.name)] = PanelKnopfErzeugen(fenster, knopf);
    }
    QMenuBar* leiste = fenster.menuBar();
    for (const Menue& tabelle : kHauptmenue) {
        QMenu* menue = leiste->addMenu(Q(tabelle.titel));
        MenueFuellen(leisten, *menue, tabelle);
        if (tabelle.titel == kFormularMenueTitel) {
            leisten.formularMenue = menue;
        } else if (tabelle.titel == kBearbeitenMenueTitel) {
            leisten.bearbeitenMenue = menue;
        } else if (tabelle.titel == kAnsichtMenueTitel) {
            leisten.ansichtMenue = menue;
        } else if (tabelle.titel == kExtrasMenueTitel) {
            leisten.extrasMenue = menue;
        }
    }
    leisten.symbolleiste = new QToolBar(QStringLiteral("Symbolleiste"), &fenster);
    leisten.symbolleiste->setObjectName(QStringLiteral("ToolBar1"));
    leisten.symbolleiste->setMovable(false);
    leisten.symbolleiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const SymbolEintrag& knopf : kSymbolleiste) {
        if (knopf.name == kTrenner) {
            leisten.symbolleiste->addSeparator();
            continue;
        }
        // The name must be among the actions built above, since the pointer is used at once.
        QAction* aktion = leisten[knopf.name];
        // With the text-only style the button shows the icon text; the menu caption is a separate
        // text and stays as it is.
        aktion->setIconText(Q(knopf.text));
        leisten.symbolleiste->addAction(aktion);
        if (QWidget* widget = leisten.symbolleiste->widgetForAction(aktion)) {
            widget->setObjectName(QStringLiteral("knopf") + Q(knopf.name));
            widget->setToolTip(aktion->toolTip());
        }
    }
    fenster.addToolBar(Qt::TopToolBarArea, leisten.symbolleiste);
    leisten.popupVerwendet = new QMenu(&fenster);
    leisten.popupVerwendet->setObjectName(QStringLiteral("PopumFormularAuswahl"));
    leisten.popupVerwendet->addAction(leisten[kPopupVerwendet]);
    leisten.popupWeitere = new QMenu(&fenster);
    leisten.popupWeitere->setObjectName(QStringLiteral("pumFormularWeitere"));
    leisten.popupWeitere->addAction(leisten[kPopupWeitere]);
    return leisten;
}

} // namespace kalvo
