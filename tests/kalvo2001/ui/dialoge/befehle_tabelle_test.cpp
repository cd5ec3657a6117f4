/*
 * Checks the constant tables behind the commands: actions, main menu, tool bar, popups, panel
 * buttons and file dialogs. The tables refer to each other by action name, and AktionFinden
 * resolves such a name to its entry or to nullptr, so most checks here walk one table and look its
 * names up in the action table. Expected sizes and texts are written out as literals, so adding,
 * removing or rewording an entry means changing the numbers or strings here as well. The tests
 * share no state and can run in any order.
 */
#include "kalvo2001/ui/dialoge/befehle_tabelle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using kalvo::AktionFinden;

TEST(BefehleTabelle, EveryActionIsThereOnceWithItsCaptionShortcutAndHint) {
    EXPECT_EQ(kalvo::kAktionen.size(), 30u);
    std::set<std::string_view> namen;
    for (const kalvo::AktionsEintrag& eintrag : kalvo::kAktionen) {
        // The second member of insert's result is false when the name is already in the set, so a
        // duplicate fails here and is printed by name.
        EXPECT_TRUE(namen.insert(eintrag.name).second) << eintrag.name;
        EXPECT_FALSE(eintrag.menuText.empty()) << eintrag.name;
    }
    // Menu text and action text are separate columns because they can differ: Senden reads "Daten
    // an das Finanzamt senden" in the menu but "Senden" as an action, and HelpAbout1 has "&Info
    // über ..." against "&Info...".
    struct Fall {
        const char* name;
        const char* menu;
        const char* aktion;
        const char* kurzwahl;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {"FileNew1", "&Neu", "&Neu", "Ctrl+N", "Neu|Neue Datei erstellen"},
        {"FileOpen1", "Ö&ffnen", "Ö&ffnen", "Ctrl+O", "Öffnen|Eine Datei öffnen"},
        {"FileSave", "&Speichern", "&Speichern", "Ctrl+S", "Speichern|Aktuelle Datei speichern"},
        {"EditCut1", "&Ausschneiden", "&Ausschneiden", "Ctrl+X",
         "Ausschneiden|Das markierte Objekt in die Zwischenablage verschieben"},
        {"EditPaste1", "&Einfügen", "&Einfügen", "Ctrl+V", "Einfügen|Den Inhalt der Zwischenablage einfügen"},
        {"Senden", "Daten an das Finanzamt senden", "Senden", "",
         "Senden der verschlüsselten Steuererklärung an die Steuerverwaltung"},
        {"Plausi", "Prüfung der Steuererklärung auf Plausibilität",
         "Prüfung der Steuererklärung auf Plausibilität", "",
         "Prüfung der Steuererklärung auf Plausibilität"},
        {"Update", "Update von Kalventorianum 2001", "Update von Kalventorianum 2001", "",
         "Update von Kalventorianum 2001"},
        {"ZoomSeitenhoehe", "&Ganzes Formular", "&Ganzes Formular", "", "Anzeige des gesamten Formulars"},
        {"actDAOCheck", "&Test des Datenbankzugriffes (DAO)", "&Test des Datenbankzugriffes (DAO)", "", ""},
        {"actPasswortloeschen", "Passwort &löschen", "Passwort &löschen", "", ""},
        {"HelpAbout1", "&Info über ...", "&Info...", "",
         "Info|Zeigt Informationen über das Programm und seine Versionsnummer an"},
    };
    for (const Fall& fall : faelle) {
        const kalvo::AktionsEintrag* eintrag = AktionFinden(fall.name);
        // ASSERT instead of EXPECT, because the lines below dereference the pointer; an unknown
        // name ends the test here, and the remaining rows are not checked.
        ASSERT_NE(eintrag, nullptr) << fall.name;
        EXPECT_EQ(eintrag->menuText, fall.menu) << fall.name;
        EXPECT_EQ(eintrag->aktionsText, fall.aktion) << fall.name;
        EXPECT_EQ(eintrag->kurzwahl, fall.kurzwahl) << fall.name;
        EXPECT_EQ(eintrag->hinweis, fall.hinweis) << fall.name;
    }
    EXPECT_EQ(AktionFinden("gibtEsNicht"), nullptr);
    EXPECT_TRUE(AktionFinden("actSymbolleisteAnzWechsel")->abhakbar);
    EXPECT_TRUE(AktionFinden("FormularUebersichtAnzWechsel")->abhakbar);
    EXPECT_FALSE(AktionFinden("FileNew1")->abhakbar);
}

// A hint holds a short and a long part divided by a bar. Without a bar both functions return the
// whole text, as with "Druckvorschau".
TEST(BefehleTabelle, HintsSplitIntoShortAndLong) {
    EXPECT_EQ(kalvo::KurzerHinweis("Neu|Neue Datei erstellen"), "Neu");
    EXPECT_EQ(kalvo::LangerHinweis("Neu|Neue Datei erstellen"), "Neue Datei erstellen");
    EXPECT_EQ(kalvo::KurzerHinweis("Druckvorschau"), "Druckvorschau");
    EXPECT_EQ(kalvo::LangerHinweis("Druckvorschau"), "Druckvorschau");
}

TEST(BefehleTabelle, MenusToolBarAndPopupsNameOnlyKnownActions) {
    // These menu items have no entry in the action table, so they are exempt from the lookup and
    // must bring their own caption instead.
    const std::set<std::string_view> eigene = {kalvo::kMenuFehlerliste, kalvo::kMenuStartdialog};
    std::size_t eintraege = 0;
    std::set<std::string_view> imMenue;
    for (const kalvo::Menue& menue : kalvo::kHauptmenue) {
        for (const kalvo::MenueEintrag& eintrag : menue.eintraege) {
            // Counted before the separator check, so the total of 36 includes separators, while
            // imMenue receives only real names.
            ++eintraege;
            if (eintrag.name == kalvo::kTrenner) {
                continue;
            }
            imMenue.insert(eintrag.name);
            if (eigene.count(eintrag.name)) {
                EXPECT_FALSE(eintrag.eigenerText.empty());
            } else {
                EXPECT_NE(AktionFinden(eintrag.name), nullptr) << eintrag.name;
            }
        }
    }
    // 8 + 3 + 0 + 9 + 1 + 3 + 6 + 6 items with the separators.
    EXPECT_EQ(kalvo::kHauptmenue.size(), 8u);
    EXPECT_EQ(eintraege, 36u);
    EXPECT_EQ(kalvo::kHauptmenue[2].titel, "&Formulare");
    EXPECT_EQ(kalvo::kHauptmenue[5].titel, "Da&tenübermittlung");
    // Every action is in a menu except the overview's own ones.
    for (const kalvo::AktionsEintrag& aktion : kalvo::kAktionen) {
        const bool ohneMenue = aktion.name == "actFormularAuswahlDialog" ||
                               aktion.name == "FormHinzufuegen" || aktion.name == "FormEntfernen";
        // imMenue is a set, so count yields 0 or 1: this shows whether an action appears in the
        // menus, not how often. The three exceptions must be absent, so putting one of them into a
        // menu fails too.
        EXPECT_EQ(imMenue.count(aktion.name), ohneMenue ? 0u : 1u) << aktion.name;
    }
    std::size_t knoepfe = 0;
    for (const kalvo::SymbolEintrag& knopf : kalvo::kSymbolleiste) {
        if (knopf.name != kalvo::kTrenner) {
            // Only real buttons are counted here; 16 of them plus 5 separators give the table size
            // of 21 checked below.
            ++knoepfe;
            EXPECT_NE(AktionFinden(knopf.name), nullptr) << knopf.name;
            EXPECT_FALSE(knopf.text.empty()) << knopf.name;
        }
    }
    EXPECT_EQ(knoepfe, 16u);
    EXPECT_EQ(kalvo::kSymbolleiste.size(), 21u); // with the five separators between the groups
    EXPECT_EQ(kalvo::kSymbolleiste.back().name, "Update");
    EXPECT_NE(AktionFinden(kalvo::kPopupVerwendet), nullptr);
    EXPECT_NE(AktionFinden(kalvo::kPopupWeitere), nullptr);
}

TEST(BefehleTabelle, ThePanelsCloseButtons) {
    // Must hold before the fixed indexes 0 and 1 are read, hence ASSERT. The order of the two
    // entries is part of what is checked.
    ASSERT_EQ(kalvo::kPanelKnoepfe.size(), 2u);
    EXPECT_EQ(kalvo::kPanelKnoepfe[0].name, "ToolButton22");
    EXPECT_EQ(kalvo::kPanelKnoepfe[0].text, "Fehlerliste schließen");
    EXPECT_EQ(kalvo::kPanelKnoepfe[1].text, "Formularübersicht ausblenden");
    // Their names are apart from the actions'.
    for (const kalvo::PanelKnopf& knopf : kalvo::kPanelKnoepfe) {
        EXPECT_EQ(AktionFinden(knopf.name), nullptr) << knopf.name;
    }
}

TEST(BefehleTabelle, FileDialogs) {
    EXPECT_EQ(kalvo::kDateiDialoge.size(), 4u);
    struct Fall {
        kalvo::DateiDialogArt art;
        const char* titel;
        const char* filter;
        const char* endung;
        bool speichern;
    };
    // One row for each of the four dialogs. A filter is a description and a pattern divided by a
    // bar, and the extension matches that pattern without its dot: "*.01" goes with "01".
    // Datenuebernahme alone uses "00", since it reads the previous year's files.
    const Fall faelle[] = {
        {kalvo::DateiDialogArt::Oeffnen, "Datei öffnen", "Kalventorianum 2001 Dateien (*.01)|*.01", "01",
         false},
        {kalvo::DateiDialogArt::Speichern, "Datei speichern", "Kalventorianum 2001 Dateien (*.01)|*.01", "01",
         true},
        {kalvo::DateiDialogArt::SpeichernUnter, "Datei speichern unter",
         "Kalventorianum 2001 Dateien (*.01)|*.01", "01", true},
        {kalvo::DateiDialogArt::Datenuebernahme, "Datenübernahme aus dem Vorjahr",
         "Kalventorianum 2000 Dateien (*.00)|*.00", "00", false},
    };
    for (const Fall& fall : faelle) {
        // The lookup is by kind and returns a reference, so unlike AktionFinden there is no null
        // result to test for.
        const kalvo::DateiDialogEintrag& eintrag = kalvo::DateiDialog(fall.art);
        EXPECT_EQ(eintrag.titel, fall.titel);
        EXPECT_EQ(eintrag.filter, fall.filter);
        EXPECT_EQ(eintrag.endung, fall.endung);
        EXPECT_EQ(eintrag.speichern, fall.speichern);
    }
}

} // namespace
