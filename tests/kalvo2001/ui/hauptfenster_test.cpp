// The main window driven headless: start, page display, field entry, the error panel, zoom, the
// hidden child pages of Anlage Kinder, the dialog fields, the designer keys and closing.
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/zeilen.h"
#include "kalvo2001/ui/dialoge/befehle_tabelle.h"
#include "kalvo2001/ui/dialoge/formular_uebersicht.h"
#include "kalvo2001/ui/ini_datei.h"
#include "kalvo2001/ui/kalvo_app_form.h"
#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"
#include "kalvo2001/ui/programmstart.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "kalvo2001/ui/seitenformular.h"
#include "kalvo2001/ui/seitenformulare_daten.h"
#include "platform/core/directories.h"
#include "platform/core/file_read.h"
#include "tests/kalvo2001/ui/dialog_folge.h"
#include "tests/support/hostile_files.h"
#include "tests/support/other_user.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

namespace kalvo {
namespace {

using testing_support::RecordingServices;
using testing_support::TempDir;

// The tax-number dialog of the transmission module, answering with fixed values.
std::int32_t StNrAntwort(char* nummer, char* finanzamt, char* anzeige, std::int32_t) {
    std::strcpy(nummer, "2181508150");
    std::strcpy(finanzamt, "2181");
    std::strcpy(anzeige, "181/815/08150");
    return 0;
}

// The dialog of the transmission module as the user answers it: OK (the tax number above) or Esc.
int dialogAufrufe = 0;
std::int32_t dialogCode = 0;
std::int32_t DialogMitOkOderEsc(char* erster, char* zweiter, char* dritter, std::int32_t aktion) {
    ++dialogAufrufe;
    return dialogCode == 0 ? StNrAntwort(erster, zweiter, dritter, aktion) : dialogCode;
}

// The country dialog, answering with one country.
std::int32_t LandAntwort(char* land, char*, char*, std::int32_t) {
    std::strcpy(land, "Frankreich");
    return 0;
}

class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setProgramDirectoryOverride(verzeichnis.path());
        platform::setUserDirectoryOverride(verzeichnis.path() / "benutzer");
        Starten({QStringLiteral("/opt/kalvo/kalvo2001")});
    }

    void TearDown() override {
        if (fenster) {
            Beenden();
        }
        platform::setProgramDirectoryOverride(std::nullopt);
        platform::setUserDirectoryOverride(std::nullopt);
    }

    // `eigeneGroesse`: the window keeps the size it gives itself.
    void Starten(const QStringList& argumente, bool eigeneGroesse = false) {
        fenster = std::make_unique<TKalvoAppForm>(dienste, module, argumente);
        if (!eigeneGroesse) {
            fenster->resize(1100, 800);
        }
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }

    void Beenden() {
        fenster->GetProjekt().SetGespeichert(true);
        fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TKalvoFormular* Container(int formular, int seite) const {
        TKalvoSeitenformular* s = fenster->Seitenformular(formular, seite);
        return s != nullptr ? s->Container() : nullptr;
    }

    template <typename T> T* Feld(int formular, int seite, const char* name) const {
        TKalvoSeitenformular* s = fenster->Seitenformular(formular, seite);
        return s != nullptr ? qobject_cast<T*>(s->Komponente(QString::fromLatin1(name))) : nullptr;
    }

    // Types into a field and moves the focus to another one, as a user does.
    void Eingeben(TKalvoEingabe* feld, const char* text, QWidget* danach) {
        feld->setFocus(Qt::MouseFocusReason);
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromUtf8(text));
        danach->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    // Stores contents of Mantelbogen page 1 as a file written by hand may hold them, marks the
    // project saved and shows the page's fields afresh.
    void MantelbogenInhalteZeigen(std::initializer_list<std::pair<const char*, const char*>> inhalte) {
        for (const auto& [feld, inhalt] : inhalte) {
            fenster->GetProjekt().SetFeldInhalt(kMantelbogen, 0, 0, feld, inhalt);
        }
        fenster->GetProjekt().SetGespeichert(true);
        fenster->FormularFelderFuellen(kMantelbogen, 0, 0);
    }

    void ReiterKlicken(int index) {
        QTabBar* leiste = fenster->Reiter().Leiste();
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->tabRect(index).center());
        QApplication::processEvents();
    }

    TempDir verzeichnis;
    RecordingServices dienste;
    Einstiegspunkte module;
    std::unique_ptr<TKalvoAppForm> fenster;
};

TEST_F(HauptfensterTest, StartsWithTheFirstMantelbogenPageAndItsObjects) {
    EXPECT_EQ(KalvoAppForm, fenster.get());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kalventorianum 2001"));
    TKalvoFormular* container = fenster->AktiverContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetFormularPage(), kMantelbogen);
    EXPECT_EQ(container->FormularSeite(), 0);
    EXPECT_EQ(fenster->Reiter().currentIndex(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(fenster->Reiter().isTabVisible(i)) << i;
    }
    EXPECT_TRUE(fenster->GetPlausiAktiv());
    EXPECT_FALSE(fenster->GetFeldFehler());
    EXPECT_EQ(fenster->ZoomModus(), 0);
    EXPECT_FALSE(fenster->Leisten()[aktion::actSignSenden]->isVisible());
    EXPECT_FALSE(fenster->FTasten());
    EXPECT_FALSE(fenster->GetFehlerPanel().PanelSichtbar());
    EXPECT_TRUE(fenster->Passwort().empty());
    EXPECT_EQ(fenster->Programmverzeichnis(), verzeichnis.path());
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_TRUE(fenster->GetProjekt().GetGespeichert());
}

TEST_F(HauptfensterTest, CommandLineSwitchesAreComparedInLowerCase) {
    struct Fall {
        QStringList argumente;
        bool sign;
        bool ftasten;
    };
    const Fall faelle[] = {
        {{"/opt/kalvo2001", "SIGN"}, true, false},
        {{"/opt/kalvo2001", "Sign"}, true, false},
        {{"sign"}, true, false},
        {{"/opt/kalvo2001", "FTasten"}, false, true},
        {{"/opt/kalvo2001", "signieren", "f-tasten"}, false, false},
    };
    for (const Fall& fall : faelle) {
        Beenden();
        Starten(fall.argumente);
        EXPECT_EQ(fenster->Leisten()[aktion::actSignSenden]->isVisible(), fall.sign)
            << fall.argumente.join(' ').toStdString();
        EXPECT_EQ(fenster->FTasten(), fall.ftasten) << fall.argumente.join(' ').toStdString();
    }
}

TEST_F(HauptfensterTest, EveryPageOfEveryFormKindCanBeShown) {
    const Define define;
    int gezeigt = 0;
    for (int formular = 0; formular < kAnzahlFormulare; ++formular) {
        for (int seite = 0; seite <= define.GetLetzteSeite(formular); ++seite) {
            fenster->FormularWechsel(formular, 0, seite);
            const SeitenformularBeschreibung* beschreibung = FindeSeitenformular(formular, seite);
            ASSERT_NE(beschreibung, nullptr) << formular << "/" << seite;
            TKalvoFormular* container = fenster->AktiverContainer();
            ASSERT_NE(container, nullptr) << formular << "/" << seite;
            EXPECT_EQ(container->GetFormularPage(), formular);
            EXPECT_EQ(container->FormularSeite(), seite);
            EXPECT_EQ(container->Komponenten().size(), beschreibung->komponenten.size())
                << formular << "/" << seite;
            if (formular == kAnlageKinder && seite >= 2) {
                // The child page stands on the third tab, beside Kinder page 1 on the second.
                EXPECT_EQ(fenster->Reiter().currentIndex(), 2);
                ASSERT_NE(Container(kAnlageKinder, 1), nullptr);
                EXPECT_EQ(Container(kAnlageKinder, 1)->parentWidget(), fenster->Reiter().widget(1));
                EXPECT_TRUE(fenster->Reiter().tabText(2).startsWith(QStringLiteral("Kind in Zeile ")));
            } else {
                EXPECT_EQ(fenster->Reiter().currentIndex(), seite);
                const int letzte = formular == kAnlageKinder ? 1 : define.GetLetzteSeite(formular);
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(fenster->Reiter().isTabVisible(i), i <= letzte) << formular << "/" << i;
                }
            }
            ++gezeigt;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(gezeigt, 56);
    EXPECT_TRUE(dienste.messages.empty()) << dienste.texts().front();
}

TEST_F(HauptfensterTest, AnotherExemplarOfTheShownPageKeepsItsPageForm) {
    fenster->FormularWechsel(kAnlageV, 0, 1);
    QPointer<TKalvoSeitenformular> vorher = fenster->Seitenformular(kAnlageV, 1);
    fenster->FormularWechsel(kAnlageV, 1, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fenster->Seitenformular(kAnlageV, 1), vorher.data());
    ASSERT_TRUE(vorher);
    EXPECT_EQ(vorher->Container()->GetExemplarNum(), 1);
}

TEST_F(HauptfensterTest, KinderPageOneIsRebuiltWhenChecksAreActive) {
    fenster->FormularWechsel(kAnlageKinder, 0, 1);
    QPointer<TKalvoSeitenformular> vorher = fenster->Seitenformular(kAnlageKinder, 1);
    fenster->FormularWechsel(kAnlageKinder, 0, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vorher);
    EXPECT_NE(fenster->Seitenformular(kAnlageKinder, 1), nullptr);
}

TEST_F(HauptfensterTest, LeavingAFieldStoresChecksRecalculatesAndRefills) {
    fenster->FormularWechsel(kAnlageKAP, 0, 0);
    auto* a = Feld<TKalvoEingabe>(kAnlageKAP, 0, "_1030040101");
    auto* b = Feld<TKalvoEingabe>(kAnlageKAP, 0, "_1030050101");
    auto* summe = Feld<TKalvoEingabe>(kAnlageKAP, 0, "_1030170101");
    ASSERT_TRUE(a && b && summe);
    Eingeben(a, "100", b);
    Eingeben(b, "50", a);
    Projekt& projekt = fenster->GetProjekt();
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageKAP, 0, 0, "1030040101"), "100");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageKAP, 0, 0, "1030170101"), "150");
    EXPECT_EQ(summe->Text(), "150");
    EXPECT_FALSE(projekt.GetGespeichert());
    EXPECT_FALSE(fenster->GetFehlerPanel().PanelSichtbar());
}

// The tax office in the header of the Anlage St comes from the Mantelbogen: it is shown like the
// other fields the program fills (grey, read-only, no tab stop) and takes no typing.
TEST_F(HauptfensterTest, TheTaxOfficeOfTheAnlageStIsTheProgramsLikeItsOtherHeaderFields) {
    MantelbogenInhalteZeigen({{"1010000401", "Finanzamt Köln"}});
    fenster->FormularWechsel(kAnlageSt, 0, 0);
    auto* finanzamt = Feld<TKalvoEingabe>(kAnlageSt, 0, "_xST______FA");
    auto* steuernummer = Feld<TKalvoEingabe>(kAnlageSt, 0, "_xST_______S");
    auto* zeile3 = Feld<TKalvoEingabe>(kAnlageSt, 0, "_1100030101");
    ASSERT_TRUE(finanzamt && steuernummer && zeile3);
    EXPECT_EQ(finanzamt->Text(), "Finanzamt Köln");
    EXPECT_TRUE(finanzamt->ReadOnly());
    EXPECT_FALSE(finanzamt->TabStop());
    EXPECT_EQ(finanzamt->palette().color(QPalette::Base), steuernummer->palette().color(QPalette::Base));
    EXPECT_NE(finanzamt->palette().color(QPalette::Base), zeile3->palette().color(QPalette::Base));

    finanzamt->setFocus(Qt::MouseFocusReason);
    finanzamt->end(false);
    QTest::keyClicks(finanzamt, QStringLiteral(" Nord"));
    EXPECT_EQ(finanzamt->Text(), "Finanzamt Köln");
    zeile3->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(finanzamt->Text(), "Finanzamt Köln");
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kAnlageSt, 0, 0, "_xST______FA"), "Finanzamt Köln");

    // It follows the Mantelbogen.
    fenster->FormularWechsel(kMantelbogen, 0, 0);
    MantelbogenInhalteZeigen({{"1010000401", "Finanzamt Bonn"}});
    fenster->FormularWechsel(kAnlageSt, 0, 0);
    finanzamt = Feld<TKalvoEingabe>(kAnlageSt, 0, "_xST______FA");
    ASSERT_NE(finanzamt, nullptr);
    EXPECT_EQ(finanzamt->Text(), "Finanzamt Bonn");
}

TEST_F(HauptfensterTest, AFailedFieldCheckShowsThePanelMarksTheFieldAndKeepsThePage) {
    auto* datum = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010040101");
    ASSERT_NE(datum, nullptr);
    datum->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(datum, "31022001");
    const int beepsVorher = dienste.beeps;
    ReiterKlicken(1);

    EXPECT_EQ(fenster->Reiter().currentIndex(), 0);
    EXPECT_EQ(fenster->AktiverContainer()->FormularSeite(), 0);
    EXPECT_EQ(dienste.beeps, beepsVorher); // a failed field check does not beep
    EXPECT_TRUE(fenster->GetFehlerPanel().PanelSichtbar());
    EXPECT_TRUE(fenster->Leisten().mitBearbHinw->isChecked());
    ASSERT_EQ(fenster->HinweisListe()->topLevelItemCount(), 1);
    EXPECT_EQ(fenster->HinweisListe()->topLevelItem(0)->text(0), QString::fromUtf8(kPraefixFeld));
    EXPECT_FALSE(fenster->HinweisListe()->topLevelItem(0)->text(1).isEmpty());
    EXPECT_EQ(datum->BorderColor(), QColor(Qt::red));
    EXPECT_EQ(datum->BorderWidth(), kRahmenBreiteFehler);
    EXPECT_TRUE(fenster->GetFeldFehler());
    // The value is stored all the same.
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kMantelbogen, 0, 0, "1010040101"), "31022001");

    // Corrected, the error goes and the page can be left.
    datum->setFocus(Qt::MouseFocusReason);
    datum->selectAll();
    QTest::keyClicks(datum, "28022001");
    ReiterKlicken(1);
    EXPECT_FALSE(fenster->GetFeldFehler());
    EXPECT_EQ(fenster->Reiter().currentIndex(), 1);
    EXPECT_EQ(fenster->AktiverContainer()->FormularSeite(), 1);
}

TEST_F(HauptfensterTest, AFailedPageCheckBeepsAndKeepsThePage) {
    // Cents without the amount before them fail the area check of Anlage KAP page 0.
    fenster->GetProjekt().SetFeldInhalt(kAnlageKAP, 0, 0, "1030040512", "5");
    fenster->FormularWechsel(kAnlageKAP, 0, 0);
    const int beeps = dienste.beeps;
    ReiterKlicken(1);
    EXPECT_EQ(fenster->Reiter().currentIndex(), 0);
    EXPECT_EQ(fenster->AktiverContainer()->FormularSeite(), 0);
    EXPECT_EQ(dienste.beeps, beeps + 1);
    ASSERT_GE(fenster->HinweisListe()->topLevelItemCount(), 1);
    EXPECT_EQ(fenster->HinweisListe()->topLevelItem(0)->text(0), QString::fromUtf8(kPraefixBereich));

    // The jump to the entry left the focus on the amount field: the user types the amount there.
    auto* betrag = Feld<TKalvoEingabe>(kAnlageKAP, 0, "_1030040511");
    ASSERT_NE(betrag, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), betrag);
    EXPECT_EQ(betrag->BorderColor(), QColor(Qt::red));
    QTest::keyClicks(betrag, "1");
    ReiterKlicken(1);
    EXPECT_EQ(fenster->AktiverContainer()->FormularSeite(), 1);
    EXPECT_FALSE(fenster->GetFehlerPanel().PanelSichtbar());
}

TEST_F(HauptfensterTest, ZoomStepsInAndOut) {
    fenster->SetZoomModus(100);
    fenster->Zoom();
    std::vector<int> hinein;
    for (int i = 0; i < 13; ++i) {
        fenster->ZoomInExecute();
        hinein.push_back(fenster->AktiverContainer()->GetZoomFactor());
    }
    EXPECT_EQ(hinein, (std::vector<int>{110, 121, 133, 146, 160, 176, 193, 212, 233, 256, 281, 309, 309}));

    fenster->SetZoomModus(100);
    fenster->Zoom();
    std::vector<int> heraus;
    for (int i = 0; i < 11; ++i) {
        fenster->ZoomOutExecute();
        heraus.push_back(fenster->AktiverContainer()->GetZoomFactor());
    }
    EXPECT_EQ(heraus, (std::vector<int>{90, 81, 73, 66, 60, 54, 49, 45, 41, 37, 37}));

    // A new page keeps the zoom mode.
    fenster->FormularWechsel(kMantelbogen, 0, 2);
    EXPECT_EQ(fenster->AktiverContainer()->GetZoomFactor(), 37);

    // Page width and whole page follow the tab sheet.
    fenster->ZoomSeitenbreiteExecute();
    const int breite = fenster->Reiter().widget(2)->contentsRect().width() - 16;
    EXPECT_EQ(fenster->AktiverContainer()->GetZoomFactor(), (breite - 16) * 100 / kSeitenBreite);
    fenster->ZoomSeitenhoeheExecute();
    EXPECT_EQ(fenster->ZoomModus(), -1);
    EXPECT_LT(fenster->AktiverContainer()->GetZoomFactor(), (breite - 16) * 100 / kSeitenBreite);
}

TEST_F(HauptfensterTest, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    const std::filesystem::path ini = verzeichnis.file(kIniDateiName);
    fenster->GetProjekt().SetFeldInhalt(kMantelbogen, 0, 0, "1010020101", "Muster");
    dienste.queueAnswer(platform::Answer::Cancel);
    EXPECT_FALSE(fenster->close());
    EXPECT_TRUE(fenster->isVisible());
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Wollen Sie das aktuelle Projekt speichern?");
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2001");
    EXPECT_EQ(dienste.messages[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_TRUE(std::filesystem::exists(ini)); // written before the question

    // Yes without a successful save (its file dialog cancelled) stays open; No closes.
    testing_support::Dialogfolge folge;
    folge.Abbrechen(QStringLiteral("Dateidialog"));
    dienste.queueAnswer(platform::Answer::Yes);
    EXPECT_FALSE(fenster->close());
    EXPECT_TRUE(folge.Fertig());
    EXPECT_TRUE(folge.unerwartet.empty());
    dienste.queueAnswer(platform::Answer::No);
    EXPECT_TRUE(fenster->close());
    EXPECT_EQ(dienste.messages.size(), 3u);
}

TEST_F(HauptfensterTest, ClosingASavedProjectAsksNothing) {
    EXPECT_TRUE(fenster->close());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(HauptfensterTest, TheFieldBeingLeftIsStoredWhenTheWindowCloses) {
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_NE(name, nullptr);
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(name, "Muster");
    dienste.queueAnswer(platform::Answer::Cancel);
    fenster->close();
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kMantelbogen, 0, 0, "1010020101"), "Muster");
}

TEST_F(HauptfensterTest, JumpToAChildPageAndBack) {
    fenster->FormularWechsel(kAnlageKinder, 0, 1);
    auto* sprung = Feld<TKalvoEingabe>(kAnlageKinder, 1, "_x00jump_tbsKINDER_S32");
    ASSERT_NE(sprung, nullptr);
    QTest::mouseClick(sprung, Qt::LeftButton);
    QApplication::processEvents();

    const int seite = KinderZusatzSeite(3, 2);
    EXPECT_EQ(seite, 9);
    TKalvoFormular* kind = Container(kAnlageKinder, seite);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->parentWidget(), fenster->Reiter().widget(2));
    EXPECT_EQ(fenster->Reiter().currentIndex(), 2);
    EXPECT_TRUE(fenster->Reiter().isTabVisible(2));
    EXPECT_EQ(fenster->Reiter().tabText(2),
              QString::fromUtf8("Kind in Zeile 2: zusätzliche Angaben zur Anlage Kinder - Werbungskosten"));
    EXPECT_NE(Container(kAnlageKinder, 1), nullptr);

    // An entry on the child page is stored on that page.
    auto* erstes = qobject_cast<TKalvoEingabe*>(kind->Komponenten().front());
    ASSERT_NE(erstes, nullptr);

    auto* zurueck = Feld<TKalvoEingabe>(kAnlageKinder, seite, "_x00back_tbsKINDER_S32");
    ASSERT_NE(zurueck, nullptr);
    QTest::mouseClick(zurueck, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(fenster->Reiter().currentIndex(), 1);
    EXPECT_FALSE(fenster->Reiter().isTabVisible(2));
    // The focus goes to the component after the jump field.
    const std::vector<QWidget*>& seiteEins = Container(kAnlageKinder, 1)->Komponenten();
    const auto it = std::find(seiteEins.begin(), seiteEins.end(), sprung);
    ASSERT_NE(it, seiteEins.end());
    ASSERT_NE(it + 1, seiteEins.end());
    EXPECT_EQ(QApplication::focusWidget(), *(it + 1));
}

// Every road to another page leaves the keyboard on the first field of the page shown: a digit
// typed next, as the keyboard sends it to the window, goes into that field; the tab bar never
// keeps the keyboard.
TEST_F(HauptfensterTest, AfterEveryPageChangeTheKeyboardIsOnTheFirstFieldOfTheShownPage) {
    struct Fall {
        const char* name;
        int formular; // shown before, with the focus in field `fokus` of page `seite`
        int seite;
        const char* fokus;
        std::function<void(QWidget* fokus)> wechsel;
        int danach; // the page shown afterwards
    };
    QWindow* fensterchen = nullptr;
    const auto taste = [&fensterchen](Qt::Key t, Qt::KeyboardModifiers umschalter = Qt::NoModifier) {
        return [&fensterchen, t, umschalter](QWidget*) {
            QTest::keyClick(fensterchen, t, umschalter);
            QApplication::processEvents();
        };
    };
    const auto klick = [](QWidget* fokus) {
        QTest::mouseClick(fokus, Qt::LeftButton);
        QApplication::processEvents();
    };
    const Fall faelle[] = {
        {"Ctrl+Tab", kAnlageKAP, 0, "_1030050101", taste(Qt::Key_Tab, Qt::ControlModifier), 1},
        {"Ctrl+Shift+Tab", kAnlageKAP, 1, nullptr,
         taste(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 0},
        {"the tab clicked", kAnlageGSE, 0, "_1080030101", [this](QWidget*) { ReiterKlicken(1); }, 1},
        {"a jump field clicked", kAnlageKinder, 1, "_x00jump_tbsKINDER_S32", klick, KinderZusatzSeite(3, 2)},
        {"a key on a jump field", kAnlageKinder, 1, "_x00jump_tbsKINDER_S21", taste(Qt::Key_5),
         KinderZusatzSeite(2, 1)},
    };
    fensterchen = fenster->windowHandle();
    ASSERT_NE(fensterchen, nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fenster->FormularWechsel(f.formular, 0, f.seite);
        QWidget* vorher = f.fokus != nullptr ? Feld<QWidget>(f.formular, f.seite, f.fokus)
                                             : Container(f.formular, f.seite)->ErstesFeldInTabFolge();
        ASSERT_NE(vorher, nullptr);
        FeldFokussieren(vorher, Qt::MouseFocusReason);
        QApplication::processEvents();
        f.wechsel(vorher);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TKalvoFormular* gezeigt = fenster->AktiverContainer();
        ASSERT_NE(gezeigt, nullptr);
        ASSERT_EQ(gezeigt->GetFormularPage(), f.formular);
        ASSERT_EQ(gezeigt->FormularSeite(), f.danach);
        auto* erstes = qobject_cast<TKalvoEingabe*>(gezeigt->ErstesFeldInTabFolge());
        ASSERT_NE(erstes, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), erstes)
            << (QApplication::focusWidget() != nullptr
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : "nothing");
        QTest::keyClick(fensterchen, Qt::Key_7);
        QApplication::processEvents();
        EXPECT_EQ(erstes->Text(), "7");
    }
}

TEST_F(HauptfensterTest, AJumpToAChildPageFromElsewhereShowsKinderPageOneFirst) {
    fenster->FormularWechsel(kAnlageKinder, 0, 15);
    EXPECT_NE(Container(kAnlageKinder, 1), nullptr);
    ASSERT_NE(Container(kAnlageKinder, 15), nullptr);
    EXPECT_EQ(fenster->AktiverContainer(), Container(kAnlageKinder, 15));
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(HauptfensterTest, APageFormIsNotDeletedWhileItsFieldIsBeingLeft) {
    // The user is in the Name field, whose entry failed its check. An area error of page 1 waits
    // while a field error is reported; storing a correct value then lists the area error again and
    // goes to its page, from inside the leave handler of page 0.
    QPointer<TKalvoSeitenformular> seiteNull = fenster->Seitenformular(kMantelbogen, 0);
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    auto* vorname = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010030101");
    ASSERT_TRUE(name && vorname);
    name->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    fenster->GetFehlerAnzeige().BereichFehler(kMantelbogen, 0, 1, {"1010310101", kEnde}, "Bereichsfehler");
    fenster->SetFeldFehler(true);
    Eingeben(name, "Muster", vorname);

    EXPECT_EQ(fenster->AktiverContainer()->FormularSeite(), 1);
    EXPECT_EQ(fenster->HinweisListe()->topLevelItemCount(), 1);
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kMantelbogen, 0, 0, "1010020101"), "Muster");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(seiteNull);
}

TEST_F(HauptfensterTest, TheTaxNumberFromTheDialogIsKeptWhenTheFieldIsLeft) {
    Beenden();
    module.VarnekDialog = &StNrAntwort;
    Starten({QStringLiteral("kalvo2001")});
    auto* stnr = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010000501");
    ASSERT_NE(stnr, nullptr);
    stnr->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    Projekt& projekt = fenster->GetProjekt();
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010000501"), "2181508150");
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "_1010000501"), "181/815/08150");
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010000401"), "2181");
    EXPECT_EQ(stnr->Text(), "181/815/08150");
    EXPECT_EQ(QApplication::focusWidget(), Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010000601"));
}

// A field that opens the transmission module's dialog when the focus enters it lets the focus go
// on the way it came: forwards past the tax number (as always), backwards to the field before the
// tax office, so that Shift+Tab reaches the row above. A child's country sends it on along the Tab
// order of its row, forwards to the child's birth date and backwards to the field before it.
TEST_F(HauptfensterTest, AfterTheDialogOfAFieldTheFocusGoesOnTheWayItCame) {
    Beenden();
    module.VarnekDialog = &DialogMitOkOderEsc;
    Starten({QStringLiteral("kalvo2001")});
    struct Fall {
        const char* name;
        int formular;
        const char* start;
        Qt::Key taste;
        int tasten;
        const char* ziel;
    };
    const Fall faelle[] = {
        {"Tab into the tax office", kMantelbogen, "_1010000301", Qt::Key_Tab, 1, "_1010000601"},
        {"Shift+Tab into the tax number", kMantelbogen, "_1010000601", Qt::Key_Backtab, 1, "_1010000301"},
        // From the first field of Code 002 back over the second row of Code 000 and on above it.
        {"Shift+Tab from Code 002", kMantelbogen, "_1010020101", Qt::Key_Backtab, 5, "_1010000201"},
        {"Tab into a child's country", kAnlageKinder, "_1050010301", Qt::Key_Tab, 1, "_1050010601"},
        {"Tab along the first child's row", kAnlageKinder, "_1050010101", Qt::Key_Tab, 3, "_1050010601"},
        {"Tab into the last child's country", kAnlageKinder, "_4050010301", Qt::Key_Tab, 1, "_4050010601"},
        {"Shift+Tab into a child's country", kAnlageKinder, "_1050010601", Qt::Key_Backtab, 1, "_1050010301"},
        // No key: the field is clicked.
        {"a click into a child's country", kAnlageKinder, "_2050010401", Qt::Key_unknown, 0, "_2050010601"},
    };
    for (const std::int32_t code : {0, kCodeAbbruch}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (code == 0 ? ", OK" : ", Esc"));
            dialogCode = code;
            dialogAufrufe = 0;
            fenster->FormularWechsel(fall.formular, 0, 0);
            auto* start = Feld<QWidget>(fall.formular, 0, fall.start);
            ASSERT_NE(start, nullptr);
            start->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            for (int i = 0; i < fall.tasten; ++i) {
                QTest::keyClick(QApplication::focusWidget(), fall.taste);
                QApplication::processEvents();
            }
            EXPECT_EQ(dialogAufrufe, 1);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), fall.ziel);
        }
    }
    EXPECT_TRUE(dienste.messages.empty()) << dienste.texts().front();
}

// At the largest zoom, where the page is wider than the window, the field that gets the focus
// after a dialog field's dialog is scrolled into view whole, sideways too.
TEST_F(HauptfensterTest, TheFieldReachedAfterADialogIsScrolledIntoViewWhole) {
    Beenden();
    module.VarnekDialog = &DialogMitOkOderEsc;
    dialogCode = 0;
    Starten({QStringLiteral("kalvo2001")});
    // Without the overview the page has the whole width of the window, as wide as the screen lets
    // it be: room for each field.
    fenster->FormularUebersichtAnzWechselExecute();
    for (int modus = -2; modus != fenster->ZoomModus();) {
        modus = fenster->ZoomModus();
        fenster->ZoomInExecute();
    }
    struct Fall {
        int formular;
        const char* start;
        Qt::Key taste;
        const char* ziel;
    };
    const Fall faelle[] = {
        {kAnlageKinder, "_1050010301", Qt::Key_Tab, "_1050010601"},
        {kAnlageKinder, "_4050010301", Qt::Key_Tab, "_4050010601"},
        {kAnlageKinder, "_2050010601", Qt::Key_Backtab, "_2050010301"},
        {kMantelbogen, "_1010000301", Qt::Key_Tab, "_1010000601"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.start);
        fenster->FormularWechsel(fall.formular, 0, 0);
        TKalvoFormular* container = Container(fall.formular, 0);
        auto* start = Feld<QWidget>(fall.formular, 0, fall.start);
        ASSERT_TRUE(container && start);
        ASSERT_GT(container->horizontalScrollBar()->maximum(), 0) << "the page is wider than the window";
        start->setFocus(Qt::MouseFocusReason);
        container->FeldZeigen(start);
        QTest::keyClick(start, fall.taste);
        QApplication::processEvents();
        QWidget* feld = QApplication::focusWidget();
        ASSERT_NE(feld, nullptr);
        ASSERT_EQ(feld->objectName().toStdString(), fall.ziel);
        const QRect platz(feld->mapTo(container->viewport(), QPoint(0, 0)), feld->size());
        EXPECT_TRUE(container->viewport()->rect().contains(platz))
            << "field at x " << platz.x() << ".." << platz.right() << ", y " << platz.y() << ".."
            << platz.bottom() << "; visible " << container->viewport()->width() << " x "
            << container->viewport()->height();
    }
}

TEST_F(HauptfensterTest, ACountryFieldTakesItsValueFromTheDialogOnClickOrKey) {
    Beenden();
    module.VarnekDialog = &LandAntwort;
    Starten({QStringLiteral("kalvo2001")});
    fenster->FormularWechsel(kAnlageAUS, 0, 0);
    TKalvoFormular* container = Container(kAnlageAUS, 0);
    auto* land = Feld<TKalvoEingabe>(kAnlageAUS, 0, "_1060030101");
    ASSERT_TRUE(container && land);
    QTest::mouseClick(land, Qt::LeftButton);
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kAnlageAUS, 0, 0, "1060030101"), "Frankreich");
    EXPECT_EQ(land->Text(), "Frankreich");
    const std::vector<QWidget*>& komponenten = container->Komponenten();
    const auto it = std::find(komponenten.begin(), komponenten.end(), land);
    ASSERT_TRUE(it != komponenten.end() && it + 1 != komponenten.end());
    EXPECT_EQ(QApplication::focusWidget(), *(it + 1));

    // A key typed into the field is dropped and opens the dialog instead.
    fenster->GetProjekt().SetFeldInhalt(kAnlageAUS, 0, 0, "1060030101", "");
    land->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(land, "x");
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kAnlageAUS, 0, 0, "1060030101"), "Frankreich");
    EXPECT_EQ(land->Text(), "Frankreich");
}

TEST_F(HauptfensterTest, AReligionFieldStoresCodeAndText) {
    auto* religion = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010040201");
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_TRUE(religion && name);
    ASSERT_GT(religion->Items().size(), 1u);
    religion->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(religion->EintragWaehlen(1));
    name->setFocus(Qt::MouseFocusReason);
    Projekt& projekt = fenster->GetProjekt();
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010040201"), religion->GetItemNumber());
    EXPECT_FALSE(religion->GetItemNumber().empty());
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "_1010040201"), religion->Text());
}

// The religions as the take-over of a previous-year file stores them: the code, and the short
// text beside it (no text for a code the list does not have). Passing through keeps both; the
// drop-down opens at the value; Down and Up move on from it; a value of no entry stays as it is.
TEST_F(HauptfensterTest, TakenOverReligionsKeepTheirCodesUnderTheArrowKeysAndTheDropDown) {
    Projekt& projekt = fenster->GetProjekt();
    const auto uebernehmen = [&](const char* person, const char* ehefrau) {
        const std::string datei = "Kalventorianum 2000\n[Vordruck]\nName=ESt 1 A\nFach=0\n1010040201 " +
                                  std::string(person) + "\n1010100201 " + ehefrau +
                                  "\n[Ende Vordruck]\n[Ende Projekt]\n";
        ZeilenLeser vorjahr(datei); // the reader keeps a view of the text
        projekt.Datenuebernahme(vorjahr);
        fenster->FormularWechsel(kMantelbogen, 0, 0);
    };
    const auto werte = [&projekt] {
        std::vector<std::string> gespeichert;
        for (const char* id : {"1010040201", "_1010040201", "1010100201", "_1010100201"}) {
            gespeichert.push_back(projekt.GetFeldInhalt(kMantelbogen, 0, 0, id));
        }
        return gespeichert;
    };
    uebernehmen("02", "05");
    auto* person = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010040201");
    auto* ehefrau = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010100201");
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_TRUE(person && ehefrau && name);
    EXPECT_EQ(person->Text(), "ev.");
    EXPECT_EQ(ehefrau->Text(), "ev.-ref.");
    const std::vector<std::string> uebernommen = {"02", "ev.", "05", "ev.-ref."};
    ASSERT_EQ(werte(), uebernommen);

    person->setFocus(Qt::TabFocusReason);
    ehefrau->setFocus(Qt::TabFocusReason);
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(werte(), uebernommen);

    // Clicked, the drop-down opens at the value; Esc closes it; then Down or Up.
    struct Schritt {
        TKalvoEingabe* feld;
        const char* markiert;
        Qt::Key taste;
    };
    for (const Schritt& schritt : {Schritt{person, "evangelisch", Qt::Key_Down},
                                   Schritt{ehefrau, "evangelisch- reformiert", Qt::Key_Up}}) {
        QString markiert = QStringLiteral("-");
        QTimer::singleShot(0, [&markiert] {
            if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                markiert = menue->activeAction() != nullptr ? menue->activeAction()->text() : QString();
                QTest::keyClick(menue, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(schritt.feld, Qt::LeftButton);
        fenster->activateWindow(); // the headless platform gives the activation back to nobody
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        EXPECT_EQ(markiert.toStdString(), schritt.markiert);
        ASSERT_EQ(QApplication::focusWidget(), schritt.feld);
        QTest::keyClick(schritt.feld, schritt.taste);
    }
    name->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(werte(), (std::vector<std::string>{"03", "römisch- katholisch", "04", "altkatholisch"}));

    // A code the list does not have, with no text: Up and Down leave it, and so does leaving.
    projekt.SetFeldInhalt(kMantelbogen, 0, 0, "_1010100201", "");
    uebernehmen("02", "00");
    ehefrau = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010100201");
    ehefrau->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ehefrau, Qt::Key_Up);
    QTest::keyClick(ehefrau, Qt::Key_Down);
    EXPECT_EQ(ehefrau->Text(), "");
    Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(werte(), (std::vector<std::string>{"02", "ev.", "00", ""}));
}

// A religion whose stored text the field cannot show (a file written by hand) shows as an empty
// field; the entry the user then chooses with the arrow keys is stored, text and code, and the
// project counts as changed.
TEST_F(HauptfensterTest, AReligionChosenOverATextTheFieldCannotShowIsStored) {
    struct Fall {
        Qt::Key taste;
        const char* text;
        const char* code;
    };
    for (const Fall& f : {Fall{Qt::Key_Down, "evangelisch- lutherisch", "01"}, Fall{Qt::Key_Up, "", ""}}) {
        SCOPED_TRACE(f.taste == Qt::Key_Down ? "Down" : "Up");
        MantelbogenInhalteZeigen({{"_1010040201", "日本"}, {"1010040201", "11"}});
        auto* religion = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010040201");
        auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
        ASSERT_TRUE(religion && name);
        ASSERT_EQ(religion->Text(), "");
        religion->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(religion, f.taste);
        name->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        Projekt& projekt = fenster->GetProjekt();
        EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "_1010040201"), f.text);
        EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010040201"), f.code);
        EXPECT_FALSE(projekt.GetGespeichert());
    }
}

TEST_F(HauptfensterTest, ARefillNeverChangesContentAFieldCannotShow) {
    Projekt& projekt = fenster->GetProjekt();
    MantelbogenInhalteZeigen({{"1010140101", "zwölf"}});
    auto* zahl = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010140101");
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_TRUE(zahl && name);
    EXPECT_EQ(zahl->Text(), "");
    zahl->setFocus(Qt::MouseFocusReason);
    name->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010140101"), "zwölf");
    EXPECT_TRUE(projekt.GetGespeichert());
    // Typed into, the field stores what it shows.
    Eingeben(zahl, "12", name);
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010140101"), "12");
}

TEST_F(HauptfensterTest, TabOnAnlageNPageTwoGoesFromFieldToFieldAsThePageReads) {
    fenster->FormularWechsel(kAnlageN, 0, 1);
    auto* start = Feld<TKalvoEingabe>(kAnlageN, 1, "_1020440101");
    ASSERT_NE(start, nullptr);
    start->setFocus(Qt::MouseFocusReason);
    // Line 44, work equipment: two descriptions beside each other, their amounts below.
    for (const char* eingabe : {"Fachliteratur", "PC anteilig", "310", "950"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(eingabe));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    Projekt& projekt = fenster->GetProjekt();
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 1, "1020440101"), "Fachliteratur");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 1, "1020440102"), "PC anteilig");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 1, "1020440201"), "310");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 1, "1020440202"), "950");
    for (const char* id : {"1020480101", "1020480102", "1020480103", "1020480201", "1020480203"}) {
        EXPECT_EQ(projekt.GetFeldInhalt(kAnlageN, 0, 1, id), "") << id;
    }
    // Past the read-only total on to line 48; Shift+Tab goes back.
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "_1020480101");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "_1020440202");
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(HauptfensterTest, CutCopyAndPasteAreOfferedOnlyWhereTheyCanAct) {
    auto* feld = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_NE(feld, nullptr);
    feld->setFocus(Qt::MouseFocusReason); // the text is being typed in the field
    QApplication::processEvents();
    feld->SetText("Muster");
    QWidget* baum = fenster->Uebersicht().Verwendet();
    struct Fall {
        const char* name;
        QWidget* fokus;
        int markiert; // characters selected in the field
        bool textInAblage;
        bool ausschneiden, kopieren, einfuegen;
    };
    const Fall faelle[] = {
        {"field, selection, text to paste", feld, 3, true, true, true, true},
        {"field, no selection", feld, 0, true, false, false, true},
        {"field, one character selected, nothing to paste", feld, 1, false, true, true, false},
        {"field, no selection, nothing to paste", feld, 0, false, false, false, false},
        {"field, whole text selected", feld, 6, true, true, true, true},
        {"another control, text to paste", baum, 0, true, false, false, false},
    };
    for (const Fall& fall : faelle) {
        fall.fokus->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), fall.fokus) << fall.name;
        feld->setSelection(0, fall.markiert);
        if (fall.textInAblage) {
            QApplication::clipboard()->setText(QStringLiteral("Bonn"));
        } else {
            // Something that is no text: nothing a field can take.
            auto* daten = new QMimeData;
            daten->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));
            QApplication::clipboard()->setMimeData(daten);
        }
        // Opening the menu "&Bearbeiten" updates its commands.
        emit fenster->Leisten().bearbeitenMenue->aboutToShow();
        EXPECT_EQ(fenster->Leisten()[aktion::EditCut1]->isEnabled(), fall.ausschneiden) << fall.name;
        EXPECT_EQ(fenster->Leisten()[aktion::EditCopy1]->isEnabled(), fall.kopieren) << fall.name;
        EXPECT_EQ(fenster->Leisten()[aktion::EditPaste1]->isEnabled(), fall.einfuegen) << fall.name;
    }
}

TEST_F(HauptfensterTest, TheToolBarsEditCommandsFollowFocusSelectionAndClipboard) {
    auto* feld = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_NE(feld, nullptr);
    fenster->Uebersicht().Verwendet()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    feld->SetText("Muster");
    QAction* ausschneiden = fenster->Leisten()[aktion::EditCut1];
    QAction* einfuegen = fenster->Leisten()[aktion::EditPaste1];
    QApplication::clipboard()->setText(QStringLiteral("Bonn"));
    EXPECT_FALSE(ausschneiden->isEnabled());
    EXPECT_FALSE(einfuegen->isEnabled());

    // Without the menu being opened.
    feld->setFocus(Qt::MouseFocusReason);
    feld->deselect();
    EXPECT_FALSE(ausschneiden->isEnabled());
    EXPECT_TRUE(einfuegen->isEnabled());
    feld->setSelection(0, 2);
    EXPECT_TRUE(ausschneiden->isEnabled());
    feld->deselect();
    EXPECT_FALSE(ausschneiden->isEnabled());
    auto* keinText = new QMimeData;
    keinText->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01"));
    QApplication::clipboard()->setMimeData(keinText);
    EXPECT_FALSE(einfuegen->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("Bonn"));
    EXPECT_TRUE(einfuegen->isEnabled());
    // The tool bar's paste acts on the field.
    feld->setCursorPosition(6);
    ASSERT_TRUE(einfuegen->isEnabled());
    einfuegen->trigger();
    EXPECT_EQ(feld->Text(), "MusterBonn");
}

// Ctrl+V in a field of the page: a text with a tab takes what stands before it, a text too long
// for the field its first characters, an amount that does not fit whole nothing; each of them
// beeps, as a paste the field takes whole does not.
TEST_F(HauptfensterTest, APasteIntoAFieldIsTakenAsTypingTakesItAndEveryRefusalOrCutBeeps) {
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->MaxLength(), 25);
    const auto einfuegen = [&](TKalvoEingabe* feld, const QString& ablage) {
        dienste.beeps = 0;
        feld->setFocus(Qt::MouseFocusReason);
        feld->selectAll();
        QApplication::clipboard()->setText(ablage);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    };
    einfuegen(name, QStringLiteral("Muster\tErika"));
    EXPECT_EQ(name->Text(), "Muster");
    EXPECT_EQ(dienste.beeps, 1);
    einfuegen(name, QStringLiteral("Mustermann-Musterfrau-Beispielname"));
    EXPECT_EQ(name->Text(), "Mustermann-Musterfrau-Bei");
    EXPECT_EQ(dienste.beeps, 1);
    einfuegen(name, QStringLiteral("Muster\r\n"));
    EXPECT_EQ(name->Text(), "Muster");
    EXPECT_EQ(dienste.beeps, 0);

    fenster->FormularWechsel(kAnlageV, 0, 0);
    auto* miete = Feld<TKalvoEingabe>(kAnlageV, 0, "_1070020101");
    ASSERT_NE(miete, nullptr);
    ASSERT_EQ(miete->MaxLength(), 7);
    // Held by the project, so that the refill after leaving the page's first field keeps it.
    fenster->GetProjekt().SetFeldInhalt(kAnlageV, 0, 0, "1070020101", "6000");
    fenster->FormularFelderFuellen(kAnlageV, 0, 0);
    einfuegen(miete, QStringLiteral("12345678"));
    EXPECT_EQ(miete->Text(), "6000");
    EXPECT_EQ(dienste.beeps, 1);
    // The edit command takes the same road.
    miete->selectAll();
    fenster->Leisten()[aktion::EditPaste1]->trigger();
    EXPECT_EQ(miete->Text(), "6000");
    EXPECT_EQ(dienste.beeps, 2);
}

// A text dropped on a field and one an input method commits there take the paste's road in the
// window too: what the field cannot hold is cut or refused with the beep, and what went in is
// stored when the field is left.
TEST_F(HauptfensterTest, ADropOrAnInputMethodCommitThatAFieldCannotHoldBeeps) {
    fenster->FormularWechsel(kAnlageV, 0, 0);
    auto* ort = Feld<TKalvoEingabe>(kAnlageV, 0, "_1070010101");
    auto* miete = Feld<TKalvoEingabe>(kAnlageV, 0, "_1070020101");
    ASSERT_TRUE(ort != nullptr && miete != nullptr);
    ort->setFocus(Qt::MouseFocusReason);
    QMimeData daten;
    daten.setText(QStringLiteral("Bonn\tKöln"));
    const QPoint punkt(3, ort->height() / 2);
    QDragEnterEvent eintreten(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ort, &eintreten);
    QDropEvent fallen(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ort, &fallen);
    EXPECT_EQ(ort->Text(), "Bonn");
    EXPECT_EQ(dienste.beeps, 1);

    miete->setFocus(Qt::MouseFocusReason);
    QInputMethodEvent eingabe;
    eingabe.setCommitString(QStringLiteral("12a"));
    QApplication::sendEvent(miete, &eingabe);
    EXPECT_EQ(miete->Text(), "");
    EXPECT_EQ(dienste.beeps, 2);
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kAnlageV, 0, 0, "1070010101"), "Bonn");
}

TEST_F(HauptfensterTest, LeavingACheckBoxStoresIt) {
    auto* box = Feld<TKalvoCheckbox>(kMantelbogen, 0, "_1010120101");
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_TRUE(box && name);
    box->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->Checked());
    name->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fenster->GetProjekt().GetFeldInhalt(kMantelbogen, 0, 0, "1010120101"), "1");
    EXPECT_TRUE(box->Checked());
}

TEST_F(HauptfensterTest, AResetErrorMarkGivesTheComponentsTheirOwnFramesBack) {
    // Anlage FW page 1: the amount of line 30 without the tick of its check box, and the whole
    // part of line 35 without its fraction.
    Projekt& projekt = fenster->GetProjekt();
    projekt.SetFeldInhalt(kAnlageFW, 0, 1, "1040340201", "100");
    projekt.SetFeldInhalt(kAnlageFW, 0, 1, "1040390111", "12");
    fenster->FormularWechsel(kAnlageFW, 0, 1);
    auto* box = Feld<TKalvoCheckbox>(kAnlageFW, 1, "_1040340101");
    auto* betrag = Feld<TKalvoEingabe>(kAnlageFW, 1, "_1040340201");
    ASSERT_TRUE(box && betrag);
    const QColor boxFarbe = box->BorderColor();
    const int boxBreite = box->BorderWidth();
    const QColor feldFarbe = betrag->BorderColor();
    const int feldBreite = betrag->BorderWidth();
    ReiterKlicken(0);
    ASSERT_EQ(fenster->AktiverContainer()->FormularSeite(), 1);
    ASSERT_EQ(fenster->HinweisListe()->topLevelItemCount(), 2);
    EXPECT_EQ(box->BorderColor(), QColor(Qt::red));
    EXPECT_EQ(box->BorderWidth(), kRahmenBreiteFehler);

    // The user goes to the second error: the first one's mark is reset on the page still shown.
    QTreeWidget* liste = fenster->HinweisListe();
    const QRect zeile = liste->visualItemRect(liste->topLevelItem(1));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, zeile.center());
    QApplication::processEvents();
    ASSERT_EQ(Feld<TKalvoEingabe>(kAnlageFW, 1, "_1040390112")->BorderColor(), QColor(Qt::red));
    EXPECT_EQ(box->BorderColor(), boxFarbe);
    EXPECT_EQ(box->BorderWidth(), boxBreite);
    const QImage bild = box->grab().toImage();
    EXPECT_EQ(QColor(bild.pixel(1, bild.height() / 2)), boxFarbe) << "the box's frame is drawn";
    EXPECT_EQ(betrag->BorderColor(), feldFarbe);
    EXPECT_EQ(betrag->BorderWidth(), feldBreite);
}

// An error mark belongs to the exemplar whose field it marks: the page form that goes on to show
// another exemplar of its page shows that exemplar's fields unmarked.
TEST_F(HauptfensterTest, AnErrorMarkStaysBehindWhenThePageShowsAnotherExemplar) {
    Projekt& projekt = fenster->GetProjekt();
    for (int ex = 0; ex < 2; ++ex) {
        projekt.FormularSeiteVorhandenUndErzeugen(kAnlageFW, ex, 0);
        projekt.SetFeldInhalt(kAnlageFW, ex, 0, "1040010101", "Land " + std::to_string(ex + 1));
    }
    fenster->GetFehlerAnzeige().BereichFehler(kAnlageFW, 1, 0, {"1040010101", kEnde}, "Land 2 falsch");
    fenster->GetFehlerAnzeige().Anzeigen();
    QApplication::processEvents();
    auto* land = Feld<TKalvoEingabe>(kAnlageFW, 0, "_1040010101");
    ASSERT_NE(land, nullptr);
    ASSERT_EQ(land->Text(), "Land 2");
    const QColor eigeneFarbe = TKalvoEingabe::kEigeneRahmenFarbe;
    ASSERT_EQ(land->BorderColor(), QColor(Qt::red));

    fenster->FormularWechsel(kAnlageFW, 0, 0);
    ASSERT_EQ(Feld<TKalvoEingabe>(kAnlageFW, 0, "_1040010101"), land) << "the page form is kept";
    EXPECT_EQ(land->Text(), "Land 1");
    EXPECT_EQ(land->BorderColor(), eigeneFarbe);

    // Choosing the error again marks it on its own exemplar.
    fenster->GetFehlerAnzeige().ZumFehler();
    EXPECT_EQ(land->Text(), "Land 2");
    EXPECT_EQ(land->BorderColor(), QColor(Qt::red));
}

TEST_F(HauptfensterTest, DesignerKeysOnlyWithTheSwitch) {
    auto* feld = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_NE(feld, nullptr);
    feld->setFocus(Qt::MouseFocusReason);
    const QColor vorher = feld->BorderColor();
    QTest::keyClick(feld, Qt::Key_F5);
    EXPECT_EQ(feld->BorderColor(), vorher);

    Beenden();
    Starten({QStringLiteral("kalvo2001"), QStringLiteral("ftasten")});
    feld = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    auto* box = Feld<TKalvoCheckbox>(kMantelbogen, 0, "_1010000101");
    ASSERT_TRUE(feld && box);
    feld->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(feld, Qt::Key_F5);
    EXPECT_EQ(feld->BorderColor(), QColor(Qt::blue));
    EXPECT_EQ(feld->BorderWidth(), 2);
    QTest::keyClick(feld, Qt::Key_F9);
    EXPECT_EQ(feld->toolTip(), QStringLiteral("Name: _1010020101"));
    QTest::keyClick(feld, Qt::Key_F7);
    EXPECT_EQ(feld->BorderColor(), QColor(Qt::blue)); // its name begins with "_"
    QTest::keyClick(feld, Qt::Key_F11);
    EXPECT_EQ(feld->BorderColor(), QColor(Qt::white));
    EXPECT_EQ(box->BorderColor(), QColor(Qt::white));
    EXPECT_EQ(box->BorderWidth(), 3);
    QTest::keyClick(feld, Qt::Key_F6); // check boxes only
    EXPECT_EQ(box->BorderColor(), QColor(Qt::blue));
    EXPECT_EQ(feld->BorderColor(), QColor(Qt::white));
    EXPECT_TRUE(feld->toolTip().isEmpty());
    EXPECT_TRUE(feld->Text().empty()); // the keys never reach the field
}

// Choosing an error leaves its field where the user sees it: inside the visible part of the page,
// above the error panel, at the window's own size. Also when the page of the error must be shown
// first, and with the panel made higher by many entries.
TEST_F(HauptfensterTest, TheFieldOfAChosenErrorIsScrolledIntoView) {
    Beenden();
    Starten({QStringLiteral("kalvo2001")}, true);
    struct Fall {
        const char* name;
        std::function<void()> pruefen;
        const char* meldung;
        int formular;
        int seite;
        const char* feld;
    };
    const Fall faelle[] = {
        {"the check of a new project", [this] { fenster->Leisten()[aktion::Plausi]->trigger(); },
         "Konto-Nummer fehlt!", kMantelbogen, 0, "_1010140101"},
        {"a list field", [this] { fenster->Leisten()[aktion::Plausi]->trigger(); },
         "Religion der steuerpflichtigen Person fehlt!", kMantelbogen, 0, "__1010040201"},
        {"an entry at the foot of another page",
         [this] {
             fenster->GetFehlerAnzeige().BereichFehler(kAnlageV, 0, 1, {"1070600101", kEnde}, "unten");
             fenster->GetFehlerAnzeige().Anzeigen();
         },
         "unten", kAnlageV, 1, "_1070600101"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fenster->GetFehlerAnzeige().Loeschen();
        fenster->FormularWechsel(kMantelbogen, 0, 0);
        QApplication::processEvents();
        fall.pruefen();
        QApplication::processEvents();
        ASSERT_TRUE(fenster->GetFehlerPanel().PanelSichtbar());
        QTreeWidget* liste = fenster->HinweisListe();
        QTreeWidgetItem* zeile = nullptr;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            if (liste->topLevelItem(i)->text(1) == QString::fromUtf8(fall.meldung)) {
                zeile = liste->topLevelItem(i);
            }
        }
        ASSERT_NE(zeile, nullptr);
        // Chosen while another page is shown, the page of the error is made anew.
        fenster->FormularWechsel(kMantelbogen, 0, 0);
        QApplication::processEvents();
        liste->scrollToItem(zeile);
        // On the part of the row in view: a long message makes it wider than the list.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          (liste->visualItemRect(zeile) & liste->viewport()->rect()).center());
        QApplication::processEvents();

        auto* feld = Feld<TKalvoEingabe>(fall.formular, fall.seite, fall.feld);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), feld);
        TKalvoFormular* container = fenster->AktiverContainer();
        ASSERT_EQ(container, Container(fall.formular, fall.seite));
        const QRect platz(feld->mapTo(container->viewport(), QPoint(0, 0)), feld->size());
        EXPECT_TRUE(container->viewport()->rect().contains(platz))
            << "field at " << platz.y() << ".." << platz.bottom() << ", visible 0.."
            << container->viewport()->height();
        // The page reaches down to the panel, not behind it.
        const QPoint seitenUnten =
            container->viewport()->mapTo(fenster.get(), container->viewport()->rect().bottomLeft());
        const QPoint panelOben = fenster->HinweisListe()->mapTo(fenster.get(), QPoint(0, 0));
        EXPECT_LT(seitenUnten.y(), panelOben.y());
    }
}

// The religion error chosen in the panel puts the focus into the list field, which shows it, and
// the arrow keys then choose the religion there instead of scrolling the page.
TEST_F(HauptfensterTest, AChosenListFieldHasTheFocusAndTakesTheArrowKeys) {
    fenster->Leisten()[aktion::Plausi]->trigger();
    QApplication::processEvents();
    QTreeWidget* liste = fenster->HinweisListe();
    const QList<QTreeWidgetItem*> zeilen = liste->findItems(
        QString::fromUtf8("Religion der steuerpflichtigen Person fehlt!"), Qt::MatchExactly, 1);
    ASSERT_EQ(zeilen.size(), 1);
    liste->scrollToItem(zeilen.front());
    // On the part of the row in view: a long message makes it wider than the list.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      (liste->visualItemRect(zeilen.front()) & liste->viewport()->rect()).center());
    QApplication::processEvents();
    auto* religion = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010040201");
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    ASSERT_TRUE(religion && name);
    ASSERT_EQ(QApplication::focusWidget(), religion);
    const int gescrollt = fenster->AktiverContainer()->verticalScrollBar()->value();

    struct Schritt {
        Qt::Key taste;
        const char* text;
    };
    const Schritt schritte[] = {{Qt::Key_Down, "keine Religion"},
                                {Qt::Key_Down, "evangelisch- lutherisch"},
                                {Qt::Key_Up, "keine Religion"},
                                {Qt::Key_Up, ""},
                                {Qt::Key_Up, ""},
                                {Qt::Key_Down, "keine Religion"}};
    for (const Schritt& schritt : schritte) {
        QTest::keyClick(religion, schritt.taste);
        QApplication::processEvents();
        EXPECT_EQ(religion->Text(), schritt.text);
        EXPECT_EQ(fenster->AktiverContainer()->verticalScrollBar()->value(), gescrollt);
    }
    // Elsewhere the arrow keys still scroll the page, by one page step.
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(name, Qt::Key_Down);
    const QScrollBar* leiste = fenster->AktiverContainer()->verticalScrollBar();
    EXPECT_EQ(leiste->value(), std::min(gescrollt + leiste->pageStep(), leiste->maximum()));
    QTest::keyClick(name, Qt::Key_Up);
    EXPECT_EQ(fenster->AktiverContainer()->verticalScrollBar()->value(), gescrollt);
    religion->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const QImage mitFokus = religion->grab().toImage();
    name->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_NE(religion->grab().toImage(), mitFokus) << "the focus is drawn";
    Projekt& projekt = fenster->GetProjekt();
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "1010040201"), "11");
    EXPECT_EQ(projekt.GetFeldInhalt(kMantelbogen, 0, 0, "_1010040201"), "keine Religion");
}

// In a window smaller than the page, each key press scrolls the page once, by one page step (the
// visible height) at most, so that paging from the top to the end shows every band of the page:
// Page Down and Page Up from any control of the page, Down and Up from all but a list field, where
// they choose the entry; Alt+Up there keeps the entry and the page.
TEST_F(HauptfensterTest, EachKeyScrollsThePageOnceByOnePageStep) {
    fenster->resize(900, 330);
    QApplication::processEvents();
    TKalvoFormular* container = fenster->AktiverContainer();
    ASSERT_NE(container, nullptr);
    QScrollBar* leiste = container->verticalScrollBar();
    const int schritt = leiste->pageStep();
    const int ende = leiste->maximum();
    ASSERT_EQ(schritt, container->viewport()->height());
    ASSERT_GT(ende, 2 * schritt) << "the page is at least three window heights high";

    struct Fall {
        const char* feld;
        Qt::Key taste;
        Qt::KeyboardModifiers zusatz;
        bool vonOben;
        int bewegung; // in page steps: +1 down, -1 up, 0 none
    };
    const Fall faelle[] = {
        {"_1010020101", Qt::Key_PageDown, Qt::NoModifier, true, +1},
        {"_1010020101", Qt::Key_PageUp, Qt::NoModifier, false, -1},
        {"_1010020101", Qt::Key_Down, Qt::NoModifier, true, +1},
        {"_1010020101", Qt::Key_Up, Qt::NoModifier, false, -1},
        {"_1010000101", Qt::Key_PageDown, Qt::NoModifier, true, +1}, // a check box
        {"_1010000101", Qt::Key_Up, Qt::NoModifier, false, -1},
        {"__1010040201", Qt::Key_PageDown, Qt::NoModifier, true, +1},
        {"__1010040201", Qt::Key_PageUp, Qt::NoModifier, false, -1},
        {"__1010040201", Qt::Key_Down, Qt::NoModifier, true, 0},
        {"__1010040201", Qt::Key_Up, Qt::AltModifier, false, 0},
    };
    auto* religion = Feld<TKalvoEingabe>(kMantelbogen, 0, "__1010040201");
    ASSERT_NE(religion, nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + ", key " + std::to_string(fall.taste) +
                     (fall.zusatz == Qt::AltModifier ? " with Alt" : ""));
        religion->setFocus(Qt::MouseFocusReason);
        religion->EintragWaehlen(2);
        auto* feld = Feld<QWidget>(kMantelbogen, 0, fall.feld);
        ASSERT_NE(feld, nullptr);
        feld->setFocus(Qt::MouseFocusReason);
        const int start = fall.vonOben ? 0 : ende;
        leiste->setValue(start);
        QTest::keyClick(feld, fall.taste, fall.zusatz);
        QApplication::processEvents();
        EXPECT_EQ(leiste->value(), start + fall.bewegung * schritt);
        const bool waehlt = feld == religion && fall.taste == Qt::Key_Down && fall.zusatz == Qt::NoModifier;
        EXPECT_EQ(religion->Text(), waehlt ? "evangelisch" : "evangelisch- lutherisch");
    }

    // From the top to the end: one page step a key, the last one shorter.
    auto* name = Feld<TKalvoEingabe>(kMantelbogen, 0, "_1010020101");
    name->setFocus(Qt::MouseFocusReason);
    leiste->setValue(0);
    std::vector<int> stellen{0};
    while (stellen.back() < ende && stellen.size() < 20) {
        QTest::keyClick(name, Qt::Key_PageDown);
        stellen.push_back(leiste->value());
    }
    ASSERT_EQ(stellen.back(), ende);
    for (std::size_t i = 1; i < stellen.size(); ++i) {
        EXPECT_EQ(stellen[i], std::min(stellen[i - 1] + schritt, ende)) << "key " << i;
    }
}

TEST_F(HauptfensterTest, ErrorPanelCloseButtonHidesIt) {
    fenster->GetFehlerAnzeige().BereichFehler(kMantelbogen, 0, 0, {"1010020101", kEnde}, "Name fehlt");
    fenster->GetFehlerAnzeige().Anzeigen();
    EXPECT_TRUE(fenster->GetFehlerPanel().PanelSichtbar());
    fenster->Leisten()[aktion::ToolButton22]->trigger();
    EXPECT_FALSE(fenster->GetFehlerPanel().PanelSichtbar());
    EXPECT_FALSE(fenster->Leisten().mitBearbHinw->isChecked());
    fenster->Leisten().mitBearbHinw->trigger();
    EXPECT_TRUE(fenster->GetFehlerPanel().PanelSichtbar());
    EXPECT_EQ(fenster->HinweisListe()->topLevelItemCount(), 1);
}

TEST_F(HauptfensterTest, TheHelpFileBesideTheProgramOpens) {
    EXPECT_EQ(fenster->Hilfedatei(), (verzeichnis.path() / "KALVO2001.html").string());
    EXPECT_FALSE(fenster->HilfeZeigen(""));
    ASSERT_EQ(dienste.messages.size(), 1u); // missing: a message
    verzeichnis.write("KALVO2001.html", "<html><body><h1>Hilfe</h1></body></html>");
    EXPECT_TRUE(fenster->HilfeZeigen(""));
}

TEST(Programmstart, WeiterSetsTheFlagFromTheBoxAndHidesTheDialog) {
    TdlgProgrammstart dialog;
    dialog.show();
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kalventorianum 2001"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    auto* gruss = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    auto* nichtMehrAnzeigen = dialog.findChild<QCheckBox*>(QStringLiteral("ckbInZukunftAnzeigen"));
    auto* weiter = dialog.findChild<QPushButton*>(QStringLiteral("btnWeiter"));
    ASSERT_TRUE(gruss && nichtMehrAnzeigen && weiter);
    EXPECT_EQ(gruss->toPlainText(),
              QString::fromUtf8("Sehr geehrte Steuerbürgerin, \nsehr geehrter Steuerbürger,"));
    nichtMehrAnzeigen->setChecked(true);
    QTest::mouseClick(weiter, Qt::LeftButton);
    EXPECT_EQ(StartdialogFlag(), 0);
    EXPECT_TRUE(dialog.isHidden());
    dialog.show();
    nichtMehrAnzeigen->setChecked(false);
    QTest::mouseClick(weiter, Qt::LeftButton);
    EXPECT_EQ(StartdialogFlag(), 1);
}

// --- Settings file -------------------------------------------------------------------------------

TEST(IniDatei, OnlyAnExactSecondLineSwitchesTheStartDialogOff) {
    struct Fall {
        const char* inhalt;
        int flag;
    };
    const Fall faelle[] = {
        {"Kalventorianum - Datei kalvo2001.ini\r\nStartdialogAnzeigen=0\r\nSpeicherverzeichnis=/x\r\n", 0},
        {"Titel\nStartdialogAnzeigen=0\n", 0},
        {"Titel\nStartdialogAnzeigen=0", 0},
        {"Titel\r\nStartdialogAnzeigen=0 \r\n", 1},
        {"Titel\r\nstartdialoganzeigen=0\r\n", 1},
        {"Titel\r\nStartdialogAnzeigen=1\r\n", 1},
        {"Titel\r\nStartdialogAnzeigen=00\r\n", 1},
        {"StartdialogAnzeigen=0\r\n", 1},
        {"Titel\r\n\r\nStartdialogAnzeigen=0\r\n", 1},
        {"", 1},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(TIniDatei::FlagAusInhalt(fall.inhalt), fall.flag) << fall.inhalt;
    }
}

TEST(IniDatei, WritesFourLinesBesideTheProgramAndReadsThemBack) {
    TempDir verzeichnis;
    platform::setProgramDirectoryOverride(verzeichnis.path());
    platform::setUserDirectoryOverride(verzeichnis.path() / "benutzer");
    TIniDatei ini;
    EXPECT_EQ(ini.Dateiname(), verzeichnis.file("kalvo2001.ini"));

    StartdialogFlag() = 0;
    ini.Lesen(); // no file: show the dialog
    EXPECT_EQ(StartdialogFlag(), 1);

    StartdialogFlag() = 0;
    ini.Schreiben();
    const std::string erwartet =
        "Kalventorianum - Datei kalvo2001.ini\r\nStartdialogAnzeigen=0\r\nSpeicherverzeichnis=" +
        std::filesystem::current_path().string() + "\r\nSignatur=\r\n";
    EXPECT_EQ(testing_support::readBytes(ini.Dateiname()), erwartet);
    StartdialogFlag() = 1;
    ini.Lesen();
    EXPECT_EQ(StartdialogFlag(), 0);

    StartdialogFlag() = 1;
    ini.Schreiben();
    ini.Lesen();
    EXPECT_EQ(StartdialogFlag(), 1);
    platform::setProgramDirectoryOverride(std::nullopt);
    platform::setUserDirectoryOverride(std::nullopt);
}

// The current folder may hold a line break or another control character in its name: the file
// keeps its four lines, and the start dialog's line stays the second one.
TEST(IniDatei, AFolderWithALineBreakInItsNameStaysOnItsLine) {
    const std::string inhalt = TIniDatei::Inhalt(0, "/home/a\r\nStartdialogAnzeigen=1\nSignatur=\tx\x7f");
    EXPECT_EQ(inhalt, "Kalventorianum - Datei kalvo2001.ini\r\nStartdialogAnzeigen=0\r\n"
                      "Speicherverzeichnis=/home/a??StartdialogAnzeigen=1?Signatur=?x?\r\nSignatur=\r\n");
    EXPECT_EQ(TIniDatei::FlagAusInhalt(inhalt), 0);
    EXPECT_EQ(TIniDatei::FlagAusInhalt(TIniDatei::Inhalt(1, "/Voß\nStartdialogAnzeigen=0")), 1);
}

// In a program folder that several users may write, "kalvo2001.ini" may be a link to a file of the
// user elsewhere (his notes), a second name of such a file, or another user's file: the settings
// are not taken from it (the start dialog shows), and closing writes nothing through it or over it,
// with no word.
TEST(IniDatei, ANameThatIsNotTheUsersOwnFileIsNeitherReadNorWritten) {
    TempDir verzeichnis;
    const std::string inhalt = "Kalventorianum - Datei kalvo2001.ini\r\nStartdialogAnzeigen=0\r\n";
    for (const auto& fremd : testing_support::foreignNames(verzeichnis, kIniDateiName, inhalt)) {
        SCOPED_TRACE(fremd.what);
        platform::setProgramDirectoryOverride(fremd.folder);
        TIniDatei ini;
        ASSERT_EQ(ini.Dateiname(), fremd.name);
        StartdialogFlag() = 0;
        ini.Lesen();
        EXPECT_EQ(StartdialogFlag(), 1);
        RecordingServices dienste;
        ini.OhneOrdnerMelden(dienste);
        StartdialogFlag() = 1;
        ini.Schreiben();
        EXPECT_TRUE(fremd.untouched());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fremd.folder),
                                std::filesystem::directory_iterator()),
                  1)
            << "nothing beside it";
        EXPECT_TRUE(dienste.messages.empty());
    }
    platform::setProgramDirectoryOverride(std::nullopt);
}

// Without a folder of the user's own (the program folder may not be written, and the per-user
// folder may be written by others) the settings are kept nowhere but in memory: the start dialog
// shows, closing writes nothing anywhere, and the start tells the user once why.
TEST(IniDatei, WithoutAFolderOfItsOwnNothingIsWrittenAndTheUserIsToldOnce) {
    namespace fs = std::filesystem;
    TempDir verzeichnis;
    const fs::path benutzer = verzeichnis.file("benutzer");
    fs::create_directory(benutzer);
    fs::permissions(benutzer, fs::perms::all);
    platform::setProgramDirectoryOverride(verzeichnis.file("kein Programmordner"));
    platform::setUserDirectoryOverride(benutzer);
    TIniDatei ini;
    EXPECT_EQ(ini.Dateiname(), fs::path());
    StartdialogFlag() = 0;
    ini.Lesen();
    EXPECT_EQ(StartdialogFlag(), 1);
    RecordingServices dienste;
    ini.OhneOrdnerMelden(dienste);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2001");
    const std::string& text = dienste.messages[0].text;
    EXPECT_EQ(text.rfind("Ihre Einstellungen können nicht gespeichert werden: ", 0), 0u) << text;
    for (const fs::path& ordner : {verzeichnis.file("kein Programmordner"), benutzer}) {
        EXPECT_NE(text.find(ordner.string()), std::string::npos) << text;
    }
    StartdialogFlag() = 0;
    ini.Schreiben();
    EXPECT_EQ(StartdialogFlag(), 0);
    EXPECT_TRUE(fs::is_empty(benutzer));
    EXPECT_FALSE(fs::exists(kIniDateiName));

    // With a folder of its own nobody is told.
    fs::permissions(benutzer, fs::perms::owner_all);
    TIniDatei mitOrdner;
    EXPECT_EQ(mitOrdner.Dateiname(), benutzer / kIniDateiName);
    mitOrdner.OhneOrdnerMelden(dienste);
    EXPECT_EQ(dienste.messages.size(), 1u);
    platform::setProgramDirectoryOverride(std::nullopt);
    platform::setUserDirectoryOverride(std::nullopt);
}

// A settings file that exists but cannot be read is never replaced by the program's four lines,
// silently: one above the reading limit, and one its user may not read (under root, whom the
// system lets read anything, the user "nobody" closes the program).
TEST(IniDatei, AFileThatCannotBeReadIsNeverReplaced) {
    using std::filesystem::perms;
    const std::string eigenes =
        "Kalventorianum - Datei kalvo2001.ini\r\nStartdialogAnzeigen=0\r\nEigenes\r\n";
    for (const bool zuGross : {true, false}) {
        SCOPED_TRACE(zuGross ? "above the reading limit" : "write-only");
        TempDir verzeichnis;
        const auto datei = verzeichnis.write(kIniDateiName, eigenes);
        const bool alsAndererBenutzer = !zuGross && testing_support::runningAsRoot();
        if (alsAndererBenutzer) {
            for (const auto& pfad : {verzeichnis.path(), datei}) {
                ASSERT_EQ(
                    ::chown(pfad.c_str(), testing_support::kOtherUser, testing_support::kOtherUsersGroup), 0);
            }
        }
        platform::setProgramDirectoryOverride(verzeichnis.path());
        platform::setUserDirectoryOverride(verzeichnis.path() / "benutzer");
        const perms modus = zuGross ? perms::owner_read | perms::owner_write : perms::owner_write;
        if (zuGross) {
            std::filesystem::resize_file(datei, platform::kMaxReadBytes + 1);
        }
        std::filesystem::permissions(datei, modus);
        const std::uintmax_t groesse = std::filesystem::file_size(datei);
        TIniDatei ini;
        ASSERT_EQ(ini.Dateiname(), datei);
        StartdialogFlag() = 1;
        if (alsAndererBenutzer) {
            const std::optional<bool> geschrieben = testing_support::runAsUser(
                testing_support::kOtherUser, testing_support::kOtherUsersGroup, {}, [&] {
                    ini.Schreiben();
                    return true;
                });
            ASSERT_EQ(geschrieben, std::optional<bool>(true));
        } else {
            ini.Schreiben();
        }
        EXPECT_EQ(std::filesystem::file_size(datei), groesse);
        EXPECT_EQ(std::filesystem::status(datei).permissions(), modus);
        std::filesystem::permissions(datei, perms::owner_read, std::filesystem::perm_options::add);
        std::ifstream lesen(datei, std::ios::binary);
        std::string anfang(eigenes.size(), '\0');
        lesen.read(anfang.data(), static_cast<std::streamsize>(anfang.size()));
        EXPECT_EQ(anfang, eigenes);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(verzeichnis.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << "nothing beside it";
        platform::setProgramDirectoryOverride(std::nullopt);
        platform::setUserDirectoryOverride(std::nullopt);
    }
}

} // namespace
} // namespace kalvo
