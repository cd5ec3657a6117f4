/*
 * Runs the complete program inside the test process and lets a test drive it by clicks and keys,
 * while its dialogs and prompts are answered from prepared queues and callbacks. SetUp redirects
 * the program and user directories to temporary ones and registers services, password prompt and
 * forms; Starte then builds the application and shows its window, so settings must be in place
 * before it. Form and the point and input helpers work on the running window or the global current
 * project, so they need Starte first. TearDown destroys the application before it takes back
 * global state, environment variable and overrides.
 */
#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/core/directories.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>

namespace quastor_test {

using namespace quastor;

std::optional<std::filesystem::path> SkriptDialoge::Oeffnen(const std::string& start) {
    ++oeffnenAufrufe;
    oeffnenStart.push_back(start);
    // An empty queue answers like a queued nullopt: the dialog was cancelled. Count and start
    // directory are already recorded, so a test still sees that the dialog opened.
    if (oeffnen.empty()) {
        return std::nullopt;
    }
    auto pfad = oeffnen.front();
    oeffnen.pop_front();
    return pfad;
}

std::optional<std::filesystem::path>
SkriptDialoge::Speichern(const std::string& start, const std::string& name, const std::string& titel) {
    // Recorded before the queue is looked at, so a cancelled dialog also leaves its proposal,
    // title and directory behind.
    speichernVorschlag.push_back(name);
    speicherTitel.push_back(titel);
    speichernStart.push_back(start);
    if (speichern.empty()) {
        return std::nullopt;
    }
    auto pfad = speichern.front();
    speichern.pop_front();
    return pfad;
}

void SkriptDialoge::Start() {
    ++starts;
    // Calling an empty std::function throws, hence the test here and in the dialogs below. The
    // counter has already gone up when the callback runs.
    if (beimStart) {
        beimStart();
    }
}

void SkriptDialoge::Passwort() {
    ++passworte;
    if (beimPasswort) {
        beimPasswort();
    }
}

void SkriptDialoge::FeldBearbeiten() {
    ++feldBearbeitungen;
    if (beimFeldBearbeiten) {
        beimFeldBearbeiten();
    }
}

void SkriptDialoge::Religion() {
    ++religionen;
    if (beimReligion) {
        beimReligion();
    }
}

void SkriptDialoge::Formularauswahl(quastor::FormularAuswahlFenster& fenster) {
    ++auswahlen;
    if (beiAuswahl) {
        beiAuswahl(fenster);
    }
}

bool SkriptDialoge::SendenBestaetigen() {
    ++sendenFragen;
    // The answer is not used up as a queue entry would be: `senden` holds until a test changes it.
    return senden;
}

quastor::UpdateWahl SkriptDialoge::UpdateMitEingaben() {
    ++updateSpeichernFragen;
    return updateWahl;
}

namespace {

constexpr const char* kSkriptVariable = "KALVENTORIANUM_MODULE_SCRIPT";

// Where the stand-in modules were built: beside the test.
const std::filesystem::path& Modulverzeichnis() {
    // Filled on the first call only. Filled after the override, it would name the temporary
    // program directory, and the module links would point at themselves.
    static const std::filesystem::path verzeichnis = platform::programDirectory();
    return verzeichnis;
}

} // namespace

std::optional<std::string> SkriptAbfrage::FrageErneut(int versuch) {
    versuche.push_back(versuch);
    if (antworten.empty()) {
        return std::nullopt;
    }
    auto a = antworten.front();
    antworten.pop_front();
    return a;
}

void FensterTest::SetUp() {
    // Called for its effect alone: it fixes the real module path while no override is set.
    Modulverzeichnis();
    platform::setProgramDirectoryOverride(programm.path());
    platform::setUserDirectoryOverride(dir.path());
    // A script is always set, so that no stand-in ever opens a window of its own.
    Skript("");
    ProgrammZustandZuruecksetzen();
    SetzeDienste(&dienste);
    SetzePasswortAbfrage(&abfrage);
    RegistriereFormulare();
}

void FensterTest::Starte() {
    app = std::make_unique<Vordruck_App>(0, nullptr);
    // Frame and window are borrowed from the application: after app.reset() neither pointer may be
    // used until Starte has set it anew.
    rahmen = &app->InitMainWindow(dienste, &dialoge);
    wnd = rahmen->Fenster();
    rahmen->show();
    // A failed ASSERT leaves this function only, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rahmen));
    QApplication::processEvents();
}

void FensterTest::TearDown() {
    // Empty when the test never started the program or has already ended it.
    if (app) {
        // Close without the save question: the tests that ask it have done so.
        if (AktuellesProjekt) {
            AktuellesProjekt->SetModified(false);
        }
        // The application goes while the overrides still hold, so what it writes on its way out
        // lands in the temporary directories.
        app.reset();
    }
    ProgrammZustandZuruecksetzen();
    unsetenv(kSkriptVariable);
    platform::setUserDirectoryOverride(std::nullopt);
    platform::setProgramDirectoryOverride(std::nullopt);
}

std::filesystem::path FensterTest::StandinPfad(const std::string& datei) {
    return Modulverzeichnis() / datei;
}

void FensterTest::ModuleBereitstellen() {
    for (const char* name : {"libzubra98.so", "librekon2000.so"}) {
        // create_symlink throws when the link exists, so a test may call this once.
        std::filesystem::create_symlink(Modulverzeichnis() / name, programm.file(name));
    }
}

void FensterTest::Skript(const std::string& zeilen) {
    // The line break before Protokoll= ends the caller's last line, which may come without one.
    const auto pfad =
        skripte.write("skript.txt", zeilen + "\nProtokoll=" + skripte.file("protokoll.txt").string() + "\n");
    // The 1 replaces an earlier value; SetUp has already set the variable when a test calls this.
    setenv(kSkriptVariable, pfad.c_str(), 1);
}

std::string FensterTest::Protokoll() const {
    // With the error code, exists returns false instead of throwing; a log not yet written reads
    // as an empty text.
    std::error_code fehler;
    return std::filesystem::exists(skripte.file("protokoll.txt"), fehler)
               ? testing_support::readBytes(skripte.file("protokoll.txt"))
               : std::string();
}

std::string FensterTest::Festhalten(int nummer, const std::filesystem::path& von,
                                    const std::filesystem::path& nach) {
    // Number 1 with /a and /b gives "Festhalten.1=/a|/b" and a line break.
    return "Festhalten." + std::to_string(nummer) + "=" + von.string() + "|" + nach.string() + "\n";
}

void FensterTest::Vollstaendig() {
    STRUCT_TABLE& kopf = *AktuellesProjekt->Kopf;
    const std::vector<std::pair<std::string, std::string>> felder = {{"1010020101", "Mustermann"},
                                                                     {"1010030101", "Erika"},
                                                                     {"1010040101", "01011960"},
                                                                     {"1010040201", "03"},
                                                                     {"1010050101", "Weg 1"},
                                                                     {"1010060101", "12345"},
                                                                     {"1010060201", "Musterstadt"},
                                                                     {"1010140101", "1234567"},
                                                                     {"1010140201", "10010010"},
                                                                     {"1010150101", "Musterbank"},
                                                                     {"1010000401", "Finanzamt Musterstadt"},
                                                                     {"1010000501", "2181508150"}};
    for (const auto& [kenn, text] : felder) {
        // Entries go straight into the head table by their identifiers, so no page has to be
        // turned and no key sent.
        kopf.SetFeldText(kopf.FindFeldNummerByKenn(kenn, kopf.AnzahlFelder), text);
    }
    kopf.SetBoxWert(kopf.FindBoxNummerByKenn("1010310101", kopf.AnzahlBoxen), 1);
}

STRUCT_TABLE& FensterTest::Form() const {
    return *AktuellesProjekt->Aktuell;
}

QPoint FensterTest::FeldPunkt(int n, double anteil) const {
    // Oben and Unten are negated because window coordinates grow downwards: Links 100, Rechts 300,
    // Oben -40 and Unten -60 give x 200 and y 50 at the default fraction. Zoom turns these into
    // page pixels, and subtracting the page offset makes them viewport pixels, so the point is
    // valid only until the view scrolls or zooms.
    const STRUCT_FELD* f = Form().Feld(n);
    const int x = f->Links + static_cast<int>((f->Rechts - f->Links) * anteil);
    const int y = (-f->Oben + -f->Unten) / 2;
    return QPoint(SeitenPixel(x, ZoomWerte.ZoomX), SeitenPixel(y, ZoomWerte.ZoomY)) - wnd->GetSeitenOffset();
}

QPoint FensterTest::BoxPunkt(int b) const {
    const STRUCT_BOX* box = Form().Box(b);
    const int x = (box->Links + box->Rechts) / 2;
    const int y = (-box->Oben + -box->Unten) / 2;
    return QPoint(SeitenPixel(x, ZoomWerte.ZoomX), SeitenPixel(y, ZoomWerte.ZoomY)) - wnd->GetSeitenOffset();
}

void FensterTest::Klick(QPoint punkt) {
    // A scroll area receives its mouse events on the viewport, and the points are relative to it;
    // keys go to the window itself.
    QTest::mouseClick(wnd->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
}

void FensterTest::Tippe(const QString& text) {
    QTest::keyClicks(wnd, text);
}

void FensterTest::Taste(Qt::Key taste, Qt::KeyboardModifiers mods) {
    QTest::keyClick(wnd, taste, mods);
}

} // namespace quastor_test
