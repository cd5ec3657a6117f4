// Every dialog and message box of Quastor2000 on the small screen, opened through the program's own
// commands and Qt dialogs.
#include "platform/core/directories.h"
#include "platform/core/own_file.h"
#include "platform/qt/qt_services.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/dialoge.h"
#include "quastor2000/ui/formular_wnd.h"
#include "quastor2000/ui/vordruck_app.h"
#include "tests/kleiner_bildschirm/bildschirm.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kleiner_bildschirm::ErwarteBefehleErreichbar;
using kleiner_bildschirm::ErwartePasst;
using kleiner_bildschirm::PruefeModal;
using namespace quastor;

class Quastor2000Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setUserDirectoryOverride(benutzer.path());
        // The start dialog comes by its command below, not at the first paint.
        benutzer.write("Quastor2000.ini", "[Optionen]\r\nStartdialog=1\r\n");
        ProgrammZustandZuruecksetzen();
        SetzeDienste(&dienste);
        SetzePasswortAbfrage(&abfrage);
        RegistriereFormulare();
        app = std::make_unique<Vordruck_App>(0, nullptr);
        rahmen = &app->InitMainWindow(dienste);
        dienste.setOwner(rahmen);
        wnd = rahmen->Fenster();
        rahmen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rahmen));
        QApplication::processEvents();
    }
    void TearDown() override {
        if (AktuellesProjekt) {
            AktuellesProjekt->SetModified(false);
        }
        app.reset();
        ProgrammZustandZuruecksetzen();
        SetzePasswortAbfrage(nullptr);
        SetzeDienste(nullptr);
        platform::setUserDirectoryOverride(std::nullopt);
    }

    testing_support::TempDir benutzer;
    platform::QtServices dienste;
    QtPasswortAbfrage abfrage{dienste};
    std::unique_ptr<Vordruck_App> app;
    RahmenFenster* rahmen = nullptr;
    FormularWnd* wnd = nullptr;
};

// The main window as it opens, and with the error bars of a message of four lines: it lies inside
// the screen and can be made as small, every command of its menus and bars can be reached, and a
// line cut short shows whole as its tool tip.
TEST_F(Quastor2000Fenster, TheMainWindowAndItsErrorBarsFit) {
    ErwartePasst(*rahmen);
    ErwarteBefehleErreichbar(*rahmen);

    std::string meldung = "Bitte geben Sie";
    while (meldung.size() < 440) {
        meldung += " die Einkünfte aus Kapitalvermögen und die anzurechnende Kapitalertragsteuer an";
    }
    wnd->ZeigeFehlerliste(-1, "0|0|1|1010000501|" + meldung + "|");
    QApplication::processEvents();
    ASSERT_EQ(wnd->FehlerZeilen(), 4);
    for (QToolBar* balken : rahmen->FehlerBalken()) {
        EXPECT_TRUE(balken->isVisible()) << balken->objectName().toStdString();
    }
    ErwartePasst(*rahmen);
    ErwarteBefehleErreichbar(*rahmen);
}

TEST_F(Quastor2000Fenster, EveryDialogOfTheCommandsFits) {
    for (const int befehl : {befehl::Startdialog, befehl::Passworteingabe, befehl::Info,
                             befehl::FormularAuswahl, befehl::Oeffnen, befehl::SpeichernUnter}) {
        SCOPED_TRACE(befehl);
        EXPECT_EQ(PruefeModal([this, befehl] { wnd->EvCommand(befehl); }), 1);
    }
}

TEST_F(Quastor2000Fenster, TheDialogsOfFieldsModulesAndPasswordsFit) {
    QtFensterDialoge dialoge(wnd, dienste);
    EXPECT_EQ(PruefeModal([&] { dialoge.FeldBearbeiten(); }), 1);
    EXPECT_EQ(PruefeModal([&] { dialoge.Religion(); }), 1);
    EXPECT_EQ(PruefeModal([&] { dialoge.SendenBestaetigen(); }), 1);
    EXPECT_EQ(PruefeModal([&] { dialoge.UpdateMitEingaben(); }), 1);
    EXPECT_EQ(PruefeModal([&] { dialoge.UpdateHinweis(); }), 1);
    // The question of a protected file, without a password and after a wrong one.
    EXPECT_EQ(PruefeModal([this] { abfrage.FrageErneut(1); }), 1);
    AktuellesPasswort = "falsch1";
    EXPECT_EQ(PruefeModal([this] { abfrage.FrageErneut(2); }), 1);
}

TEST_F(Quastor2000Fenster, TheHelpWindowsFit) {
    for (const int befehl : {befehl::HilfeBedienung, befehl::HilfeAnleitung}) {
        SCOPED_TRACE(befehl);
        wnd->EvCommand(befehl);
        kleiner_bildschirm::PruefeUndSchliesse(wnd->Hilfe().window());
    }
}

TEST_F(Quastor2000Fenster, TheChangedOnDiskQuestionCanBeAnsweredWithTheMouse) {
    const std::string pfad =
        "/home/erika.mustermann/Dokumente/Steuer/Erklaerungen/Einkommensteuer 2000/"
        "Familie Mustermann mit Kindern und Vermietung/Erklaerung 2000 endgueltige Fassung.00";
    platform::Answer antwort = platform::Answer::Ok;
    EXPECT_EQ(PruefeModal(
                  [&] {
                      antwort = dienste.messageBox(platform::changedOnDiskQuestion(pfad), kKaption,
                                                   platform::Buttons::YesNoCancel, platform::Icon::Question);
                  },
                  [](QWidget& box) { kleiner_bildschirm::KlickeKnopf(box, QStringLiteral("&Nein")); }),
              1);
    EXPECT_EQ(antwort, platform::Answer::No);
}

} // namespace
