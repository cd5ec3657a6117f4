#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/core/project_file_end.h"
#include "platform/core/scrambling.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/einf_dialog.h"
#include "tests/quastor2000/engine/test_formulare.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// The form-selection dialog, the forms menu and the annex boxes that follow it, and the master-data
// take-over from another file.
namespace quastor_test {
namespace {

using namespace quastor;

QStringList Eintraege(const QListWidget& liste) {
    QStringList texte;
    for (int i = 0; i < liste.count(); ++i) {
        texte << liste.item(i)->text();
    }
    return texte;
}

// What a button's access key does (Alt with its underlined letter): it presses the button and the
// focus stays where it is.
void Zugriffstaste(QPushButton& knopf) {
    knopf.click();
}

// Selects the entries with these texts, and only them.
void Waehle(QListWidget& liste, const QStringList& texte) {
    liste.clearSelection();
    for (int i = 0; i < liste.count(); ++i) {
        if (texte.contains(liste.item(i)->text())) {
            liste.item(i)->setSelected(true);
        }
    }
}

class Auswahl : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Starte();
    }
    // Opens the form selection (command 1210) and runs `schritte` on the real dialog inside it.
    void Formularauswahl(const std::function<void(EinfDialog&)>& schritte) {
        dialoge.beiAuswahl = [this, schritte](FormularAuswahlFenster& fenster) {
            EinfDialog dialog(wnd, dienste, fenster);
            schritte(dialog);
        };
        wnd->EvCommand(befehl::FormularAuswahl);
    }
    static void Hinzu(EinfDialog& dialog, const QStringList& texte) {
        Waehle(*dialog.Verfuegbar(), texte);
        dialog.CmHinzufuegen();
    }
    static void Weg(EinfDialog& dialog, const QStringList& texte) {
        Waehle(*dialog.Ausgewaehlt(), texte);
        dialog.CmEntfernen();
    }
    // The form items of the "Formulare" menu: text and command.
    std::vector<std::pair<QString, int>> Menue() const {
        std::vector<std::pair<QString, int>> punkte;
        const QList<QAction*> aktionen = rahmen->Popup(kFormularMenueIndex)->actions();
        for (qsizetype i = kFormularMenueKopf; i < aktionen.size(); ++i) {
            punkte.emplace_back(aktionen[i]->text(), aktionen[i]->data().toInt());
        }
        return punkte;
    }
    STRUCT_TABLE& Kopf() const { return *AktuellesProjekt->Kopf; }
    int Box(const std::string& kenn) const { return Kopf().FindBoxNummerByKenn(kenn, Kopf().AnzahlBoxen); }
    int KopfBox(const std::string& kenn) const { return Kopf().GetBoxWert(Box(kenn)); }
    std::string KopfFeld(const std::string& kenn) const {
        return Kopf().GetFeldText(Kopf().FindFeldNummerByKenn(kenn, Kopf().AnzahlFelder));
    }
};

TEST_F(Auswahl, ANewProjectListsTheMantelbogenAndTheFourteenKinds) {
    Formularauswahl([](EinfDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kalventorianum 2000 - Formularauswahl"));
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), QStringList{QStringLiteral("ESt 1 A")});
        // The fourteen kinds in catalog order, each with its maximum count.
        const QStringList verfuegbar = Eintraege(*dialog.Verfuegbar());
        ASSERT_EQ(verfuegbar.size(), 14);
        EXPECT_EQ(verfuegbar.front(), QStringLiteral("Anlage AUS (Stpfl./Ehemann):1"));
        EXPECT_EQ(verfuegbar[2], QStringLiteral("Anlage FW:9"));
        EXPECT_EQ(verfuegbar[5], QStringLiteral("Anlage Kinder:3"));
        EXPECT_EQ(verfuegbar[10], QStringLiteral("Anlage V:25"));
        EXPECT_EQ(verfuegbar.back(), QStringLiteral("Anlage VL (Ehefrau):1"));
        EXPECT_FALSE(dialog.Hinzufuegen()->isEnabled());
        EXPECT_FALSE(dialog.Entfernen()->isEnabled());
        dialog.EvVerfuegbarFokus();
        EXPECT_TRUE(dialog.Hinzufuegen()->isEnabled());
        EXPECT_FALSE(dialog.Entfernen()->isEnabled());
        dialog.EvAusgewaehltFokus();
        EXPECT_FALSE(dialog.Hinzufuegen()->isEnabled());
        EXPECT_TRUE(dialog.Entfernen()->isEnabled());
    });
    EXPECT_EQ(dialoge.auswahlen, 1);
}

TEST_F(Auswahl, TheListThatGetsTheFocusChoosesTheButton) {
    Formularauswahl([](EinfDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        EXPECT_FALSE(dialog.Hinzufuegen()->isEnabled()); // until a list is chosen
        EXPECT_FALSE(dialog.Entfernen()->isEnabled());
        dialog.Verfuegbar()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(dialog.Hinzufuegen()->isEnabled());
        EXPECT_FALSE(dialog.Entfernen()->isEnabled());
        dialog.Ausgewaehlt()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(dialog.Hinzufuegen()->isEnabled());
        EXPECT_TRUE(dialog.Entfernen()->isEnabled());
    });
}

// The dialog opens with "&Schließen" in the focus; Return presses the button that has the focus.
TEST_F(Auswahl, ReturnPressesTheFocusedButton) {
    Formularauswahl([](EinfDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QPushButton* schliessen = nullptr;
        for (QPushButton* knopf : dialog.findChildren<QPushButton*>()) {
            schliessen = knopf->text() == QStringLiteral("&Schließen") ? knopf : schliessen;
        }
        ASSERT_NE(schliessen, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), schliessen);
        dialog.Verfuegbar()->setFocus(Qt::TabFocusReason); // chooses the entry it stands on
        dialog.Hinzufuegen()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog.Hinzufuegen(), Qt::Key_Return);
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()),
                  (QStringList{QStringLiteral("ESt 1 A"), QStringLiteral("Anlage AUS (Stpfl./Ehemann)")}));
        EXPECT_TRUE(dialog.isVisible());
        schliessen->setFocus(Qt::TabFocusReason);
        QTest::keyClick(schliessen, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
}

// A list reached with Tab or Shift+Tab chooses the entry it stands on, so that the button acts on
// it at once; reached with a click, the clicked entry alone is chosen.
TEST_F(Auswahl, AListReachedByTheKeyboardChoosesItsCurrentEntry) {
    AktuellesProjekt->NewFormular(11);
    ++KatalogZeile(11).OffeneExemplare;
    std::vector<std::string> meldungen;
    Formularauswahl([&](EinfDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        // The focus starts on "Schließen"; Tab goes round to the left list, then to the right one.
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->property("text").toString(), QStringLiteral("&Schließen"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), dialog.Ausgewaehlt());
        ASSERT_EQ(dialog.Ausgewaehlt()->selectedItems().size(), 1);
        EXPECT_EQ(dialog.Ausgewaehlt()->selectedItems()[0]->text(), QStringLiteral("ESt 1 A"));
        QTest::keyClick(dialog.Ausgewaehlt(), Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), dialog.Verfuegbar());
        ASSERT_EQ(dialog.Verfuegbar()->selectedItems().size(), 1);
        EXPECT_EQ(dialog.Verfuegbar()->selectedItems()[0]->text(),
                  QStringLiteral("Anlage AUS (Stpfl./Ehemann):1"));
        dialog.Hinzufuegen()->click();
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()),
                  (QStringList{"ESt 1 A", "Anlage V", "Anlage AUS (Stpfl./Ehemann)"}));

        // Back with Shift+Tab to the left list, whose entry the arrow keys moved to the Anlage V.
        dialog.Ausgewaehlt()->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        dialog.Ausgewaehlt()->clearSelection();
        dialog.Hinzufuegen()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(dialog.Hinzufuegen(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(dialog.focusWidget(), dialog.Ausgewaehlt());
        ASSERT_EQ(dialog.Ausgewaehlt()->selectedItems().size(), 1);
        EXPECT_EQ(dialog.Ausgewaehlt()->selectedItems()[0]->text(), QStringLiteral("Anlage V"));
        dienste.queueAnswer(platform::Answer::Yes);
        dialog.Entfernen()->click();
        meldungen = dienste.texts();
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), (QStringList{"ESt 1 A", "Anlage AUS (Stpfl./Ehemann)"}));

        // A click chooses the clicked entry alone.
        dialog.Hinzufuegen()->setFocus(Qt::TabFocusReason);
        QListWidget* rechts = dialog.Verfuegbar();
        QTest::mouseClick(rechts->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rechts->visualItemRect(rechts->item(2)).center());
        ASSERT_EQ(rechts->selectedItems().size(), 1);
        EXPECT_EQ(rechts->selectedItems()[0], rechts->item(2));
    });
    EXPECT_EQ(
        meldungen,
        std::vector<std::string>{
            "Wollen Sie das 1. Exemplar der Anlage V und die darin enthaltenen Daten wirklich löschen?"});
}

// With the keyboard alone: after an add or a removal by its access key, the list that keeps the
// focus again has an entry chosen, the one now standing where the cursor stood, so that the next
// press of the key acts on what the user sees.
TEST_F(Auswahl, AfterAnAddOrARemovalByTheKeyboardTheFocusedListStillChoosesAnEntry) {
    std::vector<std::string> meldungen;
    Formularauswahl([&](EinfDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QListWidget* rechts = dialog.Verfuegbar();
        ASSERT_EQ(dialog.focusWidget(), rechts);
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(rechts, Qt::Key_Down);
        }
        ASSERT_EQ(rechts->currentItem()->text(), QStringLiteral("Anlage V:25"));
        Zugriffstaste(*dialog.Hinzufuegen());
        Zugriffstaste(*dialog.Hinzufuegen());
        ASSERT_EQ(dialog.focusWidget(), rechts);
        ASSERT_EQ(rechts->selectedItems().size(), 1);
        EXPECT_EQ(rechts->selectedItems()[0]->text(), QStringLiteral("Anlage V:23"));
        QTest::keyClick(rechts, Qt::Key_Up);
        Zugriffstaste(*dialog.Hinzufuegen()); // Anlage SO (Ehefrau), the last of its kind
        ASSERT_EQ(rechts->selectedItems().size(), 1);
        EXPECT_EQ(rechts->selectedItems()[0]->text(), QStringLiteral("Anlage V:23"));
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()),
                  (QStringList{"ESt 1 A", "Anlage V:1", "Anlage V:2", "Anlage SO (Ehefrau)"}));

        // Shift+Tab to the left list: its last entry removed by the key leaves the one before it
        // chosen, and so on. The question before each removal is a window of its own, active
        // while it is shown.
        QTest::keyClick(rechts, Qt::Key_Backtab, Qt::ShiftModifier);
        QListWidget* links = dialog.Ausgewaehlt();
        ASSERT_EQ(dialog.focusWidget(), links);
        QTest::keyClick(links, Qt::Key_End);
        QWidget frage;
        dienste.whileShown = [&frage](const testing_support::RecordingServices::Message&) {
            frage.show();
            QApplication::setActiveWindow(&frage);
        };
        for (const char* danach : {"Anlage V:2", "Anlage V"}) {
            dienste.queueAnswer(platform::Answer::Yes);
            Zugriffstaste(*dialog.Entfernen());
            QApplication::setActiveWindow(&dialog);
            ASSERT_EQ(dialog.focusWidget(), links);
            ASSERT_EQ(links->selectedItems().size(), 1);
            EXPECT_EQ(links->selectedItems()[0]->text(), QString::fromUtf8(danach));
        }
        dienste.queueAnswer(platform::Answer::Yes);
        Zugriffstaste(*dialog.Entfernen());
        EXPECT_EQ(Eintraege(*links), QStringList{"ESt 1 A"});
        meldungen = dienste.texts();
    });
    EXPECT_EQ(
        meldungen,
        (std::vector<std::string>{
            "Wollen Sie das 1. Exemplar der Anlage SO (Ehefrau) und die darin enthaltenen Daten "
            "wirklich löschen?",
            "Wollen Sie das 2. Exemplar der Anlage V und die darin enthaltenen Daten wirklich löschen?",
            "Wollen Sie das 1. Exemplar der Anlage V und die darin enthaltenen Daten wirklich löschen?"}));
}

TEST_F(Auswahl, ASecondAnlageVNumbersBothAndTheMenuFollows) {
    Formularauswahl([this](EinfDialog& dialog) {
        Hinzu(dialog, {"Anlage V:25"});
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), (QStringList{"ESt 1 A", "Anlage V"}));
        Hinzu(dialog, {"Anlage V:24"});
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), (QStringList{"ESt 1 A", "Anlage V:1", "Anlage V:2"}));
        EXPECT_TRUE(Eintraege(*dialog.Verfuegbar()).contains("Anlage V:23"));
        EXPECT_EQ(Menue(), (std::vector<std::pair<QString, int>>{
                               {"ESt 1 A", 2000}, {"Anlage V", 2550}, {"Anlage V:2", 2552}}));
    });
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(KopfBox("1010360101"), 1);
    EXPECT_EQ(KopfFeld("1010360201"), "2");

    // The menu item of the second exemplar selects it.
    rahmen->Popup(kFormularMenueIndex)->actions().back()->trigger();
    EXPECT_EQ(Form().Art, 11);
    EXPECT_EQ(Form().Exemplar, 1);

    // Removing the first renumbers the second; being current, it gives way to its predecessor.
    dienste.queueAnswer(platform::Answer::Yes);
    Formularauswahl([this](EinfDialog& dialog) {
        Weg(dialog, {"Anlage V:2"});
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), (QStringList{"ESt 1 A", "Anlage V"}));
        EXPECT_EQ(Menue(), (std::vector<std::pair<QString, int>>{{"ESt 1 A", 2000}, {"Anlage V", 2550}}));
    });
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              "Wollen Sie das 2. Exemplar der Anlage V und die darin enthaltenen Daten wirklich löschen?");
    EXPECT_EQ(Form().Art, 11);
    EXPECT_EQ(Form().Exemplar, 0);
    EXPECT_EQ(KopfFeld("1010360201"), "1");
    EXPECT_TRUE(wnd->CaretSichtbar());

    dienste.queueAnswer(platform::Answer::Yes);
    Formularauswahl([](EinfDialog& dialog) { Weg(dialog, {"Anlage V"}); });
    EXPECT_EQ(KopfBox("1010360101"), 0);
    EXPECT_EQ(KopfFeld("1010360201"), "");
    EXPECT_EQ(&Form(), AktuellesProjekt->Kopf);
}

TEST_F(Auswahl, RemovingTheFirstOfTwoLeavesOneExemplarNumberedZero) {
    dienste.queueAnswer(platform::Answer::Yes);
    Formularauswahl([this](EinfDialog& dialog) {
        Hinzu(dialog, {"Anlage V:25"});
        Hinzu(dialog, {"Anlage V:24"});
        Weg(dialog, {"Anlage V:1"});
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), (QStringList{"ESt 1 A", "Anlage V"}));
        EXPECT_TRUE(Eintraege(*dialog.Verfuegbar()).contains("Anlage V:24"));
        EXPECT_EQ(Menue(), (std::vector<std::pair<QString, int>>{{"ESt 1 A", 2000}, {"Anlage V", 2550}}));
    });
    EXPECT_EQ(AktuellesProjekt->Kopf->Naechster->Exemplar, 0);
}

TEST_F(Auswahl, SeveralKindsAtOnceAndAKindAtItsMaximumIsNoLongerOffered) {
    Formularauswahl([](EinfDialog& dialog) {
        Hinzu(dialog, {"Anlage FW:9", "Anlage GSE:1"});
        const QStringList verfuegbar = Eintraege(*dialog.Verfuegbar());
        EXPECT_TRUE(verfuegbar.contains("Anlage FW:8"));
        EXPECT_FALSE(verfuegbar.filter("Anlage GSE").size() > 0);
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), (QStringList{"ESt 1 A", "Anlage FW", "Anlage GSE"}));
        for (int i = 3; i >= 1; --i) {
            Hinzu(dialog, {QStringLiteral("Anlage Kinder:%1").arg(i)});
        }
        EXPECT_EQ(Eintraege(*dialog.Verfuegbar()).filter("Anlage Kinder").size(), 0);
        EXPECT_EQ(EinfDialog::FindeFormularArt("Anlage Kinder:1"), 15);
    });
    EXPECT_EQ(KatalogZeile(6).OffeneExemplare, 3);
}

TEST_F(Auswahl, RemovingAsksForEachFormLowerFirstAndRefusesTheMantelbogenLast) {
    Formularauswahl([](EinfDialog& dialog) { Hinzu(dialog, {"Anlage GSE:1", "Anlage KAP:1"}); });
    dienste.messages.clear();
    dienste.queueAnswer(platform::Answer::Yes);
    dienste.queueAnswer(platform::Answer::No);
    Formularauswahl([](EinfDialog& dialog) {
        Weg(dialog, {"ESt 1 A", "Anlage GSE", "Anlage KAP"});
        EXPECT_EQ(Eintraege(*dialog.Ausgewaehlt()), (QStringList{"ESt 1 A", "Anlage GSE"}));
    });
    const std::vector<std::string> texte = dienste.texts();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0],
              "Wollen Sie das 1. Exemplar der Anlage KAP und die darin enthaltenen Daten wirklich löschen?");
    EXPECT_EQ(texte[1],
              "Wollen Sie das 1. Exemplar der Anlage GSE und die darin enthaltenen Daten wirklich löschen?");
    EXPECT_EQ(texte[2], "Das Formular ESt 1A kann nicht gelöscht werden.");
    EXPECT_EQ(dienste.messages[2].icon, platform::Icon::Information);
    EXPECT_EQ(KopfBox("1010340101"), 1);
    EXPECT_EQ(KopfBox("1010310101"), 0);
}

TEST_F(Auswahl, APressWithNothingSelectedOnlySetsTheModifiedFlag) {
    Formularauswahl([](EinfDialog& dialog) {
        dialog.CmHinzufuegen();
        dialog.CmEntfernen();
    });
    EXPECT_EQ(AktuellesProjekt->Formulare().size(), 1u);
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(Auswahl, TheAnnexBoxesAndCountsFollowTheFormsPresent) {
    const int l = Box("1010350101");
    Kopf().SetBoxWert(l, 1); // whatever they held before
    Kopf().SetBoxWert(Box("1010360101"), 1);
    Formularauswahl([](EinfDialog& dialog) {
        Hinzu(dialog,
              {"Anlage AUS (Stpfl./Ehemann):1", "Anlage AUS (Ehefrau):1", "Anlage FW:9", "Anlage GSE:1",
               "Anlage KAP:1", "Anlage Kinder:3", "Anlage N (Stpfl./Ehemann):1", "Anlage N (Ehefrau):1",
               "Anlage SO (Ehefrau):1", "Anlage VA:1", "Anlage VL (Ehefrau):1"});
        Hinzu(dialog, {"Anlage Kinder:2"});
    });
    for (const char* kenn : {"1010310101", "1010320101", "1010330101", "1010330201", "1010340101",
                             "1010380101", "1010400101", "1010420101", "1010940101"}) {
        EXPECT_EQ(KopfBox(kenn), 1) << kenn;
    }
    EXPECT_EQ(KopfBox("1010350101"), 0); // Anlage L: never
    EXPECT_EQ(KopfBox("1010360101"), 0); // no Anlage V
    EXPECT_EQ(KopfFeld("1010360201"), "");
    EXPECT_EQ(KopfFeld("1010380201"), "2"); // both spouses' AUS together
    EXPECT_EQ(KopfFeld("1010400201"), "2");
    EXPECT_EQ(KopfFeld("1010420201"), "1");
}

// A Mantelbogen that defines none of the annex ids: matching them touches no record.
class AuswahlOhneAnlagenKennungen : public FensterTest {};

TEST_F(AuswahlOhneAnlagenKennungen, AnAnnexIdTheMantelbogenLacksChangesNothing) {
    SetzeFormularFabrik(testing_support::ErzeugeTestFormular);
    Starte();
    STRUCT_TABLE& kopf = *AktuellesProjekt->Kopf;
    const int felder = kopf.GetLetztesFeld();
    ASSERT_GT(felder, 30);
    for (int n = 1; n <= felder; ++n) {
        kopf.SetFeldText(n, "x");
    }
    const int boxen = kopf.GetLetzteBox();
    for (int b = 1; b <= boxen; ++b) {
        kopf.SetBoxWert(b, 1);
    }
    dialoge.beiAuswahl = [this](FormularAuswahlFenster& fenster) {
        EinfDialog dialog(wnd, dienste, fenster);
        Waehle(*dialog.Verfuegbar(), {"Anlage V:25", "Anlage FW:9"});
        dialog.CmHinzufuegen();
    };
    wnd->EvCommand(befehl::FormularAuswahl);
    ASSERT_EQ(AktuellesProjekt->Formulare().size(), 3u);
    for (int n = 1; n <= felder; ++n) {
        EXPECT_EQ(kopf.GetFeldText(n), "x") << n;
    }
    for (int b = 1; b <= boxen; ++b) {
        EXPECT_EQ(kopf.GetBoxWert(b), 1) << b;
    }
}

TEST_F(Auswahl, TheCountFieldsAndAnnexBoxesOpenTheSelectionWhenClicked) {
    wnd->EvCommand(befehl::NaechsteSeite);
    const int zaehler = Form().FindFeldNummerByKenn("1010360201", Form().AnzahlFelder);
    const int feldVorher = Feld();
    Klick(FeldPunkt(zaehler));
    EXPECT_EQ(dialoge.auswahlen, 1);
    EXPECT_NE(Feld(), zaehler);
    EXPECT_EQ(Feld(), feldVorher);
    const int v = Box("1010360101");
    Klick(BoxPunkt(v));
    EXPECT_EQ(dialoge.auswahlen, 2);
    EXPECT_EQ(KopfBox("1010360101"), 0); // not toggled: no Anlage V
    Klick(BoxPunkt(Box("1010350101")));
    EXPECT_EQ(dialoge.auswahlen, 2);
    EXPECT_EQ(dienste.messages.size(), 1u);
}

TEST_F(Auswahl, MasterDataComeFromAnotherFileAndTheProjectKeepsItsName) {
    Tippe(QStringLiteral("Mustermann"));
    wnd->CmStammdatenSammeln();
    dialoge.speichern = {dir.file("vorjahr.00")};
    wnd->EvCommand(befehl::SpeichernUnter);
    ASSERT_TRUE(std::filesystem::exists(dir.file("vorjahr.00")));
    dialoge.speichern.clear();
    wnd->EvCommand(befehl::Neu);
    ASSERT_EQ(Kopf().GetFeldText(6), "");
    ASSERT_FALSE(AktuellesProjekt->IsModified());
    dialoge.oeffnen = {dir.file("vorjahr.00")};
    wnd->EvCommand(befehl::StammdatenAusDatei);
    EXPECT_EQ(Kopf().GetFeldText(6), "Mustermann");
    EXPECT_EQ(AktuelleStammDaten->Nachname(), "Mustermann");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    EXPECT_TRUE(wnd->CaretSichtbar());
}

// Master data from a file cut off in its "[StammDaten]" block come as far as its last whole line, none
// cut short, with the message of a cut file; from a file whose master data cannot be read, none come,
// and the message says why. The project keeps its name either way.
TEST_F(Auswahl, MasterDataFromACutFileComeUpToTheCutAndAnUnreadableFileIsTold) {
    Kopf().SetFeldText(1, "Finanzamt Köln");
    Kopf().SetFeldText(5, "0221 123456");
    Kopf().SetFeldText(6, "Mustermann");
    dialoge.speichern = {dir.file("vorjahr.00")};
    wnd->EvCommand(befehl::SpeichernUnter);
    const std::string bytes = testing_support::readBytes(dir.file("vorjahr.00"));
    const auto abgeschnitten =
        dir.write("abgeschnitten.00", bytes.substr(0, bytes.find("Telefonnummer=0221 1") + 20));
    AktuellesPasswort = "geheim1";
    dialoge.speichern = {dir.file("geschuetzt.00")};
    wnd->EvCommand(befehl::SpeichernUnter);
    AktuellesPasswort.clear();
    dienste.queueAnswer(platform::Answer::No);
    wnd->EvCommand(befehl::Neu);
    Kopf().SetFeldText(5, "0228 99");
    Kopf().SetFeldText(6, "Schmitz");
    wnd->CmStammdatenSammeln();
    AktuellesProjekt->SetModified(false);

    const auto ohneBlock =
        dir.write("ohne.00", "Kalventorianum 2000\r\n[Projekt]\r\n[Optionen]\r\n[Ende Projekt]\r\n");
    const std::pair<std::filesystem::path, std::string> nichts[] = {
        {ohneBlock, "In der Datei \"" + ohneBlock.string() +
                        "\" konnten keine Stammdaten gelesen werden. Die Stammdaten bleiben, wie sie waren."},
        {dir.file("geschuetzt.00"),
         "Die Datei \"" + dir.file("geschuetzt.00").string() +
             "\" ist mit einem Passwort geschützt: Aus ihr können keine Stammdaten "
             "übernommen werden."},
        {dir.write("leer.00", ""),
         "Die Datei \"" + dir.file("leer.00").string() + "\" konnte nicht gelesen werden: Sie ist leer."},
    };
    const StammDaten vorher = *AktuelleStammDaten;
    for (const auto& [datei, meldung] : nichts) {
        SCOPED_TRACE(datei.string());
        dienste.messages.clear();
        dialoge.oeffnen = {datei};
        wnd->EvCommand(befehl::StammdatenAusDatei);
        EXPECT_EQ(dienste.texts(), std::vector<std::string>{meldung});
        EXPECT_EQ(*AktuelleStammDaten, vorher);
        EXPECT_EQ(Kopf().GetFeldText(6), "Schmitz");
        EXPECT_FALSE(AktuellesProjekt->IsModified());
        EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    }

    dienste.messages.clear();
    dialoge.oeffnen = {abgeschnitten};
    wnd->EvCommand(befehl::StammdatenAusDatei);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{platform::notWholeFileMessage(
                                   abgeschnitten, platform::ProjectFileUse::TakeOver, false)});
    EXPECT_EQ(Kopf().GetFeldText(1), "Finanzamt Köln");
    EXPECT_EQ(AktuelleStammDaten->Telefonnummer(), "0228 99") << "its line was cut";
    EXPECT_EQ(Kopf().GetFeldText(5), "0228 99");
    EXPECT_EQ(Kopf().GetFeldText(6), "Schmitz");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");

    // A file that goes on after its first end line (with a second one, or a whole file joined to
    // it) gives its master data up to that line, and the message says what was not read.
    std::string andere = bytes;
    andere.replace(andere.find("Finanzamt=Finanzamt K"), 21, "Finanzamt=Finanzamt B");
    const std::string weiter[] = {
        bytes + "[StammDaten]\r\nFinanzamt=Finanzamt Bonn\r\n",
        bytes + "[StammDaten]\r\nFinanzamt=Finanzamt Bonn\r\n[Ende Stammdaten]\r\n[Ende Projekt]\r\n",
        bytes + andere,
    };
    for (const std::string& inhalt : weiter) {
        SCOPED_TRACE(inhalt.substr(bytes.size(), 40));
        const auto datei = dir.write("weiter.00", inhalt);
        dienste.queueAnswer(platform::Answer::No);
        wnd->EvCommand(befehl::Neu);
        dienste.messages.clear();
        dialoge.oeffnen = {datei};
        wnd->EvCommand(befehl::StammdatenAusDatei);
        EXPECT_EQ(dienste.texts(),
                  std::vector<std::string>{
                      "Die Datei \"" + datei.string() +
                      "\" enthält hinter ihrer Endzeile \"[Ende Projekt]\" weitere Zeilen; sie gehören "
                      "nicht zum Projekt und wurden nicht übernommen.\nÜbernommen wurde, was bis zur "
                      "Endzeile steht."});
        EXPECT_EQ(Kopf().GetFeldText(1), "Finanzamt Köln");
        EXPECT_EQ(Kopf().GetFeldText(5), "0221 123456");
        EXPECT_EQ(Kopf().GetFeldText(6), "Mustermann");
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    }
}

// Master data from another file bring the whole tax-number block that the tax-number dialog writes:
// with the tax office and the number as shown, the number's official form, which the check hands
// on. So the check passes on the number, also where the project held another one before.
TEST_F(Auswahl, MasterDataFromAFileBringTheOfficialTaxNumberAndTheCheckPassesOnIt) {
    ModuleBereitstellen();
    Skript("VarnekDialog=0\nVarnekDialog.1=2181508150\nVarnekDialog.2=Finanzamt Musterstadt\n"
           "VarnekDialog.3=21/815/08150");
    Vollstaendig();
    Klick(FeldPunkt(kFeldFinanzamt));
    ASSERT_EQ(Kopf().GetFeldText(kFeldAmtlicheSteuernummer), "2181508150");
    dialoge.speichern = {dir.file("vorjahr.00")};
    wnd->EvCommand(befehl::SpeichernUnter);
    Skript("");

    for (const char* vorher : {"", "9999999999"}) {
        SCOPED_TRACE(vorher);
        wnd->EvCommand(befehl::Neu);
        Vollstaendig();
        SchreibeSteuernummer(Kopf(), {"", vorher, ""});
        dialoge.oeffnen = {dir.file("vorjahr.00")};
        wnd->EvCommand(befehl::StammdatenAusDatei);
        EXPECT_EQ(Kopf().GetFeldText(kFeldFinanzamt), "Finanzamt Musterstadt");
        EXPECT_EQ(Kopf().GetFeldText(kFeldAmtlicheSteuernummer), "2181508150");
        EXPECT_EQ(Kopf().GetFeldText(kFeldSteuernummer), "21/815/08150");

        // The check asks to save the unnamed project first.
        dienste.messages.clear();
        dienste.queueAnswer(platform::Answer::Yes);
        dialoge.speichern = {dir.file("neu.00")};
        wnd->EvCommand(befehl::Plausi);
        EXPECT_EQ(wnd->AngezeigteFehler(), nullptr);
        EXPECT_EQ(dienste.texts().back(), "Es wurden keine Plausibilitäts-Fehler festgestellt!");
    }
}

// Master data from a cut file with the whole file joined after it (an interrupted copy, then a
// complete one) come as from the cut file: every member up to its last whole line, with the message
// of a cut file; nothing of the joined file.
TEST_F(Auswahl, MasterDataFromACutFileWithTheWholeFileJoinedAfterItComeAsFromTheCutFile) {
    Kopf().SetFeldText(1, "Finanzamt Köln");
    Kopf().SetFeldText(6, "Mustermann");
    dialoge.speichern = {dir.file("vorjahr.00")};
    wnd->EvCommand(befehl::SpeichernUnter);
    const std::string bytes = testing_support::readBytes(dir.file("vorjahr.00"));
    std::string andere = bytes;
    andere.replace(andere.find("Finanzamt=Finanzamt K"), 21, "Finanzamt=Finanzamt B");
    andere.replace(andere.find("Nachname=Mustermann"), 19, "Nachname=Fremdmann");
    const struct {
        const char* name;
        std::size_t schnitt;
        std::string nachname; // afterwards
    } faelle[] = {
        {"cut in the master data", bytes.find("Nachname=Muster") + 12, "Schmitz"},
        {"cut in the Mantelbogen's block", bytes.find("[Vordruck]") + 20, "Mustermann"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto datei = dir.write("zusammen.00", bytes.substr(0, fall.schnitt) + andere);
        dienste.queueAnswer(platform::Answer::No);
        wnd->EvCommand(befehl::Neu);
        Kopf().SetFeldText(6, "Schmitz");
        wnd->CmStammdatenSammeln();
        dienste.messages.clear();
        dialoge.oeffnen = {datei};
        wnd->EvCommand(befehl::StammdatenAusDatei);
        EXPECT_EQ(dienste.texts(), std::vector<std::string>{platform::notWholeFileMessage(
                                       datei, platform::ProjectFileUse::TakeOver, false)});
        EXPECT_EQ(Kopf().GetFeldText(1), "Finanzamt Köln");
        EXPECT_EQ(Kopf().GetFeldText(6), fall.nachname);
        EXPECT_EQ(AktuelleStammDaten->Nachname(), fall.nachname);
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    }
}

// A protected file of Kalvo2001 gives no master data, and the message names it as a file of
// Kalvo2001, not as a protected one. A file cut off before the lines that tell whose it is is named
// so when the password of the open project is the file's; without it, it can only be named as a
// protected file.
TEST_F(Auswahl, MasterDataAskedOfAProtectedKalvo2001FileNameItAsSuch) {
    const std::string kalvo = "Kalventorianum 2001\n[Projekt]\nProjektname=/home/a/Erklaerung.01\n"
                              "Version=0.1.0.0\n[Optionen]\nletztesFormular=0\n[Ende Optionen]\n"
                              "[Ende Projekt]\n";
    const std::string bytes = platform::scramble(kalvo, "geheim1");
    const auto ganz = dir.write("ganz.01", bytes);
    const auto abgeschnitten =
        dir.write("abgeschnitten.01", bytes.substr(0, kalvo.find("Projektname=") + 15));
    const auto kalvoDatei = [](const std::filesystem::path& datei) {
        return "Die Datei \"" + datei.string() +
               "\" ist eine Datei von Kalventorianum 2001 und kann von Kalventorianum 2000 nicht gelesen "
               "werden.";
    };
    const auto geschuetzt = [](const std::filesystem::path& datei) {
        return "Die Datei \"" + datei.string() +
               "\" ist mit einem Passwort geschützt: Aus ihr können keine Stammdaten übernommen werden.";
    };
    Kopf().SetFeldText(6, "Schmitz");
    wnd->CmStammdatenSammeln();
    AktuellesProjekt->SetModified(false);
    const StammDaten vorher = *AktuelleStammDaten;
    const struct {
        std::filesystem::path datei;
        const char* passwort;
        std::string meldung;
    } faelle[] = {
        {ganz, "", kalvoDatei(ganz)},
        {ganz, "anderes1", kalvoDatei(ganz)},
        {abgeschnitten, "geheim1", kalvoDatei(abgeschnitten)},
        {abgeschnitten, "", geschuetzt(abgeschnitten)},
        {abgeschnitten, "anderes1", geschuetzt(abgeschnitten)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei.string() + " " + fall.passwort);
        AktuellesPasswort = fall.passwort;
        dienste.messages.clear();
        dialoge.oeffnen = {fall.datei};
        wnd->EvCommand(befehl::StammdatenAusDatei);
        EXPECT_EQ(dienste.texts(), std::vector<std::string>{fall.meldung});
        EXPECT_EQ(*AktuelleStammDaten, vorher);
        EXPECT_EQ(Kopf().GetFeldText(6), "Schmitz");
        EXPECT_FALSE(AktuellesProjekt->IsModified());
        EXPECT_EQ(AktuellesPasswort, fall.passwort);
        EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    }
    AktuellesPasswort.clear();
}

} // namespace
} // namespace quastor_test
