/*
 * Checks the overview of forms, which splits a project into a tree of the forms in use and a tree
 * of those that can still be added, both in the main window and in the selection dialog. Actions
 * reach it by direct handler calls, keys, mouse clicks, drops and menu entries, and the tests then
 * compare the trees, the project data and the page shown. The main window's handlers must first
 * pass the check of the current page, while removing in the dialog stores just the field being
 * edited. The last part checks that a listed error follows its exemplar when exemplars before it
 * are removed. Project and trees are real; the window around them is a fake that records calls.
 */
#include "kalvo2001/ui/dialoge/formular_auswahl_dialog.h"
#include "kalvo2001/ui/dialoge/formular_uebersicht.h"
#include "platform/qt/qt_services.h"
#include "tests/kalvo2001/ui/dialoge/fake_befehls_fenster.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

// The form overview and the form-selection dialog over a real project.
namespace {

using kalvo::FormularUebersicht;
using platform::Answer;
using testing_support::FakeBefehlsFenster;

// Reads the top level in display order, so comparing the result checks the sorting as well as the
// content.
std::vector<std::string> Texte(const QTreeWidget& baum) {
    std::vector<std::string> texte;
    for (int i = 0; i < baum.topLevelItemCount(); ++i) {
        texte.push_back(baum.topLevelItem(i)->text(0).toStdString());
    }
    return texte;
}

// Gives null when the text is absent, which some tests use to show that a node is gone. The item
// belongs to its tree and lasts no longer than its node there.
QTreeWidgetItem* Knoten(QTreeWidget& baum, const std::string& text) {
    for (int i = 0; i < baum.topLevelItemCount(); ++i) {
        if (baum.topLevelItem(i)->text(0).toStdString() == text) {
            return baum.topLevelItem(i);
        }
    }
    return nullptr;
}

// In the order of the form kinds, starting at kind 1: index 0 is kind 1, index 9 ("Anlage V") is
// kind 10. Kind 0, the Mantelbogen, is missing because it cannot be added.
const std::vector<std::string> kAlleWeiteren = {"Anlage Kinder",
                                                "Anlage GSE",
                                                "Anlage N (Stpfl./Ehemann)",
                                                "Anlage N (Ehefrau)",
                                                "Anlage VL (Stpfl./Ehemann)",
                                                "Anlage VL (Ehefrau)",
                                                "Anlage KAP",
                                                "Anlage AUS (Stpfl./Ehemann)",
                                                "Anlage AUS (Ehefrau)",
                                                "Anlage V",
                                                "Anlage SO (Stpfl./Ehemann)",
                                                "Anlage SO (Ehefrau)",
                                                "Anlage FW",
                                                "Anlage VA",
                                                "Anlage St"};

TEST(FormularAnzeigeName, NamesAndTheirParsing) {
    kalvo::Define define;
    struct Fall {
        int formular;
        int exemplar;
        const char* name;
    };
    // Exemplars count from 0 but are shown from 1, and the first carries no number: exemplar 1 of
    // kind 10 is "Anlage V (2)", exemplar 24 is "(25)". The bracket in "Anlage N (Stpfl./Ehemann)"
    // belongs to the name and must not be read as a number.
    const Fall faelle[] = {
        {0, 0, "Mantelbogen"},
        {10, 1, "Anlage V (2)"},
        {10, 24, "Anlage V (25)"},
        {1, 2, "Anlage Kinder (3)"},
        {3, 0, "Anlage N (Stpfl./Ehemann)"},
        {4, 0, "Anlage N (Ehefrau)"},
        {13, 8, "Anlage FW (9)"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(kalvo::FormularAnzeigeName(define, fall.formular, fall.exemplar), fall.name);
        // Both outputs start at -1, which no case expects, so an output that is never written is
        // noticed.
        int art = -1;
        int ex = -1;
        kalvo::FormularAusAnzeigeName(define, fall.name, art, ex);
        EXPECT_EQ(art, fall.formular) << fall.name;
        EXPECT_EQ(ex, fall.exemplar) << fall.name;
    }
    // Unknown names leave the kind as it was; odd texts never crash.
    for (const char* text : {"", "(", "Anlage X (2)", "Anlage V (", "(9"}) {
        // Kind 7 matches none of the texts, so an unchanged 7 shows that the output was left
        // alone. "Anlage V (" counts as unknown too, although it begins with a valid name.
        int art = 7;
        int ex = 0;
        kalvo::FormularAusAnzeigeName(define, text, art, ex);
        EXPECT_EQ(art, 7) << text;
    }
    int art = 0;
    int ex = 0;
    // The menu name carries the exemplar as stored, counted from 0, so "ID10EX3" is the form
    // displayed as "Anlage V (4)".
    EXPECT_TRUE(kalvo::FormularAusMenueName("ID10EX3", art, ex));
    EXPECT_EQ(art, 10);
    EXPECT_EQ(ex, 3);
    EXPECT_FALSE(kalvo::FormularAusMenueName("Item0", art, ex));
    // A kind without an exemplar part is refused, not read as exemplar 0.
    EXPECT_FALSE(kalvo::FormularAusMenueName("ID5", art, ex));
}

// Gives each test a new project with the Mantelbogen shown and an overview wired to two trees and
// a menu. The overview is the last member, so it is built after the widgets it points to and
// destroyed before them.
class UebersichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster.projekt.Neu();
        fenster.gezeigt = {0, 0, 0};
        // The menu has to be set before the first rebuild, which fills it and reports an error if
        // there is none.
        uebersicht.SetMenue(&menue, [this] { ++auswahlDialoge; });
        uebersicht.Aktualisieren();
    }
    void Waehlen(QTreeWidget& baum, const std::string& text) {
        QTreeWidgetItem* knoten = Knoten(baum, text);
        ASSERT_NE(knoten, nullptr) << text;
        // Choosing a node normally switches the form shown. With the tree's signals blocked only
        // the selection changes, and what follows comes from the handler the test calls.
        const QSignalBlocker sperre(&baum);
        baum.setCurrentItem(knoten);
    }
    // Joins object name and text as "name=text"; the separator has no text and so reads
    // "Trenner=".
    std::vector<std::string> Menue() const {
        std::vector<std::string> eintraege;
        for (QAction* aktion : menue.actions()) {
            eintraege.push_back(aktion->objectName().toStdString() + "=" + aktion->text().toStdString());
        }
        return eintraege;
    }

    FakeBefehlsFenster fenster;
    kalvo::UebersichtBaum verwendet;
    kalvo::UebersichtBaum weitere;
    QMenu menue;
    int auswahlDialoge = 0;
    // The one fake serves for both window parameters.
    FormularUebersicht uebersicht{fenster, fenster, &verwendet, &weitere,
                                  FormularUebersicht::Ort::Hauptfenster};
};

TEST_F(UebersichtTest, ANewProjectShowsTheMantelbogenAloneAndEveryOtherKindAsFurther) {
    EXPECT_EQ(Texte(verwendet), std::vector<std::string>{"Mantelbogen"});
    EXPECT_EQ(Texte(weitere), kAlleWeiteren);
    EXPECT_EQ(Menue(),
              (std::vector<std::string>{"Item0=&Formularauswahl", "Trenner=", "ID0EX0=Mantelbogen"}));
    // The first entry opens no form but calls the function given to SetMenue(), counted here.
    menue.actions()[0]->trigger();
    EXPECT_EQ(auswahlDialoge, 1);
}

TEST_F(UebersichtTest, AddingTheThirdKinderRemovesItFromTheFurtherTreeAndRemovingBringsItBack) {
    // Three is the most this kind can have, so the third addition is the one that takes its node
    // out of the further tree.
    for (int i = 0; i < 3; ++i) {
        Waehlen(weitere, "Anlage Kinder");
        uebersicht.Hinzufuegen();
    }
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage Kinder", "Anlage Kinder (2)",
                                                          "Anlage Kinder (3)"}));
    EXPECT_EQ(Knoten(weitere, "Anlage Kinder"), nullptr);
    // The form just added is shown at once: exemplar 2 is the one labelled "(3)".
    EXPECT_EQ(fenster.gezeigt.formular, 1);
    EXPECT_EQ(fenster.gezeigt.exemplar, 2);
    EXPECT_EQ(Menue().back(), "ID1EX2=Anlage Kinder (3)");
    // One page check for each of the three additions.
    EXPECT_EQ(fenster.seitenPruefungen, 3);
    // Mantelbogen page 1 is recalculated after each change.
    EXPECT_NE(std::find(fenster.protokoll.begin(), fenster.protokoll.end(), "Fuellen 0/0/1"),
              fenster.protokoll.end());

    Waehlen(verwendet, "Anlage Kinder (2)");
    // The exemplar is empty, so it goes without a question; the last line of the test confirms
    // that no message came up.
    uebersicht.Taste(&verwendet, Qt::Key_Delete);
    // The former "(3)" has moved down and is now "(2)", so the labels stay without a gap.
    EXPECT_EQ(Texte(verwendet),
              (std::vector<std::string>{"Mantelbogen", "Anlage Kinder", "Anlage Kinder (2)"}));
    // Back in the further tree, at position 1: no node before it there, since the Mantelbogen is
    // never a further form.
    std::vector<std::string> erwartet = kAlleWeiteren;
    // Without Kinder the tree begins with GSE at position 0. Inserting at position 1 gives GSE,
    // Kinder, N and so on, which is the full list with its first two entries swapped.
    std::swap(erwartet[0], erwartet[1]);
    EXPECT_EQ(Texte(weitere), erwartet);
    // Kinder exemplar 2 was on display and no longer exists, so the Mantelbogen is shown in its
    // place.
    EXPECT_EQ(fenster.gezeigt.formular, 0);
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(UebersichtTest, RemovingTheSecondOfThreeRenumbersTheThirdAfterTheQuestion) {
    for (int i = 0; i < 3; ++i) {
        Waehlen(weitere, "Anlage V");
        // The Insert key must do the same as Hinzufuegen().
        uebersicht.Taste(&weitere, Qt::Key_Insert);
    }
    // Only the second and third exemplars get an entry. The empty first one serves as the contrast
    // for the two images checked below.
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageV, 1, 0, "1100010101", "zweite");
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageV, 2, 0, "1100010101", "dritte");
    uebersicht.Aktualisieren();
    EXPECT_EQ(Knoten(verwendet, "Anlage V (2)")->data(0, Qt::UserRole).toInt(), kalvo::kBildMitInhalt);
    EXPECT_EQ(Knoten(verwendet, "Anlage V")->data(0, Qt::UserRole).toInt(), kalvo::kBildLeer);

    // No keeps it.
    Waehlen(verwendet, "Anlage V (2)");
    // The answer has to wait in the queue before the call, as the question is asked and answered
    // inside it.
    fenster.dienste.queueAnswer(Answer::No);
    uebersicht.Entfernen();
    // The last index is still 2, so all three exemplars are there.
    EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageV), 2);
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_EQ(fenster.dienste.messages[0].text, "Möchten Sie Anlage V (2) wirklich löschen?");
    EXPECT_EQ(fenster.dienste.messages[0].icon, platform::Icon::Question);

    fenster.dienste.queueAnswer(Answer::Yes);
    Waehlen(verwendet, "Anlage V (2)");
    uebersicht.Entfernen();
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage V", "Anlage V (2)"}));
    // The entry stored under exemplar 2 is now found under exemplar 1: the contents move down with
    // the number, not just the label.
    EXPECT_EQ(fenster.projekt.GetFeldInhalt(kalvo::kAnlageV, 1, 0, "1100010101"), "dritte");
}

TEST_F(UebersichtTest, ANodeMadeByTheRebuildShowsAtOnceWhetherItsExemplarHoldsEntries) {
    // What Open and the take-over leave: exemplars the trees have no node for yet, some with
    // entries on a later page only.
    fenster.projekt.ExemplareBisErzeugen(kalvo::kAnlageN, 0);
    // The entry is on page 1, so looking at the first page (page 0) alone would wrongly call this
    // exemplar empty.
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageN, 0, 1, "1020440201", "310");
    fenster.projekt.ExemplareBisErzeugen(kalvo::kAnlageKAP, 0);
    fenster.projekt.ExemplareBisErzeugen(kalvo::kAnlageKinder, 1);
    // Entry in exemplar 1 on page 5, while exemplar 0 of the same kind stays empty, so the images
    // must be worked out for each exemplar and not for each kind.
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageKinder, 1, 5, "1051100111", "0101");
    // A single rebuild has to create the nodes and set their images; a second pass would hide a
    // node that starts with the wrong one.
    uebersicht.Aktualisieren();
    struct Fall {
        const char* knoten;
        int bild;
    };
    const Fall faelle[] = {{"Anlage N (Stpfl./Ehemann)", kalvo::kBildMitInhalt},
                           {"Anlage KAP", kalvo::kBildLeer},
                           {"Anlage Kinder", kalvo::kBildLeer},
                           {"Anlage Kinder (2)", kalvo::kBildMitInhalt}};
    for (const Fall& fall : faelle) {
        QTreeWidgetItem* knoten = Knoten(verwendet, fall.knoten);
        ASSERT_NE(knoten, nullptr) << fall.knoten;
        EXPECT_EQ(knoten->data(0, Qt::UserRole).toInt(), fall.bild) << fall.knoten;
    }
    // The two images differ.
    EXPECT_NE(Knoten(verwendet, "Anlage N (Stpfl./Ehemann)")->icon(0).cacheKey(),
              Knoten(verwendet, "Anlage KAP")->icon(0).cacheKey());

    // The dialog's trees, made afresh, show the same.
    kalvo::TdlgFormularAuswahl dialog(fenster, fenster);
    dialog.show();
    for (const Fall& fall : faelle) {
        QTreeWidgetItem* knoten = Knoten(*dialog.trvFormularAuswahl(), fall.knoten);
        ASSERT_NE(knoten, nullptr) << fall.knoten;
        EXPECT_EQ(knoten->data(0, Qt::UserRole).toInt(), fall.bild) << "dialog: " << fall.knoten;
    }
}

TEST_F(UebersichtTest, TheMantelbogenCannotBeDraggedAndItsDeleteIsRefused) {
    Waehlen(verwendet, "Mantelbogen");
    // A drop of the Mantelbogen is ignored silently, whereas the Delete key below answers with a
    // message.
    uebersicht.Ablegen(&verwendet, &weitere, nullptr);
    EXPECT_EQ(Texte(verwendet), std::vector<std::string>{"Mantelbogen"});
    EXPECT_TRUE(fenster.dienste.messages.empty());
    uebersicht.Taste(&verwendet, Qt::Key_Delete);
    EXPECT_EQ(fenster.dienste.texts(),
              std::vector<std::string>{"Der Mantelbogen darf nicht entfernt werden!"});
    EXPECT_EQ(Texte(verwendet), std::vector<std::string>{"Mantelbogen"});
}

TEST_F(UebersichtTest, DroppingAddsRemovesAndMovesWithinATree) {
    Waehlen(weitere, "Anlage KAP");
    // The null target means that the drop landed on no particular node.
    uebersicht.Ablegen(&weitere, &verwendet, nullptr);
    Waehlen(weitere, "Anlage GSE");
    uebersicht.Ablegen(&weitere, &verwendet, nullptr);
    // GSE was added after KAP but stands before it: added forms are placed by kind, here 2 before
    // 7, not by the time of adding.
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage GSE", "Anlage KAP"}));
    EXPECT_EQ(Knoten(weitere, "Anlage KAP"), nullptr);
    // A node moved within its tree stays where it was put.
    Waehlen(verwendet, "Anlage GSE");
    // Dropping GSE on KAP puts it behind that node, so the order deliberately departs from the
    // order of kinds.
    uebersicht.Ablegen(&verwendet, &verwendet, Knoten(verwendet, "Anlage KAP"));
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage KAP", "Anlage GSE"}));
    Waehlen(verwendet, "Anlage KAP");
    uebersicht.Ablegen(&verwendet, &weitere, nullptr);
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage GSE"}));
    EXPECT_NE(Knoten(weitere, "Anlage KAP"), nullptr);
}

TEST_F(UebersichtTest, AFailingPageGateStopsEveryHandler) {
    // From here on the fake's page check fails, and each handler has to give up before it touches
    // the project.
    fenster.seiteGut = false;
    Waehlen(weitere, "Anlage V");
    uebersicht.Hinzufuegen();
    uebersicht.Taste(&weitere, Qt::Key_Insert);
    uebersicht.Ablegen(&weitere, &verwendet, nullptr);
    // -1 means that the project has no exemplar of this kind.
    EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageV), -1);
}

TEST_F(UebersichtTest, SelectingANodeOrAMenuItemShowsTheForm) {
    Waehlen(weitere, "Anlage V");
    uebersicht.Hinzufuegen();
    Waehlen(weitere, "Anlage V");
    uebersicht.Hinzufuegen();
    // Back to the Mantelbogen, so that the switch expected next shows up as a change.
    fenster.FormularWechsel(0, 0, 0);
    // The signals are left on here, unlike in Waehlen(), because the reaction to the selection is
    // what is being tested.
    verwendet.setCurrentItem(Knoten(verwendet, "Anlage V"));
    EXPECT_EQ(fenster.gezeigt.formular, 10);
    EXPECT_EQ(fenster.gezeigt.exemplar, 0);
    // The entry is found as a child of the menu; its name holds kind 10 and exemplar 1.
    QAction* eintrag = menue.findChild<QAction*>("ID10EX1");
    ASSERT_NE(eintrag, nullptr);
    eintrag->trigger();
    EXPECT_EQ(fenster.gezeigt.exemplar, 1);
    // A failing page gate keeps the shown form selected.
    fenster.seiteGut = false;
    verwendet.setCurrentItem(Knoten(verwendet, "Mantelbogen"));
    EXPECT_EQ(fenster.gezeigt.formular, 10);
    // The tree must not stay on the clicked node: the selection goes back to the form still on
    // display.
    EXPECT_TRUE(Knoten(verwendet, "Anlage V (2)")->isSelected());
}

TEST_F(UebersichtTest, WithoutTheMenuTheRebuildSaysSo) {
    // Takes away the menu the fixture has set, so the rebuild runs without one.
    uebersicht.SetMenue(nullptr, {});
    uebersicht.Aktualisieren();
    EXPECT_EQ(fenster.dienste.texts(),
              std::vector<std::string>{"Fehler: Menüeintrag Formulare nicht gefunden"});
}

TEST(FormularUebersicht, TreesAndMenuThatOutliveTheOverviewNoLongerCallIt) {
    FakeBefehlsFenster fenster;
    fenster.projekt.Neu();
    kalvo::UebersichtBaum verwendet;
    kalvo::UebersichtBaum weitere;
    QMenu menue;
    // Held by pointer so that it can be destroyed ahead of the trees and the menu, the reverse of
    // what the fixture's member order ensures.
    auto uebersicht = std::make_unique<FormularUebersicht>(fenster, fenster, &verwendet, &weitere,
                                                           FormularUebersicht::Ort::Hauptfenster);
    uebersicht->SetMenue(&menue, [] {});
    uebersicht->Aktualisieren();
    ASSERT_FALSE(menue.actions().isEmpty());
    // Fetched while the overview is alive and used afterwards: the trees keep their nodes when it
    // goes.
    QTreeWidgetItem* anlageV = Knoten(weitere, "Anlage V");
    ASSERT_NE(anlageV, nullptr);
    uebersicht.reset();

    // The destructor empties the menu, so no entry is left that could call back into the destroyed
    // object.
    EXPECT_TRUE(menue.actions().isEmpty());
    // A selection, a double click and a key reach no overview any more.
    weitere.setCurrentItem(anlageV);
    // A double click and an Insert on this node would add an Anlage V if a connection or event
    // hook were still in place; the exemplar check below would then no longer read -1.
    emit weitere.itemDoubleClicked(anlageV, 0);
    QTest::keyClick(&weitere, Qt::Key_Insert);
    verwendet.clearSelection();
    EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageV), -1);
    EXPECT_EQ(fenster.gezeigt.formular, 0);
}

TEST(TdlgFormularAuswahl, AddsAndRemovesEmptyExemplarsAtOnceAndShowsMantelbogenForARemovedShownForm) {
    FakeBefehlsFenster fenster;
    fenster.projekt.Neu();
    kalvo::TdlgFormularAuswahl dialog(fenster, fenster);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Formularauswahl");
    QTreeWidget& verwendet = *dialog.trvFormularAuswahl();
    QTreeWidget& weitere = *dialog.trvFormularWeitere();
    EXPECT_EQ(Texte(verwendet), std::vector<std::string>{"Mantelbogen"});
    EXPECT_EQ(Texte(weitere), kAlleWeiteren);

    for (int i = 0; i < 2; ++i) {
        // No signals are blocked in the dialog: selecting a node here does not change the page in
        // the main window.
        weitere.setCurrentItem(Knoten(weitere, "Anlage FW"));
        dialog.findChild<QPushButton*>("btnHinzufuegen")->click();
        // The selection is gone after every addition, so the node has to be chosen again for the
        // second one.
        EXPECT_TRUE(weitere.selectedItems().isEmpty());
    }
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage FW", "Anlage FW (2)"}));
    // In contrast to the main window, adding in the dialog runs no page check and leaves the
    // Mantelbogen on display.
    EXPECT_EQ(fenster.seitenPruefungen, 0);
    EXPECT_EQ(fenster.gezeigt.formular, 0);
    // The main window's overview is rebuilt with the dialog's.
    EXPECT_NE(std::find(fenster.protokoll.begin(), fenster.protokoll.end(), "Uebersicht"),
              fenster.protokoll.end());

    // Removing the empty first exemplar while the second (with content) is shown renumbers the
    // shown one: Mantelbogen page 0 is shown first, and nothing is asked.
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageFW, 1, 0, "1130010101", "x");
    fenster.FormularWechsel(kalvo::kAnlageFW, 1, 1);
    verwendet.setCurrentItem(Knoten(verwendet, "Anlage FW"));
    dialog.findChild<QPushButton*>("btnEntfernen")->click();
    EXPECT_TRUE(fenster.dienste.messages.empty());
    EXPECT_EQ(fenster.gezeigt.formular, 0);
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage FW"}));
    // The entry has moved from exemplar 1 to exemplar 0. The page on display pointed at the old
    // number, which is why it had to be left.
    EXPECT_EQ(fenster.projekt.GetFeldInhalt(kalvo::kAnlageFW, 0, 0, "1130010101"), "x");

    // Removing another kind keeps the shown page.
    weitere.setCurrentItem(Knoten(weitere, "Anlage St"));
    QTest::keyClick(&weitere, Qt::Key_Insert);
    // Shows a form of another kind than the one being removed, so no number on display is
    // affected.
    fenster.FormularWechsel(kalvo::kAnlageFW, 0, 0);
    verwendet.setCurrentItem(Knoten(verwendet, "Anlage St"));
    QTest::keyClick(&verwendet, Qt::Key_Delete);
    EXPECT_EQ(fenster.gezeigt.formular, kalvo::kAnlageFW);
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage FW"}));

    dialog.findChild<QPushButton*>("btnSchliessen")->click();
    EXPECT_FALSE(dialog.isVisible());
}

// Every road of the dialog that removes an exemplar: the button, the Delete key and a drop onto
// the further tree.
struct EntfernenWeg {
    const char* name;
    // Works on the node already selected in the tree of used forms, so the caller has to select
    // one first.
    std::function<void(kalvo::TdlgFormularAuswahl&)> entfernen;
};

const EntfernenWeg kEntfernenWege[] = {
    {"button", [](kalvo::TdlgFormularAuswahl& d) { d.findChild<QPushButton*>("btnEntfernen")->click(); }},
    {"Delete key",
     [](kalvo::TdlgFormularAuswahl& d) { QTest::keyClick(d.trvFormularAuswahl(), Qt::Key_Delete); }},
    {"drop",
     [](kalvo::TdlgFormularAuswahl& d) {
         // Calls the drop handler directly with source and target tree; no mouse events are
         // involved.
         d.Uebersicht().Ablegen(d.trvFormularAuswahl(), d.trvFormularWeitere(), nullptr);
     }},
};

TEST(TdlgFormularAuswahl, AnExemplarWithEntriesGoesOnlyAfterTheQuestion) {
    const std::string n = "Anlage N (Stpfl./Ehemann)";
    for (const EntfernenWeg& weg : kEntfernenWege) {
        SCOPED_TRACE(weg.name);
        // Window, project and dialog are new for each road, so every road starts from the same
        // state and the message counts begin at 0.
        FakeBefehlsFenster fenster;
        fenster.projekt.Neu();
        fenster.projekt.SetFeldInhalt(kalvo::kAnlageN, 0, 0, "1020000201", "3");
        fenster.projekt.SetFeldInhalt(kalvo::kAnlageN, 0, 0, "1020030111", "30000");
        // Creates a KAP without entries, the counterpart that must go without a question at the
        // end.
        fenster.projekt.FormularSeiteVorhandenUndErzeugen(kalvo::kAnlageKAP, 0, 0);
        // Marked as saved, so that a declined removal which altered the project anyway would be
        // caught by the check of the flag.
        fenster.projekt.SetGespeichert(true);
        kalvo::TdlgFormularAuswahl dialog(fenster, fenster);
        dialog.show();
        QTreeWidget& verwendet = *dialog.trvFormularAuswahl();

        // No keeps the exemplar whole.
        fenster.dienste.queueAnswer(Answer::No);
        verwendet.setCurrentItem(Knoten(verwendet, n));
        weg.entfernen(dialog);
        ASSERT_EQ(fenster.dienste.messages.size(), 1u);
        const auto& frage = fenster.dienste.messages[0];
        EXPECT_EQ(frage.text, "Möchten Sie Anlage N (Stpfl./Ehemann) wirklich löschen?");
        EXPECT_EQ(frage.caption, "Kalventorianum 2001");
        EXPECT_EQ(frage.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(frage.icon, platform::Icon::Question);
        EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", n, "Anlage KAP"}));
        // Read after the No: an exemplar that was removed and made again would still have its node
        // but not this entry.
        EXPECT_EQ(fenster.projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageN, 0, 0, "1020030111"), "30000");
        EXPECT_TRUE(fenster.projekt.GetGespeichert());

        // Yes removes it; added again, it is empty.
        fenster.dienste.queueAnswer(Answer::Yes);
        // Chosen again, so that the second attempt does not depend on what the declined one left
        // selected.
        verwendet.setCurrentItem(Knoten(verwendet, n));
        weg.entfernen(dialog);
        EXPECT_EQ(fenster.dienste.messages.size(), 2u);
        EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage KAP"}));
        EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageN), -1);
        // Creates the exemplar again to show that the old entries are really gone and do not
        // reappear under the same number.
        fenster.projekt.FormularSeiteVorhandenUndErzeugen(kalvo::kAnlageN, 0, 0);
        EXPECT_FALSE(fenster.projekt.FormularHatInhalt(kalvo::kAnlageN, 0));

        // An exemplar without entries goes at once.
        verwendet.setCurrentItem(Knoten(verwendet, "Anlage KAP"));
        weg.entfernen(dialog);
        // Still the two messages from before, so nothing was asked this time.
        EXPECT_EQ(fenster.dienste.messages.size(), 2u);
        EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageKAP), -1);
    }
}

// Each road of the dialog that removes stores the entry being typed in the main window first; when
// that entry fails its field check, nothing is removed (as the main window's page gate keeps it).
TEST(TdlgFormularAuswahl, RemovingStoresTheEntryBeingTypedFirstAndAFailedFieldCheckStopsIt) {
    for (const EntfernenWeg& weg : kEntfernenWege) {
        SCOPED_TRACE(weg.name);
        FakeBefehlsFenster fenster;
        fenster.projekt.Neu();
        fenster.projekt.FormularSeiteVorhandenUndErzeugen(kalvo::kAnlageKAP, 0, 0);
        kalvo::TdlgFormularAuswahl dialog(fenster, fenster);
        dialog.show();
        QTreeWidget& verwendet = *dialog.trvFormularAuswahl();

        // Makes the fake's field storing fail. The counter must still go up, which shows that
        // storing was tried before the removal was dropped.
        fenster.feldGut = false;
        verwendet.setCurrentItem(Knoten(verwendet, "Anlage KAP"));
        weg.entfernen(dialog);
        EXPECT_EQ(fenster.feldGespeichert, 1);
        // 0 is the index of the first exemplar, so KAP is still there.
        EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageKAP), 0);

        fenster.feldGut = true;
        verwendet.setCurrentItem(Knoten(verwendet, "Anlage KAP"));
        weg.entfernen(dialog);
        EXPECT_EQ(fenster.feldGespeichert, 2);
        EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageKAP), -1);
        // Storing the field is all that happens: the page check of the main window is not run by
        // the dialog.
        EXPECT_EQ(fenster.seitenPruefungen, 0);
    }
}

// The main window as the dialog sees it, with the program's own message boxes.
class FensterMitQtBoxen : public FakeBefehlsFenster {
public:
    // Replaces the recording services, so questions open as real message boxes that a test can
    // find as the active modal widget.
    platform::Services& Dienste() override { return qtDienste; }
    platform::QtServices qtDienste;
};

TEST(TdlgFormularAuswahl, TheQuestionStandsOverTheDialog) {
    QWidget hauptfenster;
    hauptfenster.show();
    FensterMitQtBoxen fenster;
    // The main window is the owner set in the services, so a box that simply took this owner would
    // have the wrong parent; the test expects the dialog.
    fenster.qtDienste.setOwner(&hauptfenster);
    fenster.projekt.Neu();
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageN, 0, 0, "1020030111", "30000");
    kalvo::TdlgFormularAuswahl dialog(fenster, fenster, &hauptfenster);
    // Modal but opened with show(), which returns at once and lets the test go on.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QTreeWidget& verwendet = *dialog.trvFormularAuswahl();
    verwendet.setCurrentItem(Knoten(verwendet, "Anlage N (Stpfl./Ehemann)"));

    QWidget* besitzer = nullptr;
    QString text;
    // Captures by reference are fine here because the click below blocks until the box is closed,
    // so the locals are still alive when this runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        besitzer = box->parentWidget();
        text = box->text();
        for (QAbstractButton* knopf : box->buttons()) {
            // The text includes the shortcut mark. Answering No closes the box and keeps the
            // exemplar, which the last check relies on.
            if (knopf->text() == "&Nein") {
                knopf->click();
            }
        }
    });
    dialog.findChild<QPushButton*>("btnEntfernen")->click();
    EXPECT_EQ(text, "Möchten Sie Anlage N (Stpfl./Ehemann) wirklich löschen?");
    // Parent is the dialog and not the owner from the services, so the question stands in front of
    // the window the user is working in.
    EXPECT_EQ(besitzer, &dialog);
    EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageN), 0);
}

TEST(TdlgFormularAuswahl, EachRemovalIsAChoiceOfItsOwn) {
    FakeBefehlsFenster fenster;
    fenster.projekt.Neu();
    for (int ex = 0; ex < 3; ++ex) {
        // Each exemplar names its original place, "Haus 1" to "Haus 3", so the texts show which
        // one was removed.
        fenster.projekt.SetFeldInhalt(kalvo::kAnlageV, ex, 0, "1070010101", "Haus " + std::to_string(ex + 1));
    }
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageKAP, 0, 0, "1030040101", "100");
    kalvo::TdlgFormularAuswahl dialog(fenster, fenster);
    dialog.show();
    QTreeWidget& verwendet = *dialog.trvFormularAuswahl();
    QTreeWidget& weitere = *dialog.trvFormularWeitere();
    auto* entfernen = dialog.findChild<QPushButton*>("btnEntfernen");
    auto* hinzufuegen = dialog.findChild<QPushButton*>("btnHinzufuegen");

    // The user chooses the second Anlage V with the mouse and clicks "Entfernen >>" twice.
    const QRect zeile = verwendet.visualItemRect(Knoten(verwendet, "Anlage V (2)"));
    QTest::mouseClick(verwendet.viewport(), Qt::LeftButton, Qt::NoModifier, zeile.center());
    ASSERT_EQ(verwendet.selectedItems().size(), 1);
    QTest::mouseClick(entfernen, Qt::LeftButton);
    // The second click must do nothing. If the selection had slipped on to the next node, "Haus 3"
    // would go as well, since it has become "Anlage V (2)".
    QTest::mouseClick(entfernen, Qt::LeftButton);
    EXPECT_EQ(Texte(verwendet),
              (std::vector<std::string>{"Mantelbogen", "Anlage KAP", "Anlage V", "Anlage V (2)"}));
    EXPECT_EQ(fenster.projekt.GetFeldInhalt(kalvo::kAnlageV, 1, 0, "1070010101"), "Haus 3");
    EXPECT_TRUE(verwendet.selectedItems().isEmpty());
    // Checked besides the selection because in Qt the current item can outlive a cleared
    // selection, and a key or button acting on it would still find a node.
    EXPECT_EQ(verwendet.currentItem(), nullptr);

    // The Delete key takes the same road.
    verwendet.setFocus();
    verwendet.setCurrentItem(Knoten(verwendet, "Anlage KAP"));
    QTest::keyClick(&verwendet, Qt::Key_Delete);
    // Repeated without choosing again: one press removes KAP, the other must find nothing to act
    // on.
    QTest::keyClick(&verwendet, Qt::Key_Delete);
    EXPECT_EQ(Texte(verwendet), (std::vector<std::string>{"Mantelbogen", "Anlage V", "Anlage V (2)"}));
    EXPECT_TRUE(verwendet.selectedItems().isEmpty());

    // Adding, too, leaves nothing chosen in the further tree.
    weitere.setCurrentItem(Knoten(weitere, "Anlage GSE"));
    QTest::mouseClick(hinzufuegen, Qt::LeftButton);
    QTest::mouseClick(hinzufuegen, Qt::LeftButton);
    // Index 0 means exactly one GSE after two clicks.
    EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageGSE), 0);
    EXPECT_TRUE(weitere.selectedItems().isEmpty());
    EXPECT_EQ(weitere.currentItem(), nullptr);
}

} // namespace

// Every road by which the overview removes an exemplar, in the main window and in the dialog.
struct Entfernung {
    const char* name;
    // Takes the overview itself and not the dialog, so the same list serves the main window and
    // the dialog.
    std::function<void(FormularUebersicht&)> entfernen;
};

const Entfernung kEntfernungen[] = {
    {"popup", [](FormularUebersicht& u) { u.Entfernen(); }},
    {"Delete key", [](FormularUebersicht& u) { u.Taste(u.Verwendet(), Qt::Key_Delete); }},
    {"drop", [](FormularUebersicht& u) { u.Ablegen(u.Verwendet(), u.Weitere(), nullptr); }},
};

// Eight Anlagen FW with entries; the whole check finds the second line of FW (7) empty.
void AchtAnlagenFwDieSiebteFehlerhaft(FakeBefehlsFenster& fenster) {
    fenster.projekt.Neu();
    fenster.VollstaendigeErklaerung();
    for (int ex = 0; ex < 8; ++ex) {
        fenster.projekt.SetFeldInhalt(kalvo::kAnlageFW, ex, 0, "1040010101",
                                      "Land " + std::to_string(ex + 1));
        // Exemplar 6 is the form displayed as FW (7); it alone goes without the second line.
        if (ex != 6) {
            fenster.projekt.SetFeldInhalt(kalvo::kAnlageFW, ex, 0, "1040020101", "Art");
        }
        fenster.projekt.SetFeldInhalt(kalvo::kAnlageFW, ex, 1, "1040610301", "1");
    }
}

TEST(FehlerNachEntfernen, AListedErrorFollowsItsExemplarAndGoesWithIt) {
    for (const bool imDialog : {false, true}) {
        for (const Entfernung& weg : kEntfernungen) {
            SCOPED_TRACE(std::string(imDialog ? "dialog, " : "main window, ") + weg.name);
            FakeBefehlsFenster fenster;
            AchtAnlagenFwDieSiebteFehlerhaft(fenster);
            // Declared before the overview that uses them, so they are destroyed after it. The
            // dialog case does without them, as the dialog has trees of its own.
            kalvo::UebersichtBaum verwendet;
            kalvo::UebersichtBaum weitere;
            std::unique_ptr<FormularUebersicht> hauptfenster;
            std::unique_ptr<kalvo::TdlgFormularAuswahl> dialog;
            if (imDialog) {
                dialog = std::make_unique<kalvo::TdlgFormularAuswahl>(fenster, fenster);
                dialog->show();
            } else {
                hauptfenster = std::make_unique<FormularUebersicht>(fenster, fenster, &verwendet, &weitere,
                                                                    FormularUebersicht::Ort::Hauptfenster);
                hauptfenster->Aktualisieren();
            }
            // From here on the test no longer needs to know which of the two owners it works with.
            FormularUebersicht& uebersicht = imDialog ? dialog->Uebersicht() : *hauptfenster;
            const auto entfernen = [&](const std::string& text) {
                QTreeWidget& baum = *uebersicht.Verwendet();
                ASSERT_NE(Knoten(baum, text), nullptr) << text;
                {
                    // Without the blocker the selection itself would switch the page in the main
                    // window, which would blur what the removal does.
                    const QSignalBlocker sperre(&baum);
                    baum.setCurrentItem(Knoten(baum, text));
                }
                // Each of these exemplars holds entries, so every removal asks and needs its own
                // answer.
                fenster.dienste.queueAnswer(Answer::Yes);
                weg.entfernen(uebersicht);
            };
            const auto fehlerWaehlen = [&] {
                // Puts the Mantelbogen back on display, so that a jump to the error shows as a
                // change and a missing jump shows as none.
                fenster.gezeigt = {0, 0, 0};
                fenster.panel.ZeileWaehlen(0);
                fenster.anzeige.ZumFehler();
            };

            // The check has to report a failure first; without the listed error there would be
            // nothing to follow.
            ASSERT_FALSE(fenster.plausi.PlausiGesamt());
            ASSERT_EQ(fenster.anzeige.GetProjektFehler().size(), 1u);
            // Exemplar 6 is where the error starts out; the numbers below are measured from here.
            ASSERT_EQ(fenster.anzeige.GetProjektFehler()[0].GetExemplar(), 6);

            // A lower exemplar goes: the error now leads to the form that fails, FW (6).
            entfernen("Anlage FW (2)");
            fehlerWaehlen();
            EXPECT_EQ(fenster.gezeigt.formular, kalvo::kAnlageFW);
            EXPECT_EQ(fenster.gezeigt.exemplar, 5);
            EXPECT_EQ(fenster.projekt.GetFeldInhalt(kalvo::kAnlageFW, 5, 0, "1040010101"), "Land 7");
            EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageFW), 6);

            // FW (5) to (7) go, the failing one among them: its error goes with it, and nothing
            // brings a removed exemplar back.
            for (int i = 0; i < 3; ++i) {
                entfernen("Anlage FW (5)");
            }
            EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
            EXPECT_FALSE(fenster.panel.panelSichtbar);
            // Choosing the first line with an empty error list must neither change the page nor
            // create an exemplar; the last index stays 3 for the four forms left.
            fehlerWaehlen();
            EXPECT_EQ(fenster.gezeigt.formular, kalvo::kMantelbogen);
            EXPECT_EQ(fenster.projekt.LetztesExemplar(kalvo::kAnlageFW), 3);
        }
    }
}
