/*
 * Checks how the two modules are bound to their entry points, and runs the interface's commands
 * through them from call to displayed result. The fixture binds first, then redirects the program
 * and user directories to temporary folders, and builds the interface on a fake window. A test
 * writes a script that fixes what the modules return, calls a command, and reads the outcome from
 * the window's messages, beeps and error entries and from the log the modules write. Teardown then
 * checks that the command left no trace behind.
 */
#include "kalvo2001/ui/schnittstelle/modul_bindung.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "platform/core/directories.h"
#include "tests/kalvo2001/ui/schnittstelle/fake_schnittstellen_fenster.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

// The interface against the stand-in modules, bound as the program binds them and driven by
// their test script.
namespace {

namespace fs = std::filesystem;
using testing_support::FakeSchnittstellenFenster;

// The modules find their script through this environment variable. It belongs to the whole
// process, so the fixture removes it after each test.
constexpr const char* kSkriptVariable = "KALVENTORIANUM_MODULE_SCRIPT";

// The modules lie beside the test, as beside the program.
const fs::path& ModulVerzeichnis() {
    // Resolved once, on the first call. The fixture makes its call before it redirects the program
    // directory, so the path stays that of the real modules.
    static const fs::path verzeichnis = platform::programDirectory();
    return verzeichnis;
}

// The name is looked up by module and ordinal together: ordinal 1 exists for rekon2001, but asking
// zubra98 for it gives null. The count takes only table entries with both a module and a name, so
// a fifth entry point fails here until the test covers it too.
TEST(ModulBindung, EveryOrdinalHasOneExportedName) {
    EXPECT_STREQ(kalvo::EinstiegspunktName("zubra98", 30), "VarnekDialog");
    EXPECT_STREQ(kalvo::EinstiegspunktName("zubra98", 31), "VarnekDAOCheck");
    EXPECT_STREQ(kalvo::EinstiegspunktName("zubra98", 7), "VarnekErrorMessage");
    EXPECT_STREQ(kalvo::EinstiegspunktName("rekon2001", 1), "REKON2001");
    EXPECT_EQ(kalvo::EinstiegspunktName("zubra98", 1), nullptr);
    EXPECT_EQ(std::count_if(kalvo::kOrdinale.begin(), kalvo::kOrdinale.end(),
                            [](const kalvo::Ordinal& o) { return o.modul != nullptr && o.name != nullptr; }),
              4);
}

TEST(ModulBindung, BindsTheStandInsFromTheProgramDirectory) {
    kalvo::ModulBindung bindung;
    ASSERT_TRUE(bindung.Binden(ModulVerzeichnis())) << bindung.Fehler();
    const kalvo::Einstiegspunkte& punkte = bindung.Punkte();
    EXPECT_TRUE(punkte.VarnekDialog && punkte.VarnekDAOCheck && punkte.VarnekErrorMessage &&
                punkte.REKON2001);
}

// The folder is empty, so both modules are missing, yet exactly one message is expected and it
// names zubra98. After the failure the entry point is still null.
TEST(ModulBindung, AMissingModuleIsNamedAndTheProgramEnds) {
    testing_support::TempDir leer;
    testing_support::RecordingServices dienste;
    kalvo::ModulBindung bindung;
    EXPECT_FALSE(bindung.BindenOderMelden(dienste, leer.path()));
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_NE(dienste.messages[0].text.find("libzubra98.so"), std::string::npos);
    EXPECT_NE(dienste.messages[0].text.find("beendet"), std::string::npos);
    EXPECT_EQ(bindung.Punkte().VarnekDialog, nullptr);
}

// A damaged library (cut short, or empty) is named as damaged with the loader's reason, not as
// missing, and the program ends as without it; the loader never maps it.
TEST(ModulBindung, ADamagedModuleIsNamedWithTheReasonAndTheProgramEnds) {
    // The intact library is read once and cut to its first 1000 bytes, then to none, so each round
    // differs only in the length of the file.
    const std::string bibliothek = testing_support::readBytes(ModulVerzeichnis() / "librekon2001.so");
    for (const std::size_t laenge : {std::size_t{1000}, std::size_t{0}}) {
        SCOPED_TRACE(laenge);
        testing_support::TempDir ordner;
        // zubra98 is copied whole, so that the damaged rekon2001 is the only thing that can fail.
        fs::copy_file(ModulVerzeichnis() / "libzubra98.so", ordner.file("libzubra98.so"));
        ordner.write("librekon2001.so", bibliothek.substr(0, laenge));
        testing_support::RecordingServices dienste;
        kalvo::ModulBindung bindung;
        EXPECT_FALSE(bindung.BindenOderMelden(dienste, ordner.path()));
        ASSERT_EQ(dienste.messages.size(), 1u);
        const std::string& text = dienste.messages[0].text;
        // A find result of 0 means the message starts with this text: module name, full path, a
        // colon, and after it the reason.
        EXPECT_EQ(text.find("Das Modul rekon2001 ist beschädigt und kann nicht geladen werden.\n" +
                            ordner.file("librekon2001.so").string() + ": "),
                  0u)
            << text;
        // Length 0 must give the reason "leer", length 1000 "abgeschnitten".
        EXPECT_NE(text.find(laenge == 0 ? "leer" : "abgeschnitten"), std::string::npos) << text;
        EXPECT_NE(text.find("beendet"), std::string::npos) << text;
        EXPECT_EQ(bindung.Punkte().REKON2001, nullptr);
    }
}

// The rekon2001 library is placed under both file names. The file named zubra98 therefore loads,
// but does not export VarnekDialog, so binding fails at the entry point and not at the file.
TEST(ModulBindung, AMissingEntryPointIsNamedWithItsOrdinal) {
    testing_support::TempDir ordner;
    fs::copy_file(ModulVerzeichnis() / "librekon2001.so", ordner.file("libzubra98.so"));
    fs::copy_file(ModulVerzeichnis() / "librekon2001.so", ordner.file("librekon2001.so"));
    kalvo::ModulBindung bindung;
    EXPECT_FALSE(bindung.Binden(ordner.path()));
    EXPECT_EQ(bindung.Fehler(), "Im Modul zubra98 fehlt der Einstiegspunkt 30 (VarnekDialog).");
    // rekon2001 lies there intact, yet its entry point stays null: a failed binding does not hand
    // out the other module's function.
    EXPECT_EQ(bindung.Punkte().REKON2001, nullptr);
}

// The interface is built from the window and the bound entry points. Being declared last, it is
// destroyed first, while both still exist.
class EndeZuEnde : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bindung.Binden(ModulVerzeichnis())) << bindung.Fehler();
        platform::setProgramDirectoryOverride(programm.path());
        platform::setUserDirectoryOverride(benutzer.path());
        fenster.programmverzeichnis = programm.path();
        schnittstelle = std::make_unique<kalvo::Schnittstelle>(fenster, fenster, bindung.Punkte());
        vorher = fs::current_path();
        fenster.VollstaendigeErklaerung();
        fenster.passwort = "geheim1";
        // Teardown expects the project still marked as saved. A test that changes fields therefore
        // sets the mark again before the command or before it ends.
        fenster.projekt.SetGespeichert(true);
    }
    // Runs after each test and holds for every command: the working directory is unchanged,
    // pit.vox is gone, and the password and the saved mark are as before. Both directory overrides
    // outlive the fixture, so they are lifted here.
    void TearDown() override {
        unsetenv(kSkriptVariable);
        EXPECT_EQ(fs::current_path(), vorher);
        EXPECT_FALSE(fs::exists(programm.file("pit.vox")));
        EXPECT_EQ(fenster.passwort, "geheim1");
        EXPECT_TRUE(fenster.projekt.GetGespeichert());
        platform::setProgramDirectoryOverride(std::nullopt);
        platform::setUserDirectoryOverride(std::nullopt);
    }

    // Takes the lines without a final line break and appends the log path, so each script also
    // switches on the log. A second call in the same test replaces the script.
    void Skript(const std::string& zeilen) {
        const fs::path pfad =
            skripte.write("skript.txt", zeilen + "\nProtokoll=" + Protokolldatei().string() + "\n");
        setenv(kSkriptVariable, pfad.c_str(), 1);
    }
    fs::path Protokolldatei() const { return skripte.file("protokoll.txt"); }
    std::string Protokoll() const { return testing_support::readBytes(Protokolldatei()); }
    // Removing a file that does not exist is no error, so this may be called before anything was
    // logged.
    void ProtokollLeeren() const { fs::remove(Protokolldatei()); }

    testing_support::TempDir programm;
    testing_support::TempDir benutzer;
    testing_support::TempDir skripte;
    fs::path vorher;
    kalvo::ModulBindung bindung;
    FakeSchnittstellenFenster fenster;
    std::unique_ptr<kalvo::Schnittstelle> schnittstelle;
};

TEST_F(EndeZuEnde, EachResultCodeOfEachCommand) {
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageAUS, 0, 0, "1060030101", "1");
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageAUSEhefrau, 0, 0, "5060030101", "1");
    fenster.berechnung.ErklaerungBerechnen(); // as the program holds it once shown
    fenster.projekt.SetGespeichert(true);
    using Befehl = bool (kalvo::Schnittstelle::*)();
    // One row per result code: the command, the mode number the log must show, the script, and the
    // expected entries, messages and beeps.
    struct Fall {
        const char* name;
        Befehl befehl;
        int modus;
        std::string skript;
        std::size_t eintraege;
        std::vector<std::string> meldungen;
        int beeps;
    };
    const std::string erfolg = "Die Plausibilitätsprüfung wurde erfolgreich abgeschlossen.";
    const std::string fehlerbox =
        "Es ist ein Fehler im VARNEK - Telemodul aufgetreten!\n\nFehlerbeschreibung:\n";
    const std::string liste = "REKON2001.text=a|b|2|1060030101|Fehler auf der Anlage AUS der Ehefrau|";
    // Result 0 gives no entries, and only the check reports success; the preview stays silent.
    // Results -1, 107 and 1010 come with a list of one entry, and 107 adds a message. Result 404
    // gives one entry although its script holds no list, while 5 gives only the error box.
    const std::vector<Fall> faelle = {
        {"check 0", &kalvo::Schnittstelle::Plausi, kalvo::kModusPlausi, "REKON2001=0", 0, {erfolg}, 0},
        {"preview 0",
         &kalvo::Schnittstelle::Druckvorschau,
         kalvo::kModusDruckvorschau,
         "REKON2001=0",
         0,
         {},
         0},
        {"check -1", &kalvo::Schnittstelle::Plausi, kalvo::kModusPlausi, "REKON2001=-1\n" + liste, 1, {}, 1},
        {"send 107",
         &kalvo::Schnittstelle::Senden,
         kalvo::kModusSenden,
         "REKON2001=107\n" + liste,
         1,
         {"Es sind so viele Fehler gefunden worden, dass nicht alle Fehler dargestellt werden können.\nBitte "
          "führen Sie nach Beseitigung der dargestellten Fehler erneut eine Plausibilitätsprüfung durch."},
         1},
        {"signed 1010",
         &kalvo::Schnittstelle::SignierenSenden,
         kalvo::kModusSignierenSenden,
         "REKON2001=1010\n" + liste,
         1,
         {},
         1},
        {"calculation 404",
         &kalvo::Schnittstelle::Steuerberechnung,
         kalvo::kModusSteuerberechnung,
         "REKON2001=404",
         1,
         {},
         1},
        {"send 5",
         &kalvo::Schnittstelle::Senden,
         kalvo::kModusSenden,
         "REKON2001=5",
         0,
         {fehlerbox +
          "Für den Fehlercode 5 liegt keine Beschreibung vor.\n\nVarnek Errorcode: 5\n\nBei Fragen "
          "wenden Sie sich bitte an unsere Support-Hotline."},
         1},
    };
    for (const Fall& fall : faelle) {
        Skript(fall.skript);
        ProtokollLeeren();
        fenster.dienste.messages.clear();
        fenster.dienste.beeps = 0;
        fenster.protokoll.clear();
        // The command returns true even for result 5. False is what a failed database test gives,
        // as a later test shows.
        EXPECT_TRUE(((*schnittstelle).*fall.befehl)()) << fall.name;
        EXPECT_EQ(fenster.dienste.texts(), fall.meldungen) << fall.name;
        EXPECT_EQ(fenster.dienste.beeps, fall.beeps) << fall.name;
        // The loop does not empty the error display itself. "send 5" follows a case that left one
        // entry and expects none, so the command has to drop the old entries and hide the panel.
        EXPECT_EQ(fenster.anzeige.GetProjektFehler().size(), fall.eintraege) << fall.name;
        EXPECT_EQ(fenster.panel.panelSichtbar, fall.eintraege > 0) << fall.name;
        const std::string protokoll = Protokoll();
        EXPECT_NE(protokoll.find("VarnekDAOCheck a=0 b=0 verzeichnis=" + programm.path().string()),
                  std::string::npos)
            << fall.name;
        EXPECT_NE(
            protokoll.find("REKON2001 modus=" + std::to_string(fall.modus) +
                           " kapazitaet=100000 verzeichnis=" + programm.path().string() +
                           " datei=1 kopf=Kalventorianum 2001 pfad=" + programm.file("pit.vox").string()),
            std::string::npos)
            << fall.name << "\n"
            << protokoll;
        // Checked for each case, as teardown looks only once, after the last one.
        EXPECT_FALSE(fs::exists(programm.file("pit.vox"))) << fall.name;
    }
}

TEST_F(EndeZuEnde, AReturnedErrorListLeadsToTheRightFormExemplarPageAndField) {
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageAUS, 0, 0, "1060030101", "1");
    fenster.projekt.SetFeldInhalt(kalvo::kAnlageAUSEhefrau, 0, 1, "5060300101", "1");
    fenster.berechnung.ErklaerungBerechnen(); // as the program holds it once shown
    fenster.projekt.SetGespeichert(true);
    // The list names field 1060300101, but the entry must land on the Ehefrau form, where the
    // field is 5060300101. Exemplar 0 and page 1 are where that field was filled above. The
    // script's \x01 stands for a control character, which the message shows as a blank.
    Skript("REKON2001=-1\nREKON2001.text=E|1|2|1060300101|Land fehlt\\x01!|");
    EXPECT_TRUE(schnittstelle->Plausi());
    ASSERT_EQ(fenster.anzeige.GetProjektFehler().size(), 1u);
    const kalvo::FehlerSpeicher& eintrag = fenster.anzeige.GetProjektFehler()[0];
    EXPECT_EQ(eintrag.GetFormular(), kalvo::kAnlageAUSEhefrau);
    EXPECT_EQ(eintrag.GetExemplar(), 0);
    EXPECT_EQ(eintrag.GetSeite(), 1);
    EXPECT_EQ(eintrag.GetKomponenten(), (std::vector<std::string>{"_5060300101", "ENDE"}));
    EXPECT_EQ(eintrag.GetMeldung(), "Land fehlt !");
    // The panel opens on its first entry and jumps to its page.
    EXPECT_NE(std::find(fenster.protokoll.begin(), fenster.protokoll.end(), "Wechsel 9/0/1"),
              fenster.protokoll.end());
}

TEST_F(EndeZuEnde, TheStandInsOwnCheckAndItsHonestRefusalToSend) {
    // A script with only a comment line sets no results, so the modules work out their own
    // answers.
    Skript("# the stand-ins answer for themselves");
    EXPECT_TRUE(schnittstelle->Plausi());
    EXPECT_EQ(fenster.dienste.texts(),
              std::vector<std::string>{"Die Plausibilitätsprüfung wurde erfolgreich abgeschlossen."});
    fenster.dienste.messages.clear();
    EXPECT_TRUE(schnittstelle->Senden());
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_NE(fenster.dienste.messages[0].text.find("Varnek Errorcode: 9010"), std::string::npos);
    EXPECT_NE(
        fenster.dienste.messages[0].text.find("Übermittlung an die Steuerverwaltung und die amtliche "
                                              "Steuerberechnung sind in dieser Ausgabe nicht verfügbar"),
        std::string::npos);
    fenster.dienste.messages.clear();
    // Emptying this one field turns the check that just succeeded into one with a single entry.
    fenster.projekt.SetFeldInhalt(kalvo::kMantelbogen, 0, 0, "1010000501", "");
    fenster.projekt.SetGespeichert(true);
    EXPECT_TRUE(schnittstelle->Plausi());
    ASSERT_EQ(fenster.anzeige.GetProjektFehler().size(), 1u);
    EXPECT_EQ(fenster.anzeige.GetProjektFehler()[0].GetKomponenten(),
              (std::vector<std::string>{"_1010000401", "__1010000501", "ENDE"}));
}

// The scripted result 12 stops the command before the second module: it returns false, the log has
// no REKON2001 line, and the one message carries the code.
TEST_F(EndeZuEnde, AFailedDatabaseTestCallsNoLibraryAndWritesNoPitVox) {
    Skript("VarnekDAOCheck=12");
    ProtokollLeeren();
    EXPECT_FALSE(schnittstelle->Plausi());
    EXPECT_EQ(Protokoll().find("REKON2001"), std::string::npos);
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_NE(fenster.dienste.messages[0].text.find("Varnek Errorcode: 12"), std::string::npos);
}

TEST_F(EndeZuEnde, TheTaxNumberDialogThroughTheScriptedStandIn) {
    // The three values go to different fields: the first to 1010000501, the second to 1010000401,
    // the third to _1010000501. In the second, \xFC arrives as "ü" and the tab as a blank.
    Skript("VarnekDialog=0\nVarnekDialog.1=2181508150\nVarnekDialog.2=Finanzamt M\\xFCnchen\\tMitte\n"
           "VarnekDialog.3=181/815/08150");
    EXPECT_TRUE(schnittstelle->StNrDialog(fenster.projekt));
    EXPECT_EQ(fenster.projekt.GetFeldInhalt(0, 0, 0, "1010000401"), "Finanzamt München Mitte");
    EXPECT_EQ(fenster.projekt.GetFeldInhalt(0, 0, 0, "_1010000501"), "181/815/08150");
    EXPECT_EQ(fenster.projekt.GetFeldInhalt(0, 0, 0, "1010000501"), "2181508150");
    fenster.projekt.SetGespeichert(true);
}

} // namespace
