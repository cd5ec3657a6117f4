#pragma once

#include "quastor2000/ui/vordruck_app.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quastor_test {

// The window's dialogs, answered from queues.
class SkriptDialoge : public quastor::FensterDialoge {
public:
    std::optional<std::filesystem::path> Oeffnen(const std::string& start) override;
    std::optional<std::filesystem::path> Speichern(const std::string& start, const std::string& name,
                                                   const std::string& titel) override;
    void Start() override;
    void Passwort() override;
    void Info() override { ++infos; }
    void FeldBearbeiten() override;
    void Religion() override;
    void Formularauswahl(quastor::FormularAuswahlFenster& fenster) override;
    bool SendenBestaetigen() override;
    quastor::UpdateWahl UpdateMitEingaben() override;
    void UpdateHinweis() override { ++updateHinweise; }

    std::deque<std::optional<std::filesystem::path>> oeffnen;
    std::deque<std::optional<std::filesystem::path>> speichern;
    // The directories the open and save dialogs started in, in order.
    std::vector<std::string> oeffnenStart;
    std::vector<std::string> speichernStart;
    // The names the save dialogs proposed, and their titles, in order.
    std::vector<std::string> speichernVorschlag;
    std::vector<std::string> speicherTitel;
    int oeffnenAufrufe = 0;
    int starts = 0;
    int passworte = 0;
    int infos = 0;
    std::function<void()> beimStart;
    std::function<void()> beimPasswort;
    // The special-field dialogs: counted, and run through the callback when one is set (it sees the
    // field the dialog was opened on as the current field).
    int feldBearbeitungen = 0;
    int religionen = 0;
    std::function<void()> beimFeldBearbeiten;
    std::function<void()> beimReligion;
    // The form selection: counted; the callback gets the window the dialog works through.
    int auswahlen = 0;
    std::function<void(quastor::FormularAuswahlFenster&)> beiAuswahl;
    // The send confirmation and the update dialogs: answers and counts.
    bool senden = true;
    int sendenFragen = 0;
    quastor::UpdateWahl updateWahl = quastor::UpdateWahl::OhneSpeichern;
    int updateSpeichernFragen = 0;
    int updateHinweise = 0;
};

// The engine's password prompt, answered from a queue (nothing: Cancel).
class SkriptAbfrage : public quastor::PasswortAbfrage {
public:
    std::optional<std::string> FrageErneut(int versuch) override;
    std::deque<std::optional<std::string>> antworten;
    std::vector<int> versuche;
};

// The whole program in a headless frame, over a fresh per-user directory.
class FensterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program (the settings file may be prepared before).
    void Starte();
    // Puts the stand-in modules into the program directory (without them, every module is missing).
    void ModuleBereitstellen();
    // Where a stand-in module was built.
    static std::filesystem::path StandinPfad(const std::string& datei);
    // Writes the stand-ins' test script (codes and texts by entry point); its calls are logged.
    void Skript(const std::string& zeilen);
    std::string Protokoll() const;
    // The script line by which the calculation library's stand-in copies the file `von`, as it
    // lies on the disk while the library runs, to `nach` (`nummer` tells the lines apart).
    static std::string Festhalten(int nummer, const std::filesystem::path& von,
                                  const std::filesystem::path& nach);
    // Every entry the program's own check asks for on the Mantelbogen, and the tax number and tax
    // office the stand-in asks for: the check, preview and send commands go on to the library.
    void Vollstaendig();
    quastor::STRUCT_TABLE& Form() const;
    // A window point inside field n (at the given fraction of its width).
    QPoint FeldPunkt(int n, double anteil = 0.5) const;
    QPoint BoxPunkt(int b) const;
    void Klick(QPoint punkt);
    void Tippe(const QString& text);
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier);
    int Feld() const { return Form().AktuellesFeld; }

    testing_support::TempDir dir;
    testing_support::TempDir programm;
    testing_support::TempDir skripte;
    testing_support::RecordingServices dienste;
    SkriptDialoge dialoge;
    SkriptAbfrage abfrage;
    std::unique_ptr<quastor::Vordruck_App> app;
    quastor::RahmenFenster* rahmen = nullptr;
    quastor::FormularWnd* wnd = nullptr;
};

} // namespace quastor_test
