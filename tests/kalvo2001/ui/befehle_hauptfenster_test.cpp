// The commands in the real main window, headless: a whole working session from a new project to
// the outside modules, with the real dialogs answered by `Dialogfolge`.
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/dialoge/befehle.h"
#include "kalvo2001/ui/dialoge/befehle_tabelle.h"
#include "kalvo2001/ui/dialoge/formular_auswahl_dialog.h"
#include "kalvo2001/ui/dialoge/formular_uebersicht.h"
#include "kalvo2001/ui/dialoge/qt_befehls_dialoge.h"
#include "kalvo2001/ui/ini_datei.h"
#include "kalvo2001/ui/kalvo_app_form.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"
#include "kalvo2001/ui/schnittstelle/modul_bindung.h"
#include "kalvo2001/ui/seitenformular.h"
#include "platform/core/directories.h"
#include "platform/core/file_read.h"
#include "platform/core/own_file.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "tests/kalvo2001/ui/dialog_folge.h"
#include "tests/support/kalvo_erklaerungen.h"
#include "tests/support/menue_zugriff.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace kalvo {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using testing_support::Dialogfolge;
using testing_support::MehrfacheZugriffsbuchstaben;
using testing_support::RecordingServices;
using testing_support::TempDir;

constexpr const char* kSkriptVariable = "KALVENTORIANUM_MODULE_SCRIPT";

// The stand-in modules, bound once from beside the test as the program binds them.
const Einstiegspunkte& Module() {
    static ModulBindung bindung;
    static const bool gebunden = bindung.Binden(platform::programDirectory());
    EXPECT_TRUE(gebunden) << bindung.Fehler();
    return bindung.Punkte();
}

std::vector<std::string> Texte(const QTreeWidget* baum) {
    std::vector<std::string> texte;
    for (int i = 0; i < baum->topLevelItemCount(); ++i) {
        texte.push_back(baum->topLevelItem(i)->text(0).toStdString());
    }
    return texte;
}

QTreeWidgetItem* Knoten(const QTreeWidget* baum, const std::string& text) {
    for (int i = 0; i < baum->topLevelItemCount(); ++i) {
        if (baum->topLevelItem(i)->text(0).toStdString() == text) {
            return baum->topLevelItem(i);
        }
    }
    return nullptr;
}

// Steps for the dialogs.
Dialogfolge::Schritt Datei(const fs::path& pfad) {
    return [pfad](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(pfad.string()));
        static_cast<QDialog*>(dialog)->accept();
    };
}

Dialogfolge::Schritt Passwoerter(const char* erstes, const char* zweites = nullptr) {
    return [erstes, zweites](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("edtPasswort1"))->setText(QString::fromUtf8(erstes));
        if (auto* bestaetigung = dialog->findChild<QLineEdit*>(QStringLiteral("edtPasswort2"))) {
            bestaetigung->setText(QString::fromUtf8(zweites != nullptr ? zweites : erstes));
        }
        dialog->findChild<QPushButton*>(QStringLiteral("btnPasswortdialogOK"))->click();
    };
}

Dialogfolge::Schritt Knopf(const char* name) {
    return [name](QWidget* dialog) {
        auto* knopf = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(knopf, nullptr) << name;
        knopf->click();
    };
}

class Befehlsfenster : public ::testing::Test {
protected:
    void SetUp() override {
        module = Module();
        platform::setProgramDirectoryOverride(programm.path());
        platform::setUserDirectoryOverride(programm.path() / "benutzer");
        Starten();
    }

    void TearDown() override {
        unsetenv(kSkriptVariable);
        if (fenster) {
            fenster->GetProjekt().SetGespeichert(true);
            fenster.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(folge.Fertig());
        EXPECT_TRUE(folge.unerwartet.empty()) << folge.unerwartet.front();
        platform::setProgramDirectoryOverride(std::nullopt);
        platform::setUserDirectoryOverride(std::nullopt);
    }

    void Starten() {
        fenster =
            std::make_unique<TKalvoAppForm>(dienste, module, QStringList{QStringLiteral("/opt/kalvo2001")});
        fenster->resize(1100, 800);
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }

    void Ausloesen(std::string_view name) {
        QAction* aktion = fenster->Leisten()[name];
        ASSERT_NE(aktion, nullptr) << name;
        aktion->trigger();
        QApplication::processEvents();
    }

    void Eingeben(const char* name, const char* text) { Eingeben(kMantelbogen, 0, name, text); }

    // Types into a field of the shown page and leaves it, as a user does.
    void Eingeben(int formular, int seitenNummer, const char* name, const char* text) {
        TKalvoSeitenformular* seite = fenster->Seitenformular(formular, seitenNummer);
        ASSERT_NE(seite, nullptr);
        auto* feld = qobject_cast<TKalvoEingabe*>(seite->Komponente(QString::fromLatin1(name)));
        ASSERT_NE(feld, nullptr) << name;
        feld->setFocus(Qt::MouseFocusReason);
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromUtf8(text));
        fenster->Uebersicht().Verwendet()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    // Types into a field of the shown page and stays in it, as a user who has not finished does.
    TKalvoEingabe* Tippen(int formular, int seitenNummer, const char* name, const char* text) {
        TKalvoSeitenformular* seite = fenster->Seitenformular(formular, seitenNummer);
        auto* feld = seite != nullptr
                         ? qobject_cast<TKalvoEingabe*>(seite->Komponente(QString::fromLatin1(name)))
                         : nullptr;
        if (feld != nullptr) {
            feld->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(feld, QString::fromUtf8(text));
        }
        return feld;
    }

    void ReiterKlicken(int index) {
        QTabBar* leiste = fenster->Reiter().Leiste();
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->tabRect(index).center());
        QApplication::processEvents();
    }

    GezeigteSeitePosition Gezeigt() const { return fenster->GezeigteSeite(); }
    std::string Name() { return fenster->GetProjekt().GetFeldInhalt(kMantelbogen, 0, 0, "1010020101"); }
    std::vector<std::string> Verwendet() const { return Texte(fenster->Uebersicht().Verwendet()); }

    // What the whole-declaration check asks for, so that a run reaches the library.
    void VollstaendigeErklaerung() {
        testing_support::Eintragen(fenster->GetProjekt(), testing_support::VollstaendigePersonendaten());
        fenster->AlleFormulareFuellen();
    }

    // Saves the project under `datei` (Save as, no password), lets a second run save that file and
    // changes the name: what a user has who saves after another run did. The other run's bytes.
    std::string NachAnderemLaufGeaendert(const fs::path& datei) {
        folge.Dann(QStringLiteral("Dateidialog"), Datei(datei))
            .Abbrechen(QStringLiteral("dlgPassworteingabe"));
        Ausloesen(aktion::FileSaveAs);
        EXPECT_TRUE(fs::exists(datei));
        const std::string fremd = "Kalventorianum 2001\r\n[Projekt]\r\nProjektname=zweiter Lauf\r\n";
        EXPECT_TRUE(platform::writeFileSafely(datei, fremd).ok());
        fenster->GetProjekt().SetFeldInhalt(kMantelbogen, 0, 0, "1010020101", "Erster Lauf");
        return fremd;
    }

    void Skript(const std::string& zeilen) {
        const fs::path pfad = skripte.write("skript.txt", zeilen + "\n");
        setenv(kSkriptVariable, pfad.c_str(), 1);
    }

    TempDir programm;
    TempDir daten;
    TempDir skripte;
    RecordingServices dienste;
    Einstiegspunkte module;
    Dialogfolge folge;
    std::unique_ptr<TKalvoAppForm> fenster;
};

TEST_F(Befehlsfenster, TheWholeRoadFromANewProjectToTheOutsideModules) {
    // A new project: the Mantelbogen alone in use, every other kind further.
    Ausloesen(aktion::FileNew1);
    EXPECT_EQ(Verwendet(), std::vector<std::string>{"Mantelbogen"});
    EXPECT_EQ(fenster->Uebersicht().Weitere()->topLevelItemCount(), 15);
    Eingeben("_1010020101", "Muster");
    Eingeben("_1010030101", "Erika");
    EXPECT_EQ(Name(), "Muster");
    EXPECT_FALSE(fenster->GetProjekt().GetGespeichert());

    // Anlagen added and removed through the overview: popup action, double click, Insert, Delete.
    QTreeWidget* weitere = fenster->Uebersicht().Weitere();
    QTreeWidget* verwendet = fenster->Uebersicht().Verwendet();
    weitere->setCurrentItem(Knoten(weitere, "Anlage V"));
    Ausloesen(aktion::FormHinzufuegen);
    EXPECT_EQ(Gezeigt().formular, kAnlageV);
    QTreeWidgetItem* kap = Knoten(weitere, "Anlage KAP");
    weitere->setCurrentItem(kap);
    weitere->scrollToItem(kap);
    ASSERT_FALSE(weitere->visualItemRect(kap).isEmpty());
    // A double click as the system sends it: press, release, double click.
    const QPoint mitte = weitere->visualItemRect(kap).center();
    QTest::mouseClick(weitere->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseDClick(weitere->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    EXPECT_EQ(Gezeigt().formular, kAnlageKAP);
    weitere->setCurrentItem(Knoten(weitere, "Anlage V"));
    QTest::keyClick(weitere, Qt::Key_Insert);
    EXPECT_EQ(Gezeigt().formular, kAnlageV);
    EXPECT_EQ(Gezeigt().exemplar, 1);
    EXPECT_EQ(Verwendet(),
              (std::vector<std::string>{"Mantelbogen", "Anlage KAP", "Anlage V", "Anlage V (2)"}));
    EXPECT_TRUE(Knoten(verwendet, "Anlage V (2)")->isSelected());
    QTest::keyClick(verwendet, Qt::Key_Delete);
    EXPECT_EQ(Verwendet(), (std::vector<std::string>{"Mantelbogen", "Anlage KAP", "Anlage V"}));
    EXPECT_EQ(Gezeigt().formular, kMantelbogen);
    // Selecting a node shows its form; the dynamic menu lists every exemplar.
    verwendet->setCurrentItem(Knoten(verwendet, "Anlage KAP"));
    EXPECT_EQ(Gezeigt().formular, kAnlageKAP);
    std::vector<std::string> menue;
    for (QAction* eintrag : fenster->Leisten().formularMenue->actions()) {
        menue.push_back(eintrag->objectName().toStdString());
    }
    EXPECT_EQ(menue, (std::vector<std::string>{"Item0", "Trenner", "ID0EX0", "ID7EX0", "ID10EX0"}));

    // Through the dialog: an Anlage N added, the shown Anlage KAP removed, which shows Mantelbogen
    // page 0 at once.
    folge.Dann(QStringLiteral("dlgFormularAuswahl"), [](QWidget* dialog) {
        auto* dlgWeitere = dialog->findChild<QTreeWidget*>(QStringLiteral("trvFormularWeitere"));
        auto* dlgVerwendet = dialog->findChild<QTreeWidget*>(QStringLiteral("trvFormularAuswahl"));
        dlgWeitere->setCurrentItem(Knoten(dlgWeitere, "Anlage N (Stpfl./Ehemann)"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnHinzufuegen"))->click();
        dlgVerwendet->setCurrentItem(Knoten(dlgVerwendet, "Anlage KAP"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnEntfernen"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
    });
    fenster->Leisten().formularMenue->actions().front()->trigger();
    EXPECT_EQ(Gezeigt().formular, kMantelbogen);
    EXPECT_EQ(Gezeigt().seite, 0);
    EXPECT_EQ(Verwendet(),
              (std::vector<std::string>{"Mantelbogen", "Anlage N (Stpfl./Ehemann)", "Anlage V"}));
    // The file keeps the exemplars that have content: the Anlage V gets some.
    fenster->GetProjekt().SetFeldInhalt(kAnlageV, 0, 0, "1070020101", "Haus");
    fenster->FormularUebersichtAktualisieren();
    EXPECT_EQ(Knoten(verwendet, "Anlage V")->data(0, Qt::UserRole).toInt(), kBildMitInhalt);

    // Saved with a password.
    const fs::path datei = daten.file("erklaerung.01");
    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei))
        .Dann(QStringLiteral("dlgPassworteingabe"), Passwoerter("geheim1"));
    Ausloesen(aktion::FileSave);
    EXPECT_TRUE(fenster->GetProjekt().GetGespeichert());
    EXPECT_EQ(fenster->Passwort(), "geheim1");
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(platform::classifyProjectFile(platform::readWholeFileWithStamp(datei)),
              (platform::ProjectFileClass{platform::ProjectFileKind::Protected,
                                          platform::ProjectFileProgram::Kalvo2001}));
    EXPECT_TRUE(fenster->close());

    // Opened again: a wrong password, then the right one.
    fenster.reset();
    Starten();
    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei))
        .Dann(QStringLiteral("dlgPasswortfalsch"), Passwoerter("falsch99"))
        .Dann(QStringLiteral("dlgPasswortfalsch"), [](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Passworteingabe 2.Versuch:");
            Passwoerter("geheim1")(dialog);
        });
    Ausloesen(aktion::FileOpen1);
    EXPECT_TRUE(folge.Fertig());
    EXPECT_EQ(Name(), "Muster");
    EXPECT_EQ(Verwendet(), (std::vector<std::string>{"Mantelbogen", "Anlage V"}));
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kAnlageV, 0, 0, "1070020101"), "Haus");
    EXPECT_TRUE(fenster->GetProjekt().GetGespeichert());
    EXPECT_TRUE(fenster->GetPlausiAktiv());
    EXPECT_EQ(fenster->GetBefehle().Dateiname(), datei);

    // Giving up in the password loop keeps the project and its password.
    fenster->SetPasswort("anders1");
    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei)).Abbrechen(QStringLiteral("dlgPasswortfalsch"));
    Ausloesen(aktion::FileOpen1);
    EXPECT_EQ(fenster->Passwort(), "anders1");
    EXPECT_EQ(Name(), "Muster");
    fenster->SetPasswort("geheim1");

    // The take-over of a previous-year file clears the field-error flag and leaves no file name.
    fenster->SetFeldFehler(true);
    folge.Dann(QStringLiteral("Dateidialog"), Datei(fs::path(FIXTURES_DIR) / "vorjahr_klartext.00"));
    Ausloesen(aktion::actDatenuebernahme);
    EXPECT_FALSE(Name().empty());
    EXPECT_NE(Name(), "Muster");
    EXPECT_FALSE(fenster->GetFeldFehler());
    EXPECT_FALSE(fenster->GetProjekt().GetGespeichert());
    EXPECT_TRUE(fenster->GetBefehle().Dateiname().empty());
    EXPECT_EQ(fenster->Passwort(), "geheim1");

    // The outside modules, scripted, on a complete declaration with Anlagen AUS.
    dienste.queueAnswer(Answer::No);
    Ausloesen(aktion::FileNew1);
    VollstaendigeErklaerung();
    fenster->GetProjekt().SetFeldInhalt(kAnlageAUS, 0, 0, "1060030101", "1");
    fenster->GetProjekt().SetFeldInhalt(kAnlageAUSEhefrau, 0, 1, "5060300101", "1");
    fenster->FormularUebersichtAktualisieren();
    // Calculated, as the program holds a declaration once its pages were shown.
    fenster->GetBerechnung().ErklaerungBerechnen();
    fenster->GetProjekt().SetGespeichert(true);
    struct Fall {
        const char* name;
        std::string_view befehl;
        std::string skript;
        std::vector<std::string> meldungen;
        std::size_t eintraege;
    };
    const std::string liste = "REKON2001.text=E|1|2|1060300101|Land fehlt|";
    const std::vector<Fall> faelle = {
        {"check 0",
         aktion::Plausi,
         "REKON2001=0",
         {"Die Plausibilitätsprüfung wurde erfolgreich abgeschlossen."},
         0},
        {"preview 0", aktion::Druckvorschau, "REKON2001=0", {}, 0},
        {"send 107",
         aktion::Senden,
         "REKON2001=107\n" + liste,
         {"Es sind so viele Fehler gefunden worden, dass nicht alle Fehler dargestellt werden können.\nBitte "
          "führen Sie nach Beseitigung der dargestellten Fehler erneut eine Plausibilitätsprüfung durch."},
         1},
        {"calculation 404", aktion::Steuerberechnung, "REKON2001=404", {}, 1},
        {"signed 1010", aktion::actSignSenden, "REKON2001=1010\n" + liste, {}, 1},
        {"send 5", aktion::Senden, "REKON2001=5", {"Varnek Errorcode: 5"}, 0},
        {"check -1", aktion::Plausi, "REKON2001=-1\n" + liste, {}, 1},
    };
    for (const Fall& fall : faelle) {
        Skript(fall.skript);
        dienste.messages.clear();
        fenster->GetFehlerAnzeige().ProjektFehlerLoeschen();
        if (fall.befehl == aktion::Senden) {
            folge.Dann(QStringLiteral("dlgVersenden"), Knopf("btnSenden"));
        }
        Ausloesen(fall.befehl);
        EXPECT_TRUE(folge.Fertig()) << fall.name;
        std::vector<std::string> texte = dienste.texts();
        ASSERT_EQ(texte.size(), fall.meldungen.size())
            << fall.name << ": " << (texte.empty() ? "" : texte[0]);
        for (std::size_t i = 0; i < texte.size(); ++i) {
            EXPECT_NE(texte[i].find(fall.meldungen[i]), std::string::npos) << fall.name << ": " << texte[i];
        }
        EXPECT_EQ(fenster->GetFehlerAnzeige().GetProjektFehler().size(), fall.eintraege) << fall.name;
        EXPECT_FALSE(fs::exists(programm.file("pit.vox"))) << fall.name;
        EXPECT_EQ(fenster->Passwort(), "geheim1") << fall.name;
        EXPECT_TRUE(fenster->GetProjekt().GetGespeichert()) << fall.name;
        EXPECT_EQ(dienste.cursorDepth, 0) << fall.name;
    }
    // The last error list led to its form, exemplar, page and field.
    EXPECT_EQ(Gezeigt().formular, kAnlageAUSEhefrau);
    EXPECT_EQ(Gezeigt().exemplar, 0);
    EXPECT_EQ(Gezeigt().seite, 1);
    EXPECT_TRUE(fenster->GetFehlerPanel().PanelSichtbar());
    const std::vector<std::string> komponenten =
        fenster->GetFehlerAnzeige().GetProjektFehler()[0].GetKomponenten();
    EXPECT_EQ(komponenten, (std::vector<std::string>{"_5060300101", "ENDE"}));
}

// The image each node of a used-forms tree shows, by its text.
std::map<std::string, int> Bilder(const QTreeWidget* baum) {
    std::map<std::string, int> bilder;
    for (int i = 0; i < baum->topLevelItemCount(); ++i) {
        bilder[baum->topLevelItem(i)->text(0).toStdString()] =
            baum->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    }
    return bilder;
}

// The form selection, opened from the menu or as the command, leaves the Anlage boxes of
// Mantelbogen page 1 following the forms it left, and the overview showing what that made of the
// Mantelbogen's entries. The boxes count the exemplars with entries, which alone reach the file.
TEST_F(Befehlsfenster, AfterTheFormSelectionTheAnlageBoxesAndTheImagesFollowTheForms) {
    const auto imDialog = [this](const char* knopf, const char* baumName, std::vector<const char*> texte) {
        folge.Dann(QStringLiteral("dlgFormularAuswahl"), [=](QWidget* dialog) {
            auto* baum = dialog->findChild<QTreeWidget*>(QString::fromUtf8(baumName));
            for (const char* text : texte) {
                baum->setCurrentItem(Knoten(baum, text));
                dialog->findChild<QPushButton*>(QString::fromUtf8(knopf))->click();
            }
            dialog->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
        });
    };
    const auto mantelbogen = [this] { return Bilder(fenster->Uebersicht().Verwendet()).at("Mantelbogen"); };
    Projekt& projekt = fenster->GetProjekt();
    const std::function<void()> oeffnen[] = {
        [this] { fenster->Leisten().formularMenue->actions().front()->trigger(); },
        [this] { Ausloesen(aktion::actFormularAuswahlDialog); }};
    for (const auto& oeffne : oeffnen) {
        ASSERT_EQ(mantelbogen(), kBildLeer);
        // An Anlage V with entries whose box page 1 has not counted yet, and an Anlage KAP added
        // and left empty, which no file will hold.
        projekt.SetFeldInhalt(kAnlageV, 0, 0, "1070020101", "Haus");
        imDialog("btnHinzufuegen", "trvFormularWeitere", {"Anlage KAP"});
        oeffne();
        EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 1, "1010360101"), "1");
        EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 1, "1010310101"), "");
        EXPECT_EQ(mantelbogen(), kBildMitInhalt);

        dienste.queueAnswer(Answer::Yes); // the Anlage V holds entries: deleted all the same
        imDialog("btnEntfernen", "trvFormularAuswahl", {"Anlage V", "Anlage KAP"});
        oeffne();
        EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 1, "1010360101"), "");
        EXPECT_EQ(mantelbogen(), kBildLeer);
        dienste.messages.clear();
    }
}

// After the form selection the focus is on a field of the shown page: the one that had it, else
// the first one Tab reaches there. The window gives it to that field when it is active again.
TEST_F(Befehlsfenster, AfterTheFormSelectionTheFocusIsOnAFieldOfTheShownPage) {
    const auto komponente = [this](int formular, int seite, const char* name) {
        return fenster->Seitenformular(formular, seite)->Komponente(QString::fromLatin1(name));
    };
    const auto ueberDasMenue = [this] { fenster->Leisten().formularMenue->actions().front()->trigger(); };
    struct Fall {
        const char* name;
        int formular;
        int seite;
        const char* fokusVorher; // null: the overview of the used forms has it
        std::function<void()> oeffnen;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"from the menu, the overview had the focus", kMantelbogen, 0, nullptr, ueberDasMenue, "_1010000101"},
        {"as the command, a field had the focus", kMantelbogen, 0, "_1010020101",
         [this] { Ausloesen(aktion::actFormularAuswahlDialog); }, "_1010020101"},
        {"from the menu on the Anlage KAP", kAnlageKAP, 0, nullptr, ueberDasMenue, "_1030040101"},
        {"from an Anlage box of Mantelbogen page 2", kMantelbogen, 1, nullptr,
         [&] {
             QTest::mouseClick(komponente(kMantelbogen, 1, "_1010310101"), Qt::LeftButton);
             QApplication::processEvents(); // the click opens the dialog from the event loop
         },
         "_1010310101"},
    };
    fenster->GetProjekt().FormularSeiteVorhandenUndErzeugen(kAnlageKAP, 0, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fenster->FormularWechsel(f.formular, 0, f.seite);
        QWidget* vorher = f.fokusVorher != nullptr ? komponente(f.formular, f.seite, f.fokusVorher)
                                                   : fenster->Uebersicht().Verwendet();
        vorher->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        folge.Dann(QStringLiteral("dlgFormularAuswahl"), Knopf("btnSchliessen"));
        f.oeffnen();
        ASSERT_TRUE(folge.Fertig());
        QWidget* erwartet = komponente(f.formular, f.seite, f.erwartet);
        EXPECT_EQ(fenster->focusWidget(), erwartet)
            << (fenster->focusWidget() != nullptr ? fenster->focusWidget()->objectName().toStdString()
                                                  : "none");
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        EXPECT_EQ(QApplication::focusWidget(), erwartet);
    }
}

// At the start the keyboard is on the first field of the Mantelbogen's first page, not in the
// overview tree, so that the first letters typed go into the declaration.
TEST_F(Befehlsfenster, AtTheStartTheFocusIsOnTheFirstFieldOfTheShownPage) {
    QWidget* erstes = fenster->Seitenformular(kMantelbogen, 0)->Komponente(QStringLiteral("_1010000101"));
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), erstes)
        << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName().toStdString()
                                                   : "none");
}

// A form chosen from the "Formulare" menu, and New, Open, the take-over and closing cancelled at
// the save question or in the file dialog, leave the focus on a field of the shown page, never in the
// overview tree: a letter typed then goes into the field and does not switch the form shown.
TEST_F(Befehlsfenster, AfterTheFormsMenuAndACancelledFileCommandTheFocusIsOnAFieldOfTheShownPage) {
    const auto komponente = [this](int formular, const char* name) {
        return fenster->Seitenformular(formular, 0)->Komponente(QString::fromLatin1(name));
    };
    const auto menuepunkt = [this](const char* name) {
        return [this, name] {
            QAction* punkt = fenster->Leisten().formularMenue->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(punkt, nullptr) << name;
            punkt->trigger();
        };
    };
    struct Fall {
        const char* name;
        int vorher; // the form shown, its field "fokus" holding the focus before
        const char* fokus;
        bool gespeichert; // false: the save question comes and is cancelled
        std::function<void()> befehl;
        int danach;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Anlage KAP from the menu", kMantelbogen, "_1010020101", true, menuepunkt("ID7EX0"), kAnlageKAP,
         "_1030040101"},
        {"the Mantelbogen from the menu", kAnlageKAP, "_1030040101", true, menuepunkt("ID0EX0"), kMantelbogen,
         "_1010000101"},
        {"the form shown from the menu", kMantelbogen, "_1010030101", true, menuepunkt("ID0EX0"),
         kMantelbogen, "_1010030101"},
        {"New, save question cancelled", kMantelbogen, "_1010020101", false,
         [this] { Ausloesen(aktion::FileNew1); }, kMantelbogen, "_1010020101"},
        {"Open, save question cancelled", kAnlageKAP, "_1030040101", false,
         [this] { Ausloesen(aktion::FileOpen1); }, kAnlageKAP, "_1030040101"},
        {"Open, file dialog cancelled", kMantelbogen, "_1010030101", true,
         [this] {
             folge.Abbrechen(QStringLiteral("Dateidialog"));
             Ausloesen(aktion::FileOpen1);
         },
         kMantelbogen, "_1010030101"},
        {"take-over, save question cancelled", kMantelbogen, "_1010020101", false,
         [this] { Ausloesen(aktion::actDatenuebernahme); }, kMantelbogen, "_1010020101"},
        {"take-over, file dialog cancelled", kAnlageKAP, "_1030040101", true,
         [this] {
             folge.Abbrechen(QStringLiteral("Dateidialog"));
             Ausloesen(aktion::actDatenuebernahme);
         },
         kAnlageKAP, "_1030040101"},
        {"closing, save question cancelled", kAnlageKAP, "_1030040101", false,
         [this] { EXPECT_FALSE(fenster->close()); }, kAnlageKAP, "_1030040101"},
    };
    Projekt& projekt = fenster->GetProjekt();
    projekt.FormularSeiteVorhandenUndErzeugen(kAnlageKAP, 0, 0);
    fenster->FormularUebersichtAktualisieren();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fenster->FormularWechsel(f.vorher, 0, 0);
        komponente(f.vorher, f.fokus)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        projekt.SetGespeichert(f.gespeichert);
        dienste.messages.clear();
        if (!f.gespeichert) {
            dienste.queueAnswer(Answer::Cancel);
        }
        f.befehl();
        QApplication::processEvents();
        ASSERT_TRUE(folge.Fertig());
        EXPECT_EQ(dienste.messages.size(), f.gespeichert ? 0u : 1u);
        ASSERT_EQ(Gezeigt().formular, f.danach);
        QWidget* erwartet = komponente(f.danach, f.erwartet);
        EXPECT_EQ(fenster->focusWidget(), erwartet)
            << (fenster->focusWidget() != nullptr ? fenster->focusWidget()->objectName().toStdString()
                                                  : "none");
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        QWidget* fokus = QApplication::focusWidget();
        EXPECT_EQ(fokus, erwartet);
        if (fokus != nullptr) {
            // "M" would choose the Mantelbogen in the tree.
            QTest::keyClicks(fokus, QStringLiteral("M"));
            QApplication::processEvents();
            EXPECT_EQ(Gezeigt().formular, f.danach);
        }
        dienste.answers.clear();
    }
}

// Another exemplar of the Anlage shown, chosen in the "Formulare" menu, is another page for the
// keyboard: the page form stays and shows the other exemplar, and the focus goes to its first
// field, selected as Tab selects it. A digit typed then replaces what that field holds in the
// exemplar chosen; the field the user was in keeps what the exemplar now shown holds there.
TEST_F(Befehlsfenster, AnotherExemplarFromTheFormsMenuTakesTheKeyboardToItsFirstField) {
    struct Fall {
        const char* name;
        int formular;
        const char* fokus; // the field the user is in, on page 0 of exemplar 0
        const char* menuepunkt;
        int exemplar;       // chosen
        const char* erstes; // page 0's first field
    };
    const Fall faelle[] = {
        {"Anlage V (4)", kAnlageV, "_1070020101", "ID10EX3", 3, "_1070010101"},
        {"Anlage Kinder (3)", kAnlageKinder, "_2050010101", "ID1EX2", 2, "_1050010101"},
    };
    Projekt& projekt = fenster->GetProjekt();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int exemplar = 0; exemplar <= f.exemplar; ++exemplar) {
            projekt.FormularSeiteVorhandenUndErzeugen(f.formular, exemplar, 0);
        }
        const std::string id = std::string(f.fokus).substr(1);
        projekt.SetFeldInhalt(f.formular, f.exemplar, 0, id, "104");
        projekt.SetFeldInhalt(f.formular, f.exemplar, 0, std::string(f.erstes).substr(1), "3");
        fenster->FormularUebersichtAktualisieren();
        fenster->FormularWechsel(f.formular, 0, 0);
        TKalvoSeitenformular* seite = fenster->Seitenformular(f.formular, 0);
        ASSERT_NE(seite, nullptr);
        auto* feld = qobject_cast<TKalvoEingabe*>(seite->Komponente(QString::fromLatin1(f.fokus)));
        auto* erstes = qobject_cast<TKalvoEingabe*>(seite->Komponente(QString::fromLatin1(f.erstes)));
        ASSERT_TRUE(feld != nullptr && erstes != nullptr);
        feld->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();

        QAction* punkt =
            fenster->Leisten().formularMenue->findChild<QAction*>(QString::fromLatin1(f.menuepunkt));
        ASSERT_NE(punkt, nullptr);
        punkt->trigger();
        QApplication::processEvents();
        ASSERT_EQ(fenster->Seitenformular(f.formular, 0), seite);
        EXPECT_EQ(Gezeigt().exemplar, f.exemplar);
        EXPECT_EQ(feld->Text(), "104");
        EXPECT_EQ(QApplication::focusWidget(), erstes);

        QTest::keyClick(fenster->windowHandle(), Qt::Key_7);
        feld->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(projekt.GetFeldInhalt(f.formular, f.exemplar, 0, std::string(f.erstes).substr(1)), "7");
        EXPECT_EQ(projekt.GetFeldInhalt(f.formular, f.exemplar, 0, id), "104");
        EXPECT_EQ(projekt.GetFeldInhalt(f.formular, 0, 0, id), "");
    }
}

// Every command that judges or removes the declaration's content counts the entry the user is
// still typing: the field is stored before the command asks its question or removes a form. The
// user types 100 into the first amount of Anlage KAP, does not leave the field, and runs the command.
TEST_F(Befehlsfenster, EveryCommandThatJudgesTheContentStoresTheEntryBeingTypedFirst) {
    const std::string speichernFrage = "Wollen Sie das aktuelle Projekt speichern?";
    const std::string loeschenFrage = "Möchten Sie Anlage KAP wirklich löschen?";
    // The form selection, opened from the menu, removing Anlage KAP in one of its ways.
    const auto imDialog = [this](std::function<void(QWidget*, QTreeWidget*, QTreeWidget*)> entfernen) {
        return [this, entfernen] {
            folge.Dann(QStringLiteral("dlgFormularAuswahl"), [entfernen](QWidget* dialog) {
                auto* verwendet = dialog->findChild<QTreeWidget*>(QStringLiteral("trvFormularAuswahl"));
                auto* weitere = dialog->findChild<QTreeWidget*>(QStringLiteral("trvFormularWeitere"));
                verwendet->setCurrentItem(Knoten(verwendet, "Anlage KAP"));
                entfernen(dialog, verwendet, weitere);
                dialog->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
            });
            fenster->Leisten().formularMenue->actions().front()->trigger();
        };
    };
    struct Fall {
        const char* name;
        std::function<void()> befehl;
        std::vector<std::string> fragen; // answered so that nothing goes
        Answer antwort;
    };
    const std::vector<Fall> faelle = {
        {"New", [this] { Ausloesen(aktion::FileNew1); }, {speichernFrage}, Answer::Cancel},
        {"Open", [this] { Ausloesen(aktion::FileOpen1); }, {speichernFrage}, Answer::Cancel},
        {"take-over", [this] { Ausloesen(aktion::actDatenuebernahme); }, {speichernFrage}, Answer::Cancel},
        {"close", [this] { fenster->close(); }, {speichernFrage}, Answer::Cancel},
        {"close from the frame while another window is active",
         [this] {
             QWidget andere;
             andere.show();
             andere.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&andere));
             fenster->close();
         },
         {speichernFrage},
         Answer::Cancel},
        {"save",
         [this] {
             folge.Abbrechen(QStringLiteral("Dateidialog"));
             Ausloesen(aktion::FileSave);
         },
         {},
         Answer::Cancel},
        {"check", [this] { Ausloesen(aktion::Plausi); }, {}, Answer::Cancel},
        {"overview, Delete key",
         [this] { QTest::keyClick(fenster->Uebersicht().Verwendet(), Qt::Key_Delete); },
         {loeschenFrage},
         Answer::No},
        {"overview, popup", [this] { Ausloesen(aktion::FormEntfernen); }, {loeschenFrage}, Answer::No},
        {"overview, drop",
         [this] {
             FormularUebersicht& uebersicht = fenster->Uebersicht();
             uebersicht.Ablegen(uebersicht.Verwendet(), uebersicht.Weitere(), nullptr);
         },
         {loeschenFrage},
         Answer::No},
        {"form selection, button",
         imDialog([](QWidget* dialog, QTreeWidget*, QTreeWidget*) {
             dialog->findChild<QPushButton*>(QStringLiteral("btnEntfernen"))->click();
         }),
         {loeschenFrage},
         Answer::No},
        {"form selection, Delete key",
         imDialog([](QWidget*, QTreeWidget* verwendet, QTreeWidget*) {
             QTest::keyClick(verwendet, Qt::Key_Delete);
         }),
         {loeschenFrage},
         Answer::No},
        {"form selection, drop",
         imDialog([](QWidget* dialog, QTreeWidget* verwendet, QTreeWidget* weitere) {
             auto* auswahl = qobject_cast<TdlgFormularAuswahl*>(dialog);
             ASSERT_NE(auswahl, nullptr);
             auswahl->Uebersicht().Ablegen(verwendet, weitere, nullptr);
         }),
         {loeschenFrage},
         Answer::No},
    };
    Projekt& projekt = fenster->GetProjekt();
    QTreeWidget* weitere = fenster->Uebersicht().Weitere();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (projekt.LetztesExemplar(kAnlageKAP) < 0) {
            weitere->setCurrentItem(Knoten(weitere, "Anlage KAP"));
            Ausloesen(aktion::FormHinzufuegen);
        }
        // Emptied again, its sums with it.
        projekt.SetFeldInhalt(kAnlageKAP, 0, 0, "1030040101", "");
        fenster->FormularWechsel(kAnlageKAP, 0, 0);
        projekt.SetGespeichert(true);
        ASSERT_FALSE(projekt.FormularHatInhalt(kAnlageKAP, 0));
        ASSERT_NE(Tippen(kAnlageKAP, 0, "_1030040101", "100"), nullptr);
        dienste.messages.clear();
        dienste.queueAnswer(fall.antwort);

        fall.befehl();
        QApplication::processEvents();
        EXPECT_TRUE(folge.Fertig());
        EXPECT_EQ(dienste.texts(), fall.fragen);
        EXPECT_EQ(projekt.LetztesExemplar(kAnlageKAP), 0);
        EXPECT_EQ(projekt.GetFeldInhalt(kAnlageKAP, 0, 0, "1030040101"), "100");
        dienste.answers.clear();
    }
}

// While the entry being typed fails its field check, every command of the form selection is
// refused with the field's error in a box above the dialog, each time: the jump to the error takes
// no focus with it, so no second try passes unchecked. Corrected, the entry lets the command pass.
TEST_F(Befehlsfenster, TheFormSelectionRefusesEachCommandVisiblyWhileTheEntryFailsItsCheck) {
    Projekt& projekt = fenster->GetProjekt();
    QTreeWidget* weitere = fenster->Uebersicht().Weitere();
    weitere->setCurrentItem(Knoten(weitere, "Anlage KAP"));
    Ausloesen(aktion::FormHinzufuegen);
    fenster->FormularWechsel(kMantelbogen, 0, 0);
    TKalvoEingabe* geburtsdatum = Tippen(kMantelbogen, 0, "_1010040101", "31022001");
    ASSERT_NE(geburtsdatum, nullptr);
    dienste.messages.clear();

    using Befehl = std::function<void(TdlgFormularAuswahl&)>;
    const std::pair<const char*, Befehl> befehle[] = {
        {"Entfernen >>", [](TdlgFormularAuswahl& d) { d.findChild<QPushButton*>("btnEntfernen")->click(); }},
        {"Entfernen >> again",
         [](TdlgFormularAuswahl& d) { d.findChild<QPushButton*>("btnEntfernen")->click(); }},
        {"Delete key",
         [](TdlgFormularAuswahl& d) { QTest::keyClick(d.trvFormularAuswahl(), Qt::Key_Delete); }},
        {"drop",
         [](TdlgFormularAuswahl& d) {
             d.Uebersicht().Ablegen(d.trvFormularAuswahl(), d.trvFormularWeitere(), nullptr);
         }},
        {"<< Hinzufuegen",
         [](TdlgFormularAuswahl& d) {
             d.trvFormularWeitere()->setCurrentItem(Knoten(d.trvFormularWeitere(), "Anlage GSE"));
             d.findChild<QPushButton*>("btnHinzufuegen")->click();
         }},
    };
    std::vector<std::string> gemeldet;
    folge.Dann(QStringLiteral("dlgFormularAuswahl"), [&](QWidget* w) {
        auto* dialog = qobject_cast<TdlgFormularAuswahl*>(w);
        ASSERT_NE(dialog, nullptr);
        for (const auto& [name, befehl] : befehle) {
            SCOPED_TRACE(name);
            dialog->trvFormularAuswahl()->setCurrentItem(Knoten(dialog->trvFormularAuswahl(), "Anlage KAP"));
            const std::size_t vorher = dienste.messages.size();
            befehl(*dialog);
            ASSERT_EQ(dienste.messages.size(), vorher + 1);
            gemeldet.push_back(dienste.messages.back().text);
            EXPECT_EQ(dienste.messages.back().caption, "Kalventorianum 2001");
            EXPECT_EQ(projekt.LetztesExemplar(kAnlageKAP), 0);
            EXPECT_EQ(projekt.LetztesExemplar(kAnlageGSE), -1);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
    });
    Ausloesen(aktion::actFormularAuswahlDialog);
    EXPECT_TRUE(folge.Fertig());
    const FehlerAnzeige::Liste& feldFehler = fenster->GetFehlerAnzeige().GetFeldFehler();
    ASSERT_EQ(feldFehler.size(), 1u);
    EXPECT_FALSE(feldFehler.front().GetMeldung().empty());
    EXPECT_EQ(gemeldet, std::vector<std::string>(std::size(befehle), feldFehler.front().GetMeldung()));
    // Back in the window, the user is where the entry was typed.
    EXPECT_EQ(fenster->focusWidget(), geburtsdatum);
    EXPECT_EQ(geburtsdatum->Text(), "31022001");

    geburtsdatum->selectAll();
    QTest::keyClicks(geburtsdatum, QStringLiteral("28022001"));
    dienste.messages.clear();
    folge.Dann(QStringLiteral("dlgFormularAuswahl"), [](QWidget* dialog) {
        auto* verwendet = dialog->findChild<QTreeWidget*>(QStringLiteral("trvFormularAuswahl"));
        verwendet->setCurrentItem(Knoten(verwendet, "Anlage KAP"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnEntfernen"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
    });
    Ausloesen(aktion::actFormularAuswahlDialog);
    EXPECT_TRUE(folge.Fertig());
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(projekt.LetztesExemplar(kAnlageKAP), -1);
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010040101"), "28022001");
}

TEST_F(Befehlsfenster, AfterOpenAndTakeOverEveryExemplarWithEntriesShowsTheFilledImageAtOnce) {
    // A file with a filled Anlage N and a second Anlage V that holds entries on its page 2 only.
    Projekt& projekt = fenster->GetProjekt();
    projekt.SetFeldInhalt(kMantelbogen, 0, 0, "1010020101", "Muster");
    projekt.SetFeldInhalt(kAnlageN, 0, 0, "1020000201", "3");
    projekt.ExemplareBisErzeugen(kAnlageV, 1);
    projekt.SetFeldInhalt(kAnlageV, 0, 0, "1070020101", "Haus");
    projekt.SetFeldInhalt(kAnlageV, 1, 1, "1070350101", "1");
    const fs::path datei = daten.file("gefuellt.01");
    // Written as the program writes it: with the derived fields (the Anlage boxes) up to date.
    fenster->GetBerechnung().ErklaerungBerechnen();
    ASSERT_TRUE(fenster->GetOpenSave().Speichern(datei));
    dienste.queueAnswer(Answer::No);
    Ausloesen(aktion::FileNew1);

    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei));
    Ausloesen(aktion::FileOpen1);
    const std::map<std::string, int> nachOeffnen = {{"Mantelbogen", kBildMitInhalt},
                                                    {"Anlage N (Stpfl./Ehemann)", kBildMitInhalt},
                                                    {"Anlage V", kBildMitInhalt},
                                                    {"Anlage V (2)", kBildMitInhalt}};
    EXPECT_EQ(Bilder(fenster->Uebersicht().Verwendet()), nachOeffnen);
    std::map<std::string, int> imDialog;
    folge.Dann(QStringLiteral("dlgFormularAuswahl"), [&imDialog](QWidget* dialog) {
        imDialog = Bilder(dialog->findChild<QTreeWidget*>(QStringLiteral("trvFormularAuswahl")));
        dialog->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
    });
    fenster->Leisten().formularMenue->actions().front()->trigger();
    EXPECT_EQ(imDialog, nachOeffnen);

    // The take-over fills the two Anlagen Kinder and creates the other Anlagen of the file empty.
    folge.Dann(QStringLiteral("Dateidialog"), Datei(fs::path(FIXTURES_DIR) / "vorjahr_klartext.00"));
    Ausloesen(aktion::actDatenuebernahme);
    const std::map<std::string, int> bilder = Bilder(fenster->Uebersicht().Verwendet());
    EXPECT_EQ(bilder.at("Anlage Kinder"), kBildMitInhalt);
    EXPECT_EQ(bilder.at("Anlage Kinder (2)"), kBildMitInhalt);
    EXPECT_EQ(bilder.at("Anlage N (Stpfl./Ehemann)"), kBildLeer);
    EXPECT_EQ(bilder.at("Anlage N (Ehefrau)"), kBildLeer);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{"Wollen Sie das aktuelle Projekt speichern?"});
}

TEST_F(Befehlsfenster, TheVTotalOfPage2ReachesTheSavedFileWithoutPage1ShownAgain) {
    Ausloesen(aktion::FileNew1);
    QTreeWidget* weitere = fenster->Uebersicht().Weitere();
    weitere->setCurrentItem(Knoten(weitere, "Anlage V"));
    Ausloesen(aktion::FormHinzufuegen);
    ASSERT_EQ(Gezeigt().formular, kAnlageV);
    // Line 2, third amount; line 3 asks for the two entries that belong to it.
    Eingeben(kAnlageV, 0, "_1070020301", "8700");
    Eingeben(kAnlageV, 0, "_1070030501", "120");
    Eingeben(kAnlageV, 0, "_1070030601", "80");
    Projekt& projekt = fenster->GetProjekt();
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageV, 0, 0, "1070160101"), "8700");
    ReiterKlicken(1);
    ASSERT_EQ(Gezeigt().seite, 1);
    Eingeben(kAnlageV, 1, "_1070340201", "3900");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageV, 0, 1, "1070570101"), "3900");

    // Saved at once, page 1 still shown.
    const fs::path datei = daten.file("vermietung.01");
    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei)).Abbrechen(QStringLiteral("dlgPassworteingabe"));
    Ausloesen(aktion::FileSave);
    ASSERT_TRUE(fs::exists(datei));
    const std::string text = testing_support::readBytes(datei);
    EXPECT_NE(text.find("\r\n1070160101 4800\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("1070160101 8700"), std::string::npos);
    EXPECT_NE(text.find("\r\n1070150101 3900\r\n"), std::string::npos);
    EXPECT_TRUE(projekt.GetGespeichert());
    EXPECT_EQ(Gezeigt().formular, kAnlageV);
    EXPECT_EQ(Gezeigt().exemplar, 0);
    EXPECT_EQ(Gezeigt().seite, 1);

    // Page 0 shows what the file holds.
    ReiterKlicken(0);
    auto* zeile16 = qobject_cast<TKalvoEingabe*>(
        fenster->Seitenformular(kAnlageV, 0)->Komponente(QStringLiteral("_1070160101")));
    ASSERT_NE(zeile16, nullptr);
    EXPECT_EQ(zeile16->Text(), "4800");
    EXPECT_TRUE(projekt.GetGespeichert());
}

// What "pit.vox" held when the library was called; the library answers success.
std::string uebergebeneErklaerung;
std::int32_t RekonMitAbschrift(std::int32_t, const char* pfad, char* ergebnis) {
    uebergebeneErklaerung = testing_support::readBytes(pfad);
    ergebnis[0] = '\0';
    return 0;
}

// A sign without digits is no amount: a lone "-" in a signed field is stored as empty when the
// field is left, and neither saved nor handed over while it is still being typed. In the whole
// part of an amount pair (Anlage N, line 3) it is the sign of the pair's amount below one euro
// while its cents hold digits, and goes when the pair is left without them.
TEST_F(Befehlsfenster, ALoneMinusIsNoAmountAndReachesNeitherTheFileNorTheLibrary) {
    fenster.reset();
    module.REKON2001 = RekonMitAbschrift;
    Starten();
    Ausloesen(aktion::FileNew1);
    VollstaendigeErklaerung();
    Projekt& projekt = fenster->GetProjekt();
    fenster->FormularWechsel(kAnlageV, 0, 0);
    Eingeben(kAnlageV, 0, "_1070020301", "-");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageV, 0, 0, "1070020301"), "");
    EXPECT_EQ(qobject_cast<TKalvoEingabe*>(
                  fenster->Seitenformular(kAnlageV, 0)->Komponente(QStringLiteral("_1070020301")))
                  ->Text(),
              "");

    fenster->FormularWechsel(kAnlageN, 0, 0);
    Eingeben(kAnlageN, 0, "_1020000201", "3"); // the tax class the whole check asks for
    TKalvoEingabe* euro = Tippen(kAnlageN, 0, "_1020030111", "-");
    ASSERT_NE(euro, nullptr);
    ASSERT_NE(Tippen(kAnlageN, 0, "_1020030112", "40"), nullptr); // into the cents: the pair holds
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 0, "1020030111"), "-");
    ASSERT_NE(Tippen(kAnlageN, 0, "_1020030211", "-"), nullptr);
    // Out of the pair: the sign of 40 cents is written as the calculation writes it.
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 0, "1020030111"), "-0");
    EXPECT_EQ(euro->Text(), "-0");
    ASSERT_NE(Tippen(kAnlageN, 0, "_1020030212", ""), nullptr); // the cents left empty
    fenster->Uebersicht().Verwendet()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 0, "1020030112"), "40");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 0, "1020030211"), "");

    // Saved and checked while a lone "-" is still being typed.
    ASSERT_NE(Tippen(kAnlageN, 0, "_1020070101", "-"), nullptr);
    const fs::path datei = daten.file("minus.01");
    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei)).Abbrechen(QStringLiteral("dlgPassworteingabe"));
    Ausloesen(aktion::FileSave);
    ASSERT_TRUE(fs::exists(datei));
    const std::string text = testing_support::readBytes(datei);
    EXPECT_EQ(text.find("1070020301 -"), std::string::npos);
    EXPECT_EQ(text.find("1020070101 -"), std::string::npos);
    EXPECT_EQ(text.find("1020030211 -"), std::string::npos);
    EXPECT_NE(text.find("\r\n1020030111 -0\r\n1020030112 40\r\n"), std::string::npos) << text;

    ASSERT_NE(Tippen(kAnlageN, 0, "_1020070101", "-"), nullptr);
    uebergebeneErklaerung.clear();
    Ausloesen(aktion::Plausi);
    ASSERT_FALSE(uebergebeneErklaerung.empty());
    EXPECT_EQ(uebergebeneErklaerung.find("1020070101 -"), std::string::npos);
    EXPECT_EQ(uebergebeneErklaerung.find("1070020301 -"), std::string::npos);
    EXPECT_NE(uebergebeneErklaerung.find("1020030111 -0\r\n"), std::string::npos);
}

// A lone sign that a file already holds (an older version wrote it) is no amount for the own check
// nor for the library, whether or not its page is shown, as it would not be once the field is left:
// beside hundredths with digits it is their sign. The file keeps it until the field is changed.
TEST_F(Befehlsfenster, ALoneSignFromAFileIsNoAmountForTheCheckNorTheLibraryAndTheFileKeepsIt) {
    fenster.reset();
    module.REKON2001 = RekonMitAbschrift;
    Starten();
    Ausloesen(aktion::FileNew1);
    VollstaendigeErklaerung();
    Projekt& projekt = fenster->GetProjekt();
    testing_support::Eintragen(projekt, {
                                            {kAnlageN, 0, 0, "1020000201", "3"},
                                            {kAnlageN, 0, 0, "1020030111", "-"},
                                            {kAnlageN, 0, 0, "1020030112", "50"},
                                            {kAnlageN, 0, 0, "1020030211", "+"},
                                            {kAnlageFW, 0, 0, "1040010101", "Wertpapiere"},
                                            {kAnlageFW, 0, 0, "1040020101", "Depot"},
                                            {kAnlageFW, 0, 0, "1040040301", "-"},
                                            {kAnlageFW, 0, 0, "1040200201", "+"},
                                        });
    const fs::path datei = daten.file("vorzeichen.01");
    ASSERT_TRUE(OpenSave(projekt).Speichern(datei));
    const std::string gespeichert = testing_support::readBytes(datei);
    ASSERT_NE(gespeichert.find("\r\n1040040301 -\r\n"), std::string::npos) << gespeichert;
    projekt.SetGespeichert(true);
    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei));
    Ausloesen(aktion::FileOpen1);
    ASSERT_EQ(projekt.GetFeldInhalt(kAnlageFW, 0, 0, "1040040301"), "-");
    ASSERT_TRUE(projekt.GetGespeichert());
    fenster->activateWindow(); // back from the file dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));

    // The Anlage FW asks for one amount at least: its lone signs are none, also with its page shown.
    fenster->FormularWechsel(kAnlageFW, 0, 0);
    uebergebeneErklaerung.clear();
    Ausloesen(aktion::Plausi);
    EXPECT_TRUE(uebergebeneErklaerung.empty());
    const FehlerAnzeige::Liste& fehler = fenster->GetFehlerAnzeige().GetProjektFehler();
    EXPECT_TRUE(std::any_of(fehler.begin(), fehler.end(), [](const FehlerSpeicher& e) {
        return e.GetFormular() == kAnlageFW &&
               e.GetMeldung().find("Mindestens ein Feld muss ausgefüllt werden!") != std::string::npos;
    }));

    // With an amount the check passes; the library gets no lone sign, the pair's sign as -0.
    fenster->FormularWechsel(kAnlageFW, 0, 0);
    Eingeben(kAnlageFW, 0, "_1040050301", "12");
    fenster->FormularWechsel(kAnlageN, 0, 0);
    Ausloesen(aktion::Plausi);
    ASSERT_FALSE(uebergebeneErklaerung.empty());
    for (const char* zeile : {"1040040301 ", "1040200201 ", "1020030211 "}) {
        EXPECT_EQ(uebergebeneErklaerung.find(zeile), std::string::npos) << zeile;
    }
    EXPECT_NE(uebergebeneErklaerung.find("\r\n1020030111 -0\r\n1020030112 50\r\n"), std::string::npos)
        << uebergebeneErklaerung;
    EXPECT_NE(uebergebeneErklaerung.find("\r\n1040050301 12\r\n"), std::string::npos);

    // The project still holds what the file held; a save writes it back.
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageFW, 0, 0, "1040040301"), "-");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 0, "1020030111"), "-");
    Ausloesen(aktion::FileSave);
    EXPECT_TRUE(projekt.GetGespeichert());
    const std::string neu = testing_support::readBytes(datei);
    for (const char* zeile : {"\r\n1040040301 -\r\n", "\r\n1040200201 +\r\n", "\r\n1020030111 -\r\n",
                              "\r\n1020030211 +\r\n", "\r\n1040050301 12\r\n"}) {
        EXPECT_NE(neu.find(zeile), std::string::npos) << zeile << neu;
    }
}

// The "-" typed into the whole part of an amount pair stays while the user goes on into the
// hundredths and comes back, by Shift+Tab or the mouse, with the hundredths empty or not: it is
// the start of the amount being typed, and the next digit makes it "-5".
TEST_F(Befehlsfenster, ATypedMinusInTheWholePartStaysWhenTheFocusGoesBackIntoIt) {
    struct Fall {
        const char* name;
        const char* hundertstel;
        bool maus; // back by the mouse, else by Shift+Tab
    };
    const Fall faelle[] = {
        {"Shift+Tab, hundredths empty", "", false},
        {"mouse, hundredths empty", "", true},
        {"Shift+Tab, 40 hundredths", "40", false},
        {"mouse, 40 hundredths", "40", true},
    };
    Projekt& projekt = fenster->GetProjekt();
    fenster->FormularWechsel(kAnlageN, 0, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TKalvoEingabe* euro = Tippen(kAnlageN, 0, "_1020030111", "");
        ASSERT_NE(euro, nullptr);
        euro->selectAll();
        QTest::keyClicks(euro, QStringLiteral("-"));
        TKalvoEingabe* cent = Tippen(kAnlageN, 0, "_1020030112", "");
        ASSERT_NE(cent, nullptr);
        cent->selectAll();
        QTest::keyClicks(cent, QString::fromLatin1(f.hundertstel));
        if (f.maus) {
            QTest::mouseClick(euro, Qt::LeftButton);
        } else {
            QTest::keyClick(fenster->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), euro);
        EXPECT_EQ(euro->Text(), "-");
        EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 0, "1020030112"), f.hundertstel);
        euro->end(false);
        QTest::keyClicks(euro, QStringLiteral("5"));
        fenster->Uebersicht().Verwendet()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 0, "1020030111"), "-5");
    }
}

TEST_F(Befehlsfenster, AFailedSaveKeepsTheProjectUnsavedAndTheWindowOpen) {
    const fs::path datei = daten.file("sicher.01");
    folge.Dann(QStringLiteral("Dateidialog"), Datei(datei)).Abbrechen(QStringLiteral("dlgPassworteingabe"));
    Ausloesen(aktion::FileSaveAs);
    ASSERT_TRUE(fs::exists(datei));
    const std::string vorher = testing_support::readBytes(datei);
    fenster->GetProjekt().SetFeldInhalt(kMantelbogen, 0, 0, "1010020101", "Neu");
    {
        platform::InjectedWriteFailure fehler(platform::WriteStep::Rename);
        dienste.queueAnswer(Answer::Yes);
        EXPECT_FALSE(fenster->close());
    }
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->GetProjekt().GetGespeichert());
    ASSERT_EQ(dienste.messages.size(), 2u);
    EXPECT_NE(dienste.messages[1].text.find("konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(testing_support::readBytes(datei), vorher);
    // Without the failure the same answer saves and closes.
    dienste.queueAnswer(Answer::Yes);
    EXPECT_TRUE(fenster->close());
    EXPECT_TRUE(fenster->GetProjekt().GetGespeichert());
    EXPECT_NE(testing_support::readBytes(datei), vorher);
}

// The save of closing: when another run has saved the project's file since this one did, the
// question comes before it is overwritten. Cancel keeps the window open and the other run's file on
// disk; Yes overwrites and closes.
TEST_F(Befehlsfenster, TheSaveOfClosingAsksBeforeOverwritingAFileAnotherRunSaved) {
    const fs::path datei = daten.file("zwei.01");
    const std::string fremd = NachAnderemLaufGeaendert(datei);
    dienste.messages.clear();
    dienste.queueAnswer(Answer::Yes);
    dienste.queueAnswer(Answer::Cancel);
    EXPECT_FALSE(fenster->close());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->GetProjekt().GetGespeichert());
    EXPECT_EQ(dienste.texts(), (std::vector<std::string>{"Wollen Sie das aktuelle Projekt speichern?",
                                                         platform::changedOnDiskQuestion(datei)}));
    EXPECT_EQ(testing_support::readBytes(datei), fremd);

    dienste.queueAnswer(Answer::Yes);
    dienste.queueAnswer(Answer::Yes);
    EXPECT_TRUE(fenster->close());
    EXPECT_TRUE(fenster->GetProjekt().GetGespeichert());
    EXPECT_NE(testing_support::readBytes(datei).find("1010020101 Erster Lauf"), std::string::npos);
}

// The save that an update's close asks for goes the road of every save. After another run saved the
// project's file the question comes; its No opens Speichern unter in the file's folder with no name
// chosen, and the same file picked there again (the dialog's own question whether to overwrite it
// answered Yes) is asked about once more. Cancel saves nothing, asks for no password and keeps the
// window open.
TEST_F(Befehlsfenster, TheSaveOfAnUpdatesCloseAsksOnEveryRoadOntoTheOwnFile) {
    const fs::path datei = daten.file("lang.01");
    const std::string fremd = NachAnderemLaufGeaendert(datei);
    Skript("VarnekDialog=851");
    QString verzeichnis;
    QString vorgeschlagen = QStringLiteral("?");
    folge.Dann(QStringLiteral("dlgUpdate"), Knopf("btnOK"))
        .Dann(QStringLiteral("Dateidialog"),
              [&](QWidget* dialog) {
                  auto* dateidialog = qobject_cast<QFileDialog*>(dialog);
                  ASSERT_NE(dateidialog, nullptr);
                  verzeichnis = dateidialog->directory().absolutePath();
                  vorgeschlagen = dateidialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                  dateidialog->selectFile(QString::fromStdString(datei.string()));
                  // Accepted after this step: the dialog's own question then comes as the next one.
                  QMetaObject::invokeMethod(static_cast<QDialog*>(dateidialog), &QDialog::accept,
                                            Qt::QueuedConnection);
              })
        .Dann(QString(), [](QWidget* dialog) { // "... existiert bereits": Ja
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Yes)->click();
        });
    dienste.messages.clear();
    dienste.queueAnswer(Answer::Ok);     // the update's own question
    dienste.queueAnswer(Answer::Yes);    // the save question of closing
    dienste.queueAnswer(Answer::No);     // the file changed: save under another name
    dienste.queueAnswer(Answer::Cancel); // the same file again: save nothing
    Ausloesen(aktion::Update);
    EXPECT_TRUE(folge.Fertig());
    const std::vector<std::string> texte = dienste.texts();
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texte.begin() + 1, texte.end()),
              (std::vector<std::string>{"Wollen Sie das aktuelle Projekt speichern?",
                                        platform::changedOnDiskQuestion(datei),
                                        platform::changedOnDiskQuestion(datei)}));
    EXPECT_EQ(verzeichnis.toStdString(), daten.path().string());
    EXPECT_EQ(vorgeschlagen, QString());
    EXPECT_EQ(testing_support::readBytes(datei), fremd);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->GetProjekt().GetGespeichert());
}

// Saving while the second Anlage V is shown keeps that exemplar on the page: the next entry goes
// into it, not into the first.
TEST_F(Befehlsfenster, ASaveKeepsTheShownExemplarAndTheNextEntryGoesIntoIt) {
    Projekt& projekt = fenster->GetProjekt();
    projekt.ExemplareBisErzeugen(kAnlageV, 1);
    projekt.SetFeldInhalt(kAnlageV, 0, 0, "1070020101", "1000");
    projekt.SetFeldInhalt(kAnlageV, 1, 0, "1070020101", "2000");
    fenster->FormularUebersichtAktualisieren();
    QTreeWidget* verwendet = fenster->Uebersicht().Verwendet();
    verwendet->setCurrentItem(Knoten(verwendet, "Anlage V (2)"));
    ASSERT_EQ(Gezeigt().formular, kAnlageV);
    ASSERT_EQ(Gezeigt().exemplar, 1);

    folge.Dann(QStringLiteral("Dateidialog"), Datei(daten.file("vermietung.01")))
        .Abbrechen(QStringLiteral("dlgPassworteingabe"));
    Ausloesen(aktion::FileSave);
    ASSERT_TRUE(projekt.GetGespeichert());
    EXPECT_EQ(Gezeigt().formular, kAnlageV);
    EXPECT_EQ(Gezeigt().exemplar, 1);
    auto* zeile2 = qobject_cast<TKalvoEingabe*>(
        fenster->Seitenformular(kAnlageV, 0)->Komponente(QStringLiteral("_1070020101")));
    ASSERT_NE(zeile2, nullptr);
    EXPECT_EQ(zeile2->Text(), "2000");

    fenster->activateWindow(); // the file dialog had the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    Eingeben(kAnlageV, 0, "_1070020301", "300");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageV, 1, 0, "1070020301"), "300");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageV, 0, 0, "1070020301"), "");
}

// A declaration that the program saved, plain or protected, opened again unchanged, stays as it is
// through the check, the preview and the save: the same bytes, the saved flag still set, no question
// on closing.
TEST_F(Befehlsfenster, ASavedDeclarationStaysUnchangedThroughCheckPreviewAndSave) {
    int nummer = 0;
    int bisZurBibliothek = 0;
    for (const auto& erklaerung :
         testing_support::TestErklaerungen(fs::path(FIXTURES_DIR) / "vorjahr_klartext.00",
                                           fs::path(FIXTURES_DIR) / "leere_anlagen_angekreuzt.01")) {
        SCOPED_TRACE(erklaerung.name);
        const bool geschuetzt = ++nummer % 2 == 0;
        const fs::path datei = daten.file("erklaerung" + std::to_string(nummer) + ".01");
        erklaerung.aufbauen(fenster->GetProjekt(), fenster->GetBerechnung(), fenster->GetOpenSave());
        fenster->FormularUebersichtAktualisieren();
        fenster->AlleFormulareFuellen();
        if (geschuetzt) {
            fenster->SetPasswort("geheim1");
            folge.Dann(QStringLiteral("Dateidialog"), Datei(datei));
        } else {
            folge.Dann(QStringLiteral("Dateidialog"), Datei(datei))
                .Abbrechen(QStringLiteral("dlgPassworteingabe"));
        }
        Ausloesen(aktion::FileSaveAs);
        ASSERT_TRUE(fenster->GetProjekt().GetGespeichert());
        const std::string gespeichert = testing_support::readBytes(datei);

        folge.Dann(QStringLiteral("Dateidialog"), Datei(datei));
        Ausloesen(aktion::FileOpen1);
        ASSERT_TRUE(folge.Fertig());
        EXPECT_TRUE(fenster->GetProjekt().GetGespeichert());
        Skript("REKON2001=0");
        dienste.messages.clear();
        for (std::string_view befehl : {aktion::Plausi, aktion::Druckvorschau, aktion::FileSave}) {
            Ausloesen(befehl);
            EXPECT_TRUE(fenster->GetProjekt().GetGespeichert()) << "after " << befehl;
        }
        const std::vector<std::string> meldungen = dienste.texts();
        bisZurBibliothek +=
            static_cast<int>(std::count(meldungen.begin(), meldungen.end(),
                                        "Die Plausibilitätsprüfung wurde erfolgreich abgeschlossen."));
        EXPECT_EQ(testing_support::readBytes(datei), gespeichert);

        dienste.messages.clear();
        EXPECT_TRUE(fenster->close());
        const std::vector<std::string> texte = dienste.texts();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "Wollen Sie das aktuelle Projekt speichern?"), 0);
        fenster.reset();
        Starten();
    }
    // The complete declaration passed the checks and went to the library.
    EXPECT_GE(bisZurBibliothek, 1);
}

// In the menu bar and within each of its popups, no two items share an access letter; the forms
// menu with an exemplar of every kind.
TEST_F(Befehlsfenster, NoTwoItemsOfAMenuShareAnAccessLetter) {
    for (int formular = 0; formular < kAnzahlFormulare; ++formular) {
        fenster->GetProjekt().FormularSeiteVorhandenUndErzeugen(formular, 0, 0);
    }
    fenster->FormularUebersichtAktualisieren();
    const QList<QAction*> popups = fenster->menuBar()->actions();
    EXPECT_EQ(popups.size(), 8);
    EXPECT_EQ(MehrfacheZugriffsbuchstaben(popups), "");
    for (const QAction* popup : popups) {
        ASSERT_NE(popup->menu(), nullptr) << popup->text().toStdString();
        EXPECT_EQ(MehrfacheZugriffsbuchstaben(popup->menu()->actions()), "") << popup->text().toStdString();
    }
    EXPECT_EQ(fenster->Leisten().formularMenue->actions().size(), 2 + kAnzahlFormulare);
}

TEST_F(Befehlsfenster, ViewHelpInfoPasswordAndUpdateCommands) {
    // Tool bar and overview shown and hidden, their items ticked accordingly.
    Ausloesen(aktion::actSymbolleisteAnzWechsel);
    EXPECT_TRUE(fenster->Leisten().symbolleiste->isHidden());
    EXPECT_FALSE(fenster->Leisten()[aktion::actSymbolleisteAnzWechsel]->isChecked());
    Ausloesen(aktion::actSymbolleisteAnzWechsel);
    EXPECT_FALSE(fenster->Leisten().symbolleiste->isHidden());
    Ausloesen(aktion::FormularUebersichtAnzWechsel);
    EXPECT_FALSE(fenster->FormularUebersichtSichtbar());
    EXPECT_FALSE(fenster->Leisten()[aktion::FormularUebersichtAnzWechsel]->isChecked());
    Ausloesen(aktion::FormularUebersichtAnzWechsel);
    EXPECT_TRUE(fenster->FormularUebersichtSichtbar());

    // The start-dialog item flips the flag; the menu takes its tick from it.
    StartdialogFlag() = 1;
    fenster->Leisten().mitStartDialogAnzeigen->trigger();
    EXPECT_EQ(StartdialogFlag(), 0);
    EXPECT_FALSE(fenster->Leisten().mitStartDialogAnzeigen->isChecked());
    StartdialogFlag() = 1;
    fenster->Ansicht1Click();
    EXPECT_TRUE(fenster->Leisten().mitStartDialogAnzeigen->isChecked());

    // Help: a missing file gets a message; beside the program it opens at the topic.
    Ausloesen(aktion::actHilfeBedienung);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_NE(dienste.messages[0].text.find("KALVO2001.html"), std::string::npos);
    fs::copy_file(HILFE_DATEI, programm.file("KALVO2001.html"));
    Ausloesen(aktion::actHilfeFachlich);
    EXPECT_EQ(dienste.messages.size(), 1u);
    ASSERT_NE(fenster->Dialoge().Hilfe().browser(), nullptr);
    EXPECT_EQ(fenster->Dialoge().Hilfe().browser()->source().fragment(), "Title_Seite");
    EXPECT_TRUE(fenster->Dialoge().Hilfe().window()->isVisible());
    fenster->Dialoge().Hilfe().window()->close();

    folge.Dann(QStringLiteral("dlgAbout"), Knopf("OKButton"));
    Ausloesen(aktion::HelpAbout1);

    // Password entered, refused while too short, then deleted; "Passwort löschen" only with one.
    fenster->ExtrasClick();
    EXPECT_FALSE(fenster->Leisten()[aktion::actPasswortloeschen]->isEnabled());
    folge.Dann(QStringLiteral("dlgPassworteingabe"), Passwoerter("kurz"))
        .Dann(QStringLiteral("dlgPassworteingabe"), Passwoerter("geheim1"));
    Ausloesen(aktion::actPassworteingabe);
    EXPECT_EQ(fenster->Passwort(), "geheim1");
    fenster->ExtrasClick();
    EXPECT_TRUE(fenster->Leisten()[aktion::actPasswortloeschen]->isEnabled());
    dienste.queueAnswer(Answer::Yes);
    Ausloesen(aktion::actPasswortloeschen);
    EXPECT_EQ(fenster->Passwort(), "");
    EXPECT_FALSE(fenster->GetProjekt().GetGespeichert()); // a change the next save writes

    // The database test, and an update whose data arrived: its notice, then the window closes.
    Skript("VarnekDAOCheck=0\nVarnekDialog=851");
    dienste.messages.clear();
    Ausloesen(aktion::actDAOCheck);
    folge.Dann(QStringLiteral("dlgUpdate"), Knopf("btnOK"));
    dienste.messages.clear();
    dienste.queueAnswer(Answer::Ok); // the update's own question
    dienste.queueAnswer(Answer::No); // the deleted password is not saved
    Ausloesen(aktion::Update);
    EXPECT_TRUE(folge.Fertig());
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(dienste.texts().back(), "Wollen Sie das aktuelle Projekt speichern?");
}

} // namespace
} // namespace kalvo
