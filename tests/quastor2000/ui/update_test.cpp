#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/core/own_file.h"
#include "platform/core/profile.h"
#include "platform/core/safe_file.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/ui/befehle.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quastor_test {
namespace {

using namespace quastor;

constexpr const char* kFrage =
    "Es erfolgt eine Aktualisierung des Programms Kalventorianum 2000.\nDies geschieht "
    "mittels Download über das Internet.";
constexpr const char* kAbbruch =
    "ACHTUNG!\nAbbruch des Update!\nMöglicherweise arbeiten Sie nicht mit der aktuellen Programm-Version.";
constexpr const char* kZubraFehltBeimUpdate =
    "Die Datei zubra98.dll, ein Bestandteil des Varnek Telemoduls wurde nicht gefunden.";

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

class Update : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        platform::writePrivateProfileString("Optionen", "Startdialog", "1", Project::IniPfad());
        arbeitsverzeichnis = std::filesystem::current_path();
    }
    void PruefeFrage() {
        ASSERT_FALSE(dienste.messages.empty());
        const auto& frage = dienste.messages[0];
        EXPECT_EQ(frage.text, kFrage);
        EXPECT_EQ(frage.caption, "Kalventorianum 2000  - Update -");
        EXPECT_EQ(frage.buttons, platform::Buttons::OkCancel);
        EXPECT_EQ(frage.icon, platform::Icon::Information);
    }
    std::string Programmverzeichnis() const { return programm.path().string() + "/"; }

    std::filesystem::path arbeitsverzeichnis;
};

TEST_F(Update, DecliningTheQuestionWarnsAndChangesNothing) {
    ModuleBereitstellen();
    Starte();
    const std::string vorher = AktuellesProjekt->GetVerzeichnis();
    dienste.queueAnswer(platform::Answer::Cancel);
    wnd->EvCommand(befehl::Update);
    PruefeFrage();
    ASSERT_EQ(dienste.messages.size(), 2u);
    EXPECT_EQ(dienste.messages[1].text, kAbbruch);
    EXPECT_EQ(dienste.messages[1].caption, "Kalventorianum 2000");
    EXPECT_EQ(dienste.messages[1].icon, platform::Icon::Warning);
    EXPECT_EQ(AktuellesProjekt->GetVerzeichnis(), vorher);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_TRUE(Protokoll().empty());
}

TEST_F(Update, AMissingModuleGetsItsMessageAndKeepsTheModifiedFlag) {
    Starte();
    wnd->EvCommand(befehl::Update);
    PruefeFrage();
    ASSERT_EQ(dienste.messages.size(), 2u);
    EXPECT_TRUE(Enthaelt(dienste.messages[1].text, kZubraFehltBeimUpdate));
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_NE(AktuellesProjekt->GetVerzeichnis(), Programmverzeichnis());
}

// Every answer of the module; the module is always loaded from the program directory and the
// process's current directory stays.
TEST_F(Update, EveryCodeOfTheModuleIsAnswered) {
    ModuleBereitstellen();
    const struct {
        const char* name;
        const char* skript;
        bool geaendert;     // the modified flag afterwards
        const char* fehler; // part of the error box after the question; empty: none
        int hinweise;       // the notice of update data
        bool offen;         // the window after the command
    } faelle[] = {
        {"done", "VarnekDialog=0", true, "", 0, true},
        {"cancelled in the module", "VarnekDialog=900", false, "", 0, true},
        {"update data", "VarnekDialog=851\nVarnekDialog.1=", false, "", 1, false},
        {"an error with the module's text", "VarnekDialog=5\nVarnekDialog.1=Server nicht erreichbar", false,
         "Fehlerbeschreibung:\nServer nicht erreichbar\nVarnek Errorcode: 5", 0, true},
        {"an error with the code's description", "VarnekDialog=404\nVarnekDialog.1=", false,
         "Varnek Errorcode: 404", 0, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Skript(fall.skript);
        dialoge.updateHinweise = 0;
        dienste.messages.clear();
        Starte();
        const std::string vorher = AktuellesProjekt->GetVerzeichnis();
        Form().SetFeldText(6, "Muster");
        wnd->EvCommand(befehl::Update);
        QApplication::processEvents();
        PruefeFrage();
        if (*fall.fehler != 0) {
            ASSERT_EQ(dienste.messages.size(), 2u);
            EXPECT_TRUE(Enthaelt(dienste.messages[1].text, fall.fehler)) << dienste.messages[1].text;
        } else {
            EXPECT_EQ(dienste.messages.size(), 1u);
        }
        EXPECT_EQ(AktuellesProjekt->IsModified(), fall.geaendert);
        EXPECT_EQ(Form().GetFeldText(6), "Muster");
        EXPECT_EQ(dialoge.updateHinweise, fall.hinweise);
        EXPECT_EQ(rahmen->isVisible(), fall.offen);
        EXPECT_EQ(AktuellesProjekt->GetVerzeichnis(), vorher);
        EXPECT_EQ(std::filesystem::current_path(), arbeitsverzeichnis);
        const std::string protokoll = Protokoll();
        EXPECT_TRUE(Enthaelt(protokoll, "VarnekDialog aktion=9 kapazitaet=999,999,999 verzeichnis=" +
                                            arbeitsverzeichnis.string()))
            << protokoll;
        AktuellesProjekt->SetModified(false);
        app.reset();
        std::filesystem::remove(skripte.file("protokoll.txt"));
    }
}

// Saved to a folder, updated, quit and started again: the open and save dialogs start in that
// folder, whatever the module answered; the program's own folder never becomes the working one.
TEST_F(Update, TheUsersWorkingDirectoryOutlivesAnUpdateRun) {
    ModuleBereitstellen();
    const std::filesystem::path ordner = dir.path() / "Steuer";
    std::filesystem::create_directory(ordner);
    for (const char* skript :
         {"VarnekDialog=0", "VarnekDialog=900", "VarnekDialog=5\nVarnekDialog.1=Fehler"}) {
        SCOPED_TRACE(skript);
        Skript(skript);
        Starte();
        Form().SetFeldText(6, "Muster");
        dialoge.speichern.push_back(ordner / "erklaerung.00");
        wnd->EvCommand(befehl::Speichern);
        ASSERT_TRUE(std::filesystem::exists(ordner / "erklaerung.00"));
        wnd->EvCommand(befehl::Update);
        EXPECT_EQ(AktuellesProjekt->GetVerzeichnis(), ordner.string());
        AktuellesProjekt->SetModified(false);
        app.reset();
        EXPECT_EQ(platform::getPrivateProfileString("Arbeit Verzeichnis", "Verzeichnis", "", 300,
                                                    Project::IniPfad()),
                  ordner.string());

        Starte();
        dialoge.oeffnenStart.clear();
        dialoge.speichernStart.clear();
        wnd->EvCommand(befehl::Oeffnen);
        wnd->EvCommand(befehl::SpeichernUnter);
        EXPECT_EQ(dialoge.oeffnenStart, std::vector<std::string>{ordner.string()});
        EXPECT_EQ(dialoge.speichernStart, std::vector<std::string>{ordner.string()});
        app.reset();
        std::filesystem::remove(ordner / "erklaerung.00");
    }
}

// Without a script the stand-in shows its own notice and reports that the program is current.
// The update's save ("Eingabedaten speichern und fortfahren.") proposes the project's own file in
// Speichern unter; after another run saved that file, the user who picks it (and answers Yes to the
// dialog's own question whether to overwrite it) is asked before the other run's save is
// overwritten. Cancel writes nothing: the update asks whether to go on unsaved, and closing asks
// whether to save.
TEST_F(Update, TheUpdatesSaveOntoTheOwnFileChangedByAnotherRunAsksFirst) {
    ModuleBereitstellen();
    Skript("VarnekDialog=851\nVarnekDialog.1=");
    Starte();
    const std::filesystem::path datei = dir.file("lang.00");
    Form().SetFeldText(6, "Muster");
    AktuellesProjekt->SetModified(true);
    dialoge.speichern.push_back(datei);
    wnd->EvCommand(befehl::Speichern);
    ASSERT_TRUE(std::filesystem::exists(datei));
    const std::string fremd = "Kalventorianum 2000\r\n[Projekt]\r\nzweiter Lauf\r\n";
    ASSERT_TRUE(platform::writeFileSafely(datei, fremd).ok());
    Form().SetFeldText(6, "Erster Lauf");
    AktuellesProjekt->SetModified(true);

    dialoge.updateWahl = UpdateWahl::Speichern;
    dialoge.speichern.push_back(datei);
    dialoge.speichernVorschlag.clear();
    dienste.messages.clear();
    dienste.queueAnswer(platform::Answer::Ok);     // the update's question
    dienste.queueAnswer(platform::Answer::Cancel); // the file changed: save nothing
    dienste.queueAnswer(platform::Answer::Yes);    // go on without saving
    dienste.queueAnswer(platform::Answer::Cancel); // the closing question: stay
    wnd->EvCommand(befehl::Update);
    QApplication::processEvents();
    EXPECT_EQ(
        dienste.texts(),
        (std::vector<std::string>{kFrage, platform::changedOnDiskQuestion(datei),
                                  "Sie haben Ihre Daten nicht gespeichert!\nMöchten Sie trotzdem fortfahren?",
                                  kSpeicherFrage}));
    EXPECT_EQ(dialoge.speichernVorschlag, std::vector<std::string>{datei.string()});
    EXPECT_EQ(testing_support::readBytes(datei), fremd);
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_TRUE(rahmen->isVisible());
}

// Esc or the title bar's close in the update's question about unsaved entries backs out of it, on
// every road to the update data (a special field, the update command, sending): nothing is dropped,
// the project stays modified, and the closing that follows asks its own save question, where
// Abbrechen keeps the program open with every entry and Nein closes it.
TEST_F(Update, BackingOutOfTheQuestionAboutUnsavedEntriesLeavesThemToTheClosingsQuestion) {
    ModuleBereitstellen();
    const struct {
        const char* name;
        const char* skript;
        std::function<void()> weg;
        bool frage; // the update command's own question comes first
    } faelle[] = {
        {"the tax number field", "VarnekDialog=851\nVarnekDialog.1=", [this] { Klick(FeldPunkt(1)); }, false},
        {"the update command",
         "VarnekDialog=851\nVarnekDialog.1=", [this] { wnd->EvCommand(befehl::Update); }, true},
        {"sending", "REKON2000=851", [this] { wnd->EvCommand(befehl::Senden); }, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Skript(fall.skript);
        Starte();
        Vollstaendig();
        dialoge.speichern = {dir.file("erkl.00")};
        wnd->EvCommand(befehl::SpeichernUnter);
        Klick(FeldPunkt(7));
        Tippe(QStringLiteral("x"));
        const std::string eingabe = Form().GetFeldText(7);
        ASSERT_TRUE(AktuellesProjekt->IsModified());
        dialoge.updateWahl = UpdateWahl::Abgebrochen;
        dialoge.updateSpeichernFragen = 0;
        dienste.messages.clear();
        if (fall.frage) {
            dienste.queueAnswer(platform::Answer::Ok);
        }
        dienste.queueAnswer(platform::Answer::Cancel); // the closing question: stay

        fall.weg();
        QApplication::processEvents();
        EXPECT_EQ(dialoge.updateSpeichernFragen, 1);
        ASSERT_FALSE(dienste.messages.empty());
        EXPECT_EQ(dienste.messages.back().text, kSpeicherFrage);
        EXPECT_TRUE(rahmen->isVisible());
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_EQ(AktuellesProjekt->Kopf->GetFeldText(7), eingabe);

        dienste.queueAnswer(platform::Answer::No);
        rahmen->close();
        EXPECT_FALSE(rahmen->isVisible());
        app.reset();
        std::filesystem::remove(dir.file("erkl.00"));
    }
}

TEST_F(Update, TheStandInReportsThatTheProgramIsCurrent) {
    ModuleBereitstellen();
    unsetenv("KALVENTORIANUM_MODULE_SCRIPT");
    Starte();
    QString hinweis;
    auto* takt = new QTimer(wnd);
    QObject::connect(takt, &QTimer::timeout, [&hinweis, takt] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                hinweis = box->text();
                takt->stop();
                box->accept();
                return;
            }
        }
    });
    takt->start(10);
    wnd->EvCommand(befehl::Update);
    EXPECT_TRUE(hinweis.contains(QStringLiteral("aktuellen Programmversion"))) << hinweis.toStdString();
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_TRUE(rahmen->isVisible());
}

} // namespace
} // namespace quastor_test
