/*
 * Builds the bars once on an empty main window and compares the result with literal expectations:
 * menu titles, entries and their order, then single properties of chosen actions, the tool bar and
 * the popups. The window's menu bar and the returned struct are two views of the same objects, so
 * some checks reach a menu through one and some through the other. The checks only read, so they
 * all see the state right after building.
 */
#include "kalvo2001/ui/dialoge/befehlsleisten.h"

#include "kalvo2001/ui/dialoge/befehle_tabelle.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Separators are actions too, so they stay in the list as "-". The comparisons therefore cover
// grouping as well as order: a missing or doubled separator fails just like a missing entry.
std::vector<std::string> Eintraege(const QMenu& menue) {
    std::vector<std::string> namen;
    for (QAction* aktion : menue.actions()) {
        namen.push_back(aktion->isSeparator() ? "-" : aktion->objectName().toStdString());
    }
    return namen;
}

TEST(Befehlsleisten, MenusToolBarAndPopupsAreBuiltFromTheTables) {
    QMainWindow fenster;
    const kalvo::Befehlsleisten leisten = kalvo::BefehlsleistenAufbauen(fenster);
    // The 30 actions and the close buttons of the two panels.
    EXPECT_EQ(leisten.aktionen.size(), 32u);
    const QList<QAction*> menues = fenster.menuBar()->actions();
    // text() keeps the ampersand, so the mnemonic letter is compared along with the title:
    // "Da&tenübermittlung" answers to T, while D belongs to "&Datei".
    QStringList titel;
    for (QAction* menue : menues) {
        titel << menue->text();
    }
    EXPECT_EQ(titel, (QStringList{"&Datei", "&Bearbeiten", "&Formulare", "&Ansicht", "&Plausibilitätsprüfung",
                                  "Da&tenübermittlung", "&Extras", "&Hilfe"}));
    EXPECT_EQ(Eintraege(*menues[0]->menu()),
              (std::vector<std::string>{"FileNew1", "FileOpen1", "FileSave", "FileSaveAs", "-",
                                        "actDatenuebernahme", "-", "FileExit1"}));
    EXPECT_EQ(Eintraege(*leisten.ansichtMenue),
              (std::vector<std::string>{"ZoomIn", "ZoomOut", "ZoomSeitenbreite", "ZoomSeitenhoehe", "-",
                                        "actSymbolleisteAnzWechsel", "FormularUebersichtAnzWechsel",
                                        "mitBearbHinw", "mitStartDialogAnzeigen"}));
    EXPECT_EQ(Eintraege(*leisten.extrasMenue),
              (std::vector<std::string>{"Steuerberechnung", "-", "Update", "-", "actPassworteingabe",
                                        "actPasswortloeschen"}));
    // Compares pointers, not contents: index 2 is "&Formulare" in the title list above, and the
    // struct must point at that very menu.
    EXPECT_EQ(leisten.formularMenue, menues[2]->menu());
    EXPECT_EQ(leisten.mitBearbHinw->text(), "F&ehlerliste anzeigen");
    EXPECT_TRUE(leisten.mitStartDialogAnzeigen->isChecked());

    QAction* neu = leisten[kalvo::aktion::FileNew1];
    EXPECT_EQ(neu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(neu->toolTip(), "Neu");
    EXPECT_EQ(neu->statusTip(), "Neue Datei erstellen");
    EXPECT_EQ(leisten[kalvo::aktion::Senden]->text(), "Daten an das Finanzamt senden");
    // The short wording lives in a dynamic property beside the longer menu text, so changing one
    // leaves the other as it is.
    EXPECT_EQ(leisten[kalvo::aktion::Senden]->property("aktionsText").toString(), "Senden");
    EXPECT_EQ(leisten[kalvo::aktion::EditPaste1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_TRUE(leisten[kalvo::aktion::actSymbolleisteAnzWechsel]->isChecked());

    // The tool bar's action list includes its separators, so they are left out of the count.
    int knoepfe = 0;
    for (QAction* aktion : leisten.symbolleiste->actions()) {
        knoepfe += aktion->isSeparator() ? 0 : 1;
    }
    EXPECT_EQ(knoepfe, 16);
    EXPECT_EQ(Eintraege(*leisten.popupVerwendet), std::vector<std::string>{"FormEntfernen"});
    EXPECT_EQ(Eintraege(*leisten.popupWeitere), std::vector<std::string>{"FormHinzufuegen"});
    // An unknown name yields a null pointer, so callers that look up by string must check before
    // dereferencing.
    EXPECT_EQ(leisten["gibtEsNicht"], nullptr);

    // The close buttons are on no bar yet: the window puts them onto its panels.
    QAction* schliessen = leisten[kalvo::aktion::ToolButton22];
    // ASSERT ends the test here on null, because the next lines dereference the pointer.
    ASSERT_NE(schliessen, nullptr);
    EXPECT_EQ(schliessen->text(), "Fehlerliste schließen");
    EXPECT_FALSE(schliessen->icon().isNull());
    EXPECT_TRUE(schliessen->associatedObjects().isEmpty());
    EXPECT_EQ(leisten[kalvo::aktion::FormularUebersichtAusblenden]->text(), "Formularübersicht ausblenden");
}

} // namespace
