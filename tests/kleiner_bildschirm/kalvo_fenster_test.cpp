// Every dialog and message box of Kalvo2001 on the small screen, opened on the roads the user
// takes from the main window.
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/dialoge/qt_befehls_dialoge.h"
#include "kalvo2001/ui/kalvo_app_form.h"
#include "kalvo2001/ui/programmstart.h"
#include "platform/core/directories.h"
#include "platform/core/own_file.h"
#include "platform/core/scrambling.h"
#include "platform/qt/qt_services.h"
#include "tests/kleiner_bildschirm/bildschirm.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kleiner_bildschirm::ErwarteBefehleErreichbar;
using kleiner_bildschirm::ErwartePasst;
using kleiner_bildschirm::PruefeModal;

class Kalvo2001Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setUserDirectoryOverride(benutzer.path());
        fenster = std::make_unique<kalvo::TKalvoAppForm>(dienste, module, QStringList{"kalvo2001"});
        dienste.setOwner(fenster.get());
        fenster->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override {
        fenster->GetProjekt().SetGespeichert(true);
        fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setUserDirectoryOverride(std::nullopt);
    }

    testing_support::TempDir benutzer;
    platform::QtServices dienste;
    kalvo::Einstiegspunkte module;
    std::unique_ptr<kalvo::TKalvoAppForm> fenster;
};

// The main window, maximised as it opens and restored, with and without the error panel listing
// long messages: it lies inside the screen and can be made as small, every command of its menus and
// tool bars can be reached, and the panel's messages scroll to be read whole.
TEST_F(Kalvo2001Fenster, TheMainWindowFitsMaximisedAndRestored) {
    const auto pruefe = [this](const char* wie) {
        SCOPED_TRACE(wie);
        QApplication::processEvents();
        ErwartePasst(*fenster);
        ErwarteBefehleErreichbar(*fenster);
    };
    pruefe("maximised");
    std::string meldung = "Die Angaben zu den Einkünften aus nichtselbständiger Arbeit";
    while (meldung.size() < 300) {
        meldung += " und den dazu gehörenden Werbungskosten passen nicht zusammen";
    }
    kalvo::FehlerAnzeige& fehler = fenster->GetFehlerAnzeige();
    for (int i = 0; i < 12; ++i) {
        fehler.ProjektFehler(kalvo::kMantelbogen, 0, 0, {"ENDE"}, meldung);
    }
    fehler.Anzeigen();
    auto* liste = fenster->findChild<QTreeWidget*>(QStringLiteral("livHinweisAnzeige"));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    pruefe("maximised, with the error panel");
    const QString text = QString::fromStdString(meldung);
    EXPECT_GE(liste->columnWidth(1), liste->fontMetrics().horizontalAdvance(text));
    EXPECT_GT(liste->horizontalScrollBar()->maximum(), 0);
    fenster->showNormal();
    pruefe("restored, with the error panel");
    fehler.Loeschen();
    pruefe("restored");
}

TEST_F(Kalvo2001Fenster, TheStartDialogFitsAndItsBoxWraps) {
    kalvo::TdlgProgrammstart dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ErwartePasst(dialog);
    // The box's text takes more than one line where the dialog is narrower than it.
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("ckbInZukunftAnzeigen"));
    ASSERT_NE(box, nullptr);
    EXPECT_LT(box->minimumSizeHint().width(), box->sizeHint().width());
    // The greeting's two lines stand whole, without a scroll bar.
    auto* gruss = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(gruss, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(gruss->verticalScrollBar()->maximum(), 0);
    // Shown again (Weiter hides it), it fits as before.
    dialog.findChild<QPushButton*>(QStringLiteral("btnWeiter"))->click();
    dialog.show();
    ErwartePasst(dialog);
}

TEST_F(Kalvo2001Fenster, EveryDialogOfTheCommandsFits) {
    kalvo::QtBefehlsDialoge& dialoge = fenster->Dialoge();
    EXPECT_EQ(PruefeModal([this] { fenster->actFormularAuswahlDialogExecute(); }), 1);
    for (const auto art : {kalvo::DateiDialogArt::Oeffnen, kalvo::DateiDialogArt::Speichern,
                           kalvo::DateiDialogArt::SpeichernUnter, kalvo::DateiDialogArt::Datenuebernahme}) {
        EXPECT_EQ(PruefeModal([&] { dialoge.DateiWaehlen(art, benutzer.path()); }), 1);
    }
    EXPECT_EQ(PruefeModal([&] { dialoge.PasswortEingeben(""); }), 1);
    // The question of a protected file, at its first and at a later activation with the hint of a
    // take-over.
    const auto nachfrage = dialoge.PasswortNachfrageErzeugen();
    EXPECT_EQ(PruefeModal([&] { nachfrage->Fragen("", ""); }), 1);
    EXPECT_EQ(PruefeModal([&] {
                  nachfrage->Fragen("Straße 1",
                                    std::string("Das eingegebene Passwort enthält Zeichen, die ein "
                                                "Passwort von Kalventorianum 2000 nicht enthalten "
                                                "kann. ") +
                                        platform::kQuastorPasswordCharacters);
              }),
              1);
    EXPECT_EQ(PruefeModal([&] { dialoge.VersendenBestaetigen(); }), 1);
    EXPECT_EQ(PruefeModal([&] { dialoge.InfoZeigen(); }), 1);
    EXPECT_EQ(PruefeModal([&] { dialoge.UpdateDialogZeigen(); }), 1);
}

TEST_F(Kalvo2001Fenster, TheHelpWindowFits) {
    ASSERT_TRUE(fenster->HilfeZeigen(""));
    kleiner_bildschirm::PruefeUndSchliesse(fenster->Dialoge().Hilfe().window());
}

// The question that guards the file another window changed: its long text scrolls, and Ja, Nein
// and Abbrechen stay in view to be clicked.
TEST_F(Kalvo2001Fenster, TheChangedOnDiskQuestionCanBeAnsweredWithTheMouse) {
    const std::string pfad =
        "/home/erika.mustermann/Dokumente/Steuer/Erklaerungen/Einkommensteuer 2001/"
        "Familie Mustermann mit Kindern und Vermietung/Erklaerung 2001 endgueltige Fassung.01";
    const struct {
        const char* knopf;
        platform::Answer antwort;
    } faelle[] = {{"&Ja", platform::Answer::Yes},
                  {"&Nein", platform::Answer::No},
                  {"&Abbrechen", platform::Answer::Cancel}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        platform::Answer antwort = platform::Answer::Ok;
        EXPECT_EQ(
            PruefeModal(
                [&] {
                    antwort = dienste.messageBox(platform::changedOnDiskQuestion(pfad), "Kalventorianum 2001",
                                                 platform::Buttons::YesNoCancel, platform::Icon::Question);
                },
                [&](QWidget& box) { kleiner_bildschirm::KlickeKnopf(box, QString::fromUtf8(fall.knopf)); }),
            1);
        EXPECT_EQ(antwort, fall.antwort);
    }
}

} // namespace
